#pragma once

#include <QObject>
#include <QString>

namespace yorvane {

// One row of the today focus card: an overview item as the row shows it.
struct HomeFocusEntry {
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(bool completed MEMBER completed)
    Q_PROPERTY(bool isTask MEMBER isTask)
    Q_PROPERTY(bool toggling MEMBER toggling)
    Q_PROPERTY(QString symbol MEMBER symbol)
    Q_PROPERTY(QString tint MEMBER tint)
    Q_PROPERTY(QString timeLabel MEMBER timeLabel)
    Q_PROPERTY(QString sourceLabel MEMBER sourceLabel)
    Q_PROPERTY(bool personal MEMBER personal)

public:
    QString id;
    QString title;
    bool completed = false;
    // Only tasks are ticked in place; other kinds show their symbol.
    bool isTask = false;
    bool toggling = false;
    QString symbol;
    // A palette token name.
    QString tint;
    // The due time in the person's clock; empty without one.
    QString timeLabel;
    QString sourceLabel;
    bool personal = false;

    bool operator==(const HomeFocusEntry&) const = default;
};

// One row of the project pulse card.
struct HomePulseEntry {
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString initials MEMBER initials)
    Q_PROPERTY(QString statusLabel MEMBER statusLabel)
    Q_PROPERTY(QString statusTint MEMBER statusTint)
    Q_PROPERTY(QString modeLabel MEMBER modeLabel)
    Q_PROPERTY(QString progressText MEMBER progressText)
    Q_PROPERTY(double progress MEMBER progress)

public:
    QString id;
    QString name;
    QString initials;
    // English; the view translates.
    QString statusLabel;
    QString statusTint;
    QString modeLabel;
    QString progressText;
    double progress = 0;

    bool operator==(const HomePulseEntry&) const = default;
};

} // namespace yorvane
