#pragma once

#include "core/async.h"
#include "core/gadget_list_model.h"
#include "features/home/home_cards.h"
#include "features/home/home_entries.h"
#include "features/home/home_lists.h"
#include "features/kit/busy_ids.h"
#include "model/locale_preferences.h"
#include "notifications/overview_notifications_handle.h"
#include "store/data_store_handle.h"
#include "store/document_store.h"
#include "store/finance_store.h"
#include "store/overview_store.h"
#include "store/project_store.h"
#include "store/task_store.h"
#include "store/vault_store.h"
#include "weather/home_project_stats.h"
#include "weather/home_weather_values.h"
#include "weather/weather_services.h"

#include <QHash>
#include <QMap>
#include <QLoggingCategory>
#include <QObject>
#include <QPointer>
#include <QQuickWindow>
#include <QSet>
#include <QUuid>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>

namespace yorvane {

Q_DECLARE_LOGGING_CATEGORY(lcHome)

// The home dashboard's data: the overview of 30 days either side of today (the day's items ticked in place,
// laid out on a timeline, and the roadmap targets), the four most recently updated projects with their task
// progress and the count of projects by where they live, the personal documents and vault records, the
// month's money personal and per project, and the weather with its city. A full load reads the blocks side by
// side; each block records its own failure, so one failed block never hides the others. Every load runs off
// the GUI thread, and each block publishes only its latest request's answer.
//
// Views create it with the store, the weather and the reminders handles; tests build it with the store areas
// and a clock.
class HomeDashboardModel : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(yorvane::DataStoreHandle store READ store WRITE setStore NOTIFY storeChanged)
    Q_PROPERTY(yorvane::WeatherServices weather READ weather WRITE setWeather NOTIFY storeChanged)
    Q_PROPERTY(yorvane::OverviewNotificationsHandle notifications MEMBER notifications_ NOTIFY storeChanged)
    // The window the cards are drawn in. With one, the whole window the reminders need is read once the first
    // screen's cards have been drawn there: at a start that read would otherwise hold back the first frame.
    Q_PROPERTY(QQuickWindow* window READ window WRITE setWindow NOTIFY windowChanged)
    // The language and region the weather and the due times are written in; the view binds them.
    Q_PROPERTY(QString languageCode READ languageCode WRITE setLanguageCode NOTIFY changed)
    Q_PROPERTY(yorvane::LocalePreferences localePreferences READ localePreferences WRITE setLocalePreferences NOTIFY
                   changed)

