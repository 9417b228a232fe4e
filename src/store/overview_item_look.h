#pragma once

// How an overview item's kind is named and coloured. One table for every view of dated work (All Tasks,
// Agenda, Home), so that a payment or a renewal looks the same wherever it appears. Colours are palette token
// names ("info", "warning"), read from the theme in force when a view draws.

#include "store/overview_snapshot.h"

#include <QString>

namespace yorvane {

// "Project task", "Personal task", "Reminder", "Renewal", "Payment" or "Roadmap" (English; the caller
// translates).
QString overviewKindLabel(YOverviewItemKind kind, YTaskScope scope);
QString overviewKindLabel(const YOverviewItem& item);
// The kind in one word, whatever the task's scope: "Task", "Reminder", "Renewal", "Payment" or "Roadmap"
// (English; the caller translates).
QString overviewKindWord(YOverviewItemKind kind);

// The kind's symbol name: "checkmark.circle" for a task, "bell", "key.fill", "receipt" or "map".
QString overviewKindSymbol(YOverviewItemKind kind);

QString overviewKindTint(YOverviewItemKind kind, YTaskScope scope);
QString overviewKindTint(const YOverviewItem& item);

} // namespace yorvane
