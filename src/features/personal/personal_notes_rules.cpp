/*
 * Works out the texts, the order and the save contents of personal notes from the values passed
 * in, without keeping state. trimmedOrAbsent() makes a blank title count as a missing one, for
 * display, for comparison and for what is sent to the store. firstNonEmptyLine() stands in for a
 * missing title in rows, Markdown headings and file names. canSaveDraft() and updateFields()
 * decide by the same trimming what has changed, so they have to be altered together.
 */
#include "features/personal/personal_notes_rules.h"


#include <QMimeData>
#include <QTextDocumentFragment>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace yorvane::personalnotes {

namespace {

bool isLineBreak(char32_t c)
{
    return c == u'\n' || c == u'\r' || c == 0x0B || c == 0x0C || c == 0x85 || c == 0x2028 || c == 0x2029;
}

// Goes by Unicode category, so letters, marks and digits of any script pass. Punctuation such as
// the slash, colon and dot does not.
bool allowedInFilename(char32_t c)
{
    if (c == u'-' || c == u'_' || c == u' ')
        return true;
    switch (QChar::category(c)) {
    case QChar::Letter_Uppercase:
    case QChar::Letter_Lowercase:
    case QChar::Letter_Titlecase:
    case QChar::Letter_Modifier:
    case QChar::Letter_Other:
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
    case QChar::Number_DecimalDigit:
    case QChar::Number_Letter:
    case QChar::Number_Other:
        return true;
    default:
        return false;
    }
}

std::optional<QString> userLabel(const std::optional<YNoteUserSummary>& user)
{
    if (!user)
        return std::nullopt;
    return trimmedOrAbsent(user->displayLabel());
}

} // namespace

std::optional<QString> trimmedOrAbsent(const QString& text)
{
    QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    return trimmed;
}

QList<YNote> visibleNotes(const QList<YNote>& notes, const QString& searchText, bool pinnedOnly)
{
    const QString query = searchText.trimmed().toLower();
    QList<YNote> kept;
    kept.reserve(notes.size());
    QString haystack;
    for (const YNote& note : notes) {
        if (pinnedOnly && !note.pinned)
            continue;
        if (!query.isEmpty()) {
            // One buffer serves all notes. The parts are joined by spaces, so a search can run
            // across them: title "Trip" and body "Plan" are found by "trip plan".
            haystack.clear();
            if (note.title)
                haystack += *note.title;
            const auto add = [&haystack](const QString& part) {
                if (!haystack.isEmpty())
                    haystack += u' ';
                haystack += part;
            };
            add(note.body);
            if (note.author)
                add(note.author->displayLabel());
            if (note.updatedBy)
                add(note.updatedBy->displayLabel());
            // Compared without regard to case, so that no note's text is copied again on each keystroke.
            if (!haystack.contains(query, Qt::CaseInsensitive))
                continue;
        }
        kept.append(note);
    }
    // Pinned notes come first, then the latest update. The stable sort leaves notes that tie on
    // both in the order they were passed in.
    std::stable_sort(kept.begin(), kept.end(), [](const YNote& a, const YNote& b) {
        if (a.pinned != b.pinned)
            return a.pinned;
        return a.updatedAt > b.updatedAt;
    });
    return kept;
}

std::optional<QString> firstNonEmptyLine(const QString& text)
{
    // Every line break is a single UTF-16 unit, so the text is split unit by unit.
    const QString trimmed = text.trimmed();
    qsizetype start = 0;
    // The loop runs one step past the last character so that text without a line break is taken
    // too: "Buy milk" has 8 units and is returned at i = 8.
    for (qsizetype i = 0; i <= trimmed.size(); ++i) {
        if (i < trimmed.size() && !isLineBreak(trimmed.at(i).unicode()))
            continue;
        if (auto line = trimmedOrAbsent(trimmed.mid(start, i - start)))
            return line;
        start = i + 1;
    }
    return std::nullopt;
}

QString previewText(const YNote& note) { return note.body.trimmed(); }

QString displayTitle(const YNote& note)
{
    if (note.title) {
        if (auto title = trimmedOrAbsent(*note.title))
            return *title;
    }
    return firstNonEmptyLine(note.body).value_or(QString());
}

QString pastedText(const QMimeData* data)
{
    if (!data)
        return {};
    // Plain text wins when the clipboard offers both forms; HTML is converted only when there is
    // no text.
    if (data->hasText())
        return data->text();
    if (!data->hasHtml())
        return {};
    QString text = QTextDocumentFragment::fromHtml(data->html()).toPlainText();
    // Images in the HTML become object replacement characters, which mean nothing in a plain note.
    text.remove(QChar::ObjectReplacementCharacter);
    text.replace(QChar::Nbsp, u' ');
    return text;
}