    Q_PROPERTY(bool hasSnapshot READ hasSnapshot NOTIFY changed)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY changed)
    // Everything the latest full load reads from the store is in (answered or failed): the cards' own data.
    // The weather comes from the network and may come later.
    Q_PROPERTY(bool storeBlocksIn READ storeBlocksIn NOTIFY changed)
    Q_PROPERTY(QString errorMessage READ errorMessageText NOTIFY changed)
    Q_PROPERTY(QString actionError READ actionErrorText NOTIFY changed)
    // "none", "action", "refresh" or "leftOut": the one banner above the cards.
    Q_PROPERTY(QString banner READ bannerText NOTIFY changed)
    // How many records the last reads of the cards could not read and left out, all together; empty when they
    // read them all.
    Q_PROPERTY(QString recordsLeftOutNotice READ recordsLeftOutNotice NOTIFY changed)

    // Today focus: the scope shown ("project" or "personal"), its rows and counts.
    Q_PROPERTY(QString focusScope READ focusScopeText WRITE setFocusScope NOTIFY changed)
    Q_PROPERTY(QAbstractListModel* focusRows READ focusRowModel CONSTANT)
    Q_PROPERTY(int focusOpenCount READ focusOpenCount NOTIFY changed)
    Q_PROPERTY(int projectFocusCount READ projectFocusCount NOTIFY changed)
    Q_PROPERTY(int personalFocusCount READ personalFocusCount NOTIFY changed)
    Q_PROPERTY(int todayCount READ todayCount NOTIFY changed)

    // Project pulse and where projects live.
    Q_PROPERTY(QAbstractListModel* pulseRows READ pulseRowModel CONSTANT)
    Q_PROPERTY(bool projectsUnavailable READ projectsUnavailable NOTIFY changed)
    Q_PROPERTY(int cloudProjectCount READ cloudProjectCount NOTIFY changed)
    Q_PROPERTY(int localProjectCount READ localProjectCount NOTIFY changed)

    // Finance: the scope shown, what its body shows ("error", "personal", "personalEmpty", "projectRows",
    // "projectEmpty" or "projectLoading"), the scope's first currency, and the first three project rows.
    Q_PROPERTY(QString financeScope READ financeScopeText WRITE setFinanceScope NOTIFY changed)
    Q_PROPERTY(QString financeBody READ financeBody NOTIFY changed)
    Q_PROPERTY(yorvane::HomeFinanceFigures financeFigures READ financeFigures NOTIFY changed)
    Q_PROPERTY(QAbstractListModel* financeRows READ financeRowModel CONSTANT)
    Q_PROPERTY(int financeProjectCount READ financeProjectCount NOTIFY changed)

    // Docs and vault: the four tiles' numbers (empty where none was loaded) and the renewals ahead.
    Q_PROPERTY(QStringList docsTileCounts READ docsTileCounts NOTIFY changed)
    Q_PROPERTY(bool docsVaultUnavailable READ docsVaultUnavailable NOTIFY changed)
    Q_PROPERTY(int renewalsCount READ renewalsCount NOTIFY changed)

    // Local and cloud: the projects line and the cloud documents' storage.
    Q_PROPERTY(QString projectCountsText READ projectCountsText NOTIFY changed)
    Q_PROPERTY(QString docsUsageText READ docsUsageText NOTIFY changed)
    Q_PROPERTY(double docsUsageFraction READ docsUsageFraction NOTIFY changed)

    // Roadmaps: the first three targets and how many there are.
    Q_PROPERTY(QAbstractListModel* roadmapRows READ roadmapRowModel CONSTANT)
    Q_PROPERTY(int roadmapCount READ roadmapCount NOTIFY changed)

    // The day on a timeline: its label, hours, lanes and blocks, and the entries without a time.
    Q_PROPERTY(QString dayLabel READ dayLabel NOTIFY changed)
    Q_PROPERTY(int timelineStart READ timelineStart NOTIFY changed)
    Q_PROPERTY(int timelineEnd READ timelineEnd NOTIFY changed)
    Q_PROPERTY(double timelineHeight READ timelineHeight NOTIFY changed)
    Q_PROPERTY(double nowOffset READ nowOffset NOTIFY changed)
    Q_PROPERTY(QAbstractListModel* timelineLanes READ timelineLaneModel CONSTANT)
    Q_PROPERTY(QAbstractListModel* timelineBlocks READ timelineBlockModel CONSTANT)
    Q_PROPERTY(QAbstractListModel* anytimeChips READ anytimeChipModel CONSTANT)

    // The weather card's snapshot and its city text.
    Q_PROPERTY(yorvane::HomeWeatherSnapshot weatherSnapshot READ weatherSnapshot NOTIFY changed)
    Q_PROPERTY(QString manualWeatherLocation READ manualWeatherLocation WRITE setManualWeatherLocation NOTIFY changed)

