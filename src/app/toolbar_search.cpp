/*
 * Builds the rows of a global search and finds them by text: fixed pages first, then projects,
 * then dated work items. Each candidate is reduced beforehand to one lower-case text, kept at the
 * same index as its source, so that a query is a plain substring scan. Outside English a second
 * list at the same indexes holds the words a row shows in that language. A chosen result carries a
 * destination, which open() turns into calls on the navigation state. The subtitles written by
 * projectResult() and itemResult() are taken apart again by shownSubtitle(), so separator and word
 * order must agree between them.
 */
#include "app/toolbar_search.h"

#include "core/days.h"
#include "features/kit/overview_wording.h"
#include "localization/app_localization.h"
#include "store/overview_item_look.h"

#include <QHash>

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace yorvane {
namespace {

using Kind = ToolbarSearchDestination::Kind;

// The fields are pointers to UTF-16 literals, which lets the whole table be a compile-time
// constant; pages() turns them into QStrings once. Each must be null-terminated, since
// QString::fromUtf16 is called without a length.
struct PageRow {
    const char16_t* name;
    const char16_t* title;
    const char16_t* subtitle;
    const char16_t* systemImage;
    const char16_t* aliases;
    // Decides how open() reads `page`: as a module's raw value, a profile or settings page, or a
    // section of Personal.
    Kind kind;
    const char16_t* page;
};

// Settings' workspace and calendar pages, Profile's preferences and security and Personal's tasks are left
// out on purpose: they are reached from their module.
constexpr std::array<PageRow, 16> kPages{{
    {u"home", u"Home", u"Workspace overview", u"house", u"home dashboard summary", Kind::module, u"home"},
    {u"all-tasks", u"All Tasks", u"Tasks and reminders", u"checklist", u"todo personal work reminders", Kind::module,
     u"allTasks"},
    {u"personal", u"Personal", u"Notes, finance, vault, and docs", u"person.text.rectangle", u"notes finance vault docs",
     Kind::module, u"personal"},
    {u"projects", u"Projects", u"Local and cloud workspaces", u"square.stack.3d.up", u"project team tasks roadmap",
     Kind::module, u"projects"},
    {u"agenda", u"Agenda", u"Calendar and scheduled work", u"calendar", u"events schedule", Kind::module, u"agenda"},
    {u"profile", u"Profile", u"Account and preferences", u"person", u"account", Kind::profile, u"account"},
    {u"enterprise", u"Enterprise Management", u"Company members and access", u"building.2.fill",
     u"company team members", Kind::settings, u"enterprise"},
    {u"appearance", u"Appearance", u"Themes and visual settings", u"paintpalette", u"theme", Kind::settings,
     u"appearance"},
    {u"locale", u"Language & Region", u"Language, country, and timezone", u"globe", u"country timezone",
     Kind::settings, u"locale"},
    {u"currency", u"Currency", u"Default money display", u"dollarsign.circle", u"money", Kind::settings, u"currency"},
    {u"notifications", u"Notifications", u"Notification preferences", u"bell.badge", u"alerts", Kind::settings,
     u"notifications"},
    {u"updates", u"Updates", u"App update settings", u"arrow.triangle.2.circlepath", u"version release",
     Kind::settings, u"updates"},
    {u"personal-notes", u"Personal Notes", u"Open your notes", u"note.text", u"notes", Kind::personal, u"notes"},
    {u"personal-finance", u"Personal Finance", u"Open finance", u"creditcard", u"income expense subscriptions",
     Kind::personal, u"finance"},
    {u"personal-vault", u"Personal Vault", u"Open secure records", u"lock.shield", u"domains passwords",
     Kind::personal, u"vault"},
    {u"personal-docs", u"Personal Docs", u"Open documents", u"doc.on.doc", u"files", Kind::personal, u"docs"},
}};

// Every field counts, an empty one too: it still leaves its blank between its neighbours.
QString joined(std::initializer_list<QStringView> fields)
{
    // One blank per field is one more than the joins need, so the buffer does not grow while
    // appending. The Home page has fields of 4, 18 and 22 characters: 47 are reserved and 46 used.
    qsizetype length = qsizetype(fields.size());
    for (QStringView field : fields)
        length += field.size();
    QString text;
    text.reserve(length);
    // A flag rather than a test for an empty text: with an empty first field such a test would
    // drop the blank that must follow it.
    bool first = true;
    for (QStringView field : fields) {
        if (!first)
            text += u' ';
        text += field;
        first = false;
    }
    // Only the outer blanks go. An empty field in the middle still leaves two blanks in a row,
    // while an empty last field leaves none.
    text = std::move(text).trimmed();
    // A large account's catalogue holds tens of thousands of texts, nearly all plain ASCII: those are
    // lower-cased here in place, which Unicode's full mapping (a table look-up per character) does alike but
    // several times slower, while the catalogue's read keeps the busy mark up.
    const auto ascii = [](QChar c) { return c.unicode() < 0x80; };
    // A single character beyond ASCII sends the whole text through Unicode's mapping, so a text is
    // never lowered half one way and half the other. An empty text passes the test and the loop
    // below does nothing.
    if (!std::all_of(text.cbegin(), text.cend(), ascii))
        return std::move(text).toLower();
    for (QChar& c : text) {
        // Capital and small ASCII letters lie 32 apart, so H (72) becomes h (104); digits, blanks
        // and punctuation stay as they are.
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + (u'a' - u'A'));
    }
    return text;
}

// The two lists run in parallel: texts[i] is what results[i] is found by, so they must be filled
// together and in the same order.
struct Pages {
    QList<ToolbarSearchResult> results;
    QStringList texts;
};

// The rows are made on the first call and shared from then on. Initialising a local static is
// thread-safe in C++, which matters because catalogues are also built off the GUI thread. The
// reference stays valid until the program ends, and the texts here are the English ones whatever
// the interface's language.
const Pages& pages()
{
    static const Pages made = [] {
        Pages built;
        for (const PageRow& row : kPages) {
            ToolbarSearchResult result;
            result.id = u"page:"_s + QString::fromUtf16(row.name);
            result.title = QString::fromUtf16(row.title);
            result.subtitle = QString::fromUtf16(row.subtitle);
            result.systemImage = QString::fromUtf16(row.systemImage);
            result.kindLabel = u"Page"_s;
            result.aliases = QString::fromUtf16(row.aliases);
            result.destination.kind = row.kind;
            result.destination.page = QString::fromUtf16(row.page);
            // The search text must be taken before the next line moves the result away.
            built.texts.append(joined({result.title, result.subtitle, result.aliases}));
            built.results.append(std::move(result));
        }
        return built;
    }();
    return made;
}


// Every kind returns from the switch; a value outside the enumeration falls through to a null
// string, which means a row without a symbol.
QString kindSymbol(YOverviewItemKind kind)
{
    switch (kind) {
    case YOverviewItemKind::task:
        return u"checkmark.circle"_s;
    case YOverviewItemKind::reminder:
        return u"bell"_s;
    case YOverviewItemKind::vaultRenewal:
        return u"key.fill"_s;
    case YOverviewItemKind::subscriptionPayment:
        return u"receipt"_s;
    case YOverviewItemKind::roadmapTarget:
        return u"map"_s;
    }
    return {};
}

// These English words are also the keys shownSubtitle() looks up for translation, so changing one
// here changes what is looked up.
QString projectStatusWord(YProjectStatus status)
{
    switch (status) {
    case YProjectStatus::planning:
        return u"Planning"_s;
    case YProjectStatus::inProgress:
        return u"In Progress"_s;
    case YProjectStatus::done:
        return u"Done"_s;
    }
    return {};
}

// Title and subtitle only: a page's aliases are not part of what a row shows, so they are searched
// in English alone.
QString shownText(const ToolbarSearchResult& result, const QString& language)
{
    return joined({toolbar_search::shownTitle(result, language), toolbar_search::shownSubtitle(result, language)});
}

} // namespace

