#pragma once

#include <QCache>
#include <QColor>
#include <QHash>
#include <QImage>
#include <QMutex>
#include <QQuickImageProvider>
#include <QSet>
#include <QString>

namespace yorvane {

// Draws the design's symbol names ("xmark", "chevron.left", ...) from the monochrome SVGs of the system icon
// themes, recoloured to the requested colour. URLs look like "image://yicon/<name>?color=#rrggbb" (an
// #aarrggbb colour keeps its alpha). The names live in one table (icons/icon_map.json): "<theme>/<path>"
// where theme is "adwaita" (scalable/<path>-symbolic.svg) or "breeze" (<path>.svg) of the installed icon
// themes, or "bundled" (icons/bundled/<path>.svg in our resources, for symbols no installed theme draws). An
// unknown name, or a mapped file that is missing, draws a neutral placeholder and is logged once.
class IconProvider : public QQuickImageProvider {
public:
    static constexpr const char* providerId = "yicon";

    IconProvider();

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

    // The symbol names the table knows, and the file a name resolves to (empty when unknown or missing).
    static QStringList knownNames();
    static QString filePath(const QString& name);
    // Renders a name at `pixels` x `pixels` in `color`; `found` tells whether a real icon was drawn.
    static QImage render(const QString& name, const QColor& color, int pixels, bool* found = nullptr);

private:
    QMutex mutex_;
    QCache<QString, QImage> cache_;
};

} // namespace yorvane
