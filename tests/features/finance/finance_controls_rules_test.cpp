// The rules behind the shared controls: pagination, section tabs and actions, provider logos, title
// suggestions, the month rail's bars and the status tables.

#include "finance_fixture.h"

#include "features/finance/finance_month_rail_model.h"
#include "features/finance/finance_month_summary.h"
#include "features/finance/finance_pagination.h"
#include "features/finance/finance_presentation.h"
#include "features/finance/finance_provider_icons.h"
#include "features/finance/finance_section.h"
#include "features/finance/finance_title_suggestions.h"
#include "ui/y_theme.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

namespace yorvane::test {
namespace {

// Pages count from zero, and the page size is 10 throughout the table. 25 rows make three pages,
// so the last index is 2: a request for page 7 is pulled back to 2 and a request for page -3 is
// raised to 0. The labels count from one, so index 2 shows as "3 / 3" and covers rows 21 to 25.
TEST(FinancePagination, ClampsThePageAndNamesTheRange)
{
    struct Case {
        qint64 total;
        qint64 page;
        const char* range;
        const char* pageText;
        bool previous;
        bool next;
        // A target never leaves the valid pages. Where a direction is closed, it equals the
        // current page: on index 2 of 25 rows nextPage is 2, and on index 0 previousPage is 0.
        qint64 previousPage;
        qint64 nextPage;
    };
    // The rows at the edges matter most. 11 rows leave a single row on the second page, 10 rows
    // fill one page exactly and must not open an empty second one, and 0 rows still give one page,
    // with the range "0-0" instead of "1-0".
    const Case cases[] = {
        {25, 0, "1-10 / 25", "1 / 3", false, true, 0, 1},
        {25, 2, "21-25 / 25", "3 / 3", true, false, 1, 2},
        {25, 7, "21-25 / 25", "3 / 3", true, false, 1, 2},
        {25, -3, "1-10 / 25", "1 / 3", false, true, 0, 1},
        {11, 1, "11-11 / 11", "2 / 2", true, false, 0, 1},
        {10, 0, "1-10 / 10", "1 / 1", false, false, 0, 0},
        {0, 0, "0-0 / 0", "1 / 1", false, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.total) + " rows on page " + std::to_string(c.page));
        const FinancePagination p = FinancePagination::of(c.page, 10, c.total);
        EXPECT_EQ(p.rangeLabel, c.range);
        EXPECT_EQ(p.pageText, c.pageText);
        EXPECT_EQ(p.canGoPrevious, c.previous);
        EXPECT_EQ(p.canGoNext, c.next);
        EXPECT_EQ(p.previousPage, c.previousPage);
        EXPECT_EQ(p.nextPage, c.nextPage);
    }
    // A count no double holds exactly still pages exactly.
    const qint64 huge = (qint64(1) << 53) + 1;
    // 2^53 + 1 is 9007199254740993, and a double would round it to 9007199254740992. With one row
    // per page the page count equals the row count, so a division done in floating point would
    // come out one short here.
    EXPECT_EQ(FinancePagination::of(0, 1, huge).pageCount, huge);
}

// The tabs come back in the order they were asked for, each with its id, label and symbol, and the
// second argument decides which one is marked as selected.
TEST(FinanceSections, TabsAndActionsFollowTheSection)
{
    const QList<FinanceSectionTab> tabs = FinanceSections::tabs(
        {FinanceSection::overview, FinanceSection::subscriptions, FinanceSection::paymentHistory},
        FinanceSection::subscriptions);
    // This has to be an ASSERT, because the lines below index into the list and a shorter list
    // would be read past its end.
    ASSERT_EQ(tabs.size(), 3);
    EXPECT_EQ(tabs[1], (FinanceSectionTab{"subscriptions", "Subscriptions", "repeat.circle", true}));
    EXPECT_EQ(tabs[2], (FinanceSectionTab{"paymentHistory", "Payment History", "clock.arrow.circlepath", false}));
    EXPECT_FALSE(tabs[0].selected);
    for (const FinanceSectionTab& tab :
         FinanceSections::tabs({FinanceSection::overview, FinanceSection::income}, FinanceSection::investments))
        EXPECT_FALSE(tab.selected) << "a selection outside the tabs selects none";
    // No sections asked for means no tabs, even though the selection names a real section.
    EXPECT_TRUE(FinanceSections::tabs({}, FinanceSection::overview).isEmpty());

    // The import target depends on the section: expenses are imported as general records, while
    // subscriptions have a target of their own.
    EXPECT_EQ(FinanceSections::actions(FinanceSection::expenses).importTarget, "records");
    EXPECT_EQ(FinanceSections::actions(FinanceSection::subscriptions).importTarget, "subscriptions");
    EXPECT_TRUE(FinanceSections::actions(FinanceSection::overview).hasExport);
    // Comparing with a value-initialised struct checks whatever its equality covers, not just the
    // import target and the export flag. An action given to either of these two sections has to be
    // reflected here.
    EXPECT_EQ(FinanceSections::actions(FinanceSection::investments), FinanceSectionActions{});
    EXPECT_EQ(FinanceSections::actions(FinanceSection::paymentHistory), FinanceSectionActions{});
}

// Payments and subscriptions have separate status tables. The payment flag of a case picks the
// pair of functions that is asked, so the same text can be known to one table and unknown to the
// other.
TEST(FinanceStatuses, EveryStatusHasItsLabelAndTintAndAnUnknownOneNeither)
{
    const FinancePresentation presentation;
    // The expected tints are taken from the current theme instead of being written as colours, so
    // a change of palette does not break the table. What is pinned is which role of the palette a
    // status uses.
    const ThemePalette palette = YTheme::palette();
    struct Case {
        const char* status;
        bool payment;
        const char* label;
        QColor tint;
    };
    // An unknown status gets an empty label and the tertiary text colour. Skipped and canceled use
    // that same colour, so the tint alone does not tell an unknown status from those two; the
    // label does.
    const Case cases[] = {
        {"pending", true, "Pending", palette.warning},
        {"paid", true, "Paid", palette.success},
        {"skipped", true, "Skipped", palette.textTertiary},
        {"active", false, "Active", palette.success},
        {"paused", false, "Paused", palette.warning},
        {"canceled", false, "Canceled", palette.textTertiary},
        // A subscription's status is no payment's, and the other way round.
        {"active", true, "", palette.textTertiary},
        {"paid", false, "", palette.textTertiary},
        {"", true, "", palette.textTertiary},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.status) + (c.payment ? " payment" : " subscription"));
        const QString status = QString::fromUtf8(c.status);
        EXPECT_EQ(c.payment ? presentation.paymentStatusLabel(status) : presentation.subscriptionStatusLabel(status),
                  QString::fromUtf8(c.label));
        EXPECT_EQ(c.payment ? presentation.paymentStatusTint(status, 0) : presentation.subscriptionStatusTint(status, 0),
                  c.tint);
    }
}

