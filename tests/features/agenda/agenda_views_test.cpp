// The Agenda's views: every one loads without a QML warning; the screen renders in a light and a dark preset in
// each presentation, with the month-year picker open, a kind without items, an inline error, and with the
// detail card beside and below the presentation (pictures go to YORVANE_UI_RENDER_DIR when it is set); and the
// controls reach the model: the picker, the chips, the presentations and the detail card's buttons.

#include "agenda_fixture.h"
#include "support/visual_items.h"

#include "core/ids.h"
#include "core/new_day_notice.h"
#include "localization/app_localization.h"
#include "localization/localization_environment.h"
#include "model/scoped_device_zone.h"
#include "model/wire_enum.h"
#include "store/local/local_project_data_store.h"
#include "support/held_incubation.h"
#include "support/past_limit_replies.h"
#include "support/person_window.h"
#include "support/qml_loader.h"
#include "ui/y_theme.h"

#include <QDir>
#include <QQmlEngine>
#include <QQmlIncubationController>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QScopeGuard>
#include <QHash>
#include <QSignalSpy>
#include <QWheelEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <functional>

Q_IMPORT_QML_PLUGIN(Yorvane_AgendaPlugin)
Q_IMPORT_QML_PLUGIN(Yorvane_KitPlugin)
Q_IMPORT_QML_PLUGIN(Yorvane_UIPlugin)
Q_IMPORT_QML_PLUGIN(Yorvane_LocalizationPlugin)

using namespace Qt::StringLiterals;

namespace yorvane::test {
namespace {

// The screen in a window, on the test's model.
class Shown {
public:
    Shown(AgendaModuleModel* model, int width, int height)
    {
        loader.setInitialProperties({{"fixture", QVariant::fromValue<QObject*>(model)}});
        const QByteArray qml = "import QtQuick\nimport Yorvane.UI\nimport Yorvane.Agenda\nItem {\n width: "
                               + QByteArray::number(width) + "\n height: " + QByteArray::number(height)
                               + "\n property AgendaModuleModel fixture\n YPageBackground { anchors.fill: parent }\n"
                                 " AgendaModuleView { objectName: \"screen\"; anchors.fill: parent; model: fixture }\n}\n";
        root = qobject_cast<QQuickItem*>(loader.loadInline(qml));
        EXPECT_NE(root, nullptr) << loader.warnings().join(u'\n').toStdString();
        if (!root)
            return;
        window.resize(width, height);
        root->setParentItem(window.contentItem());
        window.show();
        settle();
    }
    ~Shown()
    {
        if (root)
            root->setParentItem(nullptr);
    }

    void settle() { test::settleWindow(window); }
    QQuickItem* item(const QString& name) { return findVisual(window.contentItem(), name); }
    bool visible(const QString& name)
    {
        QQuickItem* found = item(name);
        return found && found->isVisible();
    }
    void click(const QString& name)
    {
        QQuickItem* target = item(name);
        ASSERT_NE(target, nullptr) << name.toStdString();
        ASSERT_TRUE(target->isVisible()) << name.toStdString();
        test::clickCentre(window, *target);
    }
    void save(const QString& name)
    {
        const QImage image = window.grabWindow();
        loader.expectClean();
        const QString dir = qEnvironmentVariable("YORVANE_UI_RENDER_DIR");
        if (!dir.isEmpty()) {
            QDir().mkpath(dir);
            image.save(dir + u'/' + name + u".png"_s);
        }
    }

    QmlLoader loader;
    QQuickWindow window;
    QQuickItem* root = nullptr;
};

class AgendaViews : public AgendaTest {
protected:
    static void SetUpTestSuite() { QQuickWindow::setGraphicsApi(QSGRendererInterface::Software); }

    void SetUp() override
    {
        AgendaTest::SetUp();
        show(marchWindow());
    }

