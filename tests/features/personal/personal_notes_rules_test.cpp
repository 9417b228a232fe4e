// The rules of the personal notes board: which notes show and in what order, when a draft may be saved, what
// a save sends, and the Markdown text and file name of a note.

#include "personal_fixture.h"

#include "features/personal/personal_notes_rules.h"

#include <gtest/gtest.h>

#include <QMimeData>

namespace yorvane::test {
namespace {

using namespace personalnotes;

// Comparing bodies checks in one go which notes are shown and in what order, and a failure prints
// readable text.
QStringList bodies(const QList<YNote>& notes)
{
    QStringList out;
    for (const YNote& note : notes)
        out.append(note.body);
    return out;
}

TEST(PersonalNotesRules, VisibleNotesSearchFilterAndOrder)
{
    // A larger at() is a later time. The order expected below is Budget for its pin, the two notes
    // at 7, then 5, 3, the two at 2, and 1. Equal times keep their order in this list, so the sort
    // has to be stable.
    const QList<YNote> notes{
        N("Groceries").at(5),
        N("Trip plan").title("Lisbon").at(1),
        N("Café list").at(3),
        N("Budget").pinned().at(0),
        N("Shared idea").author("  Ann Lee ", "ann@example.com").at(2),
        N("Old edit").editor("", "bob@example.com").at(2),
        N("Tie one").at(7),
        N("Tie two").at(7),
    };
    // The search is trimmed and ignores case, so "  LISBON " finds the title "Lisbon", but it
    // compares accents as they are: "cafe" finds nothing and "café" does. Filter and search both
    // have to match, which is why "groceries" with pinnedOnly gives an empty list.
    struct Case {
        const char* name;
        QString search;
        bool pinnedOnly;
        QStringList expected;
    } cases[] = {
        {"everything: pinned first, then latest, ties in list order", "", false,
         {"Budget", "Tie one", "Tie two", "Groceries", "Café list", "Shared idea", "Old edit", "Trip plan"}},
        {"spaces only is no query", "   ", false,
         {"Budget", "Tie one", "Tie two", "Groceries", "Café list", "Shared idea", "Old edit", "Trip plan"}},
        {"title, any case, spaces around", "  LISBON ", false, {"Trip plan"}},
        {"author label", "ann lee", false, {"Shared idea"}},
        {"editor e-mail when the name is blank", "bob@", false, {"Old edit"}},
        {"no accent folding", "cafe", false, {}},
        {"accents as typed", "café", false, {"Café list"}},
        {"pinned only", "", true, {"Budget"}},
        {"pinned only hides a matching unpinned note", "groceries", true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(bodies(visibleNotes(notes, c.search, c.pinnedOnly)), c.expected);
    }
}

TEST(PersonalNotesRules, CanSaveDraft)
{
    // This note is pinned, so the cases that pass pinned = true leave the pin unchanged, and the
    // last case, with false, differs by the pin alone.
    const YNote stored = N("Body").title("Title").pinned();
    const YNote untitled = N("Body");
    // The stored body itself has white space around it. Typing it back unchanged still allows a
    // save, because the trimmed "Body" is compared with the stored " Body\n".
    const YNote padded = N(" Body\n");
    // A blank body and a running save refuse first, even for a new note. A new note then needs
    // nothing but a body, and otherwise a selected note must exist and differ in title, body or
    // pin once title and body are trimmed.
    struct Case {
        const char* name;
        QString title, body;
        bool pinned, saving, creating;
        std::optional<YNote> selected;
        bool expected;
    } cases[] = {
        {"blank body, even when creating", "T", "  \n", false, false, true, std::nullopt, false},
        {"saving", "T", "Body", false, true, true, std::nullopt, false},
        {"creating with a body", "", "x", false, false, true, std::nullopt, true},
        {"nothing selected", "Title", "Body", true, false, false, std::nullopt, false},
        {"unchanged", " Title ", "Body\n", true, false, false, stored, false},
        {"title changed", "Other", "Body", true, false, false, stored, true},
        {"title cleared", "  ", "Body", true, false, false, stored, true},
        {"spaces-only title on an untitled note", "   ", "Body", false, false, false, untitled, false},
        {"body changed", "Title", "Body!", true, false, false, stored, true},
        {"stored body with white space around", "", " Body\n", false, false, false, padded, true},
        {"only the pin changed", "Title", "Body", false, false, false, stored, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(canSaveDraft(c.title, c.body, c.pinned, c.saving, c.creating, c.selected), c.expected);
    }
}

TEST(PersonalNotesRules, ASaveSendsOnlyWhatChanges)
{
    // White space alone counts as no title, and an unset pin is left out rather than sent as
    // false, so a plain note carries its trimmed body and nothing else.
    const CreateFields plain = createFields(QStringLiteral("  "), QStringLiteral(" Hello \n"), false);
    EXPECT_EQ(plain.body, QStringLiteral("Hello"));
    EXPECT_EQ(plain.title, std::nullopt);
    EXPECT_EQ(plain.pinned, std::nullopt);
    const CreateFields full = createFields(QStringLiteral(" Plan "), QStringLiteral("x"), true);
    EXPECT_EQ(full.title, QStringLiteral("Plan"));
    EXPECT_EQ(full.pinned, true);

    const YNote stored = N("Body").title("Title");
    // " Title " is trimmed before it is compared, so it equals the stored title and the patch
    // stays absent. Comparing the raw text would send a title that nobody changed.
    const UpdateFields bodyOnly = updateFields(stored, QStringLiteral(" Title "), QStringLiteral("New body "), false);
    EXPECT_TRUE(bodyOnly.title.isAbsent());
    EXPECT_EQ(bodyOnly.body, QStringLiteral("New body"));
    EXPECT_EQ(bodyOnly.pinned, std::nullopt);
    // An emptied title over a stored one becomes null, which clears it, and not an empty string.
    // The pin goes from false to true and is therefore sent.
    const UpdateFields cleared = updateFields(stored, QStringLiteral(""), QStringLiteral("Body"), true);
    EXPECT_TRUE(cleared.title.isNull());
    EXPECT_EQ(cleared.pinned, true);
    const UpdateFields renamed = updateFields(N("Body"), QStringLiteral("New"), QStringLiteral("Body"), false);
    // Has to stop the test when it fails, since get() on the next line needs a value.
    ASSERT_TRUE(renamed.title.hasValue());
    EXPECT_EQ(renamed.title.get(), QStringLiteral("New"));
}

TEST(PersonalNotesRules, LinesPreviewAndTitles)
{
    EXPECT_EQ(firstNonEmptyLine(QStringLiteral("\n\n  Hello\nWorld")), QStringLiteral("Hello"));
    // The carriage return with line feed and the Unicode line separator U+2028 and paragraph
    // separator U+2029 all end a line here, so "second" is the first line with text and comes back
    // trimmed.
    EXPECT_EQ(firstNonEmptyLine(QStringLiteral(" \r\n\u2028 second \u2029third")), QStringLiteral("second"));
    EXPECT_EQ(firstNonEmptyLine(QStringLiteral("one")), QStringLiteral("one"));
    // White space alone gives nullopt, which lets the callers move on to their own fallback.
    EXPECT_EQ(firstNonEmptyLine(QStringLiteral(" \n\t\n")), std::nullopt);

    EXPECT_EQ(previewText(N("\n\n")), QString());
    // The ends are trimmed but the line break inside stays.
    EXPECT_EQ(previewText(N("  a\nb  ")), QStringLiteral("a\nb"));

    EXPECT_EQ(displayTitle(N("Body").title("  Title ")), QStringLiteral("Title"));
    // A blank title counts as none, and the first line of the body with text takes its place. When
    // the body is blank too, the result is an empty string.
    EXPECT_EQ(displayTitle(N("\n\n  First  \nSecond").title("  ")), QStringLiteral("First"));
    EXPECT_EQ(displayTitle(N(" ")), QString());
}

TEST(PersonalNotesRules, MarkdownAndFileNames)
{
    // The heading to use when neither title nor body offers one. In the cases below the title or
    // the body gives the heading, so this text must not appear in a result.
    const QString untitled = QStringLiteral("Untitled note");
    EXPECT_EQ(markdown(std::nullopt, QStringLiteral("\n\n  Hello\nWorld  \n"), untitled),
              QStringLiteral("# Hello\n\nHello\nWorld"));
    EXPECT_EQ(markdown(QStringLiteral("  "), QStringLiteral("Body"), untitled), QStringLiteral("# Body\n\nBody"));
    // Trimming touches the ends of the body and nothing else: the carriage return and line feed
    // between a and b go through as they are.
    EXPECT_EQ(markdown(QStringLiteral(" Plan "), QStringLiteral("a\r\nb"), untitled), QStringLiteral("# Plan\n\na\r\nb"));
    // A blank body gives no text at all, even with a title, and so an export has nothing to write.
    EXPECT_EQ(markdown(QStringLiteral("Plan"), QStringLiteral(" \n "), untitled), QString());

    // Each character that is not kept turns into one hyphen and runs are not merged, so "a//b"
    // becomes "a--b". Letters of other scripts are kept. The emoji takes two UTF-16 units yet
    // gives a single hyphen, so the replacement has to go by whole characters. A blank name falls
    // back to "personal-note", while "?" is not blank and stays as "-".
    struct Case {
        QString in, expected;
    } components[] = {
        {QStringLiteral("Plan: Q3/Q4"), QStringLiteral("Plan- Q3-Q4")},
        {QStringLiteral("a//b"), QStringLiteral("a--b")},
        {QStringLiteral("  Été 2026 ü_x  "), QStringLiteral("Été 2026 ü_x")},
        {QStringLiteral("東京 メモ"), QStringLiteral("東京 メモ")},
        {QStringLiteral("😀 fun"), QStringLiteral("- fun")},
        {QStringLiteral("   "), QStringLiteral("personal-note")},
        {QStringLiteral("?"), QStringLiteral("-")},
    };
    for (const Case& c : components)
        EXPECT_EQ(filenameComponent(c.in), c.expected) << c.in.toStdString();

    EXPECT_EQ(exportFilename(QStringLiteral("Plan: Q3/Q4"), QStringLiteral("x")), QStringLiteral("Plan- Q3-Q4.md"));
    // The name is chosen like the heading: a title with text, then the first line of the body with
    // text, then the fixed fallback.
    EXPECT_EQ(exportFilename(QStringLiteral("  "), QStringLiteral("\n First line\nmore")), QStringLiteral("First line.md"));
    EXPECT_EQ(exportFilename(std::nullopt, QStringLiteral(" ")), QStringLiteral("personal-note.md"));

    // A name longer than a file name may be is cut at a whole character, within 255 bytes with ".md".
    const QString longName = QString(300, QChar(u'é'));
    const QString cut = exportFilename(longName, QStringLiteral("x"));
    EXPECT_TRUE(cut.endsWith(QStringLiteral(".md")));
    EXPECT_LE(cut.toUtf8().size(), 255);
    // Each é takes two bytes in UTF-8, so 126 of them make 252 and ".md" brings that to 255. One
    // more would make 257. Counting characters instead of bytes would allow a name that is far too
    // long.
    EXPECT_EQ(cut, QString(126, QChar(u'é')) + QStringLiteral(".md"));
}

// The editor keeps Markdown as plain text: plain text is pasted as it is, HTML alone as its text.
TEST(PersonalNotesRules, PastedText)
{
    // `hasPlain` decides whether the data gets a text format at all, which an empty `plain` could
    // not express by itself.
    struct Case {
        const char* name;
        QString plain, html, expected;
        bool hasPlain;
    } cases[] = {
        {"plain text wins over its HTML", QStringLiteral("**bold** <b>"), QStringLiteral("<b>bold</b>"),
         QStringLiteral("**bold** <b>"), true},
        {"HTML alone gives its text", {}, QStringLiteral("<p>Buy <b>milk</b>&nbsp;&amp; eggs</p><p>Call Ann</p>"),
         QStringLiteral("Buy milk & eggs\nCall Ann"), false},
        {"an image of the HTML leaves no placeholder", {}, QStringLiteral("<p>Map: <img src=\"map.png\"></p>"),
         QStringLiteral("Map: "), false},
        {"neither gives nothing", {}, {}, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QMimeData data;
        if (c.hasPlain)
            data.setText(c.plain);
        // Left unset when empty, so the last case offers neither text nor HTML instead of an empty
        // HTML format.
        if (!c.html.isEmpty())
            data.setHtml(c.html);
        EXPECT_EQ(pastedText(&data), c.expected);
    }
    // A null pointer is accepted and gives an empty string.
    EXPECT_EQ(pastedText(nullptr), QString());
}

TEST(PersonalNotesRules, AuthorLabels)
{
    EXPECT_EQ(rowAuthorLabel(N("x")), QString());
    EXPECT_EQ(rowAuthorLabel(N("x").author("  ", "")), QString());
    // A name of spaces counts as blank, so the label moves on to the e-mail address.
    EXPECT_EQ(rowAuthorLabel(N("x").author(" ", "ann@example.com")), QStringLiteral("ann@example.com"));
    EXPECT_EQ(metadataAuthorLabel(N("x").author(" Ann ")), QStringLiteral("Ann"));
    // The metadata label reports a missing author as nullopt, while the row label above gives an
    // empty string.
    EXPECT_EQ(metadataAuthorLabel(N("x")), std::nullopt);

    // Author and editor are compared by their id: u1 is the same person although the name changed
    // from Ann to Annie, so no editor is shown. With u1 and u2 further down, Bob is.
    EXPECT_EQ(updatedByLabel(N("x").author("Ann", "", "u1").editor("Annie", "", "u1")), std::nullopt);
    EXPECT_EQ(updatedByLabel(N("x").editor("Bob")), QStringLiteral("Bob"));
    // An editor without a name or an address leaves nothing to show, so there is no label even
    // though an author is known.
    EXPECT_EQ(updatedByLabel(N("x").author("Ann").editor(" ", "")), std::nullopt);
    EXPECT_EQ(updatedByLabel(N("x").author("Ann", "", "u1").editor("Bob", "", "u2")), QStringLiteral("Bob"));
}

} // namespace
} // namespace yorvane::test
