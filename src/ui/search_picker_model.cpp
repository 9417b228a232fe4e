/*
 * Filters a list of options by a query and publishes the matches as rows. Options come as
 * variants, as a typed list or from a followed model; each way ends in the typed setOptions, which
 * numbers them, caches one search string per option and refilters. A new query only refilters,
 * over the cached strings. searchable_ and options_ must keep the same order and length, since a
 * match is an index into both.
 */
#include "ui/search_picker_model.h"

#include <QVariantMap>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace yorvane {

PickerOption PickerOption::fromVariant(const QVariant& value)
{
    // A variant that already holds a PickerOption is taken whole; another is read as a map, where
    // a missing key leaves an empty string or 0.
    if (value.metaType() == QMetaType::fromType<PickerOption>())
        return value.value<PickerOption>();
    const QVariantMap map = value.toMap();
    PickerOption option;
    option.value = map.value(u"value"_s).toString();
    option.title = map.value(u"title"_s).toString();
    option.subtitle = map.value(u"subtitle"_s).toString();
    option.symbol = map.value(u"symbol"_s).toString();
    option.searchText = map.value(u"searchText"_s).toString();
    option.position = map.value(u"position"_s).toInt();
    return option;
}

QString searchableText(const PickerOption& option)
{
    QString text = option.title;
    // Title "Rent", no subtitle and search text "home" give "Rent home"; an empty part adds no
    // extra space.
    for (const QString* part : {&option.subtitle, &option.searchText}) {
        if (part->isEmpty())
            continue;
        text += u' ';
        text += *part;
    }
    return text;
}

QList<int> searchMatches(const QStringList& searchable, QStringView query)
{
    // Spaces around the query do not count, so a query of blanks matches every option, as an empty
    // one does.
    const QStringView needle = query.trimmed();
    QList<int> out;
    out.reserve(searchable.size());
    for (qsizetype i = 0; i < searchable.size(); ++i) {
        if (needle.isEmpty() || searchable[i].contains(needle, Qt::CaseInsensitive))
            out.append(int(i));
    }
    return out;
}

SearchPickerModel::SearchPickerModel(QObject* parent)
    : QObject(parent)
    , rows_(this)
{
}

QVariantList SearchPickerModel::optionVariants() const
{
    QVariantList out;
    out.reserve(options_.size());
    for (const PickerOption& option : options_)
        out.append(QVariant::fromValue(option));
    return out;
}

void SearchPickerModel::setOptions(const QVariantList& options)
{
    // An option model, while there is one, is the list.
    if (source_)
        return;
    QList<PickerOption> values;
    values.reserve(options.size());
    for (const QVariant& option : options)
        values.append(PickerOption::fromVariant(option));
    setOptions(std::move(values));
}

void SearchPickerModel::setOptions(QList<PickerOption> options)
{
    // Numbered before the comparison below: options_ holds numbered entries, so the positions the
    // caller sent cannot make an equal list look changed.
    for (qsizetype i = 0; i < options.size(); ++i)
        options[i].position = int(i);
    if (options == options_)
        return;
    options_ = std::move(options);
    // Rebuilt before refilter, which looks up matches from these strings in options_.
    searchable_.clear();
    searchable_.reserve(options_.size());
    for (const PickerOption& option : options_)
        searchable_.append(searchableText(option));
    refilter();
    Q_EMIT optionsChanged();
}

void SearchPickerModel::setOptionModel(QAbstractListModel* model)
{
    // A model with other rows gives null here and, after the warning, counts as no model.
    auto* source = dynamic_cast<GadgetListModel<PickerOption>*>(model);
    if (model && !source)
        qWarning("SearchPickerModel: the option model holds no PickerOption rows");
    if (source == source_)
        return;
    for (const QMetaObject::Connection& connection : std::as_const(sourceConnections_))
        disconnect(connection);
    sourceConnections_.clear();
    source_ = source;
    if (source) {
        const auto read = [this] { readSource(); };
        sourceConnections_ = followRows(source, this, read);
    }
    // When the source was taken away, this empties the list; variants are accepted again from then
    // on.
    readSource();
    Q_EMIT optionModelChanged();
}

void SearchPickerModel::readSource()
{
    setOptions(source_ ? source_->items() : QList<PickerOption>{});
}

void SearchPickerModel::setQuery(const QString& query)
{
    if (query == query_)
        return;
    query_ = query;
    refilter();
    Q_EMIT queryChanged();
}

void SearchPickerModel::refilter()
{
    const QList<int> matches = searchMatches(searchable_, query_);
    QList<PickerOption> rows;
    rows.reserve(matches.size());
    for (int i : matches)
        rows.append(options_.at(i));
    // The same options in the same places (the owner renamed one): only the changed rows redraw. Any other
    // list is set whole, since a Menu does not take rows inserted into its Repeater in order.
    const QList<PickerOption>& shown = rows_.items();
    // The sizes are compared first because this form of std::equal reads as many entries from rows
    // as shown has. Positions 0, 2, 5 narrowed to 0, 2 are set whole; a new title at position 2
    // with the same value keeps its place.
    const bool samePlaces = shown.size() == rows.size()
                            && std::equal(shown.cbegin(), shown.cend(), rows.cbegin(),
                                          [](const PickerOption& a, const PickerOption& b) {
                                              return a.position == b.position && a.value == b.value;
                                          });
    if (samePlaces)
        rows_.setItemsKeepingRows(std::move(rows), [](const PickerOption&, const PickerOption&) { return true; });
    else
        rows_.setItems(std::move(rows));
}

} // namespace yorvane
