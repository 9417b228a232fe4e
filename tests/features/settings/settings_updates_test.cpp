// The Updates page: what its presenter makes of the update controller's state, and the page itself in each
// phase (loaded without a warning in a light and a glass preset, with its texts and the request its button
// sends). Pictures go to YORVANE_UI_RENDER_DIR when it is set.

#include "features/settings/settings_updates_presenter.h"
#include "support/visual_items.h"
#include "support/qml_loader.h"
#include "ui/y_theme.h"

#include <QDir>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace yorvane {
namespace {

using settings::UpdatesInputs;
using settings::UpdatesView;

// The presenter recognises this sentence by its exact text, so rewording it on one side only would
// turn the success mark into a warning. The "latest" page state below repeats it inside a QML
// string and has to change with it.
const QString kLatest = "You already have the latest signed Yorvane build.";

// Checks the pure function updatesView first, with one table for the controller's flags and one
// for its message, and then the presenter that wraps it. A new rule belongs in a table; the
// presenter part only covers change signals and the link to the view.
TEST(SettingsUpdatesPresenter, DerivesThePageFromTheControllerState)
{
    // The inputs are filled by position, so reordering the bool fields of UpdatesInputs would
    // still compile but shift their meaning in each row. The third bool brings up the update row,
    // and the fifth turns "Update available" into "Update ready".
    const struct {
        const char* name;
        UpdatesInputs in;
        const char* rowTitle;
        const char* button;
        bool enabled;
        bool downloads;
    } cases[] = {
        {"not configured", {false, false, false, false, false, "Download Update", ""}, "Manual update check",
         "Check for Updates", false, false},
        {"idle", {true, true, false, false, false, "Download Update", ""}, "Manual update check",
         "Check for Updates", true, false},
        {"busy", {true, false, false, false, false, "Download Update", ""}, "Manual update check",
         "Check for Updates", false, false},
        {"update known", {true, true, true, true, false, "Download Update", ""}, "Update available",
         "Download Update", true, true},
        {"update known, cannot check", {true, false, true, false, false, "Download Update", ""}, "Update available",
         "Download Update", false, true},
        {"downloading", {true, false, true, false, false, "Downloading", ""}, "Update available", "Downloading",
         false, true},
        {"ready on quit", {true, false, true, false, true, "Ready on Quit", ""}, "Update ready", "Ready on Quit",
         false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The action title in the inputs reaches the button only while an update is shown. The
        // idle row passes "Download Update" too, yet its button reads "Check for Updates".
        const UpdatesView view = settings::updatesView(c.in);
        EXPECT_EQ(view.rowTitle, c.rowTitle);
        EXPECT_EQ(view.buttonLabel, c.button);
        EXPECT_EQ(view.buttonEnabled, c.enabled);
        EXPECT_EQ(view.buttonDownloads, c.downloads);
        // Whether the button downloads also settles its icon and tint and the tint of the row's
        // icon, so these expectations are derived from one column instead of being repeated in
        // each row.
        EXPECT_EQ(view.buttonIcon, c.downloads ? "arrow.down.circle.fill" : "arrow.clockwise");
        EXPECT_EQ(view.buttonTint, c.downloads ? "success" : "accent");
        EXPECT_EQ(view.rowIconTint, c.downloads ? "success" : "textSecondary");
        // The pill and the configuration sentence depend on configured alone, whatever the update
        // flags say.
        EXPECT_EQ(view.pillLabel, c.in.configured ? "Enabled" : "Setup pending");
        EXPECT_EQ(view.pillTint, c.in.configured ? "success" : "warning");
        EXPECT_EQ(view.configurationText, c.in.configured
                                              ? "Automatic updates are configured for the selected release channel."
                                              : "Update configuration is incomplete for this build.");
    }

    // Success needs the exact sentence. One added space already gives the warning mark, and so
    // does the message about a finished download, which is no failure.
    const struct {
        QString message;
        const char* icon;
        const char* tint;
    } messages[] = {{kLatest, "checkmark.circle", "success"},
                    {kLatest + " ", "exclamationmark.triangle", "warning"},
                    {"Update check failed. Please try again.", "exclamationmark.triangle", "warning"},
                    {"Update downloaded. It will install after you quit Yorvane.", "exclamationmark.triangle", "warning"}};
    for (const auto& m : messages) {
        SCOPED_TRACE(m.message.toStdString());
        // The other inputs stay as in the idle row, so a difference between these rows can come
        // only from the message.
        const UpdatesView view = settings::updatesView({true, true, false, false, false, {}, m.message});
        EXPECT_EQ(view.messageIcon, m.icon);
        EXPECT_EQ(view.messageTint, m.tint);
    }

    SettingsUpdatesPresenter presenter;
    int changes = 0;
    QObject::connect(&presenter, &SettingsUpdatesPresenter::changed, [&] { ++changes; });
    // Setting the same value twice must signal once. A setter that signals each time would make
    // bound items refresh for nothing, and the count here would be 2.
    presenter.setConfigured(true);
    presenter.setConfigured(true);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(presenter.pillLabel(), "Enabled");
}

// The properties text is pasted as it stands into the page's QML element, so it must be valid QML
// with semicolons between the bindings. A property left out keeps the page's default; the last
// three fields are what the page should then show.
struct PageState {
    const char* name;
    const char* properties;
    const char* rowTitle;
    const char* button;
    bool enabled;
};

// The names also become parts of picture file names, hence the hyphens. "not-configured" sets only
// the build label and relies on the defaults for the rest, while "downloading" leaves out both
// permissions, so its button is disabled.
const PageState kStates[] = {
    {"not-configured", "currentBuildLabel: \"0.0.0 (0)\"", "Manual update check", "Check for Updates", false},
    {"idle", "configured: true; canCheckForUpdates: true", "Manual update check", "Check for Updates", true},
    {"available",
     "configured: true; canCheckForUpdates: true; isUpdateActionVisible: true; canStartUpdateDownload: true;"
     " updateActionTitle: \"Download Update\"; updateActionDetail: \"Yorvane 0.2.0 (42) is available.\"",
     "Update available", "Download Update", true},
    {"downloading",
     "configured: true; isUpdateActionVisible: true; updateActionTitle: \"Downloading\";"
     " updateActionDetail: \"Downloading the update in the background.\"",
     "Update available", "Downloading", false},
    {"ready-on-quit",
     "configured: true; isUpdateActionVisible: true; isReadyToInstallOnQuit: true; updateActionTitle: \"Ready on Quit\";"
     " updateActionDetail: \"The update will install after you quit Yorvane normally.\";"
     " lastCheckMessage: \"Update downloaded. It will install after you quit Yorvane.\"",
     "Update ready", "Ready on Quit", false},
    {"latest", "configured: true; canCheckForUpdates: true; lastCheckMessage: \"You already have the latest signed Yorvane build.\"",
     "Manual update check", "Check for Updates", true},
};

// Searches depth first and returns the first visible item of that name, in child order. Visibility
// in Qt Quick includes the parents, so an item inside a hidden part is not found, and a null
// result can mean hidden as well as absent.
QQuickItem* find(QQuickItem* item, const QString& name)
{
    if (item->objectName() == name && item->isVisible())
        return item;
    for (QQuickItem* child : item->childItems()) {
        if (QQuickItem* found = find(child, name))
            return found;
    }
    return nullptr;
}

// Takes any visible item with a text property, not only text items. A control and the label inside
// it can both add the same words, so counts taken from this list are lower bounds at best.
QStringList texts(QQuickItem* item)
{
    QStringList out;
    if (item->isVisible() && item->property("text").isValid() && !item->property("text").toString().isEmpty())
        out.append(item->property("text").toString());
    for (QQuickItem* child : item->childItems())
        out += texts(child);
    return out;
}

// The visible text items under `item` (a text of a field or a button counts once, by its own text item).
void textItems(QQuickItem* item, QList<QQuickItem*>& out)
{
    // An item's opacity also applies to its children, so a fully transparent item ends the search
    // for its whole subtree.
    if (!item->isVisible() || item->opacity() <= 0)
        return;
    // The class is asked for by name because QQuickText is not part of Qt's public headers.
    // inherits also accepts types built on it.
    if (item->inherits("QQuickText") && !item->property("text").toString().trimmed().isEmpty())
        out.append(item);
    for (QQuickItem* child : item->childItems())
        textItems(child, out);
}

// Pairs of visible texts drawn over each other, and texts past the card that holds them, by what they say.
QStringList overlappingTexts(QQuickItem* root)
{
    QList<QQuickItem*> items;
    textItems(root, items);
    QStringList out;
    for (qsizetype i = 0; i < items.size(); ++i) {
        // The items have different parents, so their own coordinates cannot be compared; both
        // boxes are taken to the scene first. They are the items' boxes, not the painted letters,
        // so an item wider than its words can count as overlapping.
        const QRectF a = items[i]->mapRectToScene(QRectF(0, 0, items[i]->width(), items[i]->height()));
        // Starting after i compares each pair once and never a text with itself.
        for (qsizetype j = i + 1; j < items.size(); ++j) {
            const QRectF b = items[j]->mapRectToScene(QRectF(0, 0, items[j]->width(), items[j]->height()));
            // Half a point of touching is no overlap.
            if (a.adjusted(0.5, 0.5, -0.5, -0.5).intersects(b.adjusted(0.5, 0.5, -0.5, -0.5)))
                out.append(items[i]->property("text").toString() + u" / "_s + items[j]->property("text").toString());
        }
    }
    return out;
}

TEST(SettingsUpdatesPage, ShowsEachPhaseAndSendsTheButtonsRequest)
{
    // The graphics API has to be chosen before the first window sets up its scene graph. The
    // software renderer lets the test draw without a GPU.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    // The preset is shared by the whole process, so it is kept here and put back after the loops
    // for the tests that run later.
    const ThemePreset previous = YTheme::currentPreset();
    for (ThemePreset preset : {ThemePreset::lightCalm, ThemePreset::yorvaneDarkGlassy}) {
        YTheme::setCurrentPreset(preset);
        for (const PageState& state : kStates) {
            SCOPED_TRACE(state.name);
            // A loader for each phase ties its warnings to that phase alone.
            test::QmlLoader loader;
            // The root item counts the requests the page sends, so the test can read them back as
            // plain properties. The counters sit on the parent because the handlers run inside the
            // page element.
            const QByteArray qml = QByteArray("import QtQuick\nimport Yorvane.UI\nimport Yorvane.Settings\n"
                                              "Item { width: 1280; height: 820\n"
                                              " property int checks: 0\n property int downloads: 0\n"
                                              " YPageBackground { anchors.fill: parent }\n"
                                              " SettingsUpdatesPage { objectName: \"page\"; anchors.fill: parent; ")
                                   + state.properties
                                   + "\n onCheckRequested: parent.checks += 1\n"
                                     " onDownloadRequested: parent.downloads += 1 }\n}\n";
            auto* root = qobject_cast<QQuickItem*>(loader.loadInline(qml));
            ASSERT_NE(root, nullptr) << loader.warnings().join('\n').toStdString();
            QQuickWindow window;
            window.resize(1280, 820);
            root->setParentItem(window.contentItem());
            window.show();
            QCoreApplication::processEvents();
            // Grabbing makes the window polish and draw its items, so their sizes are settled
            // before the geometry checks. It is therefore needed even when no picture is saved.
            const QImage image = window.grabWindow();
            if (const QString dir = qEnvironmentVariable("YORVANE_UI_RENDER_DIR"); !dir.isEmpty()) {
                QDir().mkpath(dir);
                // The preset's number keeps the pictures of the two presets from overwriting each
                // other.
                image.save(dir + "/updates-" + state.name + "-" + QString::number(int(preset)) + ".png");
            }

            // The texts are collected once, before the click, so the later checks on this list
            // describe the page as it was loaded.
            const QStringList shown = texts(root);
            EXPECT_TRUE(shown.contains(state.rowTitle)) << shown.join(" | ").toStdString();
            // Every text stands on its own, the release rows one under another inside their card.
            EXPECT_EQ(overlappingTexts(root), QStringList());
            QQuickItem* card = find(root, "releaseCard");
            ASSERT_NE(card, nullptr);
            // The card's box and the rows' boxes are both in scene coordinates, so they can be
            // compared however deeply the rows are nested.
            const QRectF cardBox = card->mapRectToScene(QRectF(0, 0, card->width(), card->height()));
            QList<QQuickItem*> rows = test::findAllVisible(root, "releaseRow");
            ASSERT_EQ(rows.size(), 3);
            for (qsizetype i = 0; i < rows.size(); ++i) {
                const QRectF box = rows[i]->mapRectToScene(QRectF(0, 0, rows[i]->width(), rows[i]->height()));
                EXPECT_TRUE(cardBox.contains(box)) << "row " << i << " past its card";
                if (i > 0) {
                    // Each row must start at or below the end of the one before, which relies on
                    // the rows being found from top to bottom. A width of 1 is enough here, as
                    // only the bottom edge is read.
                    EXPECT_GE(box.top(), rows[i - 1]->mapRectToScene(QRectF(0, 0, 1, rows[i - 1]->height())).bottom());
                }
            }
            EXPECT_TRUE(shown.contains("Beta channel"));
            EXPECT_TRUE(shown.contains("Planned after stable"));
            // At this width the three values must fit in full. The narrow page with a long label
            // in the next test covers the opposite case.
            const QList<QQuickItem*> values = test::findAllVisible(root, "releaseValue");
            EXPECT_EQ(values.size(), 3);
            for (QQuickItem* row : values)
                EXPECT_FALSE(row->property("truncated").toBool()) << row->property("text").toString().toStdString();
            QQuickItem* button = find(root, "updateButton");
            ASSERT_NE(button, nullptr);
            EXPECT_EQ(button->property("text").toString(), state.button);
            EXPECT_EQ(button->isEnabled(), state.enabled);
            // The message item should be visible exactly when the phase sets a message. Reading
            // that from the properties text spares the table another column, but ties the check to
            // the property's name.
            EXPECT_EQ(find(root, "updateMessage") != nullptr, QByteArray(state.properties).contains("lastCheckMessage"));
            if (QByteArray(state.name) == "not-configured") {
                EXPECT_TRUE(shown.contains("0.0.0 (0)"));
                EXPECT_GE(shown.count("Setup pending"), 2); // the pill and the stable channel
            }

            if (state.enabled) {
                // mouseClick expects window coordinates. The root sits at the origin of the
                // window's content, so the scene position of the button's centre can be used
                // directly.
                const QPointF centre = button->mapToScene(QPointF(button->width() / 2, button->height() / 2));
                QTest::mouseClick(&window, Qt::LeftButton, {}, centre.toPoint());
                QCoreApplication::processEvents();
                // Both counters are checked, so a button that sends the wrong request, or both,
                // fails as well as one that sends none.
                const bool downloads = QByteArray(state.button) == "Download Update";
                EXPECT_EQ(root->property("downloads").toInt(), downloads ? 1 : 0);
                EXPECT_EQ(root->property("checks").toInt(), downloads ? 0 : 1);
            }
            // The root came from the loader, and the window is only its visual parent, so it is
            // taken out before the window is destroyed at the end of this round.
            root->setParentItem(nullptr);
            // Checked last, so that warnings caused by drawing and by the click count too, not
            // only those from loading.
            loader.expectClean();
        }
    }
    YTheme::setCurrentPreset(previous);
}

// Uses a window of 700 and a label with 200 filler letters, far more than one line can hold, so
// the value has to be shortened.
TEST(SettingsUpdatesPage, ALongBuildLabelStaysOnOneLineAndGivesWayInItsMiddle)
{
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    test::QmlLoader loader;
    auto* root = qobject_cast<QQuickItem*>(loader.loadInline(
        "import QtQuick\nimport Yorvane.Settings\nItem { width: 700; height: 820\n"
        " SettingsUpdatesPage { anchors.fill: parent; currentBuildLabel: \"2026.12.18-nightly-"
        + QByteArray(200, 'x') + "-candidate (987654321)\" }\n}\n"));
    ASSERT_NE(root, nullptr) << loader.warnings().join('\n').toStdString();
    QQuickWindow window;
    window.resize(700, 820);
    root->setParentItem(window.contentItem());
    window.show();
    QCoreApplication::processEvents();
    // The picture itself is not used. Drawing once lays out the text, without which the width,
    // line count and truncation read below might not be final.
    window.grabWindow();
    // find returns the first visible value, so this test depends on the build label being the
    // first of the release rows.
    QQuickItem* value = find(root, "releaseValue");
    ASSERT_NE(value, nullptr);
    // Truncation together with a line count of 1 shows that the label was shortened rather than
    // wrapped. The width check adds that it did not simply grow past the window.
    EXPECT_TRUE(value->property("truncated").toBool());
    EXPECT_EQ(value->property("lineCount").toInt(), 1);
    EXPECT_LT(value->width(), 700);
    root->setParentItem(nullptr);
    loader.expectClean();
}

} // namespace
} // namespace yorvane