    static YOverviewSnapshot marchWindow()
    {
        using K = YOverviewItemKind;
        const QUuid project = QUuid::fromString(u"5a000000-0000-4000-8000-000000000003"_s);
        return window(u"2025-01-29"_s, u"2025-06-13"_s,
                      {I(u"Standup with the design team"_s).due(u"2025-03-15T08:30:00Z"_s).project(project, u"Launch"_s)
                           .status(u"in_progress"_s),
                       I(u"Review the quarterly budget"_s).due(u"2025-03-15T12:00:00Z"_s).done(),
                       I(u"Call the bank"_s).kind(K::reminder).due(u"2025-03-15T15:15:00Z"_s),
                       I(u"Cloud storage"_s).kind(K::subscriptionPayment).amount(999, u"EUR"_s)
                           .meta(u"subscriptionId"_s, u"5b000000-0000-4000-8000-000000000002"_s),
                       I(u"Domain renewal"_s).kind(K::vaultRenewal),
                       I(u"Beta release"_s, u"2025-03-18"_s).kind(K::roadmapTarget).project(project, u"Launch"_s),
                       I(u"Water the plants"_s, u"2025-03-20"_s).repeats(u"FREQ=WEEKLY"_s),
                       I(u"Insurance"_s, u"2025-04-02"_s).kind(K::subscriptionPayment).done().amount(4500, u"EUR"_s)});
    }
};

TEST_F(AgendaViews, EveryViewLoadsWithoutAWarning)
{
    for (const char* type : {"AgendaIconButton", "AgendaCardIconButton", "AgendaSymbolTile", "AgendaKindPill",
                             "AgendaDateBadge", "AgendaInlineErrorBanner", "AgendaLoadingCard", "AgendaViewModeToggle",
                             "AgendaModuleView"}) {
        SCOPED_TRACE(type);
        QmlLoader loader;
        EXPECT_NE(loader.loadType(u"Yorvane.Agenda"_s, QString::fromLatin1(type)), nullptr);
        loader.expectClean();
    }
    Shown shown(model.get(), 1280, 820);
    ASSERT_NE(shown.root, nullptr);
    shown.loader.expectClean();
}

struct Scene {
    const char* name;
    int width;
    int height;
    std::function<void(Shown&, AgendaModuleModel&)> act;
};

TEST_F(AgendaViews, TheScreenRendersInEachPresentationAndPreset)
{
    const auto nothing = [](Shown&, AgendaModuleModel&) {};
    const Scene scenes[] = {
        {"agenda-timeline-1280", 1280, 820, nothing},
        {"agenda-timeline-1920", 1920, 1080, nothing},
        {"agenda-timeline-1000", 1000, 820, nothing},
        {"agenda-list-1280", 1280, 820, [](Shown& s, AgendaModuleModel&) { s.click(u"agendaMode_list"_s); }},
        {"agenda-compact-1280", 1280, 820, [](Shown& s, AgendaModuleModel&) { s.click(u"agendaMode_compact"_s); }},
        {"agenda-picker-1280", 1280, 820, [](Shown& s, AgendaModuleModel&) {
             s.click(u"agendaMonthYearButton"_s);
             QTest::qWait(250); // the picker fades in
             EXPECT_TRUE(s.visible(u"agendaMonth_12"_s));
         }},
        {"agenda-empty-kind-1280", 1280, 820, [](Shown& s, AgendaModuleModel&) { s.click(u"agendaFilter_roadmap"_s); }},
        {"agenda-error-1280", 1280, 820, [this](Shown& s, AgendaModuleModel&) {
             failLoads(u"The server could not be reached."_s);
             s.click(u"agendaRefreshButton"_s);
             EXPECT_TRUE(s.visible(u"agendaErrorBanner"_s));
         }},
    };
    const ThemePreset previous = YTheme::currentPreset();
    for (ThemePreset preset : {ThemePreset::lightCalm, ThemePreset::yorvaneDarkGlassy}) {
        YTheme::setCurrentPreset(preset);
        for (const Scene& scene : scenes) {
            SCOPED_TRACE(std::string(scene.name) + " in " + wireString(preset).toStdString());
            answerWith(marchWindow());
            AgendaModuleModel fresh(AgendaModuleModel::Stores{overview, tasks, subscriptions, roadmap});
            {
                InlineAsyncScope inlineCalls;
                fresh.loadWindow();
            }
            Shown shown(&fresh, scene.width, scene.height);
            ASSERT_NE(shown.root, nullptr);
            scene.act(shown, fresh);
            shown.save(QString::fromLatin1(scene.name) + u'-' + wireString(preset));
        }
    }
    YTheme::setCurrentPreset(previous);
}

TEST_F(AgendaViews, ThePickerTheChipsAndThePresentationsReachTheModel)
{
    Shown shown(model.get(), 1280, 820);
    EXPECT_EQ(shown.item(u"agendaMonthYearPicker"_s), nullptr) << "made when it first opens";
    shown.click(u"agendaMonthYearButton"_s);
    ASSERT_TRUE(shown.visible(u"agendaMonthYearPicker"_s));
    shown.click(u"agendaMonth_4"_s);
    EXPECT_EQ(model->selectedDay(), u"2025-04-15"_s);
    EXPECT_TRUE(shown.visible(u"agendaMonthYearPicker"_s)) << "choosing leaves the picker open";
    shown.click(u"agendaYear_2026"_s);
    EXPECT_EQ(model->selectedDay(), u"2026-04-15"_s);
    EXPECT_TRUE(shown.visible(u"agendaYear_2030"_s)) << "the years follow the selected one";
    shown.click(u"agendaMonthYearButton"_s);
    EXPECT_FALSE(shown.visible(u"agendaMonthYearPicker"_s));

    shown.click(u"agendaTodayButton"_s);
    EXPECT_EQ(model->selectedDay(), u"2025-03-15"_s);
    shown.click(u"agendaDayChip_2025-03-18"_s);
    EXPECT_EQ(model->selectedItemId(), u"Beta release"_s);
    shown.click(u"agendaNextMonth"_s);
    EXPECT_EQ(model->selectedDay(), u"2025-04-18"_s);
    shown.click(u"agendaFilter_payment"_s);
    EXPECT_EQ(model->selectedKind(), AgendaKindFilter::payment);
    EXPECT_EQ(model->selectedItemId(), std::nullopt);
    shown.click(u"agendaFilter_all"_s);

    shown.click(u"agendaMode_list"_s);
    EXPECT_EQ(model->viewMode(), u"list"_s);
    EXPECT_TRUE(shown.visible(u"agendaList"_s));
    EXPECT_FALSE(shown.visible(u"agendaTimeline"_s));
    shown.click(u"agendaMode_timeline"_s);
    EXPECT_TRUE(shown.visible(u"agendaTimeline"_s));
}

// "Today" moves on at the person's midnight, not the device's: a clock passing it while the screen is shown
// puts out the lit "Today" of the day before (the day looked at stays), and pressing it selects the new day.
TEST_F(AgendaViews, TodayMovesOnAtThePersonsMidnight)
{
    const ScopedPersonZone person("Pacific/Honolulu"); // the device stays in Berlin, already on 1 February
    const QTimeZone honolulu("Pacific/Honolulu");
    device.set(QDateTime(QDate(2027, 1, 31), QTime(23, 58), honolulu));
    answerWith(window(u"2026-12-17"_s, u"2027-05-01"_s, {I(u"Pay the rent"_s, u"2027-02-01"_s)}));
    {
        InlineAsyncScope inlineCalls;
        model->selectToday();
    }
    Shown shown(model.get(), 1280, 820);
    QQuickItem* today = shown.item(u"agendaTodayButton"_s);
    ASSERT_NE(today, nullptr);
    EXPECT_EQ(model->selectedDay(), u"2027-01-31"_s);
    EXPECT_TRUE(today->property("current").toBool());

    // Time passes: the clock's move is heard as real time passing would be, with nothing called by hand.
    device.set(QDateTime(QDate(2027, 2, 1), QTime(0, 1), honolulu));
    shown.settle();
    EXPECT_FALSE(today->property("current").toBool()) << "still lit for 31 January";
    EXPECT_EQ(model->selectedDay(), u"2027-01-31"_s);

    {
        InlineAsyncScope inlineCalls;
        shown.click(u"agendaTodayButton"_s);
    }
    shown.settle();
    EXPECT_EQ(model->selectedDay(), u"2027-02-01"_s);
    EXPECT_TRUE(today->property("current").toBool());
    shown.save(u"agenda-today-after-midnight"_s);
}

TEST_F(AgendaViews, TheDetailCardStandsBesideOrBelowAndHidesAndComesBack)
{
    {
        Shown wide(model.get(), 1280, 820);
        QQuickItem* detail = wide.item(u"agendaDetail"_s);
        QQuickItem* presentation = wide.item(u"agendaPresentation"_s);
        ASSERT_TRUE(detail && presentation);
        EXPECT_GT(detail->x(), presentation->x());
        EXPECT_DOUBLE_EQ(detail->width(), agenda::detailCardWidth(1280));
        EXPECT_EQ(wide.item(u"agendaDetailTitle"_s)->property("text").toString(), u"Standup with the design team"_s);

        wide.click(u"agendaHideDetails"_s);
        EXPECT_FALSE(model->showsDetails());
        EXPECT_FALSE(wide.visible(u"agendaDetail"_s));
        wide.click(u"agendaShowDetails"_s);
        EXPECT_TRUE(model->showsDetails());
        EXPECT_FALSE(wide.visible(u"agendaShowDetails"_s));
    }
    // Tall enough to hold the stacked cards without scrolling.
    Shown narrow(model.get(), 960, 1800);
    QQuickItem* detail = narrow.item(u"agendaDetail"_s);
    QQuickItem* presentation = narrow.item(u"agendaPresentation"_s);
    ASSERT_TRUE(detail && presentation);
    EXPECT_GT(detail->y(), presentation->y());
    EXPECT_EQ(detail->x(), presentation->x());

    QSignalSpy opened(narrow.item(u"screen"_s), SIGNAL(openSourceRequested(yorvane::AgendaSourceTarget)));
    narrow.click(u"agendaOpenSource"_s);
    ASSERT_EQ(opened.count(), 1);
    const auto target = opened.at(0).at(0).value<AgendaSourceTarget>();
    EXPECT_EQ(target.module, u"projects"_s);
    EXPECT_EQ(target.projectTab, u"tasks"_s);
}

// The rows of the list's day cards, by the id of the item each shows.
QHash<QString, QQuickItem*> listRows(QQuickItem* root)
{
    QHash<QString, QQuickItem*> rows;
    const std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
        if (QByteArrayView(item->metaObject()->className()).startsWith("AgendaListRow") && item->isVisible())
            rows.insert(item->property("entry").value<AgendaItemEntry>().id, item);
        for (QQuickItem* child : item->childItems())
            walk(child);
    };
    walk(root);
    return rows;
}

// Picking an item in the list changes one row of its day: the day card keeps the rows it made and the picked
// one shows the choice.
TEST_F(AgendaViews, PickingAnItemInTheListKeepsTheDaysRows)
{
    model->setViewMode(u"list"_s);
    Shown shown(model.get(), 1280, 820);
    const QHash<QString, QQuickItem*> before = listRows(shown.window.contentItem());
    ASSERT_TRUE(before.contains(u"Call the bank"_s) && before.contains(u"Domain renewal"_s));
    test::clickCentre(shown.window, *before.value(u"Call the bank"_s));
    shown.settle();
    EXPECT_EQ(model->selectedItemId(), u"Call the bank"_s);
    const QHash<QString, QQuickItem*> after = listRows(shown.window.contentItem());
    EXPECT_EQ(after, before) << "the same row items, none made again";
    EXPECT_TRUE(after.value(u"Call the bank"_s)->property("entry").value<AgendaItemEntry>().selected);
    shown.loader.expectClean();
}

// Stacked, the details lie below the fold: picking an item scrolls the page until its details are in view.
TEST_F(AgendaViews, PickingAnItemBringsTheStackedDetailsIntoView)
{
    Shown narrow(model.get(), 960, 820);
    QQuickItem* detail = narrow.item(u"agendaDetail"_s);
    QQuickItem* presentation = narrow.item(u"agendaPresentation"_s);
    ASSERT_TRUE(detail && presentation);
    ASSERT_GT(detail->y(), presentation->y()) << "stacked";
    const auto onWindow = [&](QQuickItem* item) {
        return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    };
    ASSERT_GT(onWindow(detail).top(), 820) << "the details start out of sight";

    QQuickItem* budget = narrow.item(u"agendaItem_Review the quarterly budget"_s);
    ASSERT_NE(budget, nullptr);
    ASSERT_LT(onWindow(budget).center().y(), 820) << "the item is in sight to be clicked";
    narrow.click(u"agendaItem_Review the quarterly budget"_s);
    EXPECT_EQ(model->selectedItemId(), u"Review the quarterly budget"_s);
    const QRectF shown = onWindow(detail);
    EXPECT_GE(shown.top(), 0);
    EXPECT_LE(shown.bottom(), 820.5);
    EXPECT_EQ(narrow.item(u"agendaDetailTitle"_s)->property("text").toString(), u"Review the quarterly budget"_s);
    narrow.loader.expectClean();
}

// More days than the row holds: a turn of an ordinary (vertical) mouse wheel over the chips moves them sideways.
TEST_F(AgendaViews, AVerticalWheelMovesTheDayChipsSideways)
{
    QList<YOverviewItem> days;
    for (int day = 1; day <= 28; ++day)
        days.append(I(u"Day "_s + QString::number(day), QDate(2025, 3, day).toString(Qt::ISODate)));
    show(window(u"2025-01-29"_s, u"2025-06-13"_s, days));
    Shown shown(model.get(), 1280, 820);
    QQuickItem* chips = shown.item(u"agendaDayChips"_s);
    ASSERT_NE(chips, nullptr);
    ASSERT_GT(chips->property("contentWidth").toDouble(), chips->width()) << "the chips overflow the row";
    const double start = chips->property("contentX").toDouble();
    const QPointF at = chips->mapToScene(QPointF(chips->width() / 2, chips->height() / 2));
    QWheelEvent turn(at, at, QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&shown.window, &turn);
    shown.settle();
    EXPECT_GT(chips->property("contentX").toDouble(), start);
    shown.loader.expectClean();
}

// How many items of each name there are under `item`, shown or not.
QHash<QString, int> copiesIn(QQuickItem* item)
{
    QHash<QString, int> copies;
    const std::function<void(QQuickItem*)> walk = [&](QQuickItem* at) {
        if (!at->objectName().isEmpty())
            ++copies[at->objectName()];
        for (QQuickItem* child : at->childItems())
            walk(child);
    };
    walk(item);
    return copies;
}

// The page's own scroll around an item: the first flickable above it.
QQuickItem* pageAround(QQuickItem* item)
{
    for (QQuickItem* at = item ? item->parentItem() : nullptr; at; at = at->parentItem()) {
        if (at->inherits("QQuickFlickable"))
            return at;
    }
    return nullptr;
}

bool holdsFlickable(QQuickItem* item)
{
    if (item->inherits("QQuickFlickable") && item->isVisible())
        return true;
    const QList<QQuickItem*> children = item->childItems();
    return std::any_of(children.begin(), children.end(), holdsFlickable);
}

// A day of two thousand items: its timeline is as high as all its lines, with no scroll area of its own, and
// the page scrolls it down to the last hour; at every place only the lines near the screen are made. A reload
// keeps the screen where it was, and the keys walk the items past the lines first made, each brought on screen.
TEST_F(AgendaViews, ACrowdedDayGrowsTheCardAndThePageScrollsItMakingOnlyTheLinesNearTheScreen)
{
    QList<YOverviewItem> items;
    for (int i = 0; i < 2000; ++i)
        items.append(I(u"item %1"_s.arg(i, 4, 10, QChar(u'0'))).due(u"2025-03-15T08:30:00Z"_s));
    show(window(u"2025-01-29"_s, u"2025-06-13"_s, items));
    Shown shown(model.get(), 1280, 820);
    QQuickItem* timeline = shown.item(u"agendaTimeline"_s);
    ASSERT_NE(timeline, nullptr);
    QQuickItem* page = pageAround(timeline);
    ASSERT_NE(page, nullptr);
    const AgendaTimelineRows& lines = model->timelineEntries();
    const auto* content = page->property("contentItem").value<QQuickItem*>();
    const double timelineTop = timeline->mapToItem(content, QPointF(0, 0)).y();
    const double screen = page->height();

    EXPECT_DOUBLE_EQ(timeline->height(), lines.height()) << "the timeline is as high as the day's lines";
    EXPECT_GT(lines.height(), 2000 * 60);
    EXPECT_FALSE(holdsFlickable(shown.item(u"agendaPresentation"_s))) << "the card has no scroll area of its own";
    EXPECT_GE(page->property("contentHeight").toDouble(), timelineTop + timeline->height());

    const auto timelineItems = [&] {
        int count = 0;
        const std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
            if (QByteArrayView(item->metaObject()->className()).startsWith("AgendaTimelineItem"))
                ++count;
            for (QQuickItem* child : item->childItems())
                walk(child);
        };
        walk(shown.window.contentItem());
        return count;
    };
    // Whether the item shows whole inside the page's screen.
    const auto onScreen = [&](QQuickItem* item) {
        if (!item || !item->isVisible())
            return false;
        const QRectF at = item->mapRectToItem(page, QRectF(0, 0, item->width(), item->height()));
        return at.top() >= -0.5 && at.bottom() <= page->height() + 0.5;
    };
    const auto itemNamed = [&](const QString& title) { return findVisual(timeline, u"agendaItem_"_s + title); };
    const AgendaTimelineBand& band = model->timelineBandEntries();
    const auto expectFew = [&] {
        // Three screens of lines at most, each item 60 high.
        EXPECT_GT(timelineItems(), 0);
        EXPECT_LE(timelineItems(), int(3 * screen / 60) + 2);
        EXPECT_LE(band.count(), int(3 * screen / 60) + 16 + 2);
    };
    const auto scrollTo = [&](double y) {
        page->setProperty("contentY", y);
        shown.settle();
    };
    EXPECT_DOUBLE_EQ(page->property("contentY").toDouble(), 0);
    EXPECT_TRUE(onScreen(itemNamed(u"item 0000"_s)));
    expectFew();
    EXPECT_LT(lines.madeCount(), 80) << "the lines read are those near the screen";

