#pragma once

#include <QString>

namespace yorvane {

// A fixed text kept as a key and looked up later, by a model or a view that knows the person's language.
// It returns the text unchanged: the call only says that the text is shown through the lookup, so that the
// check of the translation tables reads it (and the literal texts handed to a helper of the same file that
// passes its parameter here).
inline QString lookupKey(const QString& text) { return text; }

// A counted text kept for a later `localizedCount`: its English forms for one and for any other count, said
// to the check of the translation tables as `lookupKey` says a plain text.
struct CountedKey {
    QString one;
    QString other;
};
inline CountedKey lookupCountedKey(const QString& one, const QString& other) { return {one, other}; }

} // namespace yorvane