public:
    struct Stores {
        std::shared_ptr<OverviewStore> overview;
        std::shared_ptr<ProjectStore> projects;
        std::shared_ptr<TaskStore> tasks;
        std::shared_ptr<VaultStore> vault;
        std::shared_ptr<DocumentStore> documents;
        std::shared_ptr<FinanceStore> finance;
    };

    static QString noOccurrenceMessage();

    explicit HomeDashboardModel(QObject* parent = nullptr);
    HomeDashboardModel(Stores stores, WeatherServices weather, std::function<QString()> today,
                       QObject* parent = nullptr);
    ~HomeDashboardModel() override;

    // ---- State ----

    const std::optional<YOverviewSnapshot>& snapshot() const { return snapshot_; }
    bool hasSnapshot() const { return snapshot_.has_value(); }
    bool isLoading() const { return loading_; }
    bool storeBlocksIn() const { return pendingStoreBlocks_ == 0; }
    const std::optional<QString>& errorMessage() const { return errorMessage_; }
    const std::optional<QString>& actionError() const { return actionError_; }
    const QSet<QString>& togglingIds() const { return toggling_.ids(); }
    const QList<YOverviewItem>& todayItems() const { return today_; }
    home::Scope focusScope() const { return scope_; }
    GadgetListModel<HomeFocusEntry>& focusRows() { return focusRows_; }
    const QList<YProject>& pulseProjects() const { return pulse_; }
    const QHash<QUuid, HomeProjectStats>& projectStats() const { return stats_; }
    GadgetListModel<HomePulseEntry>& pulseRows() { return pulseRows_; }
    bool projectsUnavailable() const { return projectsUnavailable_; }
    int cloudProjectCount() const { return modes_.cloud; }
    int localProjectCount() const { return modes_.local; }
    const std::optional<QMap<YVaultRecordType, int>>& vaultCounts() const { return vaultCounts_; }
    const std::optional<int>& docsCount() const { return docsCount_; }
    const std::optional<YDocumentUsage>& docsUsage() const { return docsUsage_; }
    bool docsVaultUnavailable() const { return docsVaultUnavailable_; }
    const QList<YFinanceCurrencyTotal>& personalFinanceTotals() const { return personalTotals_; }
    const QList<YFinanceCurrencyTotal>& projectFinanceTotals() const { return projectTotals_; }
    const QList<HomeProjectFinanceSummary>& projectFinanceSummaries() const { return summaries_; }
    bool personalFinanceUnavailable() const { return personalFinanceUnavailable_; }
    bool projectFinanceUnavailable() const { return projectFinanceUnavailable_; }
    home::Scope financeScope() const { return financeScope_; }
    GadgetListModel<HomeFinanceRow>& financeRows() { return financeRows_; }
    GadgetListModel<HomeRoadmapRow>& roadmapRows() { return roadmapRows_; }
    GadgetListModel<HomeTimelineLane>& timelineLanes() { return laneRows_; }
    GadgetListModel<HomeTimelineBlock>& timelineBlocks() { return blockRows_; }
    GadgetListModel<HomeAnytimeChip>& anytimeChips() { return chipRows_; }
    const HomeWeatherSnapshot& weatherSnapshot() const { return weather_; }
    const QString& manualWeatherLocation() const { return manualLocation_; }

    // Begins the reads of a full load on `handle`'s store now, for the first full load of a dashboard on that
    // store today to take: a start that opens on Home calls it as soon as it knows, and the reads run while
    // the screen is being made.
    static void readAhead(const DataStoreHandle& handle);

    // ---- Actions ----

    // The overview (whose reminders go to the scheduler), the projects, the documents and vault, the finance and
    // the weather, side by side.
    Q_INVOKABLE void loadAll();
    // Ticks a task of the day off, or back on: after the store agrees the item shows its new state at once
    // and the overview is read again. Anything but a task, an item already on its way, or an item whose task
    // id is not an id is ignored.
    Q_INVOKABLE void toggle(const QString& itemId);
    Q_INVOKABLE void dismissActionError();
    // The weather for the stored city, or this computer's position when none is stored.
    Q_INVOKABLE void loadWeather();
    // After a change of the weather setup, the language, the country or the clock: the stored city into the
    // editor, and the weather read again; the other blocks keep what they have.
    Q_INVOKABLE void reloadWeatherSettings();
    // Stores the city of the card's editor and reads its weather.
    Q_INVOKABLE void saveManualLocation();
    // Weather from this computer's position, which the desktop may ask the person about; when weather comes,
    // the stored city goes.
    Q_INVOKABLE void useCurrentWeatherLocation();

    // ---- Plumbing ----

    DataStoreHandle store() const { return handle_; }
    void setStore(const DataStoreHandle& handle);
    const WeatherServices& weather() const { return services_; }
    void setWeather(const WeatherServices& weather);
    QQuickWindow* window() const { return window_; }
    void setWindow(QQuickWindow* window);
    QString languageCode() const { return languageCode_; }
    void setLanguageCode(const QString& code);
    LocalePreferences localePreferences() const { return preferences_; }
    void setLocalePreferences(const LocalePreferences& preferences);
    void setManualWeatherLocation(const QString& text);
    QString errorMessageText() const { return errorMessage_.value_or(QString()); }
    QString actionErrorText() const { return actionError_.value_or(QString()); }
    // The records the cards' last reads left out.
    qsizetype recordsLeftOut() const;
    QString recordsLeftOutNotice() const;
    QString bannerText() const;
    QString focusScopeText() const { return scope_ == home::Scope::project ? QStringLiteral("project") : QStringLiteral("personal"); }
    void setFocusScope(const QString& scope);
    QAbstractListModel* focusRowModel() { return &focusRows_; }
    QAbstractListModel* pulseRowModel() { return &pulseRows_; }
    int focusOpenCount() const { return focusOpenCount_; }
    int projectFocusCount() const { return projectFocusCount_; }
    int personalFocusCount() const { return personalFocusCount_; }
    int todayCount() const { return int(today_.size()); }
    QString financeScopeText() const { return financeScope_ == home::Scope::project ? QStringLiteral("project") : QStringLiteral("personal"); }
    void setFinanceScope(const QString& scope);
    QString financeBody() const;
    // Formatted once per change of totals, scope or locale: every notice of the model reads them again, from
    // each binding that shows one of them.
    HomeFinanceFigures financeFigures() const { return figures_; }
    QAbstractListModel* financeRowModel() { return &financeRows_; }
    int financeProjectCount() const { return int(summaries_.size()); }
    QStringList docsTileCounts() const;
    int renewalsCount() const { return renewals_; }
    QString projectCountsText() const;
    QString docsUsageText() const { return home::usageText(docsUsage_, languageCode_); }
    double docsUsageFraction() const { return home::usageFraction(docsUsage_); }
    QAbstractListModel* roadmapRowModel() { return &roadmapRows_; }
    int roadmapCount() const { return roadmapCount_; }
    QString dayLabel() const;
    int timelineStart() const { return timeline_.start; }
    int timelineEnd() const { return timeline_.end; }
    double timelineHeight() const { return home::timelineHeight(timeline_.lanes); }
    // Hours from the first hour to now when the timeline shows today and now lies on it, else -1.
    double nowOffset() const;
    QAbstractListModel* timelineLaneModel() { return &laneRows_; }
    QAbstractListModel* timelineBlockModel() { return &blockRows_; }
    QAbstractListModel* anytimeChipModel() { return &chipRows_; }

