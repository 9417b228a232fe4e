#pragma once

#include "store/overview_snapshot.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace yorvane {

// What the planner needs of one overview item: which it is, the words of its reminder and when it is due.
struct OverviewNotificationCandidate {
    QString id;
    // The item kind's wire text ("vault_renewal"), part of the reminder's identifier.
    QString kindRawValue;
    // "Task", "Reminder", "Renewal", "Payment" or "Roadmap", in the person's language.
    QString kindLabel;
    QString title;
    // The project's name as it is, else "Personal" or "Project" in the person's language.
    QString sourceLabel;
    // "yyyy-MM-dd" as the item carries it.
    std::optional<QString> date;
    // The backend's date-time text as the item carries it.
    std::optional<QString> dueAt;
    bool completed = false;

    bool operator==(const OverviewNotificationCandidate&) const = default;

    // Every English word `from` may hand to `translate`.
    static const QStringList& translatedWords();

    // `translate` takes the English words to the person's language; none leaves them English.
    static OverviewNotificationCandidate from(
        const YOverviewItem& item, const std::function<QString(const QString&)>& translate = {});
};

} // namespace yorvane
