#include "ui/popup_palettes.h"

#include <QQuickItem>
#include <QSet>
#include <QTimer>

#include <utility>

namespace yorvane {

namespace {

bool isPopup(const QObject* object) { return object->inherits("QQuickPopup"); }

// The popups declared in the window: those its items hold (a list's delegates, a loader's screen are items
// with no object parent, so the window's own children do not lead to them) and those the popups hold in turn.
void collectPopups(QQuickItem* item, QSet<QObject*>& popups)
{
    for (QObject* child : item->children()) {
        if (!isPopup(child))
            continue;
        popups.insert(child);
        for (QObject* inner : child->findChildren<QObject*>()) {
            if (isPopup(inner))
                popups.insert(inner);
        }
    }
    for (QQuickItem* child : item->childItems())
        collectPopups(child, popups);
}

} // namespace

PopupPalettes::PopupPalettes(QObject* parent)
    : QObject(parent)
{
}

void PopupPalettes::setWindow(QQuickWindow* window)
{
    if (window_ == window)
        return;
    disconnect(changed_);
    window_ = window;
    if (auto* palette = window ? window->property("palette").value<QObject*>() : nullptr)
        changed_ = connect(palette, SIGNAL(changed()), this, SLOT(queue()));
    Q_EMIT windowChanged();
}

// A preset changes every role of the palette, one by one: the popups are given the palette once, after the last.
void PopupPalettes::queue()
{
    if (std::exchange(queued_, true))
        return;
    QTimer::singleShot(0, this, [this] {
        queued_ = false;
        handDown();
    });
}

void PopupPalettes::handDown()
{
    if (!window_)
        return;
    QSet<QObject*> popups;
    for (QObject* child : window_->findChildren<QObject*>()) {
        if (isPopup(child))
            popups.insert(child);
    }
    collectPopups(window_->contentItem(), popups);
    const QVariant palette = window_->property("palette");
    for (QObject* popup : std::as_const(popups))
        popup->setProperty("palette", palette);
}

} // namespace yorvane
