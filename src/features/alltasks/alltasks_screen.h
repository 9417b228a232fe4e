#pragma once

#include "core/gadget_list_model.h"
#include "features/alltasks/alltasks_inspector.h"
#include "features/alltasks/alltasks_model.h"
#include "features/alltasks/alltasks_pipeline.h"
#include "features/alltasks/alltasks_reminder_editor.h"
#include "features/alltasks/alltasks_row_entry.h"
#include "features/alltasks/alltasks_rows.h"
#include "features/kit/publisher.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace yorvane {

// The widths of the work and reminders tabs' content (AllTasksScreen::layout).
struct AllTasksContentLayout {
    Q_GADGET
    QML_VALUE_TYPE(allTasksContentLayout)
    Q_PROPERTY(double availableWidth MEMBER availableWidth)
    Q_PROPERTY(double panelWidth MEMBER panelWidth)
    Q_PROPERTY(double gap MEMBER gap)
    Q_PROPERTY(double listWidth MEMBER listWidth)
    Q_PROPERTY(double totalWidth MEMBER totalWidth)

public:
    double availableWidth = 0;
    double panelWidth = 0;
    double gap = 0;
    double listWidth = 0;
    double totalWidth = 0;

    bool operator==(const AllTasksContentLayout&) const = default;
};

// The view state of the All Tasks screen: the tab, the status filter, each tab's category, the work project,
// the selected row and whether the inspector shows it. Every choice goes through one of its actions, which
// also end the selection where a choice makes it meaningless; the rows follow through `rows`. It asks the
// model to fetch the task records of the listed work ahead whenever that set of rows changes, so the work tab
// can offer its categories.
class AllTasksScreen : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(yorvane::AllTasksModel* model READ model WRITE setModel NOTIFY changed)
    Q_PROPERTY(yorvane::AllTasksRows* rows READ rows CONSTANT)
    // The editor of the selected manual reminder; it follows the selection.
    Q_PROPERTY(yorvane::AllTasksReminderEditor* reminderEditor READ reminderEditor CONSTANT)
    Q_PROPERTY(QString tab READ tab NOTIFY changed)
    Q_PROPERTY(QString statusFilter READ statusFilter NOTIFY changed)
    // The selected tab's category; empty for all.
    Q_PROPERTY(QString categoryFilter READ categoryFilter NOTIFY changed)
    Q_PROPERTY(QString workProjectId READ workProjectId NOTIFY changed)
    Q_PROPERTY(QString selectedItemId READ selectedItemId NOTIFY changed)
    Q_PROPERTY(bool inspectorPresented READ inspectorPresented NOTIFY changed)
    // The selected row when the list shows it.
    Q_PROPERTY(bool hasSelectedRow READ hasSelectedRow NOTIFY changed)
    Q_PROPERTY(yorvane::AllTasksRowEntry selectedRow READ selectedRow NOTIFY changed)
    // What the inspector needs of the selected row beyond its entry; empty without one.
    Q_PROPERTY(QString selectedKind READ selectedKind NOTIFY changed)
    Q_PROPERTY(QString selectedSourceId READ selectedSourceId NOTIFY changed)
    Q_PROPERTY(QString selectedScope READ selectedScope NOTIFY changed)
    Q_PROPERTY(QString selectedProjectId READ selectedProjectId NOTIFY changed)
    // The inspector of the selected row when it is not a project task; no item without a shown row.
    Q_PROPERTY(yorvane::AllTasksInspectorEntry inspectorEntry READ inspectorEntry NOTIFY changed)
    // Its tabs' fields (AllTasksInspectorField rows) and its checklist's lines (AllTasksChecklistLine rows),
    // patched as the entry changes, so that a changed field redraws only its own line.
    Q_PROPERTY(QAbstractListModel* inspectorDetails READ inspectorDetailRows CONSTANT)
    Q_PROPERTY(QAbstractListModel* inspectorActivity READ inspectorActivityRows CONSTANT)
    Q_PROPERTY(QAbstractListModel* inspectorLinked READ inspectorLinkedRows CONSTANT)
    Q_PROPERTY(QAbstractListModel* checklistLines READ checklistLineRows CONSTANT)
    // The work tab's chosen project, or the Projects list without one.
    Q_PROPERTY(bool hasWorkProject READ hasWorkProject NOTIFY changed)
    // The inspector's width as the task boards store it (they alone change it); read again whenever it opens.
    Q_PROPERTY(double storedPanelWidth READ storedPanelWidth NOTIFY changed)

