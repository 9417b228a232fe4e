/*
 * Offers the tokens of the theme to QML as properties and to C++ as static functions over the same
 * state. The colour getters keep no copy: each looks up the palette of the current preset when it
 * is read, and presetChanged tells bindings to read again. Sizes, fonts and ids are CONSTANT, so
 * they must not come to depend on the preset, or bindings would keep old values. An engine gets
 * its object from create, and a change of preset reaches that object through the hub.
 */
#pragma once

#include "ui/theme_palette.h"
#include "ui/y_sizes.h"
#include "ui/y_surface_kind.h"

#include <QColor>
#include <QFont>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// Declarations are enough here, as create takes both engines by pointer; the source file includes
// what it calls.
class QQmlEngine;
class QJSEngine;

namespace yorvane {

// The current theme preset and every colour and size derived from it. The C++ side is static (one preset
// per process, main thread); each QML engine gets its own YTheme object that relays presetChanged, so every
// binding on a token re-evaluates when the application state applies another preset.
class YTheme : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    Q_PROPERTY(QString currentPreset READ currentPresetRawValue NOTIFY presetChanged)
    Q_PROPERTY(int revision READ revision NOTIFY presetChanged)

    // Palette of the current preset.
    Q_PROPERTY(QColor background READ background NOTIFY presetChanged)
    Q_PROPERTY(QColor sidebar READ sidebar NOTIFY presetChanged)
    Q_PROPERTY(QColor sidebarSecondary READ sidebarSecondary NOTIFY presetChanged)
    Q_PROPERTY(QColor surface READ surface NOTIFY presetChanged)
    Q_PROPERTY(QColor surfaceRaised READ surfaceRaised NOTIFY presetChanged)
    Q_PROPERTY(QColor surfaceElevated READ surfaceElevated NOTIFY presetChanged)
    Q_PROPERTY(QColor surfaceMuted READ surfaceMuted NOTIFY presetChanged)
    Q_PROPERTY(QColor hover READ hover NOTIFY presetChanged)
    Q_PROPERTY(QColor border READ border NOTIFY presetChanged)
    Q_PROPERTY(QColor borderStrong READ borderStrong NOTIFY presetChanged)
    Q_PROPERTY(QColor divider READ divider NOTIFY presetChanged)
    Q_PROPERTY(QColor accent READ accent NOTIFY presetChanged)
    Q_PROPERTY(QColor accentSoft READ accentSoft NOTIFY presetChanged)
    Q_PROPERTY(QColor accentMuted READ accentMuted NOTIFY presetChanged)
    // The ring a control the keyboard is on draws around itself: the accent, which stands out in every preset.
    Q_PROPERTY(QColor focusRing READ focusRing NOTIFY presetChanged)
    Q_PROPERTY(QColor textPrimary READ textPrimary NOTIFY presetChanged)
    Q_PROPERTY(QColor textSecondary READ textSecondary NOTIFY presetChanged)
    Q_PROPERTY(QColor textTertiary READ textTertiary NOTIFY presetChanged)
    Q_PROPERTY(QColor success READ success NOTIFY presetChanged)
    Q_PROPERTY(QColor warning READ warning NOTIFY presetChanged)
    Q_PROPERTY(QColor danger READ danger NOTIFY presetChanged)
    Q_PROPERTY(QColor info READ info NOTIFY presetChanged)
    Q_PROPERTY(bool dark READ isDark NOTIFY presetChanged)
    Q_PROPERTY(bool usesGlassSurfaces READ usesGlassSurfaces NOTIFY presetChanged)
    Q_PROPERTY(QColor primaryAction READ primaryAction NOTIFY presetChanged)
    Q_PROPERTY(QColor selectedFill READ selectedFill NOTIFY presetChanged)
    Q_PROPERTY(QColor selectedContent READ selectedContent NOTIFY presetChanged)

