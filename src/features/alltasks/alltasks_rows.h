#pragma once

#include "core/gadget_list_model.h"
#include "features/alltasks/alltasks_model.h"
#include "features/alltasks/alltasks_pipeline.h"
#include "features/alltasks/alltasks_row_entry.h"
#include "model/user_profile.h"

#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace yorvane {

// One button of the work tab's project filter as its view draws it.
struct AllTasksProjectOptionEntry {
    Q_GADGET
    Q_PROPERTY(QString projectId MEMBER projectId)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(int count MEMBER count)
    Q_PROPERTY(bool hasProject MEMBER hasProject)
    // The known YProject, for its icon; undefined without one.
    Q_PROPERTY(QVariant project MEMBER project)

public:
    QString projectId;
    QString name;
    int count = 0;
    bool hasProject = false;
    QVariant project;

    bool operator==(const AllTasksProjectOptionEntry&) const = default;
};

// One column title of the work tab's group headers, translated: the full title (its tooltip), the text shown
// (empty: the symbol alone) and the column's width.
struct AllTasksWorkColumnEntry {
    Q_GADGET
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString shown MEMBER shown)
    Q_PROPERTY(QString symbol MEMBER symbol)
    Q_PROPERTY(double columnWidth MEMBER columnWidth)

public:
    QString title;
    QString shown;
    QString symbol;
    double columnWidth = 0;

    bool operator==(const AllTasksWorkColumnEntry&) const = default;
};

// One card of the personal tab's rhythm table, translated: the part of the day (its key is the rows'
// sectionKey), its hours and how many rows it holds.
struct AllTasksRhythmCardEntry {
    Q_GADGET
    Q_PROPERTY(QString key MEMBER key)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString symbol MEMBER symbol)
    Q_PROPERTY(QString tint MEMBER tint)
    Q_PROPERTY(QString timeRange MEMBER timeRange)
    Q_PROPERTY(QString countText MEMBER countText)
    Q_PROPERTY(int count MEMBER count)

public:
    QString key;
    QString title;
    QString symbol;
    QString tint;
    QString timeRange;
    QString countText;
    int count = 0;

    bool operator==(const AllTasksRhythmCardEntry&) const = default;
};

