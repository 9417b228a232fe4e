// Subscriptions as a person meets them in a shown window at 1280×820 over this computer's store, in English
// and German: cancelling only on purpose, the banner after each payment change, and every step without a QML
// warning (PersonWindow fails the step that leaves one).

#include "finance_store_fixtures.h"

#include "features/finance/finance_board_screen.h"
#include "features/finance/subscription_row_presentation.h"
#include "features/kit/view_ids.h"
#include "localization/app_localization.h"
#include "localization/localization_environment.h"
#include "model/current_locale.h"
#include "model/wire_enum.h"
#include "store/data_store_handle.h"
#include "support/person_window.h"

#include <QFontMetricsF>

#include <string_view>
#include <QQmlEngine>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace yorvane::test {
namespace {

// Each test runs once per language, the parameter being the language code. A test puts what it
// needs into the store first, then calls open(), which loads the board, switches the language and
// picks a section. From there the test acts through person, and checks both what the window shows
// and what the store holds.
class SubscriptionPerson : public FinanceViewsTest<FinanceLocalTest>, public ::testing::WithParamInterface<const char*> {
protected:
    // The order matters: the localization object comes from the loader's engine and person was
    // built on the window and that engine, so both are dealt with before the base class closes the
    // window and destroys the loader.
    void TearDown() override
    {
        // Still null when the test never called open(), or when open() stopped before the lookup.
        if (localization)
            localization->setLanguageCode(u"en"_s);
        person.reset();
        FinanceViewsTest<FinanceLocalTest>::TearDown();
    }

    // The board in a window in the test's language, where a project's Finance stands: right of the sidebar and
    // the project list; on the section (its tab's title) a person picks.
    void open(const QString& section = u"Subscriptions"_s)
    {
        // The window gets the store and the project as required properties, so both are there when
        // the board's bindings first run. The board takes the window's width less the two
        // sidebars, which gives it the room it has beside them, although no sidebar is drawn here.
        showInline("import QtQuick\nimport Yorvane.UI\nimport Yorvane.Kit\nimport Yorvane.Finance\n"
                   "Window {\n id: shown; color: YTheme.background\n"
                   " required property dataStoreHandle theStore\n required property string theProject\n"
                   " FinanceBoardView { objectName: \"board\"; anchors.top: parent.top; anchors.bottom: parent.bottom;"
                   " anchors.right: parent.right; width: parent.width - YTheme.shellSidebarWidth - YTheme.subSidebarWidth;"
                   " store: shown.theStore;"
                   " projectId: shown.theProject; projectMode: \"local\" }\n}\n",
                   {{u"theStore"_s, QVariant::fromValue(DataStoreHandle(store))},
                    {u"theProject"_s, viewIdText(project)}});
        // Null when the QML did not load or its root is no window, hence the loader's warnings in
        // the message. ASSERT_ macros return from the function they stand in, so open() has to
        // stay void.
        ASSERT_NE(window, nullptr) << loader.warnings().join(u'\n').toStdString();
        // Asked of this loader's own engine, because QML singletons belong to one engine: an
        // instance from another would not change the texts of this window.
        localization = loader.engine().singletonInstance<LocalizationEnvironment*>(
            qmlTypeId("Yorvane.Localization", 1, 0, "Loc"));
        ASSERT_NE(localization, nullptr);
        // Set before the window is shown and before the first text is searched for, since t()
        // looks up its words in the same language.
        localization->setLanguageCode(language());
        person.emplace(*window, &loader.engine());
        person->show(PersonWindow::compact);
        screen = item(u"board"_s)->property("screen").value<FinanceBoardScreen*>();
        ASSERT_NE(screen, nullptr);
        // The tab is found by its translated title, and only inside the tab strip, so the same
        // word elsewhere on the board is not clicked instead.
        ASSERT_TRUE(person->clickText(t(section), person->named(u"sectionTabs"_s)));
        // The other sections have no subscription rows to wait for; their tests wait for items of
        // their own.
        if (section != u"Subscriptions"_s)
            return;
        // Ready once the section is in sight and shows as many rows as the model has
        // subscriptions. The first condition is needed for an empty store, where 0 rows equal 0
        // subscriptions before anything is shown.
        ASSERT_TRUE(QTest::qWaitFor([&] {
            return !visibleItems(window->contentItem(), u"subscriptionsSection"_s).isEmpty()
                && screen->subscriptions()->subscriptions().size()
                       == visibleItems(window->contentItem(), u"subscriptionRow"_s).size();
        }));
    }

