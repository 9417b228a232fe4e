/*
 * Gives QML one shared object with the fixed sizes and opacities of the notes views. The values
 * are the default initialisers of plain members, each published by a constant property, so a
 * binding reads them without ever being told of a change. Widths that C++ may need without an
 * instance are compile-time constants, and the matching members start from those, which keeps both
 * sides on one number.
 */
#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace yorvane {

// The fixed sizes of the notes views that the shared theme has no token for, in points (our logical pixels),
// and the opacities of their tints.
class NotesMetrics : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    // Board frame
    Q_PROPERTY(double columnSpacing MEMBER columnSpacing CONSTANT)
    Q_PROPERTY(double cardPadding MEMBER cardPadding CONSTANT)
    Q_PROPERTY(double cardRadius MEMBER cardRadius CONSTANT)
    Q_PROPERTY(double cardStroke MEMBER cardStroke CONSTANT)
    Q_PROPERTY(double controlStroke MEMBER controlStroke CONSTANT)
    Q_PROPERTY(double headerSymbolBox MEMBER headerSymbolBox CONSTANT)
    Q_PROPERTY(double headerTitle MEMBER headerTitle CONSTANT)
    Q_PROPERTY(double controlHeight MEMBER controlHeight CONSTANT)
    Q_PROPERTY(double toolbarHeight MEMBER toolbarHeight CONSTANT)
    Q_PROPERTY(double sourcePickerWidth MEMBER sourcePickerWidth CONSTANT)
    Q_PROPERTY(double viewPickerWidth MEMBER viewPickerWidth CONSTANT)
    Q_PROPERTY(double categoryMenuWidth MEMBER categoryMenuWidth CONSTANT)
    Q_PROPERTY(double listWidth MEMBER listWidth CONSTANT)
    Q_PROPERTY(double editorMinWidth MEMBER editorMinWidth CONSTANT)
    Q_PROPERTY(double emptyListHeight MEMBER emptyListHeight CONSTANT)
    Q_PROPERTY(double emptyPaneHeight MEMBER emptyPaneHeight CONSTANT)
    Q_PROPERTY(double bodyEditorMinHeight MEMBER bodyEditorMinHeight CONSTANT)
    Q_PROPERTY(double readerMinHeight MEMBER readerMinHeight CONSTANT)
    Q_PROPERTY(double newCategoryFieldWidth MEMBER newCategoryFieldWidth CONSTANT)
    Q_PROPERTY(double renameFieldWidth MEMBER renameFieldWidth CONSTANT)
    Q_PROPERTY(double lockedTextWidth MEMBER lockedTextWidth CONSTANT)
    Q_PROPERTY(double focusWidth MEMBER focusWidth CONSTANT)
    Q_PROPERTY(double focusHeight MEMBER focusHeight CONSTANT)

    // Rows, cards, pills
    Q_PROPERTY(double rowRadius MEMBER rowRadius CONSTANT)
    Q_PROPERTY(double pillHeight MEMBER pillHeight CONSTANT)
    Q_PROPERTY(double inlineButtonHeight MEMBER inlineButtonHeight CONSTANT)
    Q_PROPERTY(double chipHeight MEMBER chipHeight CONSTANT)
    Q_PROPERTY(double selectedFillOpacity MEMBER selectedFillOpacity CONSTANT)
    Q_PROPERTY(double rowFillOpacity MEMBER rowFillOpacity CONSTANT)
    Q_PROPERTY(double selectedStrokeOpacity MEMBER selectedStrokeOpacity CONSTANT)
    Q_PROPERTY(double rowStrokeOpacity MEMBER rowStrokeOpacity CONSTANT)
    Q_PROPERTY(double pillFillOpacity MEMBER pillFillOpacity CONSTANT)
    Q_PROPERTY(double chipFillOpacity MEMBER chipFillOpacity CONSTANT)
    Q_PROPERTY(double messageFillOpacity MEMBER messageFillOpacity CONSTANT)

    // Text sizes
    Q_PROPERTY(double textTitle MEMBER textTitle CONSTANT)
    Q_PROPERTY(double textHeadline MEMBER textHeadline CONSTANT)
    Q_PROPERTY(double textCardHeadline MEMBER textCardHeadline CONSTANT)
    Q_PROPERTY(double textPreview MEMBER textPreview CONSTANT)
    Q_PROPERTY(double textMeta MEMBER textMeta CONSTANT)
    Q_PROPERTY(double textSmall MEMBER textSmall CONSTANT)
    Q_PROPERTY(double textControl MEMBER textControl CONSTANT)
    Q_PROPERTY(double textBody MEMBER textBody CONSTANT)
    Q_PROPERTY(double textPanel MEMBER textPanel CONSTANT)

    // Notes panel
    Q_PROPERTY(double panelComposerMin MEMBER panelComposerMin CONSTANT)
    Q_PROPERTY(double panelComposerMax MEMBER panelComposerMax CONSTANT)
    Q_PROPERTY(double panelEditorMax MEMBER panelEditorMax CONSTANT)

