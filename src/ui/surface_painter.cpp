#include "ui/surface_painter.h"

#include <QHash>
#include <QMutex>
#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QWaitCondition>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {

std::optional<QColor> optionalColor(const QVariant& v)
{
    if (!v.isValid() || v.isNull())
        return std::nullopt;
    const QColor c = v.value<QColor>();
    if (!c.isValid())
        return std::nullopt;
    return c;
}

std::optional<double> optionalNumber(const QVariant& v)
{
    if (!v.isValid() || v.isNull())
        return std::nullopt;
    bool ok = false;
    const double d = v.toDouble(&ok);
    return ok ? std::optional<double>(d) : std::nullopt;
}

SurfaceShape toShape(SurfacePainter::Shape shape)
{
    switch (shape) {
    case SurfacePainter::Capsule:
        return SurfaceShape::capsule;
    case SurfacePainter::Circle:
        return SurfaceShape::circle;
    case SurfacePainter::RoundedRectangle:
        break;
    }
    return SurfaceShape::roundedRectangle;
}

QString colorKey(const std::optional<QColor>& c) { return c ? c->name(QColor::HexArgb) : u"-"_s; }

QString layersKey(const SurfaceLayers& l)
{
    return u"%1|%2|%3|%4|%5|%6|%7|%8|%9"_s.arg(l.glow)
        .arg(l.material ? int(*l.material) : -1)
        .arg(colorKey(l.fill))
        .arg(l.tint)
        .arg(l.sheen)
        .arg(l.panelChrome)
        .arg(colorKey(l.stroke))
        .arg(l.lineWidth)
        .arg(l.strokeInside)
        + u"|%1|%2|%3"_s.arg(l.shadowColor.name(QColor::HexArgb)).arg(l.shadowRadius).arg(l.shadowY);
}

QString surfaceBandKey(const QString& key, int band) { return key + u"|band %1"_s.arg(band); }

// The page canvases of each window that are no inset, in the order they came; an inset is drawn by the first.
QHash<QQuickWindow*, QList<SurfacePainter*>>& pageCanvasesByWindow()
{
    static QHash<QQuickWindow*, QList<SurfacePainter*>> canvases;
    return canvases;
}

// The textures of the surfaces on screen, one for each window and surface, held as long as a node shows it.
// Nodes are made and deleted on the window's render thread while its GUI thread waits; each window may have a
// render thread of its own, hence the lock. A texture is deleted with the last node showing it, on the render
// thread of its window, and the scene graph deletes every node before it lets go of its graphics resources.
class SharedTextures {
public:
    static SharedTextures& instance()
    {
        static SharedTextures textures;
        return textures;
    }

    // The texture of `key` in `window`, made from `image()` when no node shows it yet; counts one more user.
    template <typename MakeImage>
    QSGTexture* acquire(QQuickWindow* window, const QString& key, MakeImage image)
    {
        const QMutexLocker lock(&mutex_);
        Entry& entry = entries_[{window, key}];
        if (!entry.texture)
            entry.texture = window->createTextureFromImage(image());
        // Only when the scene graph is gone, which makes no frame to show it in anyway.
        if (!entry.texture) {
            entries_.remove({window, key});
            return nullptr;
        }
        ++entry.users;
        return entry.texture;
    }

    void release(QQuickWindow* window, const QString& key)
    {
        const QMutexLocker lock(&mutex_);
        const auto it = entries_.find({window, key});
        if (it == entries_.end() || --it->users > 0)
            return;
        delete it->texture;
        entries_.erase(it);
    }

    bool contains(const QQuickWindow* window, const QString& key)
    {
        const QMutexLocker lock(&mutex_);
        return entries_.contains({window, key});
    }

    int count(const QQuickWindow* window)
    {
        const QMutexLocker lock(&mutex_);
        return int(std::count_if(entries_.keyBegin(), entries_.keyEnd(),
                                 [window](const auto& k) { return k.first == window; }));
    }

private:
    struct Entry {
        QSGTexture* texture = nullptr;
        int users = 0;
    };
    QMutex mutex_;
    QHash<std::pair<const QQuickWindow*, QString>, Entry> entries_;
};

