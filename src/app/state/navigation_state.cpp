/*
 * Keeps the shell's selection, pages and cross-module targets, and tells QML when they change. One
 * constant table defines the modules; the constructor turns it into the list model, and the
 * conversions between enum and raw text scan it. Selection, page and target setters stay silent
 * when the value is the same, while composer requests signal every time.
 */
#include "app/state/navigation_state.h"

#include <array>
#include <utility>

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {

// Holds plain literal pointers so that the table can be built at compile time; shellModule makes
// the strings QML reads.
struct ModuleRow {
    NavigationState::Module module;
    const char16_t* raw;
    const char16_t* title;
    const char16_t* icon;
    const char16_t* group;
    const char16_t* host;
    bool keepsState;
};

// The shell's modules in sidebar order.
constexpr std::array<ModuleRow, 7> kModules{{
    {NavigationState::Module::home, u"home", u"Home", u"house", u"Workspace", u"HomeModuleHost.qml", false},
    {NavigationState::Module::allTasks, u"allTasks", u"All Tasks", u"checklist", u"Workspace",
     u"AllTasksModuleHost.qml", false},
    {NavigationState::Module::personal, u"personal", u"Personal", u"person.text.rectangle", u"Workspace",
     u"PersonalModuleHost.qml", false},
    {NavigationState::Module::projects, u"projects", u"Projects", u"square.stack.3d.up", u"Workspace",
     u"ProjectsModuleHost.qml", true},
    {NavigationState::Module::agenda, u"agenda", u"Agenda", u"calendar", u"Workspace", u"AgendaModuleHost.qml",
     false},
    {NavigationState::Module::profile, u"profile", u"Profile", u"person", u"Account", u"ProfileModuleHost.qml",
     false},
    {NavigationState::Module::settings, u"settings", u"Settings", u"gearshape", u"Account", u"SettingsModuleHost.qml",
     false},
}};

ShellModule shellModule(const ModuleRow& row, bool opensGroup)
{
    ShellModule entry;
    entry.module = QString::fromUtf16(row.raw);
    entry.title = QString::fromUtf16(row.title);
    entry.icon = QString::fromUtf16(row.icon);
    entry.group = QString::fromUtf16(row.group);
    entry.opensGroup = opensGroup;
    entry.host = QString::fromUtf16(row.host);
    entry.keepsState = row.keepsState;
    return entry;
}

QList<ShellModule> shellModules()
{
    QList<ShellModule> modules;
    // A row opens a group when its group differs from the row before, here Home for "Workspace"
    // and Profile for "Account". Rows of one group must stay adjacent, or its heading would open
    // twice.
    for (const ModuleRow& row : kModules)
        modules.append(shellModule(row, modules.isEmpty() || modules.constLast().group != QString::fromUtf16(row.group)));
    return modules;
}

} // namespace

NavigationState::NavigationState(QObject* parent)
    : QObject(parent), modules_(new GadgetListModel<ShellModule>(this)), settingsPage_(u"appearance"_s),
      profilePage_(u"account"_s)
{
    modules_->setItems(shellModules());
}

ShellModule NavigationState::entry(const QString& rawValue) const
{
    for (const ShellModule& candidate : modules_->items()) {
        if (candidate.module == rawValue)
            return candidate;
    }
    // The fallback is whatever row comes first, so Home has to stay at the top of the table. An
    // empty raw value, meaning no selection, ends up here too.
    return modules_->at(0);
}

std::optional<NavigationState::Module> NavigationState::module(const QString& rawValue)
{
    for (const ModuleRow& row : kModules) {
        // The match is exact, including case: "alltasks" finds nothing.
        if (rawValue == row.raw)
            return row.module;
    }
    return std::nullopt;
}

QString NavigationState::rawValue(Module module)
{
    for (const ModuleRow& row : kModules) {
        if (row.module == module)
            return QString::fromUtf16(row.raw);
    }
    // Only a module without a table row gets here, and its empty text would read as no selection.
    // A new enum value therefore needs a row.
    return {};
}

void NavigationState::select(std::optional<Module> module)
{
    if (selected_ == module)
        return;
    selected_ = module;
    Q_EMIT selectedModuleChanged();
}

void NavigationState::setSelectedModule(const QString& rawValue)
{
    // Unknown text clears the selection instead of keeping the current module.
    select(module(rawValue));
}

void NavigationState::setSettingsPage(const QString& page)
{
    if (settingsPage_ == page)
        return;
    settingsPage_ = page;
    Q_EMIT settingsPageChanged();
}

void NavigationState::setProfilePage(const QString& page)
{
    if (profilePage_ == page)
        return;
    profilePage_ = page;
    Q_EMIT profilePageChanged();
}

// All targets share one signal, so a listener has to look at the target it cares about. Asking for
// the same id twice signals once; the target module must clear it in between for the second
// request to be noticed.
template <class T> void NavigationState::setTarget(T& field, const T& value)
{
    if (field == value)
        return;
    field = value;
    Q_EMIT targetsChanged();
}

void NavigationState::setProjectTargetId(const QUuid& id) { setTarget(projectTargetId_, id); }
void NavigationState::setProjectTargetTab(const QString& tab) { setTarget(projectTargetTab_, tab); }
void NavigationState::setTaskTargetId(const QUuid& id) { setTarget(taskTargetId_, id); }
void NavigationState::setAllTasksTargetId(const QString& id) { setTarget(allTasksTargetId_, id); }
void NavigationState::setAllTasksTargetTab(const QString& tab) { setTarget(allTasksTargetTab_, tab); }
void NavigationState::setPersonalTargetSection(const QString& section) { setTarget(personalTargetSection_, section); }

void NavigationState::requestTaskComposer()
{
    // The count goes up before the signal, so a handler reads the new value. The three counters
    // share this signal, and a listener tells its own request by its counter having moved, say
    // from 1 to 2.
    ++quickTask_;
    Q_EMIT composerSignalsChanged();
}

void NavigationState::requestReminderComposer()
{
    ++quickReminder_;
    Q_EMIT composerSignalsChanged();
}

void NavigationState::requestProjectComposer()
{
    ++quickProject_;
    Q_EMIT composerSignalsChanged();
}

} // namespace yorvane
