// The person harness's hover: the pointer lands on the part of an item a person sees and stays until the
// slowest tip of the window has had its delay, and a hover with nothing to hover fails its step.

#include "support/person_window.h"
#include "support/qml_loader.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTest>

using namespace Qt::StringLiterals;

namespace yorvane::test {
namespace {

class PersonHover : public ::testing::Test {
protected:
    static void SetUpTestSuite() { QQuickWindow::setGraphicsApi(QSGRendererInterface::Software); }
};

// Each target shows its tip only while the pointer is on it, as a person sees it: a tip slow to come, and a
// text whose right part a clipping card hides, so that its own middle is out of sight.
TEST_F(PersonHover, BringsTheTipOfWhatThePointerIsOn)
{
    QmlLoader loader;
    auto* window = qobject_cast<QQuickWindow*>(loader.loadInline(R"(
        import QtQuick
        import QtQuick.Controls.Basic
        Window {
            width: 400; height: 300; visible: true
            Rectangle {
                objectName: "slow"; width: 120; height: 40; color: "grey"
                HoverHandler { id: slowHover }
                ToolTip.visible: slowHover.hovered
                ToolTip.delay: 900
                ToolTip.text: "slow tip"
            }
            Item {
                y: 100; width: 150; height: 40; clip: true
                Rectangle {
                    objectName: "halfHidden"; width: 500; height: 40; color: "grey"
                    HoverHandler { id: hiddenHover }
                    ToolTip.visible: hiddenHover.hovered
                    ToolTip.text: "hidden tip"
                }
            }
        }
    )"));
    ASSERT_NE(window, nullptr) << loader.warnings().join(u'\n').toStdString();
    PersonWindow person(*window, &loader.engine());
    person.show(QSize(400, 300));
    const auto tipShown = [&](const char* name) {
        QQuickItem* target = person.named(QString::fromLatin1(name));
        QObject* tip = nullptr;
        for (QObject* child : target->children()) {
            if (child->inherits("QQuickToolTipAttached"))
                tip = child->property("toolTip").value<QObject*>();
        }
        return tip && tip->property("visible").toBool() && tip->property("parent").value<QQuickItem*>() == target;
    };
    for (const char* name : {"slow", "halfHidden"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(person.hover(person.named(QString::fromLatin1(name))));
        EXPECT_TRUE(tipShown(name)) << "hovered, its tip is on screen";
    }
    loader.expectClean();
}

TEST_F(PersonHover, NothingToHoverFailsTheStep)
{
    QmlLoader loader;
    auto* window = qobject_cast<QQuickWindow*>(loader.loadInline("import QtQuick\nWindow { width: 200; height: 100; visible: true }\n"));
    ASSERT_NE(window, nullptr);
    PersonWindow person(*window, &loader.engine());
    person.show(QSize(200, 100));
    EXPECT_NONFATAL_FAILURE(EXPECT_FALSE(person.hover(person.named(u"absent"_s), u"hover the absent"_s)),
                            "nothing to hover the absent");
}

} // namespace
} // namespace yorvane::test