// The language is resolved while the members are initialised, so the body can compare it with "en"
// and other code can compare two prepared lists by their resolved codes.
ToolbarSearchProjects::ToolbarSearchProjects(QList<YProject> list, const QString& languageCode)
    : projects(std::move(list)), language(AppLocalization::languageCode(languageCode))
{
    // texts[i] belongs to projects[i]; matches() relies on that to get from a hit back to its
    // project.
    texts.reserve(projects.size());
    for (const YProject& project : std::as_const(projects))
        texts.append(toolbar_search::projectSearchText(project));
    // In English the second list stays empty, and the index check in matches() then skips it.
    if (language == u"en")
        return;
    shownTexts.reserve(projects.size());
    for (const YProject& project : std::as_const(projects))
        shownTexts.append(shownText(toolbar_search::projectResult(project), language));
}

// Follows the same steps as the projects: one English text per item, then, outside English, one
// text of the shown title and subtitle, both in the order of `items`.
ToolbarSearchItems::ToolbarSearchItems(QList<YOverviewItem> list, const QString& languageCode)
    : items(std::move(list)), language(AppLocalization::languageCode(languageCode))
{
    texts.reserve(items.size());
    for (const YOverviewItem& item : std::as_const(items))
        texts.append(toolbar_search::itemSearchText(item));
    if (language == u"en")
        return;
    shownTexts.reserve(items.size());
    for (const YOverviewItem& item : std::as_const(items))
        shownTexts.append(shownText(toolbar_search::itemResult(item), language));
}