    // The wheel over the timeline moves the page.
    const QPointF at = timeline->mapToScene(QPointF(timeline->width() / 2, 100));
    QWheelEvent wheel(at, shown.window.mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QTest::lastMouseTimestamp += 1000;
    wheel.setTimestamp(ulong(QTest::lastMouseTimestamp));
    QCoreApplication::sendEvent(&shown.window, &wheel);
    EXPECT_TRUE(QTest::qWaitFor([&] { return page->property("contentY").toDouble() > 20; }, 3000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !page->property("moving").toBool(); }, 3000));
    shown.settle();

    // The middle of the day, the item at the screen's middle on screen; the end, with the last hour.
    const double end = page->property("contentHeight").toDouble() - screen;
    scrollTo(end / 2);
    expectFew();
    const AgendaTimelineLine middle = lines.at(lines.lineAt(end / 2 - timelineTop + screen / 2));
    ASSERT_EQ(middle.kind, u"item"_s);
    EXPECT_TRUE(onScreen(itemNamed(middle.entry.id)));
    scrollTo(end);
    expectFew();
    const QList<QQuickItem*> last = findVisibleText(timeline, u"22:00"_s);
    ASSERT_EQ(last.size(), 1);
    EXPECT_TRUE(onScreen(last.front())) << "the page shows the last hour";