    // Derived tokens.
    Q_PROPERTY(QColor brandCore READ brandCore CONSTANT)
    Q_PROPERTY(bool usesFullCardGlass READ usesFullCardGlass NOTIFY presetChanged)
    Q_PROPERTY(bool darkGlassy READ isDarkGlassy NOTIFY presetChanged)
    Q_PROPERTY(QColor controlSurface READ controlSurface NOTIFY presetChanged)
    Q_PROPERTY(QColor cardSurface READ cardSurface NOTIFY presetChanged)
    Q_PROPERTY(QColor popupSurface READ popupSurface NOTIFY presetChanged)
    Q_PROPERTY(QColor cardStroke READ cardStroke NOTIFY presetChanged)
    Q_PROPERTY(QColor cardBottomShadow READ cardBottomShadow NOTIFY presetChanged)
    Q_PROPERTY(QColor toolbarSurface READ toolbarSurface NOTIFY presetChanged)
    // Indexed by SurfaceKind.
    Q_PROPERTY(QVariantList surfaceColors READ surfaceColors NOTIFY presetChanged)
    Q_PROPERTY(QVariantList overlayOpacities READ overlayOpacities NOTIFY presetChanged)

    // Type scale and families.
    Q_PROPERTY(QString fontFamily READ fontFamily CONSTANT)
    Q_PROPERTY(QString monoFamily READ monoFamily CONSTANT)
    // The image provider id of the icons ("image://yicon/<name>?color=...").
    Q_PROPERTY(QString iconProvider READ iconProvider CONSTANT)
    // The highest device pixel ratio of the screens, for pictures drawn ahead at their final resolution (icons):
    // one value for every item, so that none needs a Screen of its own to read it.
    Q_PROPERTY(double devicePixelRatio READ devicePixelRatio NOTIFY devicePixelRatioChanged)
    Q_PROPERTY(QFont title READ titleFont CONSTANT)
    Q_PROPERTY(QFont heading READ headingFont CONSTANT)
    Q_PROPERTY(QFont body READ bodyFont CONSTANT)
    Q_PROPERTY(QFont bodyStrong READ bodyStrongFont CONSTANT)
    Q_PROPERTY(QFont caption READ captionFont CONSTANT)