// Prepares both lists in the wanted language first, so the constructor it hands over to finds the
// languages equal and does not prepare them a second time.
ToolbarSearchCatalog::ToolbarSearchCatalog(QList<YProject> projects, QList<YOverviewItem> items,
                                           const QString& languageCode)
    : ToolbarSearchCatalog(ToolbarSearchProjects(std::move(projects), languageCode),
                           ToolbarSearchItems(std::move(items), languageCode), languageCode)
{
}

// Takes lists that may have been prepared earlier, perhaps for another language. Matching ones are
// kept as they are, which makes this cheap enough to call again after each read.
ToolbarSearchCatalog::ToolbarSearchCatalog(ToolbarSearchProjects projects, ToolbarSearchItems items,
                                           const QString& languageCode)
    : projects_(std::move(projects)), items_(std::move(items))
{
    const QString language = AppLocalization::languageCode(languageCode);
    // Only the raw projects are carried over; both text lists are built anew. The new object is
    // complete before it is assigned, so moving the list out of the object being replaced does no
    // harm.
    if (projects_.language != language)
        projects_ = ToolbarSearchProjects(std::move(projects_.projects), language);
    if (items_.language != language)
        items_ = ToolbarSearchItems(std::move(items_.items), language);
    if (language == u"en")
        return;
    // Kept in each catalogue rather than in pages(), because they depend on the language while the
    // fixed pages are shared between catalogues.
    for (const ToolbarSearchResult& page : pages().results)
        shownPageTexts_.append(shownText(page, language));
}

QList<ToolbarSearchResult> ToolbarSearchCatalog::matches(const QString& text) const
{
    // The query gets the same trimming and lower-casing as the texts; otherwise a query with a
    // capital letter could not match them.
    const QString query = toolbar_search::normalizedQuery(text);
    const Pages& fixed = pages();
    // Handled apart because an empty string is contained in every text and would match every
    // candidate. first() needs at least that many pages to exist, so the table must not shrink
    // below eight rows.
    if (query.isEmpty())
        return fixed.results.first(toolbar_search::emptyQueryResults);

    QList<ToolbarSearchResult> found;
    // Checked before each candidate, so scanning ends as soon as the limit is reached. The groups
    // share it: 3 pages and 15 projects fill the 18 rows, and no item is looked at.
    const auto full = [&] { return found.size() >= toolbar_search::maximumResults; };
    const auto hit = [&](const QStringList& texts, const QStringList& shown, qsizetype i) {
        // The size test covers English, where `shown` is empty and at() would be out of range. The
        // English text is tried first, so either wording finds the row, and a row that matches
        // both is still added once.
        return texts.at(i).contains(query) || (i < shown.size() && shown.at(i).contains(query));
    };
    for (qsizetype i = 0; i < fixed.texts.size() && !full(); ++i) {
        if (hit(fixed.texts, shownPageTexts_, i))
            found.append(fixed.results.at(i));
    }
    for (qsizetype i = 0; i < projects_.texts.size() && !full(); ++i) {
        // Project and item rows are made for the hits alone; the scan itself touches only the
        // prepared strings.
        if (hit(projects_.texts, projects_.shownTexts, i))
            found.append(toolbar_search::projectResult(projects_.projects.at(i)));
    }
    for (qsizetype i = 0; i < items_.texts.size() && !full(); ++i) {
        if (hit(items_.texts, items_.shownTexts, i))
            found.append(toolbar_search::itemResult(items_.items.at(i)));
    }
    return found;
}

