// Screens left open while the person's day or zone changes under them: on every screen the walk reaches, with a
// task's panel open where there is one, the clock passes the person's midnight as time passes, and then the
// person changes their zone; each time the screen left open shows what a fresh visit of it shows at that
// moment, word for word. The walk starts at a moment of its own, never on this computer's date, with the
// computer's zone other than the person's, and the top bar's clock tells the person's time and names their
// zone's city. A language changed with each panel open leaves no QML warning.

#include "walk_fixture.h"

#include "app/top_bar_clock.h"
#include "app/top_bar_presentation.h"
#include "core/days.h"
#include "localization/app_localization.h"

#include <QQuickItem>
#include <QTimeZone>

#include <algorithm>

namespace yorvane::test {
namespace {

// A person, the computer's zone, and the day whose end the clock passes.
struct DayCase {
    const char* name;
    const char* person;
    const char* device;
    QDate day;
    // The zone the person then picks in Settings.
    const char* nextZone;
};

const DayCase kDayCases[] = {
    {"newYorkOnBerlinAtNewYear", "America/New_York", "Europe/Berlin", QDate(2026, 12, 31), "Pacific/Honolulu"},
    {"honoluluOnBerlinAtMonthEnd", "Pacific/Honolulu", "Europe/Berlin", QDate(2027, 1, 31), "Pacific/Kiritimati"},
    {"kiritimatiOnHonoluluAtNewYear", "Pacific/Kiritimati", "Pacific/Honolulu", QDate(2026, 12, 31),
     "America/New_York"},
};

// A screen of the walk and the steps that visit it anew from the sidebar; where it has a task's panel, the rows
// it is opened from and the task's title (the last row in sight when none is named: the furthest day, which
// stays in the list through the night).
struct Visit {
    const char* name;
    std::vector<Step> steps;
    const char* rows = nullptr;
    const char* task = nullptr;
    // Taken on the screen left open and on the fresh one before they are read: the Agenda stays on the day
    // a person looks at, and "Today" takes both to the new day.
    std::vector<Step> beforeReading = {};
    // Every line made read, also out of sight: Home's cards are all made, and one a few pixels taller moves the
    // last line in sight; the Agenda's timeline scrolls to where the day begins or where it stood.
    bool everyCard = false;
};

const std::vector<Visit> kVisits = {
    {"a project's board with a task's panel",
     {clickNamed("module_projects", "sidebar"), click("Lumen Mobile Beta", "listPane"), click("Website Rebuild", "listPane"),
      clickNamed("tab-tasks")},
     "taskRow", "Finish responsive page layouts"},
    {"Personal's board with a task's panel", {clickNamed("module_personal", "sidebar"), clickNamed("tab-tasks")},
     "taskRow", "Block time for deep work"},
    {"Home", {clickNamed("module_home", "sidebar"), sees("Today Focus")}, nullptr, nullptr, {}, true},
    {"All Tasks' work tab with a task's panel",
     {clickNamed("module_allTasks", "sidebar"), clickNamed("tab-work"), sees("All projects")}, "allTasksRow"},
    {"All Tasks' personal tab", {clickNamed("module_allTasks", "sidebar"), clickNamed("tab-personal")}},
    {"All Tasks' reminders tab", {clickNamed("module_allTasks", "sidebar"), clickNamed("tab-reminders")}},
    {"the Agenda", {clickNamed("module_agenda", "sidebar")}, nullptr, nullptr, {clickNamed("agendaTodayButton")}, true},
    {"Personal's finance", {clickNamed("module_personal", "sidebar"), clickNamed("tab-finance")}},
    {"Personal's docs", {clickNamed("module_personal", "sidebar"), clickNamed("tab-docs")}},
    {"Personal's vault", {clickNamed("module_personal", "sidebar"), clickNamed("tab-vault")}},
};

// What the task panel shows whatever its task.
const QString kPanelSign = u"Add an item"_s;

// The module visited between two visits of a screen, so that the second is a fresh one.
const Step kElsewhere = clickNamed("module_settings", "sidebar");

QDateTime personMidnightAfter(QDate day, const char* zone)
{
    return days::startOfDay(day.addDays(1), QTimeZone(zone));
}

class DayZoneWalk : public WalkTest {
public:
    void SetUp() override
    {
        // Before the application starts: the demo is seeded around the walk's own moment, and the computer's
        // zone is not the person's.
        DeviceTimeZone::setOverride(QTimeZone(dayCase().device));
        clock.set(personMidnightAfter(dayCase().day, dayCase().person).addSecs(-30));
        Clock::setCurrent(&clock);
        WalkTest::SetUp();
        if (HasFatalFailure())
            return;
        choosePersonZone(dayCase().person);
    }

