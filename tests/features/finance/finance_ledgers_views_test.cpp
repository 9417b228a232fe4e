// The investments and savings panel over the loopback backend: it loads without a QML warning, a selected
// holding opens its detail with its history, the composers open, archiving asks first, goal cards show their
// percent or "No target", and pictures in a light and a dark preset go to YORVANE_UI_RENDER_DIR when it is set.

#include "finance_store_fixtures.h"

#include "backend/backend_fixture.h"
#include "core/async.h"
#include "core/text_limits.h"
#include "core/ids.h"
#include "features/finance/finance_board_screen.h"
#include "features/finance/finance_investments_model.h"
#include "features/finance/finance_savings_model.h"
#include "features/kit/view_ids.h"
#include "localization/app_localization.h"
#include "localization/localization_environment.h"
#include "model/current_locale.h"
#include "model/wire_enum.h"
#include "store/cloud/cloud_project_data_store.h"
#include "store/data_store_handle.h"
#include "store/local/local_demo_access.h"
#include "store/local/local_project_data_store.h"
#include "support/colour_contrast.h"
#include "support/person_window.h"
#include "support/printers.h"
#include "support/qml_loader.h"
#include "ui/y_theme.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QJsonArray>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace Qt::StringLiterals;

namespace yorvane::test {
namespace {

// Name, currency and result vary; the other figures stay fixed. The percent fits a result of 190
// (190 / 1010 = 18.8 %) and does not follow another one. The symbol is the first four letters in
// capitals, so "Bitcoin" becomes "BITC".
QJsonObject holdingJson(const QUuid& id, const QString& name, const QString& currency, const QString& result)
{
    return {{u"id"_s, ids::lower(id)},        {u"asset_name"_s, name},         {u"asset_symbol"_s, name.left(4).toUpper()},
            {u"asset_class"_s, u"stock"_s}, {u"currency"_s, currency},         {u"quantity"_s, u"10"_s},
            {u"buy_price"_s, u"100"_s},     {u"fees"_s, u"10"_s},              {u"include_in_savings"_s, true},
            {u"total_cost"_s, u"1010"_s},   {u"current_price"_s, u"120"_s},    {u"current_value"_s, u"1200"_s},
            {u"unrealized_gain_loss"_s, result}, {u"unrealized_gain_loss_percent"_s, 18.8}};
}

QJsonObject goalJson(const QUuid& id, const QString& name, const QString& saved, const QJsonValue& target)
{
    QJsonObject goal{{u"id"_s, ids::lower(id)}, {u"name"_s, name}, {u"current_amount"_s, saved},
                     {u"currency"_s, u"eur"_s}, {u"target_date"_s, u"2025-12-31"_s}};
    // A goal without a target has no target_amount key at all, rather than a null or a zero.
    if (!target.isNull())
        goal.insert(u"target_amount"_s, target);
    return goal;
}

// SetUp scripts the backend before a window exists, and show() then builds the window and fills
// the three pointers, which are null until then. A test that needs other replies or another number
// format sets them before show(). The demo test at the end builds its own window and leaves the
// pointers alone.
class LedgerViews : public FinanceViewsTest<FinanceCloudTest> {
protected:
    void SetUp() override
    {
        FinanceViewsTest::SetUp();
        // The totals are those of three equal holdings: 3 × 1010 = 3030 and 3 × 1200 = 3600, with
        // 570 between them. The three results differ in sign, so a gain, a loss and a zero are all
        // drawn.
        backend.on(u"GET"_s, u"finance/investments/summary"_s,
                   ScriptedReply::envelope(QJsonObject{
                       {u"total_cost"_s, u"3030"_s},
                       {u"total_current_value"_s, u"3600"_s},
                       {u"unrealized_gain_loss"_s, u"570"_s},
                       {u"holdings"_s, QJsonArray{holdingJson(kFirst, u"Acme Robotics"_s, u"eur"_s, u"190"_s),
                                                  holdingJson(kSecond, u"Bitcoin"_s, u"eur"_s, u"-40"_s),
                                                  holdingJson(QUuid::createUuid(), u"Gold"_s, u"eur"_s, u"0"_s)}}}));
        // The first holding has one movement and the second has none, so the tests can show a
        // filled history and an empty one.
        const QJsonObject buy{{u"id"_s, ids::lower(QUuid::createUuid())}, {u"holding_id"_s, ids::lower(kFirst)},
                              {u"type"_s, u"buy"_s}, {u"quantity"_s, u"10"_s}, {u"unit_price"_s, u"100"_s},
                              {u"fees"_s, u"10"_s}, {u"currency"_s, u"EUR"_s}, {u"occurred_at"_s, u"2025-01-02T10:00:00.000Z"_s}};
        backend.on(u"GET"_s, u"finance/investments/holdings/"_s + ids::lower(kFirst) + u"/transactions"_s,
                   ScriptedReply::envelope(QJsonObject{{u"transactions"_s, QJsonArray{buy}}}));
        backend.on(u"GET"_s, u"finance/investments/holdings/"_s + ids::lower(kSecond) + u"/transactions"_s,
                   ScriptedReply::envelope(QJsonObject{{u"transactions"_s, QJsonArray{}}}));
        backend.on(u"DELETE"_s, u"finance/investments/holdings/"_s + ids::lower(kFirst),
                   ScriptedReply::envelope(QJsonObject{}));
        // The sums agree: the goals hold 1 + 2099 = 2100 in cash, and with 3600 in investments
        // that makes 5700. Saving 1 of 8 is 12.5 %, chosen so that the card has to round; the
        // second goal has no target.
        backend.on(u"GET"_s, u"finance/savings/summary"_s,
                   ScriptedReply::envelope(QJsonObject{
                       {u"cash_savings_total"_s, u"2100"_s},
                       {u"investment_savings_total"_s, u"3600"_s},
                       {u"total_savings"_s, u"5700"_s},
                       {u"goals"_s, QJsonArray{goalJson(kGoal, u"Emergency fund"_s, u"1"_s, u"8"_s),
                                               goalJson(QUuid::createUuid(), u"Rainy day"_s, u"2099"_s, QJsonValue())}}}));
        backend.on(u"GET"_s, u"finance/savings/goals/"_s + ids::lower(kGoal) + u"/transactions"_s,
                   ScriptedReply::envelope(QJsonObject{{u"transactions"_s, QJsonArray{}}}));
    }
    // Loads the panel inside a scrolling window and hands back the window, or null when the QML
    // did not load. The callers assert on the result and print the loader's warnings, so a broken
    // import shows its reason.
    QQuickWindow* show()
    {
        // The store is a required property, so it has to be given as an initial property when the
        // window is created. The Flickable is the window's first item, which the calendar test
        // relies on, and "ledger" is the name the panel is found by.
        showInline(
            "import QtQuick\nimport QtQuick.Controls.Basic\nimport Yorvane.UI\nimport Yorvane.Kit\nimport Yorvane.Localization\n"
            "import Yorvane.Finance\n"
            "Window {\n id: shown; width: 1280; height: 820; visible: true; color: YTheme.background\n"
            " required property dataStoreHandle theStore\n"
            " Flickable { anchors.fill: parent; contentHeight: ledger.implicitHeight + 40; clip: true\n"
            "  FinanceInvestmentsAndSavingsPanel { id: ledger; objectName: \"ledger\"; x: 24; y: 16;"
            " width: shown.width - 48; store: shown.theStore; preferredCurrency: \"USD\" } }\n}\n",
            {{u"theStore"_s, QVariant::fromValue(DataStoreHandle(store))}});
        if (!window)
            return nullptr;
        panel = findItem(window->contentItem(), u"ledger"_s);
        // The models are read from the panel, so a test drives the same objects the QML is bound
        // to. The fixture borrows them and does not delete them.
        investments = panel->property("investments").value<FinanceInvestmentsModel*>();
        savings = panel->property("savings").value<FinanceSavingsModel*>();
        settle();
        return window;
    }

