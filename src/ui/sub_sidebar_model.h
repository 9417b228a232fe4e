#pragma once

#include "core/gadget_list_model.h"
#include "ui/module_sub_page.h"
#include "ui/sub_sidebar_entry.h"

#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace yorvane {

// The lists the module shell's sub-sidebar draws from its pages: the expanded body's group headers and page
// rows in one list, and the collapsed body's pages without groups.
class SubSidebarModel : public QObject {
    Q_OBJECT
    QML_ELEMENT

    // Pages as ModuleSubPage values or as objects with the same keys (see ModuleSubPage::fromVariant).
    Q_PROPERTY(QVariantList pages READ pageVariants WRITE setPages NOTIFY pagesChanged)
    // Or the pages as a model of ModuleSubPage rows that the module keeps, followed as it changes; while it is
    // set, `pages` is not read.
    Q_PROPERTY(QAbstractListModel* pageSource READ pageSource WRITE setPageSource NOTIFY pageSourceChanged)
    // SubSidebarEntry rows.
    Q_PROPERTY(QAbstractListModel* entries READ entryModel CONSTANT)
    // ModuleSubPage rows.
    Q_PROPERTY(QAbstractListModel* pageList READ pageModel CONSTANT)

public:
    explicit SubSidebarModel(QObject* parent = nullptr);

    QVariantList pageVariants() const;
    void setPages(const QVariantList& pages);
    void setPages(const QList<ModuleSubPage>& pages);
    QAbstractListModel* pageSource() const { return source_; }
    void setPageSource(QAbstractListModel* model);

    const QList<SubSidebarEntry>& entries() const { return entries_.items(); }
    QAbstractListModel* entryModel() { return &entries_; }
    QAbstractListModel* pageModel() { return &pages_; }

    // Each group with a label is led by its header; the pages follow in their order.
    static QList<SubSidebarEntry> entriesFor(const QList<ModuleSubPage>& pages);

Q_SIGNALS:
    void pagesChanged();
    void pageSourceChanged();

private:
    GadgetListModel<SubSidebarEntry> entries_;
    GadgetListModel<ModuleSubPage> pages_;
    QPointer<GadgetListModel<ModuleSubPage>> source_;
    QList<QMetaObject::Connection> sourceConnections_;
};

} // namespace yorvane