    QString language() const { return QString::fromLatin1(GetParam()); }
    // The English text is the key, so tests name controls in English and get the words of the
    // language under test.
    QString t(const QString& text) const { return AppLocalization::localized(text, language()); }
    QQuickItem* rowOf(const QString& name) const
    {
        // Finds the row by the name a person reads, among visible rows, and gives null when there
        // is none. Tests ask again after a change instead of keeping the pointer, as the list may
        // build its rows anew.
        for (QQuickItem* row : visibleItems(window->contentItem(), u"subscriptionRow"_s))
            if (person->showsText(name, row))
                return row;
        return nullptr;
    }
    // Reads the store and not the screen, so a test can tell a status that was saved from one that
    // is merely displayed.
    YSubscriptionStatus storedStatus(const QUuid& id) const
    {
        for (const YSubscription& s : store->listSubscriptions(FinanceContext::project(project)).subscriptions)
            if (s.id == id)
                return s.status;
        // An ASSERT_ cannot stand in a function that returns a value, so the failure is recorded
        // by hand. The status returned after it just satisfies the signature; the test has failed
        // already.
        ADD_FAILURE() << "the subscription is gone";
        return YSubscriptionStatus::canceled;
    }

    // Why a person does not see all of the item side to side: cut at the window's edge, or by a view that clips
    // it (a strip scrolled sideways); empty when it is whole.
    QString cut(QQuickItem* item) const
    {
        // Null is accepted, so the result of findItem can be passed straight in and a missing item
        // is reported like a hidden one.
        if (!item || !item->isVisible())
            return u"not shown"_s;
        // Both this box and those of the parents below are in scene coordinates, so they can be
        // compared whatever lies between them. Just the left and right edges count; an item
        // scrolled out upwards or downwards is not reported.
        const QRectF box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        // Half a pixel is allowed for rounding in the layout: in a window 1280 wide, a right edge
        // at 1280.4 passes and one at 1281 is reported.
        if (box.left() < -0.5 || box.right() > window->width() + 0.5)
            return u"cut at the window edge: %1..%2 of %3"_s.arg(box.left()).arg(box.right()).arg(window->width());
        // The window's edge alone is not enough: a chip scrolled out of its strip can lie well
        // inside the window and still be unseen. Every parent up to the root is looked at, since
        // an outer one may clip when the nearest does not.
        for (QQuickItem* p = item->parentItem(); p; p = p->parentItem()) {
            if (!p->clip())
                continue;
            const QRectF view = p->mapRectToScene(QRectF(0, 0, p->width(), p->height()));
            if (box.left() < view.left() - 0.5 || box.right() > view.right() + 0.5)
                return u"cut by %1: %2..%3 of %4..%5"_s.arg(p->objectName().isEmpty() ? QString::fromLatin1(p->metaObject()->className()) : p->objectName())
                    .arg(box.left()).arg(box.right()).arg(view.left()).arg(view.right());
        }
        return {};
    }

