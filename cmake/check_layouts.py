#!/usr/bin/env python3
"""Fails when a Layout's direct children can be made or freed after the Layout is complete.

    check_layouts.py <source root>

A Layout (RowLayout, ColumnLayout, GridLayout, StackLayout, or a type of ours whose children land in one) keeps
a list of its children and reads it again on every rearrange, which a width change starts. A child that a
Repeater or a Loader frees in the same binding pass as that rearrange is read after it is gone, and the
application falls over. So a Repeater or a Loader that is a direct child of a Layout must not change what it
holds: wrap it in an Item or a Column that sizes to it, or keep the children and toggle `visible`.

Checked, for every Repeater and Loader (or a type of ours whose root is one) that is a direct child of a Layout
in a .qml file under <root>/src:

- A Repeater's `model` must be constant: absent; a literal number; a literal list of literal values (strings,
  numbers, booleans, null, and lists or objects of those: a list that reads a property is made anew when it
  changes); an id of this file (an object's identity never changes, so an item model given by id keeps its
  delegates and only tells them what changed); `name.a.b` where `name` is an id of this file or a registered C++
  type and every step a C++ property declared CONSTANT (read once; a CONSTANT pointer to an item model is the
  stable model of the rule); or `Type.call(...)` of a Q_INVOKABLE of a registered C++ type with only literal
  arguments (the engine tracks no property that C++ reads, so it runs once). Anything else fails: a ternary,
  a property of a QML object (it can be reassigned), and a list property of a C++ object with a NOTIFY, which a
  publish makes anew and so re-makes every delegate on each notify.
- A Loader's `active` must be absent or a literal true/false, and its `source` or `sourceComponent` absent, a
  string literal, an inline component or an id of this file.
- Neither may be changed from script: `id.model =`, `id.active =`, `id.source =`, `id.sourceComponent =`,
  `id.setSource(` anywhere in the file, or the same without `id.` inside the object itself.

The types of src/ are read from their files (`Name.qml`, and `component Name: ...` in a file); a type whose
default property is an alias of a Layout's `data` or `children` places its children in that Layout. A type
name used by two files counts as a Layout when either one is. Bindings made at the use override the ones of the
type's own root. What the check cannot see: a model a C++ object changes behind a CONSTANT property (it trusts
the declaration), and a Layout made from C++ or by `Qt.createComponent`.
"""

import re
import sys
from pathlib import Path

LAYOUTS = {"RowLayout", "ColumnLayout", "GridLayout", "StackLayout"}
MODEL_BASES = {"QAbstractItemModel", "QAbstractListModel", "QAbstractTableModel", "QSortFilterProxyModel",
               "QIdentityProxyModel", "QAbstractProxyModel", "QStandardItemModel", "QStringListModel"}

TOKEN = re.compile(r"""
    (?P<newline>\n)
  | (?P<space>[ \t\r\f]+)
  | (?P<comment>//[^\n]*|/\*.*?\*/)
  | (?P<string>"(?:[^"\\\n]|\\.)*"|'(?:[^'\\\n]|\\.)*'|`(?:[^`\\]|\\.)*`)
  | (?P<number>(?:0[xX][0-9a-fA-F]+|(?:\d+\.?\d*|\.\d+)(?:[eE][+-]?\d+)?))
  | (?P<name>[A-Za-z_$][A-Za-z0-9_$]*)
  | (?P<op>===|!==|==|!=|<=|>=|&&|\|\||\?\?|\?\.|=>|\+\+|--|[-+*/%=<>!?:.,;(){}\[\]&|^~])
""", re.VERBOSE | re.DOTALL)

# A line that starts with one of these goes on with the expression of the line before.
CONTINUES = {"?", ":", ".", "?.", "&&", "||", "??", "+", "-", "*", "/", "%", "==", "===", "!=", "!==", "<", ">",
             "<=", ">=", "&", "|", "^", "=>", ",", "(", "[", "!", "~"}
OPEN = {"(": ")", "[": "]", "{": "}"}


class Token:
    __slots__ = ("kind", "text", "line", "first")

    def __init__(self, kind, text, line, first):
        self.kind, self.text, self.line, self.first = kind, text, line, first

    def __repr__(self):
        return f"{self.text}@{self.line}"


