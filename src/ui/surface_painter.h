#pragma once

#include "ui/surface_images.h"
#include "ui/surface_layers.h"
#include "ui/surface_renderer.h"
#include "ui/y_theme.h"

#include <QList>
#include <QPointer>
#include <QQuickItem>
#include <QSGTexture>
#include <QVariant>
#include <memory>
#include <optional>
#include <utility>
#include <vector>
#include <QtQml/qqmlregistration.h>

namespace yorvane {

// Paints the background of a surface (card, control, pill, panel or the page canvas) from the current
// preset. It reaches `margin` beyond its shape on every side for shadow and glow, so QML wrappers place it
// `margin` outside the box they decorate. It never takes pointer events. Identical surfaces share one
// rendered image, and in each window one texture made from it, so fifty equal cards cost one render and one
// upload. Once its size and looks settle, a worker draws its picture ahead of the frame that shows it.
class SurfacePainter : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(Style style READ style WRITE setStyle NOTIFY appearanceChanged)
    Q_PROPERTY(yorvane::YTheme::SurfaceKind kind READ kind WRITE setKind NOTIFY appearanceChanged)
    Q_PROPERTY(Shape shape READ shape WRITE setShape NOTIFY appearanceChanged)
    Q_PROPERTY(double radius READ radius WRITE setRadius NOTIFY appearanceChanged)
    // Which corners `radius` rounds; a panel (a sheet's rail, say) may round only those on its sheet's edge.
    Q_PROPERTY(Corners corners READ corners WRITE setCorners NOTIFY appearanceChanged)
    Q_PROPERTY(bool stroke READ stroke WRITE setStroke NOTIFY appearanceChanged)
    Q_PROPERTY(bool shadow READ shadow WRITE setShadow NOTIFY appearanceChanged)
    Q_PROPERTY(bool elevated READ elevated WRITE setElevated NOTIFY appearanceChanged)
    // Optional values: undefined means "not given".
    Q_PROPERTY(QVariant fill READ fill WRITE setFill NOTIFY appearanceChanged)
    Q_PROPERTY(QVariant fillOpacity READ fillOpacity WRITE setFillOpacity NOTIFY appearanceChanged)
    Q_PROPERTY(QVariant strokeColor READ strokeColor WRITE setStrokeColor NOTIFY appearanceChanged)
    Q_PROPERTY(double lineWidth READ lineWidth WRITE setLineWidth NOTIFY appearanceChanged)
    Q_PROPERTY(double margin READ margin NOTIFY marginChanged)
    // A page canvas of its own over part of the window's (the detail area's): the window's page canvas draws
    // it into its own texture, so that the window holds one canvas texture rather than two. With no window
    // canvas beneath it, it draws itself.
    Q_PROPERTY(bool inset READ inset WRITE setInset NOTIFY appearanceChanged)

public:
    // surface: standard card and panel surface; shape: background of a rounded rectangle, capsule or circle;
    // panel: full-size panel fill; page: the page canvas.
    enum Style { Surface, ShapeSurface, Panel, Page };
    Q_ENUM(Style)
    enum Shape { RoundedRectangle, Capsule, Circle };
    Q_ENUM(Shape)
    enum Corner { TopLeft = 1, TopRight = 2, BottomLeft = 4, BottomRight = 8, AllCorners = 15 };
    Q_DECLARE_FLAGS(Corners, Corner)
    Q_FLAG(Corners)

    explicit SurfacePainter(QQuickItem* parent = nullptr);
    ~SurfacePainter() override;

    Style style() const { return style_; }
    void setStyle(Style style);
    YTheme::SurfaceKind kind() const { return kind_; }
    void setKind(YTheme::SurfaceKind kind);
    Shape shape() const { return shape_; }
    void setShape(Shape shape);
    double radius() const { return radius_; }
    void setRadius(double radius);
    Corners corners() const { return corners_; }
    void setCorners(Corners corners);
    bool stroke() const { return stroke_; }
    void setStroke(bool stroke);
    bool shadow() const { return shadow_; }
    void setShadow(bool shadow);
    bool elevated() const { return elevated_; }
    void setElevated(bool elevated);
    QVariant fill() const { return fill_; }
    void setFill(const QVariant& fill);
    QVariant fillOpacity() const { return fillOpacity_; }
    void setFillOpacity(const QVariant& opacity);
    QVariant strokeColor() const { return strokeColor_; }
    void setStrokeColor(const QVariant& color);
    double lineWidth() const { return lineWidth_; }
    void setLineWidth(double width);
    double margin() const { return margin_; }
    bool inset() const { return inset_; }
    void setInset(bool inset);

    // The layers this item draws with the current preset (what tests check).
    SurfaceLayers layers() const;