    // Borrowed from the engine and not owned; not to be used once the base class has destroyed the
    // loader.
    LocalizationEnvironment* localization = nullptr;
    // Optional because it needs the loaded window, which exists only after showInline().
    std::optional<PersonWindow> person;
    // Belongs to the board view; valid as long as the window's content is.
    FinanceBoardScreen* screen = nullptr;
};

// Goes through the cancel dialog three times: left with Escape, left with its keep button, and
// confirmed. After each, the stored status shows whether anything was changed.
TEST_P(SubscriptionPerson, ASubscriptionIsCanceledOnlyOnceThePersonSaysSo)
{
    // Amounts are in minor units, so 1800 is 18.00 USD. The subscription is created before open(),
    // which waits until it has its row.
    const YSubscription mail = subscribe(u"Maildrift"_s, 1800, u"USD"_s, u"2025-03-25"_s, u"2025-01-02"_s);
    open();
    QQuickItem* row = rowOf(u"Maildrift"_s);
    ASSERT_NE(row, nullptr);
    // The menu's entry and the dialog's confirming button carry the same words, so this one text
    // serves for both clicks further down.
    const QString item = t("Cancel subscription");
    const QString question = t("Cancel %1?").arg(u"Maildrift"_s);

    EXPECT_EQ(cut(findItem(row, u"actionsButton"_s)), QString()) << "the row's menu stays in sight";
    // An entry that would set the status the subscription has is not offered.
    const auto entryEnabled = [&](const QString& name) {
        // An entry that is not there counts as not enabled, the same as one greyed out.
        QQuickItem* entry = person->named(name);
        return entry && entry->isEnabled();
    };
    ASSERT_TRUE(person->clickNamed(u"actionsButton"_s, row));
    EXPECT_FALSE(entryEnabled(u"setActiveItem"_s)) << "Set Active on an active subscription";
    EXPECT_TRUE(entryEnabled(u"pauseItem"_s));
    EXPECT_TRUE(entryEnabled(u"cancelSubscriptionItem"_s));
    // Closes the menu after the look at its entries; the next step opens it afresh to use it.
    person->escape();
    ASSERT_TRUE(person->clickNamed(u"actionsButton"_s, row));
    // Compared in each language, because two texts that differ in English could share one
    // translation.
    EXPECT_NE(item, t("Cancel")) << "the menu's item does not read as the dialogs' dismiss button";
    EXPECT_FALSE(person->showsText(t("Cancel"))) << "no item of the menu reads as closing it";
    ASSERT_TRUE(person->clickText(item));
    EXPECT_TRUE(person->showsText(question)) << "cancelling asks first, naming the subscription";
    // Opening the question must not write anything yet, so the status is read while the dialog is
    // still up.
    EXPECT_EQ(storedStatus(mail.id), YSubscriptionStatus::active);
    person->escape();
    EXPECT_FALSE(person->showsText(question));
    EXPECT_EQ(storedStatus(mail.id), YSubscriptionStatus::active) << "Escape keeps the subscription";
    EXPECT_TRUE(person->showsText(t("Active"), rowOf(u"Maildrift"_s)));

    ASSERT_TRUE(person->clickNamed(u"actionsButton"_s, rowOf(u"Maildrift"_s)));
    ASSERT_TRUE(person->clickText(item));
    ASSERT_TRUE(person->clickText(t("Keep subscription")));
    EXPECT_EQ(storedStatus(mail.id), YSubscriptionStatus::active);

    ASSERT_TRUE(person->clickNamed(u"actionsButton"_s, rowOf(u"Maildrift"_s)));
    ASSERT_TRUE(person->clickText(item));
    // The first click on these words chose the menu's entry; this second one is meant for the
    // button of the dialog it opened.
    ASSERT_TRUE(person->clickText(item)) << "the dialog's own button";
    EXPECT_EQ(storedStatus(mail.id), YSubscriptionStatus::canceled);
    QQuickItem* canceled = rowOf(u"Maildrift"_s);
    ASSERT_NE(canceled, nullptr);
    // The pill's label property holds the English key in both languages, hence no t() here. What
    // the person reads is checked further down with the translated word.
    EXPECT_EQ(findItem(canceled, u"statusPill"_s)->property("label").toString(), u"Canceled"_s);
    ASSERT_TRUE(person->clickNamed(u"actionsButton"_s, canceled));
    EXPECT_FALSE(entryEnabled(u"cancelSubscriptionItem"_s)) << "Cancel subscription on a canceled subscription";
    EXPECT_TRUE(entryEnabled(u"setActiveItem"_s));
    person->escape();
    EXPECT_TRUE(person->showsText(t("Canceled"), canceled));
    // Without this, the check above would also pass in German if the word had no translation and
    // both sides stayed English.
    if (language() != u"en"_s) {
        EXPECT_NE(t("Canceled"), u"Canceled"_s);
    }
    shoot(u"canceled-"_s + language());
}

// Added, paid early, set back, paid, skipped, canceled and deleted by mouse: each change's banner says that
// change, the row's Next names the bill still to pay, and no step leaves a QML warning.
TEST_P(SubscriptionPerson, EachPaymentChangeSaysItsOwnOutcomeFromAddingToDeleting)
{
    open();
    // The expected dates are built with the screen's own preferences and the row's own formatter,
    // so the comparisons hold in either language's date format.
    const LocalePreferences preferences = screen->localePreferences();
    auto day = [&](const QString& key) { return SubscriptionRowTexts::shownDay(key, language(), preferences); };
    // The text of the outcome strip, or empty when the strip or its text is missing or hidden.
    // Asked anew each time, as the strip can come and go between steps.
    auto banner = [&] {
        QQuickItem* strip = person->named(u"subscriptionMessages"_s);
        QQuickItem* text = strip ? findItem(strip, u"statusText"_s) : nullptr;
        return text && text->isVisible() ? text->property("text").toString() : QString();
    };

    // Added through the editor, its first bill next month.
    QQuickItem* editor = person->named(u"editorScroll"_s);
    ASSERT_TRUE(person->click(findItem(editor, u"providerInput"_s)));
    person->type(u"Notegrove"_s);
    // A click into this field opens its suggestions, so Escape is pressed before the mouse moves
    // on to the amount.
    person->escape();
    ASSERT_TRUE(person->click(findItem(editor, u"amountInput"_s)));
    person->type(u"10"_s);
    // Given to the model directly instead of through the calendar. Noon keeps the day the same in
    // nearby time zones: 12:00 in Berlin on 2 April is 10:00 UTC, still 2 April.
    screen->subscriptions()->setDraftNextBillingDate(QDateTime(QDate(2025, 4, 2), QTime(12, 0), kBerlin));
    QQuickItem* add = findItem(editor, u"addButton"_s);
    // The add button is enabled for a complete draft; if it is not, the message gives the problem
    // with the amount.
    ASSERT_TRUE(add && add->isEnabled()) << screen->subscriptions()->draftAmountProblem().toStdString();
    ASSERT_TRUE(person->click(add));
    ASSERT_TRUE(QTest::qWaitFor([&] { return rowOf(u"Notegrove"_s) != nullptr; }, 2000));
    QList<YSubscription> stored = store->listSubscriptions(FinanceContext::project(project)).subscriptions;
    ASSERT_EQ(stored.size(), 1);
    // The typed 10 is read as whole dollars or euros and stored as 1000 minor units.
    EXPECT_EQ(stored[0].currentAmountMinor, 1000);

    // Paid early: the bill of 2 April is paid, and the row's Next is the one after it.
    ASSERT_TRUE(person->clickNamed(u"markPaidButton"_s, rowOf(u"Notegrove"_s)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !banner().isEmpty(); }, 2000));
    // The banner names the day the bill was due, 2 April, and not the pinned today on which it was
    // paid.
    EXPECT_EQ(banner(), t("%1 marked paid for %2.").arg(u"Notegrove"_s, day(u"2025-04-02"_s)));
    stored = store->listSubscriptions(FinanceContext::project(project)).subscriptions;
    ASSERT_TRUE(stored[0].nextBillingOn.has_value());
    // One month on from the bill just paid: 2 April becomes 2 May, although the payment was made
    // on 14 March.
    EXPECT_EQ(*stored[0].nextBillingOn, u"2025-05-02"_s);
    // Here the row gives the day of payment, which is the pinned clock's 14 March.
    EXPECT_TRUE(person->showsText(t("Paid %1").arg(day(u"2025-03-14"_s)), rowOf(u"Notegrove"_s)));
    // Compared from the start only, so the row may add more after the date.
    EXPECT_TRUE(findItem(rowOf(u"Notegrove"_s), u"nextText"_s)->property("text").toString().startsWith(
        t("Next %1").arg(day(u"2025-05-02"_s))))
        << "the bill just paid is no longer next";

