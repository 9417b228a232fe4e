#pragma once

#include "model/roadmap/y_roadmap_item.h"

#include <QMetaType>
#include <QString>

namespace yorvane {

// One row of the roadmap timeline as its delegate draws it: the item, its place on the rail and what its
// buttons may do now. Labels are English; the views look them up.
struct RoadmapEntry {
    Q_GADGET

    Q_PROPERTY(QString itemId READ itemId)
    Q_PROPERTY(QString title READ title)
    Q_PROPERTY(QString description READ description)
    Q_PROPERTY(bool showsDescription READ showsDescription)
    Q_PROPERTY(QString kind READ kind)
    Q_PROPERTY(QString kindLabel READ kindLabel)
    Q_PROPERTY(QString kindSymbol READ kindSymbol)
    Q_PROPERTY(QString status READ status)
    Q_PROPERTY(QString statusLabel READ statusLabel)
    Q_PROPERTY(QString statusTint READ statusTint)
    // Stored day texts; empty when absent.
    Q_PROPERTY(QString startOn READ startOn)
    Q_PROPERTY(QString targetOn READ targetOn)
    Q_PROPERTY(int progress READ progress)
    Q_PROPERTY(int stepNumber MEMBER stepNumber)
    Q_PROPERTY(bool isFirst MEMBER isFirst)
    Q_PROPERTY(bool isLast MEMBER isLast)
    Q_PROPERTY(bool isBusy MEMBER isBusy)
    Q_PROPERTY(bool canDecrease READ canDecrease)
    Q_PROPERTY(bool canIncrease READ canIncrease)
    Q_PROPERTY(bool canDelete READ canDelete)

public:
    YRoadmapItem item;
    int stepNumber = 0;
    bool isFirst = false;
    bool isLast = false;
    bool isBusy = false;

    bool operator==(const RoadmapEntry&) const = default;

    QString itemId() const;
    QString title() const { return item.title; }
    QString description() const { return item.description.value_or(QString()); }
    // A description of blanks still shows; only an absent or empty one does not.
    bool showsDescription() const { return item.description && !item.description->isEmpty(); }
    QString kind() const { return item.kindText(); }
    QString kindLabel() const;
    QString kindSymbol() const;
    QString status() const { return item.statusText(); }
    QString statusLabel() const;
    QString statusTint() const;
    QString startOn() const { return item.startOn.value_or(QString()); }
    QString targetOn() const { return item.targetOn.value_or(QString()); }
    int progress() const { return int(item.progressPercent); }
    // Equalities, not ranges: a stored value outside 0 to 100 leaves both steps open.
    bool canDecrease() const { return !isBusy && item.progressPercent != 0; }
    bool canIncrease() const { return !isBusy && item.progressPercent != 100; }
    bool canDelete() const { return !isBusy; }
};

} // namespace yorvane

Q_DECLARE_METATYPE(yorvane::RoadmapEntry)
