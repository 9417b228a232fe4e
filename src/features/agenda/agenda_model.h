#pragma once

#include "core/async.h"
#include "core/gadget_list_model.h"
#include "features/agenda/agenda_dates.h"
#include "features/agenda/agenda_entry.h"
#include "features/agenda/agenda_item_rows.h"
#include "features/agenda/agenda_lists.h"
#include "features/agenda/agenda_timeline_band.h"
#include "features/agenda/agenda_timeline_rows.h"
#include "model/locale_preferences.h"
#include "notifications/overview_notifications_handle.h"
#include "store/data_store_handle.h"
#include "store/overview_snapshot.h"

#include <QAbstractListModel>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QLoggingCategory>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <map>
#include <memory>
#include <optional>

namespace yorvane {

class OverviewStore;
class RoadmapStore;
class SubscriptionStore;
class TaskStore;

Q_DECLARE_LOGGING_CATEGORY(lcAgenda)

// The Agenda screen's one model: a window of dated items from 45 days before to 90 days after the day looked
// at, indexed once per accepted window by kind and by day; the selection of day, kind and item; the quick
// action of an item; and every row the panels show, published through list models.
//
// The latest load wins: an answer or failure of a load that is no longer the latest changes nothing. Every
// accepted window goes to the reminder scheduler, whose run replaces only the reminders inside that window.
// A choice of day outside the window loads a new window around it. Every operation publishes once
// (`changed`, and the list models whose rows differ) when it ends.
class AgendaModuleModel : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(yorvane::DataStoreHandle store READ store WRITE setStore NOTIFY storeChanged)
    Q_PROPERTY(yorvane::OverviewNotificationsHandle notifications READ notifications WRITE setNotifications
                   NOTIFY notificationsChanged)
    Q_PROPERTY(QString languageCode READ languageCode WRITE setLanguageCode NOTIFY changed)
    Q_PROPERTY(yorvane::LocalePreferences localePreferences READ localePreferences WRITE setLocalePreferences
                   NOTIFY changed)
    // The presentation: "timeline", "list" or "compact".
    Q_PROPERTY(QString viewMode READ viewMode WRITE setViewMode NOTIFY changed)

    Q_PROPERTY(bool isLoading READ isLoading NOTIFY changed)
    Q_PROPERTY(QString errorMessage READ errorMessageText NOTIFY changed)
    Q_PROPERTY(bool hasSnapshot READ hasSnapshot NOTIFY changed)
    // What the page body shows: "loading", "failed" or "loaded"; and whether the inline banner stands above it.
    Q_PROPERTY(QString content READ content NOTIFY changed)
    Q_PROPERTY(bool showsBanner READ showsBanner NOTIFY changed)
    // How many records the last read of the window could not read and left out; empty when it read them all.
    Q_PROPERTY(QString recordsLeftOutNotice READ recordsLeftOutNotice NOTIFY changed)
    Q_PROPERTY(QString selectedDay READ selectedDay NOTIFY changed)
    Q_PROPERTY(QString selectedKind READ selectedKindText NOTIFY changed)
    Q_PROPERTY(QString selectedItemId READ selectedItemIdText NOTIFY changed)
    Q_PROPERTY(bool showsDetails READ showsDetails WRITE setShowsDetails NOTIFY changed)
    Q_PROPERTY(QString mutatingItemId READ mutatingItemIdText NOTIFY changed)

    // The dates strip and the month-year picker.
    Q_PROPERTY(QString monthYearText READ monthYearText NOTIFY changed)
    Q_PROPERTY(int datedDayCount READ datedDayCount NOTIFY changed)
    Q_PROPERTY(bool todaySelected READ todaySelected NOTIFY changed)
    Q_PROPERTY(QAbstractListModel* filters READ filterRows CONSTANT)
    Q_PROPERTY(QAbstractListModel* dayChips READ dayChipRows CONSTANT)
    Q_PROPERTY(QAbstractListModel* months READ monthRows CONSTANT)
    Q_PROPERTY(QAbstractListModel* years READ yearRows CONSTANT)