// The node of a surface that is no page: image nodes showing a shared texture, which it gives back when it
// goes or shows another. A sliced picture is shown in three pieces, its middle band stretched.
// Both surface nodes are transform nodes (that transform nothing) rather than plain ones: the software renderer
// places an image node added later under a node it knows the place of, and it keeps the place of transform
// nodes only. Under a plain node, a slice or band added once the node was on screen was drawn as if the
// surface stood at the window's corner.
class SharedSurfaceNode final : public QSGTransformNode {
public:
    explicit SharedSurfaceNode(QQuickWindow* window)
        : window_(window)
    {
        pieces_[0] = makePiece();
        appendChildNode(pieces_[0]);
    }
    ~SharedSurfaceNode() override
    {
        for (QSGImageNode*& piece : pieces_) {
            if (!piece)
                continue;
            removeChildNode(piece);
            delete std::exchange(piece, nullptr);
        }
        if (!key_.isEmpty())
            SharedTextures::instance().release(window_, key_);
    }
    SharedSurfaceNode(const SharedSurfaceNode&) = delete;
    SharedSurfaceNode& operator=(const SharedSurfaceNode&) = delete;

    QSGTexture* texture() const { return pieces_[0]->texture(); }

    // Shows the picture of `key` (made by `image()` when the window has no texture of it yet) over a surface
    // of `size`: whole, or in the pieces of `slices`.
    template <typename MakeImage>
    void show(const QString& key, MakeImage image, const std::optional<SurfaceSlices>& slices, QSizeF size)
    {
        if (key != key_) {
            QSGTexture* texture = SharedTextures::instance().acquire(window_, key, image);
            for (QSGImageNode* piece : pieces_) {
                if (piece)
                    piece->setTexture(texture);
            }
            if (!key_.isEmpty())
                SharedTextures::instance().release(window_, key_);
            key_ = texture ? key : QString();
        }
        QSGTexture* texture = pieces_[0]->texture();
        if (!texture)
            return;
        // The image was drawn at the device pixel ratio for exactly this many logical pixels.
        const QSize pixels = texture->textureSize();
        const double dpr = window_->effectiveDevicePixelRatio();
        const auto logical = [dpr](const QRect& r) {
            return QRectF(r.x() / dpr, r.y() / dpr, r.width() / dpr, r.height() / dpr);
        };
        if (!slices) {
            for (int i = 1; i < 3; ++i) {
                if (pieces_[i]) {
                    removeChildNode(pieces_[i]);
                    delete std::exchange(pieces_[i], nullptr);
                }
            }
            pieces_[0]->setRect(logical(QRect(QPoint(0, 0), pixels)));
            pieces_[0]->setSourceRect(QRectF(QPointF(0, 0), pixels));
            return;
        }
        const int rows = std::max(1, int(std::ceil(size.height() * dpr)));
        const auto placed = slicePieces(*slices, pixels.width(), pixels.height(), rows);
        for (int i = 0; i < 3; ++i) {
            if (!pieces_[i]) {
                pieces_[i] = makePiece();
                pieces_[i]->setTexture(texture);
                appendChildNode(pieces_[i]);
            }
            pieces_[i]->setRect(logical(placed[size_t(i)].target));
            pieces_[i]->setSourceRect(QRectF(placed[size_t(i)].source));
        }
    }

private:
    QSGImageNode* makePiece() const
    {
        QSGImageNode* piece = window_->createImageNode();
        piece->setOwnsTexture(false);
        piece->setFiltering(QSGTexture::Linear);
        return piece;
    }

    QQuickWindow* window_;
    std::array<QSGImageNode*, 3> pieces_{};
    QString key_;
};

// The node of a tall surface drawn in bands: one image node for each band in view, showing the shared texture
// of that band, which it gives back when the band leaves the view or the surface changes.
class BandedSurfaceNode final : public QSGTransformNode {
public:
    explicit BandedSurfaceNode(QQuickWindow* window)
        : window_(window)
    {
    }
    ~BandedSurfaceNode() override
    {
        for (Band& band : bands_)
            drop(band);
    }
    BandedSurfaceNode(const BandedSurfaceNode&) = delete;
    BandedSurfaceNode& operator=(const BandedSurfaceNode&) = delete;

    QSGTexture* texture() const { return bands_.empty() ? nullptr : bands_.front().node->texture(); }

