#pragma once

#include "core/async.h"
#include "core/gadget_list_model.h"
#include "features/calendar/calendar_event_entry.h"
#include "features/calendar/calendar_rules.h"
#include "features/calendar/calendar_services.h"
#include "features/calendar/calendar_source_entry.h"
#include "model/calendar/y_calendar_connection.h"
#include "model/calendar/y_calendar_import_event.h"
#include "model/locale_preferences.h"
#include "model/y_project.h"
#include "ui/picker_option.h"
#include "store/data_store_handle.h"

#include <QAbstractListModel>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QLoggingCategory>
#include <QObject>
#include <QString>
#include <QTimeZone>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>

namespace yorvane {

class ProjectStore;

Q_DECLARE_LOGGING_CATEGORY(lcCalendar)

// The calendar page's one model: the backend's calendar providers and connections, the events the backend
// holds in the import window and those of the calendar files chosen on this computer, merged into the rows the
// page draws (120 at most); the selected event and where a task or reminder made from it goes; and the
// page's actions: choosing calendar files, reading them, importing one event, and making a task or a reminder.
//
// Every store call and every read of a calendar file runs on the worker pool. The latest load of backend
// events wins, and so does the latest read of the files. Each operation publishes once (`changed`, and the
// rows that differ) when it ends. Failures never reach the views as exceptions: they end in errorMessage.
class CalendarIntegrationsModel : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(yorvane::CalendarServices services READ services WRITE setServices NOTIFY servicesChanged)
    Q_PROPERTY(yorvane::DataStoreHandle store READ store WRITE setStore NOTIFY storeChanged)
    Q_PROPERTY(QString languageCode READ languageCode WRITE setLanguageCode NOTIFY changed)
    Q_PROPERTY(yorvane::LocalePreferences localePreferences READ localePreferences WRITE setLocalePreferences
                   NOTIFY changed)

    // "notDetermined", "authorized", "denied", "restricted", "writeOnly" or "unknown".
    Q_PROPERTY(QString accessState READ accessStateText NOTIFY changed)
    Q_PROPERTY(QString statusLabel READ statusLabel NOTIFY changed)
    // A palette token.
    Q_PROPERTY(QString statusTint READ statusTint NOTIFY changed)
    Q_PROPERTY(bool isLoadingConnections READ isLoadingConnections NOTIFY changed)
    Q_PROPERTY(bool isLoadingEvents READ isLoadingEvents NOTIFY changed)
    Q_PROPERTY(bool isChoosing READ isChoosing NOTIFY changed)
    Q_PROPERTY(bool isReadingCalendars READ isReadingCalendars NOTIFY changed)
    Q_PROPERTY(bool isImporting READ isImporting NOTIFY changed)
    Q_PROPERTY(bool isCreatingTask READ isCreatingTask NOTIFY changed)
    Q_PROPERTY(bool isCreatingReminder READ isCreatingReminder NOTIFY changed)
    // Translated; empty for none.
    Q_PROPERTY(QString errorMessage READ errorMessageText NOTIFY changed)
    Q_PROPERTY(QString actionMessage READ actionMessageText NOTIFY changed)

    // CalendarSourceEntry rows of the chosen files and folders, in the order they were chosen.
    Q_PROPERTY(QAbstractListModel* sources READ sourceRows CONSTANT)
    Q_PROPERTY(int sourceCount READ sourceCount NOTIFY changed)

    // CalendarEventEntry rows of the drawn events.
    Q_PROPERTY(QAbstractListModel* events READ eventRows CONSTANT)
    Q_PROPERTY(int eventCount READ eventCount NOTIFY changed)
    // The line under the rows when not every event is drawn; empty otherwise.
    Q_PROPERTY(QString hiddenEventsText READ hiddenEventsText NOTIFY changed)

