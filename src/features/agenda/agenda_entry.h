#pragma once

// What the Agenda's views show, one gadget per kind of row, with every text worked out in the model (English
// texts already looked up in the interface language; dates in the person's locale). Colours are palette token
// names, read from the theme in force when a view draws.

#include <QAbstractListModel>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace yorvane {

// One chip of the kind filter bar.
struct AgendaFilterEntry {
    Q_GADGET
    QML_VALUE_TYPE(agendaFilterEntry)
    Q_PROPERTY(QString raw MEMBER raw)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString symbol MEMBER symbol)
    Q_PROPERTY(int count MEMBER count)
    Q_PROPERTY(bool selected MEMBER selected)

public:
    QString raw;
    QString title;
    QString symbol;
    int count = 0;
    bool selected = false;
    bool operator==(const AgendaFilterEntry&) const = default;
};

// One chip of the dates strip.
struct AgendaDayChipEntry {
    Q_GADGET
    QML_VALUE_TYPE(agendaDayChipEntry)
    Q_PROPERTY(QString key MEMBER key)
    Q_PROPERTY(QString monthShort MEMBER monthShort)
    Q_PROPERTY(QString dayNumber MEMBER dayNumber)
    Q_PROPERTY(QString weekday MEMBER weekday)
    Q_PROPERTY(QString countText MEMBER countText)
    Q_PROPERTY(bool selected MEMBER selected)

public:
    QString key;
    QString monthShort;
    QString dayNumber;
    QString weekday;
    QString countText;
    bool selected = false;
    bool operator==(const AgendaDayChipEntry&) const = default;
};

// A month or a year of the month-year picker.
struct AgendaPickerEntry {
    Q_GADGET
    QML_VALUE_TYPE(agendaPickerEntry)
    Q_PROPERTY(int value MEMBER value)
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(bool selected MEMBER selected)

public:
    int value = 0;
    QString label;
    bool selected = false;
    bool operator==(const AgendaPickerEntry&) const = default;
};

// One item as every presentation shows it.
struct AgendaItemEntry {
    Q_GADGET
    QML_VALUE_TYPE(agendaItemEntry)
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString kindLabel MEMBER kindLabel)
    Q_PROPERTY(QString kindSymbol MEMBER kindSymbol)
    Q_PROPERTY(QString tint MEMBER tint)
    Q_PROPERTY(QString clockText MEMBER clockText)
    Q_PROPERTY(QString sourceLabel MEMBER sourceLabel)
    Q_PROPERTY(QString metaText MEMBER metaText)
    Q_PROPERTY(QString amountText MEMBER amountText)
    Q_PROPERTY(QString statusText MEMBER statusText)
    Q_PROPERTY(QString monthShort MEMBER monthShort)
    Q_PROPERTY(QString dayShort MEMBER dayShort)
    Q_PROPERTY(bool completed MEMBER completed)
    Q_PROPERTY(bool selected MEMBER selected)

public:
    QString id;
    QString title;
    QString kindLabel;
    QString kindSymbol;
    QString tint;
    QString clockText;
    QString sourceLabel;
    QString metaText;
    QString amountText;
    QString statusText;
    QString monthShort;
    QString dayShort;
    bool completed = false;
    bool selected = false;
    bool operator==(const AgendaItemEntry&) const = default;
};

// One hour of the timeline with the items placed in it: `items` is the hour's own list of AgendaItemEntry
// rows, the same object for as long as the hour is shown, so that a change inside the hour patches that list
// and its views keep their delegates.
struct AgendaHourEntry {
    Q_GADGET
    QML_VALUE_TYPE(agendaHourEntry)
    Q_PROPERTY(int hour MEMBER hour)
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(double rowHeight MEMBER rowHeight)
    Q_PROPERTY(int count MEMBER count)
    Q_PROPERTY(QAbstractListModel* items MEMBER items)

public:
    int hour = 0;
    QString label;
    double rowHeight = 0;
    int count = 0;
    QAbstractListModel* items = nullptr;
    bool operator==(const AgendaHourEntry&) const = default;
};