    // Items' times changed elsewhere, one above the screen and the chosen one on it: the reloads keep the
    // screen where it was and the choice as it was.
    scrollTo(timelineTop + lines.topOf(int(*lines.day().lineOf(u"item 1995"_s))) - screen / 2);
    model->selectItem(u"item 1997"_s);
    shown.settle();
    const auto placeOf = [&](const QString& title) -> std::optional<double> {
        QQuickItem* item = itemNamed(title);
        if (!onScreen(item))
            return std::nullopt;
        return item->mapToScene(QPointF(0, 0)).y();
    };
    const std::optional<double> place = placeOf(u"item 1995"_s);
    ASSERT_TRUE(place.has_value());
    QSignalSpy reset(model->timelineBand(), &QAbstractItemModel::modelReset);
    items[5].dueAt = u"2025-03-15T07:10:00Z"_s;
    show(window(u"2025-01-29"_s, u"2025-06-13"_s, items));
    shown.settle();
    EXPECT_EQ(placeOf(u"item 1995"_s), place) << "the screen stays where it was";
    items[1997].dueAt = u"2025-03-15T09:15:00Z"_s;
    show(window(u"2025-01-29"_s, u"2025-06-13"_s, items));
    shown.settle();
    EXPECT_EQ(placeOf(u"item 1995"_s), place);
    EXPECT_EQ(model->selectedItemId(), u"item 1997"_s);
    EXPECT_EQ(reset.count(), 0);
    // The chosen item now stands under ten o'clock, below the last of half past nine.
    scrollTo(timelineTop + lines.topOf(int(*lines.day().lineOf(u"item 1997"_s))) - screen / 2);
    ASSERT_TRUE(placeOf(u"item 1997"_s) && placeOf(u"item 1999"_s));
    EXPECT_GT(*placeOf(u"item 1997"_s), *placeOf(u"item 1999"_s));

    // The keys walk the items one by one, each brought on screen; item 5 moved to eight o'clock, above the
    // others, so the walk from item 0 passes it by, and back from item 0 it is the item above nine's heading.
    scrollTo(0);
    const auto focused = [&] {
        QQuickItem* item = shown.window.activeFocusItem();
        return item && onScreen(item) ? item->objectName() : QString();
    };
    const auto press = [&](Qt::Key key) {
        QTest::keyClick(&shown.window, key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        shown.settle();
    };
    const auto itemAfter = [](int steps) {
        return u"agendaItem_item %1"_s.arg(steps <= 4 ? steps : steps + 1, 4, 10, QChar(u'0'));
    };
    QQuickItem* first = itemNamed(u"item 0000"_s);
    ASSERT_NE(first, nullptr);
    first->forceActiveFocus(Qt::TabFocusReason);
    press(Qt::Key_Backtab);
    EXPECT_EQ(focused(), u"agendaItem_item 0005"_s) << "over nine o'clock's heading, to the item above it";
    press(Qt::Key_Tab);
    // Past the screen's bottom, from item 0 a few lines above it.
    const int steps = 6;
    for (int step = 1; step <= steps; ++step) {
        press(Qt::Key_Tab);
        ASSERT_EQ(focused(), itemAfter(step)) << step;
    }
    EXPECT_GT(page->property("contentY").toDouble(), 0) << "the page followed the focus";
    press(Qt::Key_Backtab);
    EXPECT_EQ(focused(), itemAfter(steps - 1));

    // The page scrolled away from the focused item, left at the edge of the lines made: the next one is made
    // as the keys reach it, and the page brings it on screen.
    const auto lineTopOf = [&](int steps) {
        return lines.topOf(int(*lines.day().lineOf(itemAfter(steps).mid(11))));
    };
    const struct {
        const char* name;
        Qt::Key key;
        int from;
        // How far the page moves to leave the item (whose line starts at `top`) the band's last line (going
        // down) or its first (going up).
        std::function<double(double)> edge;
    } edges[] = {
        {"the last line made, going down", Qt::Key_Tab, steps - 1,
         [&](double top) { return top + 59 - (band.rangeTop() + band.rangeHeight()); }},
        {"the first line made, going up", Qt::Key_Backtab, 60, [&](double top) { return top + 1 - band.rangeTop(); }},
    };
    for (const auto& edge : edges) {
        SCOPED_TRACE(edge.name);
        scrollTo(timelineTop + lineTopOf(edge.from) - screen / 2);
        QQuickItem* from = findVisual(timeline, itemAfter(edge.from));
        ASSERT_NE(from, nullptr);
        from->forceActiveFocus(Qt::TabFocusReason);
        scrollTo(page->property("contentY").toDouble() + edge.edge(lineTopOf(edge.from)));
        const int to = edge.key == Qt::Key_Tab ? edge.from + 1 : edge.from - 1;
        ASSERT_EQ(shown.window.activeFocusItem(), from);
        ASSERT_EQ(findVisual(timeline, itemAfter(to)), nullptr) << "the next item is not made yet";
        press(edge.key);
        EXPECT_EQ(focused(), itemAfter(to));
    }
    expectFew();

    // Another day chosen while the page is deep in this one (as a search result does): it opens at its first
    // hour, and the page is no longer than its content.
    scrollTo(end);
    model->selectDay(u"2025-03-16"_s);
    shown.settle();
    const QList<QQuickItem*> firstHour = findVisibleText(timeline, u"07:00"_s);
    ASSERT_EQ(firstHour.size(), 1);
    EXPECT_TRUE(onScreen(firstHour.front()));
    EXPECT_LE(page->property("contentY").toDouble() + screen, page->property("contentHeight").toDouble() + 0.5);
    shown.loader.expectClean();
}

// Two days of a thousand items each: the list opens with the rows on screen made, not one per item, and
// scrolling to its end reuses them; the keys step through the rows in order across the days, each row
// brought into view as it takes the focus. The compact cards make only those on screen too.
TEST_F(AgendaViews, ACrowdedWindowsListMakesOnlyTheRowsOnScreen)
{
    QList<YOverviewItem> items;
    for (int i = 0; i < 2000; ++i) {
        const QString day = i < 1000 ? u"2025-03-15"_s : u"2025-03-16"_s;
        items.append(I(u"item %1"_s.arg(i, 4, 10, QChar(u'0')), day).due(day + u"T08:30:00Z"_s));
    }
    show(window(u"2025-01-29"_s, u"2025-06-13"_s, items));
    model->setViewMode(u"list"_s);
    Shown shown(model.get(), 1280, 820);
    const auto made = [&](const char* type) {
        int count = 0;
        const std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
            if (QByteArrayView(item->metaObject()->className()).startsWith(type))
                ++count;
            for (QQuickItem* child : item->childItems())
                walk(child);
        };
        walk(shown.window.contentItem());
        return count;
    };
    EXPECT_GT(made("AgendaListRow"), 0);
    EXPECT_LT(made("AgendaListRow"), 40);
    ASSERT_TRUE(model->groupItemEntries(u"2025-03-15"_s) && model->groupItemEntries(u"2025-03-16"_s));
    EXPECT_LT(model->groupItemEntries(u"2025-03-15"_s)->madeCount(), 40);
    EXPECT_EQ(model->groupItemEntries(u"2025-03-16"_s)->madeCount(), 0) << "the second day is far below";
    EXPECT_TRUE(listRows(shown.window.contentItem()).contains(u"item 0000"_s));