public:
    // The first five feed members below and so reach QML. kCategoryButtonWidth and kSearchMinWidth
    // have no property and can be read from C++ only.
    static constexpr double kListWidth = 340;
    static constexpr double kEditorMinWidth = 360;
    static constexpr double kSourcePickerWidth = 260;
    static constexpr double kViewPickerWidth = 180;
    static constexpr double kCategoryMenuWidth = 170;
    static constexpr double kCategoryButtonWidth = 120;
    static constexpr double kSearchMinWidth = 220;

    // The parent has a default so that the QML engine can create the singleton without arguments.
    explicit NotesMetrics(QObject* parent = nullptr)
        : QObject(parent)
    {
    }

    // A new value needs both a member here and a Q_PROPERTY above; without the property, QML reads
    // it as undefined.
    double columnSpacing = 14;
    double cardPadding = 12;
    double cardRadius = 10;
    // Strokes are fractions of a logical pixel: at a display scale of 2, 0.6 covers 1.2 device
    // pixels. Keep them double, since an integer would turn them into 0.
    double cardStroke = 0.6;
    double controlStroke = 0.55;
    double headerSymbolBox = 34;
    double headerTitle = 18;
    double controlHeight = 32;
    double toolbarHeight = 30;
    double sourcePickerWidth = kSourcePickerWidth;
    double viewPickerWidth = kViewPickerWidth;
    double categoryMenuWidth = kCategoryMenuWidth;
    // List, one column spacing and the narrowest editor add up to 340 + 14 + 360 = 714. Change the
    // two widths at their constants and not here, or C++ and QML will disagree.
    double listWidth = kListWidth;
    double editorMinWidth = kEditorMinWidth;
    double emptyListHeight = 260;
    double emptyPaneHeight = 420;
    double bodyEditorMinHeight = 170;
    double readerMinHeight = 260;
    double newCategoryFieldWidth = 220;
    double renameFieldWidth = 250;
    double lockedTextWidth = 360;
    double focusWidth = 720;
    double focusHeight = 620;

    // The same number as cardRadius but a separate value: changing one leaves the other as it is.
    double rowRadius = 10;
    double pillHeight = 19;
    double inlineButtonHeight = 22;
    double chipHeight = 18;
    // Opacities run from 0 to 1. The selected and plain pairs go opposite ways: a selected row has
    // the lower fill (0.34 against 0.58) but the higher stroke (0.42 against 0.28), so the two
    // pairs cannot be scaled by one factor.
    double selectedFillOpacity = 0.34;
    double rowFillOpacity = 0.58;
    double selectedStrokeOpacity = 0.42;
    double rowStrokeOpacity = 0.28;
    double pillFillOpacity = 0.11;
    double chipFillOpacity = 0.38;
    double messageFillOpacity = 0.08;

    // font.pixelSize in QML is an integer, so these fractions last only where the text is sized in
    // some other way, such as by font.pointSize.
    double textTitle = 13.5;
    double textHeadline = 12.2;
    double textCardHeadline = 13.2;
    double textPreview = 11.2;
    double textMeta = 9.8;
    double textSmall = 10.5;
    double textControl = 11.5;
    double textBody = 12.8;
    double textPanel = 12.5;

    // The composer's minimum has to stay below its maximum, here 54 to 110. The editor has only an
    // upper bound in this group.
    double panelComposerMin = 54;
    double panelComposerMax = 110;
    double panelEditorMax = 140;
};

} // namespace yorvane