    // The fixed sizes (see YSizes).
    Q_PROPERTY(double spaceXxs READ spaceXxs CONSTANT)
    Q_PROPERTY(double spaceXs READ spaceXs CONSTANT)
    Q_PROPERTY(double spaceS READ spaceS CONSTANT)
    Q_PROPERTY(double spaceM READ spaceM CONSTANT)
    Q_PROPERTY(double spaceL READ spaceL CONSTANT)
    Q_PROPERTY(double spaceXl READ spaceXl CONSTANT)
    Q_PROPERTY(double timePopoverSpacing READ timePopoverSpacing CONSTANT)
    Q_PROPERTY(double popoverPadding READ popoverPadding CONSTANT)
    Q_PROPERTY(double cardSpacing READ cardSpacing CONSTANT)
    Q_PROPERTY(double dashboardCardPadding READ dashboardCardPadding CONSTANT)
    Q_PROPERTY(double cardPadding READ cardPadding CONSTANT)
    Q_PROPERTY(double sectionSpacing READ sectionSpacing CONSTANT)
    Q_PROPERTY(double pageTopPadding READ pageTopPadding CONSTANT)
    Q_PROPERTY(double pageBottomPadding READ pageBottomPadding CONSTANT)
    Q_PROPERTY(double pagePadding READ pagePadding CONSTANT)
    Q_PROPERTY(double sidebarInset READ sidebarInset CONSTANT)
    Q_PROPERTY(double sidebarHeaderTop READ sidebarHeaderTop CONSTANT)
    Q_PROPERTY(double groupHeaderTop READ groupHeaderTop CONSTANT)
    Q_PROPERTY(double sidebarEndSpace READ sidebarEndSpace CONSTANT)
    Q_PROPERTY(double timeSeparatorTop READ timeSeparatorTop CONSTANT)
    Q_PROPERTY(double emptyStatePadding READ emptyStatePadding CONSTANT)
    Q_PROPERTY(double pageMaxWidth READ pageMaxWidth CONSTANT)
    Q_PROPERTY(double shellSidebarWidth READ shellSidebarWidth CONSTANT)
    Q_PROPERTY(double drawerWidth READ drawerWidth CONSTANT)
    Q_PROPERTY(double topBarHeight READ topBarHeight CONSTANT)
    Q_PROPERTY(double subSidebarWidth READ subSidebarWidth CONSTANT)
    Q_PROPERTY(double subSidebarCollapsedWidth READ subSidebarCollapsedWidth CONSTANT)
    Q_PROPERTY(double inspectorWidth READ inspectorWidth CONSTANT)
    Q_PROPERTY(double datePopoverWidth READ datePopoverWidth CONSTANT)
    Q_PROPERTY(double timePopoverWidth READ timePopoverWidth CONSTANT)
    Q_PROPERTY(double emptyStateMessageWidth READ emptyStateMessageWidth CONSTANT)
    Q_PROPERTY(double radiusGrip READ radiusGrip CONSTANT)
    Q_PROPERTY(double radiusStepper READ radiusStepper CONSTANT)
    Q_PROPERTY(double radiusDayCell READ radiusDayCell CONSTANT)
    Q_PROPERTY(double radiusRow READ radiusRow CONSTANT)
    Q_PROPERTY(double radiusControl READ radiusControl CONSTANT)
    Q_PROPERTY(double radiusSurface READ radiusSurface CONSTANT)
    Q_PROPERTY(double radiusCard READ radiusCard CONSTANT)
    Q_PROPERTY(double iconFrameSize READ iconFrameSize CONSTANT)
    Q_PROPERTY(double cardHeaderHeight READ cardHeaderHeight CONSTANT)
    Q_PROPERTY(double navButtonSize READ navButtonSize CONSTANT)
    Q_PROPERTY(double toggleWidth READ toggleWidth CONSTANT)
    Q_PROPERTY(double toggleHeight READ toggleHeight CONSTANT)
    Q_PROPERTY(double actionButtonHeight READ actionButtonHeight CONSTANT)
    Q_PROPERTY(double dayCellHeight READ dayCellHeight CONSTANT)
    Q_PROPERTY(double moduleTileSize READ moduleTileSize CONSTANT)
    Q_PROPERTY(double stripButtonWidth READ stripButtonWidth CONSTANT)
    Q_PROPERTY(double cornerButtonSize READ cornerButtonSize CONSTANT)
    Q_PROPERTY(double cornerButtonIcon READ cornerButtonIcon CONSTANT)
    Q_PROPERTY(double stripButtonHeight READ stripButtonHeight CONSTANT)
    Q_PROPERTY(double stepperWidth READ stepperWidth CONSTANT)
    Q_PROPERTY(double stepperHeight READ stepperHeight CONSTANT)
    Q_PROPERTY(double resizeHandleWidth READ resizeHandleWidth CONSTANT)
    Q_PROPERTY(double gripWidth READ gripWidth CONSTANT)
    Q_PROPERTY(double gripHeight READ gripHeight CONSTANT)
    Q_PROPERTY(double badgePaddingX READ badgePaddingX CONSTANT)
    Q_PROPERTY(double badgePaddingY READ badgePaddingY CONSTANT)
    Q_PROPERTY(double strokeHairline READ strokeHairline CONSTANT)
    Q_PROPERTY(double strokeStepperSurface READ strokeStepperSurface CONSTANT)
    Q_PROPERTY(double strokeControl READ strokeControl CONSTANT)
    Q_PROPERTY(double strokeFocusRing READ strokeFocusRing CONSTANT)
    Q_PROPERTY(double strokeDayCell READ strokeDayCell CONSTANT)
    Q_PROPERTY(double textBadge READ textBadge CONSTANT)
    Q_PROPERTY(double textWeekday READ textWeekday CONSTANT)
    Q_PROPERTY(double textSectionTitle READ textSectionTitle CONSTANT)
    Q_PROPERTY(double textLabel READ textLabel CONSTANT)
    Q_PROPERTY(double textAction READ textAction CONSTANT)
    Q_PROPERTY(double textCaption READ textCaption CONSTANT)
    Q_PROPERTY(double textSubtitle READ textSubtitle CONSTANT)
    Q_PROPERTY(double textBody READ textBody CONSTANT)
    Q_PROPERTY(double textPopoverTitle READ textPopoverTitle CONSTANT)
    Q_PROPERTY(double textCardTitle READ textCardTitle CONSTANT)
    Q_PROPERTY(double textHeading READ textHeading CONSTANT)
    Q_PROPERTY(double textTitle READ textTitle CONSTANT)
    Q_PROPERTY(double textNumeral READ textNumeral CONSTANT)
    Q_PROPERTY(double textPageTitle READ textPageTitle CONSTANT)
    Q_PROPERTY(double trackingPageTitle READ trackingPageTitle CONSTANT)
    Q_PROPERTY(double trackingSectionTitle READ trackingSectionTitle CONSTANT)
    Q_PROPERTY(double trackingWordmark READ trackingWordmark CONSTANT)
    Q_PROPERTY(double iconXs READ iconXs CONSTANT)
    Q_PROPERTY(double iconS READ iconS CONSTANT)
    Q_PROPERTY(double iconM READ iconM CONSTANT)
    Q_PROPERTY(double iconStrip READ iconStrip CONSTANT)
    Q_PROPERTY(double iconTile READ iconTile CONSTANT)
    Q_PROPERTY(double iconCard READ iconCard CONSTANT)
    Q_PROPERTY(double iconEmptyState READ iconEmptyState CONSTANT)
    Q_PROPERTY(double iconBoxScale READ iconBoxScale CONSTANT)
    Q_PROPERTY(double logoMarkCompact READ logoMarkCompact CONSTANT)
    Q_PROPERTY(double logoMarkFull READ logoMarkFull CONSTANT)
    Q_PROPERTY(double logoMarkHero READ logoMarkHero CONSTANT)
    Q_PROPERTY(double logoWordmarkCompact READ logoWordmarkCompact CONSTANT)
    Q_PROPERTY(double logoWordmarkFull READ logoWordmarkFull CONSTANT)
    Q_PROPERTY(double logoWordmarkHero READ logoWordmarkHero CONSTANT)
    Q_PROPERTY(double logoSpacing READ logoSpacing CONSTANT)
    Q_PROPERTY(double logoHeroSpacing READ logoHeroSpacing CONSTANT)

public:
    // Has to list the kinds in the order of YSurfaceKind, because the two lists are filled by that
    // enum's integer values and QML indexes them with this one. Toolbar, for example, is 3 in
    // both. A new kind needs the same place in both enums and a row in the table of
    // overlayOpacity().
    enum SurfaceKind { Canvas, Card, Control, Toolbar, Sidebar, SidebarSecondary };
    // Makes the names known to QML, which can then write YTheme.Toolbar for the index.
    Q_ENUM(SurfaceKind)

