#pragma once

#include "core/async.h"
#include "core/gadget_list_model.h"
#include "features/kit/busy_ids.h"
#include "features/roadmap/roadmap_entry.h"
#include "features/roadmap/roadmap_rules.h"
#include "model/roadmap/y_roadmap_item.h"
#include "store/data_store_handle.h"
#include "store/roadmap_store.h"

#include <QAbstractListModel>
#include <QList>
#include <QLoggingCategory>
#include <QObject>
#include <QSet>
#include <QString>
#include <QUuid>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

namespace yorvane {

Q_DECLARE_LOGGING_CATEGORY(lcRoadmap)

// The roadmap of one project while its tab is open: the items in the order shown, the items a change runs
// on, and the message of the last failure. It loads the list, adds items and applies the rows' actions (status,
// progress step, delete) through the store, patching the list with the store's answer; it never reads the
// whole list again after a change.
//
// A load keeps the list on screen and shows its indicator only over an empty one; an answer overtaken by a
// newer load (of this or another project) is dropped. Changes are not serialised: each marks its item busy
// until it ends, and their answers are applied in the order they arrive. Every operation publishes once
// (`changed`) when it ends; the rows reach views through `items`.
class RoadmapBoardModel : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(yorvane::DataStoreHandle store READ store WRITE setStore NOTIFY storeChanged)
    // RoadmapEntry rows.
    Q_PROPERTY(QAbstractListModel* items READ itemRows CONSTANT)
    Q_PROPERTY(int count READ count NOTIFY changed)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY changed)
    Q_PROPERTY(QString errorMessage READ errorMessageText NOTIFY changed)
    // What stands under the composer: "loading", "loadError", "empty" or "timeline".
    Q_PROPERTY(QString content READ contentText NOTIFY changed)
    // The message as a banner above the empty state or the timeline.
    Q_PROPERTY(bool showsBanner READ showsBanner NOTIFY changed)
    Q_PROPERTY(qint64 nextPosition READ nextPosition NOTIFY changed)

public:
    explicit RoadmapBoardModel(QObject* parent = nullptr);
    explicit RoadmapBoardModel(std::shared_ptr<RoadmapStore> store, QObject* parent = nullptr);
    ~RoadmapBoardModel() override;

    // ---- State ----

    const QList<YRoadmapItem>& items() const { return items_; }
    bool isLoading() const { return loading_; }
    const std::optional<QString>& errorMessage() const { return errorMessage_; }
    // Items with a change in flight.
    const QSet<QUuid>& busyItemIds() const { return running_.ids(); }
    roadmap::ContentChoice contentChoice() const;
    // One more than the highest position shown; 0 for an empty roadmap.
    qint64 nextPosition() const;

    // ---- Actions ----

    void load(const QUuid& projectId);
    // Sends the status even when the item has it already; the store's answer (with the progress it derives
    // from the status) replaces the item.
    void updateStatus(const YRoadmapItem& item, YRoadmapItemStatus status);
    // Sends the stepped progress held within 0 to 100, even when that is the stored value.
    void adjustProgress(const YRoadmapItem& item, qint64 delta);
    void deleteItem(const YRoadmapItem& item);
    // A planned item of the trimmed title in the project last loaded, after the highest position shown; blank
    // days are sent as absent. False (and nothing sent) for a blank title or before any load. A failure
    // announces addFailed with the title as given.
    bool add(const QString& title, YRoadmapItemKind kind, const QString& startOn, const QString& targetOn);

    // ---- The same for views, by text ----

    Q_INVOKABLE void load(const QString& projectId);
    Q_INVOKABLE void updateStatus(const QString& itemId, const QString& status);
    Q_INVOKABLE void adjustProgress(const QString& itemId, int delta);
    Q_INVOKABLE void deleteItem(const QString& itemId);
    Q_INVOKABLE bool add(const QString& title, const QString& kind, const QString& startOn, const QString& targetOn);
    // The title of a shown item; empty for an id not shown.
    Q_INVOKABLE QString itemTitle(const QString& itemId) const;

    // ---- Property plumbing ----

    DataStoreHandle store() const { return handle_; }
    void setStore(const DataStoreHandle& handle);
    QAbstractListModel* itemRows() { return &rows_; }
    const GadgetListModel<RoadmapEntry>& rows() const { return rows_; }
    int count() const { return int(items_.size()); }
    QString errorMessageText() const { return errorMessage_.value_or(QString()); }
    QString contentText() const { return roadmap::contentName(contentChoice().content); }
    bool showsBanner() const { return contentChoice().banner; }

Q_SIGNALS:
    void storeChanged();
    void changed();
    // An add failed; the view may give the title back to an empty field.
    void addFailed(const QString& title);

private:
    // What views read besides the rows, to tell whether an operation changed any of it.
    struct Published {
        int count = 0;
        bool loading = false;
        std::optional<QString> errorMessage;
        roadmap::ContentChoice content;
        qint64 nextPosition = 0;

        bool operator==(const Published&) const = default;
    };

    std::optional<YRoadmapItem> shownItem(const QString& itemId) const;
    void update(const YRoadmapItem& item, const UpdateRoadmapItemBody& body);
    void succeeded();
    void failed(const QString& message, bool fromLoad = false);
    // Publishes the rows and, when any of it changed, the rest once.
    void publish();
    bool hasStore() const;

    DataStoreHandle handle_;
    std::shared_ptr<RoadmapStore> store_;

    QList<YRoadmapItem> items_;
    GadgetListModel<RoadmapEntry> rows_;
    bool loading_ = false;
    std::optional<QString> errorMessage_;
    bool errorFromLoad_ = false;
    // The item stays busy while any of its changes runs: the status menu takes a second choice while the first
    // is on its way.
    BusyIds running_{BusyIds::Marks::counted};
    std::optional<QUuid> projectId_;
    Generation loadGeneration_;
    Published published_;
};

} // namespace yorvane
