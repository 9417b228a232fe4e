/*
 * Publishes a set of fixed numbers to QML as properties of one singleton object, so that a view
 * can read a size by name instead of repeating the literal. Each number is declared twice: a
 * public double holds the value in its initializer, and a Q_PROPERTY line exposes that field under
 * the same name through MEMBER. The two must be added, renamed and removed together, as a field
 * without its line can't be seen from QML. Nothing is computed or signalled here; CONSTANT tells
 * the QML engine that the values don't change, so bindings read them without watching.
 */
#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace yorvane {

// The fixed sizes of the settings controls and the small shared status views (pills, badges, key-value rows,
// segmented choices, progress bars) that the theme has no token for, in points.
class SettingsControlMetrics : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    // Control row
    Q_PROPERTY(double rowPaddingY MEMBER rowPaddingY CONSTANT)
    Q_PROPERTY(double rowIcon MEMBER rowIcon CONSTANT)
    Q_PROPERTY(double rowTitle MEMBER rowTitle CONSTANT)
    Q_PROPERTY(double rowSubtitle MEMBER rowSubtitle CONSTANT)
    Q_PROPERTY(double rowTextSpacing MEMBER rowTextSpacing CONSTANT)
    // Info row
    Q_PROPERTY(double infoText MEMBER infoText CONSTANT)
    Q_PROPERTY(double infoPaddingX MEMBER infoPaddingX CONSTANT)
    Q_PROPERTY(double infoPaddingY MEMBER infoPaddingY CONSTANT)
    Q_PROPERTY(double infoRadius MEMBER infoRadius CONSTANT)
    // Menu and search pickers
    Q_PROPERTY(double pickerIcon MEMBER pickerIcon CONSTANT)
    Q_PROPERTY(double pickerText MEMBER pickerText CONSTANT)
    Q_PROPERTY(double pickerChevron MEMBER pickerChevron CONSTANT)
    Q_PROPERTY(double pickerChevronOpacity MEMBER pickerChevronOpacity CONSTANT)
    Q_PROPERTY(double pickerPaddingX MEMBER pickerPaddingX CONSTANT)
    Q_PROPERTY(double pickerPaddingY MEMBER pickerPaddingY CONSTANT)
    Q_PROPERTY(double menuMinWidth MEMBER menuMinWidth CONSTANT)
    Q_PROPERTY(double searchLabelSpacing MEMBER searchLabelSpacing CONSTANT)
    Q_PROPERTY(double popoverRadius MEMBER popoverRadius CONSTANT)
    Q_PROPERTY(double popoverListHeight MEMBER popoverListHeight CONSTANT)
    Q_PROPERTY(double optionPaddingY MEMBER optionPaddingY CONSTANT)
    Q_PROPERTY(double optionCheckSlot MEMBER optionCheckSlot CONSTANT)
    Q_PROPERTY(double optionCheck MEMBER optionCheck CONSTANT)
    Q_PROPERTY(double optionSubtitle MEMBER optionSubtitle CONSTANT)
    Q_PROPERTY(double noMatchesText MEMBER noMatchesText CONSTANT)
    Q_PROPERTY(double noMatchesPadding MEMBER noMatchesPadding CONSTANT)
    // Colour row
    Q_PROPERTY(double swatchWidth MEMBER swatchWidth CONSTANT)
    Q_PROPERTY(double swatchHeight MEMBER swatchHeight CONSTANT)
    Q_PROPERTY(double swatchRadius MEMBER swatchRadius CONSTANT)
    Q_PROPERTY(double swatchHex MEMBER swatchHex CONSTANT)
    Q_PROPERTY(double swatchPickerWidth MEMBER swatchPickerWidth CONSTANT)
    // Secondary button
    Q_PROPERTY(double buttonSpacing MEMBER buttonSpacing CONSTANT)
    Q_PROPERTY(double buttonIcon MEMBER buttonIcon CONSTANT)
    Q_PROPERTY(double buttonText MEMBER buttonText CONSTANT)
    // Status pill and count badge
    Q_PROPERTY(double pillDot MEMBER pillDot CONSTANT)
    Q_PROPERTY(double pillSpacing MEMBER pillSpacing CONSTANT)
    Q_PROPERTY(double pillText MEMBER pillText CONSTANT)
    Q_PROPERTY(double pillPaddingX MEMBER pillPaddingX CONSTANT)
    Q_PROPERTY(double pillPaddingY MEMBER pillPaddingY CONSTANT)
    Q_PROPERTY(double tintFillOpacity MEMBER tintFillOpacity CONSTANT)
    Q_PROPERTY(double badgeText MEMBER badgeText CONSTANT)
    Q_PROPERTY(double badgePaddingX MEMBER badgePaddingX CONSTANT)
    Q_PROPERTY(double badgePaddingY MEMBER badgePaddingY CONSTANT)
    // Key-value row
    Q_PROPERTY(double kvChevron MEMBER kvChevron CONSTANT)
    Q_PROPERTY(double kvLabelWidth MEMBER kvLabelWidth CONSTANT)
    // Segmented choice
    Q_PROPERTY(double segmentInnerSpacing MEMBER segmentInnerSpacing CONSTANT)
    Q_PROPERTY(double segmentIcon MEMBER segmentIcon CONSTANT)
    Q_PROPERTY(double segmentText MEMBER segmentText CONSTANT)
    Q_PROPERTY(double segmentPaddingX MEMBER segmentPaddingX CONSTANT)
    Q_PROPERTY(double segmentPaddingY MEMBER segmentPaddingY CONSTANT)
    Q_PROPERTY(double segmentRadius MEMBER segmentRadius CONSTANT)
    Q_PROPERTY(double segmentInset MEMBER segmentInset CONSTANT)
    // Progress bar
    Q_PROPERTY(double progressHeight MEMBER progressHeight CONSTANT)