    // Not default-constructible on purpose: Qt 6.4 builds a default-constructible singleton with its
    // constructor and would skip create().
    explicit YTheme(QObject* parent);
    // One object per engine; it also gives the engine the icon provider.
    static YTheme* create(QQmlEngine* engine, QJSEngine* scriptEngine);

    // The preset in effect: yorvaneDarkGlassy until the application state applies the person's own.
    static ThemePreset currentPreset();
    // Only the application state calls this (and tests); every YTheme object then emits presetChanged.
    static void setCurrentPreset(ThemePreset preset);
    // Returns the palette by value, so a copy that is kept does not follow a later change of
    // preset. Functions that need several fields take one copy at their start and read from it.
    static ThemePalette palette() { return paletteOf(currentPreset()); }

    // The one colour here that is the same in every preset, hence its CONSTANT property.
    static QColor brandCore();
    // False whenever the palette has no glass surfaces. Besides being a token, it chooses the
    // stroke and the shadow of light glass cards and the column of the glass layer tables.
    static bool usesFullCardGlass();
    // Tests for one preset, not for a property of the palette: another dark preset with glass
    // surfaces gives false.
    static bool isDarkGlassy();
    // The muted surface as it is without glass. With glass its opacity is multiplied by 0.88 in
    // dark presets and by 0.76 in light ones.
    static QColor controlSurface();
    // Can be translucent: light glass gives white at 0.96. What must hide the things beneath it
    // takes popupSurface instead.
    static QColor cardSurface();
    // Alpha is 1 in every preset. It is mixed from cardSurface and the page background, so a
    // change to either of them shows here too.
    static QColor popupSurface();
    // The palette's border without glass; white at 0.074 or 0.14 on dark glass, and at 0.72 on the
    // full light glass.
    static QColor cardStroke();
    // Black in every preset, with only the opacity changing. Without glass it is 0.3 in dark and
    // 0.04 in light presets; on dark glass it is 0.2 for yorvaneDarkGlassy and 0.34 otherwise.
    static QColor cardBottomShadow();
    // Starts from the elevated surface with glass but from the plain surface without it, so the
    // two cases differ in more than opacity.
    static QColor toolbarSurface();