    // Set back to pending: the paid banner goes, this change's own outcome takes its place.
    ASSERT_TRUE(person->clickNamed(u"occurrenceStatusButton"_s, rowOf(u"Notegrove"_s)));
    ASSERT_TRUE(person->clickText(t("Set Pending")));
    const QString paid = t("%1 marked paid for %2.").arg(u"Notegrove"_s, day(u"2025-04-02"_s));
    // A banner is already standing from the payment, so waiting for one that is not empty would
    // end at once; the wait is for a text other than the old one.
    ASSERT_TRUE(QTest::qWaitFor([&] { return banner() != paid; }, 2000)) << "the paid banner stays after Set Pending";
    EXPECT_EQ(banner(), t("%1 set to pending for %2.").arg(u"Notegrove"_s, day(u"2025-04-02"_s)));
    EXPECT_FALSE(person->showsText(paid));

    // Paid again, then skipped.
    ASSERT_TRUE(person->clickNamed(u"markPaidButton"_s, rowOf(u"Notegrove"_s)));
    // Waits until the row offers the button for a settled bill, as the click that follows needs
    // it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return findItem(rowOf(u"Notegrove"_s), u"occurrenceStatusButton"_s)->isVisible(); }, 2000));
    ASSERT_TRUE(person->clickNamed(u"occurrenceStatusButton"_s, rowOf(u"Notegrove"_s)));
    ASSERT_TRUE(person->clickText(t("Skip")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return banner() == t("%1 skipped for %2.").arg(u"Notegrove"_s, day(u"2025-04-02"_s)); }, 2000))
        << banner().toStdString();
    // A skipped bill shows its due day, 2 April, where a paid one shows the day of payment.
    EXPECT_TRUE(person->showsText(t("Skipped %1").arg(day(u"2025-04-02"_s)), rowOf(u"Notegrove"_s)));

    // Canceled on purpose, then deleted.
    ASSERT_TRUE(person->clickNamed(u"actionsButton"_s, rowOf(u"Notegrove"_s)));
    ASSERT_TRUE(person->clickText(t("Cancel subscription")));
    // The same words as the line before: first the menu's entry, then the dialog's confirming
    // button.
    ASSERT_TRUE(person->clickText(t("Cancel subscription")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return person->showsText(t("Canceled"), rowOf(u"Notegrove"_s)); }, 2000));
    EXPECT_TRUE(banner().isEmpty()) << "the status change leaves no earlier outcome standing";
    ASSERT_TRUE(person->clickNamed(u"actionsButton"_s, rowOf(u"Notegrove"_s)));
    ASSERT_TRUE(person->clickText(t("Delete")));
    // Deleting asks as well; the row and the stored subscription go after this confirmation.
    ASSERT_TRUE(person->clickNamed(u"confirmDelete"_s));
    ASSERT_TRUE(QTest::qWaitFor([&] { return rowOf(u"Notegrove"_s) == nullptr; }, 2000));
    EXPECT_TRUE(store->listSubscriptions(FinanceContext::project(project)).subscriptions.isEmpty());
    EXPECT_TRUE(person->warnings().isEmpty()) << person->warnings().join(u'\n').toStdString();
}

