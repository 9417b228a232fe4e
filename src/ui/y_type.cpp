#include "ui/y_type.h"

#include "ui/y_sizes.h"

#include <QGuiApplication>
#include <QScreen>

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {

double logicalDpi()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInchY() : 96.0;
    return dpi > 0 ? dpi : 96.0;
}

QFont make(const QString& family, double pixels, QFont::Weight weight)
{
    QFont font(family);
    font.setPointSizeF(YType::pointSizeForPixels(pixels));
    font.setWeight(weight);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

} // namespace

QString YType::textFamily() { return u"Inter"_s; }
QString YType::monoFamily() { return u"JetBrains Mono"_s; }

double YType::pointSizeForPixels(double pixels) { return pixels * 72.0 / logicalDpi(); }

QFont YType::font(double pixels, QFont::Weight weight) { return make(textFamily(), pixels, weight); }
QFont YType::monoFont(double pixels, QFont::Weight weight) { return make(monoFamily(), pixels, weight); }

QFont YType::title()
{
    static const QFont f = font(YSizes::textTitle, QFont::DemiBold);
    return f;
}
QFont YType::heading()
{
    static const QFont f = font(YSizes::textHeading, QFont::DemiBold);
    return f;
}
QFont YType::body()
{
    static const QFont f = font(YSizes::textBody, QFont::Normal);
    return f;
}
QFont YType::bodyStrong()
{
    static const QFont f = font(YSizes::textBody, QFont::Medium);
    return f;
}
QFont YType::caption()
{
    static const QFont f = font(YSizes::textCaption, QFont::Normal);
    return f;
}

} // namespace yorvane
