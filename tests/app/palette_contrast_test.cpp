// The window's palette, from which Qt's controls draw, in every preset a person can choose: each text role
// reads against the surface it is drawn on (a field's placeholder, a tooltip, a menu entry and its marked
// form, the disabled texts, the Access tab's project checkboxes), every empty control's outline (an unticked box,
// a field's edge, a radio's ring) shows at 3:1 on what it lies on, and a disabled menu entry looks unlike an
// enabled one, in the palette and on the open Help menu.

#include "app/qml_plugins.h"
#include "app/theme_menu.h"
#include "model/theme_preset.h"
#include "support/colour_contrast.h"
#include "support/qml_loader.h"
#include "support/visual_items.h"
#include "ui/y_theme.h"

#include <gtest/gtest.h>

#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <cmath>

using namespace Qt::StringLiterals;

namespace yorvane::test {
namespace {

// `top` laid over `under`, which is opaque.
QColor over(const QColor& top, const QColor& under)
{
    const double a = top.alphaF();
    return QColor::fromRgbF(float(top.redF() * a + under.redF() * (1 - a)), float(top.greenF() * a + under.greenF() * (1 - a)),
                            float(top.blueF() * a + under.blueF() * (1 - a)));
}

QColor role(QObject* palette, const char* group, const char* name)
{
    QObject* colours = palette->property(group).value<QObject*>();
    return colours ? colours->property(name).value<QColor>() : QColor();
}

// The colour a text item is seen in: its own, faded by its opacity and that of the items it sits in.
QColor seen(const QQuickItem& text)
{
    QColor colour = text.property("color").value<QColor>();
    double alpha = colour.alphaF();
    for (const QQuickItem* at = &text; at; at = at->parentItem())
        alpha *= at->opacity();
    colour.setAlphaF(float(alpha));
    return colour;
}

class PaletteContrastTest : public ::testing::Test {
protected:
    void TearDown() override { YTheme::setCurrentPreset(previous_); }