    Q_PROPERTY(QString selectedEventId READ selectedEventIdText WRITE setSelectedEventIdText NOTIFY changed)
    // The selected event as its row shows it; a blank entry when none is selected.
    Q_PROPERTY(bool hasSelectedEvent READ hasSelectedEvent NOTIFY changed)
    Q_PROPERTY(yorvane::CalendarEventEntry selectedEntry READ selectedEntry NOTIFY changed)
    // "Selected for" and the destination, translated.
    Q_PROPERTY(QString selectedForText READ selectedForText NOTIFY changed)
    Q_PROPERTY(QString selectedDestination READ selectedDestinationText WRITE setSelectedDestinationText
                   NOTIFY changed)
    Q_PROPERTY(QString selectedDestinationTitle READ selectedDestinationTitle NOTIFY changed)
    // PickerOption rows: "Personal", then one per destination project.
    Q_PROPERTY(QAbstractListModel* destinationOptions READ destinationOptionRows CONSTANT)
    // Whether the backend's calendar store is there: importing an event and making a task or a reminder of it
    // need it; the demo workspace has none and reads the calendar files only.
    Q_PROPERTY(bool cloudAvailable READ cloudAvailable NOTIFY servicesChanged)
    Q_PROPERTY(bool canImportSelectedEvent READ canImportSelectedEvent NOTIFY changed)
    Q_PROPERTY(bool canCreateFromSelectedEvent READ canCreateFromSelectedEvent NOTIFY changed)
    Q_PROPERTY(QString importButtonTitle READ importButtonTitle NOTIFY changed)
    Q_PROPERTY(QString taskButtonTitle READ taskButtonTitle NOTIFY changed)
    Q_PROPERTY(QString reminderButtonTitle READ reminderButtonTitle NOTIFY changed)

public:
    using Clock = std::function<QDateTime()>;

    explicit CalendarIntegrationsModel(QObject* parent = nullptr);
    // For tests: the services, the project area, the clock of the import window and the zone dates are shown in.
    CalendarIntegrationsModel(CalendarServices services, std::shared_ptr<ProjectStore> projects, Clock clock,
                              QTimeZone zone, QObject* parent = nullptr);
    ~CalendarIntegrationsModel() override;

    // ---- State ----

    const QList<YCalendarProviderSummary>& providers() const { return providers_; }
    const QList<YCalendarConnection>& connections() const { return connections_; }
    const QList<YCalendarImportEvent>& backendEvents() const { return backendEvents_; }
    const QList<YCalendarImportEvent>& localEvents() const { return localEvents_; }
    const QList<YProject>& projects() const { return projects_; }
    // backendEvents plus the local events the backend does not hold, in display order.
    const QList<YCalendarImportEvent>& allEvents() const { return allEvents_; }
    QList<YCalendarImportEvent> visibleEvents() const;
    const std::optional<QString>& selectedEventId() const { return selectedEventId_; }
    std::optional<YCalendarImportEvent> selectedEvent() const;
    const CalendarImportDestination& destination() const { return destination_; }
    CalendarAccessState accessState() const { return accessState_; }
    std::optional<YCalendarConnection> deviceConnection() const;
    bool cloudAvailable() const { return services_.store != nullptr; }
    bool didLoadInitialData() const { return didLoadInitialData_; }
    // The untranslated keys of the two messages.
    std::optional<QString> errorKey() const;
    std::optional<QString> actionKey() const;
    // The import window: seven days back and 45 ahead of now, in calendar days of this computer's zone.
    std::pair<QDateTime, QDateTime> eventWindow() const;

    // ---- Actions ----

    // What the page runs each time it is made: reads the access state; the first time also the connections,
    // the destination projects and the backend's events.
    Q_INVOKABLE void appear();
    Q_INVOKABLE void reloadConnections();
    Q_INVOKABLE void loadProjects();
    Q_INVOKABLE void loadBackendEvents();
    Q_INVOKABLE void refreshAccessState();
    // Reads the chosen calendar files for the import window.
    Q_INVOKABLE void loadLocalEvents();
    // Keeps the files or folder a file chooser handed over, then reads the calendars when one is readable.
    Q_INVOKABLE void chooseCalendarFiles(const QList<QUrl>& files);
    Q_INVOKABLE void chooseCalendarFolder(const QUrl& folder);
    // Forgets a chosen file or folder (its row's path), then reads the calendars that are left.
    Q_INVOKABLE void removeSource(const QString& path);
    Q_INVOKABLE void importSelectedEvent();
    Q_INVOKABLE void createTaskFromSelectedEvent();
    Q_INVOKABLE void createReminderFromSelectedEvent();
    // A calendar account connection came back to the application: its message (none clears the last one),
    // then the connections and the backend's events again.
    Q_INVOKABLE void showConnectionCallback(const QString& message);
    void selectEvent(const std::optional<QString>& id);
    void selectDestination(const CalendarImportDestination& destination);

    // ---- Property plumbing ----

    CalendarServices services() const { return services_; }
    void setServices(const CalendarServices& services);
    DataStoreHandle store() const { return handle_; }
    void setStore(const DataStoreHandle& handle);
    QString languageCode() const { return languageCode_; }
    void setLanguageCode(const QString& code);
    LocalePreferences localePreferences() const { return preferences_; }
    void setLocalePreferences(const LocalePreferences& preferences);