// Paying a subscription moves its next bill, and the table is in billing order: the row below moves up under the
// pointer and the keyboard. A habitual double click, quick or slow, and Return pressed twice pay only the bill
// the person aimed at, the banner names it, and the keyboard stays on that subscription at its new place.
TEST_P(SubscriptionPerson, ADoubleClickOrASecondReturnPaysOnlyTheBillAimedAt)
{
    // One way of pressing twice, with the due days of the two subscriptions it is tried on.
    struct Aim {
        const char* name;
        int intervalMs;
        bool byKeyboard;
        // The pair's bills: the first one's next bill after paying is later than the second one's.
        QString first;
        QString second;
    };
    // The days of a pair follow each other, and no other pair falls between them, so the second
    // subscription starts directly below the first and moves up into its place when the first is
    // paid.
    const Aim aims[] = {
        {"quick double click", PersonWindow::quickDoubleClickMs, false, u"2025-03-20"_s, u"2025-03-21"_s},
        {"slow double click", PersonWindow::slowDoubleClickMs, false, u"2025-03-17"_s, u"2025-03-18"_s},
        {"Return twice", PersonWindow::quickDoubleClickMs, true, u"2025-03-15"_s, u"2025-03-16"_s},
    };
    QList<std::pair<YSubscription, YSubscription>> pairs;
    for (const Aim& aim : aims) {
        // The first word of the name, quick, slow or Return, makes each subscription's name
        // unique, so rowOf() finds one row for it.
        const QString suffix = QString::fromLatin1(aim.name).section(u' ', 0, 0);
        // These are copies taken at creation: their nextBillingOn keeps the due day from before
        // the payment, which the expected banner needs later on.
        pairs.append({subscribe(u"Notegrove "_s + suffix, 1000, u"USD"_s, aim.first),
                      subscribe(u"Maildrift "_s + suffix, 1800, u"USD"_s, aim.second)});
    }
    open();
    const LocalePreferences preferences = screen->localePreferences();
    // Counts the paid bills in the store with no limit on dates, so a bill of a later month paid
    // by mistake would show up too.
    auto paidOf = [&](const YSubscription& s) {
        int paid = 0;
        for (const YSubscriptionPaymentOccurrence& o : store->listSubscriptionPaymentOccurrences(s.id, std::nullopt, std::nullopt))
            paid += o.status == YSubscriptionPaymentOccurrenceStatus::paid ? 1 : 0;
        return paid;
    };
    auto banner = [&] {
        QQuickItem* strip = person->named(u"subscriptionMessages"_s);
        QQuickItem* text = strip ? findItem(strip, u"statusText"_s) : nullptr;
        return text && text->isVisible() ? text->property("text").toString() : QString();
    };

    // The pairs share one store and one window, and nothing is set back between rounds; earlier
    // payments stay and are counted in the checks below.
    for (qsizetype k = 0; k < pairs.size(); ++k) {
        const Aim& aim = aims[k];
        SCOPED_TRACE(aim.name);
        const YSubscription& aimed = pairs[k].first;
        const YSubscription& below = pairs[k].second;
        QQuickItem* row = rowOf(aimed.name);
        ASSERT_NE(row, nullptr);
        QQuickItem* markPaid = findItem(row, u"markPaidButton"_s);
        ASSERT_NE(markPaid, nullptr);
        if (aim.byKeyboard) {
            // The limit of 80 ends the loop if Tab never reaches the button; the assertion after
            // it then fails instead of the test hanging.
            for (int presses = 0; presses < 80 && window->activeFocusItem() != markPaid; ++presses)
                person->tab();
            ASSERT_EQ(window->activeFocusItem(), markPaid) << "Tab reaches the row's Mark paid";
            person->pressTwice(Qt::Key_Return, aim.intervalMs);
        } else {
            ASSERT_TRUE(person->doubleClick(markPaid, aim.intervalMs));
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return banner() == t("%1 marked paid for %2.").arg(aimed.name, SubscriptionRowTexts::shownDay(*aimed.nextBillingOn, language(), preferences)); }, 2000))
            << "the banner names the subscription aimed at: " << banner().toStdString();
        EXPECT_EQ(paidOf(aimed), 1) << "the bill aimed at is paid once";
        EXPECT_EQ(paidOf(below), 0) << "the row that moved into its place is not paid";
        // Looks at the other pairs too, so a stray second press is noticed wherever it lands. In
        // the second round, k = 1, the aimed subscriptions must have 1, 1 and 0 paid bills, and
        // the lower ones none.
        for (qsizetype other = 0; other < pairs.size(); ++other) {
            EXPECT_EQ(paidOf(pairs[other].first), other <= k ? 1 : 0) << pairs[other].first.name.toStdString();
            if (other != k) {
                EXPECT_EQ(paidOf(pairs[other].second), 0) << pairs[other].second.name.toStdString();
            }
        }
        const QList<QQuickItem*> rows = visibleItems(window->contentItem(), u"subscriptionRow"_s);
        EXPECT_LT(rows.indexOf(rowOf(below.name)), rows.indexOf(rowOf(aimed.name))) << "the pair swapped places";
        QQuickItem* focus = window->activeFocusItem();
        ASSERT_NE(focus, nullptr);
        // Focus on any control inside the row will do, since paying can change which of its
        // buttons are offered.
        EXPECT_TRUE(rowOf(aimed.name)->isAncestorOf(focus))
            << "the keyboard stays on the subscription paid, not on " << focus->objectName().toStdString() << " "
            << focus->property("text").toString().toStdString();
        QQuickItem* ring = findItem(focus, u"focusRing"_s);
        EXPECT_TRUE(ring && ring->isVisible()) << "its ring is drawn";
    }
    shoot(u"double-click-"_s + language());
}