// Replaces the lookup of logo images with a list held by the fixture, so these tests do not depend
// on which images are built into the program. The lambda records each question before it answers.
class FinanceProviderIcons : public ::testing::Test {
protected:
    void SetUp() override
    {
        FinanceIconAssetRegistry::setLoaderForTesting([this](const QString& path) {
            asked.append(path);
            // The registry asks with a full resource path, and the last piece after the slash is
            // the asset name: ":/finance/logos/figma" is looked up as "figma".
            return available.contains(path.section(u'/', -1));
        });
    }
    // The loader captured this fixture, so it has to be taken out before the fixture is destroyed.
    // Otherwise the next lookup would call into a dead object.
    void TearDown() override { FinanceIconAssetRegistry::setLoaderForTesting(nullptr); }

    // There is deliberately no "linear", "megahost" or "githubcopilot" here. The resolver cases
    // rely on those gaps to show which of its forms found the image.
    QStringList available{"googlecloud", "github", "google", "acmecloud", "mega_host", "netflix", "figma"};
    // Full paths in the order they were asked for, including those answered with no.
    QStringList asked;
};

// A name is first normalised, then tried as an alias, then with its words joined, then with
// underscores between them. The first form that has an image wins.
TEST_F(FinanceProviderIcons, NamesNormaliseAndResolveThroughAliasesThenCompactThenUnderscored)
{
    struct Case {
        std::optional<QString> name;
        std::optional<QString> expected;
    };
    // "GitHub Copilot" can reach "github" only through an alias, as neither joined nor underscored
    // form gives that text. "Mega...Host" becomes the words mega and host; "megahost" has no
    // image, so the underscored "mega_host" is found last. Names without a usable letter, and no
    // name at all, give no key.
    const Case cases[] = {
        {QStringLiteral("  Google CLOUD "), QStringLiteral("googlecloud")},
        {QStringLiteral("GitHub Copilot"), QStringLiteral("github")},
        {QStringLiteral("google-one"), QStringLiteral("google")},
        {QString::fromUtf8("Ácme  Clóud!!"), QStringLiteral("acmecloud")},
        {QStringLiteral("Mega...Host"), QStringLiteral("mega_host")},
        {QString::fromUtf8("ネットフリックス"), std::nullopt},
        {QStringLiteral("?!  --"), std::nullopt},
        {std::nullopt, std::nullopt},
        // The alias image is missing: the compact and underscored forms are still tried.
        {QStringLiteral("Linear"), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.value_or(QStringLiteral("(none)")).toStdString());
        EXPECT_EQ(FinanceProviderIconResolver::assetKey(c.name), c.expected);
    }
    // Accents and case are dropped, a run of spaces or punctuation becomes one space, and nothing
    // is left at the end. The joined form "acmecloud" is this text without its space.
    EXPECT_EQ(FinanceProviderIconResolver::normalizedName(QString::fromUtf8("Ácme  Clóud!!")), QStringLiteral("acme cloud"));
}