// One line of the timeline as a list makes it, so that only the lines on screen are made: an hour's heading
// ("hour", `lineHeight` leaves room for its items or the empty hour), an item placed in the hour above ("item"),
// the heading of the untimed items ("anytime", `label` their count) or one of them ("anytimeItem"). `lineTop` is
// where the line starts in the day's timeline, so a view places it without laying out the lines above.
struct AgendaTimelineLine {
    Q_GADGET
    QML_VALUE_TYPE(agendaTimelineLine)
    Q_PROPERTY(QString key MEMBER key)
    Q_PROPERTY(QString kind MEMBER kind)
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(double lineHeight MEMBER lineHeight)
    Q_PROPERTY(double lineTop MEMBER lineTop)
    Q_PROPERTY(yorvane::AgendaItemEntry entry MEMBER entry)

public:
    QString key;
    QString kind;
    QString label;
    double lineHeight = 0;
    double lineTop = 0;
    AgendaItemEntry entry;
    bool operator==(const AgendaTimelineLine&) const = default;
};

// One day card of the list presentation with its rows: `items` is the day's own list of AgendaItemEntry
// rows, kept like an hour's.
struct AgendaGroupEntry {
    Q_GADGET
    QML_VALUE_TYPE(agendaGroupEntry)
    Q_PROPERTY(QString date MEMBER date)
    Q_PROPERTY(QString dateText MEMBER dateText)
    Q_PROPERTY(QString monthShort MEMBER monthShort)
    Q_PROPERTY(QString dayShort MEMBER dayShort)
    Q_PROPERTY(int count MEMBER count)
    Q_PROPERTY(bool selectedDay MEMBER selectedDay)
    Q_PROPERTY(QAbstractListModel* items MEMBER items)

public:
    QString date;
    QString dateText;
    QString monthShort;
    QString dayShort;
    int count = 0;
    bool selectedDay = false;
    QAbstractListModel* items = nullptr;
    bool operator==(const AgendaGroupEntry&) const = default;
};

// One line of the detail card's facts.
struct AgendaDetailRow {
    Q_GADGET
    QML_VALUE_TYPE(agendaDetailRow)
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(QString value MEMBER value)

public:
    QString label;
    QString value;
    bool operator==(const AgendaDetailRow&) const = default;
};

// The selected item as the detail card shows it.
struct AgendaDetailEntry {
    Q_GADGET
    QML_VALUE_TYPE(agendaDetailEntry)
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString kindLabel MEMBER kindLabel)
    Q_PROPERTY(QString tint MEMBER tint)
    Q_PROPERTY(QString headerSymbol MEMBER headerSymbol)
    Q_PROPERTY(bool showsSource MEMBER showsSource)
    Q_PROPERTY(QString sourceSymbol MEMBER sourceSymbol)
    Q_PROPERTY(QString sourceTitle MEMBER sourceTitle)
    Q_PROPERTY(QString actionTitle MEMBER actionTitle)
    Q_PROPERTY(QString actionSymbol MEMBER actionSymbol)
    Q_PROPERTY(bool completed MEMBER completed)
    Q_PROPERTY(bool generated MEMBER generated)
    Q_PROPERTY(QVariantList rows MEMBER rows)

public:
    QString id;
    QString title;
    QString kindLabel;
    QString tint;
    QString headerSymbol;
    bool showsSource = false;
    QString sourceSymbol;
    QString sourceTitle;
    // Empty for an item without a quick action.
    QString actionTitle;
    QString actionSymbol;
    bool completed = false;
    bool generated = false;
    // AgendaDetailRow values.
    QVariantList rows;
    bool operator==(const AgendaDetailEntry&) const = default;
};

// Where opening an item's source leads; the module's host applies it to the navigation.
struct AgendaSourceTarget {
    Q_GADGET
    QML_VALUE_TYPE(agendaSourceTarget)
    Q_PROPERTY(QString module MEMBER module)
    Q_PROPERTY(QUuid projectId MEMBER projectId)
    Q_PROPERTY(QString projectTab MEMBER projectTab)
    Q_PROPERTY(bool setsTaskId MEMBER setsTaskId)
    // The null id when the task's id does not read: the target is then cleared.
    Q_PROPERTY(QUuid taskId MEMBER taskId)
    Q_PROPERTY(QString personalSection MEMBER personalSection)
    Q_PROPERTY(QString allTasksId MEMBER allTasksId)
    Q_PROPERTY(QString allTasksTab MEMBER allTasksTab)

public:
    QString module;
    QUuid projectId;
    QString projectTab;
    bool setsTaskId = false;
    QUuid taskId;
    QString personalSection;
    QString allTasksId;
    QString allTasksTab;
    bool operator==(const AgendaSourceTarget&) const = default;
};

} // namespace yorvane