Q_SIGNALS:
    void storeChanged();
    void windowChanged();
    // Once per operation (or its continuation) that changed anything views show.
    void changed();

private:
    // What an overview read brings: for the first screen, one occurrence of each record over Home's window
    // (the one nearest today); the whole window, with every occurrence, for the reminders after it.
    enum class OverviewReach { firstScreen, whole };
    void loadOverview(std::optional<Generation::Ticket> fullLoad, std::function<void()> after,
                      OverviewReach reach = OverviewReach::whole);
    void loadProjects(Generation::Ticket fullLoad);
    void startWeather(bool here, std::optional<Generation::Ticket> fullLoad, std::function<void()> after = {});
    void loadDocsVault(Generation::Ticket fullLoad);
    void loadFinance(Generation::Ticket fullLoad);
    void blockDone(std::optional<Generation::Ticket> fullLoad, bool fromStore = true);
    // The whole window after the first screen: once the window has drawn what was published, or at once
    // where no window draws (none given, or one that is minimised and draws nothing).
    void loadWholeAfterDrawing();
    void waitForFrame();
    // With the day's items when they were picked out already.
    void setSnapshot(YOverviewSnapshot snapshot, std::optional<QList<YOverviewItem>> today = std::nullopt);
    void publishFocus();
    void publishPulse();
    void publishFinance();
    void publishOverviewCards();
    HomeFinanceFigures figuresOf(const YFinanceCurrencyTotal& total) const;
    void refreshFigures();
    QString storedCity() const;
    QString localeId() const;

    DataStoreHandle handle_;
    WeatherServices services_;
    OverviewNotificationsHandle notifications_;
    QPointer<QQuickWindow> window_;
    QMetaObject::Connection nextFrame_;
    bool wholeAwaitsFrame_ = false;
    std::shared_ptr<OverviewStore> overviewStore_;
    std::shared_ptr<ProjectStore> projectStore_;
    std::shared_ptr<TaskStore> taskStore_;
    std::shared_ptr<VaultStore> vaultStore_;
    std::shared_ptr<DocumentStore> documentStore_;
    std::shared_ptr<FinanceStore> financeStore_;
    std::function<QString()> today_fn_;
    // The day and the person's zone the last full load read for.
    QString readDay_;
    QByteArray readZone_;
    QString languageCode_ = QStringLiteral("en");
    LocalePreferences preferences_;

    Generation fullLoads_;
    int pendingBlocks_ = 0;
    // Of those, the ones read from the store; none is in before the first full load.
    int pendingStoreBlocks_ = -1;
    bool loading_ = false;
    Generation overviewLoads_;
    Generation projectLoads_;
    Generation weatherLoads_;
    Generation docsLoads_;
    Generation personalFinanceLoads_;
    Generation projectFinanceLoads_;

    std::optional<YOverviewSnapshot> snapshot_;
    QList<YOverviewItem> today_;
    std::optional<QString> errorMessage_;
    std::optional<QString> actionError_;
    // What each card's last read left out, a text past its limit; a read that failed keeps its earlier count
    // with the cards it leaves as they were.
    struct LeftOut {
        qsizetype overview = 0;
        qsizetype projects = 0;
        qsizetype vault = 0;
        qsizetype documents = 0;
        qsizetype personalFinance = 0;
        qsizetype projectFinance = 0;
    } leftOut_;
    BusyKeys toggling_;
    home::Scope scope_ = home::Scope::project;
    GadgetListModel<HomeFocusEntry> focusRows_;

    QList<YProject> pulse_;
    QHash<QUuid, HomeProjectStats> stats_;
    home::ModeCounts modes_;
    bool projectsUnavailable_ = false;
    GadgetListModel<HomePulseEntry> pulseRows_;

    std::optional<QMap<YVaultRecordType, int>> vaultCounts_;
    std::optional<int> docsCount_;
    std::optional<YDocumentUsage> docsUsage_;
    bool docsVaultUnavailable_ = false;
    int renewals_ = 0;

    QList<YFinanceCurrencyTotal> personalTotals_;
    QList<YFinanceCurrencyTotal> projectTotals_;
    QList<HomeProjectFinanceSummary> summaries_;
    bool personalFinanceUnavailable_ = false;
    bool projectFinanceUnavailable_ = false;
    home::Scope financeScope_ = home::Scope::project;
    HomeFinanceFigures figures_;
    int focusOpenCount_ = 0;
    int projectFocusCount_ = 0;
    int personalFocusCount_ = 0;
    GadgetListModel<HomeFinanceRow> financeRows_;

    GadgetListModel<HomeRoadmapRow> roadmapRows_;
    int roadmapCount_ = 0;
    home::Timeline timeline_;
    GadgetListModel<HomeTimelineLane> laneRows_;
    GadgetListModel<HomeTimelineBlock> blockRows_;
    GadgetListModel<HomeAnytimeChip> chipRows_;

    HomeWeatherSnapshot weather_ = HomeWeatherSnapshot::loading();
    QString manualLocation_;
};

} // namespace yorvane
