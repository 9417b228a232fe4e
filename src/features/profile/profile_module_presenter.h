#pragma once

#include "core/gadget_list_model.h"
#include "ui/module_sub_page.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace yorvane {

// The Profile module's page list and the page it shows: the pages it was given (every page unless told
// otherwise), and a selection that is not listed falls back to the account page. The selection itself lives
// with the navigation state; the host writes `shownPage` back when it differs.
class ProfileModulePresenter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // Raw values of the listed pages, in display order.
    Q_PROPERTY(QStringList visiblePages READ visiblePages WRITE setVisiblePages NOTIFY changed)
    Q_PROPERTY(QString selection READ selection WRITE setSelection NOTIFY changed)
    // ModuleSubPage rows of the listed pages.
    Q_PROPERTY(QAbstractListModel* pages READ pageRows CONSTANT)
    // Raw value of the page to show.
    Q_PROPERTY(QString shownPage READ shownPage NOTIFY changed)

public:
    explicit ProfileModulePresenter(QObject* parent = nullptr);

    const QStringList& visiblePages() const { return visiblePages_; }
    void setVisiblePages(const QStringList& pages);
    const QString& selection() const { return selection_; }
    void setSelection(const QString& value);

    const GadgetListModel<ModuleSubPage>& pages() const { return pages_; }
    QAbstractListModel* pageRows() { return &pages_; }
    QString shownPage() const;

Q_SIGNALS:
    void changed();

private:
    // The listed pages patched to visiblePages, then changed().
    void publish();

    QStringList visiblePages_;
    QString selection_;
    GadgetListModel<ModuleSubPage> pages_;
};

} // namespace yorvane
