#pragma once

#include "core/gadget_list_model.h"
#include "ui/picker_option.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace yorvane {

// The text a search picker matches an option against: title, subtitle and extra search text, joined by single
// spaces (an empty subtitle or search text is left out), so a query may also span the end of one and the
// start of the next.
QString searchableText(const PickerOption& option);

// Positions of the texts that contain the query, in order: the query trimmed, compared ignoring case, accents
// kept ("e" does not find "é"); every position for a blank query.
QList<int> searchMatches(const QStringList& searchable, QStringView query);

// The list a search picker's popover shows: its options filtered by the query on every keystroke. The
// searchable texts are built once per option list, so typing costs one containment test per option.
class SearchPickerModel : public QObject {
    Q_OBJECT
    QML_ELEMENT

    // PickerOption values or objects with their keys.
    Q_PROPERTY(QVariantList options READ optionVariants WRITE setOptions NOTIFY optionsChanged)
    // The options as a model of PickerOption rows that an owner keeps, followed as it changes; while it is
    // set, `options` is not read.
    Q_PROPERTY(QAbstractListModel* optionModel READ optionModel WRITE setOptionModel NOTIFY optionModelChanged)
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged)
    // PickerOption rows that match.
    Q_PROPERTY(QAbstractListModel* rows READ rowModel CONSTANT)

public:
    explicit SearchPickerModel(QObject* parent = nullptr);

    QVariantList optionVariants() const;
    void setOptions(const QVariantList& options);
    void setOptions(QList<PickerOption> options);
    QAbstractListModel* optionModel() const { return source_; }
    void setOptionModel(QAbstractListModel* model);
    const QString& query() const { return query_; }
    void setQuery(const QString& query);

    const QList<PickerOption>& rows() const { return rows_.items(); }
    QAbstractListModel* rowModel() { return &rows_; }

Q_SIGNALS:
    void optionsChanged();
    void optionModelChanged();
    void queryChanged();

private:
    void refilter();
    void readSource();

    QList<PickerOption> options_;
    QStringList searchable_;
    QString query_;
    GadgetListModel<PickerOption> rows_;
    QPointer<GadgetListModel<PickerOption>> source_;
    QList<QMetaObject::Connection> sourceConnections_;
};

} // namespace yorvane
