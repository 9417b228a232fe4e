// The Finance screen on a project's book in the store of this computer: every section without a QML warning,
// its popups opened as a person opens them (period menu, note, delete confirmations, month sheet, export
// dialog), and pictures in a light and a dark preset to YORVANE_UI_RENDER_DIR when it is set.

#include "finance_store_fixtures.h"

#include "core/async.h"
#include "features/finance/finance_board_screen.h"
#include "features/kit/view_ids.h"
#include "localization/app_localization.h"
#include "localization/localization_environment.h"
#include "model/finance/money_format.h"
#include "model/wire_enum.h"
#include "store/data_store_handle.h"
#include "store/local/local_project_data_store.h"
#include "store/wire/finance_record_wire.h"
#include "store/wire/records_left_out.h"
#include "support/file_dialogs.h"
#include "support/past_limit_replies.h"
#include "support/person_window.h"
#include "support/popup_checks.h"
#include "support/printers.h"
#include "support/qml_loader.h"
#include "support/temp_dir.h"
#include "ui/y_theme.h"

#include <functional>

#include <QDir>
#include <QFile>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSet>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace yorvane::test {
namespace {

using Type = YFinanceRecordType;

// The popup (a QObject, not an item) whose content is shown in the window's overlay.
QObject* popup(QObject* root, const QString& name) { return root->findChild<QObject*>(name); }

// Runs the real board in a real window over a local store. A test fills the store, calls `show()`,
// then switches sections through `screen` and clicks items found by object name. `window`, `board`
// and `screen` are usable only after `show()` has succeeded.
class FinanceBoardViews : public FinanceViewsTest<FinanceLocalTest> {
protected:
    // Writes straight to the store, past the board, and always into the project's book. The tests
    // here call it before `show()`, so the board finds the record on its first load.
    YFinanceRecord add(Type type, const QString& title, qint64 amount, const QString& day,
                       std::optional<QString> notes = std::nullopt, const QString& currency = u"EUR"_s)
    {
        CreateFinanceRecordBody body;
        body.id = QUuid::createUuid();
        body.context = FinanceContext::project(project);
        body.type = type;
        body.title = title;
        body.amountMinor = amount;
        body.currency = currency;
        body.occurredOn = day;
        body.notes = std::move(notes);
        return store->createFinanceRecord(body);
    }

    YSubscription subscribe(const QString& name, qint64 amount, const QString& next)
    {
        return FinanceLocalTest::subscribe(name, amount, u"EUR"_s, next, u"2024-12-01"_s);
    }

    // The tests' expected counts rest on this data: one income in each of January, February and
    // March 2025, one expense in February and one in March, two subscriptions, and two March
    // payments of the first. Adding or moving a row changes several tests at once.
    void seed()
    {
        add(Type::income, u"Invoice 12"_s, 240000, u"2025-03-03"_s, u"Spring campaign"_s);
        add(Type::income, u"Invoice 11"_s, 180000, u"2025-02-10"_s);
        add(Type::income, u"Invoice 10"_s, 90000, u"2025-01-20"_s);
        add(Type::expense, u"Studio rent"_s, 120000, u"2025-03-05"_s);
        add(Type::expense, u"Cables"_s, 4599, u"2025-02-12"_s, u"For the new desk"_s);
        const YSubscription cloud = subscribe(u"Cloud storage"_s, 999, u"2025-03-10"_s);
        subscribe(u"Design suite"_s, 5999, u"2025-04-02"_s);
        CreateSubscriptionPaymentOccurrenceBody due;
        due.id = QUuid::createUuid();
        due.dueOn = u"2025-03-10"_s;
        // The payment has to exist before it can be paid. Paying it also books an expense record,
        // so the store holds more records than the five added above.
        store->createSubscriptionPaymentOccurrence(cloud.id, due);
        store->paySubscriptionPaymentOccurrence(due.id, cloud.id, std::nullopt);
        CreateSubscriptionPaymentOccurrenceBody pending;
        pending.id = QUuid::createUuid();
        pending.dueOn = u"2025-03-12"_s;
        pending.amountMinor = 999;
        pending.currency = u"EUR"_s;
        store->createSubscriptionPaymentOccurrence(cloud.id, pending);
    }

    // The board in a shown window, as the project screen shows it.
    // `width` less than the window's: the board beside a project list.
    QQuickWindow* show(bool personal = false, int width = 1280)
    {
        // The required properties are handed over while the window is created, since QML refuses
        // to create an object without them. An empty project id stands for personal finance. The
        // board is anchored to the right edge, so a width of 740 leaves 540 of the 1280 pixels
        // free on its left.
        showInline(
            QStringLiteral("import QtQuick\nimport Yorvane.UI\nimport Yorvane.Kit\nimport Yorvane.Finance\n"
            "Window {\n id: shown; width: 1280; height: 820; visible: true; color: YTheme.background\n"
            " required property dataStoreHandle theStore\n required property string theProject\n"
            " FinanceBoardView { objectName: \"board\"; anchors.top: parent.top; anchors.bottom: parent.bottom;"
            " anchors.right: parent.right; width: %1; store: shown.theStore; projectId: shown.theProject }\n}\n")
                .arg(width).toUtf8(),
            {{u"theStore"_s, QVariant::fromValue(DataStoreHandle(store))},
             {u"theProject"_s, personal ? QString() : viewIdText(project)}});
        // Returns null instead of failing here, so that the caller's assertion can print the
        // loader's warnings.
        if (!window)
            return nullptr;
        board = findItem(window->contentItem(), u"board"_s);
        screen = board->property("screen").value<FinanceBoardScreen*>();
        settle();
        return window;
    }
    // The one shown button of that name: the dialogs' buttons live in the window's overlay while open.
    QQuickItem* shownButton(const QString& name)
    {
        // Starts from the content item's parent, because the overlay is the content's sibling and
        // a search from the content would miss it. With nothing shown the result is null, which
        // tests use to check that a menu has closed.
        return visibleItems(window->contentItem()->parentItem() ? window->contentItem()->parentItem() : window->contentItem(), name)
            .value(0);
    }

