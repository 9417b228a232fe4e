#pragma once

#include "app/state/shell_module.h"
#include "core/gadget_list_model.h"

#include <QObject>
#include <QString>
#include <QUuid>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace yorvane {

// Where the shell is and what one module asks another to show. A module asks by setting a target and then
// the module; the target module applies the request when shown and clears what it consumed. Composer
// signals are counters: every increment asks for the composer once, and nobody resets them.
class NavigationState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application state owns the navigation.")
    // "home", "allTasks", "personal", "projects", "agenda", "profile", "settings", or empty for none.
    Q_PROPERTY(QString selectedModule READ selectedModule WRITE setSelectedModule NOTIFY selectedModuleChanged)
    // The modules in sidebar order (ShellModule rows).
    Q_PROPERTY(QAbstractListModel* modules READ modules CONSTANT)
    // The selected module's row; Home's while none is selected.
    Q_PROPERTY(yorvane::ShellModule selectedEntry READ selectedEntry NOTIFY selectedModuleChanged)
    Q_PROPERTY(QString settingsPage READ settingsPage WRITE setSettingsPage NOTIFY settingsPageChanged)
    Q_PROPERTY(QString profilePage READ profilePage WRITE setProfilePage NOTIFY profilePageChanged)
    Q_PROPERTY(QUuid projectTargetId READ projectTargetId WRITE setProjectTargetId NOTIFY targetsChanged)
    // The project target as the project screen takes it: the id without braces, empty when none.
    Q_PROPERTY(QString projectTargetIdText READ projectTargetIdText NOTIFY targetsChanged)
    Q_PROPERTY(QString projectTargetTab READ projectTargetTab WRITE setProjectTargetTab NOTIFY targetsChanged)
    Q_PROPERTY(QUuid taskTargetId READ taskTargetId WRITE setTaskTargetId NOTIFY targetsChanged)
    // The task target as a task board takes it: the id without braces, empty when none.
    Q_PROPERTY(QString taskTargetIdText READ taskTargetIdText NOTIFY targetsChanged)
    Q_PROPERTY(QString allTasksTargetId READ allTasksTargetId WRITE setAllTasksTargetId NOTIFY targetsChanged)
    Q_PROPERTY(QString allTasksTargetTab READ allTasksTargetTab WRITE setAllTasksTargetTab NOTIFY targetsChanged)
    Q_PROPERTY(QString personalTargetSection READ personalTargetSection WRITE setPersonalTargetSection NOTIFY targetsChanged)
    Q_PROPERTY(int quickTaskComposerSignal READ quickTaskComposerSignal NOTIFY composerSignalsChanged)
    Q_PROPERTY(int quickReminderComposerSignal READ quickReminderComposerSignal NOTIFY composerSignalsChanged)
    Q_PROPERTY(int quickProjectComposerSignal READ quickProjectComposerSignal NOTIFY composerSignalsChanged)

public:
    enum class Module { home, allTasks, personal, projects, agenda, profile, settings };

    explicit NavigationState(QObject* parent = nullptr);

    // The module of a raw value; nothing for any other text.
    static std::optional<Module> module(const QString& rawValue);
    static QString rawValue(Module module);

    std::optional<Module> selected() const { return selected_; }
    void select(std::optional<Module> module);

    QAbstractListModel* modules() const { return modules_; }
    // The row of a module's raw value; Home's for any other text.
    Q_INVOKABLE yorvane::ShellModule entry(const QString& rawValue) const;
    ShellModule selectedEntry() const { return entry(selectedModule()); }

    QString selectedModule() const { return selected_ ? rawValue(*selected_) : QString(); }
    void setSelectedModule(const QString& rawValue);
    const QString& settingsPage() const { return settingsPage_; }
    void setSettingsPage(const QString& page);
    const QString& profilePage() const { return profilePage_; }
    void setProfilePage(const QString& page);

    QUuid projectTargetId() const { return projectTargetId_; }
    void setProjectTargetId(const QUuid& id);
    QString projectTargetIdText() const
    {
        return projectTargetId_.isNull() ? QString() : projectTargetId_.toString(QUuid::WithoutBraces);
    }
    Q_INVOKABLE void clearProjectTargetId() { setProjectTargetId(QUuid()); }
    const QString& projectTargetTab() const { return projectTargetTab_; }
    void setProjectTargetTab(const QString& tab);
    QUuid taskTargetId() const { return taskTargetId_; }
    void setTaskTargetId(const QUuid& id);
    QString taskTargetIdText() const
    {
        return taskTargetId_.isNull() ? QString() : taskTargetId_.toString(QUuid::WithoutBraces);
    }
    Q_INVOKABLE void clearTaskTargetId() { setTaskTargetId(QUuid()); }
    const QString& allTasksTargetId() const { return allTasksTargetId_; }
    void setAllTasksTargetId(const QString& id);
    const QString& allTasksTargetTab() const { return allTasksTargetTab_; }
    void setAllTasksTargetTab(const QString& tab);
    const QString& personalTargetSection() const { return personalTargetSection_; }
    void setPersonalTargetSection(const QString& section);

    int quickTaskComposerSignal() const { return quickTask_; }
    int quickReminderComposerSignal() const { return quickReminder_; }
    int quickProjectComposerSignal() const { return quickProject_; }
    Q_INVOKABLE void requestTaskComposer();
    Q_INVOKABLE void requestReminderComposer();
    Q_INVOKABLE void requestProjectComposer();

Q_SIGNALS:
    void selectedModuleChanged();
    void settingsPageChanged();
    void profilePageChanged();
    void targetsChanged();
    void composerSignalsChanged();

private:
    template <class T> void setTarget(T& field, const T& value);

    GadgetListModel<ShellModule>* modules_;
    std::optional<Module> selected_ = Module::home;
    QString settingsPage_;
    QString profilePage_;
    QUuid projectTargetId_;
    QString projectTargetTab_;
    QUuid taskTargetId_;
    QString allTasksTargetId_;
    QString allTasksTargetTab_;
    QString personalTargetSection_;
    int quickTask_ = 0;
    int quickReminder_ = 0;
    int quickProject_ = 0;
};

} // namespace yorvane
