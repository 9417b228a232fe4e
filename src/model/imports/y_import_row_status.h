/*
 * Defines the four outcomes of a row and pairs each with its text in JSON. YImportRowReport reads
 * and writes its status through this pairing, so a new enumerator needs a pair in the table too.
 */
#pragma once

#include "model/wire_enum.h"

#include <array>
#include <utility>

namespace yorvane {

// The outcome of one imported CSV row.
enum class YImportRowStatus { valid, imported, skipped, error };

template <> struct WireStrings<YImportRowStatus> {
    static constexpr std::array table{std::pair{YImportRowStatus::valid, u"valid"},
                                      std::pair{YImportRowStatus::imported, u"imported"},
                                      std::pair{YImportRowStatus::skipped, u"skipped"},
                                      std::pair{YImportRowStatus::error, u"error"}};
    static constexpr const char* name = "a row status";
};

} // namespace yorvane
