/*
 * Turns widths, project values and raw strings into the numbers, flags and texts that QML binds
 * to. Every method is static and keeps no state, so a result depends on the arguments and the
 * constants here, and calls may come in any order. The width methods build on each other: the list
 * width feeds the compact flag and the detail width, and the side panel width feeds the content
 * width and then its padding. Methods that take a project unpack it from a QVariant first and
 * leave tab and access decisions to the project rules. Texts with a language code are translated
 * here; titles, labels and messages without one come back as English literals.
 */
#include "features/projects/projects_presentation.h"

#include "core/ids.h"
#include "core/initials.h"
#include "features/projects/project_rules.h"
#include "features/projects/project_tab.h"
#include "features/projects/project_team_rules.h"
#include "localization/app_localization.h"
#include "model/y_project.h"

#include <QStringView>

#include <algorithm>
#include <array>

namespace yorvane {

namespace {

// A variant that holds no project and cannot be converted yields a default-constructed YProject
// rather than an error. Callers that must tell "no project" apart have to test the variant first,
// as idText does.
YProject projectOf(const QVariant& value) { return value.value<YProject>(); }

// Unknown raw text counts as the tasks tab, so the title and symbol lookups then answer "Tasks"
// and "checklist". The correctedTab method does not use this helper and falls back to the ai tab
// instead.
ProjectTab tabOf(const QString& raw) { return projectTabFromRawValue(raw).value_or(ProjectTab::tasks); }

// Colours as 0xRRGGBB. Both the order and the number of entries decide which name gets which
// colour, so adding, removing or moving one recolours existing projects.
const std::array<quint32, 8> kTilePalette{0x3B82F6, 0x22C55E, 0xF59E0B, 0x8B5CF6,
                                          0xEC4899, 0x14B8A6, 0xEF4444, 0x6366F1};

} // namespace

ProjectsPresentation::ProjectsPresentation(QObject* parent)
    : QObject(parent)
{
}

QString ProjectsPresentation::idText(const QVariant& project)
{
    // The check keeps a missing project from returning the id of a default-constructed one.
    return project.isValid() ? ids::lower(projectOf(project).id) : QString();
}

// ---- Module screen ----

double ProjectsPresentation::listWidth(double width)
{
    if (width < 880)
        return 248;
    if (width < 1100)
        return 280;
    return 320;
}

// The limit of 270 falls between the list widths 248 and 280, so compact means exactly a width
// below 880. Changing those widths can silently move this switch.
bool ProjectsPresentation::listCompact(double width) { return listWidth(width) < 270; }

double ProjectsPresentation::detailWidth(double width, bool listCollapsed)
{
    if (listCollapsed)
        return std::max(0.0, width);
    // With a width of 1000 the list takes 280 and one more point goes off, leaving 719. A width of
    // 200 would give -49, which becomes 0.
    return std::max(0.0, width - listWidth(width) - 1);
}

// ---- Detail view ----

double ProjectsPresentation::sidePanelWidth(double width)
{
    // In this band the lower bound does the work: 700 gives 308, raised to 320, while the upper
    // bound is out of reach because 820 * 0.44 is only 360.8. The bands meet smoothly, since 819
    // gives 360.36 and 820 gives 360.
    if (width < 820)
        return std::clamp(width * 0.44, 320.0, 410.0);
    // A width of 1000 gives 400, and from 1025 on the cap of 410 holds, so there is no jump at
    // 1080 either.
    if (width < 1080)
        return std::clamp(width * 0.40, 360.0, 410.0);
    return 410;
}

double ProjectsPresentation::contentWidth(double width, bool panelOpen)
{
    if (!panelOpen)
        return std::max(0.0, width);
    return std::max(0.0, width - sidePanelWidth(width) - 1);
}

double ProjectsPresentation::contentPadding(double availableWidth, bool panelOpen)
{
    // Judged by what the panel leaves, not by the full width: at 1100 an open panel leaves 689 and
    // the padding is 12, while a closed one leaves 1100 and gives 16.
    return contentWidth(availableWidth, panelOpen) < 720 ? 12 : 16;
}

double ProjectsPresentation::headerSidePadding(double availableWidth) { return availableWidth < 720 ? 12 : 16; }

// Uses the same limit of 1180 as headerCompact; move both together, or the header gets the padding
// of the other layout.
double ProjectsPresentation::headerTopPadding(double availableWidth) { return availableWidth < 1180 ? 32 : 29; }

bool ProjectsPresentation::headerCompact(double availableWidth) { return availableWidth < 1180; }

// Below 560 the header is also compact, so views should test this narrower case first.
bool ProjectsPresentation::headerIconOnly(double availableWidth) { return availableWidth < 560; }

QStringList ProjectsPresentation::visibleTabs(const QVariant& project)
{
    QStringList out;
    for (ProjectTab tab : visibleProjectTabs(projectOf(project)))
        out.append(rawValue(tab));
    return out;
}

QString ProjectsPresentation::correctedTab(const QString& selected, const QVariant& project)
{
    // Unreadable text starts as the ai tab, and correctedProjectTab then settles it against the
    // project. Its answer is returned even when it differs from the selection.
    const std::optional<ProjectTab> tab = projectTabFromRawValue(selected);
    return rawValue(correctedProjectTab(tab.value_or(ProjectTab::ai), projectOf(project)));
}

QString ProjectsPresentation::tabTitle(const QString& tab)
{
    // There is no default branch, so compilers can warn when a tab is added without a title. The
    // ai tab deliberately leaves the switch and gets an empty title.
    switch (tabOf(tab)) {
    case ProjectTab::tasks:
        return QStringLiteral("Tasks");
    case ProjectTab::notes:
        return QStringLiteral("Notes");
    case ProjectTab::roadmap:
        return QStringLiteral("Roadmap");
    case ProjectTab::finance:
        return QStringLiteral("Finance");
    case ProjectTab::vault:
        return QStringLiteral("Vault");
    case ProjectTab::docs:
        return QStringLiteral("Docs");
    case ProjectTab::ai:
        break;
    }
    return {};
}

QString ProjectsPresentation::tabSymbol(const QString& tab)
{
    // Keep the cases in step with tabTitle; here too the ai tab yields an empty string.
    switch (tabOf(tab)) {
    case ProjectTab::tasks:
        return QStringLiteral("checklist");
    case ProjectTab::notes:
        return QStringLiteral("note.text");
    case ProjectTab::roadmap:
        return QStringLiteral("map");
    case ProjectTab::finance:
        return QStringLiteral("creditcard");
    case ProjectTab::vault:
        return QStringLiteral("lock.shield");
    case ProjectTab::docs:
        return QStringLiteral("doc.on.doc");
    case ProjectTab::ai:
        break;
    }
    return {};
}

bool ProjectsPresentation::canAccessTasks(const QVariant& project) { return projectCanAccessTasks(projectOf(project)); }

bool ProjectsPresentation::canAccessNotes(const QVariant& project) { return projectCanAccessNotes(projectOf(project)); }

bool ProjectsPresentation::showsShare(const QVariant& project) { return projectOf(project).mode == ProjectMode::cloud; }

bool ProjectsPresentation::showsSettings(const QVariant& project)
{
    const YProject p = projectOf(project);
    // The order matters: the role may be read only once access is known to be present.
    return !p.access || p.access->role == YProjectMemberRole::owner;
}

// ---- Dialog texts ----

QString ProjectsPresentation::deleteTitle(const QString& projectName, const QString& languageCode)
{
    // The pattern is translated before the name goes in, so the lookup sees the same text for
    // every project and a name containing "%1" is inserted unchanged.
    return AppLocalization::localized(QStringLiteral("Delete “%1”?"), languageCode).arg(projectName);
}

QString ProjectsPresentation::moveTitle(const QString& projectName, bool toCloud, const QString& languageCode)
{
    return AppLocalization::localized(toCloud ? QStringLiteral("Move \"%1\" to Cloud?") : QStringLiteral("Move \"%1\" to Local?"),
                                      languageCode)
        .arg(projectName);
}

QString ProjectsPresentation::moveMessage(bool toCloud)
{
    if (toCloud)
        return QStringLiteral("The project, its tasks, notes, finance records, roadmap, documents and icon are copied "
                              "to the cloud. Once everything has arrived, the copy on this computer is removed. Linked "
                              "folders stay on this computer.");
    return QStringLiteral("The project, its tasks, notes, finance records, roadmap and documents are copied to this "
                          "computer. Once everything has arrived, the cloud copy is marked as moved and deleted after "
                          "30 days.");
}

// ---- Cards, tiles and the list pane ----

QString ProjectsPresentation::initials(const QString& name)
{
    // The namespace must be spelled out, because the member of the same name hides the free
    // function inside this class.
    return yorvane::initials(name, u" ", QStringLiteral("?"));
}

QColor ProjectsPresentation::tileColor(const QString& name)
{
    // Rolling hash over whole code points, so a character outside the basic plane counts once. The
    // mask keeps 31 bits, and 31 times that fits easily in 64 bits. "AB" gives 65, then 31 * 65 +
    // 66 = 2081, and 2081 % 8 = 1 picks the second colour. An empty name stays at 0 and takes the
    // first. The name is hashed as given, without trimming or case folding.
    quint64 h = 0;
    for (const char32_t scalar : name.toUcs4())
        h = (31 * h + scalar) & 0x7FFFFFFFu;
    return QColor::fromRgb(QRgb(0xFF000000u | kTilePalette[h % kTilePalette.size()]));
}

QString ProjectsPresentation::statusLabel(const QString& status)
{
    if (status == u"in_progress")
        return QStringLiteral("In Progress");
    if (status == u"done")
        return QStringLiteral("Done");
    // Any other status, an empty one included, reads as planning. The statusTint method falls back
    // the same way, which keeps label and colour matched.
    return QStringLiteral("Planning");
}

QString ProjectsPresentation::statusTint(const QString& status)
{
    if (status == u"in_progress")
        return QStringLiteral("accent");
    if (status == u"done")
        return QStringLiteral("success");
    return QStringLiteral("warning");
}

QString ProjectsPresentation::taskSummary(bool hasProgress, int done, int total, const QString& languageCode)
{
    // Tested before the total, so a project whose progress is not known shows a dash instead of
    // claiming to have no tasks.
    if (!hasProgress)
        return QString(QChar(0x2014));
    if (total <= 0)
        return AppLocalization::localized(QStringLiteral("No tasks yet"), languageCode);
    // The count of tasks picks the form; the count done follows it in the same sentence.
    return AppLocalization::localizedCount(total, QStringLiteral("%1 task \u00B7 %2 done"),
                                           QStringLiteral("%1 tasks \u00B7 %2 done"), languageCode)
        .arg(done);
}

QVariantList ProjectsPresentation::teamSections()
{
    QVariantList out;
    // Each look is repacked as a map because QML reads the entries by these key names; renaming a
    // key breaks the views that use it.
    for (const team::SectionLook& look : team::sections())
        out.append(QVariantMap{{QStringLiteral("key"), look.key}, {QStringLiteral("label"), look.label},
                               {QStringLiteral("symbol"), look.symbol}});
    return out;
}

QVariantList ProjectsPresentation::filters()
{
    // The literals are read as Latin-1, so titles added here must stay within that character set.
    auto entry = [](const char* id, const char* title, const char* symbol) {
        return QVariantMap{{QStringLiteral("id"), QString::fromLatin1(id)},
                           {QStringLiteral("title"), QString::fromLatin1(title)},
                           {QStringLiteral("symbol"), QString::fromLatin1(symbol)}};
    };
    return {entry("all", "All", "square.grid.2x2"), entry("active", "Active", "circle.dotted"),
            entry("archived", "Archived", "archivebox")};
}

QString ProjectsPresentation::emptyFilterText(const QString& filter)
{
    // The "all" and "active" filters share the general text, as does any unknown id. The compared
    // id must match the one that filters() hands out.
    return filter == u"archived" ? QStringLiteral("No archived projects") : QStringLiteral("No projects yet");
}

QString ProjectsPresentation::emptyFilterSymbol(const QString& filter)
{
    return filter == u"archived" ? QStringLiteral("archivebox") : QStringLiteral("square.stack.3d.up");
}

QString ProjectsPresentation::moreCompaniesText(int count, const QString& languageCode)
{
    if (count <= 3)
        return {};
    // The remainder, not the full count, selects the plural form: 5 companies give 2. The singular
    // and plural patterns are the same because the English wording does not change.
    return AppLocalization::localizedCount(count - 3, QStringLiteral("+%1 more in Vault"), QStringLiteral("+%1 more in Vault"),
                                           languageCode);
}

QString ProjectsPresentation::addCompanyTooltip(const QString& projectName, const QString& languageCode)
{
    return AppLocalization::localized(QStringLiteral("Add company/client to %1"), languageCode).arg(projectName);
}

QString ProjectsPresentation::exportDialogMessage(const QString& mode)
{
    // Every mode other than exactly "local" gets the cloud wording, including an empty one.
    return mode == u"local" ? QStringLiteral("Export this local project JSON snapshot from this computer.")
                            : QStringLiteral("Export a cloud project JSON snapshot. Document files are not embedded.");
}

} // namespace yorvane