    // Colour literal of the design (see colorFromHex), for views that preview stored colour strings.
    Q_INVOKABLE QColor color(const QString& hex) const;
    // "#RRGGBB" of a colour (see hexString), as the palette editor stores it.
    Q_INVOKABLE QString hexString(const QColor& color) const;
    // `color` with its opacity multiplied by `factor`.
    Q_INVOKABLE QColor opacity(const QColor& color, double factor) const;
    // Point size that renders at `pixels` logical pixels (fractions kept).
    Q_INVOKABLE double pt(double pixels) const;
    // The weight is cast to QFont::Weight as it comes, so QML passes Qt's own numbers: 400 is
    // normal, 700 bold.
    Q_INVOKABLE QFont font(double pixels, int weight = 400) const;
    Q_INVOKABLE QFont monoFont(double pixels, int weight = 400) const;
    // Width of the widest digit of the text face at `pixels` and `weight`: the cell each digit of a tabular
    // number takes. Measured once per size and weight.
    Q_INVOKABLE double digitCellWidth(double pixels, int weight = 400) const;
    // `text` cut into the pieces a tabular number draws: each digit alone, everything between digits whole.
    Q_INVOKABLE QStringList tabularPieces(const QString& text) const;

    // QML sees the preset as the string of wireString, not as a number, so comparisons in QML have
    // to use those strings.
    QString currentPresetRawValue() const { return wireString(currentPreset()); }
    // Starts at 0 and rises by one with each change. A QML binding that calls an invokable
    // function has no property to watch; reading this one as well makes it run again after a
    // change of preset.
    int revision() const;

