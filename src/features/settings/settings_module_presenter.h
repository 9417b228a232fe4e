#pragma once

#include "core/gadget_list_model.h"
#include "ui/module_sub_page.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace yorvane {

// The Settings module's page list and the page it shows: the enterprise page is listed only while the person
// is known to belong to a company, and a selection that is not listed falls back to the workspace page. The
// selection itself lives with the navigation state; the host writes `shownPage` back when it differs.
class SettingsModulePresenter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool hasMembership READ hasMembership WRITE setHasMembership NOTIFY changed)
    Q_PROPERTY(bool hasCompanyAccount READ hasCompanyAccount WRITE setHasCompanyAccount NOTIFY changed)
    Q_PROPERTY(QString selection READ selection WRITE setSelection NOTIFY changed)
    // ModuleSubPage rows of the listed pages, in catalog order.
    Q_PROPERTY(QAbstractListModel* pages READ pageRows CONSTANT)
    // Raw value of the page to show.
    Q_PROPERTY(QString shownPage READ shownPage NOTIFY changed)

public:
    explicit SettingsModulePresenter(QObject* parent = nullptr);

    bool hasMembership() const { return hasMembership_; }
    void setHasMembership(bool value);
    bool hasCompanyAccount() const { return hasCompanyAccount_; }
    void setHasCompanyAccount(bool value);
    const QString& selection() const { return selection_; }
    void setSelection(const QString& value);

    const GadgetListModel<ModuleSubPage>& pages() const { return pages_; }
    QAbstractListModel* pageRows() { return &pages_; }
    QString shownPage() const;
    // The title and symbol of a listed page; empty for a page that is not listed.
    Q_INVOKABLE QString pageTitle(const QString& pageId) const;
    Q_INVOKABLE QString pageSymbol(const QString& pageId) const;

Q_SIGNALS:
    void changed();

private:
    // The listed pages patched to the membership, then changed().
    void publish();

    bool hasMembership_ = false;
    bool hasCompanyAccount_ = false;
    QString selection_;
    GadgetListModel<ModuleSubPage> pages_;
};

} // namespace yorvane