    // Not owned here. Both pointers are set by `show()`, belong with the window it made, and are
    // replaced by the next call.
    QQuickItem* board = nullptr;
    FinanceBoardScreen* screen = nullptr;
};

TEST_F(FinanceBoardViews, EverySectionShowsWhatItHoldsInBothPresets)
{
    seed();
    ASSERT_NE(show(), nullptr) << loader.warnings().join(u'\n').toStdString();
    const ThemePreset previous = YTheme::currentPreset();
    for (ThemePreset preset : {ThemePreset::lightCalm, ThemePreset::yorvaneDarkGlassy}) {
        SCOPED_TRACE(wireString(preset).toStdString());
        YTheme::setCurrentPreset(preset);
        // The previous pass ended on the payment history, so each preset has to start by going
        // back to the overview.
        screen->setSectionText(u"overview"_s);
        settle();

        EXPECT_EQ(screen->sectionTexts().size(), 5) << "a project has no investments tab";
        EXPECT_TRUE(findItem(board, u"overviewSection"_s)->isVisible());
        // The cash flow's summary lines stand one under the other, each as tall as it draws.
        const QList<QQuickItem*> summaryRows = visibleItems(board, u"summaryRow"_s);
        ASSERT_EQ(summaryRows.size(), 3) << "this month, last month and the period";
        for (qsizetype i = 1; i < summaryRows.size(); ++i) {
            // Without a height, rows stacked on one spot would still pass the position check that
            // follows.
            EXPECT_GT(summaryRows[i]->height(), 0);
            // Compares the top edge of a row with the bottom edge of the row before it, both in
            // scene coordinates. A gap passes and an overlap fails.
            EXPECT_GE(summaryRows[i]->mapToScene(QPointF()).y(),
                      summaryRows[i - 1]->mapToScene(QPointF(0, summaryRows[i - 1]->height())).y());
        }

        screen->setSectionText(u"income"_s);
        settle();
        EXPECT_EQ(visibleItems(board, u"statTile"_s).size(), 3);
        EXPECT_TRUE(findItem(board, u"incomeEditor"_s)->isVisible());
        EXPECT_EQ(visibleItems(board, u"recordRow"_s).size(), 1) << "March's income";
        EXPECT_TRUE(findItem(board, u"monthRail"_s)->isVisible()) << "January and February";
        shoot(u"income"_s);

        screen->setSectionText(u"expenses"_s);
        // Waits for the new section's rows; counting at once could still see the income section.
        settle();
        // Rent and the two payments; the record the paid payment booked stands behind it.
        EXPECT_EQ(visibleItems(board, u"recordRow"_s).size(), 3);
        EXPECT_TRUE(findItem(board, u"expenseEditor"_s)->isVisible());
        shoot(u"expenses"_s);

        screen->setSectionText(u"subscriptions"_s);
        settle();
        EXPECT_EQ(visibleItems(board, u"subscriptionRow"_s).size(), 2);
        shoot(u"subscriptions"_s);

        screen->setSectionText(u"paymentHistory"_s);
        settle();
        EXPECT_TRUE(findItem(board, u"paymentHistorySection"_s)->isVisible());
        // Checked within the loop, so a QML warning is reported under the preset that caused it.
        loader.expectClean();
    }
    YTheme::setCurrentPreset(previous);
}

TEST_F(FinanceBoardViews, PersonalFinanceShowsInvestmentsAndAProjectItsBoundary)
{
    // The personal book is empty here; the section must show without any holdings in it.
    ASSERT_NE(show(true), nullptr) << loader.warnings().join(u'\n').toStdString();
    screen->setSectionText(u"investments"_s);
    settle();
    EXPECT_TRUE(findItem(board, u"investmentsSection"_s)->isVisible());
    // The project's note is made only where it shows.
    const QQuickItem* scope = findItem(board, u"investmentsScope"_s);
    EXPECT_FALSE(scope && scope->isVisible());
    loader.expectClean();
}

TEST_F(FinanceBoardViews, ThePeriodMenuAndTheNotePopoverOpenWhereTheyArePressed)
{
    seed();
    ASSERT_NE(show(), nullptr) << loader.warnings().join(u'\n').toStdString();
    screen->setSectionText(u"income"_s);
    settle();
    QQuickItem* history = findItem(board, u"historyCard"_s);
    click(findItem(history, u"periodButton"_s));
    QObject* menu = popup(history, u"periodMenu"_s);
    // A popup is `visible` while its opening transition runs and `opened` only once that has
    // ended, so either one counts as open.
    ASSERT_TRUE(menu->property("opened").toBool() || menu->property("visible").toBool());
    shoot(u"period-menu"_s);
    // The menu must be closed before the note button is clicked, otherwise the open popup could
    // take that click.
    QTest::keyClick(window, Qt::Key_Escape);
    settle();

    QQuickItem* editor = findItem(board, u"incomeEditor"_s);
    click(findItem(editor, u"noteButton"_s));
    QObject* note = popup(editor, u"notePopover"_s);
    ASSERT_TRUE(note->property("visible").toBool());
    // The background is an item of its own, reached through the popup's property. The opacity
    // check needs an item, which the popup is not.
    auto* background = note->property("background").value<QQuickItem*>();
    ASSERT_NE(background, nullptr);
    EXPECT_TRUE(coversWhatIsUnder(window, background)) << "the popover is opaque";
    shoot(u"note"_s);
    loader.expectClean();
}

// The editor's calendar and its note, opened by a click and closed by Escape, leave the keyboard on the control
// that opened them, so that a person goes on from there rather than from the top of the page.
TEST_F(FinanceBoardViews, EscapeLeavesTheKeyboardOnWhatOpenedTheCalendarOrTheNote)
{
    ASSERT_NE(show(), nullptr) << loader.warnings().join(u'\n').toStdString();
    screen->setSectionText(u"income"_s);
    settle();
    QQuickItem* editor = findItem(board, u"incomeEditor"_s);
    ASSERT_NE(editor, nullptr);
    // The popup by its name, or (none named) the opener's own `popup`.
    const struct {
        const char* opener;
        const char* popup;
    } cases[] = {{"dateField", nullptr}, {"noteButton", "notePopover"}};
    // Both openers are tested in one window, so the second round also shows that the first popup
    // left nothing behind.
    for (const auto& each : cases) {
        SCOPED_TRACE(each.opener);
        QQuickItem* opener = findItem(editor, QString::fromLatin1(each.opener));
        ASSERT_NE(opener, nullptr);
        // Somewhere else has the keyboard first, as the section's tab has after a click on it.
        findItem(board, u"tab-income"_s)->forceActiveFocus();
        click(opener);
        // The note is searched for below its button and the calendar is read from the date field's
        // own property, so each lookup finds the popup that belongs to this opener.
        QObject* shell = each.popup ? popup(opener, QString::fromLatin1(each.popup))
                                    : opener->property("popup").value<QObject*>();
        ASSERT_NE(shell, nullptr);
        ASSERT_TRUE(shell->property("visible").toBool());
        QTest::keyClick(window, Qt::Key_Escape);
        settle();
        EXPECT_FALSE(shell->property("visible").toBool());
        // Compares the item itself, not its name. On failure the message names what holds the
        // keyboard instead.
        EXPECT_EQ(window->activeFocusItem(), opener)
            << (window->activeFocusItem() ? window->activeFocusItem()->objectName().toStdString() : "nothing");
    }
    loader.expectClean();
}

TEST_F(FinanceBoardViews, EachEditorsCalendarOpensInsideTheWindowInGerman)
{
    seed();
    // Puts the interface back to English however the test ends, even when an assertion returns
    // early. It does nothing until the localization object has been found, and it runs before
    // TearDown, while the engine still exists.
    struct Restore {
        LocalizationEnvironment* localization = nullptr;
        ~Restore()
        {
            if (localization)
                localization->setLanguageCode("en");
        }
    } restore;
    // Wide, and beside a project list, where the editors' rows are short.
    for (const int width : {1280, 740}) {
        SCOPED_TRACE(width);
        // Each width gets a new window, and the one before it was closed at the end of its round.
        ASSERT_NE(show(false, width), nullptr) << loader.warnings().join(u'\n').toStdString();
        auto* localization = loader.engine().singletonInstance<LocalizationEnvironment*>(
            qmlTypeId("Yorvane.Localization", 1, 0, "Loc"));
        ASSERT_NE(localization, nullptr);
        restore.localization = localization;
        localization->setLanguageCode("de");
        settle();
        for (const char* section : {"income", "expenses", "subscriptions"}) {
            SCOPED_TRACE(section);
            screen->setSectionText(QString::fromLatin1(section));
            settle();
            const QList<QQuickItem*> fields = dateFields(board);
            // Exactly one date field may be found: none would leave nothing to test, and two would
            // mean that another section's editor was still counted.
            ASSERT_EQ(fields.size(), 1) << "the editor's date";
            // An empty string means that no part of the calendar lies outside the window.
            EXPECT_EQ(calendarOutsideWindow(fields.first()), QString());
        }
        window->close();
    }
    loader.expectClean();
}

TEST_F(FinanceBoardViews, TypingInAnEditorsCurrencyMenuFindsTheCurrencyAndTheKeyboardComesBack)
{
    ASSERT_NE(show(), nullptr) << loader.warnings().join(u'\n').toStdString();
    // Sends one key press per character to whatever has the keyboard, so the search field must
    // have focus before it is called. It settles once, after the last key.
    const auto type = [this](const char* text) {
        for (const char* c = text; *c; ++c)
            QTest::keyClick(window, *c);
        settle();
    };
    for (const char* section : {"expenses", "subscriptions"}) {
        SCOPED_TRACE(section);
        screen->setSectionText(QString::fromLatin1(section));
        settle();
        // The two sections keep their drafts in different models, so this flag chooses the editor,
        // the model to read and the button that adds.
        const bool records = QByteArrayView(section) == "expenses";
        QQuickItem* editor = findItem(board, records ? u"expenseEditor"_s : u"subscriptionsSection"_s);
        QQuickItem* amountField = findItem(editor, u"amountField"_s);
        QQuickItem* button = findItem(amountField, u"currencyButton"_s);
        ASSERT_NE(button, nullptr);
        const auto draftCurrency = [&] {
            return records ? screen->board()->draftCurrency() : screen->subscriptions()->draftCurrency();
        };
        const QString before = draftCurrency();

        // Escape closes without a choice and hands the keyboard back to the menu's button.
        click(button);
        // The search field is looked up in the overlay, so a null result means that the menu did
        // not open.
        ASSERT_NE(shownButton(u"currencySearch"_s), nullptr) << "the menu opened with its search";
        EXPECT_TRUE(shownButton(u"currencySearch"_s)->hasActiveFocus());
        // Text that would find a currency is typed and then abandoned: searching alone must leave
        // the draft's currency unchanged.
        type("EU");
        QTest::keyClick(window, Qt::Key_Escape);
        settle();
        EXPECT_EQ(shownButton(u"currencySearch"_s), nullptr);
        EXPECT_EQ(draftCurrency(), before);
        EXPECT_EQ(window->activeFocusItem(), button);

        // Typed, the dinar leads; Down and Up move through the rows and Return picks the one marked.
        click(button);
        type("KW");
        QQuickItem* list = shownButton(u"currencyList"_s);
        ASSERT_NE(list, nullptr);
        const QStringList shown = list->property("model").toStringList();
        ASSERT_GE(shown.size(), 2) << "the dinar and a kwacha";
        EXPECT_EQ(shown.first(), u"KWD"_s);
        shoot(u"currency-menu-"_s + QString::fromLatin1(section));
        // The mark starts at index 0. Down moves it to 1 and Up back to 0, so Return picks "KWD",
        // the first row. The Up is needed, because Return right after Down would choose the second
        // currency.
        QTest::keyClick(window, Qt::Key_Down);
        EXPECT_EQ(list->property("currentIndex").toInt(), 1);
        QTest::keyClick(window, Qt::Key_Up);
        QTest::keyClick(window, Qt::Key_Return);
        settle();
        EXPECT_EQ(shownButton(u"currencyList"_s), nullptr);
        EXPECT_EQ(draftCurrency(), u"KWD"_s);
        // After a choice, as after Escape, the keyboard has to be back on the button, and the
        // label beside the amount has to follow the draft.
        EXPECT_EQ(window->activeFocusItem(), button);
        EXPECT_EQ(findItem(amountField, u"currencyLabel"_s)->property("text").toString(), u"KWD"_s);

        // A search that finds nothing says so.
        click(button);
        type("zzzz");
        // Escape follows without a choice, so the draft still holds "KWD" when it is added below.
        EXPECT_NE(shownButton(u"noCurrencyMatch"_s), nullptr);
        QTest::keyClick(window, Qt::Key_Escape);
        settle();

        // Added, the dinar is what the store holds.
        if (records) {
            screen->board()->setDraftTitle(u"Visa fee"_s);
            screen->board()->setDraftAmount(u"12.5"_s);
        } else {
            screen->subscriptions()->setDraftName(u"Newsroom"_s);
            screen->subscriptions()->setDraftAmount(u"3"_s);
        }
        settle();
        click(findItem(editor, records ? u"saveButton"_s : u"addButton"_s));
    }
    // Read from the store rather than from the board. The book was not seeded, so the one record
    // found is the one added through the editor.
    const QList<YFinanceRecord> saved = store->listFinanceRecords(FinanceContext::project(project)).records;
    ASSERT_EQ(saved.size(), 1);
    EXPECT_EQ(saved.first().currency, u"KWD"_s);
    // The dinar has three decimal places, so "12.5" is 12500 minor units. Assuming two places
    // would give 1250.
    EXPECT_EQ(saved.first().amountMinor, 12500);
    const QList<YSubscription> subscriptions = store->listSubscriptions(FinanceContext::project(project)).subscriptions;
    ASSERT_EQ(subscriptions.size(), 1);
    EXPECT_EQ(subscriptions.first().currency, u"KWD"_s);
    loader.expectClean();
}

TEST_F(FinanceBoardViews, TheEditorKeepsItsAddButtonInViewBesideAProjectList)
{
    seed();
    ASSERT_NE(show(false, 740), nullptr) << loader.warnings().join(u'\n').toStdString();
    screen->setSectionText(u"expenses"_s);
    settle();
    QQuickItem* editor = findItem(board, u"expenseEditor"_s);
    QQuickItem* scroll = findItem(editor, u"editorScroll"_s);
    QQuickItem* add = findItem(editor, u"saveButton"_s);
    // The button's rectangle is expressed in the scroll area's own coordinates, so a left edge
    // from 0 and a right edge up to the area's width mean that it is not cut.
    const QRectF shown = add->mapRectToItem(scroll, QRectF(0, 0, add->width(), add->height()));
    EXPECT_GE(shown.left(), 0);
    EXPECT_LE(shown.right(), scroll->width()) << "the title gives way before the button is cut";

    const qsizetype before = screen->board()->records().size();
    screen->board()->setDraftTitle(u"Printer paper"_s);
    screen->board()->setDraftAmount(u"14"_s);
    // The draft was set on the model and not typed, so the editor needs this moment to take it in
    // before its button is clicked.
    settle();
    click(add);
    settle();
    EXPECT_EQ(screen->board()->records().size(), before + 1);
    loader.expectClean();
}

// Whatever room the board leaves it, the record editor lays its row out in no less than that row needs: each
// shown cell ends within what the editor scrolls through. The widths run across both changes of arrangement
// (one line, two lines, scrolling), for both sections, adding and editing (which shows a cancel button).
TEST_F(FinanceBoardViews, TheRecordEditorsCellsStayWithinWhatItScrollsAtEveryWidth)
{
    seed();
    ASSERT_NE(show(false, 740), nullptr) << loader.warnings().join(u'\n').toStdString();
    // The last cell shows only while a record is edited, hence five visible cells when adding and
    // six when editing.
    const QStringList cells{u"titleField"_s, u"amountField"_s, u"dateField"_s,
                            u"noteButton"_s, u"saveButton"_s,  u"cancelEditButton"_s};
    for (const bool income : {false, true}) {
        screen->setSectionText(income ? u"income"_s : u"expenses"_s);
        // The comparison picks an income in one round and an expense in the other. The result is
        // dereferenced unchecked, which relies on `seed()` having added both kinds. It is a copy,
        // so it stays valid if the board replaces its list.
        const YFinanceRecord record = *std::find_if(screen->board()->records().cbegin(), screen->board()->records().cend(),
                                                    [&](const YFinanceRecord& r) { return (r.type == Type::income) == income; });
        QQuickItem* editor = findItem(board, income ? u"incomeEditor"_s : u"expenseEditor"_s);
        QQuickItem* scroll = findItem(editor, u"editorScroll"_s);
        ASSERT_NE(scroll, nullptr);
        // Cells are measured against the content and not the visible part. A cell that can be
        // reached by scrolling is therefore fine, while one beyond `contentWidth` could never be
        // reached.
        auto* content = scroll->property("contentItem").value<QQuickItem*>();
        for (const bool editing : {false, true}) {
            // Editing adds the cancel button and so needs a wider row. Resetting the draft first
            // removes it again for the rounds that add.
            if (editing)
                screen->board()->edit(viewIdText(record.id));
            else
                screen->board()->resetDraft();
            settle();
            QSet<QString> arrangements;
            // Steps of 8 from 624 to 864 give 31 widths per round, close enough together to catch
            // a cell that sticks out just around a change of arrangement.
            for (int width = 624; width <= 864; width += 8) {
                SCOPED_TRACE((income ? "income" : "expenses") + std::string(editing ? ", editing" : "") + " at "
                             + std::to_string(width));
                board->setWidth(width);
                // A new width needs no wait, only the layout pass a frame makes.
                window->grabWindow();
                int shown = 0;
                for (const QString& name : cells) {
                    QQuickItem* cell = findItem(editor, name);
                    if (!cell || !cell->isVisible())
                        continue;
                    ++shown;
                    const QRectF at = cell->mapRectToItem(content, QRectF(0, 0, cell->width(), cell->height()));
                    // Half a pixel of tolerance on both sides allows for fractional positions in
                    // the layout.
                    EXPECT_GE(at.left(), -0.5) << name.toStdString();
                    EXPECT_LE(at.right(), scroll->property("contentWidth").toDouble() + 0.5)
                        << name.toStdString() << " past what the editor scrolls (" << scroll->width() << " wide)";
                }
                EXPECT_EQ(shown, editing ? 6 : 5);
                // The order of the questions matters: one line is asked first, and of the rest an
                // editor that can be dragged is scrolling and the others have two lines.
                arrangements.insert(scroll->property("oneLine").toBool() ? u"one line"_s
                                    : scroll->property("interactive").toBool() ? u"scrolling"_s
                                                                               : u"two lines"_s);
            }
            // All three arrangements must have occurred. If the layout changed so that one fell
            // outside the range of widths, the checks above would pass without having tested it.
            EXPECT_EQ(arrangements.size(), 3) << QStringList(arrangements.cbegin(), arrangements.cend()).join(u", "_s).toStdString();
        }
    }
    loader.expectClean();
}

TEST_F(FinanceBoardViews, ARecordIsDeletedOnlyOnceTheDialogIsConfirmed)
{
    seed();
    ASSERT_NE(show(), nullptr) << loader.warnings().join(u'\n').toStdString();
    screen->setSectionText(u"income"_s);
    settle();
    // The row is looked up again on each call rather than kept, so the second opening does not
    // depend on an item from before the first dialog.
    auto openDialog = [&] {
        QQuickItem* row = visibleItems(board, u"recordRow"_s).value(0);
        click(findItem(row, u"actionsButton"_s));
        QObject* menu = popup(row, u"recordMenu"_s);
        EXPECT_TRUE(menu->property("visible").toBool());
        auto* remove = menu->findChild<QQuickItem*>(u"deleteItem"_s);
        EXPECT_TRUE(menu->findChild<QQuickItem*>(u"transferItem"_s)->isVisible())
            << "a project's income offers the move to personal finance";
        click(remove);
    };
    // Counted in the store, so the test sees whether a record was really removed and not just
    // hidden on the board.
    const qsizetype before = store->listFinanceRecords(FinanceContext::project(project)).records.size();
    openDialog();
    QObject* dialog = popup(board, u"recordDeleteDialog"_s);
    ASSERT_TRUE(dialog->property("visible").toBool());
    shoot(u"delete-record"_s);
    click(shownButton(u"cancelDelete"_s));
    EXPECT_FALSE(dialog->property("visible").toBool());
    EXPECT_EQ(store->listFinanceRecords(FinanceContext::project(project)).records.size(), before);

    openDialog();
    ASSERT_TRUE(dialog->property("visible").toBool());
    click(shownButton(u"confirmDelete"_s));
    EXPECT_EQ(store->listFinanceRecords(FinanceContext::project(project)).records.size(), before - 1);
    // March holds a single income, so deleting it leaves none in the period shown.
    EXPECT_EQ(screen->incomeCount(), 0);
    loader.expectClean();
}

TEST_F(FinanceBoardViews, ASubscriptionIsDeletedOnlyOnceTheDialogIsConfirmed)
{
    seed();
    ASSERT_NE(show(), nullptr) << loader.warnings().join(u'\n').toStdString();
    screen->setSectionText(u"subscriptions"_s);
    settle();
    QQuickItem* row = visibleItems(board, u"subscriptionRow"_s).value(0);
    ASSERT_NE(row, nullptr);
    click(findItem(row, u"actionsButton"_s));
    QObject* menu = popup(row, u"actionsMenu"_s);
    ASSERT_TRUE(menu->property("visible").toBool());
    QQuickItem* remove = nullptr;
    // The menu entry is found by its visible English text, so this test needs the interface to be
    // in English. Invisible entries are skipped, and the pointer stays null if none matches.
    for (QQuickItem* item : menu->findChildren<QQuickItem*>()) {
        if (item->isVisible() && item->property("text").toString() == u"Delete"_s) {
            remove = item;
            break;
        }
    }
    click(remove);
    QObject* dialog = popup(board, u"subscriptionDeleteDialog"_s);
    ASSERT_TRUE(dialog->property("visible").toBool());
    shoot(u"delete-subscription"_s);
    click(shownButton(u"confirmDelete"_s));
    // Two subscriptions were seeded, so one must remain in the store and one row on the board.
    EXPECT_EQ(store->listSubscriptions(FinanceContext::project(project)).subscriptions.size(), 1);
    EXPECT_EQ(visibleItems(board, u"subscriptionRow"_s).size(), 1);
    loader.expectClean();
}

TEST_F(FinanceBoardViews, AMonthOfTheRailOpensItsSheet)
{
    seed();
    // February also holds a pound expense, listed but left out of the euro totals.
    add(Type::expense, u"Adapter"_s, 700, u"2025-02-20"_s, std::nullopt, u"GBP"_s);
    ASSERT_NE(show(), nullptr) << loader.warnings().join(u'\n').toStdString();
    screen->setSectionText(u"expenses"_s);
    settle();
    // The rail names each month's item by its year and month. The name is looked up inside the
    // rail, so an item elsewhere cannot match.
    click(findItem(findItem(board, u"monthRail"_s), u"month-2025-02"_s));
    QObject* sheet = popup(board, u"monthDetailSheet"_s);
    ASSERT_TRUE(sheet->property("visible").toBool());
    EXPECT_EQ(screen->monthDetailKey(), u"2025-02"_s);
    settle();

    QQuickItem* panel = findItem(window->contentItem(), u"monthDetailPanel"_s);
    ASSERT_NE(panel, nullptr) << loader.warnings().join(u'\n').toStdString();
    // The icon follows the section from which the sheet was opened: a cart for expenses here, an
    // arrow for income in the personal finance test.
    EXPECT_EQ(findItem(panel, u"monthIcon"_s)->property("name").toString(), u"cart"_s);
    EXPECT_TRUE(findItem(panel, u"monthCurrencyNote"_s)->property("text").toString().contains(u"EUR"_s));
    const QString eur = u"EUR"_s;
    // February's euro figures are Invoice 11 with 180000 and Cables with 4599. Both seeded
    // payments fall in March, so the recurring amount is zero. The expected texts come from the
    // same formatter as the sheet's.
    EXPECT_EQ(findItem(panel, u"monthIncome"_s)->property("value").toString(), MoneyFormat::displayMinor(180000, eur));
    EXPECT_EQ(findItem(panel, u"monthSpending"_s)->property("value").toString(), MoneyFormat::displayMinor(4599, eur))
        << "the pound expense counts in no total";
    EXPECT_EQ(findItem(panel, u"monthRecurring"_s)->property("value").toString(), MoneyFormat::displayMinor(0, eur));

    // Each count in the form its language gives it: Russian says 1, 2 and 0 each its own way.
    struct Case {
        const char* section;
        QString subtitle;
        const char* russian;
        qsizetype lines;
    };
    // February has one income, two expenses (Cables and the pound Adapter) and no payment. The
    // Adapter is counted as a row although the totals leave it out.
    const Case cases[] = {{"monthIncomeSection", u"1 row"_s, "1 строка", 1},
                          {"monthExpenseSection", u"2 rows"_s, "2 строки", 2},
                          {"monthPaymentSection", u"0 payments"_s, "0 платежей", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.section);
        QQuickItem* section = findItem(panel, QString::fromUtf8(c.section));
        ASSERT_NE(section, nullptr);
        EXPECT_EQ(findItem(section, u"sectionHeader"_s)->property("subtitle").toString(), c.subtitle);
        EXPECT_EQ(visibleItems(section, u"monthLine"_s).size(), c.lines);
        // The text for an empty section must show exactly when the section has no lines.
        EXPECT_EQ(findItem(section, u"sectionEmpty"_s)->isVisible(), c.lines == 0);
    }
    {
        auto* localization = loader.engine().singletonInstance<LocalizationEnvironment*>(
            qmlTypeId("Yorvane.Localization", 1, 0, "Loc"));
        ASSERT_NE(localization, nullptr);
        // Switched while the sheet is open, so its texts have to change in place. The interface
        // returns to English before the remaining checks.
        localization->setLanguageCode("ru");
        settle();
        for (const Case& c : cases) {
            SCOPED_TRACE(c.section);
            EXPECT_EQ(findItem(findItem(panel, QString::fromUtf8(c.section)), u"sectionHeader"_s)
                          ->property("subtitle").toString(),
                      QString::fromUtf8(c.russian));
        }
        localization->setLanguageCode("en");
        settle();
    }
    EXPECT_FALSE(findItem(panel, u"monthHoldingSection"_s)->isVisible()) << "a project has no holdings";
    EXPECT_FALSE(findItem(panel, u"monthLedgerBox"_s)->isVisible());
    QStringList amounts;
    for (QQuickItem* line : visibleItems(findItem(panel, u"monthExpenseSection"_s), u"monthLine"_s))
        amounts.append(findItem(line, u"lineAmount"_s)->property("text").toString());
    // An expense is shown with a minus sign and in its own currency, so the pound amount has to
    // appear as pounds, not converted.
    EXPECT_TRUE(amounts.contains(MoneyFormat::displayMinor(700, u"GBP"_s, MoneyFormatSign::minus)))
        << amounts.join(u", "_s).toStdString();
    shoot(u"month-detail"_s);

    QTest::keyClick(window, Qt::Key_Escape);
    settle();
    EXPECT_FALSE(sheet->property("visible").toBool());
    // Closing the sheet must also clear the chosen month on the screen, not just hide the popup.
    EXPECT_TRUE(screen->monthDetailKey().isEmpty());
    loader.expectClean();
}

TEST_F(FinanceBoardViews, AMonthOfPersonalFinanceShowsItsHoldingsAndLedgerNote)
{
    ASSERT_NE(show(true), nullptr) << loader.warnings().join(u'\n').toStdString();
    screen->setSectionText(u"income"_s);
    settle();
    // An empty book has no month in its rail; the sheet opens as a rail's click opens it.
    screen->openMonthDetail(u"income"_s, u"2025-02"_s);
    // The popup is known here only as a QObject, so it is opened by method name. The month was
    // chosen in the step before, so the sheet has its content when it appears.
    QMetaObject::invokeMethod(popup(board, u"monthDetailSheet"_s), "open");
    settle();
    QQuickItem* panel = findItem(window->contentItem(), u"monthDetailPanel"_s);
    ASSERT_NE(panel, nullptr) << loader.warnings().join(u'\n').toStdString();
    settle();
    EXPECT_EQ(findItem(panel, u"monthIcon"_s)->property("name").toString(), u"arrow.down.left.circle"_s);
    // Four sections instead of a project's three, since personal finance adds holdings. With an
    // empty book each of them shows its empty text.
    for (const char* name : {"monthIncomeSection", "monthExpenseSection", "monthPaymentSection", "monthHoldingSection"}) {
        SCOPED_TRACE(name);
        QQuickItem* section = findItem(panel, QString::fromUtf8(name));
        ASSERT_NE(section, nullptr);
        EXPECT_TRUE(section->isVisible());
        EXPECT_TRUE(findItem(section, u"sectionEmpty"_s)->isVisible());
    }
    EXPECT_TRUE(findItem(panel, u"monthLedgerBox"_s)->isVisible());
    shoot(u"month-detail-personal"_s);
    loader.expectClean();
}

TEST_F(FinanceBoardViews, TheExportDialogsTitleFitsItsHeader)
{
    seed();
    ASSERT_NE(show(true), nullptr) << loader.warnings().join(u'\n').toStdString();
    QObject* exportDialog = nullptr;
    // The dialogs declared in the board are searched by object name, because a board can declare
    // more than one.
    for (QObject* dialog : file_dialogs::declaredIn(board))
        if (dialog->objectName() == u"financeJsonExportDialog"_s)
            exportDialog = dialog;
    ASSERT_NE(exportDialog, nullptr);
    QMetaObject::invokeMethod(exportDialog, "open");
    // The dialog's file list appears some time after `open`, so the test waits up to two seconds
    // for it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return file_dialogs::shownList(window) != nullptr; }, 2000));
    settle();
    const QString title = exportDialog->property("title").toString();
    // The dialog lives in the window's overlay, a sibling of the content.
    QQuickItem* header = nullptr;
    // Walks the tree of visual children, which reaches the overlay where the dialog is shown. The
    // first label found is kept, and `std::function` is what lets the lambda call itself.
    std::function<void(QQuickItem*)> find = [&](QQuickItem* item) {
        if (!header && item->objectName() == u"dialogTitleBarLabel"_s)
            header = item;
        for (QQuickItem* child : item->childItems())
            find(child);
    };
    find(window->contentItem()->parentItem() ? window->contentItem()->parentItem() : window->contentItem());
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->property("text").toString(), title);
    // The implicit width is what the title's text would like to have. If it exceeds the actual
    // width, the title does not fit.
    EXPECT_LE(header->implicitWidth(), header->width()) << title.toStdString();
    QMetaObject::invokeMethod(exportDialog, "close");
    settle();
    loader.expectClean();
}