    // GoogleTest makes a new fixture object for each test, so these ids differ between tests but
    // agree within one between the scripted paths, the JSON and the selections.
    const QUuid kFirst = QUuid::createUuid();
    const QUuid kSecond = QUuid::createUuid();
    const QUuid kGoal = QUuid::createUuid();
    QQuickItem* panel = nullptr;
    FinanceInvestmentsModel* investments = nullptr;
    FinanceSavingsModel* savings = nullptr;
};

TEST_F(LedgerViews, ThePortfolioAndTheSavingsShowWhatTheyHoldInBothPresets)
{
    ASSERT_NE(show(), nullptr) << loader.warnings().join(u'\n').toStdString();
    ASSERT_NE(investments, nullptr);
    EXPECT_EQ(investments->rowModel()->count(), 3);
    // The preset is shared by the whole process, so the one in force is kept and put back after
    // the loop.
    const ThemePreset previous = YTheme::currentPreset();
    for (ThemePreset preset : {ThemePreset::lightCalm, ThemePreset::yorvaneDarkGlassy}) {
        SCOPED_TRACE(wireString(preset).toStdString());
        YTheme::setCurrentPreset(preset);
        panel->setProperty("subsection", u"portfolio"_s);
        // On the second pass the tab was last set to history. The check for the actions below
        // therefore also shows that the detail is back on its actions when a holding is selected
        // again.
        QMetaObject::invokeMethod(panel, "selectHolding", Q_ARG(QVariant, viewIdText(kFirst)));
        settle();
        EXPECT_TRUE(shown(u"holdingDetail"_s));
        EXPECT_TRUE(shown(u"holdingActions"_s));
        shoot(u"portfolio-actions"_s);
        panel->setProperty("investmentDetailTab", u"history"_s);
        settle();
        EXPECT_TRUE(shown(u"holdingHistory"_s));
        EXPECT_EQ(investments->historyModel()->count(), 1);
        shoot(u"portfolio-history"_s);

        QMetaObject::invokeMethod(panel, "openInvestmentComposer", Q_ARG(QVariant, true));
        settle();
        EXPECT_FALSE(shown(u"holdingDetail"_s)) << "opening the composer closes the detail";
        EXPECT_TRUE(shown(u"composerFields"_s));
        shoot(u"composer-wide"_s);
        // The composer is drawn at 900 wide as well, then the width goes back to 1280 so that the
        // second preset starts from the same layout.
        window->resize(900, 820);
        settle();
        shoot(u"composer-narrow"_s);
        window->resize(1280, 820);
        panel->setProperty("investmentComposerExpanded", false);

        panel->setProperty("subsection", u"savings"_s);
        QMetaObject::invokeMethod(panel, "selectGoal", Q_ARG(QVariant, viewIdText(kGoal)));
        panel->setProperty("savingsContributionExpanded", true);
        settle();
        EXPECT_TRUE(shown(u"goalDetail"_s));
        EXPECT_TRUE(shown(u"contributionFields"_s));
        shoot(u"savings"_s);
        // The contribution is folded and the goal deselected, so the next preset does not start
        // with them open.
        panel->setProperty("savingsContributionExpanded", false);
        savings->clearSelection();
    }
    YTheme::setCurrentPreset(previous);
    loader.expectClean();
}

// A goal's or a holding's history in which the backend holds one movement whose note is past a name's limit (another
// program wrote it): the other movement is listed, the notice above the history says one could not be read, and the
// movement's note field refuses a paste past the limit with the limit and the length, keeping what it held.
TEST_F(LedgerViews, AMovementWithANotePastItsLimitIsLeftOutToldAndRefusedInItsField)
{
    // One character more than a name may have: with the limit of 300 this is 301, the number the
    // refusal has to give.
    const QString pastLimit(TextLimits::limitOf(TextKind::name) + 1, u'n');
    // Builds a reply of two movements that differ in id and note: one note fits, the other is past
    // the limit. The owner key and the extra fields let the same code serve goals (goal_id,
    // amount) and holdings (holding_id, quantity, unit_price, fees).
    const auto movements = [&](const char* owner, const QUuid& id, const char* type, QJsonObject extra) {
        QJsonArray rows;
        for (const QString& note : {u"Birthday money"_s, pastLimit}) {
            QJsonObject row{{u"id"_s, ids::lower(QUuid::createUuid())}, {QString::fromLatin1(owner), ids::lower(id)},
                            {u"type"_s, QString::fromLatin1(type)}, {u"currency"_s, u"EUR"_s},
                            {u"occurred_at"_s, u"2025-01-02T10:00:00.000Z"_s}, {u"note"_s, note}};
            for (auto it = extra.begin(); it != extra.end(); ++it)
                row.insert(it.key(), it.value());
            rows.append(row);
        }
        return ScriptedReply::envelope(QJsonObject{{u"transactions"_s, rows}});
    };
    // These replies take the place of the ones SetUp scripted for the same paths, so they have to
    // be in place before a history is read.
    backend.on(u"GET"_s, u"finance/savings/goals/"_s + ids::lower(kGoal) + u"/transactions"_s,
               movements("goal_id", kGoal, "deposit", {{u"amount"_s, u"10.00"_s}}));
    backend.on(u"GET"_s, u"finance/investments/holdings/"_s + ids::lower(kFirst) + u"/transactions"_s,
               movements("holding_id", kFirst, "buy",
                         {{u"quantity"_s, u"1"_s}, {u"unit_price"_s, u"100"_s}, {u"fees"_s, u"0"_s}}));
    ASSERT_NE(show(), nullptr) << loader.warnings().join(u'\n').toStdString();
    PersonWindow person(*window, &loader.engine());
    person.show(PersonWindow::compact);
    // The table copies the savings and investments pointers, so it can be built only after show()
    // has filled them. The lambdas run later, one case at a time.
    const struct {
        const char* name;
        std::function<void()> open;
        std::function<void()> toNoteField;
        FinanceLedgerModel* model;
        const char* field;
    } cases[] = {
        {"a goal",
         [&] {
             panel->setProperty("subsection", u"savings"_s);
             QMetaObject::invokeMethod(panel, "selectGoal", Q_ARG(QVariant, viewIdText(kGoal)));
             panel->setProperty("savingsDetailTab", u"history"_s);
         },
         [&] { panel->setProperty("savingsDetailTab", u"actions"_s); }, savings, "savingsNote"},
        {"a holding",
         [&] {
             panel->setProperty("subsection", u"portfolio"_s);
             QMetaObject::invokeMethod(panel, "selectHolding", Q_ARG(QVariant, viewIdText(kFirst)));
             panel->setProperty("investmentDetailTab", u"history"_s);
         },
         [&] { panel->setProperty("investmentDetailTab", u"actions"_s); }, investments, "movementNote"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.open();
        // The history arrives after the selection, so the notice is waited for. The two rows then
        // split into one listed and one counted as unreadable.
        ASSERT_TRUE(person.waitForNamed(u"historyLeftOutNotice"_s));
        EXPECT_TRUE(person.showsText(u"1 record could not be read and is not shown."_s));
        EXPECT_EQ(c.model->historyModel()->count(), 1) << "the other movement is listed";

        c.toNoteField();
        settle();
        QQuickItem* field = item(QString::fromLatin1(c.field));
        ASSERT_NE(field, nullptr);
        // Each ledger field names its input "ledgerInput", so the search starts at the field and
        // not at the window.
        QQuickItem* input = findItem(field, u"ledgerInput"_s);
        ASSERT_NE(input, nullptr);
        ASSERT_TRUE(person.click(input));
        person.type(u"Gift"_s);
        // Everything is selected first, so the paste would replace "Gift" and leave exactly 301
        // characters. Pasted at the end it would make 305, and the sentence below would not match.
        person.press(Qt::Key_A, Qt::ControlModifier);
        QGuiApplication::clipboard()->setText(pastLimit);
        person.press(Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(input->property("text").toString(), u"Gift"_s) << "the note before the paste stays";
        // The model is checked as well as the input, since a field could show the old text while
        // its binding had already passed on the new one.
        EXPECT_EQ(c.model->property("transactionNote").toString(), u"Gift"_s);
        QQuickItem* refusal = findItem(field, u"textLimitRefusal"_s);
        ASSERT_NE(refusal, nullptr);
        EXPECT_TRUE(refusal->isVisible());
        EXPECT_EQ(refusal->property("text").toString(), u"This text has 301 characters; the limit is 300."_s);
        // Both bottom edges are compared in scene coordinates. A refusal that did not make its
        // field taller would hang out below it and could cover what follows.
        EXPECT_LE(refusal->mapToScene(QPointF(0, refusal->height())).y(),
                  field->mapToScene(QPointF(0, field->height())).y())
            << "the sentence stands inside the field";
        // The note is emptied so that neither the text nor the refusal is carried into the next
        // case.
        person.press(Qt::Key_A, Qt::ControlModifier);
        person.press(Qt::Key_Backspace);
    }
    loader.expectClean();
}

// Opens the four places that hold a date field and checks that the calendar of each field found
// there fits in the window. German is used because its longer words put more strain on the layout.
TEST_F(LedgerViews, EachComposersCalendarOpensInsideTheWindowInGerman)
{
    ASSERT_NE(show(), nullptr) << loader.warnings().join(u'\n').toStdString();
    // The singleton is asked of this engine by its type id, so the language changes in the very
    // object the panel's texts are bound to.
    auto* localization = loader.engine().singletonInstance<LocalizationEnvironment*>(
        qmlTypeId("Yorvane.Localization", 1, 0, "Loc"));
    ASSERT_NE(localization, nullptr);
    localization->setLanguageCode("de");
    // The destructor puts English back on each way out, a failed ASSERT included. It runs before
    // the fixture, and with it the engine, is torn down, so the pointer is still good.
    const struct Restore {
        LocalizationEnvironment* localization;
        ~Restore() { localization->setLanguageCode("en"); }
    } restore{localization};
    settle();
    const struct {
        const char* name;
        std::function<void()> open;
    } cases[] = {
        {"holding composer",
         [&] {
             panel->setProperty("subsection", u"portfolio"_s);
             QMetaObject::invokeMethod(panel, "openInvestmentComposer", Q_ARG(QVariant, true));
             // The composer hands the keyboard to its first field once it is laid out.
             ASSERT_TRUE(QTest::qWaitFor([&] {
                 const QQuickItem* focused = window->activeFocusItem();
                 return focused && focused->objectName() == u"assetField"_s;
             }));
         }},
        {"holding actions",
         [&] {
             panel->setProperty("subsection", u"portfolio"_s);
             QMetaObject::invokeMethod(panel, "selectHolding", Q_ARG(QVariant, viewIdText(kFirst)));
         }},
        {"goal composer",
         [&] {
             panel->setProperty("subsection", u"savings"_s);
             QMetaObject::invokeMethod(panel, "openGoalComposer", Q_ARG(QVariant, true));
         }},
        {"contribution",
         [&] {
             panel->setProperty("subsection", u"savings"_s);
             QMetaObject::invokeMethod(panel, "selectGoal", Q_ARG(QVariant, viewIdText(kGoal)));
             panel->setProperty("savingsContributionExpanded", true);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.open();
        settle();
        const QList<QQuickItem*> fields = dateFields(panel);
        // Without a field the loop below would check nothing and pass.
        ASSERT_FALSE(fields.isEmpty());
        for (QQuickItem* field : fields) {
            // The field is scrolled into sight first, as a person scrolls to it.
            auto* flick = window->contentItem()->childItems().value(0);
            // Mapping to the Flickable's content gives a position that does not depend on how far
            // it is scrolled already.
            const QPointF at = field->mapToItem(flick->property("contentItem").value<QQuickItem*>(), QPointF());
            // The field is brought to 200 below the top edge, within the range that can be
            // scrolled. With content 1500 high in a window of 820 the range is 0 to 680: a field
            // at 1000 asks for 800 and gets 680, one at 100 asks for −100 and gets 0. The inner
            // max keeps the upper bound from going negative when the content is shorter than the
            // window, as std::clamp needs its bounds in order.
            flick->setProperty("contentY", std::clamp(at.y() - 200, 0.0,
                std::max(0.0, flick->property("contentHeight").toDouble() - flick->height())));
            settle();
            // The helper gives back a text, and an empty one means that nothing lies outside;
            // otherwise the failure prints it.
            EXPECT_EQ(calendarOutsideWindow(field), QString());
        }
        // All of it is closed whichever case ran, so the next case does not find the date fields
        // of this one.
        panel->setProperty("investmentComposerExpanded", false);
        panel->setProperty("savingsGoalComposerExpanded", false);
        panel->setProperty("savingsContributionExpanded", false);
        investments->clearSelection();
        savings->clearSelection();
    }
    loader.expectClean();
}

// A German "1.50" in a ledger's money field is no number in 1.234,56: the field says why under it, in the same
// sentence the record editor gives, and says nothing once the amount reads.
TEST_F(LedgerViews, EachLedgerMoneyFieldSaysWhyItRefusesAnAmountInGerman)
{
    // The number format and the language are set separately: this call decides how "1.50" is read,
    // and setLanguageCode below decides the words of the refusal. The format is set before the
    // panel is built.
    setCurrentLocale(u"de_DE"_s, NumberFormatStyle::dotComma);
    // Declared before the language guard below, so it runs after it and is the last of the two to
    // be undone.
    const struct RestoreFormat {
        ~RestoreFormat() { setCurrentLocale({}, std::nullopt); }
    } restoreFormat;
    ASSERT_NE(show(), nullptr) << loader.warnings().join(u'\n').toStdString();
    auto* localization = loader.engine().singletonInstance<LocalizationEnvironment*>(
        qmlTypeId("Yorvane.Localization", 1, 0, "Loc"));
    ASSERT_NE(localization, nullptr);
    localization->setLanguageCode("de");
    const struct Restore {
        LocalizationEnvironment* localization;
        ~Restore() { localization->setLanguageCode("en"); }
    } restore{localization};
    // The expected sentence goes through the same translation table as the field's, so a new
    // German wording does not break the test. The two arguments fill %1 with the decimal comma and
    // %2 with the example "1,50".
    const QString sentence = AppLocalization::localized(u"Use %1 for decimals, for example %2"_s, u"de"_s).arg(u","_s, u"1,50"_s);
    const struct {
        const char* name;
        const char* field;
        std::function<void()> open;
    } cases[] = {
        {"holding quantity", "quantityField",
         [&] {
             panel->setProperty("subsection", u"portfolio"_s);
             QMetaObject::invokeMethod(panel, "openInvestmentComposer", Q_ARG(QVariant, true));
             // The composer hands the keyboard to its first field once it is laid out; the field typed in
             // takes it from there.
             ASSERT_TRUE(QTest::qWaitFor([&] {
                 const QQuickItem* focused = window->activeFocusItem();
                 return focused && focused->objectName() == u"assetField"_s;
             }));
         }},
        {"goal target", "targetField",
         [&] {
             panel->setProperty("subsection", u"savings"_s);
             QMetaObject::invokeMethod(panel, "openGoalComposer", Q_ARG(QVariant, true));
         }},
        {"contribution", "contributionAmount",
         [&] {
             panel->setProperty("subsection", u"savings"_s);
             QMetaObject::invokeMethod(panel, "selectGoal", Q_ARG(QVariant, viewIdText(kGoal)));
             panel->setProperty("savingsContributionExpanded", true);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.open();
        settle();
        QQuickItem* field = item(QString::fromLatin1(c.field));
        ASSERT_NE(field, nullptr);
        ASSERT_TRUE(field->isVisible());
        QQuickItem* input = findItem(field, u"ledgerInput"_s);
        ASSERT_NE(input, nullptr);
        // Typed into the field, as a person does.
        const auto typeIn = [&](const QString& text) {
            click(input);
            ASSERT_TRUE(input->hasActiveFocus()) << "the click gives the field the keyboard";
            QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
            // The character is sent as the event's text with no key code, so the point and the
            // comma arrive the same on any keyboard layout.
            for (const QChar ch : text)
                QTest::sendKeyEvent(QTest::Click, window, Qt::Key_unknown, QString(ch), Qt::NoModifier);
            settle();
        };
        typeIn(u"1.50"_s);
        // The refusal is looked up after the wrong amount is typed, then the same item is asked
        // again once "1,50" stands in the field: it has to hide, not just change its text.
        QQuickItem* problem = findItem(field, u"amountProblemText"_s);
        ASSERT_NE(problem, nullptr) << "the field has no place for its refusal";
        EXPECT_TRUE(problem->isVisible());
        EXPECT_EQ(problem->property("text").toString(), sentence);
        typeIn(u"1,50"_s);
        EXPECT_FALSE(problem->isVisible()) << problem->property("text").toString().toStdString();
    }
    loader.expectClean();
}

// The box of a tick as a person sees it: the square drawn inside the control.
QQuickItem* tickBox(QQuickItem* item)
{
    // A search in depth that gives back the first match, or null when the control draws no such
    // square.
    for (QQuickItem* child : item->childItems()) {
        // The class name is compared by its start, because a Rectangle extended in QML gets a
        // suffix to its class name. The size limits of 10 to 24 and the equal sides keep out
        // backgrounds, focus frames and thin lines.
        if (QLatin1StringView(child->metaObject()->className()).startsWith(QLatin1StringView("QQuickRectangle"))
            && child->isVisible() && child->width() >= 10 && child->width() <= 24 && child->width() == child->height())
            return child;
        if (QQuickItem* found = tickBox(child))
            return found;
    }
    return nullptr;
}

// How far the empty box's edge stands out from the card beside it, in what the window drew: the strongest
// contrast along the box's left edge against the card just left of the box.
double boxEdgeContrast(QQuickWindow& window, QQuickItem& box)
{
    // The colours are taken from the drawn picture and not from the theme, so transparency and
    // blending count as they do on the screen.
    const QImage drawn = window.grabWindow();
    const QRectF at = box.mapRectToScene(QRectF(0, 0, box.width(), box.height()));
    // The row runs through the middle of the box, clear of rounded corners. Scene coordinates
    // serve as pixel indexes here, which presumes a device pixel ratio of 1.
    const int y = qRound(at.center().y());
    const int left = qFloor(at.left());
    // Three pixels to the left lies outside the columns scanned below, so the edge is not compared
    // with itself.
    const QColor card = drawn.pixelColor(left - 3, y);
    // Two equal colours have a contrast of 1, the lowest there is.
    double best = 1;
    // Four columns are tried because an edge may fall between pixels. For a box at 100.5 the left
    // is 100: columns 99 to 102 are scanned and the card is read at 97.
    for (int x = left - 1; x <= left + 2; ++x)
        best = std::max(best, contrast(drawn.pixelColor(x, y), card));
    return best;
}

// The ticks of the holding and goal composers are the design system's checkbox: in every preset the empty box
// stands out from its card at 3:1, and a click or Return ticks it.
TEST_F(LedgerViews, EachLedgerTickShowsItsEmptyBoxOnItsCardInEveryPreset)
{
    ASSERT_NE(show(), nullptr) << loader.warnings().join(u'\n').toStdString();
    PersonWindow person(*window, &loader.engine());
    person.show(PersonWindow::compact);
    // The subsection is the text on its tab, while the opener and the tick are object names. The
    // last entry reads the model's draft, so a tick that changes its look without changing the
    // draft fails.
    const struct {
        const char* name;
        const char* subsection;
        const char* opener;
        const char* tick;
        std::function<bool()> ticked;
    } cases[] = {
        {"count toward savings", "Portfolio", "composerToggle", "includeInSavings",
         [&] { return investments->draftIncludeInSavings(); }},
        {"target date", "Savings", "goalComposerToggle", "targetDateSwitch",
         [&] { return savings->draftHasTargetDate(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(person.clickText(QString::fromLatin1(c.subsection), person.named(u"subsectionTabs"_s)));
        ASSERT_TRUE(person.clickNamed(QString::fromLatin1(c.opener)));
        QQuickItem* tick = person.named(QString::fromLatin1(c.tick));
        ASSERT_NE(tick, nullptr);
        // The draft may start ticked, and the contrast has to be measured on an empty box, so a
        // ticked one is clicked empty first.
        if (c.ticked()) {
            ASSERT_TRUE(person.click(tick)) << "the tick starts empty";
        }
        ASSERT_FALSE(c.ticked());
        QQuickItem* box = tickBox(tick);
        ASSERT_NE(box, nullptr);
        // The presets come from the table of their wire names, so a preset added there is measured
        // without a change to this test.
        for (const auto& entry : WireStrings<ThemePreset>::table) {
            const ThemePreset preset = entry.first;
            SCOPED_TRACE(wireString(preset).toStdString());
            YTheme::setCurrentPreset(preset);
            settle();
            EXPECT_GE(boxEdgeContrast(*window, *box), 3.0);
        }
        // The clicks and keys that follow are checked once, in the preset that was in force before
        // the loop.
        YTheme::setCurrentPreset(previousPreset);
        settle();
        ASSERT_TRUE(person.click(tick));
        EXPECT_TRUE(c.ticked()) << "a click ticks it";
        // The limit of 40 makes a tick that Tab cannot reach fail the next check instead of
        // looping for ever. When the click has already left the focus on the tick, no Tab is sent.
        for (int presses = 0; presses < 40 && window->activeFocusItem() != tick; ++presses)
            person.tab();
        ASSERT_EQ(window->activeFocusItem(), tick) << "Tab reaches the tick";
        // The click left the box ticked, so one Return has to turn it off again.
        person.enter();
        EXPECT_FALSE(c.ticked()) << "Return ticks it as Space does";
    }
}

TEST_F(LedgerViews, GoalCardsShowWholePercentOrNoTarget)
{
    ASSERT_NE(show(), nullptr) << loader.warnings().join(u'\n').toStdString();
    panel->setProperty("subsection", u"savings"_s);
    settle();
    QStringList texts;
    // The texts come in the order of the goals in the reply: 1 of 8 is 12.5 %, shown as 13 %, and
    // the goal without a target shows words instead of a percent.
    for (QQuickItem* percent : allItems(window->contentItem(), u"goalPercent"_s))
        texts.append(percent->property("text").toString());
    EXPECT_EQ(texts, (QStringList{u"13%"_s, u"No target"_s}));
    loader.expectClean();
}

TEST_F(LedgerViews, TheHoldingDetailShowsItsFiguresAndGuidesASale)
{
    ASSERT_NE(show(), nullptr) << loader.warnings().join(u'\n').toStdString();
    panel->setProperty("subsection", u"portfolio"_s);
    // The second holding is the one with a loss of 40 and without movements, which the colour
    // check and the empty history below both need.
    QMetaObject::invokeMethod(panel, "selectHolding", Q_ARG(QVariant, viewIdText(kSecond)));
    settle();
    ASSERT_TRUE(shown(u"holdingFigures"_s));
    EXPECT_EQ(item(u"holdingSubtitle"_s)->property("text").toString(), u"BITC · Stock"_s);
    QQuickItem* result = findItem(item(u"holdingResult"_s), u"pillValue"_s);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->property("color").value<QColor>(), YTheme::palette().warning)
        << "a loss is tinted as a warning";
    // The scripted holding has a current price but no time at which it was updated.
    EXPECT_EQ(item(u"priceUpdated"_s)->property("text").toString(), u"No price"_s);

    // One line of the sale guide: the quantity typed and which of the three messages has to stand
    // beside it.
    struct Step {
        const char* name;
        QString quantity;
        bool hint;
        bool tooLarge;
        bool preview;
    };
    click(item(u"sellMode"_s));
    // The holding has 10 units. With nothing typed the hint stands alone, 20 is more than is held
    // and adds the refusal, and 5 can be sold, so both give way to the preview.
    const Step steps[] = {
        {"nothing typed", QString(), true, false, false},
        {"more than held", u"20"_s, true, true, false},
        {"half of it", u"5"_s, false, false, true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        // The quantity is set in the model and not typed, since this test is about which messages
        // follow from it.
        investments->setTransactionQuantity(step.quantity);
        settle();
        EXPECT_EQ(shown(u"saleHint"_s), step.hint);
        EXPECT_EQ(shown(u"saleTooLarge"_s), step.tooLarge);
        EXPECT_EQ(shown(u"salePreview"_s), step.preview);
    }
    // The quantity of 5 from the last step is still there, so it is the change to a buy that has
    // to keep the hint away.
    click(item(u"buyMode"_s));
    EXPECT_EQ(investments->transactionTypeText(), u"buy"_s);
    EXPECT_FALSE(shown(u"saleHint"_s)) << "a buy has no preview";

    click(item(u"tab-history"_s));
    EXPECT_EQ(panel->property("investmentDetailTab").toString(), u"history"_s);
    // An empty history and one that failed to load are different states, and the backend did
    // answer here with an empty list.
    EXPECT_TRUE(shown(u"historyEmpty"_s)) << "a holding without movements";
    EXPECT_FALSE(shown(u"historyFailed"_s));
    loader.expectClean();
}

TEST_F(LedgerViews, GoalsShowTheirDaysAndFacts)
{
    ASSERT_NE(show(), nullptr) << loader.warnings().join(u'\n').toStdString();
    panel->setProperty("subsection", u"savings"_s);
    settle();
    QStringList due;
    for (QQuickItem* line : allItems(window->contentItem(), u"goalDue"_s))
        due.append(line->property("text").toString());
    // Both goals get the same target date from goalJson, so a goal without a target amount still
    // shows when it is due.
    EXPECT_EQ(due, (QStringList{u"Due 31 Dec 2025"_s, u"Due 31 Dec 2025"_s}));
    const QList<QQuickItem*> facts = allItems(window->contentItem(), u"goalFacts"_s);
    // The sizes are asserted before the lists are indexed, as an index past the end would stop the
    // whole test program. The second entry is the goal without a target.
    ASSERT_EQ(facts.size(), 2);
    QStringList values;
    for (QQuickItem* value : allItems(facts[1], u"pillValue"_s))
        values.append(value->property("text").toString());
    ASSERT_EQ(values.size(), 4);
    EXPECT_EQ(values[0], u"-"_s) << "no target";
    EXPECT_EQ(values[1], u"EUR"_s);

    QMetaObject::invokeMethod(panel, "selectGoal", Q_ARG(QVariant, viewIdText(kGoal)));
    settle();
    EXPECT_TRUE(shown(u"goalDueLine"_s));
    click(item(u"spendMode"_s));
    // The goal holds 1, so 5 is refused while 1, the whole of it, is allowed: the limit itself may
    // be spent.
    savings->setTransactionAmount(u"5"_s);
    settle();
    EXPECT_TRUE(shown(u"spendTooLarge"_s)) << "the goal holds 1";
    savings->setTransactionAmount(u"1"_s);
    settle();
    EXPECT_FALSE(shown(u"spendTooLarge"_s));
    loader.expectClean();
}

TEST_F(LedgerViews, ARenamedGoalRedrawsItsContributionTargetAlone)
{
    ASSERT_NE(show(), nullptr) << loader.warnings().join(u'\n').toStdString();
    panel->setProperty("subsection", u"savings"_s);
    panel->setProperty("savingsContributionExpanded", true);
    settle();
    // The picker has to be open, as it is the entries of its menu that are compared before and
    // after the rename.
    click(item(u"contributionTarget"_s));
    settle();
    // A QPointer turns null when its item is deleted, so the list taken before the reload can tell
    // afterwards whether its entries survived.
    const auto targets = [&] {
        QList<QPointer<QQuickItem>> out;
        for (QQuickItem* entry : allItems(window->contentItem(), u"menuPickerItem"_s))
            out.append(entry);
        return out;
    };
    const QList<QPointer<QQuickItem>> before = targets();
    ASSERT_EQ(before.size(), 3) << "unlinked cash and the two goals";

    // This goal's id was made at random in SetUp and kept nowhere else, so it is read back from
    // the model. With the same id the new reply is a rename; with another it would be one goal
    // removed and one added.
    const QUuid rainy = savings->summary().goals.value(1).id;
    backend.on(u"GET"_s, u"finance/savings/summary"_s,
               ScriptedReply::envelope(QJsonObject{
                   {u"cash_savings_total"_s, u"2100"_s},
                   {u"investment_savings_total"_s, u"3600"_s},
                   {u"total_savings"_s, u"5700"_s},
                   {u"goals"_s, QJsonArray{goalJson(kGoal, u"Emergency fund"_s, u"1"_s, u"8"_s),
                                           goalJson(rainy, u"Rainy season"_s, u"2099"_s, QJsonValue())}}}));
    savings->load();
    // The reload is waited for by its effect, the new name in the summary, for at most five
    // seconds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return savings->summary().goals.value(1).name == u"Rainy season"_s; }, 5000));
    settle();

    const QList<QPointer<QQuickItem>> after = targets();
    // Equal lists mean the same objects in the same order. A menu that rebuilt its entries would
    // show the right names and still fail here.
    EXPECT_EQ(after, before) << "the same menu entries, none made anew";
    for (const QPointer<QQuickItem>& kept : before)
        EXPECT_FALSE(kept.isNull());
    ASSERT_EQ(after.size(), 3);
    // Unlinked cash comes first and the goals follow in order, so the renamed one has index 2. The
    // kept entry must have taken the new name.
    EXPECT_EQ(after[2]->property("text").toString(), u"Rainy season"_s);
    loader.expectClean();
}

TEST_F(LedgerViews, ArchivingAHoldingAsksFirst)
{
    ASSERT_NE(show(), nullptr) << loader.warnings().join(u'\n').toStdString();
    // The question takes the kind of thing to archive, its id and the name to show.
    QMetaObject::invokeMethod(panel, "askArchive", Q_ARG(QVariant, u"holding"_s),
                              Q_ARG(QVariant, viewIdText(kFirst)), Q_ARG(QVariant, u"Acme Robotics"_s));
    settle();
    // A dialog in Qt Quick Controls is a popup and not an item, so it is looked for among the
    // QObject children and not in the item tree.
    QObject* dialog = panel->findChild<QObject*>(u"archiveDialog"_s);
    ASSERT_NE(dialog, nullptr);
    // Either property will do: a popup is visible as soon as it starts to open, but counts as
    // opened only when its enter transition has ended.
    EXPECT_TRUE(dialog->property("opened").toBool() || dialog->property("visible").toBool());
    EXPECT_TRUE(backend.requests(u"DELETE"_s, u"/api/v1/finance/investments/holdings/"_s + ids::lower(kFirst)).isEmpty())
        << "nothing is archived before the answer";
    // The button is searched from the dialog's own content, because a popup's items are drawn in
    // the window's overlay and not under the panel.
    QQuickItem* confirm = findItem(dialog->property("contentItem").value<QQuickItem*>(), u"confirmArchive"_s);
    click(confirm);
    // One click has to send exactly one DELETE, and the status then confirms that the scripted
    // answer was taken as a success.
    EXPECT_EQ(backend.requests(u"DELETE"_s, u"/api/v1/finance/investments/holdings/"_s + ids::lower(kFirst)).size(), 1);
    EXPECT_EQ(investments->statusMessage(), u"Investment archived."_s);
    loader.expectClean();
}

// The demo's store answers empty summaries: the Finance screen's investments section shows the empty portfolio.
TEST_F(LedgerViews, TheDemosInvestmentsSectionShowsEmptyLedgers)
{
    // The demo is switched on before the board is loaded; without it the local store would refuse
    // and the section would show its error.
    LocalDemoAccess::setDemoProjectIds({QUuid::createUuid()});
    const auto local = std::make_shared<LocalProjectDataStore>(u"ledger-demo"_s, path(u"demo.store"_s));
    // Initial properties have to be set before the QML is loaded, since theStore is a required
    // property. This test loads the whole board and not the panel of show(), so it sets the
    // fixture's window itself for the helpers that follow.
    loader.setInitialProperties({{u"theStore"_s, QVariant::fromValue(DataStoreHandle(local))}});
    window = qobject_cast<QQuickWindow*>(loader.loadInline(
        "import QtQuick\nimport Yorvane.UI\nimport Yorvane.Kit\nimport Yorvane.Finance\n"
        "Window {\n id: shown; width: 1280; height: 820; visible: true; color: YTheme.background\n"
        " required property dataStoreHandle theStore\n"
        " FinanceBoardView { objectName: \"board\"; anchors.fill: parent; store: shown.theStore }\n}\n"));
    ASSERT_NE(window, nullptr) << loader.warnings().join(u'\n').toStdString();
    QQuickItem* board = findItem(window->contentItem(), u"board"_s);
    auto* screen = board->property("screen").value<FinanceBoardScreen*>();
    ASSERT_NE(screen, nullptr);
    const ThemePreset previous = YTheme::currentPreset();
    for (ThemePreset preset : {ThemePreset::lightCalm, ThemePreset::yorvaneDarkGlassy}) {
        YTheme::setCurrentPreset(preset);
        // The section is chosen through the screen's model, and the second pass sets it again
        // under the dark preset, so the empty portfolio is checked in both.
        screen->setSectionText(u"investments"_s);
        settle();
        EXPECT_TRUE(shown(u"holdingsEmpty"_s));
        EXPECT_FALSE(shown(u"holdingsError"_s)) << "the demo answers, it does not refuse";
        shoot(u"demo"_s);
    }
    YTheme::setCurrentPreset(previous);
    // Demo access is static and would otherwise stay on for the tests that run after this one.
    LocalDemoAccess::clear();
    loader.expectClean();
}

} // namespace
} // namespace yorvane::test
