#include "ui/icon_provider.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QPainter>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QThreadPool>
#include <QUrlQuery>

#include <mutex>

using namespace Qt::StringLiterals;

Q_LOGGING_CATEGORY(lcIcons, "yorvane.ui.icons")

namespace yorvane {

namespace {

struct IconTable {
    QHash<QString, QString> entries; // name -> "<theme>/<path>"
};

const IconTable& table()
{
    static const IconTable t = [] {
        IconTable out;
        QFile file(u":/yorvane/ui/icons/icon_map.json"_s);
        if (!file.open(QIODevice::ReadOnly)) {
            qCWarning(lcIcons) << "icon table missing from the resources";
            return out;
        }
        const QJsonObject object = QJsonDocument::fromJson(file.readAll()).object();
        for (auto it = object.begin(); it != object.end(); ++it)
            out.entries.insert(it.key(), it.value().toString());
        return out;
    }();
    return t;
}

QString locate(const QString& entry)
{
    const qsizetype slash = entry.indexOf(u'/');
    if (slash < 0)
        return {};
    const QStringView theme = QStringView(entry).left(slash);
    const QStringView path = QStringView(entry).mid(slash + 1);
    if (theme == u"bundled") {
        const QString bundled = u":/yorvane/ui/icons/bundled/"_s + path.toString() + u".svg"_s;
        return QFile::exists(bundled) ? bundled : QString();
    }
    QString relative;
    if (theme == u"adwaita")
        relative = u"icons/Adwaita/scalable/"_s + path.toString() + u"-symbolic.svg"_s;
    else if (theme == u"breeze")
        relative = u"icons/breeze/"_s + path.toString() + u".svg"_s;
    else
        return {};
    return QStandardPaths::locate(QStandardPaths::GenericDataLocation, relative);
}

// Each unknown name is reported once per process.
void reportOnce(const QString& name, const char* why)
{
    static QMutex mutex;
    static QSet<QString> reported;
    QMutexLocker lock(&mutex);
    if (reported.contains(name))
        return;
    reported.insert(name);
    qCWarning(lcIcons).noquote() << "icon" << name << why << "- drawing a placeholder";
}

// Parsing its file is most of what drawing an icon costs, and the same few symbols are drawn in many colours
// and sizes, so each is read and parsed once per process. A renderer must not draw for two threads at once, and
// both the GUI thread and Qt Quick's image reader ask for icons: drawing holds the lock.
class Drawings {
public:
    // Runs `draw` with the parsed drawing of `name`, or with null when it has none.
    template <typename Draw> void with(const QString& name, Draw draw)
    {
        QMutexLocker lock(&mutex_);
        auto it = byName_.constFind(name);
        if (it == byName_.constEnd())
            it = byName_.insert(name, parse(name));
        draw(*it);
    }

    // Parses the drawings of `names` not parsed yet, each outside the lock, so that a frame asking for an icon
    // meanwhile waits for no more than the drawing of it.
    void prepare(const QStringList& names)
    {
        for (const QString& name : names) {
            {
                const QMutexLocker lock(&mutex_);
                if (byName_.contains(name))
                    continue;
            }
            QSvgRenderer* renderer = parse(name);
            const QMutexLocker lock(&mutex_);
            if (byName_.contains(name))
                delete renderer;
            else
                byName_.insert(name, renderer);
        }
    }

private:
    static QSvgRenderer* parse(const QString& name)
    {
        auto* renderer = new QSvgRenderer;
        const QString path = IconProvider::filePath(name);
        if (path.isEmpty() || !renderer->load(path) || !renderer->isValid()) {
            delete renderer;
            return nullptr;
        }
        return renderer;
    }

    QMutex mutex_;
    // Kept for the life of the process: the table is finite, and nothing is torn down at exit.
    QHash<QString, QSvgRenderer*> byName_;
};

Drawings& drawings()
{
    static auto* d = new Drawings;
    return *d;
}

void drawPlaceholder(QPainter& painter, const QColor& color, int pixels)
{
    // A dotted circle reads as "something belongs here" without pretending to be a symbol.
    const double inset = pixels * 0.16;
    QPen pen(color, std::max(1.0, pixels / 12.0), Qt::DotLine, Qt::RoundCap);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QRectF(inset, inset, pixels - 2 * inset, pixels - 2 * inset));
}

} // namespace

IconProvider::IconProvider()
    : QQuickImageProvider(QQuickImageProvider::Image)
    , cache_(8 * 1024 * 1024)
{
    // The views ask for their icons while their first frame is made: the table and the drawings are read on
    // a worker while the views load, once per process. Not on the workers of the surfaces' pictures, which
    // the same frame waits for.
    static std::once_flag prepared;
    std::call_once(prepared, [] { QThreadPool::globalInstance()->start([] { drawings().prepare(knownNames()); }); });
}

QStringList IconProvider::knownNames() { return table().entries.keys(); }

QString IconProvider::filePath(const QString& name)
{
    const auto it = table().entries.constFind(name);
    if (it == table().entries.constEnd())
        return {};
    return locate(*it);
}

QImage IconProvider::render(const QString& name, const QColor& color, int pixels, bool* found)
{
    pixels = std::max(1, pixels);
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    bool ok = false;
    drawings().with(name, [&](QSvgRenderer* renderer) {
        ok = renderer != nullptr;
        if (!ok)
            return;
        // Fit the drawing into the square, keeping its proportions.
        QSizeF natural = renderer->defaultSize();
        if (natural.isEmpty())
            natural = QSizeF(16, 16);
        const double scale = std::min(pixels / natural.width(), pixels / natural.height());
        const QSizeF drawn = natural * scale;
        renderer->render(&painter, QRectF((pixels - drawn.width()) / 2, (pixels - drawn.height()) / 2,
                                          drawn.width(), drawn.height()));
    });
    if (found)
        *found = ok;
    if (!ok) {
        reportOnce(name, table().entries.contains(name) ? "has no file on this system" : "is not in the icon table");
        drawPlaceholder(painter, color, pixels);
        return image;
    }
    // Whatever colours the theme drew with, only the shape counts: keep alpha, take the requested colour.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(image.rect(), color);
    return image;
}

QImage IconProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize)
{
    const qsizetype question = id.indexOf(u'?');
    const QString name = question < 0 ? id : id.left(question);
    QColor color(Qt::black);
    if (question >= 0) {
        const QUrlQuery query(id.mid(question + 1));
        const QColor requested(query.queryItemValue(u"color"_s, QUrl::FullyDecoded));
        if (requested.isValid())
            color = requested;
    }
    int pixels = std::max(requestedSize.width(), requestedSize.height());
    if (pixels <= 0)
        pixels = 32;
    const QString key = u"%1|%2|%3"_s.arg(name, color.name(QColor::HexArgb)).arg(pixels);
    {
        QMutexLocker lock(&mutex_);
        if (const QImage* cached = cache_.object(key)) {
            if (size)
                *size = cached->size();
            return *cached;
        }
    }
    QImage image = render(name, color, pixels);
    if (size)
        *size = image.size();
    QMutexLocker lock(&mutex_);
    cache_.insert(key, new QImage(image), image.sizeInBytes());
    return image;
}

} // namespace yorvane
