#include "app/state/navigation_state.h"

#include <array>
#include <utility>

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {

constexpr std::array<std::pair<NavigationState::Module, const char16_t*>, 7> kModules{
    std::pair{NavigationState::Module::home, u"home"},         std::pair{NavigationState::Module::allTasks, u"allTasks"},
    std::pair{NavigationState::Module::personal, u"personal"}, std::pair{NavigationState::Module::projects, u"projects"},
    std::pair{NavigationState::Module::agenda, u"agenda"},     std::pair{NavigationState::Module::profile, u"profile"},
    std::pair{NavigationState::Module::settings, u"settings"},
};

} // namespace

NavigationState::NavigationState(QObject* parent)
    : QObject(parent), settingsPage_(u"appearance"_s), profilePage_(u"account"_s)
{
}

std::optional<NavigationState::Module> NavigationState::module(const QString& rawValue)
{
    for (const auto& [module, text] : kModules) {
        if (rawValue == text)
            return module;
    }
    return std::nullopt;
}

QString NavigationState::rawValue(Module module)
{
    for (const auto& [candidate, text] : kModules) {
        if (candidate == module)
            return QString::fromUtf16(text);
    }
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