    QQuickItem* list = shown.item(u"agendaList"_s);
    ASSERT_NE(list, nullptr);
    QMetaObject::invokeMethod(list, "positionViewAtEnd");
    shown.settle();
    EXPECT_TRUE(listRows(shown.window.contentItem()).contains(u"item 1999"_s));
    EXPECT_LT(made("AgendaListRow"), 40) << "the rows scrolled past are reused";

    // The focused row, by the item it shows, and whether all of it is in the list's view.
    const auto focused = [&]() -> std::pair<QString, bool> {
        QQuickItem* row = shown.window.activeFocusItem();
        if (!row || !QByteArrayView(row->metaObject()->className()).startsWith("AgendaListRow"))
            return {};
        const QRectF place = row->mapRectToScene(QRectF(0, 0, row->width(), row->height()));
        const QRectF view = list->mapRectToScene(QRectF(0, 0, list->width(), list->height()));
        return {row->property("entry").value<AgendaItemEntry>().id, view.adjusted(-0.5, -0.5, 0.5, 0.5).contains(place)};
    };
    const auto press = [&](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(&shown.window, key, modifiers);
        shown.settle();
    };
    QMetaObject::invokeMethod(list, "positionViewAtBeginning");
    shown.settle();
    listRows(shown.window.contentItem()).value(u"item 0000"_s)->forceActiveFocus(Qt::TabFocusReason);
    for (int step = 1; step <= 14; ++step) {
        press(Qt::Key_Tab);
        EXPECT_EQ(focused(), std::pair(u"item %1"_s.arg(step, 4, 10, QChar(u'0')), true)) << step;
    }
    press(Qt::Key_Up);
    EXPECT_EQ(focused(), std::pair(u"item 0013"_s, true));
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    EXPECT_EQ(focused(), std::pair(u"item 0015"_s, true));

    // From the first day's last row to the next day's first and back.
    list->setProperty("contentY", 39 + 999 * 50 - 300);
    shown.settle();
    QQuickItem* last = listRows(shown.window.contentItem()).value(u"item 0999"_s);
    ASSERT_NE(last, nullptr);
    last->forceActiveFocus(Qt::TabFocusReason);
    press(Qt::Key_Tab);
    EXPECT_EQ(focused(), std::pair(u"item 1000"_s, true));
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(focused(), std::pair(u"item 0999"_s, true));
    press(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(focused(), std::pair(u"item 0998"_s, true));

    // Items' times changed elsewhere, one of the first day moved from above the screen to its end, and one
    // added at the start of the day on screen: the reloads keep the screen where it was.
    const auto placeOf = [&](const QString& id) -> std::optional<double> {
        QQuickItem* row = listRows(shown.window.contentItem()).value(id);
        return row ? std::optional(row->mapToScene({0, 0}).y()) : std::nullopt;
    };
    list->setProperty("contentY", 39 + 1000 * 50 + 12 + 39 + 500 * 50);
    shown.settle();
    const std::optional<double> place = placeOf(u"item 1504"_s);
    ASSERT_TRUE(place.has_value());
    QSignalSpy reset(list->property("model").value<QAbstractItemModel*>(), &QAbstractItemModel::modelReset);
    items[3].dueAt = u"2025-03-15T09:30:00Z"_s;
    show(window(u"2025-01-29"_s, u"2025-06-13"_s, items));
    shown.settle();
    EXPECT_EQ(placeOf(u"item 1504"_s), place) << "the screen stays where it was";
    items.append(I(u"early"_s, u"2025-03-16"_s).due(u"2025-03-16T06:00:00Z"_s));
    show(window(u"2025-01-29"_s, u"2025-06-13"_s, items));
    shown.settle();
    EXPECT_EQ(placeOf(u"item 1504"_s), place);
    EXPECT_EQ(reset.count(), 0);
    // Back at the top of the second day, its rows stand where the card places them, the new one first.
    list->setProperty("contentY", 39 + 1000 * 50 + 12);
    shown.settle();
    ASSERT_TRUE(placeOf(u"early"_s) && placeOf(u"item 1000"_s));
    EXPECT_EQ(*placeOf(u"item 1000"_s) - *placeOf(u"early"_s), 50);
    const double top = list->mapToScene({0, 0}).y();
    EXPECT_EQ(*placeOf(u"early"_s), top + 39) << "under the day's heading";

    shown.click(u"agendaMode_compact"_s);
    shown.settle();
    EXPECT_GT(made("AgendaCompactItemCard"), 0);
    EXPECT_LT(made("AgendaCompactItemCard"), 80);
    EXPECT_LT(model->compactEntries().madeCount(), 80);
    // The keys step through the cards in order, a row of cards at a time with the arrows up and down.
    QQuickItem* grid = shown.item(u"agendaCompact"_s);
    ASSERT_NE(grid, nullptr);
    const int columns = grid->property("columns").toInt();
    QQuickItem* first = nullptr;
    QMetaObject::invokeMethod(grid, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, first), Q_ARG(int, 0));
    ASSERT_NE(first, nullptr);
    first->forceActiveFocus(Qt::TabFocusReason);
    const auto focusedCard = [&] {
        QQuickItem* card = shown.window.activeFocusItem();
        return card ? card->property("entry").value<AgendaItemEntry>().id : QString();
    };
    for (int step = 0; step < 3; ++step)
        press(Qt::Key_Tab);
    EXPECT_EQ(focusedCard(), model->compactEntries().at(3).id);
    for (int step = 0; step < 8; ++step)
        press(Qt::Key_Down);
    EXPECT_EQ(focusedCard(), model->compactEntries().at(3 + 8 * columns).id);
    QQuickItem* card = shown.window.activeFocusItem();
    const QRectF view = grid->mapRectToScene(QRectF(0, 0, grid->width(), grid->height()));
    EXPECT_TRUE(view.adjusted(-0.5, -0.5, 0.5, 0.5).contains(card->mapRectToScene(QRectF(0, 0, card->width(), card->height()))))
        << "the focused card is brought into view";
    shown.loader.expectClean();
}

