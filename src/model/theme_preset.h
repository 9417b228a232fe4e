/*
 * Defines the theme presets and pairs each with its text, which UserProfile hands out as its
 * themePreset property.
 */
#pragma once

#include "model/wire_enum.h"

#include <array>
#include <utility>

namespace yorvane {

// The interface theme preset a profile stores; each case's name is its string value. The palettes
// themselves belong to the design system.
enum class ThemePreset {
    // As the first enumerator this is also what a value-initialised ThemePreset holds, which is
    // why UserProfile names its own default explicitly.
    yorvane,
    yorvaneLightGlassy,
    // The preset a new UserProfile starts with, set both as the field's default and in
    // UserProfile::empty().
    yorvaneDarkGlassy,
    glassy,
    lightCalm,
    dark,
    midnight,
    sepia,
    forest,
    graphite,
    yorvaneFullGlassy,
};

template <> struct WireStrings<ThemePreset> {
    // The texts match the enumerators letter for letter, capitals included. They are separate
    // literals, so renaming an enumerator leaves its text unchanged.
    static constexpr std::array table{std::pair{ThemePreset::yorvane, u"yorvane"},
                                      std::pair{ThemePreset::yorvaneLightGlassy, u"yorvaneLightGlassy"},
                                      std::pair{ThemePreset::yorvaneDarkGlassy, u"yorvaneDarkGlassy"},
                                      std::pair{ThemePreset::glassy, u"glassy"},
                                      std::pair{ThemePreset::lightCalm, u"lightCalm"},
                                      std::pair{ThemePreset::dark, u"dark"},
                                      std::pair{ThemePreset::midnight, u"midnight"},
                                      std::pair{ThemePreset::sepia, u"sepia"},
                                      std::pair{ThemePreset::forest, u"forest"},
                                      std::pair{ThemePreset::graphite, u"graphite"},
                                      std::pair{ThemePreset::yorvaneFullGlassy, u"yorvaneFullGlassy"}};
    static constexpr const char* name = "a theme preset";
};

} // namespace yorvane