    // Shows bands `first` to `last` of the picture of `key`, each of `bandRows` device rows (the last one
    // shorter); `image(i)` makes band i when the window has no texture of it yet.
    template <typename MakeImage>
    void show(const QString& key, int first, int last, int bandRows, MakeImage image)
    {
        // Nodes are kept and shown another band rather than made anew: the software renderer tells a node by
        // its address, and a new node where a deleted one was would be taken for it.
        std::vector<Band> held = std::exchange(bands_, {});
        std::vector<QSGImageNode*> spare;
        // Given back once no node shows them any more.
        QStringList released;
        for (Band& band : held) {
            if (key == key_ && band.index >= first && band.index <= last)
                continue;
            released.append(band.key);
            spare.push_back(std::exchange(band.node, nullptr));
        }
        key_ = key;
        const double dpr = window_->effectiveDevicePixelRatio();
        for (int i = first; i <= last; ++i) {
            const auto it = std::find_if(held.begin(), held.end(), [i](const Band& b) { return b.node && b.index == i; });
            if (it != held.end()) {
                bands_.push_back(*it);
                continue;
            }
            const QString bandKey = surfaceBandKey(key, i);
            QSGTexture* texture = SharedTextures::instance().acquire(window_, bandKey, [&] { return image(i); });
            if (!texture)
                continue;
            QSGImageNode* node = nullptr;
            const bool made = spare.empty();
            if (made) {
                node = window_->createImageNode();
                node->setOwnsTexture(false);
                node->setFiltering(QSGTexture::Linear);
            } else {
                node = spare.back();
                spare.pop_back();
            }
            node->setTexture(texture);
            const QSize pixels = texture->textureSize();
            node->setRect(QRectF(0, double(i) * bandRows / dpr, pixels.width() / dpr, pixels.height() / dpr));
            node->setSourceRect(QRectF(QPointF(0, 0), pixels));
            // Added once it has what the renderer reads of it.
            if (made)
                appendChildNode(node);
            bands_.push_back({i, bandKey, node});
        }
        for (QSGImageNode* node : spare) {
            removeChildNode(node);
            delete node;
        }
        for (const QString& k : std::as_const(released))
            SharedTextures::instance().release(window_, k);
    }

private:
    struct Band {
        int index = 0;
        QString key;
        QSGImageNode* node = nullptr;
    };

    void drop(Band& band)
    {
        if (!band.node)
            return;
        removeChildNode(band.node);
        delete std::exchange(band.node, nullptr);
        SharedTextures::instance().release(window_, band.key);
    }

    QQuickWindow* window_;
    QString key_;
    std::vector<Band> bands_;
};

} // namespace

SurfacePainter::SurfacePainter(QQuickItem* parent)
    : QQuickItem(parent)
{
    setFlag(ItemHasContents);
    setAcceptedMouseButtons(Qt::NoButton);
    setAcceptHoverEvents(false);
    setAntialiasing(true);
    connect(YTheme::notifier(), &YTheme::presetChanged, this, &SurfacePainter::refresh);
    connect(this, &SurfacePainter::appearanceChanged, this, &SurfacePainter::refresh);
    refresh();
}

SurfacePainter::~SurfacePainter()
{
    followView(false);
    settle(nullptr);
}

void SurfacePainter::setInset(bool inset)
{
    if (inset_ == inset)
        return;
    inset_ = inset;
    Q_EMIT appearanceChanged();
}

void SurfacePainter::settle(QQuickWindow* window)
{
    const bool page = style_ == Page && window;
    QQuickWindow* canvasOf = page && !inset_ ? window : nullptr;
    if (canvasOf_ != canvasOf) {
        if (canvasOf_) {
            auto& canvases = pageCanvasesByWindow();
            canvases[canvasOf_].removeOne(this);
            if (canvases[canvasOf_].isEmpty())
                canvases.remove(canvasOf_);
            // Its insets draw themselves, or find another canvas.
            const auto insets = std::exchange(insets_, {});
            for (const QPointer<SurfacePainter>& inset : insets) {
                if (!inset)
                    continue;
                inset->canvas_ = nullptr;
                inset->update();
                inset->polish();
            }
        }
        canvasOf_ = canvasOf;
        if (canvasOf_)
            pageCanvasesByWindow()[canvasOf_].append(this);
    }
    if (page && inset_)
        polish();
    else
        detachInset();
}

