#pragma once

#include "app/state/navigation_state.h"
#include "model/y_project.h"
#include "store/overview_snapshot.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimeZone>
#include <QUuid>

namespace yorvane {

// Where opening a search result leads: a main module, a page of Profile or Settings, a section of Personal,
// one project, or one dated work item (carried whole, since its rules need its kind, scope and project).
struct ToolbarSearchDestination {
    enum class Kind { module, profile, settings, personal, project, item };

    Kind kind = Kind::module;
    // The module's raw value, or the profile page, settings page or personal section named by `kind`.
    QString page;
    QUuid projectId;
    YOverviewItem item;

    bool operator==(const ToolbarSearchDestination&) const = default;
};

// One row the global search offers. Page rows hold English texts that views translate; project and item rows
// hold the person's own names, shown as they are.
struct ToolbarSearchResult {
    // "page:<name>", "project:<UUID in upper case>" or "item:<overview id>".
    QString id;
    QString title;
    QString subtitle;
    QString systemImage;
    // "Page", "Project" or "Item".
    QString kindLabel;
    // Further words a page row is found by, separated by blanks.
    QString aliases;
    ToolbarSearchDestination destination;

    bool isPage() const { return destination.kind != ToolbarSearchDestination::Kind::project
                                 && destination.kind != ToolbarSearchDestination::Kind::item; }
    bool operator==(const ToolbarSearchResult&) const = default;
};

// The projects with their search texts, made where they are read (off the GUI thread) so that a keystroke
// only scans. `languageCode` is the interface's: beside its English texts a project is found by the title and
// subtitle it shows in that language (`shownTexts`, empty in English).
struct ToolbarSearchProjects {
    ToolbarSearchProjects() = default;
    explicit ToolbarSearchProjects(QList<YProject> list, const QString& languageCode = {});

    QList<YProject> projects;
    QStringList texts;
    QStringList shownTexts;
    // The resolved language the shown texts are in.
    QString language = QStringLiteral("en");
};

// The work items with their search texts, made like the projects.
struct ToolbarSearchItems {
    ToolbarSearchItems() = default;
    explicit ToolbarSearchItems(QList<YOverviewItem> list, const QString& languageCode = {});

    QList<YOverviewItem> items;
    QStringList texts;
    QStringList shownTexts;
    QString language = QStringLiteral("en");
};

// The cached projects and work items with their search texts. Copies share the prepared lists.
class ToolbarSearchCatalog {
public:
    ToolbarSearchCatalog() = default;
    // `languageCode` is the interface's: a candidate is found by its English texts and by the title and
    // subtitle it shows in that language. Prepared lists in another language are prepared again.
    ToolbarSearchCatalog(QList<YProject> projects, QList<YOverviewItem> items, const QString& languageCode = {});
    ToolbarSearchCatalog(ToolbarSearchProjects projects, ToolbarSearchItems items, const QString& languageCode = {});

    const QList<YProject>& projects() const { return projects_.projects; }
    const QList<YOverviewItem>& items() const { return items_.items; }
    const ToolbarSearchProjects& preparedProjects() const { return projects_; }
    const ToolbarSearchItems& preparedItems() const { return items_; }

    // What a query shows: the first eight pages for an empty one; otherwise the matching pages, then
    // projects, then items, each group in the order given, cut to eighteen rows.
    QList<ToolbarSearchResult> matches(const QString& text) const;

private:
    ToolbarSearchProjects projects_;
    ToolbarSearchItems items_;
    // What each page shows in the interface's language, searched as well; empty in English.
    QStringList shownPageTexts_;
};

namespace toolbar_search {

// The most rows a query shows, and how many page rows an empty query offers.
inline constexpr int maximumResults = 18;
inline constexpr int emptyQueryResults = 8;

// The sixteen fixed pages, in the order an empty query lists them.
QList<ToolbarSearchResult> pageResults();
ToolbarSearchResult projectResult(const YProject& project);
ToolbarSearchResult itemResult(const YOverviewItem& item);

// A result's two lines as a row shows them in a language: page texts and the fixed words of project and item
// subtitles translated, names as their owners wrote them.
QString shownTitle(const ToolbarSearchResult& result, const QString& languageCode);
QString shownSubtitle(const ToolbarSearchResult& result, const QString& languageCode);

// The query as it is compared: trimmed and lower-cased, nothing else folded.
QString normalizedQuery(const QString& text);

// A candidate's search text: its fields joined with blanks, trimmed and lower-cased. A query matches when
// the text contains it, so it may run from one field into the next.
QString projectSearchText(const YProject& project);
QString itemSearchText(const YOverviewItem& item);

// What search keeps of a window of dated work: one item per record (kind and source), the first on or after
// `today`, else the last before it; undated items all stay. A repeating task is found by its next occurrence
// rather than by every day of the window. The order given is kept.
QList<YOverviewItem> searchedOccurrences(const QList<YOverviewItem>& items, const QString& today);
// The same, moving the kept items out of `items` when nothing else shares the list (else copying them). The
// rest stays for the caller to free, as a large window is best freed off the thread that waits for the result.
QList<YOverviewItem> takeSearchedOccurrences(QList<YOverviewItem>& items, const QString& today);

// The catalogue's matches over lists that were not prepared.
QList<ToolbarSearchResult> matches(const QString& text, const QList<YProject>& projects,
                                   const QList<YOverviewItem>& items);

// The day key of `now`'s day in `zone` moved by whole calendar days; today's key when that leaves the years
// keys can be written for.
QString offsetDay(int days, const QDateTime& now, const QTimeZone& zone);

// Moves the shell to the result: targets first, the module last, so the module finds its target when shown.
void open(const ToolbarSearchResult& result, NavigationState& navigation);
// An item's way to its source record, by kind, scope and project.
void openItem(const YOverviewItem& item, NavigationState& navigation);

} // namespace toolbar_search

} // namespace yorvane