namespace toolbar_search {

QList<ToolbarSearchResult> pageResults() { return pages().results; }

// The subtitle has a fixed form, two English halves around " · ", which shownSubtitle() splits
// again. Aliases stay empty, as a project is found through projectSearchText() instead.
ToolbarSearchResult projectResult(const YProject& project)
{
    const bool cloud = project.mode == ProjectMode::cloud;
    ToolbarSearchResult result;
    // QUuid writes its digits in lower case, so they are raised here to give the id its upper-case
    // form.
    result.id = u"project:"_s + project.id.toString(QUuid::WithoutBraces).toUpper();
    result.title = project.name;
    result.subtitle = (cloud ? u"Cloud project"_s : u"Local project"_s) + u" · "_s + projectStatusWord(project.status);
    result.systemImage = cloud ? u"icloud"_s : u"internaldrive"_s;
    result.kindLabel = u"Project"_s;
    result.destination.kind = Kind::project;
    result.destination.projectId = project.id;
    return result;
}

ToolbarSearchResult itemResult(const YOverviewItem& item)
{
    ToolbarSearchResult result;
    result.id = u"item:"_s + item.id;
    result.title = item.title;
    // The kind word comes last and holds no project name, which is why shownSubtitle() can find it
    // from the end.
    result.subtitle = item.sourceLabel() + u" · "_s + overviewKindWord(item.kind);
    result.systemImage = kindSymbol(item.kind);
    result.kindLabel = u"Item"_s;
    result.destination.kind = Kind::item;
    // The whole item travels with the row: shownTitle() and shownSubtitle() word it from there,
    // and openItem() picks the way to its source.
    result.destination.item = item;
    return result;
}

// Page titles are translated by their English text, item titles are left to the shared overview
// wording, and a project's name is returned untouched.
QString shownTitle(const ToolbarSearchResult& result, const QString& languageCode)
{
    if (result.isPage())
        return AppLocalization::localized(result.title, languageCode);
    if (result.destination.kind == ToolbarSearchDestination::Kind::item)
        return overviewwording::shownTitle(result.destination.item, languageCode);
    return result.title;
}

QString shownSubtitle(const ToolbarSearchResult& result, const QString& language)
{
    const auto lookup = [&](const QString& text) { return AppLocalization::localized(text, language); };
    using Kind = ToolbarSearchDestination::Kind;
    switch (result.destination.kind) {
    case Kind::project: {
        // "Local project · In Progress": the two fixed halves are translated apart.
        const qsizetype dot = result.subtitle.indexOf(u" · "_s);
        // For "Local project · In Progress" the separator is found at 13, so the left half is the
        // first 13 characters and the right half starts at 16, past the three characters of " · ".
        return lookup(result.subtitle.left(dot)) + u" · "_s + lookup(result.subtitle.mid(dot + 3));
    }
    case Kind::item: {
        // The source is the project's name when the item has one, which stays as the person wrote it.
        const YOverviewItem& item = result.destination.item;
        // A missing name and an empty one are treated alike: in both cases the item's own source
        // label is looked up instead.
        const bool named = item.projectName && !item.projectName->isEmpty();
        const QString source = named ? *item.projectName : lookup(item.sourceLabel());
        // Searched from the end because a project's name may itself contain " · ". With the source
        // "A · B" the separators stand at 1 and 5, and the kind word starts at 8.
        const qsizetype dot = result.subtitle.lastIndexOf(u" · "_s);
        return source + u" · "_s + lookup(result.subtitle.mid(dot + 3));
    }
    // The page kinds arrive here; their subtitle is one fixed English text and is looked up whole.
    default:
        return lookup(result.subtitle);
    }
}

// A query of blanks alone becomes empty and so counts as no query.
QString normalizedQuery(const QString& text) { return text.trimmed().toLower(); }

// Mode and status enter as their wire strings, not as the words of the subtitle.
QString projectSearchText(const YProject& project)
{
    return joined({project.name, wireString(project.mode), wireString(project.status)});
}

// A missing project or status counts as an empty field. Without a project, two blanks stand
// between title and kind, so a query typed with one blank does not run across that gap.
QString itemSearchText(const YOverviewItem& item)
{
    return joined({item.title, item.projectName.value_or(QString()), wireString(item.kind),
                   item.status.value_or(QString())});
}

QList<YOverviewItem> searchedOccurrences(const QList<YOverviewItem>& items, const QString& today)
{
    return YOverviewSnapshot::nearestOccurrences(items, today);
}

QList<ToolbarSearchResult> matches(const QString& text, const QList<YProject>& projects,
                                   const QList<YOverviewItem>& items)
{
    // An empty query shows pages alone, so a default catalogue answers it without preparing a text
    // for every project and item.
    if (normalizedQuery(text).isEmpty())
        return ToolbarSearchCatalog().matches(text);
    return ToolbarSearchCatalog(projects, items).matches(text);
}

// The day is taken in `zone` first and then moved by calendar days, so a day of 23 or 25 hours
// does not shift the result. With `days` at 0 it gives today's key.
QString offsetDay(int days, const QDateTime& now, const QTimeZone& zone)
{
    const QString today = days::dayKey(days::dayIn(now, zone));
    return days::addDays(today, days).value_or(today);
}

// Each branch with a target sets it before selecting the module, and that order must be kept. A
// module destination has no target, so its raw value alone is enough.
void open(const ToolbarSearchResult& result, NavigationState& navigation)
{
    const ToolbarSearchDestination& destination = result.destination;
    switch (destination.kind) {
    case Kind::module:
        navigation.setSelectedModule(destination.page);
        return;
    case Kind::profile:
        navigation.setProfilePage(destination.page);
        navigation.select(NavigationState::Module::profile);
        return;
    case Kind::settings:
        navigation.setSettingsPage(destination.page);
        navigation.select(NavigationState::Module::settings);
        return;
    case Kind::personal:
        navigation.setPersonalTargetSection(destination.page);
        navigation.select(NavigationState::Module::personal);
        return;
    case Kind::project:
        navigation.setProjectTargetId(destination.projectId);
        navigation.select(NavigationState::Module::projects);
        return;
    case Kind::item:
        openItem(destination.item, navigation);
        return;
    }
}

// Vault, subscription and roadmap items go by whether they have a project, tasks and reminders by
// scope as well. A subscription payment with a project opens that project's finance tab; without
// one it opens Personal's finance section.
void openItem(const YOverviewItem& item, NavigationState& navigation)
{
    switch (item.kind) {
    case YOverviewItemKind::vaultRenewal:
    case YOverviewItemKind::subscriptionPayment:
    case YOverviewItemKind::roadmapTarget: {
        const bool vault = item.kind == YOverviewItemKind::vaultRenewal;
        // When neither flag is set the item is a roadmap target, which the last choice of the tab
        // below relies on.
        const bool finance = item.kind == YOverviewItemKind::subscriptionPayment;
        if (item.projectId) {
            navigation.setProjectTargetId(*item.projectId);
            navigation.setProjectTargetTab(vault ? u"vault"_s : finance ? u"finance"_s : u"roadmap"_s);
            navigation.select(NavigationState::Module::projects);
        } else if (vault || finance) {
            navigation.setPersonalTargetSection(vault ? u"vault"_s : u"finance"_s);
            navigation.select(NavigationState::Module::personal);
        } else {
            // A roadmap belongs to a project; without one there is only the list of projects to show.
            navigation.select(NavigationState::Module::projects);
        }
        return;
    }
    case YOverviewItemKind::task:
    case YOverviewItemKind::reminder:
        // Both conditions are needed: an item of project scope without a project id has no board
        // to open and goes to All Tasks instead.
        if (item.scope == YTaskScope::project && item.projectId) {
            navigation.setProjectTargetId(*item.projectId);
            navigation.setProjectTargetTab(u"tasks"_s);
            // A source that is no id selects no task; the board still opens.
            navigation.setTaskTargetId(QUuid(item.sourceId));
            navigation.select(NavigationState::Module::projects);
        } else {
            // All Tasks is given the overview id, whereas the project's board above is given the
            // id of the source record.
            navigation.setAllTasksTargetId(item.id);
            navigation.setAllTasksTargetTab(item.kind == YOverviewItemKind::reminder ? u"reminders"_s
                                                                                       : u"personal"_s);
            navigation.select(NavigationState::Module::allTasks);
        }
        return;
    }
}

} // namespace toolbar_search
} // namespace yorvane