void SurfacePainter::detachInset()
{
    for (const QMetaObject::Connection& c : std::exchange(ancestorConnections_, {}))
        disconnect(c);
    if (!canvas_)
        return;
    canvas_->insets_.removeAll(QPointer<SurfacePainter>(this));
    canvas_->update();
    canvas_ = nullptr;
    update();
}

void SurfacePainter::followAncestors()
{
    for (const QMetaObject::Connection& c : std::exchange(ancestorConnections_, {}))
        disconnect(c);
    for (QQuickItem* item = this; item; item = item->parentItem()) {
        for (auto changed : {&QQuickItem::xChanged, &QQuickItem::yChanged, &QQuickItem::widthChanged,
                             &QQuickItem::heightChanged, &QQuickItem::visibleChanged})
            ancestorConnections_.append(connect(item, changed, this, &QQuickItem::polish));
        ancestorConnections_.append(connect(item, &QQuickItem::parentChanged, this, [this] {
            followAncestors();
            polish();
        }));
    }
}

// A canvas being drawn on a worker. The frame that shows it takes the picture, waiting for it if need be; one
// the frame no longer wants (the window or the preset changed meanwhile) is left to the worker and dropped.
struct SurfacePainter::CanvasJob {
    ThemePalette palette;
    YPageBackgroundValues values;
    QSizeF size;
    double dpr = 1;
    int preset = 0;
    QMutex mutex;
    QWaitCondition done;
    bool started = false;
    bool finished = false;
    QImage image;

    bool fits(QSizeF s, double d) const { return s == size && d == dpr && preset == int(YTheme::currentPreset()); }
    // Claims the drawing; false when a worker has it already.
    bool claim()
    {
        const QMutexLocker lock(&mutex);
        return !std::exchange(started, true);
    }
};

void SurfacePainter::updatePolish()
{
    if (style_ != Page) {
        const QSizeF size(width(), height());
        bool banded = false;
        if (window() && !size.isEmpty() && isVisible()) {
            surfaceKey(size, window()->effectiveDevicePixelRatio());
            banded = keyBands_.has_value();
        }
        followView(banded);
        if (!banded)
            return;
        if (bandsInView(0) != shownBands_)
            update();
        prefetch();
        return;
    }
    if (!inset_ || !window())
        return;
    if (!canvas_) {
        const QList<SurfacePainter*> canvases = pageCanvasesByWindow().value(window());
        if (canvases.isEmpty())
            return;
        canvas_ = canvases.first();
        canvas_->insets_.append(QPointer<SurfacePainter>(this));
        insetShown_ = false;
        followAncestors();
        // It stops drawing itself.
        update();
    }
    const QRectF rect = mapRectToItem(canvas_, QRectF(0, 0, width(), height()));
    const bool shown = isVisible() && !rect.isEmpty();
    if (rect == insetRect_ && shown == insetShown_)
        return;
    // Its picture is drawn ahead on a worker while the frame that lays it into the canvas comes.
    const double dpr = window()->effectiveDevicePixelRatio();
    if (!shown)
        insetJob_.reset();
    else if (!insetJob_ || !insetJob_->fits(rect.size(), dpr))
        insetJob_ = startCanvasJob(rect.size(), dpr);
    insetRect_ = rect;
    insetShown_ = shown;
    canvas_->update();
}

void SurfacePainter::itemChange(ItemChange change, const ItemChangeData& value)
{
    if (change == ItemSceneChange) {
        settle(value.window);
        // Whatever the old window's next frame does, this one waits for its new window's.
        awaitingFrame_ = false;
        schedulePrefetch(value.window);
        if (followingView_ || mayBeBanded())
            polish();
    }
    if (change == ItemDevicePixelRatioHasChanged || change == ItemVisibleHasChanged) {
        update();
        schedulePrefetch();
        // Hidden, it stopped following the view; shown, it takes it up again.
        if (followingView_ || mayBeBanded())
            polish();
    }
    QQuickItem::itemChange(change, value);
}

void SurfacePainter::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size()) {
        update();
        schedulePrefetch();
        if (followingView_ || mayBeBanded())
            polish();
    }
}

