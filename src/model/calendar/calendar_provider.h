#pragma once

// Who holds a calendar the person imports from, and the state of a calendar account connected on the backend.
// Both read only their exact wire text: a provider or status the backend adds later gives no value, so the
// records carrying it can be left out rather than shown under a wrong name.

#include "model/wire_enum.h"

#include <array>
#include <utility>

namespace yorvane {

// "apple" is the backend's name for calendars read on this computer; it keeps that name on the wire.
enum class YCalendarProvider { google, microsoft, apple };

template <> struct WireStrings<YCalendarProvider> {
    static constexpr std::array table{std::pair{YCalendarProvider::google, u"google"},
                                      std::pair{YCalendarProvider::microsoft, u"microsoft"},
                                      std::pair{YCalendarProvider::apple, u"apple"}};
    static constexpr const char* name = "a calendar provider";
};

enum class YCalendarConnectionStatus { connected, needsReconnect, error, revoked };

template <> struct WireStrings<YCalendarConnectionStatus> {
    static constexpr std::array table{std::pair{YCalendarConnectionStatus::connected, u"connected"},
                                      std::pair{YCalendarConnectionStatus::needsReconnect, u"needs_reconnect"},
                                      std::pair{YCalendarConnectionStatus::error, u"error"},
                                      std::pair{YCalendarConnectionStatus::revoked, u"revoked"}};
    static constexpr const char* name = "a calendar connection status";
};

} // namespace yorvane