// Answers are remembered under the normalised name, and a no is remembered just like a yes.
TEST_F(FinanceProviderIcons, TheImageLoaderIsAskedOncePerName)
{
    EXPECT_TRUE(FinanceIconAssetRegistry::hasAsset("figma"));
    // Trimmed and in lower case this is "figma" again, so it is answered without a second
    // question.
    EXPECT_TRUE(FinanceIconAssetRegistry::hasAsset("  FIGMA "));
    EXPECT_FALSE(FinanceIconAssetRegistry::hasAsset("nothing"));
    EXPECT_FALSE(FinanceIconAssetRegistry::hasAsset("nothing"));
    // A blank name is refused before the loader is asked, which is why it leaves no path in the
    // list below.
    EXPECT_FALSE(FinanceIconAssetRegistry::hasAsset("   "));
    EXPECT_EQ(asked, (QStringList{":/finance/logos/figma", ":/finance/logos/nothing"}));
    // From here on the list must stay empty: "figma" is already known, and the Japanese name
    // leaves nothing to look up.
    asked.clear();
    FinanceProviderIconResolver::assetKey(QStringLiteral("figma"));
    FinanceProviderIconResolver::assetKey(QString::fromUtf8("ネット"));
    EXPECT_TRUE(asked.isEmpty());
}