TEST_F(FinanceBoardViews, TheExportDialogWritesTheProjectsSnapshot)
{
    seed();
    ASSERT_NE(show(), nullptr) << loader.warnings().join(u'\n').toStdString();
    // The folder and the exported file are removed when this object goes out of scope, so the file
    // has to be read within the test.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QObject* exportDialog = nullptr;
    for (QObject* dialog : file_dialogs::declaredIn(board))
        if (dialog->objectName() == u"financeJsonExportDialog"_s)
            exportDialog = dialog;
    ASSERT_NE(exportDialog, nullptr);
    // Set before the dialog opens, so that the bare file name typed below ends up in the temporary
    // folder.
    exportDialog->setProperty("currentFolder", QUrl::fromLocalFile(folder.path()));
    click(findItem(board, u"exportButton"_s));
    ASSERT_TRUE(QTest::qWaitFor([&] { return file_dialogs::shownList(window) != nullptr; }, 2000));
    ASSERT_TRUE(file_dialogs::typeFileNameAndAccept(window, u"studio.json"_s));
    settle();
    QFile written(folder.path() + u"/studio.json"_s);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly)) << screen->exportErrorText().toStdString();
    // "Invoice 12" is one of the seeded records, so finding it shows that the file holds the
    // project's data and was not merely created.
    EXPECT_TRUE(written.readAll().contains("Invoice 12"));
    EXPECT_EQ(screen->exportStatusMessage(), FinanceBoardScreen::exportedMessage());
    QQuickItem* outcome = findItem(board, u"exportMessages"_s);
    ASSERT_NE(outcome, nullptr) << "the outcome is told below the section";
    EXPECT_TRUE(outcome->isVisible());
    EXPECT_EQ(outcome->property("status").toString(), FinanceBoardScreen::exportedMessage());
}

