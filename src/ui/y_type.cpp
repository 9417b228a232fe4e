#include "ui/y_type.h"

#include "ui/y_sizes.h"

#include <QGuiApplication>
#include <QScreen>

#include <mutex>

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {

double logicalDpi()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInchY() : 96.0;
    return dpi > 0 ? dpi : 96.0;
}

// Noto Sans CJK holds kana, hangul and the Han characters in every variant; the variant decides the regional
// shapes of the Han characters, Japanese first as the language with the most Han in its interface texts.
const QStringList& cjkFamilies()
{
    static const QStringList families{u"Noto Sans CJK JP"_s, u"Noto Sans CJK KR"_s, u"Noto Sans CJK SC"_s,
                                      u"Noto Sans CJK TC"_s};
    return families;
}

// Qt consults a family's substitutes for the glyphs its first font lacks; views that name "Inter" alone
// (QML's font.family) reach the CJK faces through them.
void registerFallbacks()
{
    static std::once_flag once;
    std::call_once(once, [] { QFont::insertSubstitutions(u"Inter"_s, cjkFamilies()); });
}

QFont make(const QStringList& families, double pixels, QFont::Weight weight)
{
    registerFallbacks();
    QFont font;
    font.setFamilies(families);
    font.setPointSizeF(YType::pointSizeForPixels(pixels));
    font.setWeight(weight);
    return font;
}

} // namespace

QString YType::textFamily()
{
    registerFallbacks();
    return u"Inter"_s;
}

QStringList YType::textFamilies() { return QStringList{textFamily()} + cjkFamilies(); }
QString YType::monoFamily() { return u"JetBrains Mono"_s; }

double YType::pointSizeForPixels(double pixels) { return pixels * 72.0 / logicalDpi(); }

// Named as the views name it (font.family: "Inter", the CJK faces reached as its substitutes) and otherwise
// Qt's default: a field or a row of figures then shares its font, and the glyphs drawn of it, with the texts
// around it, instead of being a font of its own for every size and weight.
QFont YType::font(double pixels, QFont::Weight weight) { return make(QStringList{textFamily()}, pixels, weight); }
QFont YType::monoFont(double pixels, QFont::Weight weight)
{
    return make(QStringList{monoFamily()} + cjkFamilies(), pixels, weight);
}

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
