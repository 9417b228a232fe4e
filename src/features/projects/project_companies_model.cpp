/*
 * Keeps the selected project's company rows and runs the "create and link" action. Setting a
 * different store or project id starts load(), which queries the store through runAsync and fills
 * the rows from its callback. Each load carries the project id it was started for, and its rows or
 * error are applied only if that id is still selected. createAndLink() goes through the same store
 * and ends in a fresh load(), so the new company appears by being read back.
 */
#include "features/projects/project_companies_model.h"

#include "features/kit/view_ids.h"
#include "model/wire_enum.h"

#include <utility>

namespace yorvane {

namespace {

// Makes blank input absent instead of storing an empty string: "  " gives nullopt, " a.com " gives
// "a.com".
std::optional<QString> optionalText(const QString& text)
{
    const QString trimmed = text.trimmed();
    return trimmed.isEmpty() ? std::nullopt : std::optional(trimmed);
}

} // namespace

QString ProjectCompaniesModel::loadFailedMessage() { return QStringLiteral("Companies could not be loaded."); }

ProjectCompaniesModel::ProjectCompaniesModel(QObject* parent)
    : QObject(parent)
{
}

ProjectCompaniesModel::ProjectCompaniesModel(std::shared_ptr<VaultStore> store, QObject* parent)
    : QObject(parent)
    , store_(std::move(store))
{
}

void ProjectCompaniesModel::setStore(const DataStoreHandle& handle)
{
    if (handle == handle_)
        return;
    handle_ = handle;
    store_ = handle.area<VaultStore>();
    Q_EMIT storeChanged();
    load();
}

void ProjectCompaniesModel::setProjectId(const std::optional<QUuid>& id)
{
    if (id == projectId_)
        return;
    projectId_ = id;
    Q_EMIT projectIdChanged();
    load();
}

QString ProjectCompaniesModel::projectIdText() const { return viewIdText(projectId_); }

void ProjectCompaniesModel::setProjectIdText(const QString& id)
{
    setProjectId(idFromView(id));
}

void ProjectCompaniesModel::setCompanies(QList<YCompany> companies)
{
    // Copied before the full list is moved away on the next line. With fewer than three companies
    // mid() returns them all.
    shownRows_.setItems(companies.mid(0, 3));
    companyRows_.setItems(std::move(companies));
    Q_EMIT companiesChanged();
}

void ProjectCompaniesModel::setLoading(bool loading)
{
    if (loading == loading_)
        return;
    loading_ = loading;
    Q_EMIT isLoadingChanged();
}

void ProjectCompaniesModel::setErrorMessage(const std::optional<QString>& message)
{
    if (message == errorMessage_)
        return;
    errorMessage_ = message;
    Q_EMIT errorMessageChanged();
}

void ProjectCompaniesModel::setSaving(bool saving)
{
    if (saving == saving_)
        return;
    saving_ = saving;
    Q_EMIT isSavingChanged();
}

void ProjectCompaniesModel::load()
{
    if (!projectId_) {
        setCompanies({});
        setErrorMessage(std::nullopt);
        return;
    }
    // The store and the project id may be set in either order: each setter calls load(), and the
    // later one finds both present.
    if (!store_)
        return;
    setLoading(true);
    setErrorMessage(std::nullopt);
    const QUuid id = *projectId_;
    runAsync(
        this, [store = store_, id] { return store->listCompanies(std::nullopt, id); },
        [this, id](QList<YCompany> companies) {
            if (projectId_ == id)
                setCompanies(std::move(companies));
            setLoading(false);
        },
        [this, id](const QString&) {
            // The store's own sentence would name a request the person never made; the footer says it plainly.
            if (projectId_ == id) {
                setCompanies({});
                setErrorMessage(loadFailedMessage());
            }
            setLoading(false);
        });
}

void ProjectCompaniesModel::createAndLink(const QString& type, const QString& name, const QString& websiteUrl,
                                          const QString& notes)
{
    // A second press while the first save runs is ignored, without saved() or saveFailed(), so it
    // cannot create a second company.
    if (saving_)
        return;
    if (!projectId_ || !store_) {
        Q_EMIT saved();
        return;
    }
    // Type text that matches no known value falls back to company rather than failing the save.
    const YCompanyType companyType = fromWireString<YCompanyType>(type).value_or(YCompanyType::company);
    setSaving(true);
    runAsync(
        this,
        [store = store_, projectId = *projectId_, companyType, name, website = optionalText(websiteUrl),
         notes = optionalText(notes)] {
            // The order matters: the link needs the id of the company just created.
            const YCompany created =
                store->createCompany(QUuid::createUuid(), companyType, name, website, notes, projectId);
            store->linkCompany(QUuid::createUuid(), projectId, created.id);
        },
        [this] {
            // Lowered before saved(), so a handler of that signal can start another
            // createAndLink() at once. The reload that follows uses whichever project is selected
            // by then.
            setSaving(false);
            Q_EMIT saved();
            load();
        },
        [this](const QString& message) {
            // Also lowered first, so the editor can retry directly from its saveFailed() handler.
            setSaving(false);
            Q_EMIT saveFailed(message);
        });
}

} // namespace yorvane