// The import report, like the screen's other notes, is made the first time it is shown, in its place.
TEST_F(FinanceBoardViews, AnImportsReportShowsAboveTheSectionInViewUntilDismissed)
{
    ASSERT_NE(show(), nullptr) << loader.warnings().join(u'\n').toStdString();
    const auto reportShown = [&] {
        // The report may not exist yet or may exist hidden; both count as not shown, so the null
        // check has to come first.
        const QQuickItem* report = findItem(board, u"importReport"_s);
        return report && report->isVisible();
    };
    EXPECT_FALSE(reportShown());
    QFile file(path(u"bank.csv"_s));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("title,type,amount,currency,date\nRent,expense,1250.00,EUR,2025-03-06\nRefund,expense,-25.00,EUR,2025-03-07\n");
    // Closed before the import, so the rows are written out and the screen reads the complete
    // file.
    file.close();
    screen->importFrom(QUrl::fromLocalFile(path(u"bank.csv"_s)), u"records"_s);
    settle();
    ASSERT_TRUE(reportShown());
    QQuickItem* report = findItem(board, u"importReport"_s);
    const QQuickItem* overview = findItem(board, u"overviewSection"_s);
    // The report's bottom edge may touch the overview's top edge but not pass it. The next check
    // compares the same edge with the window's height.
    EXPECT_LE(report->mapToScene({0, report->height()}).y(), overview->mapToScene({0, 0}).y())
        << "above the overview";
    EXPECT_LE(report->mapToScene({0, report->height()}).y(), window->height()) << "in view without scrolling";
    screen->dismissImportReport();
    settle();
    EXPECT_FALSE(reportShown());
    loader.expectClean();
}