SurfaceLayers SurfacePainter::layers() const
{
    const auto kind = YSurfaceKind(int(kind_));
    switch (style_) {
    case Surface:
        return surfaceLayers(kind, stroke_, shadow_, elevated_);
    case ShapeSurface: {
        ShapeSurfaceRequest r;
        r.kind = kind;
        r.fill = optionalColor(fill_);
        r.fillOpacity = optionalNumber(fillOpacity_);
        r.stroke = stroke_;
        r.strokeColor = optionalColor(strokeColor_);
        r.lineWidth = lineWidth_;
        r.shadow = shadow_;
        return shapeSurfaceLayers(r);
    }
    case Panel:
        return panelSurfaceLayers(kind);
    case Page:
        break;
    }
    return {};
}

void SurfacePainter::refresh()
{
    settle(window());
    const double m = style_ == Page || style_ == Panel ? 0.0 : surfaceMargin(layers());
    if (m != margin_) {
        margin_ = m;
        Q_EMIT marginChanged();
    }
    key_.clear();
    update();
    schedulePrefetch();
    if (followingView_ || mayBeBanded())
        polish();
}

void SurfacePainter::schedulePrefetch(QQuickWindow* w)
{
    if (style_ == Page) {
        if (!prefetchPosted_ && canvasOf_) {
            prefetchPosted_ = true;
            QMetaObject::invokeMethod(this, &SurfacePainter::prefetch, Qt::QueuedConnection);
        }
        return;
    }
    if (!prefetchPosted_) {
        prefetchPosted_ = true;
        QMetaObject::invokeMethod(this, &SurfacePainter::prefetch, Qt::QueuedConnection);
    }
    // Layouts size their items while the window polishes, right before the frame takes the pictures: what is
    // still to be asked for then is asked for at once, so that the workers draw the frame's new pictures side
    // by side while the frame takes them one by one.
    if (!w)
        w = window();
    if (!w || awaitingFrame_)
        return;
    awaitingFrame_ = true;
    static QHash<QQuickWindow*, QList<QPointer<SurfacePainter>>> pending;
    auto it = pending.find(w);
    if (it == pending.end()) {
        it = pending.insert(w, {});
        connect(w, &QQuickWindow::afterAnimating, w, [w] {
            const QList<QPointer<SurfacePainter>> items = std::exchange(pending[w], {});
            for (const QPointer<SurfacePainter>& item : items) {
                if (!item)
                    continue;
                item->awaitingFrame_ = false;
                if (item->prefetchPosted_ && item->window() == w)
                    item->prefetch();
            }
        });
        connect(w, &QObject::destroyed, [w] { pending.remove(w); });
    }
    it->append(QPointer<SurfacePainter>(this));
}

void SurfacePainter::prefetch()
{
    prefetchPosted_ = false;
    if (style_ == Page) {
        prefetchCanvas();
        return;
    }
    const QSizeF size(width(), height());
    if (!window() || size.isEmpty() || !isVisible()) {
        ticket_.reset();
        ticketKey_.clear();
        bandTickets_.clear();
        bandTicketKey_.clear();
        return;
    }
    const double dpr = window()->effectiveDevicePixelRatio();
    const QString key = surfaceKey(size, dpr);
    if (keyBands_) {
        ticket_.reset();
        ticketKey_.clear();
        const auto range = bandsInView(window()->height());
        if (key == bandTicketKey_ && range == bandTicketRange_)
            return;
        std::vector<SurfaceImages::Ticket> tickets;
        for (int i = range.first; i <= range.second; ++i) {
            if (!SharedTextures::instance().contains(window(), surfaceBandKey(key, i)))
                tickets.push_back(SurfaceImages::instance().prefetch(bandRequest(key, i, dpr)));
        }
        // Joined before the old ones go, so that a band still wanted is not dropped in between.
        bandTickets_ = std::move(tickets);
        bandTicketKey_ = key;
        bandTicketRange_ = range;
        return;
    }
    bandTickets_.clear();
    bandTicketKey_.clear();
    if (key == ticketKey_ || key == shownKey_ || SharedTextures::instance().contains(window(), key))
        return;
    ticket_ = SurfaceImages::instance().prefetch(imageRequest(key, keyPicture_, dpr));
    ticketKey_ = key;
}