def tokens_of(text):
    out, line, first = [], 1, True
    at = 0
    while at < len(text):
        match = TOKEN.match(text, at)
        if not match:
            # Something the check does not read (a regular expression literal, say): step over it.
            out.append(Token("op", text[at], line, first))
            first = False
            at += 1
            continue
        kind, value = match.lastgroup, match.group()
        at = match.end()
        if kind == "newline":
            line, first = line + 1, True
        elif kind in ("space",):
            pass
        elif kind == "comment":
            line += value.count("\n")
            if "\n" in value:
                first = True
        else:
            out.append(Token(kind, value, line, first))
            line += value.count("\n")
            first = False
    return out


class Obj:
    """One object declaration of a .qml file."""

    def __init__(self, type_name, line):
        self.type = type_name
        self.line = line
        self.id = None
        self.bindings = {}     # name -> list of tokens (an expression), an Obj, or a list of Obj
        self.children = []     # objects declared inside it (its default property)
        self.default_alias = None
        self.scripts = []      # the tokens of its handlers and functions

    def walk(self):
        yield self
        for child in self.children:
            yield from child.walk()
        for value in self.bindings.values():
            for item in (value if isinstance(value, list) else [value]):
                if isinstance(item, Obj):
                    yield from item.walk()


class Parser:
    def __init__(self, tokens):
        self.tokens = tokens
        self.at = 0
        self.components = {}   # inline component name -> Obj

    def peek(self, ahead=0):
        index = self.at + ahead
        return self.tokens[index] if index < len(self.tokens) else None

    def take(self):
        token = self.peek()
        self.at += 1
        return token

    def is_text(self, text, ahead=0):
        token = self.peek(ahead)
        return token is not None and token.text == text

    def skip_balanced(self):
        """Steps over the bracketed run that starts here."""
        depth = 0
        while self.peek() is not None:
            token = self.take()
            if token.text in OPEN:
                depth += 1
            elif token.text in (")", "]", "}"):
                depth -= 1
                if depth == 0:
                    return

    def qualified(self):
        """A dotted name starting here, or None; leaves the position after it."""
        if self.peek() is None or self.peek().kind != "name":
            return None
        parts = [self.take().text]
        while self.is_text(".") and self.peek(1) is not None and self.peek(1).kind == "name":
            self.at += 1
            parts.append(self.take().text)
        return ".".join(parts)

    def document(self):
        while self.peek() is not None:
            if self.peek().text in ("import", "pragma"):
                line = self.take().line
                while self.peek() is not None and self.peek().line == line:
                    self.at += 1
                continue
            name = self.qualified()
            if name and self.is_text("{"):
                return self.object(name, self.tokens[self.at - 1].line)
            self.at += 1
        return None

    def object(self, type_name, line):
        obj = Obj(type_name, line)
        assert self.take().text == "{"
        while self.peek() is not None and not self.is_text("}"):
            self.member(obj)
        self.at += 1
        return obj

    def expression(self):
        """The tokens of a binding's expression, up to the line that starts the next member."""
        out, depth = [], 0
        while self.peek() is not None:
            token = self.peek()
            if depth == 0 and out:
                if token.text in ("}", ";"):
                    break
                if token.first and token.text not in CONTINUES and out[-1].text not in CONTINUES:
                    break
            if depth == 0 and not out and token.text == "}":
                break
            if token.text in OPEN:
                depth += 1
            elif token.text in (")", "]", "}"):
                depth -= 1
            out.append(self.take())
        return out

    def value(self):
        """An object, a list of objects or an expression."""
        start = self.at
        name = self.qualified()
        if name and name.split(".")[-1][:1].isupper() and self.is_text("{"):
            return self.object(name, self.tokens[self.at - 1].line)
        self.at = start
        if self.is_text("["):
            probe = self.at + 1
            if probe < len(self.tokens) and self.tokens[probe].kind == "name" and self.tokens[probe].text[:1].isupper():
                self.at = probe
                name = self.qualified()
                if name and self.is_text("{"):
                    self.at = start + 1
                    objects = []
                    while self.peek() is not None and not self.is_text("]"):
                        if self.is_text(","):
                            self.at += 1
                            continue
                        name = self.qualified()
                        if name is None or not self.is_text("{"):
                            break
                        objects.append(self.object(name, self.tokens[self.at - 1].line))
                    if self.is_text("]"):
                        self.at += 1
                    return objects
            self.at = start
        return self.expression()

    def member(self, obj):
        token = self.peek()
        if token.text == ";" or token.text == ",":
            self.at += 1
            return
        if token.kind != "name":
            self.at += 1
            return
        word = token.text
        if word == "id" and self.is_text(":", 1):
            self.at += 2
            obj.id = self.take().text
            return
        if word == "component" and self.peek(1) is not None and self.peek(1).kind == "name" and self.is_text(":", 2):
            component = self.peek(1).text
            self.at += 3
            base = self.qualified()
            self.components[component] = self.object(base, self.tokens[self.at - 1].line)
            return
        if word == "enum" and self.peek(1) is not None and self.peek(1).kind == "name" and self.is_text("{", 2):
            self.at += 2
            self.skip_balanced()
            return
        if word == "signal":
            line = self.take().line
            self.at += 1
            if self.is_text("("):
                self.skip_balanced()
            while self.peek() is not None and self.peek().line == line and not self.is_text("}"):
                self.at += 1
            return
        if word in ("function", "async"):
            while self.peek() is not None and not self.is_text("{"):
                self.at += 1
            begin = self.at
            self.skip_balanced()
            obj.scripts.append(self.tokens[begin:self.at])
            return
        if word in ("default", "readonly", "required", "final", "property"):
            default = False
            while self.peek() is not None and self.peek().text in ("default", "readonly", "required", "final"):
                default = default or self.peek().text == "default"
                self.at += 1
            if not self.is_text("property"):
                # `required name`: a property of the base made required.
                self.at += 1
                return
            self.at += 1
            self.qualified()  # the type
            if self.is_text("<"):
                while self.peek() is not None and not self.is_text(">"):
                    self.at += 1
                self.at += 1
            name = self.take().text
            if self.is_text(":"):
                self.at += 1
                value = self.value()
                obj.bindings[name] = value
                if default and isinstance(value, list) and value and isinstance(value[0], Token):
                    obj.default_alias = "".join(t.text for t in value)
            return
        start = self.at
        name = self.qualified()
        if self.is_text("{"):
            inner = self.object(name, self.tokens[self.at - 1].line)
            if name.split(".")[-1][:1].isupper():
                obj.children.append(inner)
            else:
                obj.bindings[name] = inner  # a group: `anchors { ... }`
            return
        if self.is_text("on") and self.peek(1) is not None and self.peek(1).kind == "name":
            self.at += 1
            self.qualified()
            if self.is_text("{"):
                obj.bindings["on " + name] = self.object(name, self.tokens[self.at - 1].line)
            return
        if self.is_text(":"):
            self.at += 1
            value = self.value()
            last = name.split(".")[-1]
            if re.match(r"on[A-Z]", last) and isinstance(value, list) and (not value or isinstance(value[0], Token)):
                obj.scripts.append(value)
            obj.bindings[name] = value
            return
        if self.at == start:
            self.at += 1


