// Personal Finance on the demo workspace at the smallest window, in German with German numbers (1.234,56), in a
// glass and a flat light preset: a person books an expense of seven digits, and every amount of the overview
// then stays whole inside its card and its column.

#include "walk_fixture.h"

#include "model/locale_preferences.h"
#include "support/printers.h"

namespace yorvane::test {
namespace {

using FinanceWalk = WalkTest;

const Look kFinanceLooks[] = {
    {"glass", "yorvaneDarkGlassy", PersonWindow::compact, "de"},
    {"light", "lightCalm", PersonWindow::compact, "de"},
};

// The shown items below `item` of that object name, in tree order.
QList<QQuickItem*> shownNamed(QQuickItem* item, const QString& name)
{
    QList<QQuickItem*> out;
    if (!item || !item->isVisible())
        return out;
    if (item->objectName() == name)
        out.append(item);
    for (QQuickItem* child : item->childItems())
        out.append(shownNamed(child, name));
    return out;
}

// Why a text is not read whole inside `inside`: cut short, or its letters drawn past its right edge (a text that
// does not elide is drawn whole, past its own box when it is longer); empty when it is whole.
QString notWholeIn(QQuickItem* text, QQuickItem* inside)
{
    if (!text || !inside)
        return u"not there"_s;
    const QString shown = text->property("text").toString();
    if (text->property("truncated").toBool())
        return u"\""_s + shown + u"\" is cut short"_s;
    const bool right = (text->property("effectiveHorizontalAlignment").toInt() & Qt::AlignRight) != 0;
    const qreal end = right ? text->width() : text->property("contentWidth").toReal();
    const qreal at = text->mapToItem(inside, QPointF(end, 0)).x();
    if (at > inside->width() + 0.5)
        return u"\""_s + shown + u"\" ends at %1 of %2"_s.arg(at).arg(inside->width());
    return {};
}

TEST_P(FinanceWalk, AnExpenseOfSevenDigitsLeavesEveryOverviewAmountWholeInItsCard)
{
    // The person's own numbers, as they choose them in Settings.
    LocalePreferences locale = state->preferences()->user().locale;
    locale.numberFormat = NumberFormatStyle::dotComma;
    state->preferences()->updateLocalePreferences(locale);
    settleWindow(*window);

    for (const Step& step :
         {clickNamed(u"module_personal"_s, u"sidebar"_s), clickNamed(u"tab-finance"_s),
          clickNamed(u"tab-expenses"_s, u"sectionTabs"_s), clickNamed(u"titleInput"_s, u"expenseEditor"_s),
          typeText(u"Studio lease"_s), clickNamed(u"amountInput"_s, u"expenseEditor"_s), typeText(u"1.234.567,89"_s),
          clickNamed(u"saveButton"_s, u"expenseEditor"_s), sees(u"Studio lease"_s),
          clickNamed(u"tab-overview"_s, u"sectionTabs"_s), seesNamed(u"trendCard"_s)}) {
        ASSERT_TRUE(take(step)) << describe(step);
    }
    ASSERT_TRUE(waitUntil([&] {
        QQuickItem* net = person->named(u"trendNet"_s);
        return net && net->property("text").toString().contains(u"1.222.032,89"_s);
    })) << "the overview counts the expense";
    comeToRest(*window);

    QQuickItem* card = person->named(u"trendCard"_s);
    EXPECT_EQ(notWholeIn(person->named(u"trendNet"_s), card), QString());
    const QList<QQuickItem*> rows = shownNamed(card, u"summaryRow"_s);
    ASSERT_EQ(rows.size(), 3);
    for (QQuickItem* row : rows)
        EXPECT_EQ(notWholeIn(findVisual(row, u"summaryAmount"_s), row), QString()) << "a net runs out of its column";
    for (QQuickItem* row : shownNamed(window->contentItem(), u"topItem"_s))
        EXPECT_EQ(notWholeIn(findVisual(row, u"topItemAmount"_s), row), QString());
}

INSTANTIATE_TEST_SUITE_P(Looks, FinanceWalk, ::testing::ValuesIn(kFinanceLooks), lookName);

} // namespace
} // namespace yorvane::test
