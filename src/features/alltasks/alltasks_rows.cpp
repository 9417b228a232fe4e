#include "features/alltasks/alltasks_rows.h"

#include "core/days.h"
#include "localization/app_localization.h"

namespace yorvane {

using namespace Qt::StringLiterals;

AllTasksRows::AllTasksRows(QObject* parent)
    : QObject(parent)
{
}

template <class T> void AllTasksRows::setInput(T& field, const T& value)
{
    if (field == value)
        return;
    field = value;
    Q_EMIT inputsChanged();
    rebuild();
}

void AllTasksRows::setModel(AllTasksModel* model)
{
    if (model == model_)
        return;
    disconnect(modelConnection_);
    model_ = model;
    if (model)
        modelConnection_ = connect(model, &AllTasksModel::changed, this, &AllTasksRows::rebuild);
    Q_EMIT inputsChanged();
    rebuild();
}

void AllTasksRows::setTab(const QString& tab) { setInput(tab_, tab); }
void AllTasksRows::setCompact(bool compact) { setInput(compact_, compact); }
void AllTasksRows::setLanguageCode(const QString& code) { setInput(languageCode_, code); }
void AllTasksRows::setTwelveHour(bool twelveHour) { setInput(twelveHour_, twelveHour); }
void AllTasksRows::setSelectedItemId(const QString& id) { setInput(selectedItemId_, id); }

void AllTasksRows::setCurrentUser(const UserProfile& user)
{
    if (user.id == currentUser_.id && user.displayName == currentUser_.displayName && user.email == currentUser_.email)
        return;
    currentUser_ = user;
    Q_EMIT inputsChanged();
    rebuild();
}

void AllTasksRows::rebuild()
{
    const alltasks::Tab tab = alltasks::tabFromRawValue(tab_).value_or(alltasks::Tab::personal);
    QList<YOverviewItem> items;
    if (model_) {
        for (const YOverviewItem& item : model_->items()) {
            if (alltasks::tabMatches(tab, item))
                items.append(item);
        }
    }
    const QString localeId = model_ && !model_->localeId().isEmpty()
                                 ? model_->localeId()
                                 : AppLocalization::defaultLocaleIdentifier(languageCode_);
    items = alltasks::sorted(std::move(items), localeId);

    alltasks::RowInput input;
    input.tab = tab;
    input.compact = compact_;
    input.today = todayKey();
    input.languageCode = languageCode_;
    input.localeId = localeId;
    input.twelveHour = twelveHour_;
    QList<AllTasksRowEntry> rows;
    rows.reserve(items.size());
    for (const YOverviewItem& item : std::as_const(items)) {
        input.rowIndex = int(rows.size()) + 1;
        input.selected = item.id == selectedItemId_;
        input.mutating = model_ && model_->mutatingItemId() == item.id;
        input.taskDetail = model_->cachedTaskDetail(item);
        input.categoryLabel = model_->categoryLabel(item);
        input.assigneeLabel = model_->assigneeDisplayName(item, currentUser_);
        input.project = model_->project(item);
        rows.append(alltasks::presentRow(item, input));
    }
    rows_.setItemsKeepingRows(std::move(rows),
                              [](const AllTasksRowEntry& a, const AllTasksRowEntry& b) { return a.itemId == b.itemId; });

    QList<AllTasksProjectOptionEntry> options;
    if (tab == alltasks::Tab::work && model_) {
        const auto projectOf = [this](const YOverviewItem& item) { return model_->project(item); };
        for (const alltasks::ProjectOption& option : alltasks::projectOptions(items, projectOf, localeId))
            options.append({option.id.toString(QUuid::WithoutBraces), option.name, option.count, option.project.has_value()});
    }
    projectOptions_.setItems(std::move(options));

    QStringList labels;
    if (model_) {
        for (const YTaskCategory& category : model_->categoriesByTab().value(tab))
            labels.append(category.label);
    }
    categoryLabels_ = labels;
    counts_ = alltasks::statusCounts(items, input.today);
    Q_EMIT published();
}

} // namespace yorvane