    // The presentation card.
    Q_PROPERTY(QString cardTitle READ cardTitle NOTIFY changed)
    Q_PROPERTY(QString cardSubtitle READ cardSubtitle NOTIFY changed)
    Q_PROPERTY(QAbstractListModel* hours READ hourRows CONSTANT)
    Q_PROPERTY(QAbstractListModel* anytime READ anytimeRows CONSTANT)
    // The timeline's lines near the screen, placed at their tops.
    Q_PROPERTY(yorvane::AgendaTimelineBand* timelineBand READ timelineBand CONSTANT)
    Q_PROPERTY(int timedCount READ timedCount NOTIFY changed)
    Q_PROPERTY(int anytimeCount READ anytimeCount NOTIFY changed)
    // The items of the window under the kind filter, which the list and compact presentations show.
    Q_PROPERTY(int filteredCount READ filteredCount NOTIFY changed)
    Q_PROPERTY(QAbstractListModel* groups READ groupRows CONSTANT)
    Q_PROPERTY(QAbstractListModel* compact READ compactRows CONSTANT)

    // The detail card: the selected item, or none.
    Q_PROPERTY(bool hasSelectedItem READ hasSelectedItem NOTIFY changed)
    Q_PROPERTY(yorvane::AgendaDetailEntry detail READ detail NOTIFY changed)

public:
    // The areas the Agenda reads and changes.
    struct Stores {
        std::shared_ptr<OverviewStore> overview;
        std::shared_ptr<TaskStore> tasks;
        std::shared_ptr<SubscriptionStore> subscriptions;
        std::shared_ptr<RoadmapStore> roadmap;
    };

    // The timeline's rows.
    static constexpr int kStartHour = 7;
    static constexpr int kEndHour = 22;
    static constexpr double kHourHeight = 58;
    // A timed item's line of the timeline: the item and the gap below it.
    static constexpr double kTimelineItemStep = 60;
    // The heading of the untimed items, and one of them with the gap below it.
    static constexpr double kAnytimeHeadingHeight = 37;
    static constexpr double kAnytimeItemStep = 59;

    explicit AgendaModuleModel(QObject* parent = nullptr);
    explicit AgendaModuleModel(Stores stores, QObject* parent = nullptr);
    ~AgendaModuleModel() override;

    // ---- State ----

    const std::optional<YOverviewSnapshot>& snapshot() const { return snapshot_; }
    bool isLoading() const { return loading_; }
    const std::optional<QString>& errorMessage() const { return errorMessage_; }
    const QDateTime& selectedDate() const { return selectedDate_; }
    AgendaKindFilter selectedKind() const { return selectedKind_; }
    const std::optional<QString>& selectedItemId() const { return selectedItemId_; }
    bool showsDetails() const { return showsDetails_; }
    const std::optional<QString>& mutatingItemId() const { return mutatingItemId_; }
    const agenda::WindowIndex& index() const { return index_; }

    // ---- Derived ----

    agenda::ItemsView filteredItems() const { return index_.items(selectedKind_); }
    QList<YOverviewItem> selectedDayItems() const;
    QList<YOverviewItem> timedItems() const;
    QList<YOverviewItem> anytimeItems() const;
    const QList<QDateTime>& datedDays() const { return index_.datedDays(selectedKind_); }
    std::optional<YOverviewItem> selectedItem() const;
    int count(const QString& day) const { return index_.count(day, selectedKind_); }
    int count(AgendaKindFilter filter) const { return index_.count(filter); }

    // ---- Actions ----

    // Loads the window around the selected day.
    void loadWindow();
    void selectDate(const QDateTime& date);
    void moveMonth(int months);
    void selectMonth(int month);
    void selectYear(int year);
    void selectKind(AgendaKindFilter kind);
    void select(const YOverviewItem& item);
    void toggleCompletion(const YOverviewItem& item);

    // ---- The same for views, by text ----