QString markdown(const std::optional<QString>& title, const QString& body, const QString& untitled)
{
    const QString trimmedBody = body.trimmed();
    if (trimmedBody.isEmpty())
        return {};
    std::optional<QString> heading = trimmedOrAbsent(title.value_or(QString()));
    // A line used as heading stays in the body as well: "Buy milk" without a title gives "# Buy
    // milk", a blank line and "Buy milk" again.
    if (!heading)
        heading = firstNonEmptyLine(trimmedBody);
    return u"# "_s + heading.value_or(untitled) + u"\n\n"_s + trimmedBody;
}

QString filenameComponent(const QString& text)
{
    QString out;
    out.reserve(text.size());
    // Going by code points puts one dash for a character outside the 16-bit range, not one for
    // each surrogate. "Q3/Q4: plan" becomes "Q3-Q4- plan".
    for (const char32_t c : text.toUcs4()) {
        if (allowedInFilename(c))
            out += QString::fromUcs4(&c, 1);
        else
            out += u'-';
    }
    out = out.trimmed();
    return out.isEmpty() ? u"personal-note"_s : out;
}

QString exportFilename(const std::optional<QString>& title, const QString& body)
{
    constexpr qsizetype kMaxNameBytes = 255;
    const QString extension = u".md"_s;
    std::optional<QString> base = trimmedOrAbsent(title.value_or(QString()));
    if (!base)
        base = firstNonEmptyLine(body);
    QString name = filenameComponent(base.value_or(u"personal-note"_s));
    // The limit counts UTF-8 bytes, not characters. A name of 100 three-byte letters takes 300
    // bytes and is cut to 84 letters, 252 bytes, which with ".md" makes 255.
    if (name.toUtf8().size() + extension.size() > kMaxNameBytes) {
        // Cut whole code points from the end until the name fits.
        QList<uint> points = name.toUcs4();
        qsizetype bytes = name.toUtf8().size();
        while (!points.isEmpty() && bytes + extension.size() > kMaxNameBytes) {
            const uint c = points.takeLast();
            bytes -= c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
        }
        // The cut can leave a space at the end, so the name is trimmed again; that only makes it
        // shorter.
        name = QString::fromUcs4(reinterpret_cast<const char32_t*>(points.constData()), points.size()).trimmed();
        if (name.isEmpty())
            name = u"personal-note"_s;
    }
    return name + extension;
}

bool canSaveDraft(const QString& title, const QString& body, bool pinned, bool isSaving, bool isCreating,
                  const std::optional<YNote>& selected)
{
    const QString trimmedBody = body.trimmed();
    if (trimmedBody.isEmpty() || isSaving)
        return false;
    // A new note has nothing stored to compare with, so a body that is not blank is enough.
    if (isCreating)
        return true;
    if (!selected)
        return false;
    if (trimmedOrAbsent(title) != selected->title)
        return true;
    // Spaces typed around an unchanged body do not count: "Eggs " against a stored "Eggs" is no
    // change.
    if (trimmedBody != selected->body)
        return true;
    return pinned != selected->pinned;
}

CreateFields createFields(const QString& title, const QString& body, bool pinned)
{
    CreateFields fields;
    fields.body = body.trimmed();
    fields.title = trimmedOrAbsent(title);
    // An unpinned new note leaves the field at its default instead of sending false, so a store
    // that refuses pins can still take it.
    if (pinned)
        fields.pinned = true;
    return fields;
}

UpdateFields updateFields(const YNote& stored, const QString& title, const QString& body, bool pinned)
{
    UpdateFields fields;
    const std::optional<QString> newTitle = trimmedOrAbsent(title);
    // A title that was wiped also differs from the stored one, so it is sent as a patch made from
    // an empty optional; an unchanged title leaves the field untouched.
    if (newTitle != stored.title)
        fields.title = Patch<QString>::fromOptional(newTitle);
    // Unlike title and pin, the body is filled in even when it has not changed.
    fields.body = body.trimmed();
    if (pinned != stored.pinned)
        fields.pinned = pinned;
    return fields;
}

QString rowAuthorLabel(const YNote& note) { return userLabel(note.author).value_or(QString()); }

std::optional<QString> metadataAuthorLabel(const YNote& note) { return userLabel(note.author); }

std::optional<QString> updatedByLabel(const YNote& note)
{
    std::optional<QString> label = userLabel(note.updatedBy);
    if (!label)
        return std::nullopt;
    // A label exists only when updatedBy is set, so it can be dereferenced here. The ids are
    // compared because two users may share a label.
    if (note.author && note.author->id == note.updatedBy->id)
        return std::nullopt;
    return label;
}

} // namespace yorvane::personalnotes