// A bill paid elsewhere while the row still shows it pending: "Mark paid" is refused, and no number of tries can
// pay it again, so the refusal stands without a Retry, and nothing more is booked.
TEST_P(SubscriptionPerson, APaymentTheStoreRefusesOffersNoRetry)
{
    const YSubscription notegrove = subscribe(u"Notegrove"_s, 1000, u"USD"_s, u"2025-03-20"_s);
    CreateSubscriptionPaymentOccurrenceBody bill;
    bill.id = QUuid::createUuid();
    bill.dueOn = u"2025-03-20"_s;
    bill.status = YSubscriptionPaymentOccurrenceStatus::pending;
    const YSubscriptionPaymentOccurrence pending = store->createSubscriptionPaymentOccurrence(notegrove.id, bill);
    open();
    ASSERT_NE(rowOf(u"Notegrove"_s), nullptr);
    // Paid behind the screen's back, and after open() on purpose: done earlier, the row would load
    // the bill as paid and there would be nothing left to refuse.
    store->paySubscriptionPaymentOccurrence(pending.id, notegrove.id, u"2025-03-14"_s);
    ASSERT_TRUE(person->clickNamed(u"markPaidButton"_s, rowOf(u"Notegrove"_s)));
    ASSERT_TRUE(person->waitForNamed(u"errorBanner"_s));
    QQuickItem* strip = person->named(u"subscriptionMessages"_s);
    ASSERT_NE(strip, nullptr);
    EXPECT_TRUE(person->showsText(t(SubscriptionBoardModel::alreadyPaidMessage()), strip));
    if (language() != u"en"_s) {
        EXPECT_NE(t(SubscriptionBoardModel::alreadyPaidMessage()), SubscriptionBoardModel::alreadyPaidMessage())
            << "the refusal reads in the person's language";
    }
    EXPECT_FALSE(person->showsText(t("Retry"), strip)) << "a Retry that can only be refused again";
    const QList<YSubscriptionPaymentOccurrence> stored =
        store->listSubscriptionPaymentOccurrences(notegrove.id, std::nullopt, std::nullopt);
    // Still one bill, so the refused attempt has not booked a second one beside it.
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(stored.first().status, YSubscriptionPaymentOccurrenceStatus::paid);
}

// The provider suggestions belong to their field: Tab out of it, or a click elsewhere, closes them, so they never
// stay over the rows and the banner while the keyboard is in the next field.
TEST_P(SubscriptionPerson, TheProviderSuggestionsCloseWhenTheKeyboardLeavesTheirField)
{
    open();
    QQuickItem* editor = person->named(u"editorScroll"_s);
    ASSERT_NE(editor, nullptr);
    // Searched among the window's QObject children, because findItem() walks visual items and a
    // popup is not one of those.
    QObject* suggestions = window->findChild<QObject*>(u"providerSuggestions"_s);
    ASSERT_NE(suggestions, nullptr);
    const auto opened = [&] { return suggestions->property("visible").toBool(); };
    for (const char* way : {"Tab", "a click elsewhere"}) {
        SCOPED_TRACE(way);
        // Each round starts by opening the suggestions again, as the round before has closed them.
        ASSERT_TRUE(person->click(findItem(editor, u"providerInput"_s)));
        ASSERT_TRUE(opened()) << "the field offers its providers";
        // Compares the characters; a plain comparison of two char pointers would compare
        // addresses.
        if (way == std::string_view("Tab")) {
            person->tab();
            // Makes sure the keyboard has really left the field, or the check below would say
            // nothing about leaving it.
            ASSERT_NE(window->activeFocusItem(), findItem(editor, u"providerInput"_s));
        } else {
            ASSERT_TRUE(person->click(findItem(editor, u"amountInput"_s)));
        }
        EXPECT_FALSE(opened()) << "the suggestions stay open after the keyboard left their field";
    }
}

