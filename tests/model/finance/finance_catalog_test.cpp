/*
 * Checks the built-in finance catalogue and the JSON forms of catalogue items, icon search hits
 * and exchange rates. The built-in rows are tested for their count, order, unique ids and fixed
 * values, then one of them serves as the sample for the item's round trip. The decoding tests
 * share a pattern: write a valid object, damage one key in a copy, and expect a DecodingError.
 */
#include "core/json.h"
#include "model/finance/finance_catalog_defaults.h"
#include "model/finance/finance_provider_icon_search_result.h"
#include "model/finance/fx_rate.h"
#include "support/printers.h"

#include <gtest/gtest.h>

#include <QSet>

namespace yorvane {
namespace {

TEST(FinanceCatalog, EnumerationsMatchRawValuesExactly)
{
    // Wire texts use underscores and are matched exactly, so even the enumerator's own spelling,
    // "incomeSource", reads as nothing.
    EXPECT_EQ(wireString(YFinanceCatalogKind::subscriptionProvider), "subscription_provider");
    EXPECT_EQ(fromWireString<YFinanceCatalogKind>(u"income_source"), YFinanceCatalogKind::incomeSource);
    EXPECT_EQ(fromWireString<YFinanceCatalogKind>(u"incomeSource"), std::nullopt);
    EXPECT_EQ(fromWireString<YFinanceCatalogSource>(u"System"), std::nullopt);
    EXPECT_EQ(fromWireString<YFinanceCatalogStatus>(u"ARCHIVED"), std::nullopt);
    EXPECT_EQ(fromWireString<YFinanceCatalogStatus>(u"archived"), YFinanceCatalogStatus::archived);
}

TEST(FinanceCatalog, BuiltInRows)
{
    const QList<YFinanceCatalogItem>& all = FinanceCatalogDefaults::items();
    // A fatal check, because the fixed indexes further down, up to all[19], would read past the
    // end of a shorter list.
    ASSERT_EQ(all.size(), 22);
    EXPECT_EQ(all.first().id, QUuid::fromString(QStringLiteral("00000000-0000-4000-9000-000000000001")));
    EXPECT_EQ(all.first().label, "Netflix");
    EXPECT_EQ(all.last().id, QUuid::fromString(QStringLiteral("00000000-0000-4000-9000-000000000022")));

    // Both timestamps are pinned to the epoch, so the rows do not depend on the clock.
    const QDateTime epoch = QDateTime::fromMSecsSinceEpoch(0, Qt::UTC);
    // Sets drop duplicates, so a size of 22 for each at the end proves that no id and no key is
    // repeated.
    QSet<QUuid> ids;
    QSet<QString> keys;
    for (const YFinanceCatalogItem& item : all) {
        SCOPED_TRACE(item.key.toStdString());
        ids.insert(item.id);
        keys.insert(item.key);
        EXPECT_FALSE(item.id.isNull());
        EXPECT_EQ(item.source, YFinanceCatalogSource::system);
        EXPECT_EQ(item.status, YFinanceCatalogStatus::active);
        EXPECT_EQ(item.createdByUserId, std::nullopt);
        EXPECT_EQ(item.createdAt, epoch);
        EXPECT_EQ(item.updatedAt, epoch);
        // Must stop the test on failure, since the next line dereferences the colour.
        ASSERT_TRUE(item.color && item.iconKey);
        // Colours are a hash sign and six digits, with letters in upper case only; "#2563eb" would
        // fail.
        EXPECT_TRUE(QRegularExpression("^#[0-9A-F]{6}$").match(*item.color).hasMatch());
    }
    EXPECT_EQ(ids.size(), 22);
    EXPECT_EQ(keys.size(), 22);

    const auto labelsOf = [](const QList<YFinanceCatalogItem>& items) {
        QStringList labels;
        for (const YFinanceCatalogItem& item : items)
            labels.append(item.label);
        return labels;
    };
    // The kinds add up to the whole list: 8 subscription providers, 8 expense categories and 6
    // income sources make 22. The income sources come last, so the first of them is row 17, as its
    // id shows. Inserting a row earlier shifts these ids and the indexes below.
    EXPECT_EQ(labelsOf(FinanceCatalogDefaults::items(YFinanceCatalogKind::incomeSource)),
              (QStringList{"App Store", "Google Play", "Client Payment", "Subscription Revenue", "Ad Revenue", "Consulting"}));
    EXPECT_EQ(FinanceCatalogDefaults::items(YFinanceCatalogKind::incomeSource).first().id,
              QUuid::fromString(QStringLiteral("00000000-0000-4000-9000-000000000017")));
    EXPECT_EQ(FinanceCatalogDefaults::items(YFinanceCatalogKind::subscriptionProvider).size(), 8);
    EXPECT_EQ(labelsOf(FinanceCatalogDefaults::items(YFinanceCatalogKind::expenseCategory)),
              (QStringList{"Software", "Hosting", "Domain", "Ads", "Contractor", "Tax", "Office", "Design"}));

    // Apple and Vercel share a colour, as do Software and Subscription Revenue.
    EXPECT_EQ(all[1].color, QString("#111827"));
    EXPECT_EQ(all[7].color, QString("#111827"));
    EXPECT_EQ(all[8].color, QString("#2563EB"));
    // Subscription Revenue is the fourth income source: 16 rows come before that kind, and 16 + 3
    // = 19.
    EXPECT_EQ(all[19].color, QString("#2563EB"));
    EXPECT_EQ(all[4].iconKey, QString("chevron.left.forwardslash.chevron.right"));
}

TEST(FinanceCatalog, ItemJsonRoundTripsAndLeavesOutAbsentFields)
{
    // This is a copy, so the edits below leave the built-in list unchanged for the later
    // comparisons.
    YFinanceCatalogItem item = FinanceCatalogDefaults::items().at(2);
    const QJsonObject written = item.toJson();
    // QJsonObject returns its keys sorted, so the order here is alphabetical. createdByUserId is
    // missing because a built-in row has no creator.
    EXPECT_EQ(written.keys(), (QStringList{"color", "createdAt", "iconKey", "id", "key", "kind", "label", "source", "status",
                                           "updatedAt"}));
    EXPECT_EQ(written.value("kind").toString(), "subscription_provider");
    EXPECT_EQ(YFinanceCatalogItem::fromJson(written), item);

    item.iconKey.reset();
    item.color.reset();
    item.createdByUserId = QString("user-1");
    item.source = YFinanceCatalogSource::user;
    item.updatedAt = QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5, 6), Qt::UTC);
    const QJsonObject rewritten = item.toJson();
    EXPECT_FALSE(rewritten.contains("iconKey"));
    EXPECT_FALSE(rewritten.contains("color"));
    EXPECT_EQ(YFinanceCatalogItem::fromJson(rewritten), item);
    EXPECT_NE(item, FinanceCatalogDefaults::items().at(2));
    // Both calls use the same seed, because hashes made with different seeds cannot be compared.
    EXPECT_NE(qHash(item, 0), qHash(FinanceCatalogDefaults::items().at(2), 0));