class Types:
    """What the check knows of the types used in src/: QML files, inline components and C++ classes."""

    def __init__(self, src):
        self.files = {}        # path -> (root Obj, inline components)
        self.qml = {}          # type name -> list of (root Obj, file components)
        for path in sorted(src.rglob("*.qml")):
            parser = Parser(tokens_of(path.read_text(encoding="utf-8", errors="replace")))
            root = parser.document()
            if root is None:
                continue
            self.files[path] = (root, parser.components)
            self.qml.setdefault(path.stem, []).append((root, parser.components))
        self.cpp_classes = {}  # C++ class -> (bases, {property: (class of the value, constant)})
        self.cpp_names = {}    # QML name -> C++ class
        self.invokables = {}   # C++ class -> its Q_INVOKABLE functions
        for path in sorted(src.rglob("*.h")):
            self.read_header(path.read_text(encoding="utf-8", errors="replace"))

    CLASS = re.compile(r"\b(?:class|struct)\s+(?:\w+_EXPORT\s+)?(\w+)\s*(?:final\s*)?:\s*([^{;]+)\{")
    PROPERTY = re.compile(r"Q_PROPERTY\(\s*([\w:<>]+)\s*(\*?)\s*(\w+)\s+([^)]*)\)")

    def read_header(self, text):
        classes = list(self.CLASS.finditer(text))
        for index, match in enumerate(classes):
            body = text[match.end():classes[index + 1].start() if index + 1 < len(classes) else len(text)]
            bases = [re.sub(r"^(public|protected|private|virtual)\s+", "", b.strip()).split("::")[-1].split("<")[0]
                     for b in match.group(2).split(",")]
            props = {}
            for prop in self.PROPERTY.finditer(body):
                kind = prop.group(1).split("::")[-1] if prop.group(2) else None
                props[prop.group(3)] = (kind, re.search(r"\bCONSTANT\b", prop.group(4)) is not None)
            self.cpp_classes[match.group(1)] = (bases, props)
            self.invokables[match.group(1)] = set(re.findall(r"Q_INVOKABLE\s+(?:static\s+)?[\w:<>*&\s]+?\b(\w+)\s*\(", body))
            named = re.search(r"QML_NAMED_ELEMENT\((\w+)\)", body)
            if named:
                self.cpp_names[named.group(1)] = match.group(1)
            elif re.search(r"\bQML_(ELEMENT|SINGLETON)\b", body):
                self.cpp_names[match.group(1)] = match.group(1)

    def is_model_class(self, name, seen=()):
        if name in MODEL_BASES:
            return True
        if name not in self.cpp_classes or name in seen:
            return False
        return any(self.is_model_class(base, seen + (name,)) for base in self.cpp_classes[name][0])

    def cpp_property(self, cls, prop, seen=()):
        if cls not in self.cpp_classes or cls in seen:
            return None
        bases, props = self.cpp_classes[cls]
        if prop in props:
            return props[prop]
        for base in bases:
            found = self.cpp_property(base, prop, seen + (cls,))
            if found:
                return found
        return None

    def definitions(self, type_name, components):
        """The roots that define `type_name` where it is used (an inline component first)."""
        short = type_name.split(".")[-1]
        if short in components:
            return [(components[short], components)]
        return self.qml.get(short, [])

    def builtin_of(self, type_name, components, seen=()):
        """The type of Qt that `type_name` comes down to, following our roots."""
        short = type_name.split(".")[-1]
        if short in seen:
            return set()
        found = set()
        definitions = self.definitions(type_name, components)
        if not definitions:
            return {short}
        for root, file_components in definitions:
            found |= self.builtin_of(root.type, file_components, seen + (short,))
        return found

    def places_in_layout(self, type_name, components, seen=()):
        """Whether the children declared in an object of `type_name` become a Layout's direct children."""
        short = type_name.split(".")[-1]
        if short in LAYOUTS:
            return True
        if short in seen:
            return False
        for root, file_components in self.definitions(type_name, components):
            if root.default_alias:
                target = root.default_alias.split(".")[0]
                holder = next((o for o in root.walk() if o.id == target), None)
                if holder is not None and self.places_in_layout(holder.type, file_components, seen + (short,)):
                    return True
            elif self.places_in_layout(root.type, file_components, seen + (short,)):
                return True
        return False

    def root_bindings(self, type_name, components, seen=()):
        """The bindings the type's own roots set (an inline component or a file), for a Repeater or Loader."""
        short = type_name.split(".")[-1]
        merged = {}
        # A file named as the Qt type it is made on (the style's TextField on the template's) ends there.
        if short in seen:
            return merged
        for root, file_components in self.definitions(type_name, components):
            merged.update(self.root_bindings(root.type, file_components, seen + (short,)))
            merged.update(root.bindings)
        return merged