    void TearDown() override
    {
        WalkTest::TearDown();
        Clock::setCurrent(nullptr);
        PersonTimeZone::set(std::nullopt);
        DeviceTimeZone::setOverride(std::nullopt);
    }

    virtual const DayCase& dayCase() const = 0;

    // What Settings › Language & Region › Timezone does with the choice.
    void choosePersonZone(const char* zone)
    {
        state->preferences()->updateLocale({}, QString::fromLatin1(zone), {});
        comeToRest(*window);
    }

    // Every text a person reads in the window now, the pointer moved off every control first so that no hover
    // shows or hides one; sorted, as the same words in the same places read the same.
    QStringList visibleTexts(bool everyCard = false)
    {
        QTest::mouseMove(window, QPoint(window->width() - 2, window->height() - 2));
        comeToRest(*window);
        QStringList out;
        std::function<void(QQuickItem*)> visit = [&](QQuickItem* item) {
            if (!item->isVisible() || item->opacity() <= 0)
                return;
            // The weather card's "Updated" tells when the weather was last read, and a fresh visit reads it
            // again: the two readings differ by the minute that may have passed between them.
            if (item->objectName() == u"updatedMeta"_s)
                return;
            if (item->inherits("QQuickText") || item->inherits("QQuickTextEdit") || item->inherits("QQuickTextInput")) {
                const QString text = item->property("text").toString();
                const QRectF box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
                // Whole in sight: a line half cut at the edge of its view or of the window, where a card above
                // came out a few pixels taller, is no word the person reads.
                if (!text.trimmed().isEmpty() && box.width() > 0 && box.height() > 0 && (everyCard || wholeInSight(*item, box)))
                    out.append(text);
            }
            for (QQuickItem* child : item->childItems())
                visit(child);
        };
        visit(window->contentItem());
        std::sort(out.begin(), out.end());
        return out;
    }

    // The name a row gives assistive technology: its task's title.
    static QString accessibleName(const QQuickItem& item)
    {
        for (const QObject* attached : item.children()) {
            if (QByteArrayView(attached->metaObject()->className()) == "QQuickAccessibleAttached")
                return attached->property("name").toString();
        }
        return {};
    }

    // Inside the window and inside every view around it that clips what it holds.
    bool wholeInSight(const QQuickItem& item, const QRectF& box) const
    {
        if (!QRectF(0, 0, window->width(), window->height()).contains(box))
            return false;
        for (const QQuickItem* around = item.parentItem(); around; around = around->parentItem()) {
            if (around->clip()
                && !around->mapRectToScene(QRectF(0, 0, around->width(), around->height())).adjusted(-1, -1, 1, 1).contains(box))
                return false;
        }
        return true;
    }

