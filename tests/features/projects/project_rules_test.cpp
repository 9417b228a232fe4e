// The rules and texts the projects views derive: section visibility by access, messages of failed actions,
// export names, progress figures, tiles, breakpoints and the texts built from pieces.

#include "projects_fixture.h"

#include "features/projects/project_rules.h"
#include "features/projects/project_tab.h"
#include "features/projects/projects_presentation.h"

namespace yorvane::test {
namespace {

// Checks pure projects-view rules by running tables of inputs and expected results through the
// functions, with no window, store or backend involved. The first test turns tabs into their raw
// words through this helper, so a whole tab list is compared at once, order included. The other
// tests call the message, export, progress and presentation functions directly. No state passes
// between tests, and a table row can be added without touching the others. Many rows sit on either
// side of a threshold, so moving a limit by one makes a row fail.
QStringList raw(const QList<ProjectTab>& tabs)
{
    QStringList out;
    for (ProjectTab tab : tabs)
        out.append(rawValue(tab));
    return out;
}

TEST(ProjectTabs, VisibilityFollowsTheAccessRecord)
{
    const QStringList six{"tasks", "notes", "roadmap", "finance", "vault", "docs"};
    const struct {
        const char* name;
        YProject project;
        QStringList visible;
        // Kept apart from the visible tabs because the two can differ: the cloud project without
        // access information shows all six sections, yet both read checks are false for it.
        bool tasksReadable; // what task progress and the Tasks section go by
        bool notesReadable; // what the Notes tab loads by
        // The tab that a selection of roadmap ends up on for this project. Roadmap stays where it
        // is visible. The manager with notes and docs lands on notes, the first visible tab, and
        // the member with no tab at all still gets tasks, so the result is a valid tab even when
        // nothing is visible.
        QString correctedFromRoadmap;
    } cases[] = {
        {"a local project shows every section but ai", P("Local").local(), six, true, true, "roadmap"},
        {"a cloud project without access information shows them too", P("Cloud"), six, false, false, "roadmap"},
        {"an owner sees all whatever the flags", P("Owner").access(YProjectMemberRole::owner), six, true, true, "roadmap"},
        {"a manager goes by the flags like a member",
         P("Manager").access(YProjectMemberRole::manager, sections({"notes", "docs"})), {"notes", "docs"}, false, true, "notes"},
        {"a member with tasks and finance", P("Member").access(YProjectMemberRole::member, sections({"tasks", "finance"})),
         {"tasks", "finance"}, true, false, "tasks"},
        {"a member with nothing sees no tab", P("Nobody").access(YProjectMemberRole::member), {}, false, false, "tasks"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(raw(visibleProjectTabs(c.project)), c.visible);
        // Checked for every row, the owner and the local project included: no access record here
        // brings the ai tab into view, although its word is a valid raw value below.
        EXPECT_FALSE(isProjectTabVisible(ProjectTab::ai, c.project));
        EXPECT_EQ(projectCanAccessTasks(c.project), c.tasksReadable);
        EXPECT_EQ(projectCanAccessNotes(c.project), c.notesReadable);
        EXPECT_EQ(rawValue(correctedProjectTab(ProjectTab::roadmap, c.project)), c.correctedFromRoadmap);
    }

    for (const char* word : {"tasks", "notes", "roadmap", "finance", "vault", "docs", "ai"})
        EXPECT_EQ(rawValue(projectTabFromRawValue(QString::fromLatin1(word)).value_or(ProjectTab::ai)), QString::fromLatin1(word));
    // Raw words are matched exactly: a capital letter or a near synonym gives no tab instead of a
    // guess.
    for (const char* word : {"Tasks", "AI", "documents", ""})
        EXPECT_FALSE(projectTabFromRawValue(QString::fromLatin1(word))) << word;
}

TEST(ProjectRules, ActionMessagesExportNamesAndPercent)
{
    // Two things are pinned here. The "HTTP 403: " prefix is cut only in that exact case, so the
    // lower-case variant passes through whole. Known codes are found inside a longer description
    // and replace all of it, as with the owner code after "Conflict". Where two codes occur,
    // enterprise_member_exists wins even though it stands second in the text.
    const struct {
        const char* description;
        const char* shown;
    } messages[] = {
        {"HTTP 403: You are not a member of this project.", "You are not a member of this project."},
        {"http 403: lower case stays", "http 403: lower case stays"},
        {"Conflict PROJECT_OWNER_ROLE_IMMUTABLE",
         "The project owner is managed by workspace ownership and cannot be changed from Project Share."},
        {"HTTP 403: enterprise_member_not_active",
         "Workspace acceptance pending. Project access activates only after the invite is accepted."},
        {"Project team member limit reached (5)",
         "Project team access is full for this project. This is a project access limit, not an Enterprise company seat pool."},
        {"project_role_update_forbidden and enterprise_member_exists", "This person is already in the company member list."},
        {"Plain failure.", "Plain failure."},
    };
    for (const auto& m : messages)
        EXPECT_EQ(projectActionMessage(QString::fromUtf8(m.description)), QString::fromUtf8(m.shown)) << m.description;

    // Slash and dot each become a dash, while spaces, underscores, digits and accented letters
    // stay: "a.b" gives "a-b-export.json". A name of blanks only falls back to "project", so the
    // file name never starts with the bare suffix.
    const struct {
        const char* name;
        const char* file;
    } exports[] = {
        {"Site", "Site-export.json"},
        {"Site / Phase 2", "Site - Phase 2-export.json"},
        {"Élan vital_01", "Élan vital_01-export.json"},
        {"   ", "project-export.json"},
        {"", "project-export.json"},
        {"a.b", "a-b-export.json"},
    };
    for (const auto& e : exports)
        EXPECT_EQ(exportFileName(QString::fromUtf8(e.name)), QString::fromUtf8(e.file)) << e.name;

    // Percentages round to the nearest whole number with halves going up: 1 of 8 is 12.5 and gives
    // 13, 1 of 200 is 0.5 and gives 1, 1 of 201 is just under 0.5 and gives 0. A total of 0 gives
    // 0 rather than a division by zero.
    const struct {
        int done, total, percent;
    } figures[] = {{0, 0, 0}, {1, 8, 13}, {2, 3, 67}, {1, 3, 33}, {5, 5, 100}, {1, 200, 1}, {1, 201, 0}};
    // The extra parentheses are needed: the preprocessor would otherwise split the macro's
    // arguments at the comma inside the braces.
    for (const auto& f : figures)
        EXPECT_EQ((ProjectStats{f.done, f.total}.percent()), f.percent) << f.done << "/" << f.total;
}

TEST(ProjectsPresentationRules, TilesSummariesAndTitles)
{
    // Initials come from the first two words, split at spaces but not at a tab. Upper-casing may
    // lengthen a letter, so "ßeta" gives "SS", and a letter followed by a combining accent counts
    // as one character, so the accent is kept.
    const struct {
        const char* name;
        const char* initials;
        // Null where the row is only about initials; the colour is then not compared.
        const char* color;
    } tiles[] = {
        {"", "?", "#3b82f6"},
        {"A", "A", "#22c55e"},
        {"Alpha", "A", "#ef4444"},
        {"alpha beta gamma", "AB", nullptr},
        {"  alpha", "A", nullptr},
        {"   ", "?", nullptr},
        {"alpha\tbeta", "A", nullptr},
        {"ßeta", "SS", nullptr},
        {"élan vital", "ÉV", nullptr},
        {"e\u0301clair x", "E\u0301X", nullptr},
    };
    for (const auto& t : tiles) {
        const QString name = QString::fromUtf8(t.name);
        EXPECT_EQ(ProjectsPresentation::initials(name), QString::fromUtf8(t.initials)) << t.name;
        if (t.color) {
            // QColor::name() returns lower-case "#rrggbb", so colours in the table must be written
            // that way.
            EXPECT_EQ(ProjectsPresentation::tileColor(name).name(), QString::fromLatin1(t.color)) << t.name;
        }
    }

    // The Russian rows guard the plural choice: 21 takes the singular form and 22 the form for
    // few, so picking by "1 or more" would fail. Without progress the text is a dash, which
    // differs from a known total of 0.
    const struct {
        bool hasProgress;
        int done;
        int total;
        const char* language;
        const char* text;
    } summaries[] = {
        {false, 0, 0, "en", "\u2014"},
        {true, 0, 0, "en", "No tasks yet"},
        {true, 0, 1, "en", "1 task \u00B7 0 done"},
        {true, 2, 5, "en", "5 tasks \u00B7 2 done"},
        {true, 2, 5, "de", "5 Aufgaben \u00B7 2 erledigt"},
        {true, 3, 21, "ru", "21 задача \u00B7 выполнено: 3"},
        {true, 3, 22, "ru", "22 задачи \u00B7 выполнено: 3"},
    };
    for (const auto& s : summaries)
        EXPECT_EQ(ProjectsPresentation::taskSummary(s.hasProgress, s.done, s.total, QString::fromLatin1(s.language)), QString::fromUtf8(s.text));

    const struct {
        const char* language;
        const char* title;
    } deletes[] = {{"en", "Delete “Site”?"}, {"de", "„Site“ löschen?"}};
    for (const auto& d : deletes)
        EXPECT_EQ(ProjectsPresentation::deleteTitle("Site", QString::fromLatin1(d.language)), QString::fromUtf8(d.title));
    EXPECT_EQ(ProjectsPresentation::moreCompaniesText(3, "en"), "");

    // Each sentence is one row of the language with the name or count put in, so that each language sets its
    // own word order and quotes rather than English pieces joined around them.
    const struct {
        const char* language;
        const char* toCloud;
        const char* toLocal;
        const char* addCompany;
        const char* twoMore;
        const char* oneMore;
    } sentences[] = {
        {"en", "Move \"Site\" to Cloud?", "Move \"Site\" to Local?", "Add company/client to Site", "+2 more in Vault",
         "+1 more in Vault"},
        {"de", "„Site“ in die Cloud verschieben?", "„Site“ auf diesen Computer verschieben?",
         "Unternehmen/Kunde zu Site hinzufügen", "+2 weitere im Tresor", "+1 weiteres im Tresor"},
        {"ja", "「Site」をクラウドに移動しますか？", "「Site」をこのコンピューターに移動しますか？", "Site に会社/クライアントを追加",
         "ほか 2 件は保管庫に", "ほか 1 件は保管庫に"},
    };
    for (const auto& s : sentences) {
        SCOPED_TRACE(s.language);
        const QString language = QString::fromLatin1(s.language);
        EXPECT_EQ(ProjectsPresentation::moveTitle("Site", true, language), QString::fromUtf8(s.toCloud));
        EXPECT_EQ(ProjectsPresentation::moveTitle("Site", false, language), QString::fromUtf8(s.toLocal));
        EXPECT_EQ(ProjectsPresentation::addCompanyTooltip("Site", language), QString::fromUtf8(s.addCompany));
        // The count put in is the total less three: 5 companies give "+2" and 4 give "+1". The row
        // for one more is separate because German changes the word with the number, "weitere"
        // against "weiteres".
        EXPECT_EQ(ProjectsPresentation::moreCompaniesText(5, language), QString::fromUtf8(s.twoMore));
        EXPECT_EQ(ProjectsPresentation::moreCompaniesText(4, language), QString::fromUtf8(s.oneMore));
    }
}

TEST(ProjectsPresentationRules, Breakpoints)
{
    // The list is 248 wide below 880, 280 from there and 320 from 1100. The detail gets what is
    // left less 1 more: 880 - 280 - 1 = 599. At 249 that leaves exactly 0.
    const struct {
        double width;
        double list;
        bool compact;
        double detail;
    } screens[] = {{879, 248, true, 630}, {880, 280, false, 599}, {1099, 280, false, 818},
                   {1100, 320, false, 779}, {249, 248, true, 0}};
    for (const auto& s : screens) {
        SCOPED_TRACE(s.width);
        EXPECT_EQ(ProjectsPresentation::listWidth(s.width), s.list);
        EXPECT_EQ(ProjectsPresentation::listCompact(s.width), s.compact);
        EXPECT_EQ(ProjectsPresentation::detailWidth(s.width, false), s.detail);
        // With the flag set, nothing is taken off for the list and the detail has the full width.
        EXPECT_EQ(ProjectsPresentation::detailWidth(s.width, true), s.width);
    }

    // The rows below 820 fit 44% of the width with a floor of 320: 700 would give 308 and is
    // raised, 800 gives 352. From 820 they fit 40% held between 360 and 410, so 820 gives 360
    // rather than 328, and 1000 gives 400.
    const struct {
        double width, panel;
    } panels[] = {{700, 320}, {800, 352}, {819, 360.36}, {820, 360}, {1000, 400}, {1079, 410}, {1080, 410}, {1600, 410}};
    // Compared with a tolerance because a share such as 360.36 has no exact binary value.
    for (const auto& p : panels)
        EXPECT_NEAR(ProjectsPresentation::sidePanelWidth(p.width), p.panel, 1e-9) << p.width;
    // The panel's minimum of 320 is already wider than 300, so the result is held at 0 instead of
    // going negative.
    EXPECT_EQ(ProjectsPresentation::contentWidth(300, true), 0);
    EXPECT_EQ(ProjectsPresentation::contentWidth(1100, true), 689);
    // Padding goes by the width left beside the panel, not by the full width: 1100 - 410 - 1 = 689
    // lies below 720 and gives 12, where 1100 without the panel would give 16.
    EXPECT_EQ(ProjectsPresentation::contentPadding(1100, true), 12);

    // Three limits, each tested on both sides: icons only below 560, side padding from 12 to 16 at
    // 720, and the end of the compact header at 1180, where the top padding also drops from 32 to
    // 29.
    const struct {
        double width;
        double side, top;
        bool compact, iconOnly;
        double padding;
    } headers[] = {{559, 12, 32, true, true, 12}, {560, 12, 32, true, false, 12}, {719, 12, 32, true, false, 12},
                   {720, 16, 32, true, false, 16}, {1179, 16, 32, true, false, 16}, {1180, 16, 29, false, false, 16}};
    for (const auto& h : headers) {
        SCOPED_TRACE(h.width);
        EXPECT_EQ(ProjectsPresentation::headerSidePadding(h.width), h.side);
        EXPECT_EQ(ProjectsPresentation::headerTopPadding(h.width), h.top);
        EXPECT_EQ(ProjectsPresentation::headerCompact(h.width), h.compact);
        EXPECT_EQ(ProjectsPresentation::headerIconOnly(h.width), h.iconOnly);
        EXPECT_EQ(ProjectsPresentation::contentPadding(h.width, false), h.padding);
    }
}

} // namespace
} // namespace yorvane::test
