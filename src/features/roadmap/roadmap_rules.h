#pragma once

#include "model/locale_preferences.h"
#include "model/roadmap/y_roadmap_item_kind.h"
#include "model/roadmap/y_roadmap_item_status.h"

#include <QDate>
#include <QString>
#include <QStringView>

#include <optional>

namespace yorvane::roadmap {

// ---- Labels (English: the views look them up) ----

QString statusLabel(YRoadmapItemStatus status);
// The theme colour a status is drawn in: "textTertiary", "accent", "warning" or "success".
QString statusTint(YRoadmapItemStatus status);
QString kindLabel(YRoadmapItemKind kind);
QString kindSymbol(YRoadmapItemKind kind);

// The stored day texts of an item as its date pill shows them, in the language: both days joined by " - ",
// "Starts" or "Target" before a single one; nothing without either.
std::optional<QString> rangeText(const std::optional<QString>& startOn, const std::optional<QString>& targetOn,
                                 const QString& languageCode);

// ---- What the tab shows under its composer ----

enum class Content { loading, loadError, empty, timeline };

struct ContentChoice {
    Content content = Content::empty;
    // The error banner above the empty state or the timeline.
    bool banner = false;

    bool operator==(const ContentChoice&) const = default;
};

// A load that started on an empty list shows its indicator, even over a message. The full-page error is for
// a failed load of an empty list only; any other message stands as a banner above what the list shows.
ContentChoice contentFor(bool loading, bool hasItems, bool hasError, bool errorFromLoad);
QString contentName(Content content);

// ---- Composer ----

// A title the composer can add: something left after trimming blanks and line breaks.
bool canAdd(const QString& title);
// Whether the days of a new item stand in order: a target before the start is a slip, said beside the days;
// a missing day puts nothing out of order.
bool daysInOrder(const QString& startOn, const QString& targetOn);
QString daysOutOfOrderMessage();

enum class ComposerArrangement { wide, twoRows, stacked };

// The first arrangement whose ideal width fits the available width; the stacked one when none does.
ComposerArrangement composerArrangement(double available, double wideWidth, double twoRowsWidth);
QString arrangementName(ComposerArrangement arrangement);

// ---- Date fields ----

// The day of a field's text: trimmed of blanks and line breaks, then read as a strict day key.
std::optional<QDate> dayOf(QStringView value);

// What a date field shows: its title without a day, else the day in the person's format and language.
QString dateFieldText(const QString& value, const QString& title, const QString& languageCode,
                      const LocalePreferences& preferences);

} // namespace yorvane::roadmap
