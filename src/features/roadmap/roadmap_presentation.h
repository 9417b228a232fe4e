#pragma once

#include "model/locale_preferences.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace yorvane {

// What the roadmap views derive from values: the date pill, the date fields' texts and days, the composer's
// arrangement, the choices of the status menu and the delete question. English texts are looked up here
// only where a text is built from pieces; fixed labels go back to the views as keys.
class RoadmapPresentation : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit RoadmapPresentation(QObject* parent = nullptr);

    // The date pill of an item's stored day texts (empty for absent); empty when it shows none.
    Q_INVOKABLE static QString rangeText(const QString& startOn, const QString& targetOn, const QString& languageCode);

    // "wide", "twoRows" or "stacked".
    Q_INVOKABLE static QString composerArrangement(double available, double wideWidth, double twoRowsWidth);
    Q_INVOKABLE static bool canAdd(const QString& title);
    // With the days: the title can be added and the days stand in order.
    Q_INVOKABLE static bool canAddWithDays(const QString& title, const QString& startOn, const QString& targetOn);
    // What is wrong with the days, in English (the view looks it up); empty when nothing is.
    Q_INVOKABLE static QString daysProblem(const QString& startOn, const QString& targetOn);

    // A date field: whether its text holds a day, what it shows, the moment its popover opens on (the day,
    // or now without one) and the day text a picked moment writes (in the person's zone).
    Q_INVOKABLE static bool hasDay(const QString& value);
    Q_INVOKABLE static QString dateFieldText(const QString& value, const QString& title, const QString& languageCode,
                                             const yorvane::LocalePreferences& preferences);
    Q_INVOKABLE static QDateTime selectionFor(const QString& value);
    Q_INVOKABLE static QString dayText(const QDateTime& selection);

    // The status menu's choices in order: value (the wire text), label (English) and tint.
    Q_INVOKABLE static QVariantList statusChoices();
    // The kind field's segments in order: value, label (English) and symbol.
    Q_INVOKABLE static QVariantList kindChoices();

    Q_INVOKABLE static QString deleteTitle(const QString& itemTitle, const QString& languageCode);
};

} // namespace yorvane
