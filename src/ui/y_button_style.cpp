/*
 * Works out the colours and metrics of a button from its variant, tint, size and state. The
 * setters store an input and emit changed only when it differs. The getters compute their result
 * on each call from those inputs and the current theme, so nothing has to be refreshed when either
 * changes.
 */
#include "ui/y_button_style.h"

#include "ui/color_hex.h"
#include "ui/y_theme.h"

#include <algorithm>

namespace yorvane {

YButtonStyle::YButtonStyle(QObject* parent)
    : QObject(parent)
{
    // Forwards a preset change as this object's own signal, which makes bindings read the getters
    // again.
    connect(YTheme::notifier(), &YTheme::presetChanged, this, &YButtonStyle::changed);
}

void YButtonStyle::setVariant(Variant variant)
{
    if (variant_ == variant)
        return;
    variant_ = variant;
    Q_EMIT changed();
}

void YButtonStyle::setTint(const QVariant& tint)
{
    if (tint_ == tint)
        return;
    tint_ = tint;
    Q_EMIT changed();
}

void YButtonStyle::setControlSize(ControlSize size)
{
    if (controlSize_ == size)
        return;
    controlSize_ = size;
    Q_EMIT changed();
}

void YButtonStyle::setEnabled(bool enabled)
{
    if (enabled_ == enabled)
        return;
    enabled_ = enabled;
    Q_EMIT changed();
}

void YButtonStyle::setPressed(bool pressed)
{
    if (pressed_ == pressed)
        return;
    pressed_ = pressed;
    Q_EMIT changed();
}

QColor YButtonStyle::accent() const
{
    // An unset, null or unconvertible tint falls through to the variant's own colour.
    if (tint_.isValid() && !tint_.isNull()) {
        const QColor c = tint_.value<QColor>();
        if (c.isValid())
            return c;
    }
    return variant_ == Secondary ? YTheme::palette().textPrimary : primaryActionOf(YTheme::currentPreset());
}

QColor YButtonStyle::labelColor() const
{
    // Disabled wins over both variant and tint.
    if (!enabled_)
        return YTheme::palette().textTertiary;
    // A tint on a primary button colours its fill, and the label stays white.
    return variant_ == Primary ? QColor(255, 255, 255) : accent();
}

QColor YButtonStyle::fillColor() const
{
    if (!enabled_)
        return withOpacity(YTheme::controlSurface(), YTheme::palette().isDark() ? 0.82 : 0.7);
    return variant_ == Primary ? accent() : YTheme::controlSurface();
}

QColor YButtonStyle::shownFillColor() const
{
    // Brightness shifts every channel by the same amount, as the pressed look asks.
    const QColor fill = fillColor().toRgb();
    const double shift = brightness();
    // Clamping keeps dark channels in range: pressing #0F766E takes red from 0.059 to 0 rather
    // than -0.011, and green from 0.463 to 0.393. Alpha is passed on unchanged.
    const auto channel = [shift](float value) { return std::clamp(double(value) + shift, 0.0, 1.0); };
    return QColor::fromRgbF(float(channel(fill.redF())), float(channel(fill.greenF())), float(channel(fill.blueF())),
                            fill.alphaF());
}

QColor YButtonStyle::borderColor() const
{
    const ThemePalette p = YTheme::palette();
    if (!enabled_)
        return withOpacity(p.border, 0.72);
    // Follows the accent, so a tinted primary button gets a border to match.
    if (variant_ == Primary)
        return withOpacity(accent(), p.isDark() ? 0.82 : 0.92);
    return withOpacity(p.borderStrong, p.isDark() ? 0.58 : 0.72);
}

YButtonStyle::Metrics YButtonStyle::metrics(int controlSize)
{
    // Values are radius, horizontal padding, vertical padding. The parameter is an int, so numbers
    // outside ControlSize can arrive and end at default.
    switch (controlSize) {
    case Mini:
        return {6, 8, 3};
    case Small:
        return {7, 10, 5};
    case Large:
        return {9, 14, 9};
    case ExtraLarge:
        return {10, 16, 11};
    case Regular:
    default:
        return {8, 12, 6};
    }
}

double YButtonStyle::radius() const { return metrics(controlSize_).radius; }
double YButtonStyle::horizontalPadding() const { return metrics(controlSize_).horizontalPadding; }
double YButtonStyle::verticalPadding() const { return metrics(controlSize_).verticalPadding; }
double YButtonStyle::brightness() const { return showsPressed() ? -0.07 : 0.0; }
double YButtonStyle::scale() const { return showsPressed() ? 0.985 : 1.0; }

} // namespace yorvane