    bool visitAnew(const Visit& visit)
    {
        if (!takeOnce(kElsewhere))
            return false;
        for (const Step& step : visit.steps) {
            if (!takeOnce(step)) {
                ADD_FAILURE() << visit.name << ": the step cannot be taken: " << describe(step);
                return false;
            }
        }
        comeToRest(*window);
        if (visit.rows && !person->showsText(kPanelSign)) {
            if (visit.task)
                panelTask = QString::fromUtf8(visit.task);
            QQuickItem* row = nullptr;
            QList<QQuickItem*> rows = findAllVisible(window->contentItem(), QString::fromLatin1(visit.rows));
            std::sort(rows.begin(), rows.end(), [](QQuickItem* a, QQuickItem* b) {
                return a->mapToScene(QPointF()).y() < b->mapToScene(QPointF()).y();
            });
            for (QQuickItem* candidate : rows) {
                if (candidate->mapToScene(QPointF(0, candidate->height())).y() > window->height())
                    break;
                if (panelTask.isEmpty() ? !accessibleName(*candidate).isEmpty() : accessibleName(*candidate) == panelTask)
                    row = candidate;
                if (row && !panelTask.isEmpty())
                    break;
            }
            if (!row) {
                ADD_FAILURE() << visit.name << ": no row of " << panelTask.toStdString();
                return false;
            }
            panelTask = accessibleName(*row);
            // On its title: the cells beside it are controls of their own.
            QQuickItem* title = person->withText(panelTask, row);
            if (!person->click(title ? title : row, u"click the row of "_s + panelTask)
                || !waitUntil([&] { return person->showsText(kPanelSign); })) {
                ADD_FAILURE() << visit.name << ": the panel of " << panelTask.toStdString() << " does not open";
                return false;
            }
            comeToRest(*window);
        }
        return true;
    }

    // The screen left open reads as a fresh visit of it reads at this moment; what differs is told.
    QStringList readingOf(const Visit& visit)
    {
        for (const Step& step : visit.beforeReading)
            EXPECT_TRUE(takeOnce(step)) << visit.name << ": " << describe(step);
        return visibleTexts(visit.everyCard);
    }

    void expectAsAFreshVisit(const Visit& visit, const char* after)
    {
        const QStringList left = readingOf(visit);
        if (!visitAnew(visit))
            return;
        const QStringList fresh = readingOf(visit);
        if (left == fresh)
            return;
        QStringList onlyLeft, onlyFresh;
        std::set_difference(left.begin(), left.end(), fresh.begin(), fresh.end(), std::back_inserter(onlyLeft));
        std::set_difference(fresh.begin(), fresh.end(), left.begin(), left.end(), std::back_inserter(onlyFresh));
        // One fault a screen and a change, as the known faults list it; what differs is told beside it.
        std::fprintf(stderr, "%s, left open %s, reads\n  %s\nwhere a fresh visit reads\n  %s\n", visit.name, after,
                     qPrintable(onlyLeft.join(u" | "_s)), qPrintable(onlyFresh.join(u" | "_s)));
        report(QString::fromUtf8(visit.name),
               {QStringLiteral("%1, left open %2, reads otherwise than a fresh visit")
                    .arg(QString::fromUtf8(visit.name), QString::fromUtf8(after))});
    }

    // The top bar tells the person's date and time, naming their zone's city where the computer's clock
    // reads otherwise, and gives both times in its tooltip.
    void expectTopBarInPersonsZone(const char* when)
    {
        SCOPED_TRACE(when);
        QQuickItem* pill = person->named(u"dateTime"_s);
        QQuickItem* dateLine = pill ? findVisual(pill, u"dateLine"_s) : nullptr;
        QQuickItem* timeLine = pill ? findVisual(pill, u"timeLine"_s) : nullptr;
        const auto* model = findInWindow<TopBarClock>(*window, u"topBarClock"_s);
        ASSERT_TRUE(dateLine && timeLine && model);
        const QString localeId = AppLocalization::localeIdentifier(
            model->languageCode(), model->localePreferences().countryCode, model->localePreferences().timeFormat);
        const QTimeZone zone = PersonTimeZone::current();
        const QTimeZone device = DeviceTimeZone::current();
        EXPECT_EQ(timeLine->property("text").toString(), TopBarPresentation::timeLine(clock.now(), localeId, zone));
        const QString date = dateLine->property("text").toString();
        EXPECT_TRUE(date.startsWith(TopBarPresentation::dateLine(clock.now(), localeId, zone))) << date.toStdString();
        const QString city = QString::fromUtf8(zone.id()).section(u'/', -1).replace(u'_', u' ');
        if (zone.offsetFromUtc(clock.now()) != device.offsetFromUtc(clock.now())) {
            EXPECT_TRUE(date.endsWith(city)) << date.toStdString();
            const QString tooltip = pill->property("tooltip").toString();
            EXPECT_TRUE(tooltip.contains(TopBarPresentation::timeLine(clock.now(), localeId, device)))
                << tooltip.toStdString();
        } else {
            EXPECT_FALSE(date.contains(city)) << date.toStdString();
        }
    }

