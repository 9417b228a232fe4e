/*
 * Keeps the one theme preset of the process and works out from it the surface colours, opacities
 * and glass layer values, anew on each call. A change enters through setCurrentPreset, which
 * stores the preset, counts it and emits on the hub; the YTheme object of each engine forwards
 * that signal, and its bindings then read the getters again. The free functions and the current()
 * builders read the same static state, so QML and C++ agree. Nothing here locks, so all of it
 * belongs to the main thread.
 */
#include "ui/y_theme.h"

#include "ui/color_hex.h"
#include "ui/icon_provider.h"
#include "ui/y_type.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>
#include <QQmlEngine>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

// The design system's controls import the application's style (its plain-text tip and fields): every program
// that shows them gets the style with them.
Q_IMPORT_QML_PLUGIN(Yorvane_StylePlugin)

namespace yorvane {

namespace {

ThemePreset g_current = ThemePreset::yorvaneDarkGlassy;
// Counts real changes of preset; setting the preset already in effect leaves it as it is.
int g_revision = 0;

// Relays preset changes to the YTheme object of every QML engine. Never destroyed: engines may outlive
// static destruction order.
YTheme& hub()
{
    // The tag picks the constructor without connections. The ordinary one calls hub() itself and
    // would enter this static again while it is still being built.
    static YTheme* instance = new YTheme(nullptr, YTheme::HubTag{});
    return *instance;
}

const QColor kThemeWhite = QColor(255, 255, 255);
const QColor kThemeBlack = QColor(0, 0, 0);

// Columns of the tables that depend on the scheme and on the two glass presets with values of their own.
enum class Column { lightFull, lightOther, darkGlassy, darkOther };

Column column()
{
    const bool dark = YTheme::palette().isDark();
    // The dark test comes first because usesFullCardGlass() is also true for dark glass presets
    // other than yorvaneDarkGlassy. In the light branch it can then only mean yorvaneFullGlassy.
    if (dark)
        return YTheme::isDarkGlassy() ? Column::darkGlassy : Column::darkOther;
    return YTheme::usesFullCardGlass() ? Column::lightFull : Column::lightOther;
}

double pick(Column c, double lightFull, double lightOther, double darkGlassy, double darkOther)
{
    switch (c) {
    case Column::lightFull:
        return lightFull;
    case Column::lightOther:
        return lightOther;
    case Column::darkGlassy:
        return darkGlassy;
    case Column::darkOther:
        return darkOther;
    }
    // Reached only by a value outside the enum.
    return lightOther;
}

} // namespace

YTheme::YTheme(QObject* parent)
    : QObject(parent)
{
    // Signal to signal: the hub's emission leaves from this object too, and Qt drops the
    // connection when either object is destroyed.
    connect(&hub(), &YTheme::presetChanged, this, &YTheme::presetChanged);
    // A screen plugged in or taken away may change the highest ratio; the ratio of a screen that stays is
    // fixed for its life on this platform.
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        connect(app, &QGuiApplication::screenAdded, this, &YTheme::devicePixelRatioChanged);
        connect(app, &QGuiApplication::screenRemoved, this, &YTheme::devicePixelRatioChanged);
    }
}

// Connects to nothing, neither to the hub, which is this object, nor to the screens.
YTheme::YTheme(QObject* parent, HubTag)
    : QObject(parent)
{
}

YTheme* YTheme::create(QQmlEngine* engine, QJSEngine* scriptEngine)
{
    Q_UNUSED(scriptEngine);
    // Every engine that shows the design system's icons gets the provider with its theme object; YIcon
    // reads YTheme before it asks for an image, so the provider is always there first.
    const QString providerId = QString::fromLatin1(IconProvider::providerId);
    // The engine owns the provider it is given. One already registered under this id stays, so
    // images keep their source.
    if (engine && !engine->imageProvider(providerId))
        engine->addImageProvider(providerId, new IconProvider);
    auto* theme = new YTheme(nullptr);
    // The object has no parent, so the engine has to be the one that deletes it.
    QQmlEngine::setObjectOwnership(theme, QQmlEngine::JavaScriptOwnership);
    return theme;
}

YTheme* YTheme::notifier() { return &hub(); }

ThemePreset YTheme::currentPreset() { return g_current; }

