#pragma once

#include "ui/theme_palette.h"
#include "ui/y_surface_kind.h"

#include <QColor>
#include <QFont>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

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

    // Derived tokens.
    Q_PROPERTY(QColor brandCore READ brandCore CONSTANT)
    Q_PROPERTY(bool usesFullCardGlass READ usesFullCardGlass NOTIFY presetChanged)
    Q_PROPERTY(bool darkGlassy READ isDarkGlassy NOTIFY presetChanged)
    Q_PROPERTY(QColor controlSurface READ controlSurface NOTIFY presetChanged)
    Q_PROPERTY(QColor cardSurface READ cardSurface NOTIFY presetChanged)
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
    Q_PROPERTY(QFont title READ titleFont CONSTANT)
    Q_PROPERTY(QFont heading READ headingFont CONSTANT)
    Q_PROPERTY(QFont body READ bodyFont CONSTANT)
    Q_PROPERTY(QFont bodyStrong READ bodyStrongFont CONSTANT)
    Q_PROPERTY(QFont caption READ captionFont CONSTANT)

public:
    enum SurfaceKind { Canvas, Card, Control, Toolbar, Sidebar, SidebarSecondary };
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
    static ThemePalette palette() { return paletteOf(currentPreset()); }

    static QColor brandCore();
    static bool usesFullCardGlass();
    static bool isDarkGlassy();
    static QColor controlSurface();
    static QColor cardSurface();
    static QColor cardStroke();
    static QColor cardBottomShadow();
    static QColor toolbarSurface();

    // Colour literal of the design (see colorFromHex), for views that preview stored colour strings.
    Q_INVOKABLE QColor color(const QString& hex) const;
    // `color` with its opacity multiplied by `factor`.
    Q_INVOKABLE QColor opacity(const QColor& color, double factor) const;
    // Point size that renders at `pixels` logical pixels (fractions kept).
    Q_INVOKABLE double pt(double pixels) const;
    Q_INVOKABLE QFont font(double pixels, int weight = 400) const;
    Q_INVOKABLE QFont monoFont(double pixels, int weight = 400) const;

    QString currentPresetRawValue() const { return wireString(currentPreset()); }
    int revision() const;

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
    QColor textPrimary() const { return palette().textPrimary; }
    QColor textSecondary() const { return palette().textSecondary; }
    QColor textTertiary() const { return palette().textTertiary; }
    QColor success() const { return palette().success; }
    QColor warning() const { return palette().warning; }
    QColor danger() const { return palette().danger; }
    QColor info() const { return palette().info; }
    bool isDark() const { return palette().isDark(); }
    bool usesGlassSurfaces() const { return palette().usesGlassSurfaces; }
    QColor primaryAction() const { return primaryActionOf(currentPreset()); }
    QVariantList surfaceColors() const;
    QVariantList overlayOpacities() const;

    QString iconProvider() const;
    QString fontFamily() const;
    QString monoFamily() const;
    QFont titleFont() const;
    QFont headingFont() const;
    QFont bodyFont() const;
    QFont bodyStrongFont() const;
    QFont captionFont() const;

    // Emits presetChanged after every preset change; for C++ items that repaint with the theme.
    static YTheme* notifier();

    struct HubTag {};
    // The process-wide relay that every other YTheme object listens to.
    YTheme(QObject* parent, HubTag);

Q_SIGNALS:
    void presetChanged();
};

} // namespace yorvane