    // This getter and those below it look the palette up on each call, so two of them read in one
    // binding always belong to the same preset unless it changes in between.
    QColor background() const { return palette().background; }
    QColor sidebar() const { return palette().sidebar; }
    QColor sidebarSecondary() const { return palette().sidebarSecondary; }
    QColor surface() const { return palette().surface; }
    QColor surfaceRaised() const { return palette().surfaceRaised; }
    QColor surfaceElevated() const { return palette().surfaceElevated; }
    QColor surfaceMuted() const { return palette().surfaceMuted; }
    QColor hover() const { return palette().hover; }
    QColor border() const { return palette().border; }
    QColor borderStrong() const { return palette().borderStrong; }
    QColor divider() const { return palette().divider; }
    QColor accent() const { return palette().accent; }
    QColor accentSoft() const { return palette().accentSoft; }
    QColor accentMuted() const { return palette().accentMuted; }
    // Reads the accent, so a palette needs no field of its own for the ring, and a new accent
    // changes the ring with it.
    QColor focusRing() const { return palette().accent; }
    QColor textPrimary() const { return palette().textPrimary; }
    QColor textSecondary() const { return palette().textSecondary; }
    QColor textTertiary() const { return palette().textTertiary; }
    QColor success() const { return palette().success; }
    QColor warning() const { return palette().warning; }
    QColor danger() const { return palette().danger; }
    QColor info() const { return palette().info; }
    // The object's own getter behind the property named dark. Static code asks palette().isDark()
    // instead, as it has no object.
    bool isDark() const { return palette().isDark(); }
    // When this is false, the control, card and toolbar surfaces are plain palette colours and the
    // page background has no gradients.
    bool usesGlassSurfaces() const { return palette().usesGlassSurfaces; }
    // This and the two below are worked out from the preset itself, not read from a palette field,
    // so a palette alone is not enough to get them.
    QColor primaryAction() const { return primaryActionOf(currentPreset()); }
    QColor selectedFill() const { return selectedFillOf(currentPreset()); }
    QColor selectedContent() const { return selectedContentOf(currentPreset()); }
    // Each read builds a new list of six colours, even if the view wants one entry.
    QVariantList surfaceColors() const;
    // All light presets give the same six numbers: 0.22, 0.055, 0.08, 0.09, 0.18 and 0.16.
    QVariantList overlayOpacities() const;

    // The same id under which create registers the provider; an image address with another id
    // would not reach it.
    QString iconProvider() const;
    // Asks the application on each read. The notify signal comes from screens being added or
    // removed, not from a comparison of old and new values, so it may announce an unchanged ratio.
    double devicePixelRatio() const;
    QString fontFamily() const;
    QString monoFamily() const;
    // The five fonts for set roles take neither size nor weight; a view that needs another size
    // calls font().
    QFont titleFont() const;
    QFont headingFont() const;
    QFont bodyFont() const;
    QFont bodyStrongFont() const;
    QFont captionFont() const;