    Q_INVOKABLE void refresh() { loadWindow(); }
    Q_INVOKABLE void selectDay(const QString& dayKey);
    Q_INVOKABLE void selectToday();
    Q_INVOKABLE void stepMonth(int months) { moveMonth(months); }
    Q_INVOKABLE void chooseMonth(int month) { selectMonth(month); }
    Q_INVOKABLE void chooseYear(int year) { selectYear(year); }
    Q_INVOKABLE void chooseKind(const QString& raw);
    Q_INVOKABLE void selectItem(const QString& itemId);
    Q_INVOKABLE void toggleCompletion(const QString& itemId);
    // Where opening the item's source leads (an empty module for nowhere).
    Q_INVOKABLE yorvane::AgendaSourceTarget sourceTarget(const QString& itemId) const;
    // The detail card's width beside the presentation at page width `width`; 0 when it stands below it.
    Q_INVOKABLE double detailWidth(double width) const;

    // ---- Property plumbing ----

    DataStoreHandle store() const { return handle_; }
    void setStore(const DataStoreHandle& handle);
    OverviewNotificationsHandle notifications() const { return notifications_; }
    void setNotifications(const OverviewNotificationsHandle& handle);
    QString languageCode() const { return languageCode_; }
    void setLanguageCode(const QString& code);
    LocalePreferences localePreferences() const { return preferences_; }
    void setLocalePreferences(const LocalePreferences& preferences);
    QString viewMode() const { return viewMode_; }
    void setViewMode(const QString& mode);
    void setShowsDetails(bool shows);

    QString errorMessageText() const { return errorMessage_.value_or(QString()); }
    bool hasSnapshot() const { return snapshot_.has_value(); }
    QString content() const;
    bool showsBanner() const { return errorMessage_ && snapshot_; }
    QString recordsLeftOutNotice() const;
    QString selectedDay() const;
    QString selectedKindText() const { return agenda::filterRawValue(selectedKind_); }
    QString selectedItemIdText() const { return selectedItemId_.value_or(QString()); }
    QString mutatingItemIdText() const { return mutatingItemId_.value_or(QString()); }
    QString monthYearText() const;
    int datedDayCount() const { return int(datedDays().size()); }
    bool todaySelected() const;
    QString cardTitle() const;
    QString cardSubtitle() const;
    // Counted when the rows are published, not on each read.
    int timedCount() const;
    int anytimeCount() const;
    int filteredCount() const { return int(filteredItems().size()); }
    bool hasSelectedItem() const { return selectedItem().has_value(); }
    AgendaDetailEntry detail() const;

    QAbstractListModel* filterRows() { return &filters_; }
    QAbstractListModel* dayChipRows() { return &dayChips_; }
    QAbstractListModel* monthRows() { return &months_; }
    QAbstractListModel* yearRows() { return &years_; }
    // The hours' and the untimed items' rows are made once a view asks for them: the timeline shows the
    // same items as its lines, made as they come on screen.
    QAbstractListModel* hourRows();
    QAbstractListModel* anytimeRows();
    AgendaTimelineBand* timelineBand() { return &timelineBand_; }
    QAbstractListModel* groupRows() { return &groups_; }
    QAbstractListModel* compactRows() { return &compact_; }
    const GadgetListModel<AgendaFilterEntry>& filterEntries() const { return filters_; }
    const GadgetListModel<AgendaDayChipEntry>& dayChipEntries() const { return dayChips_; }
    const GadgetListModel<AgendaPickerEntry>& monthEntries() const { return months_; }
    const GadgetListModel<AgendaPickerEntry>& yearEntries() const { return years_; }
    const GadgetListModel<AgendaHourEntry>& hourEntries() const { return hours_; }
    const GadgetListModel<AgendaItemEntry>& anytimeEntries() const { return anytime_; }
    const AgendaTimelineRows& timelineEntries() const { return timeline_; }
    const AgendaTimelineBand& timelineBandEntries() const { return timelineBand_; }
    const GadgetListModel<AgendaGroupEntry>& groupEntries() const { return groups_; }
    const AgendaItemRows& compactEntries() const { return compact_; }
    // The items of one hour of the timeline (once the hours are asked for), of one day of the list; null for
    // a row not shown.
    const GadgetListModel<AgendaItemEntry>* hourItemEntries(int hour) const;
    const AgendaItemRows* groupItemEntries(const QString& date) const;

Q_SIGNALS:
    void storeChanged();
    void notificationsChanged();
    void changed();
    // The timeline's lines above the screen's top line changed its place by `by` (AgendaTimelineBand::shifted).
    void timelineShifted(double by);

private:
    struct Published;