    FixedClock clock;
    // The task whose panel the visits of a screen open.
    QString panelTask;
};

template <int Case> class DayZoneWalkOf : public DayZoneWalk {
public:
    const DayCase& dayCase() const override { return kDayCases[Case]; }
};

// Each screen in turn: read half a minute before the person's midnight, left open while the clock passes it,
// then while the person's zone changes; each time against a fresh visit.
void walkThroughTheNight(DayZoneWalk& walk)
{
    const DayCase& c = walk.dayCase();
    const QDateTime midnight = personMidnightAfter(c.day, c.person);
    walk.expectTopBarInPersonsZone("at the start");
    for (const Visit& visit : kVisits) {
        SCOPED_TRACE(visit.name);
        std::fprintf(stderr, "walk: %s: %s\n", c.name, visit.name);
        walk.choosePersonZone(c.person);
        walk.panelTask.clear();
        walk.person->sleepUntil(walk.clock, midnight.addSecs(-30));
        // The walk takes the keyboard round a screen the first time it gets there, and the page follows the
        // keyboard down (the Agenda's timeline), which a fresh visit never does: the screen left open is the
        // second visit, standing where a visit leaves it.
        if (!walk.visitAnew(visit) || !walk.visitAnew(visit))
            continue;
        walk.person->passTo(walk.clock, midnight.addSecs(60));
        walk.expectAsAFreshVisit(visit, "past midnight");

        walk.choosePersonZone(c.nextZone);
        walk.expectAsAFreshVisit(visit, "through a change of zone");
    }
    walk.expectTopBarInPersonsZone("after a change of zone");
    walk.choosePersonZone(c.person);
    walk.expectTopBarInPersonsZone("back in the person's zone");
}

using NewYorkOnBerlinAtNewYear = DayZoneWalkOf<0>;
using HonoluluOnBerlinAtMonthEnd = DayZoneWalkOf<1>;
using KiritimatiOnHonoluluAtNewYear = DayZoneWalkOf<2>;

TEST_P(NewYorkOnBerlinAtNewYear, OpenScreensReadAsFreshVisitsPastMidnightAndAZoneChange) { walkThroughTheNight(*this); }
TEST_P(HonoluluOnBerlinAtMonthEnd, OpenScreensReadAsFreshVisitsPastMidnightAndAZoneChange) { walkThroughTheNight(*this); }
TEST_P(KiritimatiOnHonoluluAtNewYear, OpenScreensReadAsFreshVisitsPastMidnightAndAZoneChange)
{
    walkThroughTheNight(*this);
}

// The language changed in Settings with each task panel open: the panel reads the new language and nothing
// warns (a layout that polishes itself in a loop did).
TEST_P(NewYorkOnBerlinAtNewYear, ALanguageChangedWithEachPanelOpenLeavesNoWarning)
{
    for (const Visit& visit : kVisits) {
        if (!visit.rows)
            continue;
        SCOPED_TRACE(visit.name);
        panelTask.clear();
        if (!visitAnew(visit))
            continue;
        for (const char* language : {"de", "en"}) {
            state->preferences()->updateLocale(QString::fromLatin1(language), {}, {});
            // A step: the window settles for a second of the clock, and the step fails on any warning.
            person->passSeconds(clock, 1);
            comeToRest(*window);
            person->passSeconds(clock, 1);
        }
    }
}

const Look kNightLooks[] = {{"glass", "yorvaneDarkGlassy", PersonWindow::compact}};
INSTANTIATE_TEST_SUITE_P(Night, NewYorkOnBerlinAtNewYear, ::testing::ValuesIn(kNightLooks), lookName);
INSTANTIATE_TEST_SUITE_P(Night, HonoluluOnBerlinAtMonthEnd, ::testing::ValuesIn(kNightLooks), lookName);
INSTANTIATE_TEST_SUITE_P(Night, KiritimatiOnHonoluluAtNewYear, ::testing::ValuesIn(kNightLooks), lookName);

} // namespace
} // namespace yorvane::test