// The Agenda's screen in a window at 1280x820, behind a loader that makes it asynchronously once it is
// activated, as the shell makes a module's screen; its model is the host's `fixture`.
struct SlicedScreen {
    QmlLoader loader;
    QQuickWindow window;
    QQuickItem* root = nullptr;
    QQmlEngine* engine = nullptr;
    QObject* slot = nullptr;

    // Made once the test has given `loader` what it needs.
    void make()
    {
        root = qobject_cast<QQuickItem*>(loader.loadInline(
            "import QtQuick\nimport Yorvane.UI\nimport Yorvane.Agenda\nItem {\n id: host\n width: 1280\n height: 820\n"
            " property AgendaModuleModel fixture\n YPageBackground { anchors.fill: parent }\n"
            " Loader { objectName: \"slot\"; anchors.fill: parent; active: false; asynchronous: true\n"
            "  sourceComponent: AgendaModuleView { model: host.fixture } }\n}\n"));
        ASSERT_NE(root, nullptr) << loader.warnings().join(u'\n').toStdString();
        window.resize(1280, 820);
        root->setParentItem(window.contentItem());
        window.show();
        engine = qmlEngine(root);
        ASSERT_NE(engine, nullptr);
        slot = root->findChild<QObject*>(u"slot"_s);
        ASSERT_NE(slot, nullptr);
    }
};

// The screen made in slices while what it shows changes between them (the presentation, a failed load and
// the next try): each part that shows only at times is there once, never a copy left behind, and shows only
// while it is wanted.
TEST_F(AgendaViews, AScreenMadeInSlicesHoldsOneCopyOfEachPartItShows)
{
    AgendaModuleModel fresh(AgendaModuleModel::Stores{overview, tasks, subscriptions, roadmap});
    failLoads(u"The server could not be reached."_s);
    {
        InlineAsyncScope inlineCalls;
        fresh.loadWindow();
    }
    ASSERT_EQ(fresh.content(), u"failed"_s);

    SlicedScreen screen;
    screen.loader.setInitialProperties({{"fixture", QVariant::fromValue<QObject*>(&fresh)}});
    ASSERT_NO_FATAL_FAILURE(screen.make());

    const QString modes[] = {u"list"_s, u"compact"_s, u"timeline"_s};
    const auto failureBack = [&] {
        while (fresh.content() != u"failed")
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    };
    int faults = 0;
    // While the screen is being made its parts show before their bindings are set: whether one shows is
    // asked only once it is complete.
    const auto check = [&](int step, bool complete) {
        // What a part let go is deleted later; until then it is still counted.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const QHash<QString, int> copies = copiesIn(screen.window.contentItem());
        const QHash<QString, bool> wanted{{u"agendaLoadFailed"_s, fresh.content() == u"failed"},
                                          {u"agendaList"_s, fresh.viewMode() == u"list" && fresh.filteredCount() > 0},
                                          {u"agendaCompact"_s, fresh.viewMode() == u"compact" && fresh.filteredCount() > 0}};
        for (auto it = wanted.cbegin(); it != wanted.cend(); ++it) {
            QQuickItem* shown = findVisual(screen.window.contentItem(), it.key());
            const bool fault = copies.value(it.key()) > 1 || (complete && shown && shown->isVisible() != it.value());
            if (fault && faults++ < 3)
                ADD_FAILURE() << copies.value(it.key()) << " of " << it.key().toStdString() << " at step " << step;
        }
    };
    {
        HeldIncubation held(*screen.engine);
        screen.slot->setProperty("active", true);
        int step = 0;
        for (; step < 20000 && screen.slot->property("status").toInt() != 1; ++step) {
            held.incubateFor(1);
            fresh.setViewMode(modes[step % 3]);
            // Tried again: loading until its failure comes back at the next step.
            if (step % 2 == 0)
                fresh.refresh();
            else
                failureBack();
            check(step, false);
        }
        ASSERT_EQ(screen.slot->property("status").toInt(), 1) << "the screen is made";
        failureBack();
        check(step, true);
    }
    EXPECT_EQ(faults, 0);
    settleWindow(screen.window);
    const QHash<QString, int> copies = copiesIn(screen.window.contentItem());
    for (const QString& part : {u"agendaLoadFailed"_s, u"agendaList"_s, u"agendaCompact"_s})
        EXPECT_EQ(copies.value(part), 1) << part.toStdString();
    EXPECT_TRUE(findVisual(screen.window.contentItem(), u"agendaLoadFailed"_s)->isVisible());
    EXPECT_FALSE(findVisual(screen.window.contentItem(), u"agendaList"_s)->isVisible()) << "a failed window has no items";
    EXPECT_FALSE(findVisual(screen.window.contentItem(), u"agendaCompact"_s)->isVisible());
    screen.root->setParentItem(nullptr);
    screen.loader.expectClean();
}

