// The text rules of notes: headline and first line, author labels, dates, the Markdown export and its file
// name, page arithmetic and the order of note categories.

#include "notes_fixture.h"

#include "features/notes/notes_presentation.h"
#include "features/notes/notes_rules.h"

namespace yorvane::test {
namespace {

// A title wins even when it is empty; without one a task note takes its task's title, and
// otherwise the first line that is not blank serves. The preview line is shown only where the
// headline came from elsewhere, since it would repeat the headline otherwise. Trailing spaces
// stay: "   Padded line  " loses its three leading spaces but keeps the two at the end.
TEST(NoteTexts, FirstLineAndHeadline)
{
    const QString en = QStringLiteral("en");
    const struct {
        const char* name;
        YNote note;
        QString headline;
        bool previewLine;
    } cases[] = {
        {"a title wins and the body's first line goes under it", N("First\nSecond").title("Plan"), "Plan", true},
        {"an empty title still is the headline", N("Body").title(""), "", true},
        {"blank lines and leading spaces go", N("\n\n   Padded line  \nNext"), "Padded line  ", false},
        {"a carriage return and line feed end the line", N("Line one\r\nLine two"), "Line one", false},
        {"a line separator ends the line", N(QStringLiteral("Alpha\u2028Beta")), "Alpha", false},
        {"a paragraph separator and U+0085 too", N(QStringLiteral("\u2029Gamma\u0085Delta")), "Gamma", false},
        {"an empty body is untitled", N(""), "Untitled note", false},
        {"a blank body is untitled", N(" \n\t \r\n"), "Untitled note", false},
        {"a task note falls back to its task", N("Body line").task("Fix/Deploy"), "Fix/Deploy", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(notes::headline(c.note, en), c.headline);
        EXPECT_EQ(notes::showsPreviewLine(c.note), c.previewLine);
    }
    // The two differ on a body without text: firstLine() gives nothing, and firstLineOrUntitled()
    // is the one with a text to fall back on.
    EXPECT_EQ(notes::firstLineOrUntitled(QStringLiteral("First\nSecond"), en), "First");
    EXPECT_EQ(notes::firstLine(QStringLiteral("   ")), std::nullopt);
}

// Both labels use the name, then the e-mail, each only if something is left after trimming. The
// editor is shown when it is not the author: Ada editing her own note gives no line, while an
// editor on a note without an author does.
TEST(NoteTexts, AuthorAndEditorLabels)
{
    const YNoteUserSummary ada = user("u1", "  Ada  ", "ada@example.com");
    const YNoteUserSummary noName = user("u2", "   ", "bo@example.com");
    // Both fields hold a single space, so neither step of the fallback finds a text.
    const YNoteUserSummary blank = user("u3", " ", " ");
    const struct {
        const char* name;
        YNote note;
        std::optional<QString> author;
        std::optional<QString> editedBy;
    } cases[] = {
        {"no author, no editor", N("x"), std::nullopt, std::nullopt},
        {"the display name, trimmed", N("x").author(ada), "Ada", std::nullopt},
        {"a blank name gives the e-mail", N("x").author(noName), "bo@example.com", std::nullopt},
        {"nothing when name and e-mail are blank", N("x").author(blank), std::nullopt, std::nullopt},
        {"the author editing their own note shows no editor", N("x").author(ada).editor(ada), "Ada", std::nullopt},
        {"another editor is shown", N("x").author(ada).editor(noName), "Ada", "bo@example.com"},
        {"an editor without author is shown", N("x").editor(ada), std::nullopt, "Ada"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(notes::authorLabel(c.note.author), c.author);
        EXPECT_EQ(notes::updatedByLabel(c.note), c.editedBy);
    }
}

TEST(NoteTexts, DatesFollowTheLocaleTheHourCycleAndTheDeviceZone)
{
    // This is a plain test without the fixture, so it sets the zone itself and resets it at the
    // end. The checks in between use EXPECT, which lets a failing one still reach the reset.
    DeviceTimeZone::setOverride(kBerlin);
    // On 10 March Berlin is still on winter time, one hour ahead of UTC; summer time starts at the
    // end of the month.
    const QDateTime evening(QDate(2026, 3, 10), QTime(22, 30), QTimeZone::utc()); // 23:30 in Berlin
    LocalePreferences us;
    us.countryCode = QStringLiteral("US");
    us.timeFormat = TimeFormatStyle::h12;
    LocalePreferences de;
    de.countryCode = QStringLiteral("DE");
    de.timeFormat = TimeFormatStyle::h24;
    EXPECT_EQ(notes::mediumDate(evening, notes::localeId(QStringLiteral("en"), us)), "Mar 10, 2026");
    // Locale data can put a narrow no-break space before PM; simplified() turns it into a plain
    // one, so the comparison does not hang on that.
    EXPECT_EQ(notes::mediumDateTime(evening, notes::localeId(QStringLiteral("en"), us)).simplified(), "Mar 10, 2026, 11:30 PM");
    EXPECT_EQ(notes::mediumDateTime(evening, notes::localeId(QStringLiteral("de"), de)), "10. März 2026, 23:30");
    DeviceTimeZone::setOverride(std::nullopt);
}

// The parts stand in a fixed order with a blank line between them: the title as a heading, the
// source as an HTML comment, the trimmed body. A missing or blank title drops the heading, and a
// blank body leaves the text ending in the blank line after the comment.
TEST(NoteMarkdown, TheExportTextsOfANoteAndOfSeveral)
{
    const YNote planned = N("\n  Ship it  \n\n").title("Q3 plan");
    EXPECT_EQ(notes::markdown(planned), "# Q3 plan\n\n<!-- Source: Project -->\n\nShip it");
    // The task's title appears in the source comment with its slash unchanged, and it does not
    // become a heading, although headline() would use it.
    const YNote fromTask = N("Logs attached").task("Fix/Deploy");
    EXPECT_EQ(notes::markdown(fromTask), "<!-- Source: Task / Fix/Deploy -->\n\nLogs attached");
    EXPECT_EQ(notes::markdown(N("x").title("   ").personal()), "<!-- Source: Personal -->\n\nx");
    EXPECT_EQ(notes::markdown(N("   ")), "<!-- Source: Project -->\n\n");
    // A rule with a blank line on both sides stands between two notes, not after the last one, and
    // an empty list gives an empty text.
    EXPECT_EQ(notes::markdown(QList<YNote>{N("a"), N("b")}),
              "<!-- Source: Project -->\n\na\n\n---\n\n<!-- Source: Project -->\n\nb");
    EXPECT_EQ(notes::markdown(QList<YNote>{}), "");
}

// A refused character becomes one hyphen, and runs are not joined: "../../" has six such
// characters and gives six hyphens, and the slash after "etc" gives a seventh. An emoji counts
// once although it takes two UTF-16 units, so two of them give two hyphens.
TEST(NoteMarkdown, ExportFileNames)
{
    const struct {
        const char* name;
        // An empty optional stands for the export of the whole project, the one case here in which
        // the project's name "Website" enters the file name.
        std::optional<YNote> note;
        QString file;
    } cases[] = {
        {"colon and question mark become hyphens", YNote(N("x").title("Q3: plan?")), "Q3- plan-.md"},
        {"an untitled task note takes its task", YNote(N("x").task("Fix/Deploy")), "Fix-Deploy.md"},
        {"an untitled project note", YNote(N("x")), "project-note.md"},
        {"a blank title counts as none", YNote(N("x").title("  ")), "project-note.md"},
        {"no note: the project's notes", std::nullopt, "Website-notes.md"},
        {"only emoji: one hyphen each", YNote(N("x").title(QStringLiteral("\U0001F680\U0001F525"))), "--.md"},
        {"letters of every script stay", YNote(N("x").title(QStringLiteral("Überblick 計画"))), QStringLiteral("Überblick 計画.md")},
        {"a blank task title falls back", YNote(N("x").task("   ")), "project-notes.md"},
        {"slashes cannot climb out of the folder", YNote(N("x").title("../../etc/passwd")), "------etc-passwd.md"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(notes::exportFileName(QStringLiteral("Website"), c.note), c.file);
    }
    // Adds the extension when it is missing and compares without regard to case, so "a.MD" does
    // not become "a.MD.md".
    EXPECT_EQ(notes::withMarkdownExtension(QStringLiteral("/tmp/a")), "/tmp/a.md");
    EXPECT_EQ(notes::withMarkdownExtension(QStringLiteral("/tmp/a.MD")), "/tmp/a.MD");
}

// Pages hold five notes and are counted from 0, and there is at least one page even without notes.
// Seven notes fill two pages, so a stored page 5 is pulled back to 1 and a stored -3 is raised to
// 0; four notes leave one page, so a stored 2 becomes 0.
TEST(NotePages, CountAndClamp)
{
    const struct {
        qsizetype notes;
        int stored;
        int pages;
        int current;
    } cases[] = {
        {0, 0, 1, 0}, {5, 0, 1, 0}, {6, 1, 2, 1}, {11, 2, 3, 2}, {4, 2, 1, 0}, {7, 5, 2, 1}, {7, -3, 2, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.notes) + " notes, stored page " + std::to_string(c.stored));
        EXPECT_EQ(notes::pageCount(c.notes, 5), c.pages);
        EXPECT_EQ(notes::clampedPage(c.stored, c.notes, 5), c.current);
    }
}

// Each number picks its own plural form. In Russian 21 takes the singular and 5 the form for many;
// in Polish both 2 and 22 take the form for few.
TEST(NotePages, TheCountLineTakesEachCountsForm)
{
    const struct {
        int project;
        int task;
        const char* language;
        const char* line;
    } cases[] = {
        {1, 0, "en", "1 project note · 0 task notes"},
        {2, 1, "en", "2 project notes · 1 task note"},
        {1, 3, "de", "1 Projektnotiz · 3 Aufgabennotizen"},
        {21, 5, "ru", "21 заметка проекта · 5 заметок задач"},
        {2, 22, "pl", "2 notatki projektu · 22 notatki zadań"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NotesPresentation::countLine(c.project, c.task, QString::fromLatin1(c.language)),
                  QString::fromUtf8(c.line));
}

// Position decides first, so "Later" at 3 comes last although it was given first. Among those at
// 1, ignoring case puts "alpha" before "Beta", which a plain character comparison would turn
// round.
TEST(NoteCategories, BoardOrderIsPositionThenNameIgnoringCaseAndStable)
{
    const QUuid p = QUuid::createUuid();
    YNoteCategory first = noteCategory(p, "same", 1);
    YNoteCategory second = noteCategory(p, "Same", 1);
    const QList<YNoteCategory> ordered = notes::boardOrder(
        {noteCategory(p, "Later", 3), first, noteCategory(p, "Beta", 1), noteCategory(p, "alpha", 1), second},
        QStringLiteral("en_GB"));
    QStringList names;
    for (const YNoteCategory& c : ordered)
        names.append(c.name);
    EXPECT_EQ(names, (QStringList{"alpha", "Beta", "same", "Same", "Later"}));
    // "same" and "Same" compare as equal, so the one that came first in the input has to stay
    // first.
    EXPECT_EQ(ordered.at(2).id, first.id);
}

} // namespace
} // namespace yorvane::test