    // The texture this item's surface was last drawn with, and how many surface textures a window holds: one
    // for each distinct surface on it. Render-thread state, for tests that render on the GUI thread.
    const QSGTexture* shownTexture() const { return shownTexture_; }
    static int sharedTextureCount(const QQuickWindow* window);

Q_SIGNALS:
    void appearanceChanged();
    void marginChanged();

protected:
    // The page canvas is drawn into an image that becomes the item's texture: painted through the painter, a
    // window-sized surface would be held twice over. A surface keeps the style it was made with.
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    // An inset finds the window's canvas and tells it where it now lies.
    void updatePolish() override;

private:
    void refresh();
    QSGNode* updatePageNode(QSGNode* oldNode);
    // Everything that reaches the pixels of a surface that is no page, as one key; it also settles the size of
    // the picture (keyPicture_) and how it is sliced (keySlices_).
    QString surfaceKey(QSizeF size, double dpr) const;
    // The request for a picture of `picture` logical pixels, margin included.
    SurfaceImageRequest imageRequest(const QString& key, QSizeF picture, double dpr) const;
    // Asks for the picture ahead on the next turn of the event loop, so that the sizes a layout passes through
    // on its way do not each start one.
    void schedulePrefetch(QQuickWindow* window = nullptr);
    void prefetch();
    // A window's canvas is drawn ahead on a worker as soon as its size is known; the frame that shows it
    // takes it, lays its insets over it and hands it on.
    void prefetchCanvas();
    QImage takeCanvas(QSizeF size, double dpr);
    // A page canvas of `size` drawn on a worker, and the frame's taking of it (waiting while a worker draws it,
    // drawing it here when none has begun or it no longer fits).
    struct CanvasJob;
    static std::shared_ptr<CanvasJob> startCanvasJob(QSizeF size, double dpr);
    static QImage takeCanvasJob(const std::shared_ptr<CanvasJob>& job, QSizeF size, double dpr);
    // Joins the window's page canvases (a page that is no inset) or leaves them, as style, inset and window say.
    void settle(QQuickWindow* window);
    void detachInset();
    // An inset lies where its ancestors put it: any of them moving or hiding moves or hides it.
    void followAncestors();
    // A surface drawn in bands shows those in view: it follows whatever moves it or clips it, and a band coming
    // into view is asked for ahead while it is still up to a window's height away.
    bool mayBeBanded() const;
    void followView(bool follow);
    QRectF rectInView() const;
    // The first and last band of the current key within `ahead` logical pixels of the view (last < first: none).
    std::pair<int, int> bandsInView(double ahead) const;
    SurfaceImageRequest bandRequest(const QString& key, int band, double dpr) const;

    bool inset_ = false;
    // Of a window canvas: the window it is one of the page canvases of, and the insets it draws.
    QQuickWindow* canvasOf_ = nullptr;
    QList<QPointer<SurfacePainter>> insets_;
    // Of an inset: the canvas drawing it, and where it lies in that canvas when shown.
    QPointer<SurfacePainter> canvas_;
    QRectF insetRect_;
    bool insetShown_ = false;
    QList<QMetaObject::Connection> ancestorConnections_;

    Style style_ = Surface;
    YTheme::SurfaceKind kind_ = YTheme::Card;
    Shape shape_ = RoundedRectangle;
    double radius_ = 0;
    Corners corners_ = AllCorners;
    bool stroke_ = false;
    bool shadow_ = false;
    bool elevated_ = false;
    QVariant fill_;
    QVariant fillOpacity_;
    QVariant strokeColor_;
    double lineWidth_ = 1;
    double margin_ = 0;
    const QSGTexture* shownTexture_ = nullptr;
    // Written by the frame that shows it (the GUI thread waits meanwhile).
    QString shownKey_;
    bool prefetchPosted_ = false;
    // In its window's list of surfaces to ask for as the next frame begins (once, however often it changes
    // while the window shows no frame).
    bool awaitingFrame_ = false;
    SurfaceImages::Ticket ticket_;
    std::shared_ptr<CanvasJob> canvasJob_;
    // Of an inset: its picture, drawn ahead once it settled where it lies.
    std::shared_ptr<CanvasJob> insetJob_;
    QString ticketKey_;
    // The last key made, while size, ratio and looks stay as they were.
    mutable QString key_;
    mutable QSizeF keySize_;
    mutable double keyDpr_ = 0;
    mutable QSizeF keyPicture_;
    mutable std::optional<SurfaceSlices> keySlices_;
    // Device rows of each band of a surface drawn in bands.
    mutable std::optional<int> keyBands_;
    QList<QMetaObject::Connection> viewConnections_;
    bool followingView_ = false;
    std::pair<int, int> shownBands_{0, -1};
    std::vector<SurfaceImages::Ticket> bandTickets_;
    QString bandTicketKey_;
    std::pair<int, int> bandTicketRange_{0, -1};
};

} // namespace yorvane

Q_DECLARE_OPERATORS_FOR_FLAGS(yorvane::SurfacePainter::Corners)