// The rows of one All Tasks tab as the screen lists them: the tab's rows of the chosen status (one per task on
// the task tabs), then the work project and the category filters, in the one row order; beside them the
// counts of the whole tab, the open and completed summary, the work tab's project filter and the category
// labels on offer. It reads the model and the view's choices and publishes again when either changes; it
// keeps no data of its own.
class AllTasksRows : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(yorvane::AllTasksModel* model READ model WRITE setModel NOTIFY inputsChanged)
    // "personal", "work" or "reminders".
    Q_PROPERTY(QString tab READ tab WRITE setTab NOTIFY inputsChanged)
    Q_PROPERTY(bool compact READ compact WRITE setCompact NOTIFY inputsChanged)
    Q_PROPERTY(QString languageCode READ languageCode WRITE setLanguageCode NOTIFY inputsChanged)
    Q_PROPERTY(bool twelveHour READ twelveHour WRITE setTwelveHour NOTIFY inputsChanged)
    Q_PROPERTY(QString selectedItemId READ selectedItemId WRITE setSelectedItemId NOTIFY inputsChanged)
    Q_PROPERTY(yorvane::UserProfile currentUser READ currentUser WRITE setCurrentUser NOTIFY inputsChanged)
    // "upcoming", "overdue" or "completed".
    Q_PROPERTY(QString statusFilter READ statusFilter WRITE setStatusFilter NOTIFY inputsChanged)
    // The chosen category label of this tab; empty for all categories.
    Q_PROPERTY(QString categoryFilter READ categoryFilter WRITE setCategoryFilter NOTIFY inputsChanged)
    // The chosen project of the work tab (an id without braces); empty for all projects.
    Q_PROPERTY(QString workProjectId READ workProjectId WRITE setWorkProjectId NOTIFY inputsChanged)
    // The personal tab lists what is done when true, else the open work (upcoming and overdue alike), as the
    // personal board beside it shows; the status filter is not offered there.
    Q_PROPERTY(bool personalShowsCompleted READ personalShowsCompleted WRITE setPersonalShowsCompleted NOTIFY inputsChanged)
    // The personal tab's rows open in the personal board and are ticked there: the task its panel shows (an id
    // text, empty for none) is the selected row, and the tasks it is changing are the busy rows.
    Q_PROPERTY(QString personalSelectedTaskId READ personalSelectedTaskId WRITE setPersonalSelectedTaskId NOTIFY inputsChanged)
    Q_PROPERTY(QStringList personalBusyTaskIds READ personalBusyTaskIds WRITE setPersonalBusyTaskIds NOTIFY inputsChanged)
    // The personal tab's category is the board's: while one is chosen there, the tab lists the tasks the board
    // keeps in it (id texts) and no other.
    Q_PROPERTY(bool personalCategoryChosen READ personalCategoryChosen WRITE setPersonalCategoryChosen NOTIFY inputsChanged)
    Q_PROPERTY(QStringList personalCategoryTaskIds READ personalCategoryTaskIds WRITE setPersonalCategoryTaskIds NOTIFY inputsChanged)

    // AllTasksRowEntry rows.
    Q_PROPERTY(QAbstractListModel* rows READ rowList CONSTANT)
    // AllTasksProjectOptionEntry rows, for the work tab; empty on the others.
    Q_PROPERTY(QAbstractListModel* projectOptions READ projectOptionList CONSTANT)
    // AllTasksWorkColumnEntry rows: the column titles of the work tab's group headers, compact or not.
    Q_PROPERTY(QAbstractListModel* workColumns READ workColumnList CONSTANT)
    // AllTasksRhythmCardEntry rows: the personal tab's parts of the day that hold rows, in the order of the day.
    Q_PROPERTY(QAbstractListModel* rhythmCards READ rhythmCardList CONSTANT)
    Q_PROPERTY(int itemCount READ itemCount NOTIFY published)
    Q_PROPERTY(QList<QString> categoryLabels READ categoryLabels NOTIFY published)
    // The state words the rows show, each once: the state column is as wide as the widest of them, so that every
    // row's cells stand under the same titles.
    Q_PROPERTY(QList<QString> stateTexts READ stateTexts NOTIFY published)
    // The date lines the rows show, each once, their second lines (a time, a reopening) and what the compact
    // cells write: the date column is as wide as the widest of them needs, so that "En cualquier momento" reads
    // whole.
    Q_PROPERTY(QList<QString> dateTexts READ dateTexts NOTIFY published)
    Q_PROPERTY(QList<QString> dateDetailTexts READ dateDetailTexts NOTIFY published)
    Q_PROPERTY(QList<QString> compactDateTexts READ compactDateTexts NOTIFY published)
    Q_PROPERTY(int upcomingCount READ upcomingCount NOTIFY published)
    Q_PROPERTY(int overdueCount READ overdueCount NOTIFY published)
    Q_PROPERTY(int completedCount READ completedCount NOTIFY published)
    // The tab's rows before any filter.
    Q_PROPERTY(int tabItemCount READ tabItemCount NOTIFY published)
    // Open and completed totals of the counts; hasSummary is false when the tab has nothing at all.
    Q_PROPERTY(bool hasSummary READ hasSummary NOTIFY published)
    Q_PROPERTY(int summaryOpenCount READ summaryOpenCount NOTIFY published)
    Q_PROPERTY(int summaryDoneCount READ summaryDoneCount NOTIFY published)
    Q_PROPERTY(int summaryTotalCount READ summaryTotalCount NOTIFY published)
    // Changes whenever the set of task rows worth fetching ahead changes.
    Q_PROPERTY(QString preloadKey READ preloadKey NOTIFY published)
    // The title of the empty list ("Overdue Work"), translated.
    Q_PROPERTY(QString emptyTitle READ emptyTitle NOTIFY published)

