#pragma once

#include "model/locale_preferences.h"

#include <QDateTime>
#include <QObject>
#include <QTimeZone>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace yorvane {

// The texts and counts of the notification drawer that follow from its tab, its segment and the two
// counters (unread in total, pending invites), in the language given (English when none is).
class NotificationDrawerTexts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE static QString summaryTitle(const QString& tab, const QString& segment, int totalUnread,
                                            int pendingInvites, const QString& languageCode = QStringLiteral("en"));
    Q_INVOKABLE static QString summarySubtitle(const QString& tab, const QString& segment, int totalUnread,
                                               int pendingInvites,
                                               const QString& languageCode = QStringLiteral("en"));
    // The badge of a segment; -1 when it has none.
    Q_INVOKABLE static int segmentBadge(const QString& tab, const QString& segment, int totalUnread,
                                        int pendingInvites);
    // A tab or segment badge: the count, capped at "99+".
    Q_INVOKABLE static QString badgeText(int count);
    // The header badge: the full count and " unread".
    Q_INVOKABLE static QString unreadBadge(int totalUnread, const QString& languageCode = QStringLiteral("en"));
    // The empty state of the list; the English texts are the keys of their translations.
    Q_INVOKABLE static QString emptyTitle(const QString& tab, const QString& segment);
    Q_INVOKABLE static QString emptyMessage(const QString& tab, const QString& segment);
    // When a notification happened, as its row shows it: medium date and short time in the person's language,
    // country and hour cycle, in this computer's time zone.
    Q_INVOKABLE static QString dateTimeLabel(const QDateTime& eventAt, const QString& languageCode,
                                             const yorvane::LocalePreferences& preferences);
    static QString dateTimeLabel(const QDateTime& eventAt, const QString& localeId, const QTimeZone& zone);
    // How an action message is tinted: "success", "warning" or "info".
    Q_INVOKABLE static QString messageTint(const QString& message);
};

} // namespace yorvane
