// The calendar page in a window: it loads without a QML warning with nothing chosen and with two calendars of
// 130 events, a click on a row selects it, the "Choose Calendars…" menu opens, and the page renders in a light and a glass preset at 1280×820 (pictures go to
// YORVANE_UI_RENDER_DIR when it is set).

#include "calendar_fixture.h"
#include "support/visual_items.h"

#include "store/local/local_project_data_store.h"
#include "support/backend/loopback_backend.h"
#include "support/qml_loader.h"
#include "support/temp_dir.h"
#include "ui/y_theme.h"

#include <QDir>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(Yorvane_CalendarPlugin)
Q_IMPORT_QML_PLUGIN(Yorvane_KitPlugin)
Q_IMPORT_QML_PLUGIN(Yorvane_UIPlugin)
Q_IMPORT_QML_PLUGIN(Yorvane_LocalizationPlugin)

using namespace Qt::StringLiterals;

namespace yorvane::test {
namespace {

// The visible items named `name`, in the order they are drawn.
void collectVisual(QQuickItem* item, const QString& name, QList<QQuickItem*>& out)
{
    if (item->objectName() == name && item->isVisible())
        out.append(item);
    for (QQuickItem* child : item->childItems())
        collectVisual(child, name, out);
}

int countVisual(QQuickItem* item, const QString& name)
{
    int count = item->objectName() == name ? 1 : 0;
    for (QQuickItem* child : item->childItems())
        count += countVisual(child, name);
    return count;
}

class CalendarViews : public CalendarTest {
protected:
    static void SetUpTestSuite() { QQuickWindow::setGraphicsApi(QSGRendererInterface::Software); }

    void SetUp() override
    {
        CalendarTest::SetUp();
        previousPreset = YTheme::currentPreset();
        ASSERT_TRUE(dir.isValid());
        local = std::make_shared<LocalProjectDataStore>(u"calendar-views"_s, dir.filePath(u"store.sqlite"_s));
    }
    void TearDown() override
    {
        if (root)
            root->setParentItem(nullptr);
        YTheme::setCurrentPreset(previousPreset);
    }

    // The page `pageWidth` wide at the window's left (the width the shell leaves it), in `language`.
    void show(int pageWidth = 1280, const QByteArray& language = "en")
    {
        loader.setInitialProperties({{"services", QVariant::fromValue(services)},
                                     {"store", QVariant::fromValue(DataStoreHandle(local))}});
        const QByteArray qml = "import QtQuick\nimport Yorvane.UI\nimport Yorvane.Kit\nimport Yorvane.Calendar\n"
                               "import Yorvane.Localization\n"
                               "Item {\n width: 1280; height: 820\n property calendarServices services\n"
                               " property dataStoreHandle store\n YPageBackground { anchors.fill: parent }\n"
                               " Component.onCompleted: Loc.languageCode = \"" + language + "\"\n"
                               " CalendarIntegrationsPage { objectName: \"page\"; width: " + QByteArray::number(pageWidth)
                               + "; height: parent.height\n  services: parent.services; store: parent.store }\n}\n";
        root = qobject_cast<QQuickItem*>(loader.loadInline(qml));
        ASSERT_NE(root, nullptr) << loader.warnings().join(u'\n').toStdString();
        window.resize(1280, 820);
        root->setParentItem(window.contentItem());
        window.show();
        settle();
        page = item(u"page"_s);
        ASSERT_NE(page, nullptr);
        model = page->property("calendarModel").value<CalendarIntegrationsModel*>();
        ASSERT_NE(model, nullptr);
    }
    void settle() { test::settleWindow(window); }
    QQuickItem* item(const QString& name) { return findVisual(window.contentItem(), name); }
    bool visible(const QString& name)
    {
        QQuickItem* found = item(name);
        return found && found->isVisible();
    }
    QString text(const QString& name)
    {
        QQuickItem* found = item(name);
        return found ? found->property("text").toString() : QString();
    }
    void click(QQuickItem* target)
    {
        ASSERT_NE(target, nullptr);
        ASSERT_TRUE(target->isVisible()) << target->objectName().toStdString();
        test::clickCentre(window, *target);
    }
    void save(const QString& name)
    {
        const QImage image = window.grabWindow();
        loader.expectClean();
        const QString out = qEnvironmentVariable("YORVANE_UI_RENDER_DIR");
        if (!out.isEmpty()) {
            QDir().mkpath(out);
            image.save(out + u"/calendar-"_s + name + u"-"_s + QString::number(int(YTheme::currentPreset()))
                       + u".png"_s);
        }
    }