QString SurfacePainter::surfaceKey(QSizeF size, double dpr) const
{
    if (!key_.isEmpty() && size == keySize_ && dpr == keyDpr_)
        return key_;
    const SurfaceLayers l = layers();
    // A tall surface whose rows do not change along its height shares one shorter picture with every height
    // that slices alike: growing, it draws nothing new.
    keySlices_ = style_ == Page ? std::nullopt
                                : surfaceSlices(l, style_ == Panel ? SurfaceShape::rectangle : toShape(shape_),
                                                style_ == Panel, size, radius_, margin_, dpr);
    keyPicture_ = keySlices_ ? keySlices_->pictureSize : size;
    // One whose rows do change is drawn in bands, only those in view.
    keyBands_ = style_ == Page || keySlices_
        ? std::nullopt
        : surfaceBandRows(l, style_ == Panel ? SurfaceShape::rectangle : toShape(shape_), style_ == Panel, size, dpr);
    key_ = u"%1|%2|%3|%4|%5x%6@%7|%8|%9|"_s.arg(int(style_))
               .arg(int(YTheme::currentPreset()))
               .arg(int(shape_))
               .arg(radius_)
               .arg(keyPicture_.width())
               .arg(keyPicture_.height())
               .arg(dpr)
               .arg(margin_)
               .arg(style_ == Panel ? int(corners_) : int(AllCorners))
        + layersKey(l) + u"|%1"_s.arg(int(kind_));
    keySize_ = size;
    keyDpr_ = dpr;
    return key_;
}

SurfaceImageRequest SurfacePainter::imageRequest(const QString& key, QSizeF size, double dpr) const
{
    SurfaceImageRequest r;
    r.key = key;
    r.panel = style_ == Panel;
    r.theme = SurfaceTheme::current();
    r.layers = layers();
    r.shape = toShape(shape_);
    r.kind = YSurfaceKind(int(kind_));
    r.size = size;
    r.dpr = dpr;
    r.radius = radius_;
    r.margin = margin_;
    r.corners = int(corners_);
    return r;
}

SurfaceImageRequest SurfacePainter::bandRequest(const QString& key, int band, double dpr) const
{
    SurfaceImageRequest r = imageRequest(surfaceBandKey(key, band), keyPicture_, dpr);
    r.firstRow = band * keyBands_.value_or(0);
    r.rowCount = keyBands_.value_or(-1);
    return r;
}

bool SurfacePainter::mayBeBanded() const
{
    // The height first: most surfaces are far shorter, and it is asked at each change of size.
    if (style_ == Page || style_ == Panel || !window() || height() * window()->effectiveDevicePixelRatio() <= 1024)
        return false;
    return surfaceBandRows(layers(), toShape(shape_), false, QSizeF(width(), height()),
                           window()->effectiveDevicePixelRatio())
        .has_value();
}

void SurfacePainter::followView(bool follow)
{
    if (follow == followingView_)
        return;
    for (const QMetaObject::Connection& c : std::exchange(viewConnections_, {}))
        disconnect(c);
    followingView_ = follow;
    shownBands_ = {0, -1};
    if (!follow)
        return;
    for (QQuickItem* item = this; item; item = item->parentItem()) {
        for (auto changed : {&QQuickItem::xChanged, &QQuickItem::yChanged, &QQuickItem::widthChanged,
                             &QQuickItem::heightChanged})
            viewConnections_.append(connect(item, changed, this, &QQuickItem::polish));
        viewConnections_.append(connect(item, &QQuickItem::clipChanged, this, &QQuickItem::polish));
        viewConnections_.append(connect(item, &QQuickItem::parentChanged, this, [this] {
            followView(false);
            polish();
        }));
    }
}

QRectF SurfacePainter::rectInView() const
{
    if (!window())
        return {};
    QRectF r = mapRectFromScene(QRectF(QPointF(0, 0), QSizeF(window()->size())));
    for (const QQuickItem* item = parentItem(); item; item = item->parentItem()) {
        if (item->clip())
            r &= mapRectFromItem(item, QRectF(0, 0, item->width(), item->height()));
    }
    return r & QRectF(0, 0, width(), height());
}

std::pair<int, int> SurfacePainter::bandsInView(double ahead) const
{
    const QRectF view = rectInView();
    if (!keyBands_ || view.isEmpty() || !window())
        return {0, -1};
    const double dpr = window()->effectiveDevicePixelRatio();
    const int rows = std::max(1, int(std::ceil(height() * dpr)));
    const int bands = (rows + *keyBands_ - 1) / *keyBands_;
    const int first = std::max(0, int(std::floor((view.top() - ahead) * dpr)) / *keyBands_);
    const int last = std::min(bands - 1, int(std::ceil((view.bottom() + ahead) * dpr) - 1) / *keyBands_);
    return {first, std::max(first - 1, last)};
}