// The day's timeline opens at its first hour with the page at its top, however the window's lines arrive: before
// the screen, after it, while the timeline is still making its first lines, late ones before early ones. So it
// opens again on another day, another kind, back from the list, and on a screen made anew after leaving.
TEST_F(AgendaViews, TheDayTimelineOpensAtItsFirstHourHoweverItsLinesArrive)
{
    const YOverviewItem early = I(u"Early call"_s).due(u"2025-03-15T07:30:00Z"_s);
    const YOverviewItem late = I(u"Late review"_s).due(u"2025-03-15T19:00:00Z"_s);
    const YOverviewItem loose = I(u"Loose end"_s);
    const YOverviewItem nextEarly = I(u"Next early"_s, u"2025-03-16"_s).due(u"2025-03-16T07:00:00Z"_s);
    const YOverviewItem nextLate = I(u"Next late"_s, u"2025-03-16"_s).due(u"2025-03-16T20:00:00Z"_s);
    const YOverviewSnapshot full
        = window(u"2025-01-29"_s, u"2025-06-13"_s, {early, late, loose, nextEarly, nextLate});
    const YOverviewSnapshot lateOnly = window(u"2025-01-29"_s, u"2025-06-13"_s, {late, loose, nextLate});

    enum class When { beforeTheScreen, afterTheScreen, whileTheLinesAreMade };
    struct Arrival {
        const char* name;
        When when;
        // Answered first; the full window follows in a second answer when it is another.
        const YOverviewSnapshot* first;
        // The person also goes to another day, another kind, the list and back before leaving.
        bool changes;
    };
    const Arrival arrivals[] = {
        {"the window before the screen", When::beforeTheScreen, &full, false},
        {"the window after the screen", When::afterTheScreen, &full, false},
        {"the window while the timeline makes its first lines", When::whileTheLinesAreMade, &full, true},
        {"the late lines first, the early ones in a second answer", When::whileTheLinesAreMade, &lateOnly, false},
    };
    for (const Arrival& arrival : arrivals) {
        SCOPED_TRACE(arrival.name);
        SlicedScreen screen;
        ASSERT_NO_FATAL_FAILURE(screen.make());
        QQuickWindow& shown = screen.window;

        const auto load = [&](AgendaModuleModel& model, const YOverviewSnapshot& snapshot) {
            answerWith(snapshot);
            InlineAsyncScope inlineCalls;
            model.loadWindow();
        };
        // The screen made as the shell makes it, in slices, with the window arriving as the case says.
        const auto open = [&](AgendaModuleModel& model) {
            screen.root->setProperty("fixture", QVariant::fromValue<QObject*>(&model));
            if (arrival.when == When::beforeTheScreen)
                load(model, *arrival.first);
            {
                HeldIncubation incubation(*screen.engine);
                screen.slot->setProperty("active", true);
                for (int step = 0; step < 100000 && screen.slot->property("status").toInt() != 1; ++step) {
                    if (arrival.when == When::whileTheLinesAreMade && !model.hasSnapshot()
                        && model.timelineEntries().madeCount() > 0)
                        load(model, *arrival.first);
                    incubation.step();
                }
                ASSERT_EQ(screen.slot->property("status").toInt(), 1) << "the screen is made";
            }
            settleWindow(shown);
            if (!model.hasSnapshot())
                load(model, *arrival.first);
            settleWindow(shown);
            if (arrival.first != &full) {
                load(model, full);
                settleWindow(shown);
            }
            ASSERT_EQ(model.timedCount(), 2);
        };
        const auto timeline = [&] { return findVisual(shown.contentItem(), u"agendaTimeline"_s); };
        // The page's own scroll: the first flickable around the timeline.
        const auto page = [&] { return pageAround(timeline()); };
        // The first hour heads the timeline, on the page's screen; the page at its top where it opens anew.
        const auto expectAtTop = [&](const char* after, bool pageAtTop) {
            SCOPED_TRACE(after);
            QQuickItem* list = timeline();
            ASSERT_NE(list, nullptr);
            ASSERT_TRUE(list->isVisible());
            ASSERT_NE(page(), nullptr);
            if (pageAtTop) {
                EXPECT_DOUBLE_EQ(page()->property("contentY").toDouble(), 0) << "the page at its top";
            }
            EXPECT_FALSE(holdsFlickable(list)) << "the timeline scrolls with the page only";
            const QList<QQuickItem*> first = findVisibleText(list, u"07:00"_s);
            ASSERT_EQ(first.size(), 1) << "the first hour's line is made";
            const double y = first.front()->mapToItem(list, QPointF(0, 0)).y();
            EXPECT_GE(y, 0);
            EXPECT_LT(y, 10) << "and heads the timeline";
            const double onPage = first.front()->mapToItem(page(), QPointF(0, 0)).y();
            EXPECT_GE(onPage, 0) << "on the page's screen";
            EXPECT_LE(onPage + first.front()->height(), page()->height());
            shown.grabWindow();
            screen.loader.expectClean();
        };
        // The person turns the mouse wheel over the timeline, which moves the page down (or back up to its top,
        // where the day chips and the kind filters are).
        const auto turn = [&](int delta) {
            QQuickItem* list = timeline();
            const QPointF at = list->mapToScene(QPointF(list->width() / 2, 60));
            QWheelEvent wheel(at, shown.mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
            // A turn comes later than the events before it, the test's clicks too, as a real wheel's do.
            QTest::lastMouseTimestamp += 1000;
            wheel.setTimestamp(ulong(QTest::lastMouseTimestamp));
            const double before = page()->property("contentY").toDouble();
            QCoreApplication::sendEvent(&shown, &wheel);
            ASSERT_TRUE(QTest::qWaitFor(
                [&] { return std::abs(page()->property("contentY").toDouble() - before) > 20; }, 3000))
                << "the wheel moved the page";
            // Until the page comes to rest, as it does before the person's next step.
            ASSERT_TRUE(QTest::qWaitFor([&] { return !page()->property("moving").toBool(); }, 3000));
            settleWindow(shown);
        };
        const auto scrollDown = [&] { turn(-120); };
        const auto scrollUp = [&] {
            for (int step = 0; step < 20 && page()->property("contentY").toDouble() > 0; ++step)
                ASSERT_NO_FATAL_FAILURE(turn(120));
            ASSERT_DOUBLE_EQ(page()->property("contentY").toDouble(), 0);
        };
        const auto click = [&](const QString& name) {
            QQuickItem* target = findVisual(shown.contentItem(), name);
            ASSERT_NE(target, nullptr) << name.toStdString();
            clickCentre(shown, *target);
        };

        AgendaModuleModel model(AgendaModuleModel::Stores{overview, tasks, subscriptions, roadmap});
        open(model);
        expectAtTop("opened", true);

        if (arrival.changes) {
            scrollDown();
            scrollUp();
            click(u"agendaDayChip_2025-03-16"_s);
            ASSERT_EQ(model.selectedDay(), u"2025-03-16"_s);
            expectAtTop("another day", true);

            scrollDown();
            scrollUp();
            click(u"agendaFilter_task"_s);
            ASSERT_EQ(model.selectedKind(), AgendaKindFilter::task);
            expectAtTop("another kind", true);

            scrollDown();
            click(u"agendaMode_list"_s);
            click(u"agendaMode_timeline"_s);
            expectAtTop("the list and back", false);
        }

        scrollDown();
        screen.slot->setProperty("active", false);
        settleWindow(shown);
        AgendaModuleModel again(AgendaModuleModel::Stores{overview, tasks, subscriptions, roadmap});
        open(again);
        expectAtTop("left and come back", true);
        screen.slot->setProperty("active", false);
        settleWindow(shown);
        screen.root->setParentItem(nullptr);
    }
}

// A task of the project due at 09:30 on the day the screens' device clock shows.
void addTaskOnTheFifteenth(LocalProjectDataStore& store, const QUuid& project, const QString& title)
{
    CreateTaskBody task;
    task.id = QUuid::createUuid();
    task.context = TaskListContext::project(project);
    task.title = title;
    task.dueAt = berlin(2025, 3, 15, 9, 30);
    store.createTask(task);
}

// The screen as the shell makes it: given the application's store, it loads its window by itself.
TEST(AgendaScreen, LoadsItsWindowOnceItHasAStore)
{
    FixedDevice device;
    QTemporaryDir dir;
    auto store = std::make_shared<LocalProjectDataStore>(u"agenda-screen"_s, dir.filePath(u"store.sqlite"_s));
    const QUuid project = store->createProject(QUuid::createUuid(), u"Launch"_s, ProjectMode::local).id;
    addTaskOnTheFifteenth(*store, project, u"Send the invoice"_s);

    QmlLoader loader;
    loader.setInitialProperties({{"handle", QVariant::fromValue(DataStoreHandle(store))}});
    QObject* root = loader.loadInline("import QtQuick\nimport Yorvane.Kit\nimport Yorvane.Agenda\n"
                                      "Item { property dataStoreHandle handle\n"
                                      " AgendaModuleView { objectName: \"screen\"; store: parent.handle } }\n");
    ASSERT_NE(root, nullptr) << loader.warnings().join(u'\n').toStdString();
    auto* screen = root->findChild<QObject*>(u"screen"_s);
    ASSERT_NE(screen, nullptr);
    auto* model = screen->property("model").value<AgendaModuleModel*>();
    ASSERT_NE(model, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return model->hasSnapshot(); }, 5000));
    EXPECT_THAT(titles(model->filteredItems()), ::testing::ElementsAre("Send the invoice"));
    EXPECT_EQ(model->detail().title, u"Send the invoice"_s);
    loader.expectClean();
}