void YTheme::setCurrentPreset(ThemePreset preset)
{
    if (preset == g_current)
        return;
    // Preset and revision are both set before the signal goes out, because handlers read them at
    // once.
    g_current = preset;
    ++g_revision;
    Q_EMIT hub().presetChanged();
}

int YTheme::revision() const { return g_revision; }

QColor YTheme::brandCore()
{
    // Parsed once and kept for the life of the process, which is possible because this colour does
    // not depend on the preset.
    static const QColor c = colorFromHex(u"#38AEB4");
    return c;
}

bool YTheme::isDarkGlassy() { return g_current == ThemePreset::yorvaneDarkGlassy; }

bool YTheme::usesFullCardGlass()
{
    const ThemePalette p = palette();
    // yorvaneDarkGlassy fails both halves and gets false, although its palette is dark. Other dark
    // glass presets pass by the first half, yorvaneFullGlassy by the second.
    return p.usesGlassSurfaces && ((p.isDark() && !isDarkGlassy()) || g_current == ThemePreset::yorvaneFullGlassy);
}

QColor YTheme::controlSurface()
{
    const ThemePalette p = palette();
    if (!p.usesGlassSurfaces)
        return p.surfaceMuted;
    return withOpacity(p.surfaceMuted, p.isDark() ? 0.88 : 0.76);
}

QColor YTheme::cardSurface()
{
    const ThemePalette p = palette();
    if (!p.usesGlassSurfaces)
        return p.surface;
    // Dark glass takes the raised surface as the palette has it; light glass takes near-opaque
    // white instead of a palette colour.
    return p.isDark() ? p.surfaceRaised : withOpacity(kThemeWhite, 0.96);
}

QColor YTheme::popupSurface()
{
    // A menu, sheet or popover covers what is under it: the card colour laid over the page colour, opaque in
    // the glass presets too.
    const QColor page = palette().background;
    const QColor card = cardSurface();
    const qreal a = card.alphaF();
    // Ordinary source-over blending. A white card at 0.96 over a page channel of 0.5 gives 0.96 +
    // 0.5 * 0.04 = 0.98; a card with alpha 1 comes out unchanged.
    return QColor::fromRgbF(float(card.redF() * a + page.redF() * (1 - a)),
                            float(card.greenF() * a + page.greenF() * (1 - a)),
                            float(card.blueF() * a + page.blueF() * (1 - a)), 1.0F);
}

QColor YTheme::cardStroke()
{
    const ThemePalette p = palette();
    if (!p.usesGlassSurfaces)
        return p.border;
    if (p.isDark())
        return withOpacity(kThemeWhite, isDarkGlassy() ? 0.074 : 0.14);
    // Only light glass presets get this far: yorvaneFullGlassy has a white edge, the others a pale
    // blue one.
    return usesFullCardGlass() ? withOpacity(kThemeWhite, 0.72) : withOpacity(colorFromHex(u"#DDE8F4"), 0.82);
}

QColor YTheme::cardBottomShadow()
{
    const ThemePalette p = palette();
    if (!p.usesGlassSurfaces)
        return withOpacity(kThemeBlack, p.isDark() ? 0.3 : 0.04);
    // The same order of cases as in cardStroke(): no glass, dark glass, light glass.
    if (p.isDark())
        return withOpacity(kThemeBlack, isDarkGlassy() ? 0.2 : 0.34);
    return withOpacity(kThemeBlack, usesFullCardGlass() ? 0.085 : 0.055);
}

QColor YTheme::toolbarSurface()
{
    const ThemePalette p = palette();
    if (!p.usesGlassSurfaces)
        return p.surface;
    return withOpacity(p.surfaceElevated, p.isDark() ? 0.84 : 0.86);
}

QColor surfaceColor(YSurfaceKind kind)
{
    const ThemePalette p = YTheme::palette();
    switch (kind) {
    case YSurfaceKind::canvas:
        return p.background;
    case YSurfaceKind::card:
        return YTheme::cardSurface();
    case YSurfaceKind::control:
        return YTheme::controlSurface();
    case YSurfaceKind::toolbar:
        return YTheme::toolbarSurface();
    case YSurfaceKind::sidebar:
        return p.sidebar;
    case YSurfaceKind::sidebarSecondary:
        return p.sidebarSecondary;
    }
    return p.background;
}

