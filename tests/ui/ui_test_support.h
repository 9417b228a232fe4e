#pragma once

#include "ui/y_theme.h"

#include <QColor>
#include <QString>

#include <ostream>

namespace yorvane::test {

// Sets the process-wide preset for one test and puts the previous one back.
class ScopedPreset {
public:
    explicit ScopedPreset(ThemePreset preset)
        : previous_(YTheme::currentPreset())
    {
        YTheme::setCurrentPreset(preset);
    }
    ~ScopedPreset() { YTheme::setCurrentPreset(previous_); }
    ScopedPreset(const ScopedPreset&) = delete;
    ScopedPreset& operator=(const ScopedPreset&) = delete;

private:
    ThemePreset previous_;
};

// A colour as the design writes it: hex code and opacity.
inline QColor rgba(const char* hex, double opacity = 1.0)
{
    QColor c(QString::fromLatin1(hex));
    c.setAlphaF(float(opacity));
    return c;
}

// Equal when every channel (0…255) and the opacity match within rounding.
inline bool sameColor(const QColor& a, const QColor& b)
{
    return a.red() == b.red() && a.green() == b.green() && a.blue() == b.blue() && std::abs(a.alphaF() - b.alphaF()) < 0.004;
}

} // namespace yorvane::test

// Readable colours in gtest messages.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QColor& c, std::ostream* os)
{
    *os << c.name(QColor::HexRgb).toStdString() << " x" << c.alphaF();
}
QT_END_NAMESPACE