    QmlLoader loader;

private:
    ThemePreset previous_ = YTheme::currentPreset();
};

TEST_F(PaletteContrastTest, EveryTextRoleReadsOnItsSurfaceAndDisabledEntriesLookDisabledInEveryPreset)
{
    auto* window = qobject_cast<QQuickWindow*>(loader.load(QUrl(QString::fromLatin1(mainWindowUrl))));
    ASSERT_NE(window, nullptr);
    window->resize(1280, 820);
    QObject* palette = window->property("palette").value<QObject*>();
    ASSERT_NE(palette, nullptr);
    // The empty controls as the views make them, on a card of the window: the style's checkbox, a field.
    QQmlComponent controls(&loader.engine());
    controls.setData("import QtQuick\nimport QtQuick.Controls\nimport Yorvane.UI\n"
                     "Column { YCheckBox { objectName: \"emptyBox\"; text: \"Billing Ops\" }\n"
                     " YCheckBox { objectName: \"tickedBox\"; text: \"Brand Refresh\"; checked: true }\n"
                     " TextField { objectName: \"emptyField\" } }\n",
                     QUrl(u"controls.qml"_s));
    auto* shownControls = qobject_cast<QQuickItem*>(controls.create(qmlContext(window->contentItem())));
    ASSERT_NE(shownControls, nullptr) << controls.errorString().toStdString();
    shownControls->setParentItem(window->contentItem());
    const auto part = [&](const char* control, const char* property) {
        auto* item = shownControls->findChild<QQuickItem*>(QString::fromLatin1(control));
        EXPECT_NE(item, nullptr) << control;
        return item ? item->property(property).value<QQuickItem*>() : nullptr;
    };
    // What the empty box, the ticked box's mark and the field's edge are drawn in, as the preset stands.
    const auto boxOutline = [&] { QQuickItem* box = part("emptyBox", "indicator"); return box ? box->property("border").value<QObject*>()->property("color").value<QColor>() : QColor(); };
    const auto tickedFill = [&] { QQuickItem* box = part("tickedBox", "indicator"); return box ? box->property("color").value<QColor>() : QColor(); };
    const auto tickMark = [&] {
        QQuickItem* box = part("tickedBox", "indicator");
        QQuickItem* mark = box ? findVisual(box, u"checkBoxMark"_s) : nullptr;
        return mark ? mark->property("color").value<QColor>() : QColor();
    };
    const auto fieldEdge = [&] { QQuickItem* edge = part("emptyField", "background"); return edge ? edge->property("border").value<QObject*>()->property("color").value<QColor>() : QColor(); };

    for (const QVariant& entry : ThemeMenu::presets()) {
        const QString name = entry.toMap().value(u"value"_s).toString();
        SCOPED_TRACE(name.toStdString());
        YTheme::setCurrentPreset(fromWireString<ThemePreset>(name).value_or(ThemePreset::yorvane));
        settleWindow(*window);

        QColor page = window->color();
        page.setAlphaF(1);
        const auto surface = [&](const char* group, const char* name) { return over(role(palette, group, name), page); };
        const QColor card = over(YTheme::cardSurface(), page);
        const struct {
            const char* what;
            QColor text;
            QColor on;
            double least;
        } pairs[] = {
            {"a field's placeholder", role(palette, "active", "placeholderText"), surface("active", "base"), 3.0},
            {"a field's text", role(palette, "active", "text"), surface("active", "base"), 4.5},
            {"a tooltip", role(palette, "active", "toolTipText"), surface("active", "toolTipBase"), 4.5},
            {"a menu entry", role(palette, "active", "windowText"), surface("active", "window"), 4.5},
            {"a marked menu entry", role(palette, "active", "highlightedText"),
             over(role(palette, "active", "highlight"), surface("active", "window")), 4.5},
            {"a disabled menu entry", role(palette, "disabled", "windowText"), surface("disabled", "window"), 2.0},
            {"a disabled field's text", role(palette, "disabled", "text"), surface("disabled", "base"), 2.0},
            {"a disabled button", role(palette, "disabled", "buttonText"), surface("disabled", "button"), 2.0},
            // The Access tab's project checkboxes: their names on the card, the empty box on the card and the
            // ticked box's mark in its fill.
            {"a checkbox's name", YTheme::notifier()->textPrimary(), card, 4.5},
            {"an unticked checkbox", boxOutline(), card, 3.0},
            {"a ticked checkbox's mark", tickMark(), over(tickedFill(), card), 3.0},
            // Every other empty control's outline against what it is drawn on: a field's edge on the card and
            // on its own fill, a storage choice's ring on the sheet.
            {"an empty field's edge", fieldEdge(), card, 3.0},
            {"an empty field's edge inside it", fieldEdge(), surface("active", "base"), 3.0},
            // The ring of the New Project sheet's storage choice, the one radio drawn empty, in its sheet.
            {"an empty radio's ring", YTheme::notifier()->textSecondary(), over(YTheme::notifier()->popupSurface(), page), 3.0},
        };
        for (const auto& pair : pairs) {
            SCOPED_TRACE(pair.what);
            const double measured = contrast(over(pair.text, pair.on), pair.on);
            EXPECT_GE(measured, pair.least) << pair.text.name(QColor::HexArgb).toStdString() << " on "
                                            << pair.on.name().toStdString();
        }
        // Disabled text is dimmer than enabled text by a margin one sees.
        const double enabled = contrast(over(role(palette, "active", "windowText"), surface("active", "window")),
                                        surface("active", "window"));
        const double disabled = contrast(over(role(palette, "disabled", "windowText"), surface("disabled", "window")),
                                         surface("disabled", "window"));
        EXPECT_GE(enabled / disabled, 1.5) << enabled << " against " << disabled;

        // The open Help menu: "Check for Updates..." (no update service here) drawn unlike "About Yorvane".
        QQuickItem* help = nullptr;
        for (QQuickItem* text : findVisibleText(window->contentItem(), u"Help"_s)) {
            if (text->property("text").toString() == u"Help")
                help = text;
        }
        ASSERT_NE(help, nullptr);
        clickCentre(*window, *help);
        settleWindow(*window);
        QQuickItem* updates = findVisual(window->contentItem(), u"menuItem_checkForUpdates"_s);
        QQuickItem* about = findVisual(window->contentItem(), u"menuItem_about"_s);
        ASSERT_NE(updates, nullptr);
        ASSERT_NE(about, nullptr);
        EXPECT_FALSE(updates->isEnabled());
        const QList<QQuickItem*> updatesText = findVisibleText(updates, u"Check for Updates"_s);
        const QList<QQuickItem*> aboutText = findVisibleText(about, u"About"_s);
        ASSERT_FALSE(updatesText.isEmpty());
        ASSERT_FALSE(aboutText.isEmpty());
        const QColor menu = surface("active", "window");
        const double shownEnabled = contrast(over(seen(*aboutText.first()), menu), menu);
        const double shownDisabled = contrast(over(seen(*updatesText.first()), menu), menu);
        EXPECT_GE(shownEnabled / shownDisabled, 1.5) << shownEnabled << " against " << shownDisabled;
        EXPECT_GE(shownDisabled, 2.0);
        if (const QString dir = qEnvironmentVariable("YORVANE_UI_RENDER_DIR"); !dir.isEmpty())
            window->grabWindow().save(dir + u"/help-menu-"_s + name + u".png"_s);
        QTest::keyClick(window, Qt::Key_Escape);
        settleWindow(*window);
    }
    loader.expectClean();
}

} // namespace
} // namespace yorvane::test