// Turns model objects into the rows a reply would carry, using each type's own `toJson`.
template <class T> QJsonArray jsonOf(const QList<T>& items)
{
    QJsonArray rows;
    for (const T& item : items)
        rows.append(item.toJson());
    return rows;
}

// The records as the cloud store reads a reply that also holds `pastLimit` copies of the first, titled past the
// limit.
YFinanceRecordList financeRecordsReadBack(const YFinanceRecordList& list, int pastLimit)
{
    // The first row serves as the pattern for the added copies, so the list must hold at least one
    // record. With `pastLimit` at 0 no copy is added and the reply reads whole.
    const QJsonArray rows = jsonOf(list.records);
    return wire::decodeReply<FinanceRecordListResponseDTO>(
               QJsonObject{{u"records"_s, detail::withRowsPastLimit(rows, rows.first().toObject(), u"title"_s, pastLimit)},
                           {u"totalsByCurrency"_s, jsonOf(list.totalsByCurrency)}})
        .toModel();
}

// This computer's store, whose lists leave out `pastLimit` records: the records as the cloud store reads a reply
// with titles past their limit, the subscriptions by saying so as such a read does (their reply is read whole or
// not at all).
struct LeavingOutStore : LocalProjectDataStore {
    using LocalProjectDataStore::LocalProjectDataStore;
    // One record is left out until a test sets this to 0. It is atomic, so the change is seen by a
    // read on another thread as well.
    std::atomic<int> pastLimit = 1;
    YFinanceRecordList listFinanceRecords(const FinanceContext& in) override
    {
        // The base class's list is turned into a reply with one overlong row and decoded again.
        // That row is dropped and noted by the real decoding, while the stored records all remain.
        return financeRecordsReadBack(LocalProjectDataStore::listFinanceRecords(in), pastLimit);
    }
    YSubscriptionList listSubscriptions(const FinanceContext& in) override
    {
        YSubscriptionList list = LocalProjectDataStore::listSubscriptions(in);
        // Only the note is added and no subscription is removed from the list, which is why the
        // section still shows both seeded rows.
        wire::RecordsLeftOut::note(pastLimit);
        return list;
    }
};