public:
    explicit AllTasksRows(QObject* parent = nullptr);
    ~AllTasksRows() override;

    AllTasksModel* model() const { return model_; }
    void setModel(AllTasksModel* model);
    const QString& tab() const { return tab_; }
    void setTab(const QString& tab);
    bool compact() const { return compact_; }
    void setCompact(bool compact);
    const QString& languageCode() const { return languageCode_; }
    void setLanguageCode(const QString& code);
    bool twelveHour() const { return twelveHour_; }
    void setTwelveHour(bool twelveHour);
    const QString& selectedItemId() const { return selectedItemId_; }
    void setSelectedItemId(const QString& id);
    const UserProfile& currentUser() const { return currentUser_; }
    void setCurrentUser(const UserProfile& user);
    const QString& statusFilter() const { return statusFilter_; }
    void setStatusFilter(const QString& filter);
    const QString& categoryFilter() const { return categoryFilter_; }
    void setCategoryFilter(const QString& label);
    const QString& workProjectId() const { return workProjectId_; }
    void setWorkProjectId(const QString& id);
    bool personalShowsCompleted() const { return personalShowsCompleted_; }
    void setPersonalShowsCompleted(bool shows);
    const QString& personalSelectedTaskId() const { return personalSelectedTaskId_; }
    void setPersonalSelectedTaskId(const QString& id);
    const QStringList& personalBusyTaskIds() const { return personalBusyTaskIds_; }
    bool personalCategoryChosen() const { return personalCategoryChosen_; }
    void setPersonalCategoryChosen(bool chosen);
    QStringList personalCategoryTaskIds() const { return QStringList(personalCategoryTaskIds_.cbegin(), personalCategoryTaskIds_.cend()); }
    void setPersonalCategoryTaskIds(const QStringList& ids);
    void setPersonalBusyTaskIds(const QStringList& ids);

    QAbstractListModel* rowList() { return &rows_; }
    const QList<AllTasksRowEntry>& rows() const { return rows_.items(); }
    QAbstractListModel* projectOptionList() { return &projectOptions_; }
    const QList<AllTasksProjectOptionEntry>& projectOptions() const { return projectOptions_.items(); }
    QAbstractListModel* workColumnList() { return &workColumns_; }
    const QList<AllTasksWorkColumnEntry>& workColumns() const { return workColumns_.items(); }
    QAbstractListModel* rhythmCardList() { return &rhythmCards_; }
    const QList<AllTasksRhythmCardEntry>& rhythmCards() const { return rhythmCards_.items(); }
    int itemCount() const { return int(rows_.items().size()); }
    const QStringList& categoryLabels() const { return categoryLabels_; }
    const QStringList& stateTexts() const { return stateTexts_; }
    const QStringList& dateTexts() const { return dateTexts_; }
    const QStringList& dateDetailTexts() const { return dateDetailTexts_; }
    const QStringList& compactDateTexts() const { return compactDateTexts_; }
    int upcomingCount() const { return counts_.upcoming; }
    int overdueCount() const { return counts_.overdue; }
    int completedCount() const { return counts_.completed; }
    int tabItemCount() const { return int(tabItems_.size()); }
    const QList<YOverviewItem>& tabItems() const { return tabItems_; }
    // The rows whose task records are fetched ahead: the status rows of the chosen project, every category.
    const QList<YOverviewItem>& preloadItems() const { return preloadItems_; }
    const QList<YOverviewItem>& visibleItems() const { return visibleItems_; }
    bool hasSummary() const { return summary_.has_value(); }
    int summaryOpenCount() const { return summary_ ? summary_->openCount : 0; }
    int summaryDoneCount() const { return summary_ ? summary_->completedDoneCount : 0; }
    int summaryTotalCount() const { return summary_ ? summary_->completedTotalCount : 0; }
    const QString& preloadKey() const { return preloadKey_; }
    QString emptyTitle() const;
    // The collation the rows are ordered by: the model's, else the interface language's.
    QString localeId() const;
    // The loaded window's today, else the clock's.
    QString today() const;
    // The id of the task a listed row stands for, as views write task ids; empty for another row or none.
    Q_INVOKABLE QString taskIdOf(const QString& itemId) const;
    // The listed rows on either side of a row, the rows of the hidden sections passed over: the next one and
    // the one before (each empty where there is none).
    Q_INVOKABLE QStringList rowsBeside(const QString& itemId, const QStringList& hiddenSectionKeys) const;
    // The category a row shows: none for what is not a task and for work assigned from someone else's list.
    std::optional<QString> visibleCategoryLabel(const YOverviewItem& item) const;

Q_SIGNALS:
    void inputsChanged();
    void published();

private:
    template <class T> void setInput(T& field, const T& value);
    void rebuild();

    QPointer<AllTasksModel> model_;
    QMetaObject::Connection modelConnection_;
    QString tab_ = QStringLiteral("personal");
    bool compact_ = false;
    QString languageCode_ = QStringLiteral("en");
    bool twelveHour_ = false;
    QString selectedItemId_;
    UserProfile currentUser_;
    QString statusFilter_ = QStringLiteral("upcoming");
    QString categoryFilter_;
    QString workProjectId_;
    bool personalShowsCompleted_ = false;
    QString personalSelectedTaskId_;
    QStringList personalBusyTaskIds_;
    bool personalCategoryChosen_ = false;
    QSet<QString> personalCategoryTaskIds_;
    // Tasks the board let go while the overview was being read again: their rows still show the state from
    // before the change until that read lands, so they stay busy until then.
    QSet<QString> settlingTaskIds_;

    GadgetListModel<AllTasksRowEntry> rows_;
    GadgetListModel<AllTasksProjectOptionEntry> projectOptions_;
    GadgetListModel<AllTasksWorkColumnEntry> workColumns_;
    GadgetListModel<AllTasksRhythmCardEntry> rhythmCards_;
    QStringList categoryLabels_;
    QStringList stateTexts_;
    QStringList dateTexts_;
    QStringList dateDetailTexts_;
    QStringList compactDateTexts_;
    alltasks::StatusCounts counts_;
    QList<YOverviewItem> tabItems_;
    QList<YOverviewItem> preloadItems_;
    QList<YOverviewItem> visibleItems_;
    std::optional<alltasks::StatusSummary> summary_;
    QString preloadKey_;
};

} // namespace yorvane
