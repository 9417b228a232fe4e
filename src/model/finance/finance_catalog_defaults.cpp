/*
 * Builds the built-in finance catalog from a compile-time table and serves it whole or by kind.
 * The first request turns the rows into full items in one shared list, and the list for a single
 * kind is copied out of that. Row position decides both the display order and the id.
 */
#include "model/finance/finance_catalog_defaults.h"

#include <array>

using namespace Qt::StringLiterals;

namespace yorvane::FinanceCatalogDefaults {

namespace {

// Holds bare pointers to literals so that the table can be constexpr; build() makes the strings.
struct Row {
    YFinanceCatalogKind kind;
    const char16_t* key;
    const char16_t* label;
    const char16_t* iconKey;
    const char16_t* color;
};

// Short names that keep each table row on one line.
constexpr auto provider = YFinanceCatalogKind::subscriptionProvider;
constexpr auto expense = YFinanceCatalogKind::expenseCategory;
constexpr auto income = YFinanceCatalogKind::incomeSource;

// Add new rows at the end and raise the count. A row inserted higher up would shift the ids of all
// rows after it, and entries saved or compared by id would then point at another row. A count
// larger than the rows given still compiles and leaves null pointers in the remainder.
constexpr std::array<Row, 22> rows{{
    {provider, u"netflix", u"Netflix", u"play.rectangle", u"#E50914"},
    {provider, u"apple", u"Apple", u"apple.logo", u"#111827"},
    {provider, u"google", u"Google", u"globe", u"#4285F4"},
    {provider, u"openai", u"OpenAI", u"sparkles", u"#10A37F"},
    {provider, u"github", u"GitHub", u"chevron.left.forwardslash.chevron.right", u"#24292F"},
    {provider, u"figma", u"Figma", u"paintpalette", u"#A259FF"},
    {provider, u"adobe", u"Adobe", u"pencil.and.outline", u"#FF0000"},
    {provider, u"vercel", u"Vercel", u"triangle", u"#111827"},
    {expense, u"software", u"Software", u"app.badge", u"#2563EB"},
    {expense, u"hosting", u"Hosting", u"server.rack", u"#0EA5E9"},
    {expense, u"domain", u"Domain", u"network", u"#14B8A6"},
    {expense, u"ads", u"Ads", u"megaphone", u"#F97316"},
    {expense, u"contractor", u"Contractor", u"person.crop.circle.badge.checkmark", u"#8B5CF6"},
    {expense, u"tax", u"Tax", u"doc.text.magnifyingglass", u"#64748B"},
    {expense, u"office", u"Office", u"building.2", u"#6B7280"},
    {expense, u"design", u"Design", u"paintbrush", u"#EC4899"},
    {income, u"app_store", u"App Store", u"iphone", u"#0A84FF"},
    {income, u"google_play", u"Google Play", u"play.circle", u"#34A853"},
    {income, u"client_payment", u"Client Payment", u"person.text.rectangle", u"#22C55E"},
    {income, u"subscription_revenue", u"Subscription Revenue", u"repeat.circle", u"#2563EB"},
    {income, u"ad_revenue", u"Ad Revenue", u"chart.bar", u"#F59E0B"},
    {income, u"consulting", u"Consulting", u"briefcase", u"#6366F1"},
}};

QList<YFinanceCatalogItem> build()
{
    // A fixed date keeps the items equal from one run to the next, which the current time would
    // not, since equality compares the dates too.
    const QDateTime epoch = QDateTime::fromMSecsSinceEpoch(0, Qt::UTC);
    QList<YFinanceCatalogItem> out;
    out.reserve(qsizetype(rows.size()));
    // The id uses the position plus one in decimal, padded to two digits: "netflix" at i = 0 ends
    // in 01, "app_store" at i = 16 ends in 17 and the last row in 22. Two digits complete the
    // twelve of the final UUID group, which holds up to row 99.
    for (size_t i = 0; i < rows.size(); ++i) {
        const Row& row = rows[i];
        YFinanceCatalogItem item;
        // "00000000-0000-4000-9000-0000000000" and the two-digit row number.
        item.id = QUuid::fromString(u"00000000-0000-4000-9000-0000000000%1"_s.arg(int(i) + 1, 2, 10, QChar(u'0')));
        item.kind = row.kind;
        item.source = YFinanceCatalogSource::system;
        item.key = QString::fromUtf16(row.key);
        item.label = QString::fromUtf16(row.label);
        item.iconKey = QString::fromUtf16(row.iconKey);
        item.color = QString::fromUtf16(row.color);
        item.status = YFinanceCatalogStatus::active;
        item.createdAt = epoch;
        item.updatedAt = epoch;
        out.append(std::move(item));
    }
    return out;
}

} // namespace

const QList<YFinanceCatalogItem>& items()
{
    // Initialisation of a local static runs once even when several threads arrive together, and
    // the list is constant afterwards.
    static const QList<YFinanceCatalogItem> all = build();
    return all;
}

QList<YFinanceCatalogItem> items(YFinanceCatalogKind kind)
{
    QList<YFinanceCatalogItem> out;
    // The result is a new list that the caller may change without touching the shared one. For
    // incomeSource it holds the last six rows, "app_store" first.
    for (const YFinanceCatalogItem& item : items()) {
        if (item.kind == kind)
            out.append(item);
    }
    return out;
}

} // namespace yorvane::FinanceCatalogDefaults