LITERAL = re.compile(r"^(?:-?(?:0[xX][0-9a-fA-F]+|\d+\.?\d*(?:[eE][+-]?\d+)?|\.\d+)|true|false|null|undefined)$")


def is_literal(tokens):
    """A number, string, boolean, null, or a list or object of those."""
    if not tokens:
        return False
    texts = [t.text for t in tokens]
    if len(texts) == 1:
        return tokens[0].kind == "string" or LITERAL.match(texts[0]) is not None
    if len(texts) == 2 and texts[0] == "-" and tokens[1].kind == "number":
        return True
    if texts[0] not in ("[", "{") or texts[-1] != OPEN[texts[0]]:
        return False
    # Inside a literal list or object: only values, separators and the keys of objects.
    for index, token in enumerate(tokens):
        if token.kind in ("string", "number") or token.text in ("[", "]", "{", "}", ",", ":", "-"):
            continue
        if token.kind == "name" and (LITERAL.match(token.text) or (index + 1 < len(tokens) and tokens[index + 1].text == ":")):
            continue
        return False
    return True


def text_of(tokens):
    return " ".join(t.text for t in tokens)


def is_id_reference(tokens, ids):
    return len(tokens) == 1 and tokens[0].text in ids


def head_classes(name, ids, id_types, types, components):
    """The C++ classes an id of this file or a registered type name stands for."""
    if name in ids:
        return {types.cpp_names.get(b, b) for b in types.builtin_of(id_types[name], components)}
    if name in types.cpp_names:
        return {types.cpp_names[name]}
    return set()


