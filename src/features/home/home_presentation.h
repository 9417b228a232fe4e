#pragma once

#include "model/locale_preferences.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace yorvane {

// What the home views derive from their inputs: the arrangement and widths for the space they are given and
// the texts built from pieces. Views bind to these and decide nothing themselves.
class HomePresentation : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // The width inside the page container: at most 1944, never below 320.
    Q_INVOKABLE static double contentWidth(double width);
    // The wide arrangement's side column: 22 % of the content, between 300 and 350.
    Q_INVOKABLE static double sideWidth(double width);
    // "wide" from a content width of 1120, "medium" from 700, else "narrow".
    Q_INVOKABLE static QString arrangement(double width);
    // "Open All Tasks" below ten items of the day, else "View all N in All Tasks", translated.
    Q_INVOKABLE static QString focusFooter(int todayCount, const QString& languageCode);
    // What decides when the weather is read again: the setup revision, the language, the country and the clock
    // ("0|en|GB|h24").
    Q_INVOKABLE static QString weatherToken(int setupRevision, const QString& languageCode,
                                            const yorvane::LocalePreferences& preferences);
    // The local and cloud card's connection pill ("Synced", English; the pill translates it), its palette tint,
    // and the line under the counts (empty for none), from the connection's kind and message.
    Q_INVOKABLE static QString connectionLabel(const QString& kind);
    Q_INVOKABLE static QString connectionTint(const QString& kind);
    Q_INVOKABLE static QString connectionDetail(const QString& kind, const QString& message,
                                                const QString& languageCode);
    // "1 renewal" or "N renewals", translated.
    Q_INVOKABLE static QString renewalsText(int count, const QString& languageCode);
    // Whether a finance project row shows its wide layout in this width.
    Q_INVOKABLE static bool financeRowFitsWide(double width);
    // The refresh banner's text: "Refresh failed: " translated, then the error as it came.
    Q_INVOKABLE static QString refreshFailed(const QString& message, const QString& languageCode);
};

} // namespace yorvane
