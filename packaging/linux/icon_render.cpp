// Draws the application's mark, an SVG file, as the square PNG icons of the hicolor theme.
//   yorvane_icon_render <mark.svg> <theme folder> <size>...
// writes <theme folder>/<size>x<size>/apps/yorvane.png for each size.

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char* argv[])
{
    // A core application is enough: the drawing goes into images in memory, so no display is
    // needed.
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    // The program's own name counts as an argument, so four means a mark, a folder and at least
    // one size.
    if (arguments.size() < 4) {
        std::fprintf(stderr, "usage: %s <mark.svg> <theme folder> <size>...\n", argv[0]);
        return 2;
    }
    QSvgRenderer mark(arguments.at(1));
    if (!mark.isValid()) {
        std::fprintf(stderr, "%s is not an SVG image that can be drawn\n", qPrintable(arguments.at(1)));
        return 1;
    }
    const QDir theme(arguments.at(2));
    for (const QString& argument : arguments.mid(3)) {
        bool number = false;
        const int size = argument.toInt(&number);
        // Sizes are checked one at a time: with "48 abc" the 48 icon is already written when "abc"
        // ends the run with 2.
        if (!number || size <= 0 || size > 4096) {
            std::fprintf(stderr, "%s is not an icon size\n", qPrintable(argument));
            return 2;
        }
        QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds uninitialised pixels, which would show wherever the mark leaves gaps.
        icon.fill(Qt::transparent);
        {
            // This scope ends the painter before the image is saved.
            QPainter painter(&icon);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            mark.render(&painter, QRectF(0, 0, size, size));
        }
        // Both %1 take the same number, so 48 gives "48x48/apps".
        const QString folder = QStringLiteral("%1x%1/apps").arg(size);
        const QString path = theme.filePath(folder + QStringLiteral("/yorvane.png"));
        if (!theme.mkpath(folder) || !icon.save(path, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