double overlayOpacity(YSurfaceKind kind)
{
    const bool dark = YTheme::palette().isDark();
    // Column 0 serves all light presets, 1 yorvaneDarkGlassy and 2 the other dark ones. A card in
    // yorvaneDarkGlassy reads row 1, column 1, which is 0.1.
    const int col = !dark ? 0 : (YTheme::isDarkGlassy() ? 1 : 2);
    static constexpr double table[6][3] = {
        {0.22, 0.44, 0.58},  // canvas
        {0.055, 0.1, 0.085}, // card
        {0.08, 0.14, 0.14},  // control
        {0.09, 0.12, 0.18},  // toolbar
        {0.18, 0.22, 0.34},  // sidebar
        {0.16, 0.2, 0.3},    // sidebarSecondary
    };
    // The kind is used as the row number without a range check, so the rows must keep the order of
    // YSurfaceKind.
    return table[int(kind)][col];
}

YMaterial materialOf(YSurfaceKind kind)
{
    switch (kind) {
    case YSurfaceKind::canvas:
        return YMaterial::underWindowBackground;
    case YSurfaceKind::card:
    case YSurfaceKind::control:
        return YMaterial::popover;
    case YSurfaceKind::toolbar:
        return YMaterial::headerView;
    case YSurfaceKind::sidebar:
    case YSurfaceKind::sidebarSecondary:
        return YMaterial::sidebar;
    }
    return YMaterial::popover;
}

YGlassCardTint YGlassCardTint::current()
{
    const Column c = column();
    // Built in field order: top, accent, bottom. For yorvaneDarkGlassy that is 0.025, 0.014 and
    // 0.012.
    return {pick(c, 0.48, 0.7, 0.025, 0.05), pick(c, 0.04, 0.014, 0.014, 0.035), pick(c, 0.28, 0.58, 0.012, 0.018)};
}

YGlassCardLayers YGlassCardLayers::current()
{
    const Column c = column();
    const bool dark = YTheme::palette().isDark();
    YGlassCardLayers l;
    // The two light columns share the glow's fills and outlines; they part only in the glow's
    // opacity and in the sheen.
    l.glowAccent = pick(c, 0.18, 0.18, 0.075, 0.26);
    l.glowInfo = pick(c, 0.12, 0.12, 0.045, 0.18);
    l.glowStrokeFirst = pick(c, 0.86, 0.86, 0.095, 0.22);
    l.glowStrokeAccent = pick(c, 0.28, 0.28, 0.074, 0.2);
    l.glowStrokeLast = pick(c, 0.3, 0.3, 0.022, 0.06);
    l.glowOpacity = pick(c, 0.74, 0.48, 0.34, 0.82);
    l.sheenWhite = pick(c, 0.4, 0.24, 0.04, 0.09);
    l.sheenAccent = pick(c, 0.045, 0.018, 0.016, 0.05);
    l.sheenOpacity = pick(c, 0.42, 0.28, 0.22, 0.52);
    // Blur and line width follow the scheme alone.
    l.glowBlurRadius = dark ? 26 : 22;
    l.glowLineWidth = dark ? 0.8 : 1.0;
    return l;
}

YPageBackgroundValues YPageBackgroundValues::current()
{
    const ThemePreset preset = YTheme::currentPreset();
    const ThemePalette p = paletteOf(preset);
    YPageBackgroundValues v;
    v.materialLayer = preset == ThemePreset::yorvaneLightGlassy || preset == ThemePreset::yorvaneDarkGlassy;
    v.backgroundOpacity = preset == ThemePreset::yorvaneLightGlassy  ? 0.9
                          : preset == ThemePreset::yorvaneDarkGlassy ? 0.88
                                                                     : 1.0;
    v.gradients = p.usesGlassSurfaces;
    // Without glass the gradient numbers stay at their zero defaults.
    if (!v.gradients)
        return v;
    struct Row {
        double e, w, v, u, t, o, x1, m, l, x2;
    };
    static constexpr Row darkOther{0.02, 0.045, 0.035, 0, 0.13, 0.06, 0.54, 0.015, 0.06, 0.42};
    static constexpr Row lightGlassy{0.52, 0.03, 0.022, 0.48, 0.13, 0.07, 0.22, 0.32, 0.14, 0.24};
    static constexpr Row darkGlassy{0.008, 0.02, 0.016, 0, 0.075, 0.032, 0.26, 0.006, 0.03, 0.22};
    static constexpr Row lightOther{0.9, 0.03, 0.022, 0.84, 0.13, 0.07, 0.34, 0.58, 0.14, 0.38};
    // The choice differs from column(): yorvaneFullGlassy has no row of its own here and shares
    // the one for the other presets of its scheme.
    const Row& r = p.isDark() ? (preset == ThemePreset::yorvaneDarkGlassy ? darkGlassy : darkOther)
                              : (preset == ThemePreset::yorvaneLightGlassy ? lightGlassy : lightOther);
    v.e = r.e;
    v.w = r.w;
    v.v = r.v;
    v.u = r.u;
    v.t = r.t;
    v.o = r.o;
    v.x1 = r.x1;
    v.m = r.m;
    v.l = r.l;
    v.x2 = r.x2;
    return v;
}