// A net of the most digits a month reaches, negative, stays inside the Cashflow card at the smallest window.
TEST_P(SubscriptionPerson, ALargeNegativeNetStaysInsideTheCashflowCard)
{
    // Expenses of 9,876,543.21 in March and 1,234,567.89 in February add up to a net of minus
    // 11,111,111.10. Neither amount alone contains 111, while the sum does in both languages'
    // grouping, so the wait below ends when both months are counted.
    for (const auto& [amount, day] : {std::pair{qint64(987654321), u"2025-03-10"_s}, std::pair{qint64(123456789), u"2025-02-10"_s}}) {
        CreateFinanceRecordBody body;
        body.id = QUuid::createUuid();
        body.context = FinanceContext::project(project);
        body.type = YFinanceRecordType::expense;
        body.title = u"Studio lease"_s;
        body.amountMinor = amount;
        body.currency = u"USD"_s;
        body.occurredOn = day;
        store->createFinanceRecord(body);
    }
    open(u"Overview"_s);
    ASSERT_TRUE(person->waitForNamed(u"trendNet"_s));
    QQuickItem* net = person->named(u"trendNet"_s);
    QQuickItem* card = person->named(u"trendCard"_s);
    ASSERT_TRUE(net && card);
    ASSERT_TRUE(QTest::qWaitFor([&] { settle(); return net->property("text").toString().contains(u"111"_s); }, 2000))
        << net->property("text").toString().toStdString();
    settle();
    // The text may be narrower than its item, so the box ends where the drawn text ends. Text
    // wider than the item is left to the check of contentWidth.
    const QRectF drawn = net->mapRectToScene(QRectF(0, 0, std::min(net->width(), net->property("contentWidth").toReal()), net->height()));
    const QRectF inside = card->mapRectToScene(QRectF(0, 0, card->width(), card->height()));
    EXPECT_LE(drawn.right(), inside.right() + 0.5) << net->property("text").toString().toStdString();
    EXPECT_LE(net->property("contentWidth").toReal(), net->width() + 0.5) << "the net is drawn inside its own width";
    EXPECT_EQ(cut(net), QString());
    // A shortened text would fit its width and pass the checks above, so it is ruled out
    // separately.
    EXPECT_FALSE(net->property("truncated").toBool()) << "the card has room for the net whole; the subtitle gives way";
    shoot(u"cashflow-net-"_s + language());
}

// Amounts of seven digits and more, in the person's own numbers (1.234.567,89 in German), beside titles longer
// than their rows and a negative net of as many: every amount of Top expenses is whole inside its row, all ending
// at one edge, and the Cashflow summary's nets end before its chart, in a flat light and a glass preset.
TEST_P(SubscriptionPerson, LargeAmountsOfTheOverviewStayWholeInsideTheirRows)
{
    if (language() == u"de"_s)
        setCurrentLocale(u"de_DE"_s, NumberFormatStyle::dotComma);
    // Its destructor puts the locale back even when an ASSERT_ leaves the test early, so the next
    // test does not start with German numbers.
    const struct Restore {
        ~Restore() { setCurrentLocale({}, std::nullopt); }
    } restore;
    // From 48.00 to 1,234,567.89, so short and long amounts must line up; together 2,224,670.21,
    // which gives the summary a negative net of seven digits as well.
    const std::pair<qint64, QString> spends[] = {
        {123456789, u"Studio lease"_s},
        {120000, u"Accounting review for the whole of the fiscal year and its audit"_s},
        {98765432, u"Design tool licences for every seat of the studio and the agency"_s},
        {120000, u"Online storage"_s},
        {4800, u"Stock media licence"_s},
    };
    for (const auto& [amount, title] : spends) {
        CreateFinanceRecordBody body;
        body.id = QUuid::createUuid();
        body.context = FinanceContext::project(project);
        body.type = YFinanceRecordType::expense;
        body.title = title;
        body.amountMinor = amount;
        body.currency = u"USD"_s;
        body.occurredOn = u"2025-03-10"_s;
        store->createFinanceRecord(body);
    }
    open(u"Overview"_s);
    for (const ThemePreset preset : {ThemePreset::lightCalm, ThemePreset::yorvaneDarkGlassy}) {
        SCOPED_TRACE(wireString(preset).toStdString());
        // Changed while the window is open; the base fixture restores the earlier preset in
        // TearDown.
        YTheme::setCurrentPreset(preset);
        ASSERT_TRUE(QTest::qWaitFor([&] { settle(); return visibleItems(window->contentItem(), u"topItem"_s).size() >= 4; }, 2000));
        QList<qreal> ends;
        for (QQuickItem* row : visibleItems(window->contentItem(), u"topItem"_s)) {
            QQuickItem* amount = findItem(row, u"topItemAmount"_s);
            ASSERT_NE(amount, nullptr);
            const QString text = amount->property("text").toString();
            SCOPED_TRACE(text.toStdString());
            EXPECT_FALSE(amount->property("truncated").toBool());
            // Where the drawn digits end, not where their item ends, as the item can be wider than
            // its text.
            const qreal end = amount->mapToScene(QPointF(amount->property("contentWidth").toReal(), 0)).x();
            EXPECT_LE(end, row->mapToScene(QPointF(row->width(), 0)).x() - 4) << "the amount touches its row's edge";
            EXPECT_EQ(cut(amount), QString());
            ends.append(end);
        }
        // The first row is the reference for the others, within one pixel; the message counts rows
        // from 1.
        for (qsizetype i = 1; i < ends.size(); ++i)
            EXPECT_NEAR(ends[i], ends.first(), 1.0) << "row " << i + 1;
        // The Cashflow summary's nets end inside their column, before the line and the chart beside it.
        const QList<QQuickItem*> rows = visibleItems(window->contentItem(), u"summaryRow"_s);
        ASSERT_EQ(rows.size(), 3);
        for (QQuickItem* row : rows) {
            QQuickItem* net = findItem(row, u"summaryAmount"_s);
            ASSERT_NE(net, nullptr);
            SCOPED_TRACE(net->property("text").toString().toStdString());
            // Measured in the row's own coordinates, so the row's width is the limit wherever the
            // row stands in the window.
            const qreal end = net->mapToItem(row, QPointF(net->property("contentWidth").toReal(), 0)).x();
            EXPECT_LE(end, row->width() + 0.5) << "the net runs out of its column towards the chart";
            EXPECT_EQ(cut(net), QString());
        }
        // Both presets pass the same name; shoot() adds the preset's own, so the second picture
        // does not replace the first.
        shoot(u"large-amounts-"_s + language());
    }
}