QSGNode* SurfacePainter::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*)
{
    if (style_ == Page)
        return updatePageNode(oldNode);
    const QSizeF size(width(), height());
    auto* node = dynamic_cast<SharedSurfaceNode*>(oldNode);
    if (size.isEmpty() || !window()) {
        delete oldNode;
        shownTexture_ = nullptr;
        shownKey_.clear();
        return nullptr;
    }
    // The scene graph asks hidden items too (a tab or an arrangement not shown): a hidden surface keeps what
    // it had and draws nothing; showing it again asks for its picture.
    if (!isVisible())
        return oldNode;
    const double dpr = window()->effectiveDevicePixelRatio();
    const QString key = surfaceKey(size, dpr);
    if (keyBands_) {
        auto* banded = dynamic_cast<BandedSurfaceNode*>(oldNode);
        if (!banded) {
            delete oldNode;
            banded = new BandedSurfaceNode(window());
        }
        const auto [first, last] = bandsInView(0);
        banded->show(key, first, last, *keyBands_, [&](int band) {
            return SurfaceImages::instance().image(surfaceBandKey(key, band),
                                                   [&] { return bandRequest(key, band, dpr); });
        });
        shownBands_ = {first, last};
        shownTexture_ = banded->texture();
        shownKey_ = key;
        ticket_.reset();
        ticketKey_.clear();
        return banded;
    }
    if (!node) {
        delete oldNode;
        node = new SharedSurfaceNode(window());
    }
    // The picture drawn ahead, or the one a worker is drawing, or one drawn here and now.
    const QSizeF picture = keyPicture_;
    node->show(
        key, [&] { return SurfaceImages::instance().image(key, [&] { return imageRequest(key, picture, dpr); }); },
        keySlices_, size);
    shownTexture_ = node->texture();
    shownKey_ = shownTexture_ ? key : QString();
    // Shown: the picture is no longer asked for ahead (the texture holds what it needs).
    ticket_.reset();
    ticketKey_.clear();
    return node;
}

std::shared_ptr<SurfacePainter::CanvasJob> SurfacePainter::startCanvasJob(QSizeF size, double dpr)
{
    auto job = std::make_shared<CanvasJob>();
    job->palette = YTheme::palette();
    job->values = YPageBackgroundValues::current();
    job->size = size;
    job->dpr = dpr;
    job->preset = int(YTheme::currentPreset());
    SurfaceImages::instance().run([job] {
        if (!job->claim())
            return;
        QImage image = renderPageBackground(job->palette, job->values, job->size, job->dpr);
        const QMutexLocker lock(&job->mutex);
        job->image = std::move(image);
        job->finished = true;
        job->done.wakeAll();
    });
    return job;
}

QImage SurfacePainter::takeCanvasJob(const std::shared_ptr<CanvasJob>& job, QSizeF size, double dpr)
{
    if (job && job->fits(size, dpr) && !job->claim()) {
        QMutexLocker lock(&job->mutex);
        while (!job->finished)
            job->done.wait(&job->mutex);
        return std::move(job->image);
    }
    // Not begun (or no longer fitting): drawn here; a worker coming to it later finds it claimed.
    if (job)
        job->claim();
    return renderPageBackground(YTheme::palette(), YPageBackgroundValues::current(), size, dpr);
}

void SurfacePainter::prefetchCanvas()
{
    const QSizeF size(width(), height());
    if (!canvasOf_ || !window() || size.isEmpty() || !isVisible())
        return;
    const double dpr = window()->effectiveDevicePixelRatio();
    if (canvasJob_ && canvasJob_->fits(size, dpr))
        return;
    canvasJob_ = startCanvasJob(size, dpr);
}

QImage SurfacePainter::takeCanvas(QSizeF size, double dpr) { return takeCanvasJob(std::exchange(canvasJob_, {}), size, dpr); }