public:
    // The default argument makes this a default constructor, which the QML engine needs to create
    // the singleton itself, as the class declares no static create function. Each engine gets its
    // own instance, and the initializers below give them the same numbers.
    explicit SettingsControlMetrics(QObject* parent = nullptr)
        : QObject(parent)
    {
    }

    // The fields are public and not const, yet must keep their initial values once QML has read
    // them: with no NOTIFY signal, a binding that took 9 from here would go on using 9 after an
    // assignment from C++.
    double rowPaddingY = 9;
    double rowIcon = 14;
    double rowTitle = 13;
    // Fractional sizes are why the fields are double: an int would cut 11.5 to 11.
    double rowSubtitle = 11.5;
    double rowTextSpacing = 1;

    // Equal numbers in different groups are independent: 11.5 is held separately here and in
    // rowSubtitle, swatchHex and buttonText, so changing one leaves the other three as they are.
    double infoText = 11.5;
    double infoPaddingX = 11;
    double infoPaddingY = 9;
    double infoRadius = 9;

    double pickerIcon = 10.5;
    double pickerText = 12.5;
    double pickerChevron = 9;
    // A factor between 0 and 1, not a length in points: 0.7 is 70 percent of full opacity. It must
    // not be scaled or rounded with the sizes around it, as rounding would make it 1.
    double pickerChevronOpacity = 0.7;
    double pickerPaddingX = 11;
    double pickerPaddingY = 6;
    double menuMinWidth = 200;
    double searchLabelSpacing = 7;
    double popoverRadius = 10;
    double popoverListHeight = 290;
    double optionPaddingY = 7;
    double optionCheckSlot = 14;
    double optionCheck = 11;
    double optionSubtitle = 11;
    double noMatchesText = 12;
    double noMatchesPadding = 14;

    double swatchWidth = 26;
    double swatchHeight = 18;
    double swatchRadius = 5;
    double swatchHex = 11.5;
    double swatchPickerWidth = 30;

    double buttonSpacing = 5;
    double buttonIcon = 11;
    double buttonText = 11.5;

    double pillDot = 6;
    double pillSpacing = 5;
    double pillText = 11;
    double pillPaddingX = 8;
    double pillPaddingY = 3;
    // Also a fraction: a tenth of full opacity, which rounding to a whole number would turn into
    // 0, fully transparent.
    double tintFillOpacity = 0.1;
    double badgeText = 11;
    double badgePaddingX = 6;
    double badgePaddingY = 1;

    double kvChevron = 10;
    double kvLabelWidth = 120;

    double segmentInnerSpacing = 5;
    double segmentIcon = 11;
    double segmentText = 12;
    double segmentPaddingX = 10;
    double segmentPaddingY = 5;
    double segmentRadius = 6;
    double segmentInset = 3;

    double progressHeight = 6;
};

} // namespace yorvane