class FinanceLeftOutViews : public FinanceBoardViews {
protected:
    void SetUp() override
    {
        FinanceBoardViews::SetUp();
        // Replaces the store that the base SetUp made. The project has to be created anew in this
        // one, and `seed()` must come last because it writes through both `store` and `project`.
        leaving = std::make_shared<LeavingOutStore>(u"finance-left-out"_s, path(u"leaving.store"_s));
        store = leaving;
        project = store->createProject(QUuid::createUuid(), u"Studio"_s, ProjectMode::local).id;
        seed();
    }
    void TearDown() override
    {
        // These tests leave the interface in German, so it is set back to English here. Without a
        // window nothing was shown and there is no language to restore.
        if (window)
            interfaceLanguage(loader.engine())->setLanguageCode(u"en"_s);
        // Dropped before the base TearDown, because the person refers to the window that is taken
        // down there.
        person.reset();
        FinanceBoardViews::TearDown();
    }
    // The board shown and a person at it, on the section of `tab` (its title in English).
    void openAt(const QString& tab)
    {
        ASSERT_NE(show(), nullptr) << loader.warnings().join(u'\n').toStdString();
        person.emplace(*window, &loader.engine());
        person->show(PersonWindow::compact);
        // Clicked by its English title and only within the section tabs, so the same word
        // elsewhere on the board cannot be hit.
        ASSERT_TRUE(person->clickText(tab, person->named(u"sectionTabs"_s)));
    }
    // The sentence is shown in each language; once the store reads whole, the person's `step` clears it.
    void expectToldUntil(const QString& strip, const std::function<void()>& step)
    {
        // Goes through the languages and leaves the interface in the last one, German. The steps
        // that follow therefore have to look for German texts.
        expectLeftOutToldInEachLanguage(*person, loader.engine(), 1);
        EXPECT_TRUE(person->showsNamed(u"recordsLeftOutNotice"_s, person->named(strip)));
        shoot(strip + u"-left-out-de"_s);
        // Has to be set before the step, because the step causes the read that must come back
        // whole.
        leaving->pastLimit = 0;
        step();
        // The last sentence is the one in the language now shown. The check after it looks for the
        // notice by name, so it does not depend on the wording.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !person->showsText(leftOutSentences(1).last().text); }, 5000));
        EXPECT_FALSE(person->showsNamed(u"recordsLeftOutNotice"_s));
    }
    QString german(const char* text) const { return AppLocalization::localized(QString::fromUtf8(text), u"de"_s); }