QVariantList YTheme::surfaceColors() const
{
    QVariantList out;
    // sidebarSecondary has to stay the last kind, since it ends the loop. The position in the list
    // is the integer value of the kind.
    for (int k = 0; k <= int(YSurfaceKind::sidebarSecondary); ++k)
        out.append(surfaceColor(YSurfaceKind(k)));
    return out;
}

QVariantList YTheme::overlayOpacities() const
{
    QVariantList out;
    for (int k = 0; k <= int(YSurfaceKind::sidebarSecondary); ++k)
        out.append(overlayOpacity(YSurfaceKind(k)));
    return out;
}

QColor YTheme::color(const QString& hex) const { return colorFromHex(hex); }
QString YTheme::hexString(const QColor& color) const { return yorvane::hexString(color); }
QColor YTheme::opacity(const QColor& color, double factor) const { return withOpacity(color, factor); }
double YTheme::pt(double pixels) const { return YType::pointSizeForPixels(pixels); }
QFont YTheme::font(double pixels, int weight) const { return YType::font(pixels, QFont::Weight(weight)); }
QFont YTheme::monoFont(double pixels, int weight) const { return YType::monoFont(pixels, QFont::Weight(weight)); }

double YTheme::digitCellWidth(double pixels, int weight) const
{
    // Views call this from the GUI thread only; the hash outlives every view.
    static QHash<std::pair<double, int>, double> widths;
    // Sizes are compared exactly, so 12 and 12.5 are measured apart. Entries are never removed, as
    // the text face stays the same.
    const std::pair<double, int> key(pixels, weight);
    if (const auto it = widths.constFind(key); it != widths.cend())
        return *it;
    const QFontMetricsF metrics(YType::font(pixels, QFont::Weight(weight)));
    double widest = 0;
    for (char16_t digit = u'0'; digit <= u'9'; ++digit)
        widest = std::max(widest, metrics.horizontalAdvance(QChar(digit)));
    widths.insert(key, widest);
    return widest;
}

QStringList YTheme::tabularPieces(const QString& text) const
{
    QStringList pieces;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // Only the ASCII digits are split off; digits of other scripts stay within the text around
        // them. "1:25 pm" gives "1", ":", "2", "5", " pm".
        if (c < u'0' || c > u'9')
            continue;
        // Two digits in a row have nothing between them, and no empty piece is added.
        if (i > start)
            pieces.append(text.mid(start, i - start));
        pieces.append(QString(c));
        start = i + 1;
    }
    // Takes what follows the last digit, or the whole text if it has none. An empty text gives an
    // empty list.
    if (start < text.size())
        pieces.append(text.mid(start));
    return pieces;
}

QString YTheme::iconProvider() const { return QString::fromLatin1(IconProvider::providerId); }

double YTheme::devicePixelRatio() const
{
    const auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    // QGuiApplication already reports the highest ratio of its screens. The result is never under
    // 1, and is 1 where no GUI application runs.
    return app ? std::max(1.0, app->devicePixelRatio()) : 1.0;
}
QString YTheme::fontFamily() const { return YType::textFamily(); }
QString YTheme::monoFamily() const { return YType::monoFamily(); }
QFont YTheme::titleFont() const { return YType::title(); }
QFont YTheme::headingFont() const { return YType::heading(); }
QFont YTheme::bodyFont() const { return YType::body(); }
QFont YTheme::bodyStrongFont() const { return YType::bodyStrong(); }
QFont YTheme::captionFont() const { return YType::caption(); }

} // namespace yorvane