QSGNode* SurfacePainter::updatePageNode(QSGNode* oldNode)
{
    // A page is not cached: an image of it would hold one more copy of the window's size for each size the
    // window has had.
    const QSizeF size(width(), height());
    if (size.isEmpty() || !window() || canvas_) {
        delete oldNode;
        return nullptr;
    }
    const double dpr = window()->effectiveDevicePixelRatio();
    const ThemePalette palette = YTheme::palette();
    const YPageBackgroundValues values = YPageBackgroundValues::current();
    QImage image = takeCanvas(size, dpr);
    const bool opaque = pageBackgroundIsOpaque(palette, values);
    for (const QPointer<SurfacePainter>& inset : std::as_const(insets_)) {
        if (!inset || !inset->insetShown_)
            continue;
        // An inset is a canvas of its own size laid over this one; opaque, it replaces what it covers.
        const QRectF r = inset->insetRect_;
        // Drawn on a worker since the inset settled where it lies, as the canvas was.
        const QImage piece = takeCanvasJob(std::exchange(inset->insetJob_, {}), r.size(), dpr);
        if (opaque) {
            const QPoint at(int(std::round(r.left() * dpr)), int(std::round(r.top() * dpr)));
            const QRect target = QRect(at, piece.size()) & image.rect();
            for (int y = target.top(); y <= target.bottom(); ++y) {
                std::memcpy(image.scanLine(y) + target.left() * 4,
                            piece.constScanLine(y - at.y()) + (target.left() - at.x()) * 4,
                            size_t(target.width()) * 4);
            }
        } else {
            QPainter painter(&image);
            painter.setClipRect(r);
            painter.drawImage(r.topLeft(), piece);
        }
    }
    // A new node with each new canvas (the size or the preset changed), which takes its texture along when
    // it goes. The texture holds the image's pixels, not a copy of them.
    delete oldNode;
    QSGImageNode* node = window()->createImageNode();
    node->setOwnsTexture(true);
    node->setTexture(window()->createTextureFromImage(image));
    node->setRect(QRectF(QPointF(0, 0), size));
    node->setFiltering(QSGTexture::Linear);
    return node;
}

void SurfacePainter::setStyle(Style style)
{
    if (style_ == style)
        return;
    style_ = style;
    Q_EMIT appearanceChanged();
}

void SurfacePainter::setKind(YTheme::SurfaceKind kind)
{
    if (kind_ == kind)
        return;
    kind_ = kind;
    Q_EMIT appearanceChanged();
}

void SurfacePainter::setCorners(Corners corners)
{
    if (corners_ == corners)
        return;
    corners_ = corners;
    Q_EMIT appearanceChanged();
}

int SurfacePainter::sharedTextureCount(const QQuickWindow* window) { return SharedTextures::instance().count(window); }

void SurfacePainter::setShape(Shape shape)
{
    if (shape_ == shape)
        return;
    shape_ = shape;
    Q_EMIT appearanceChanged();
}

void SurfacePainter::setRadius(double radius)
{
    if (radius_ == radius)
        return;
    radius_ = radius;
    Q_EMIT appearanceChanged();
}

void SurfacePainter::setStroke(bool stroke)
{
    if (stroke_ == stroke)
        return;
    stroke_ = stroke;
    Q_EMIT appearanceChanged();
}

void SurfacePainter::setShadow(bool shadow)
{
    if (shadow_ == shadow)
        return;
    shadow_ = shadow;
    Q_EMIT appearanceChanged();
}

void SurfacePainter::setElevated(bool elevated)
{
    if (elevated_ == elevated)
        return;
    elevated_ = elevated;
    Q_EMIT appearanceChanged();
}

void SurfacePainter::setFill(const QVariant& fill)
{
    if (fill_ == fill)
        return;
    fill_ = fill;
    Q_EMIT appearanceChanged();
}

void SurfacePainter::setFillOpacity(const QVariant& opacity)
{
    if (fillOpacity_ == opacity)
        return;
    fillOpacity_ = opacity;
    Q_EMIT appearanceChanged();
}

void SurfacePainter::setStrokeColor(const QVariant& color)
{
    if (strokeColor_ == color)
        return;
    strokeColor_ = color;
    Q_EMIT appearanceChanged();
}

void SurfacePainter::setLineWidth(double width)
{
    if (lineWidth_ == width)
        return;
    lineWidth_ = width;
    Q_EMIT appearanceChanged();
}

} // namespace yorvane
