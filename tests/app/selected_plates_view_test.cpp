// A control that is on, chosen or ready to send draws a plate, solid or tinted, with its label and symbol on it.
// Whatever the preset, what stands on that plate must stay readable: white on a light accent, or the accent on its
// own soft tint, are the faults this finds.

#include "app/qml_plugins.h"
#include "model/wire_enum.h"
#include "support/colour_contrast.h"
#include "support/qml_loader.h"
#include "ui/theme_palette.h"
#include "ui/y_theme.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include <QByteArrayView>
#include <QColor>
#include <QFont>
#include <QQuickItem>

namespace yorvane::test {
namespace {

struct PlateCase {
    const char* what;
    const char* view; // a QML item, its module imported
};

const PlateCase kPlates[] = {
    {"the finance send button", "FinanceLedgerSubmitButton { title: \"Add\" }"},
    {"a ticked finance box", "FinanceLedgerToggle { title: \"Done\"; checked: true }"},
    {"the open share button", "ProjectShareButton { active: true }"},
    {"the chosen agenda view", "AgendaViewModeToggle { selection: \"timeline\" }"},
    {"the active corner button", "CornerIconButton { systemImage: \"plus\"; active: true }"},
    {"the category Add button", "CategoryManagerActionButton { systemImage: \"plus\"; text: \"Add\" }"},
    {"the chosen row of a side list",
     "SubSidebarRow { width: 220; title: \"Inbox\"; systemImage: \"tray\"; isSelected: true }"},
};

struct OnPlate {
    QQuickItem* item;
    QColor plate;
};

bool isRectangle(const QQuickItem* item) { return item->inherits("QQuickRectangle"); }

// `top` laid over the opaque `under`.
QColor over(const QColor& top, const QColor& under)
{
    const float a = top.alphaF();
    return QColor::fromRgbF(top.redF() * a + under.redF() * (1 - a), top.greenF() * a + under.greenF() * (1 - a),
                            top.blueF() * a + under.blueF() * (1 - a));
}

// Each visible text and symbol under `root` that stands on a filled rectangle, with the colour it is read on: the
// rectangles drawn before it under its centre, tinted ones laid over what is beneath them, the page at the bottom.
QList<OnPlate> labelsOnPlates(QQuickItem* root, const QColor& page)
{
    QList<OnPlate> found;
    QList<QQuickItem*> drawn; // filled rectangles in painting order so far
    const std::function<void(QQuickItem*)> visit = [&](QQuickItem* item) {
        if (!item->isVisible() || item->opacity() < 1.0)
            return;
        if (isRectangle(item) && item->property("color").value<QColor>().alphaF() > 0)
            drawn.append(item);
        const QByteArrayView type(item->metaObject()->className());
        if (type.startsWith("YText") || type.startsWith("YTabularText") || type.startsWith("YIcon")) {
            const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
            QList<QColor> layers; // the topmost first
            for (auto it = drawn.crbegin(); it != drawn.crend(); ++it) {
                if (!(*it)->contains((*it)->mapFromScene(centre)))
                    continue;
                layers.append((*it)->property("color").value<QColor>());
                if (layers.last().alphaF() == 1.0)
                    break;
            }
            if (!layers.isEmpty()) {
                QColor plate = page;
                for (auto layer = layers.crbegin(); layer != layers.crend(); ++layer)
                    plate = over(*layer, plate);
                found.append({item, plate});
            }
        }
        QList<QQuickItem*> children = item->childItems();
        std::stable_sort(children.begin(), children.end(),
                         [](const QQuickItem* a, const QQuickItem* b) { return a->z() < b->z(); });
        for (QQuickItem* child : children)
            visit(child);
    };
    visit(root);
    return found;
}

// Text needs 4.5:1, large text (24 px, or 18.66 px bold) and symbols 3:1.
double neededContrast(const QQuickItem& item)
{
    if (QByteArrayView(item.metaObject()->className()).startsWith("YIcon"))
        return 3.0;
    const QFont font = item.property("font").value<QFont>();
    const bool large = font.pixelSize() >= 24 || (font.pixelSize() >= 18.66 && font.weight() >= QFont::DemiBold);
    return large ? 3.0 : 4.5;
}

TEST(SelectedPlates, WhatStandsOnAnActiveOrChosenPlateIsReadableInEveryPreset)
{
    const ThemePreset previous = YTheme::currentPreset();
    for (const PlateCase& plate : kPlates) {
        SCOPED_TRACE(plate.what);
        for (ThemePreset preset : allCases<ThemePreset>()) {
            SCOPED_TRACE(wireString(preset).toStdString());
            YTheme::setCurrentPreset(preset);
            QmlLoader loader;
            auto* root = qobject_cast<QQuickItem*>(loader.loadInline(
                QByteArray("import QtQuick\nimport Yorvane.UI\nimport Yorvane.Tasks\nimport Yorvane.Projects\n"
                           "import Yorvane.Agenda\nimport Yorvane.Finance\nItem {\n width: 400; height: 80\n ")
                + plate.view + "\n}\n"));
            ASSERT_NE(root, nullptr) << loader.warnings().join('\n').toStdString();
            QColor page = YTheme::palette().background;
            page.setAlphaF(1.0);
            const QList<OnPlate> labels = labelsOnPlates(root, page);
            ASSERT_FALSE(labels.isEmpty()) << "nothing stands on a plate";
            for (const OnPlate& label : labels) {
                EXPECT_GE(contrast(label.item->property("color").value<QColor>(), label.plate),
                          neededContrast(*label.item))
                    << label.item->metaObject()->className() << " on " << label.plate.name().toStdString();
            }
            loader.expectClean();
        }
    }
    YTheme::setCurrentPreset(previous);
}

} // namespace
} // namespace yorvane::test
