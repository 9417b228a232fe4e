/*
 * Hands QML the region sheet's sizes through a singleton, each property reading the public member
 * of the same name. The properties are CONSTANT and have no change signal, so a member altered
 * while the program runs would not update the bindings already made from it.
 */
#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace yorvane {

// The fixed sizes of the region sheet that the shared theme has no token for, in points (our logical pixels).
class RegionSetupMetrics : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    Q_PROPERTY(double sheetWidth MEMBER sheetWidth CONSTANT)
    Q_PROPERTY(double sheetMinHeight MEMBER sheetMinHeight CONSTANT)
    Q_PROPERTY(double headerPaddingX MEMBER headerPaddingX CONSTANT)
    Q_PROPERTY(double headerPaddingTop MEMBER headerPaddingTop CONSTANT)
    Q_PROPERTY(double headerPaddingBottom MEMBER headerPaddingBottom CONSTANT)
    Q_PROPERTY(double headerSpacing MEMBER headerSpacing CONSTANT)
    Q_PROPERTY(double headerSymbol MEMBER headerSymbol CONSTANT)
    Q_PROPERTY(double headerTile MEMBER headerTile CONSTANT)
    Q_PROPERTY(double headerTileRadius MEMBER headerTileRadius CONSTANT)
    Q_PROPERTY(double lineText MEMBER lineText CONSTANT)
    Q_PROPERTY(double badgePaddingX MEMBER badgePaddingX CONSTANT)
    Q_PROPERTY(double badgePaddingY MEMBER badgePaddingY CONSTANT)
    Q_PROPERTY(double pickerMinWidth MEMBER pickerMinWidth CONSTANT)
    Q_PROPERTY(double countryPickerMaxWidth MEMBER countryPickerMaxWidth CONSTANT)
    Q_PROPERTY(double timezonePickerMaxWidth MEMBER timezonePickerMaxWidth CONSTANT)
    Q_PROPERTY(double popoverWidth MEMBER popoverWidth CONSTANT)
    Q_PROPERTY(double popoverListHeight MEMBER popoverListHeight CONSTANT)
    Q_PROPERTY(double iconButton MEMBER iconButton CONSTANT)
    Q_PROPERTY(double iconButtonSymbol MEMBER iconButtonSymbol CONSTANT)
    Q_PROPERTY(double footerPaddingY MEMBER footerPaddingY CONSTANT)
    Q_PROPERTY(double confirmPaddingX MEMBER confirmPaddingX CONSTANT)
    Q_PROPERTY(double confirmPaddingY MEMBER confirmPaddingY CONSTANT)
    Q_PROPERTY(double scrimOpacity MEMBER scrimOpacity CONSTANT)

public:
    using QObject::QObject;

    double sheetWidth = 660;
    double sheetMinHeight = 640;
    // Applied on both sides, 22 leaves 616 of the sheet's 660 for the header's content.
    double headerPaddingX = 22;
    double headerPaddingTop = 20;
    double headerPaddingBottom = 16;
    double headerSpacing = 13;
    double headerSymbol = 24;
    // A symbol of 24 centred in this tile has 7 around it.
    double headerTile = 38;
    // Below half the tile's 38, so the corners are rounded without making a circle, which would
    // take 19.
    double headerTileRadius = 10;
    // The header's line, the confirm button and the picker titles.
    double lineText = 12.5;
    double badgePaddingX = 7;
    double badgePaddingY = 2;
    // Has to stay below both maximum widths that follow; the country picker can grow by 80 from
    // here, the time zone picker by 52.
    double pickerMinWidth = 220;
    double countryPickerMaxWidth = 300;
    double timezonePickerMaxWidth = 272;
    // Wider than either picker at its widest, 300 and 272.
    double popoverWidth = 360;
    double popoverListHeight = 280;
    double iconButton = 28;
    double iconButtonSymbol = 11;
    double footerPaddingY = 14;
    double confirmPaddingX = 14;
    double confirmPaddingY = 8;
    // A fraction from 0 to 1 and not a size in points: at 0.35, 65 percent of what lies beneath
    // still shows through.
    double scrimOpacity = 0.35;
};

} // namespace yorvane
