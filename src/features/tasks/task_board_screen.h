#pragma once

#include "core/gadget_list_model.h"
#include "features/tasks/task_board_model.h"
#include "features/tasks/task_board_snapshot.h"
#include "features/tasks/task_table_entry.h"
#include "model/locale_preferences.h"

#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace yorvane {

// The view state of one task board screen and what its table shows: the rows to draw (flat, or grouped by
// time of day into collapsible cards), the project status filter and its counts, whether completed tasks
// are shown, the inspector's width, and the selection a row click makes. It reads the board's model and
// rebuilds its lines whenever the model publishes; a change that keeps the lines in place updates only the
// lines that differ, so that the table keeps its scroll position and its delegates.
class TaskBoardScreen : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(yorvane::TaskBoardModel* board READ board WRITE setBoard NOTIFY boardChanged)
    // "flat" or "dailyRhythm".
    Q_PROPERTY(QString grouping READ grouping WRITE setGrouping NOTIFY optionsChanged)
    Q_PROPERTY(bool showsCompletedToggleInToolbar READ showsCompletedToggleInToolbar WRITE
                   setShowsCompletedToggleInToolbar NOTIFY optionsChanged)
    Q_PROPERTY(bool suppressesDetailPanel READ suppressesDetailPanel WRITE setSuppressesDetailPanel NOTIFY
                   optionsChanged)
    Q_PROPERTY(QString languageCode READ languageCode WRITE setLanguageCode NOTIFY optionsChanged)
    Q_PROPERTY(yorvane::LocalePreferences localePreferences READ localePreferences WRITE setLocalePreferences
                   NOTIFY optionsChanged)
    Q_PROPERTY(bool usesProjectStatusFilters READ usesProjectStatusFilters NOTIFY optionsChanged)
    // "upcoming", "overdue", "completed".
    Q_PROPERTY(QString projectStatusFilter READ projectStatusFilter WRITE setProjectStatusFilter NOTIFY
                   optionsChanged)
    // Stored in the user defaults.
    Q_PROPERTY(bool showCompleted READ showCompleted WRITE setShowCompleted NOTIFY optionsChanged)

    Q_PROPERTY(QAbstractListModel* entries READ entryRows CONSTANT)
    Q_PROPERTY(int visibleCount READ visibleCount NOTIFY summaryChanged)
    Q_PROPERTY(int upcomingCount READ upcomingCount NOTIFY summaryChanged)
    Q_PROPERTY(int overdueCount READ overdueCount NOTIFY summaryChanged)
    Q_PROPERTY(int completedCount READ completedCount NOTIFY summaryChanged)
    // null while the filtered list is empty, else { openCount, completedDoneCount, completedTotalCount }.
    Q_PROPERTY(QVariant statusSummary READ statusSummary NOTIFY summaryChanged)
    Q_PROPERTY(bool showsAssignee READ showsAssignee NOTIFY summaryChanged)
    // The width the table needs before it scrolls sideways.
    Q_PROPERTY(double tableMinimumWidth READ tableMinimumWidth NOTIFY summaryChanged)

    // The task whose row is being dragged; empty when none.
    Q_PROPERTY(QString draggedTaskId READ draggedTaskId WRITE setDraggedTaskId NOTIFY draggedTaskIdChanged)

    // The inspector width the person chose; stored in the user defaults.
    Q_PROPERTY(double panelWidth READ panelWidth NOTIFY panelWidthChanged)
    // The width the screen has for its list and the inspector, from the view (0 where the inspector keeps the
    // chosen width whatever the screen's); and the inspector's width
    // beside it, which follows both that width and the chosen one.
    Q_PROPERTY(double availableWidth READ availableWidth WRITE setAvailableWidth NOTIFY inspectorWidthChanged)
    Q_PROPERTY(double inspectorWidth READ inspectorWidth NOTIFY inspectorWidthChanged)

