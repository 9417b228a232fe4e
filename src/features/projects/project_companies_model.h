#pragma once

#include "core/async.h"
#include "core/gadget_list_model.h"
#include "model/vault/y_company.h"
#include "store/data_store_handle.h"
#include "store/vault_store.h"

#include <QObject>
#include <QString>
#include <QUuid>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

namespace yorvane {

// The companies and clients linked to the selected project, under the project list, and the editor's
// "create and link" action. A result that arrives after the selection moved on is dropped.
class ProjectCompaniesModel : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(yorvane::DataStoreHandle store READ store WRITE setStore NOTIFY storeChanged)
    // Id text of the selected project; empty for none. Setting it loads the project's companies.
    Q_PROPERTY(QString projectId READ projectIdText WRITE setProjectIdText NOTIFY projectIdChanged)
    // YCompany rows: all of them, and the first three the footer shows.
    Q_PROPERTY(QAbstractListModel* companies READ companyRows CONSTANT)
    Q_PROPERTY(QAbstractListModel* shownCompanies READ shownCompanyRows CONSTANT)
    Q_PROPERTY(int count READ count NOTIFY companiesChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)
    Q_PROPERTY(QString errorMessage READ errorMessageText NOTIFY errorMessageChanged)
    Q_PROPERTY(bool isSaving READ isSaving NOTIFY isSavingChanged)

public:
    static QString loadFailedMessage();

    explicit ProjectCompaniesModel(QObject* parent = nullptr);
    ProjectCompaniesModel(std::shared_ptr<VaultStore> store, QObject* parent = nullptr);

    const std::optional<QUuid>& projectId() const { return projectId_; }
    void setProjectId(const std::optional<QUuid>& id);
    const QList<YCompany>& companies() const { return companyRows_.items(); }
    bool isLoading() const { return loading_; }
    const std::optional<QString>& errorMessage() const { return errorMessage_; }
    bool isSaving() const { return saving_; }

    Q_INVOKABLE void load();
    // Creates the company for the selected project, links it, and reloads. saved() or saveFailed(message)
    // tell the editor how it ended; with no project selected nothing is created and saved() follows.
    Q_INVOKABLE void createAndLink(const QString& type, const QString& name, const QString& websiteUrl,
                                   const QString& notes);

    DataStoreHandle store() const { return handle_; }
    void setStore(const DataStoreHandle& handle);
    QString projectIdText() const;
    void setProjectIdText(const QString& id);
    QAbstractListModel* companyRows() { return &companyRows_; }
    QAbstractListModel* shownCompanyRows() { return &shownRows_; }
    int count() const { return int(companies().size()); }
    QString errorMessageText() const { return errorMessage_.value_or(QString()); }

Q_SIGNALS:
    void storeChanged();
    void projectIdChanged();
    void companiesChanged();
    void isLoadingChanged();
    void errorMessageChanged();
    void isSavingChanged();
    void saved();
    void saveFailed(const QString& message);

private:
    void setCompanies(QList<YCompany> companies);
    void setLoading(bool loading);
    void setErrorMessage(const std::optional<QString>& message);
    void setSaving(bool saving);

    DataStoreHandle handle_;
    std::shared_ptr<VaultStore> store_;
    std::optional<QUuid> projectId_;
    GadgetListModel<YCompany> companyRows_;
    GadgetListModel<YCompany> shownRows_;
    bool loading_ = false;
    std::optional<QString> errorMessage_;
    bool saving_ = false;
};

} // namespace yorvane