// The lookup's misses while a test runs, as "<language>: <text>".
QStringList gMisses;
void noteMiss(const QString& key, const QString& language) { gMisses.append(language + u": "_s + key); }

// The screen made in German, its model made by the screen: the timeline card's count reads in German from the
// first frame on, and no text the model already wrote in the language is handed to the lookup again (the model
// is made in English and hears of the language a moment later, so a second lookup met an English count).
TEST(AgendaScreen, ItsCountsReadInThePersonsLanguageAndAreLookedUpOnce)
{
    FixedDevice device;
    QTemporaryDir dir;
    auto store = std::make_shared<LocalProjectDataStore>(u"agenda-screen"_s, dir.filePath(u"store.sqlite"_s));
    const QUuid project = store->createProject(QUuid::createUuid(), u"Launch"_s, ProjectMode::local).id;
    for (const QString& title : {u"Send the invoice"_s, u"Call the bank"_s})
        addTaskOnTheFifteenth(*store, project, title);

    QmlLoader loader;
    // The language is set before the screen is made, as at a start in German.
    ASSERT_NE(loader.loadInline("import QtQuick\nimport Yorvane.Localization\nQtObject {}\n"), nullptr);
    auto* localization = loader.engine().singletonInstance<LocalizationEnvironment*>(
        qmlTypeId("Yorvane.Localization", 1, 0, "Loc"));
    ASSERT_NE(localization, nullptr);
    localization->setLanguageCode(u"de"_s);
    const struct Restore {
        LocalizationEnvironment* localization;
        ~Restore()
        {
            AppLocalization::setMissObserver(nullptr);
            localization->setLanguageCode(u"en"_s);
        }
    } restore{localization};
    gMisses.clear();
    AppLocalization::setMissObserver(noteMiss);

    loader.setInitialProperties({{"handle", QVariant::fromValue(DataStoreHandle(store))}});
    QObject* root = loader.loadInline("import QtQuick\nimport Yorvane.Kit\nimport Yorvane.Agenda\n"
                                      "Item { width: 1280; height: 820; property dataStoreHandle handle\n"
                                      " AgendaModuleView { objectName: \"screen\"; anchors.fill: parent;"
                                      " store: parent.handle } }\n");
    ASSERT_NE(root, nullptr) << loader.warnings().join(u'\n').toStdString();
    auto* model = root->findChild<QObject*>(u"screen"_s)->property("model").value<AgendaModuleModel*>();
    ASSERT_NE(model, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return model->hasSnapshot(); }, 5000));

    auto* subtitle = root->findChild<QObject*>(u"agendaCardSubtitle"_s);
    ASSERT_NE(subtitle, nullptr);
    EXPECT_EQ(subtitle->property("text").toString(), u"2 Einträge am ausgewählten Tag."_s);
    AppLocalization::setMissObserver(nullptr);
    EXPECT_TRUE(gMisses.isEmpty()) << gMisses.join(u'\n').toStdString();
    loader.expectClean();
}

// The window read from a reply that held a record with a title past its limit: the others are shown, and the
// banner says that one record could not be read, in the person's language, with no Retry (nothing failed); a
// tick, after which the window is read again whole, clears it.
TEST(AgendaScreen, ARecordItsReadLeftOutIsToldInTheBannerUntilAReadIsWhole)
{
    FixedDevice device;
    QTemporaryDir dir;
    struct LeavingOut : LocalProjectDataStore {
        using LocalProjectDataStore::LocalProjectDataStore;
        YOverviewSnapshot loadAgenda(const QString& from, const QString& to) override
        {
            return overviewReadBack(LocalProjectDataStore::loadAgenda(from, to), pastLimit);
        }
        std::atomic<int> pastLimit = 1;
    };
    auto store = std::make_shared<LeavingOut>(u"agenda-screen"_s, dir.filePath(u"store.sqlite"_s));
    const QUuid project = store->createProject(QUuid::createUuid(), u"Launch"_s, ProjectMode::local).id;
    addTaskOnTheFifteenth(*store, project, u"Send the invoice"_s);

    QmlLoader loader;
    loader.setInitialProperties({{"handle", QVariant::fromValue(DataStoreHandle(store))}});
    auto* window = qobject_cast<QQuickWindow*>(loader.loadInline(
        "import QtQuick\nimport Yorvane.Kit\nimport Yorvane.UI\nimport Yorvane.Agenda\n"
        "Window { id: shown; width: 1280; height: 820; property dataStoreHandle handle\n"
        " YPageBackground { anchors.fill: parent }\n"
        " AgendaModuleView { objectName: \"screen\"; anchors.fill: parent; store: shown.handle } }\n"));
    ASSERT_NE(window, nullptr) << loader.warnings().join(u'\n').toStdString();
    PersonWindow person(*window, &loader.engine());
    person.show(PersonWindow::compact);
    ASSERT_TRUE(person.waitForText(u"Send the invoice"_s, true, 5000));
    const auto restore = qScopeGuard([&] { interfaceLanguage(loader.engine())->setLanguageCode(u"en"_s); });
    expectLeftOutToldInEachLanguage(person, loader.engine(), 1);
    if (const QString renders = qEnvironmentVariable("YORVANE_UI_RENDER_DIR"); !renders.isEmpty() && QDir().mkpath(renders))
        window->grabWindow().save(renders + u"/agenda-records-left-out-de.png"_s);
    EXPECT_TRUE(person.showsNamed(u"agendaErrorBanner"_s));
    EXPECT_FALSE(person.showsNamed(u"agendaRetryButton"_s)) << "a read again leaves the same record out";

    store->pastLimit = 0;
    ASSERT_TRUE(person.clickNamed(u"agendaCompletion"_s));
    EXPECT_TRUE(person.waitForNamed(u"agendaErrorBanner"_s, false, 5000));
    EXPECT_FALSE(person.showsText(leftOutSentences(1).last().text));
    EXPECT_TRUE(store->listTasks(TaskListContext::project(project)).first().status == YTaskStatus::done);
    loader.expectClean();
}

} // namespace
} // namespace yorvane::test