    // These are the required keys. iconKey, color and createdByUserId are left out of the list
    // because an item may lack them.
    for (const char* key : {"id", "kind", "source", "key", "label", "status", "createdAt", "updatedAt"}) {
        SCOPED_TRACE(key);
        QJsonObject broken = written;
        broken.remove(key);
        EXPECT_THROW(YFinanceCatalogItem::fromJson(broken), DecodingError);
    }
    QJsonObject capital = written;
    capital.insert("status", "Active");
    EXPECT_THROW(YFinanceCatalogItem::fromJson(capital), DecodingError);
}

TEST(FinanceCatalog, IconSearchResultJson)
{
    // The colour is the one absent value, so no key is written for it. The categories, by
    // contrast, must be there when reading.
    const YFinanceProviderIconSearchResult hit{"acme", "Acme", "acme", "Acme Inc", std::nullopt, "M0 0", QString("icons"),
                                               {"cloud"}};
    const QJsonObject written = hit.toJson();
    EXPECT_FALSE(written.contains("color"));
    EXPECT_EQ(YFinanceProviderIconSearchResult::fromJson(written), hit);
    QJsonObject noCategories = written;
    noCategories.remove("categories");
    EXPECT_THROW(YFinanceProviderIconSearchResult::fromJson(noCategories), DecodingError);
}

TEST(FxRate, IdentityEqualityAndJson)
{
    const YFxRate rate{"demo", "EUR", "USD", "2025-01-31", "1.0834000",
                       QDateTime(QDate(2025, 1, 31), QTime(16, 0, 0, 250), Qt::UTC)};
    // The id joins provider, base currency, quote currency and date with hyphens. The fetch time
    // takes no part, so fetching the same rate 60 seconds later gives an unequal value with the
    // same id.
    EXPECT_EQ(rate.id(), "demo-EUR-USD-2025-01-31");
    YFxRate later = rate;
    later.fetchedAt = later.fetchedAt.addSecs(60);
    EXPECT_NE(rate, later);
    EXPECT_EQ(rate.id(), later.id());

    const QJsonObject written = rate.toJson();
    // The rate travels as text, which keeps its trailing zeros; a JSON number would lose them and
    // is refused below.
    EXPECT_EQ(written.value("rate").toString(), "1.0834000");
    EXPECT_EQ(YFxRate::fromJson(written), rate);
    for (const char* key : {"provider", "baseCurrency", "quoteCurrency", "rateDate", "rate", "fetchedAt"}) {
        SCOPED_TRACE(key);
        QJsonObject broken = written;
        broken.remove(key);
        EXPECT_THROW(YFxRate::fromJson(broken), DecodingError);
    }
    QJsonObject numeric = written;
    numeric.insert("rate", 1.08);
    EXPECT_THROW(YFxRate::fromJson(numeric), DecodingError);
}

} // namespace
} // namespace yorvane