    // Two calendars: 100 events the backend holds and 30 in a calendar file, in the coming days (the page's
    // model reads the files for the window around the real clock).
    void twoCalendars()
    {
        const QDate today = QDate::currentDate();
        const auto at = [&](int days, int hour) {
            return QDateTime(today.addDays(days), QTime(hour, 0), QTimeZone::utc());
        };
        for (int n = 0; n < 100; ++n) {
            auto event = backendEvent(n, u"Backend event %1"_s.arg(n), at(1 + n / 10, 8 + n % 10));
            event.calendarName = u"Team"_s;
            store->events.append(event);
        }
        QList<YCalendarImportEvent> file;
        for (int n = 0; n < 30; ++n) {
            auto event = localEvent(u"f%1"_s.arg(n), u"File event %1"_s.arg(n), at(1, 6 + n % 10));
            event.location = n % 2 ? std::optional<QString>(u"Main Street 4"_s) : std::nullopt;
            event.allDay = n == 0;
            file.append(event);
        }
        reader->calendars.insert(u"/cal/home.ics"_s, file);
        choose(u"/cal/home.ics"_s);
        YCalendarConnection connection;
        connection.status = YCalendarConnectionStatus::connected;
        store->connections.connections = {connection};
    }

    QTemporaryDir dir;
    std::shared_ptr<LocalProjectDataStore> local;
    ThemePreset previousPreset{};
    QmlLoader loader;
    QQuickWindow window;
    QQuickItem* root = nullptr;
    QQuickItem* page = nullptr;
    CalendarIntegrationsModel* model = nullptr;
};

TEST_F(CalendarViews, WithNothingChosenThePageAsksForCalendars)
{
    for (ThemePreset preset : {ThemePreset::lightCalm, ThemePreset::yorvaneDarkGlassy}) {
        SCOPED_TRACE(int(preset));
        YTheme::setCurrentPreset(preset);
        show();
        EXPECT_EQ(model->statusLabel(), u"Not chosen"_s);
        EXPECT_FALSE(visible(u"loadEventsButton"_s));
        EXPECT_TRUE(visible(u"chooseCalendarsButton"_s));
        EXPECT_TRUE(visible(u"calendarEmptyState"_s));
        EXPECT_TRUE(visible(u"selectHint"_s));
        for (const QString& button : {u"importButton"_s, u"taskButton"_s, u"reminderButton"_s})
            EXPECT_FALSE(item(button)->isEnabled()) << button.toStdString();
        EXPECT_EQ(text(u"importButton"_s), u"Import Event"_s);
        save(u"nothing-chosen"_s);
        root->setParentItem(nullptr);
        root = nullptr;
    }
}

TEST_F(CalendarViews, TwoCalendarsWithASelectedEvent)
{
    // A project of this computer is never offered: the picker holds "Personal" alone.
    local->createProject(uuid(901), u"Launch"_s, ProjectMode::local);
    twoCalendars();
    for (ThemePreset preset : {ThemePreset::lightCalm, ThemePreset::yorvaneDarkGlassy}) {
        SCOPED_TRACE(int(preset));
        YTheme::setCurrentPreset(preset);
        show();
        EXPECT_FALSE(visible(u"calendarEmptyState"_s));
        click(item(u"loadEventsButton"_s));
        EXPECT_EQ(text(u"calendarActionRow"_s), u"Loaded 30 calendar events from this computer."_s);
        EXPECT_EQ(model->eventCount(), 130);
        EXPECT_EQ(text(u"hiddenEventsRow"_s), u"10 more events are available in the current import window."_s);
        EXPECT_EQ(countVisual(window.contentItem(), u"calendarEventRow"_s), 120);
        click(item(u"calendarEventRow"_s));
        ASSERT_TRUE(model->hasSelectedEvent());
        EXPECT_EQ(text(u"selectedTitle"_s), model->selectedEntry().title);
        EXPECT_FALSE(visible(u"selectHint"_s));
        EXPECT_TRUE(item(u"importButton"_s)->isEnabled()) << "the first event comes from the file";

        EXPECT_EQ(model->destinationOptions().size(), 1);
        EXPECT_EQ(text(u"selectedFor"_s), u"Selected for Personal"_s);
        EXPECT_EQ(text(u"taskButton"_s), u"Create Personal Task"_s);
        EXPECT_EQ(text(u"reminderButton"_s), u"Create Personal Reminder"_s);
        save(u"two-calendars"_s);
        root->setParentItem(nullptr);
        root = nullptr;
    }
}

// German at the width the shell leaves the page at 1280×820: the selected event's hint and its buttons stay
// inside the page, the hint on its own line and the buttons wrapping, with or without an event chosen.
TEST_F(CalendarViews, InGermanTheEventActionsStayInsideThePage)
{
    twoCalendars();
    show(790, "de");
    click(item(u"loadEventsButton"_s));
    const auto insidePage = [&](const QString& name) {
        QQuickItem* found = item(name);
        if (!found)
            return false;
        const QRectF box = found->mapRectToItem(page, QRectF(0, 0, found->width(), found->height()));
        return box.left() >= -0.5 && box.right() <= page->width() + 0.5;
    };
    for (const bool chosen : {false, true}) {
        SCOPED_TRACE(chosen ? "an event chosen" : "nothing chosen");
        if (chosen) {
            click(item(u"calendarEventRow"_s));
            ASSERT_TRUE(model->hasSelectedEvent());
        }
        settle();
        for (const QString& name : {u"importButton"_s, u"taskButton"_s, u"reminderButton"_s})
            EXPECT_TRUE(insidePage(name)) << name.toStdString() << " past the page's edge";
        if (!chosen) {
            EXPECT_TRUE(insidePage(u"selectHint"_s));
            EXPECT_EQ(text(u"reminderButton"_s), u"Persönliche Erinnerung erstellen"_s);
        }
        save(chosen ? u"de-chosen"_s : u"de-nothing-chosen"_s);
    }
}

// What the page read stays while the application runs: a person who opens another page and comes back finds the
// sources and events that were loaded, not read again until Load Events or a change of the sources.
TEST_F(CalendarViews, WhatWasLoadedIsThereAfterAVisitElsewhere)
{
    reader->calendars.insert(u"/cal/home.ics"_s, {localEvent(u"u"_s, u"Dentist"_s, QDateTime::currentDateTimeUtc().addDays(1))});
    settings->setText(CalendarServices::sourcesKey(), u"[\"/cal/home.ics\"]"_s);
    show();
    click(item(u"loadEventsButton"_s));
    settle();
    ASSERT_EQ(model->eventCount(), 1);

    // Another page: this one leaves the window, and the page is made anew on the way back. What the file holds
    // changes meanwhile, unread.
    root->setParentItem(nullptr);
    settle();
    reader->calendars.insert(u"/cal/home.ics"_s, {});
    show();
    EXPECT_EQ(model->eventCount(), 1) << "the events read before are shown";
    EXPECT_EQ(countVisual(window.contentItem(), u"calendarSourceRow"_s), 1);
    EXPECT_TRUE(findVisibleText(window.contentItem(), u"Dentist"_s).size() > 0);
    EXPECT_EQ(model->statusLabel(), u"Ready"_s);

    // Load Events reads the files again.
    click(item(u"loadEventsButton"_s));
    settle();
    EXPECT_EQ(model->eventCount(), 0);
    loader.expectClean();
}

// Each chosen file is a row that says what its read found; its Remove button forgets it.
TEST_F(CalendarViews, AChosenFileIsListedWithItsStateAndRemoved)
{
    reader->calendars.insert(u"/cal/home.ics"_s, {localEvent(u"u"_s, u"Dentist"_s, QDateTime::currentDateTimeUtc().addDays(1))});
    reader->problems.insert(u"/cal/notes.ics"_s, CalendarSourceProblem::notCalendar);
    settings->setText(CalendarServices::sourcesKey(), u"[\"/cal/home.ics\",\"/cal/notes.ics\"]"_s);
    show();
    EXPECT_EQ(countVisual(window.contentItem(), u"calendarSourceRow"_s), 2);
    click(item(u"loadEventsButton"_s));
    settle();
    QList<QQuickItem*> states;
    collectVisual(window.contentItem(), u"calendarSourceState"_s, states);
    ASSERT_EQ(states.size(), 2);
    EXPECT_EQ(states[0]->property("text").toString(), u"1 event in the import window."_s);
    EXPECT_EQ(states[1]->property("text").toString(), u"This is not a calendar file."_s);
    save(u"sources"_s);

    QList<QQuickItem*> removes;
    collectVisual(window.contentItem(), u"removeCalendarSourceButton"_s, removes);
    ASSERT_EQ(removes.size(), 2);
    click(removes[1]);
    settle();
    EXPECT_EQ(services.sources(), (QStringList{u"/cal/home.ics"_s}));
    EXPECT_EQ(countVisual(window.contentItem(), u"calendarSourceRow"_s), 1);
    EXPECT_EQ(text(u"calendarSourceName"_s), u"home.ics"_s);
    EXPECT_EQ(model->statusLabel(), u"Ready"_s);

    click(item(u"removeCalendarSourceButton"_s));
    settle();
    EXPECT_TRUE(services.sources().isEmpty());
    EXPECT_FALSE(visible(u"calendarSourceList"_s));
    EXPECT_EQ(model->statusLabel(), u"Not chosen"_s);
    EXPECT_EQ(model->eventCount(), 0);
    loader.expectClean();
}

// Event titles and places come from calendar files and the backend: in the list and in the selected event
// they are drawn as typed, and the markup in them fetches nothing.
TEST_F(CalendarViews, EventTextsWithMarkupShowAsTypedAndFetchNothing)
{
    LoopbackBackend images;
    const auto hostile = [&](const QString& word) {
        return word + u" <b>x</b> &amp; <img src=\""_s + images.origin() + u"/"_s + word + u".png\">"_s;
    };
    const QStringList words{u"HxFileEvent"_s, u"HxPlace"_s, u"HxBackendEvent"_s};
    const QDateTime at(QDate::currentDate().addDays(1), QTime(9, 0), QTimeZone::utc());
    YCalendarImportEvent fromFile = localEvent(u"f1"_s, hostile(words[0]), at);
    fromFile.location = hostile(words[1]);
    reader->calendars.insert(u"/cal/home.ics"_s, {fromFile});
    choose(u"/cal/home.ics"_s);
    store->events.append(backendEvent(1, hostile(words[2]), at.addSecs(3600)));
    YCalendarConnection connection;
    connection.status = YCalendarConnectionStatus::connected;
    store->connections.connections = {connection};
    show();
    click(item(u"loadEventsButton"_s));
    ASSERT_EQ(model->eventCount(), 2);
    // The first row is selected, so its texts show twice: in the list and in the selection.
    click(item(u"calendarEventRow"_s));
    ASSERT_TRUE(model->hasSelectedEvent());
    for (int i = 0; i < 4; ++i)
        settle();

    for (const QString& word : words) {
        SCOPED_TRACE(word.toStdString());
        const QList<QQuickItem*> items = findVisibleText(window.contentItem(), word);
        EXPECT_FALSE(items.isEmpty());
        for (const QQuickItem* shown : items) {
            const QString fault = plainTextFault(*shown, hostile(word));
            EXPECT_TRUE(fault.isEmpty()) << fault.toStdString();
        }
    }
    EXPECT_TRUE(images.requests().isEmpty());
    loader.expectClean();
}

TEST_F(CalendarViews, ChooseCalendarsOpensItsMenu)
{
    show();
    click(item(u"chooseCalendarsButton"_s));
    QObject* menu = root->findChild<QObject*>(u"chooseCalendarsMenu"_s);
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->property("visible").toBool());
    save(u"choose-menu"_s);
    EXPECT_TRUE(visible(u"chooseFilesItem"_s));
    EXPECT_TRUE(visible(u"chooseFolderItem"_s));
    // The chooser itself opens in the application's file dialog test, in a window it is made in.
    click(item(u"chooseFolderItem"_s));
    EXPECT_FALSE(menu->property("visible").toBool());
}

} // namespace
} // namespace yorvane::test