public:
    static constexpr double panelMinWidth = 300;
    static constexpr double panelMaxWidth = 720;
    static constexpr double defaultPanelWidth = 380;

    explicit TaskBoardScreen(QObject* parent = nullptr);

    TaskBoardModel* board() const { return board_; }
    void setBoard(TaskBoardModel* board);
    QString grouping() const { return rhythm_ ? QStringLiteral("dailyRhythm") : QStringLiteral("flat"); }
    void setGrouping(const QString& grouping);
    bool showsCompletedToggleInToolbar() const { return completedToggle_; }
    void setShowsCompletedToggleInToolbar(bool on);
    bool suppressesDetailPanel() const { return suppressed_; }
    void setSuppressesDetailPanel(bool on);
    QString languageCode() const { return formats_.languageCode; }
    void setLanguageCode(const QString& code);
    LocalePreferences localePreferences() const { return formats_.preferences; }
    void setLocalePreferences(const LocalePreferences& preferences);
    bool usesProjectStatusFilters() const;
    QString projectStatusFilter() const { return filter_; }
    void setProjectStatusFilter(const QString& filter);
    bool showCompleted() const { return showCompleted_; }
    void setShowCompleted(bool on);

    const QList<TaskTableEntry>& entries() const { return entries_.items(); }
    QAbstractListModel* entryRows() { return &entries_; }
    const TaskBoardSnapshot& snapshot() const { return snapshot_; }
    int visibleCount() const { return int(snapshot_.visibleTasks.size()); }
    int upcomingCount() const { return snapshot_.upcomingCount; }
    int overdueCount() const { return snapshot_.overdueCount; }
    int completedCount() const { return snapshot_.completedCount; }
    QVariant statusSummary() const;
    bool showsAssignee() const { return showsAssignee_; }
    double tableMinimumWidth() const { return showsAssignee_ ? 632 : 524; }

    double panelWidth() const { return panelWidth_; }
    // A resize drag of the inspector's handle: the distance since the drag began, positive to the right.
    Q_INVOKABLE void dragPanel(double translation);
    Q_INVOKABLE void endPanelDrag();
    // The inspector's width beside a list of the available width: at least 300, at most 42 % of it unless
    // that is below 300, never more than the chosen width or 720.
    double inspectorWidth() const;
    double availableWidth() const { return availableWidth_; }
    void setAvailableWidth(double width);

    // A click on a row: selects it, or clears the selection when it was selected; nothing while the
    // inspector is suppressed.
    Q_INVOKABLE void selectTask(const QString& taskId);
    QString draggedTaskId() const { return draggedTaskId_; }
    void setDraggedTaskId(const QString& id);
    // A dragged row dropped on another: it takes that row's place.
    Q_INVOKABLE void dropOn(const QString& targetTaskId);
    // The drag ended, dropped or not.
    Q_INVOKABLE void finishDrag() { setDraggedTaskId({}); }
    // A task the host wants shown: selected when it is loaded; false leaves the request waiting.
    Q_INVOKABLE bool selectIfLoaded(const QString& taskId);

    Q_INVOKABLE void toggleBucket(const QString& bucket);
    // The task rows the table shows on either side of that task's row: the next one and the one before, as task
    // ids (each empty where there is none).
    Q_INVOKABLE QStringList rowsBeside(const QString& taskId) const;
    // The table line that shows that task's row; -1 when none does.
    Q_INVOKABLE int lineOfTask(const QString& taskId) const;

    // Rebuilds the lines from the model now (the model's signals do it on their own).
    void refresh();
    // Marks the selected row anew without rebuilding the lines.
    void refreshSelection();

Q_SIGNALS:
    void boardChanged();
    void optionsChanged();
    void summaryChanged();
    void panelWidthChanged();
    void inspectorWidthChanged();
    void draggedTaskIdChanged();

private:
    QList<TaskTableEntry> buildEntries() const;
    TaskTableEntry rowEntry(const YTask& task, int index, bool reorderable) const;
    void publish(QList<TaskTableEntry> entries);

    QPointer<TaskBoardModel> board_;
    bool rhythm_ = false;
    bool completedToggle_ = true;
    bool suppressed_ = false;
    QString filter_ = QStringLiteral("upcoming");
    bool showCompleted_ = false;
    taskrow::Formats formats_;
    QSet<QString> collapsed_;
    double panelWidth_ = defaultPanelWidth;
    double availableWidth_ = 0;
    std::optional<double> dragBaseWidth_;
    QString draggedTaskId_;

    TaskBoardSnapshot snapshot_;
    bool showsAssignee_ = false;
    QVariant summary_;
    GadgetListModel<TaskTableEntry> entries_;
};

} // namespace yorvane