def is_constant_reference(tokens, ids, id_types, types, components):
    """`name.a.b` with every step a CONSTANT C++ property, or `Type.call(literals)` of a C++ invokable."""
    texts = [t.text for t in tokens]
    if len(texts) >= 4 and texts[0] in types.cpp_names and texts[1] == "." and texts[3] == "(" and texts[-1] == ")":
        cls = types.cpp_names[texts[0]]
        inside = tokens[4:-1]
        arguments = all(t.kind in ("string", "number") or t.text in (",", "-", "true", "false", "null")
                        for t in inside)
        # A call into C++ reads no QML property the engine could track: it runs once unless its arguments change.
        return arguments and texts[2] in types.invokables.get(cls, set())
    if len(texts) < 3 or any(texts[i] != "." for i in range(1, len(texts), 2)) or tokens[-1].kind != "name":
        return False
    names = texts[0::2]
    for cls in head_classes(names[0], ids, id_types, types, components):
        current, stable = cls, True
        for step in names[1:]:
            found = types.cpp_property(current, step)
            if not found or not found[1]:
                stable = False
                break
            current = found[0]
        if stable:
            return True
    return False


def assigned_from_script(obj, obj_id, scripts, properties):
    """Whether script code changes one of `properties` of `obj` (by its id anywhere, or bare inside it)."""
    names = "|".join(properties)
    by_id = re.compile(rf"\b{re.escape(obj_id)} \. (?:(?:{names}) =(?!=)|setSource \()") if obj_id else None
    bare = re.compile(rf"(?:^|[^.] )(?:(?:{names}) =(?!=)|setSource \()")
    for script in scripts:
        text = " " + text_of(script)
        if by_id is not None and by_id.search(text):
            return True
    for own in obj.scripts:
        if bare.search(" " + text_of(own)):
            return True
    return False


def faults_in_file(path, root, components, types):
    objects = list(root.walk())
    for component in components.values():
        objects += list(component.walk())
    ids = {o.id for o in objects if o.id}
    id_types = {o.id: o.type for o in objects if o.id}
    scripts = [s for o in objects for s in o.scripts]
    for parent in objects:
        if not types.places_in_layout(parent.type, components):
            continue
        for child in parent.children:
            kinds = types.builtin_of(child.type, components)
            bindings = dict(types.root_bindings(child.type, components))
            bindings.update(child.bindings)
            where = f"{path}:{child.line}"
            inside = f"{child.type} directly in {parent.type}"
            if "Repeater" in kinds:
                model = bindings.get("model")
                if isinstance(model, list) and model and isinstance(model[0], Token):
                    if not (is_literal(model) or is_id_reference(model, ids)
                            or is_constant_reference(model, ids, id_types, types, components)):
                        yield f"{where}: {inside} with a model that changes ({text_of(model)})"
                        continue
                if assigned_from_script(child, child.id, scripts, ["model"]):
                    yield f"{where}: {inside} whose model is set from script"
            if "Loader" in kinds:
                active = bindings.get("active")
                if isinstance(active, list) and active and isinstance(active[0], Token):
                    if text_of(active) not in ("true", "false"):
                        yield f"{where}: {inside} whose active changes ({text_of(active)})"
                        continue
                for key in ("source", "sourceComponent"):
                    value = bindings.get(key)
                    if isinstance(value, list) and value and isinstance(value[0], Token):
                        if not (len(value) == 1 and value[0].kind == "string") and not is_id_reference(value, ids):
                            yield f"{where}: {inside} whose {key} changes ({text_of(value)})"
                            break
                else:
                    if assigned_from_script(child, child.id, scripts, ["active", "source", "sourceComponent"]):
                        yield f"{where}: {inside} whose source is set from script"


def main():
    if len(sys.argv) != 2:
        print(__doc__.strip().splitlines()[2].strip(), file=sys.stderr)
        return 2
    source_root = Path(sys.argv[1])
    src = source_root / "src"
    types = Types(src)
    faults = []
    for path, (root, components) in types.files.items():
        faults += faults_in_file(path.relative_to(source_root).as_posix(), root, components, types)
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} Repeater(s) or Loader(s) that can make or free a Layout's children; wrap each in an "
              "Item or Column that sizes to it, or keep the children and toggle visible (cmake/check_layouts.py)")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