// Whether an item may have a logo depends on its kind, not on its name. An expense category called
// Netflix gets none, although the image exists.
TEST_F(FinanceProviderIcons, OnlyProvidersGetLogosAndSymbolsFallBack)
{
    const YFinanceCatalogItem category = catalogItem("streaming", "Netflix", YFinanceCatalogKind::expenseCategory);
    EXPECT_EQ(FinanceProviderIconResolver::assetKey(category), std::nullopt);
    // The key "video" has no image, so the logo can only have come from the label.
    const YFinanceCatalogItem provider =
        catalogItem("video", "Netflix", YFinanceCatalogKind::subscriptionProvider, QStringLiteral("play.rectangle"));
    EXPECT_EQ(FinanceProviderIconResolver::assetKey(provider), QStringLiteral("netflix"));
    // The logo wins over both the item's own icon key and the fallback symbol. The path is the URL
    // form, "qrc:/", of the resource that the loader is asked for as ":/".
    EXPECT_EQ(FinanceGlyph::forCatalogItem(provider, "cart").imageSource, "qrc:/finance/logos/netflix");

    struct Case {
        const char* name;
        std::optional<YFinanceCatalogItem> item;
        const char* symbol;
    };
    // Without a logo the item's icon key is used, trimmed, if it names a known symbol. A missing,
    // blank or unknown one gives the fallback passed by the caller.
    const Case cases[] = {
        {"no item", std::nullopt, "cart"},
        {"a known symbol", catalogItem("ads", "Ads", YFinanceCatalogKind::expenseCategory, QStringLiteral(" megaphone ")),
         "megaphone"},
        {"an unknown symbol", catalogItem("x", "X", YFinanceCatalogKind::expenseCategory, QStringLiteral("no.such.symbol")),
         "cart"},
        {"a blank icon key", catalogItem("x", "X", YFinanceCatalogKind::expenseCategory, QStringLiteral("  ")), "cart"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const FinanceGlyph glyph = FinanceGlyph::forCatalogItem(c.item, "cart");
        EXPECT_FALSE(glyph.isImage());
        EXPECT_EQ(glyph.symbol, c.symbol);
    }
    // This entry point takes no fallback from its caller; a provider with no logo, or no name,
    // gets the building symbol.
    EXPECT_EQ(FinanceGlyph::forProvider(QStringLiteral("Unknown Ltd")).symbol, "building.2");
    EXPECT_EQ(FinanceGlyph::forProvider(std::nullopt).symbol, "building.2");
    EXPECT_EQ(FinanceGlyph::forProvider(QStringLiteral("Google Cloud")).imageSource, "qrc:/finance/logos/googlecloud");
}

// Reduces items to their labels, so that results compare as lists of strings in which the order
// counts too.
QStringList labels(const QList<YFinanceCatalogItem>& items)
{
    QStringList out;
    for (const YFinanceCatalogItem& item : items)
        out.append(item.label);
    return out;
}

TEST(FinanceTitleSuggestions, FilterMatchAndTint)
{
    // The order of this list is part of the test: ten numbered items first, then three special
    // ones. A cut at eight therefore ends at "Item 8", and the two spellings of cafe show which of
    // two equal labels is met first.
    QList<YFinanceCatalogItem> items;
    for (int i = 1; i <= 10; ++i)
        items.append(catalogItem(QStringLiteral("item_%1").arg(i), QStringLiteral("Item %1").arg(i)));
    items.append(catalogItem("tv_plus", "Streaming", YFinanceCatalogKind::subscriptionProvider));
    items.append(catalogItem("cafe", QString::fromUtf8("Café"), YFinanceCatalogKind::expenseCategory, std::nullopt,
                             QStringLiteral("#10A37F")));
    items.append(catalogItem("cafe_two", QString::fromUtf8("cafe"), YFinanceCatalogKind::expenseCategory, std::nullopt,
                             QStringLiteral("#FF0000")));

    using namespace FinanceTitleSuggestions;
    // An empty or blank query filters nothing and offers the first eight items in their own order.
    EXPECT_EQ(labels(filteredItems("", items)), labels(items.mid(0, 8)));
    EXPECT_EQ(labels(filteredItems("   ", items)), labels(items.mid(0, 8)));
    EXPECT_EQ(labels(filteredItems("item", items)).size(), 8) << "more than eight matches are cut";
    // The label "Streaming" does not contain "plus", but the key "tv_plus" does, so keys are
    // searched as well as labels.
    EXPECT_EQ(labels(filteredItems("plus", items)), QStringList{"Streaming"});
    // The query is trimmed, and case and accents are ignored on both sides, so both spellings
    // match and keep the order of the list.
    EXPECT_EQ(labels(filteredItems(QString::fromUtf8(" CAFÉ "), items)),
              (QStringList{QString::fromUtf8("Café"), "cafe"}));
    EXPECT_TRUE(filteredItems("nothing like it", items).isEmpty());

    EXPECT_EQ(matchedItem("CAFE", items)->key, "cafe") << "the first equal label, ignoring case and accents";
    EXPECT_EQ(matchedItem(" Cafe", items), std::nullopt) << "the title is not trimmed";
    EXPECT_EQ(matchedItem("Caf", items), std::nullopt) << "only whole labels match";
    // The tint comes from the first match, the accented item with #10A37F, and not from the later
    // "cafe" with #FF0000.
    EXPECT_EQ(tint(matchedItem("cafe", items), Qt::yellow), QColor(0x10, 0xA3, 0x7F));
    EXPECT_EQ(tint(matchedItem("Item 1", items), Qt::yellow), QColor(Qt::yellow));
    // A colour that is present but empty differs from no colour at all in the optional, yet it has
    // to end at the same fallback.
    YFinanceCatalogItem blank = items[0];
    blank.color = QString();
    EXPECT_EQ(tint(blank, Qt::yellow), QColor(Qt::yellow));
}

// Walks one model through a whole session, so each step starts from the state the previous one
// left. The order of the calls matters.
TEST(FinanceTitleSuggestionsModel, OpensOnFocusAndTypingAndChoosesOnce)
{
    FinanceTitleSuggestionsModel model;
    // Watches the row signals during the whole test and aborts as soon as the model announces a
    // change that does not fit its rows.
    QAbstractItemModelTester tester(model.rowModel(), QAbstractItemModelTester::FailureReportingMode::Fatal);

    model.setFocused(true);
    model.setTitle("A");
    EXPECT_FALSE(model.showsSuggestions()) << "no items, no popover";
    model.toggle();
    EXPECT_FALSE(model.showsSuggestions());

    // Focus is dropped and taken again so that it is gained while there are items to offer.
    model.setFocused(false);
    model.setItems({catalogItem("hosting", "Hosting"), catalogItem("ads", "Ads")});
    model.setFocused(true);
    EXPECT_TRUE(model.showsSuggestions()) << "focus opens";
    model.toggle();
    EXPECT_FALSE(model.showsSuggestions());
    model.setTitle("zzz");
    EXPECT_TRUE(model.showsSuggestions()) << "typing reopens, also when nothing matches";
    EXPECT_EQ(model.rowCount(), 0);
    model.setFocused(false);
    EXPECT_TRUE(model.showsSuggestions()) << "losing focus changes nothing";

    // "Ad" is found in "Ads" but not in "Hosting", which leaves exactly the row that is chosen
    // below.
    model.setTitle("Ad");
    ASSERT_EQ(model.rowCount(), 1);
    EXPECT_EQ(model.rows()[0].sourceLine, "Saved by you");
    // The spy has to be connected before the choice, since it records only what is emitted after
    // that.
    QSignalSpy chosen(&model, &FinanceTitleSuggestionsModel::selected);
    model.choose(0);
    ASSERT_EQ(chosen.size(), 1);
    EXPECT_EQ(chosen[0][0].value<YFinanceCatalogItem>().key, "ads");
    EXPECT_FALSE(model.showsSuggestions());
    EXPECT_EQ(model.title(), "Ad") << "the builder decides what a choice does to the title";
}

// A bar is the month's share of the largest amount: 50 of 100 on a width of 200 gives 100. Zero
// and negative amounts still get a stub of 10, so the month stays visible.
TEST(FinanceMonthRail, BarsScaleToTheLargestMonth)
{
    const QList<FinanceMonthSummary> summaries{{"2025-03", 100, 2}, {"2025-02", 50, 1}, {"2025-01", 0, 0}};
    const qint64 max = FinanceMonthRail::maxAmount(summaries);
    EXPECT_EQ(FinanceMonthRail::barWidth(100, max, 200), 200);
    EXPECT_EQ(FinanceMonthRail::barWidth(50, max, 200), 100);
    EXPECT_EQ(FinanceMonthRail::barWidth(0, max, 200), 10);
    EXPECT_EQ(FinanceMonthRail::barWidth(-40, max, 200), 10);
    // The largest amount is never below 1, so the division by it is defined for months that are
    // all zero and for an empty list.
    EXPECT_EQ(FinanceMonthRail::maxAmount({{"2025-03", 0, 1}, {"2025-02", 0, 1}}), 1);
    EXPECT_EQ(FinanceMonthRail::maxAmount({}), 1);
}

TEST(FinanceMonthRailModel, RowsCarryLabelsAmountsAndCounts)
{
    FinanceMonthRailModel rail;
    QAbstractItemModelTester tester(rail.rowModel(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    rail.setLanguageCode("en");
    rail.setCurrency("USD");
    // The rows cover a negative amount with one event, a month with none, and a key that is no
    // month. The last keeps its raw text as the label, and a count of zero takes the plural.
    rail.setSummaries({{"2025-03", -1250, 1}, {"2025-02", 0, 0}, {"bad", 5, 2}});
    ASSERT_EQ(rail.rows().size(), 3);
    EXPECT_EQ(rail.rows()[0].label, "Mar 2025");
    EXPECT_EQ(rail.rows()[0].countText, "1 event");
    EXPECT_EQ(rail.rows()[1].countText, "0 events");
    EXPECT_EQ(rail.rows()[2].countText, "2 events");
    EXPECT_EQ(rail.rows()[2].label, "bad");
    EXPECT_EQ(rail.rows()[0].helpText, "Open Mar 2025 details");
    EXPECT_FALSE(rail.rows()[0].amountText.contains(u'-')) << "amounts show without a sign";
    // Switching the language rewrites the existing rows; the summaries are not set again.
    rail.setLanguageCode("de");
    EXPECT_EQ(rail.rows()[0].label, QString::fromUtf8("März 2025"));
    EXPECT_EQ(rail.rows()[0].helpText, QString::fromUtf8("Details zu März 2025 öffnen"))
        << "the month sits where the language puts it";
}

} // namespace
} // namespace yorvane::test
