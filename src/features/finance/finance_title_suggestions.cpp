/*
 * Matches the typed title against the catalog items and drives the suggestions popover. The free
 * functions hold the matching rules; the model stores the inputs, and refresh() derives the
 * matched item, the filtered items and the rows from them. Setters ignore an unchanged value, and
 * those that feed refresh() run it before emitting changed(), so that bound views read current
 * results.
 */
#include "features/finance/finance_title_suggestions.h"

#include "core/icu_locale.h"
#include "ui/color_hex.h"

using namespace Qt::StringLiterals;

namespace yorvane {

namespace FinanceTitleSuggestions {

std::optional<YFinanceCatalogItem> matchedItem(const QString& title, const QList<YFinanceCatalogItem>& items)
{
    if (items.isEmpty())
        return std::nullopt;
    // Spaces at the ends count here, unlike in filteredItems(): "Rent " still lists an item
    // labelled "Rent" but does not match it.
    const QString folded = icu::fold(title);
    for (const YFinanceCatalogItem& item : items) {
        if (icu::fold(item.label) == folded)
            return item;
    }
    return std::nullopt;
}

QColor tint(const std::optional<YFinanceCatalogItem>& matched, const QColor& defaultTint)
{
    if (matched && matched->color && !matched->color->isEmpty())
        return colorFromHex(*matched->color);
    return defaultTint;
}

QList<YFinanceCatalogItem> filteredItems(const QString& title, const QList<YFinanceCatalogItem>& items)
{
    const QString query = title.trimmed();
    // mid() stops at the end of the list, so fewer than eight items are returned as they are.
    if (query.isEmpty())
        return items.mid(0, maximumRows);
    const QString folded = icu::fold(query);
    QList<YFinanceCatalogItem> out;
    for (const YFinanceCatalogItem& item : items) {
        if (icu::fold(item.label).contains(folded) || icu::fold(item.key).contains(folded)) {
            out.append(item);
            if (out.size() == maximumRows)
                break;
        }
    }
    return out;
}

} // namespace FinanceTitleSuggestions

FinanceTitleSuggestionsModel::FinanceTitleSuggestionsModel(QObject* parent)
    : QObject(parent)
    , fallback_(u"cart"_s)
    , rows_(this)
{
    refresh();
}

// New items alone never open the popover; that takes a change of title or focus, or a toggle.
void FinanceTitleSuggestionsModel::setItems(const QList<YFinanceCatalogItem>& items)
{
    if (items_ == items)
        return;
    items_ = items;
    refresh();
    Q_EMIT changed();
}

void FinanceTitleSuggestionsModel::setTitle(const QString& title)
{
    if (title_ == title)
        return;
    title_ = title;
    // Typing reopens a popover the person closed.
    openWhenFocused();
    refresh();
    Q_EMIT changed();
}

void FinanceTitleSuggestionsModel::setFallbackSystemImage(const QString& name)
{
    if (fallback_ == name)
        return;
    fallback_ = name;
    refresh();
    Q_EMIT changed();
}

// No refresh() is needed: the rows don't use the default tint, and tint() works it out on each
// read.
void FinanceTitleSuggestionsModel::setDefaultTint(const QColor& tint)
{
    if (defaultTint_ == tint)
        return;
    defaultTint_ = tint;
    Q_EMIT changed();
}

void FinanceTitleSuggestionsModel::setFocused(bool focused)
{
    if (focused_ == focused)
        return;
    focused_ = focused;
    // Losing focus leaves the popover as it is.
    openWhenFocused();
    Q_EMIT changed();
}

void FinanceTitleSuggestionsModel::setShowsSuggestions(bool shows)
{
    if (shows_ == shows)
        return;
    shows_ = shows;
    Q_EMIT changed();
}

// Sets shows_ without a signal, because both callers emit changed() afterwards. It only ever opens
// the popover.
void FinanceTitleSuggestionsModel::openWhenFocused()
{
    if (focused_ && !items_.isEmpty())
        shows_ = true;
}

QColor FinanceTitleSuggestionsModel::tint() const { return FinanceTitleSuggestions::tint(matched_, defaultTint_); }

FinanceGlyph FinanceTitleSuggestionsModel::glyph() const { return FinanceGlyph::forCatalogItem(matched_, fallback_); }

// Unlike tint(), this does not fall back to the default tint; the invalid colour makes
// hasIconTint() false.
QColor FinanceTitleSuggestionsModel::iconTint() const
{
    if (matched_ && matched_->color && !matched_->color->isEmpty())
        return colorFromHex(*matched_->color);
    return {};
}

void FinanceTitleSuggestionsModel::toggle()
{
    if (items_.isEmpty())
        return;
    setShowsSuggestions(!shows_);
}

void FinanceTitleSuggestionsModel::choose(int row)
{
    if (row < 0 || row >= filtered_.size())
        return;
    // Copied, because a handler of selected() may set the title, and refresh() then replaces
    // filtered_ while the item is still in use.
    const YFinanceCatalogItem item = filtered_.at(row);
    Q_EMIT selected(item);
    // Closing comes last: a handler that sets a new title while the field has focus reopens the
    // popover, and this closes it again.
    setShowsSuggestions(false);
}

// Must run after any change to title_, items_ or fallback_. The rows keep the order of filtered_,
// which lets choose() use a row number as an index into it.
void FinanceTitleSuggestionsModel::refresh()
{
    matched_ = FinanceTitleSuggestions::matchedItem(title_, items_);
    filtered_ = FinanceTitleSuggestions::filteredItems(title_, items_);
    QList<FinanceSuggestionRow> out;
    out.reserve(filtered_.size());
    for (const YFinanceCatalogItem& item : filtered_) {
        // An invalid colour makes the row's hasTint() false.
        const QColor color = item.color && !item.color->isEmpty() ? colorFromHex(*item.color) : QColor();
        out.append({item.id.toString(QUuid::WithoutBraces),
                    item.label,
                    item.source == YFinanceCatalogSource::system ? u"System suggestion"_s : u"Saved by you"_s,
                    FinanceGlyph::forCatalogItem(item, fallback_),
                    color});
    }
    rows_.setItems(std::move(out));
}

} // namespace yorvane