    // The same object as `store`, kept under its own type so that a test can change `pastLimit`.
    std::shared_ptr<LeavingOutStore> leaving;
    std::optional<PersonWindow> person;
};

// A list of records whose reply held one titled past its limit shows the others, and the section's message
// strip says that one record could not be read, in the person's language; a deletion, reading the records again
// whole, clears it.
TEST_F(FinanceLeftOutViews, ARecordTheRecordsListLeftOutIsToldUntilAReadIsWhole)
{
    openAt(u"Income"_s);
    // The seeded March invoice is still counted: the overlong copy was left out and the original
    // was not.
    ASSERT_TRUE(QTest::qWaitFor([&] { return screen->incomeCount() == 1; }, 5000));
    expectToldUntil(u"financeMessages"_s, [&] {
        QQuickItem* row = visibleItems(board, u"recordRow"_s).value(0);
        ASSERT_TRUE(person->clickNamed(u"actionsButton"_s, row));
        ASSERT_TRUE(person->clickNamed(u"deleteItem"_s));
        ASSERT_TRUE(person->clickNamed(u"confirmDelete"_s));
    });
    // Deleting the only March income brings the count to 0, and the reload behind it is the whole
    // read that clears the notice.
    EXPECT_TRUE(QTest::qWaitFor([&] { return screen->incomeCount() == 0; }, 5000));
    loader.expectClean();
}

// The same for a list of subscriptions that left one out; deleting one, which lists them again whole, clears it.
TEST_F(FinanceLeftOutViews, ASubscriptionTheListLeftOutIsToldUntilAListIsWhole)
{
    openAt(u"Subscriptions"_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return visibleItems(board, u"subscriptionRow"_s).size() == 2; }, 5000));
    expectToldUntil(u"subscriptionMessages"_s, [&] {
        QQuickItem* row = visibleItems(board, u"subscriptionRow"_s).value(0);
        ASSERT_TRUE(person->clickNamed(u"actionsButton"_s, row));
        // The menu entry is found by its text, which is German by now, so its translation is
        // looked up rather than written out here.
        ASSERT_TRUE(person->clickText(german("Delete")));
        ASSERT_TRUE(person->clickNamed(u"confirmDelete"_s));
    });
    // One of the two subscriptions is gone, which also confirms that the list was read again after
    // the deletion.
    EXPECT_TRUE(QTest::qWaitFor([&] { return visibleItems(board, u"subscriptionRow"_s).size() == 1; }, 5000));
    loader.expectClean();
}

} // namespace
} // namespace yorvane::test