    QString accessStateText() const;
    QString statusLabel() const;
    QString statusTint() const { return calendar::statusTint(accessState_); }
    bool isLoadingConnections() const { return loadingConnections_; }
    bool isLoadingEvents() const { return loadingEvents_; }
    bool isChoosing() const { return choosing_; }
    bool isReadingCalendars() const { return readingCalendars_; }
    bool isImporting() const { return importing_; }
    bool isCreatingTask() const { return creatingTask_; }
    bool isCreatingReminder() const { return creatingReminder_; }
    QString errorMessageText() const;
    QString actionMessageText() const;
    QAbstractListModel* eventRows() { return &rows_; }
    const QList<CalendarEventEntry>& eventEntries() const { return rows_.items(); }
    QAbstractListModel* sourceRows() { return &sourceRows_; }
    const QList<CalendarSourceEntry>& sourceEntries() const { return sourceRows_.items(); }
    int sourceCount() const { return int(chosen_.size()); }
    int eventCount() const { return int(allEvents_.size()); }
    QString hiddenEventsText() const;
    QString selectedEventIdText() const { return selectedEventId_.value_or(QString()); }
    void setSelectedEventIdText(const QString& id);
    bool hasSelectedEvent() const { return selectedEvent().has_value(); }
    CalendarEventEntry selectedEntry() const;
    QString selectedForText() const;
    QString selectedDestinationText() const { return destination_.id(); }
    void setSelectedDestinationText(const QString& id);
    QString selectedDestinationTitle() const;
    QList<PickerOption> destinationOptions() const;
    QAbstractListModel* destinationOptionRows() { return &destinationRows_; }
    bool canCreateFromSelectedEvent() const;
    bool canImportSelectedEvent() const;
    QString importButtonTitle() const { return calendar::importButtonTitle(importing_, selectedEvent()); }
    QString taskButtonTitle() const { return calendar::taskButtonTitle(creatingTask_, destination_); }
    QString reminderButtonTitle() const { return calendar::reminderButtonTitle(creatingReminder_, destination_); }

Q_SIGNALS:
    void servicesChanged();
    void storeChanged();
    void changed();

private:
    // A message as an English key and the number it names, looked up when read.
    struct Message {
        QString key;
        QString arg;
        bool operator==(const Message&) const = default;
    };
    enum class Made { task, reminder };

    void publish();
    void setEventLists(QList<YCalendarImportEvent> backend, QList<YCalendarImportEvent> local);
    void normalizeSelection();
    QString localeId() const;
    CalendarEventEntry entryOf(const YCalendarImportEvent& event) const;
    void setError(const QString& description);
    // Runs the import of one local event; `done` gets the backend's copy, `failed` the sentence.
    void importEvent(const YCalendarImportEvent& event, std::function<void(const YCalendarImportEvent&)> done,
                     std::function<void(const QString&)> failed);
    // Applies an import's answer; the backend's copy of `imported`, or nothing when the answer holds no event.
    std::optional<YCalendarImportEvent> applyImport(const YCalendarImportEvent& imported,
                                                    const YCalendarSyncResult& result);
    void createFromSelected(Made made);
    void createFromBackendEvent(Made made, const YCalendarImportEvent& event, bool afterImport);
    void finishCreate(Made made);
    void readCalendars();

    CalendarServices services_;
    DataStoreHandle handle_;
    std::shared_ptr<ProjectStore> projectStore_;
    Clock clock_;
    QTimeZone zone_;
    QString languageCode_ = QStringLiteral("en");
    LocalePreferences preferences_;

    QList<YCalendarProviderSummary> providers_;
    QList<YCalendarConnection> connections_;
    QList<YCalendarImportEvent> backendEvents_;
    QList<YCalendarImportEvent> localEvents_;
    QList<YCalendarImportEvent> allEvents_;
    QList<YProject> projects_;
    std::optional<QString> selectedEventId_;
    CalendarImportDestination destination_;
    CalendarAccessState accessState_ = CalendarAccessState::unknown;
    bool didLoadInitialData_ = false;
    bool loadingConnections_ = false;
    bool loadingEvents_ = false;
    bool choosing_ = false;
    bool readingCalendars_ = false;
    bool importing_ = false;
    bool creatingTask_ = false;
    bool creatingReminder_ = false;
    std::optional<Message> error_;
    std::optional<Message> action_;

    // The chosen sources as last read from the settings, and what the last read of each found.
    QStringList chosen_;
    QHash<QString, CalendarSourceReport> reports_;
    QString removing_;

    GadgetListModel<CalendarEventEntry> rows_;
    GadgetListModel<CalendarSourceEntry> sourceRows_;
    GadgetListModel<PickerOption> destinationRows_;
    Generation eventsGeneration_;
    Generation readGeneration_;
    Generation accessGeneration_;
    Generation projectsGeneration_;
};

} // namespace yorvane