// Checks both chip strips for chips cut off at the side, whether by the window or by a strip that
// scrolls, before anything is clicked that could move them.
TEST_P(SubscriptionPerson, PaymentHistoryOfAProjectShowsEveryChipWholeAndAllIsPicked)
{
    open(u"Payment History"_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return person->named(u"periodChips"_s) != nullptr; }, 2000));
    const char* periods[] = {"1m", "3m", "6m", "9m", "12m", "ytd", "year", "all"};
    for (const char* period : periods) {
        SCOPED_TRACE(period);
        EXPECT_EQ(cut(findItem(window->contentItem(), u"period_"_s + QLatin1String(period))), QString());
    }
    for (const char* kind : {"all", "income", "expense", "subscription"}) {
        SCOPED_TRACE(kind);
        EXPECT_EQ(cut(findItem(window->contentItem(), u"kind_"_s + QLatin1String(kind))), QString());
    }
    shoot(u"payment-history-"_s + language());
    ASSERT_TRUE(person->click(findItem(window->contentItem(), u"period_all"_s)));
    // Searched within the period strip, since the kind chips have an entry for all as well.
    EXPECT_TRUE(person->showsText(t("All"), person->named(u"periodChips"_s)));
    EXPECT_TRUE(person->warnings().isEmpty()) << person->warnings().join(u'\n').toStdString();
}

TEST_P(SubscriptionPerson, TheSubscriptionEditorKeepsItsAddButtonAndItsHintWhole)
{
    open();
    QQuickItem* editor = person->named(u"editorScroll"_s);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(cut(findItem(editor, u"addButton"_s)), QString());
    QQuickItem* provider = findItem(editor, u"providerInput"_s);
    ASSERT_NE(provider, nullptr);
    EXPECT_EQ(cut(provider), QString());
    // The placeholder is read whole: the field is as wide as its hint and its paddings.
    const QFontMetricsF metrics(provider->property("font").value<QFont>());
    // The width the hint needs in the field's own font, plus the paddings, which take their share
    // of the field's width. Measured from the shown text, so a longer German hint asks for a wider
    // field.
    const double needed = metrics.horizontalAdvance(provider->property("placeholderText").toString())
                        + provider->property("leftPadding").toReal() + provider->property("rightPadding").toReal();
    EXPECT_GE(provider->width() + 0.5, needed) << provider->property("placeholderText").toString().toStdString();
    shoot(u"subscription-editor-"_s + language());
}

TEST_P(SubscriptionPerson, TheRecordEditorsKeepTheirButtonAndTheirTitleHintWhole)
{
    open(u"Income"_s);
    for (const char* section : {"Income", "Expenses"}) {
        SCOPED_TRACE(section);
        // The first round clicks the tab that is already open, which lets both editors go through
        // the same steps.
        ASSERT_TRUE(person->clickText(t(QString::fromLatin1(section)), person->named(u"sectionTabs"_s)));
        const QString name = section == std::string_view("Income") ? u"incomeEditor"_s : u"expenseEditor"_s;
        ASSERT_TRUE(QTest::qWaitFor([&] { return person->named(name) != nullptr; }, 2000));
        QQuickItem* editor = person->named(name);
        EXPECT_EQ(cut(findItem(editor, u"saveButton"_s)), QString());
        QQuickItem* title = findItem(editor, u"titleInput"_s);
        ASSERT_NE(title, nullptr);
        const QFontMetricsF metrics(title->property("font").value<QFont>());
        EXPECT_GE(title->width() + 0.5, metrics.horizontalAdvance(title->property("placeholderText").toString()))
            << title->property("placeholderText").toString().toStdString();
        shoot(u"record-editor-"_s + name + u'-' + language());
    }
}

// The last argument turns the language code into the end of each test's name. Google Test allows
// only letters, digits and underscores there, so a code with a hyphen would have to be rewritten
// first.
INSTANTIATE_TEST_SUITE_P(Languages, SubscriptionPerson, ::testing::Values("en", "de"),
                         [](const auto& info) { return std::string(info.param); });

} // namespace
} // namespace yorvane::test