    void applySelectedDate(const QDateTime& date);
    void loadWindowIfNeeded(const QDateTime& date);
    bool needsWindowLoad(const QString& day) const;
    QDateTime dateByChanging(std::optional<int> year, std::optional<int> month) const;
    // What follows a load: taking the selection from the window now held (after a change of day), or the end
    // of a quick action.
    struct LoadEnd {
        bool reselect = false;
        bool endsAction = false;
    };
    void startLoad(const QDateTime& date, LoadEnd end);
    // Reads the days from `from` to `to` for the load `ticket`; a read of one day goes on with the whole
    // window around `date`.
    void readWindow(Generation::Ticket ticket, const QDateTime& date, LoadEnd end, const QString& from,
                    const QString& to);
    void finishAction(const LoadEnd& end);
    std::optional<YOverviewItem> datedItem(const QString& itemId) const;
    AgendaItemEntry entryOf(const YOverviewItem& item, const std::optional<QString>& selectedId) const;
    AgendaItemEntry makeEntry(const YOverviewItem& item) const;
    QString localized(const QString& text) const;
    QString localeId() const;
    agenda::DateTexts dateTexts() const;
    // Publishes the rows and, when any of the rest changed, `changed` once.
    void publish();
    bool hasStores() const;

    DataStoreHandle handle_;
    Stores stores_;
    OverviewNotificationsHandle notifications_;
    QString languageCode_ = QStringLiteral("en");
    LocalePreferences preferences_;
    QString viewMode_ = QStringLiteral("timeline");

    agenda::WindowIndex index_;
    std::optional<YOverviewSnapshot> snapshot_;
    // The person's zone the window was read in.
    QByteArray windowZone_;
    // The person's day the window was read on.
    QString windowToday_;
    // The item a fresh Agenda selected on its day before the window around it was read.
    std::optional<QString> firstDaySelection_;
    bool loading_ = false;
    std::optional<QString> errorMessage_;
    // Records the last accepted read of the window could not read and left out.
    qsizetype recordsLeftOut_ = 0;
    QDateTime selectedDate_;
    AgendaKindFilter selectedKind_ = AgendaKindFilter::all;
    std::optional<QString> selectedItemId_;
    bool showsDetails_ = true;
    std::optional<QString> mutatingItemId_;
    Generation loads_;

    GadgetListModel<AgendaFilterEntry> filters_;
    GadgetListModel<AgendaDayChipEntry> dayChips_;
    GadgetListModel<AgendaPickerEntry> months_;
    GadgetListModel<AgendaPickerEntry> years_;
    GadgetListModel<AgendaHourEntry> hours_;
    GadgetListModel<AgendaItemEntry> anytime_;
    AgendaTimelineRows timeline_;
    AgendaTimelineBand timelineBand_{timeline_};
    GadgetListModel<AgendaGroupEntry> groups_;
    AgendaItemRows compact_;
    // The nested rows of the hours and of the list's days, one list per key while its row is shown.
    using ItemRows = GadgetListModel<AgendaItemEntry>;
    std::map<int, std::unique_ptr<ItemRows>> hourItems_;
    std::map<QString, std::unique_ptr<AgendaItemRows>> groupItems_;
    std::unique_ptr<Published> published_;
    // The rows of the items of the window held, in the formats in force; made when first shown, dropped with
    // the window or a change of formats.
    mutable QHash<QString, AgendaItemEntry> entries_;
    // Counts the sets of rows made: a new one with each window and change of formats.
    quint64 entrySet_ = 1;
    bool hourListsAsked_ = false;
};

} // namespace yorvane