public:
    explicit AllTasksScreen(QObject* parent = nullptr);

    AllTasksModel* model() const { return model_; }
    void setModel(AllTasksModel* model);
    AllTasksRows* rows() { return &rows_; }
    AllTasksReminderEditor* reminderEditor() { return &editor_; }
    const QString& tab() const { return rows_.tab(); }
    const QString& statusFilter() const { return rows_.statusFilter(); }
    QString categoryFilter() const { return categoryFilters_.value(tab()); }
    const QString& workProjectId() const { return workProjectId_; }
    const QString& selectedItemId() const { return selectedItemId_; }
    bool inspectorPresented() const { return inspectorPresented_; }
    bool hasSelectedRow() const { return selectedItem_.has_value(); }
    AllTasksRowEntry selectedRow() const;
    const std::optional<YOverviewItem>& selectedItem() const { return selectedItem_; }
    QString selectedKind() const { return selectedItem_ ? selectedItem_->kindText() : QString(); }
    QString selectedSourceId() const { return selectedItem_ ? selectedItem_->sourceId : QString(); }
    QString selectedScope() const { return selectedItem_ ? selectedItem_->scopeText() : QString(); }
    QString selectedProjectId() const
    {
        return selectedItem_ && selectedItem_->projectId ? selectedItem_->projectId->toString(QUuid::WithoutBraces)
                                                          : QString();
    }
    bool hasWorkProject() const { return !workProjectId_.isEmpty(); }
    const AllTasksInspectorEntry& inspectorEntry() const { return inspectorEntry_; }
    const GadgetListModel<AllTasksInspectorField>& inspectorDetails() const { return details_; }
    const GadgetListModel<AllTasksChecklistLine>& checklistLines() const { return checklistLines_; }
    QAbstractListModel* inspectorDetailRows() { return &details_; }
    QAbstractListModel* inspectorActivityRows() { return &activity_; }
    QAbstractListModel* inspectorLinkedRows() { return &linked_; }
    QAbstractListModel* checklistLineRows() { return &checklistLines_; }
    double storedPanelWidth() const { return storedPanelWidth_; }
    static inline const QString panelWidthKey = QStringLiteral("yorvane.taskPanel.width");

    // Each ends the selection.
    Q_INVOKABLE void selectTab(const QString& tab);
    Q_INVOKABLE void selectStatusFilter(const QString& filter);
    // Empty (or blank) for all categories.
    Q_INVOKABLE void selectCategory(const QString& label);
    // Choosing the chosen project again shows all projects; the work tab's category is cleared either way.
    Q_INVOKABLE void selectWorkProject(const QString& projectId);

    // Opens the inspector on a row, or closes it when that row is already open; fetches a task's record.
    Q_INVOKABLE void selectItem(const QString& itemId);
    Q_INVOKABLE void closeInspector(bool reload);
    // Applied in one step: the tab and status it picks keep the selection it makes. An empty target id only
    // switches to the tab (when one is given).
    Q_INVOKABLE void applyNavigationTarget(const QString& targetId, const QString& targetTab);
    // The reminders window grows by 30 days up to 180 and is read again; false when it is already at its end.
    Q_INVOKABLE bool extendWindow();

    Q_INVOKABLE yorvane::AllTasksContentLayout layout(double screenWidth, double storedPanelWidth) const;

Q_SIGNALS:
    void changed();

private:
    using Publication = Publisher::Scope;
    void clearSelection();
    void followRows();
    void readPanelWidth();
    AllTasksInspectorEntry presentSelection() const;
    void setInspectorEntry(AllTasksInspectorEntry entry);

    QPointer<AllTasksModel> model_;
    AllTasksRows rows_;
    AllTasksReminderEditor editor_;
    QString editorItemId_;
    QHash<QString, QString> categoryFilters_;
    QString workProjectId_;
    QString selectedItemId_;
    bool inspectorPresented_ = false;
    std::optional<YOverviewItem> selectedItem_;
    std::optional<AllTasksRowEntry> selectedEntry_;
    AllTasksInspectorEntry inspectorEntry_;
    GadgetListModel<AllTasksInspectorField> details_;
    GadgetListModel<AllTasksInspectorField> activity_;
    GadgetListModel<AllTasksInspectorField> linked_;
    GadgetListModel<AllTasksChecklistLine> checklistLines_;
    QString preloadedKey_;
    quint64 preloadedGeneration_ = 0;
    // An action that changes several inputs tells once, however often the rows published meanwhile.
    Publisher publisher_{[this] { Q_EMIT changed(); }};
    double storedPanelWidth_ = 380;
};

} // namespace yorvane

Q_DECLARE_METATYPE(yorvane::AllTasksContentLayout)