    // From here to logoHeroSpacing each getter forwards a constant, since a property is read
    // through a member function and the constants are static members of another type. A new size
    // therefore needs three entries of one name: the constant in YSizes, the property and the
    // getter.
    double spaceXxs() const { return YSizes::spaceXxs; }
    double spaceXs() const { return YSizes::spaceXs; }
    double spaceS() const { return YSizes::spaceS; }
    double spaceM() const { return YSizes::spaceM; }
    double spaceL() const { return YSizes::spaceL; }
    double spaceXl() const { return YSizes::spaceXl; }
    double timePopoverSpacing() const { return YSizes::timePopoverSpacing; }
    // Applies on both sides: a date popover 294 wide keeps 266 inside, which is 38 for each of
    // seven days if no gaps lie between them.
    double popoverPadding() const { return YSizes::popoverPadding; }
    double cardSpacing() const { return YSizes::cardSpacing; }
    double dashboardCardPadding() const { return YSizes::dashboardCardPadding; }
    double cardPadding() const { return YSizes::cardPadding; }
    double sectionSpacing() const { return YSizes::sectionSpacing; }
    double pageTopPadding() const { return YSizes::pageTopPadding; }
    double pageBottomPadding() const { return YSizes::pageBottomPadding; }
    double pagePadding() const { return YSizes::pagePadding; }
    // Taken from both sides of the expanded sub-sidebar, it leaves 220 - 32 = 188 for the header
    // and the group titles.
    double sidebarInset() const { return YSizes::sidebarInset; }
    double sidebarHeaderTop() const { return YSizes::sidebarHeaderTop; }
    double groupHeaderTop() const { return YSizes::groupHeaderTop; }
    double sidebarEndSpace() const { return YSizes::sidebarEndSpace; }
    double timeSeparatorTop() const { return YSizes::timeSeparatorTop; }
    double emptyStatePadding() const { return YSizes::emptyStatePadding; }
    double pageMaxWidth() const { return YSizes::pageMaxWidth; }
    // With the sub-sidebar at 220 and the inspector at 280, the side columns take 740 of the
    // window before the page gets any width.
    double shellSidebarWidth() const { return YSizes::shellSidebarWidth; }
    double drawerWidth() const { return YSizes::drawerWidth; }
    double topBarHeight() const { return YSizes::topBarHeight; }
    double subSidebarWidth() const { return YSizes::subSidebarWidth; }
    // Collapsing the sub-sidebar gives 220 - 46 = 174 back to the page.
    double subSidebarCollapsedWidth() const { return YSizes::subSidebarCollapsedWidth; }
    double inspectorWidth() const { return YSizes::inspectorWidth; }
    double datePopoverWidth() const { return YSizes::datePopoverWidth; }
    double timePopoverWidth() const { return YSizes::timePopoverWidth; }
    double emptyStateMessageWidth() const { return YSizes::emptyStateMessageWidth; }
    // More than half of gripWidth, which is 1.5, so a grip of that width cannot show this radius
    // in full.
    double radiusGrip() const { return YSizes::radiusGrip; }
    double radiusStepper() const { return YSizes::radiusStepper; }
    double radiusDayCell() const { return YSizes::radiusDayCell; }
    double radiusRow() const { return YSizes::radiusRow; }
    double radiusControl() const { return YSizes::radiusControl; }
    double radiusSurface() const { return YSizes::radiusSurface; }
    double radiusCard() const { return YSizes::radiusCard; }
    double iconFrameSize() const { return YSizes::iconFrameSize; }
    double cardHeaderHeight() const { return YSizes::cardHeaderHeight; }
    double navButtonSize() const { return YSizes::navButtonSize; }
    double toggleWidth() const { return YSizes::toggleWidth; }
    double toggleHeight() const { return YSizes::toggleHeight; }
    double actionButtonHeight() const { return YSizes::actionButtonHeight; }
    double dayCellHeight() const { return YSizes::dayCellHeight; }
    double moduleTileSize() const { return YSizes::moduleTileSize; }
    // In the collapsed strip of 46 it leaves 14, or 7 on each side of a centred button.
    double stripButtonWidth() const { return YSizes::stripButtonWidth; }
    // A round button needs half of this, 13, as its radius. No radius token has that value, so it
    // has to be derived from the size.
    double cornerButtonSize() const { return YSizes::cornerButtonSize; }
    double cornerButtonIcon() const { return YSizes::cornerButtonIcon; }
    double stripButtonHeight() const { return YSizes::stripButtonHeight; }
    double stepperWidth() const { return YSizes::stepperWidth; }
    double stepperHeight() const { return YSizes::stepperHeight; }
    double resizeHandleWidth() const { return YSizes::resizeHandleWidth; }
    double gripWidth() const { return YSizes::gripWidth; }
    double gripHeight() const { return YSizes::gripHeight; }
    // Counts twice, as does the vertical padding: a badge is 10 wider and 2 higher than its text.
    double badgePaddingX() const { return YSizes::badgePaddingX; }
    double badgePaddingY() const { return YSizes::badgePaddingY; }
    // Half a logical pixel is one physical pixel on a screen with a ratio of 2.
    double strokeHairline() const { return YSizes::strokeHairline; }
    double strokeStepperSurface() const { return YSizes::strokeStepperSurface; }
    double strokeControl() const { return YSizes::strokeControl; }
    // The only stroke wider than one logical pixel; the others lie between 0.5 and 0.65.
    double strokeFocusRing() const { return YSizes::strokeFocusRing; }
    double strokeDayCell() const { return YSizes::strokeDayCell; }
    // Several text sizes have fractions, so they must stay double on the way to font() or pt().
    // Rounded down to whole numbers, 10.5 and 10.8 would both become 10.
    double textBadge() const { return YSizes::textBadge; }
    double textWeekday() const { return YSizes::textWeekday; }
    double textSectionTitle() const { return YSizes::textSectionTitle; }
    double textLabel() const { return YSizes::textLabel; }
    double textAction() const { return YSizes::textAction; }
    double textCaption() const { return YSizes::textCaption; }
    double textSubtitle() const { return YSizes::textSubtitle; }
    double textBody() const { return YSizes::textBody; }
    double textPopoverTitle() const { return YSizes::textPopoverTitle; }
    double textCardTitle() const { return YSizes::textCardTitle; }
    double textHeading() const { return YSizes::textHeading; }
    double textTitle() const { return YSizes::textTitle; }
    double textNumeral() const { return YSizes::textNumeral; }
    double textPageTitle() const { return YSizes::textPageTitle; }
    // Negative tracking draws the letters closer together, as here and in the wordmark; the
    // section title's positive value spreads them.
    double trackingPageTitle() const { return YSizes::trackingPageTitle; }
    double trackingSectionTitle() const { return YSizes::trackingSectionTitle; }
    double trackingWordmark() const { return YSizes::trackingWordmark; }
    double iconXs() const { return YSizes::iconXs; }
    double iconS() const { return YSizes::iconS; }
    double iconM() const { return YSizes::iconM; }
    double iconStrip() const { return YSizes::iconStrip; }
    double iconTile() const { return YSizes::iconTile; }
    double iconCard() const { return YSizes::iconCard; }
    double iconEmptyState() const { return YSizes::iconEmptyState; }
    // Multiplies a symbol size to get the side of its square: iconCard gives 15 * 1.2 = 18, which
    // fits the card header's height of 22, and iconEmptyState gives 31.2.
    double iconBoxScale() const { return YSizes::iconBoxScale; }
    // Mark and wordmark do not grow at one rate: 22 to 13, 28 to 17, but 48 to 24 in the largest
    // logo. Each size therefore needs its own pair, and one cannot be scaled from another.
    double logoMarkCompact() const { return YSizes::logoMarkCompact; }
    double logoMarkFull() const { return YSizes::logoMarkFull; }
    double logoMarkHero() const { return YSizes::logoMarkHero; }
    double logoWordmarkCompact() const { return YSizes::logoWordmarkCompact; }
    double logoWordmarkFull() const { return YSizes::logoWordmarkFull; }
    double logoWordmarkHero() const { return YSizes::logoWordmarkHero; }
    double logoSpacing() const { return YSizes::logoSpacing; }
    // Replaces logoSpacing in the largest logo, 12 instead of 9.
    double logoHeroSpacing() const { return YSizes::logoHeroSpacing; }

    // Emits presetChanged after every preset change; for C++ items that repaint with the theme.
    static YTheme* notifier();

    // An empty type that only selects the constructor below. It is public because the function
    // that builds the hub lies outside the class.
    struct HubTag {};
    // The process-wide relay that every other YTheme object listens to.
    YTheme(QObject* parent, HubTag);

Q_SIGNALS:
    // Sent while setCurrentPreset is still running, so handlers finish before that call returns.
    // Emitting it on the object of one engine would refresh that engine alone; the hub reaches
    // them all.
    void presetChanged();
    // Comes from the objects that engines hold, and only if a GUI application existed when they
    // were made. The hub does not send it, so C++ code that listens to notifier() hears of presets
    // only.
    void devicePixelRatioChanged();
};

} // namespace yorvane
