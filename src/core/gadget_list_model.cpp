/*
 * Maps model roles to a gadget's properties through its meta-object, while row storage stays
 * behind the virtual size(), valueAt() and gadgetAt(). data() and roleNames() must number roles
 * alike, or QML names would read the wrong property.
 */
#include "core/gadget_list_model.h"

#include <QMetaProperty>

using namespace Qt::StringLiterals;

namespace yorvane {

GadgetListModelBase::GadgetListModelBase(const QMetaObject& gadget, QObject* parent)
    : QAbstractListModel(parent)
    , gadget_(gadget)
{
}

int GadgetListModelBase::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : size(); }

QVariant GadgetListModelBase::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    if (role == ModelDataRole)
        return valueAt(index.row());
    // UserRole + 1 becomes property 0. Built-in roles such as DisplayRole fall below zero and
    // yield an invalid QVariant.
    const int property = role - ModelDataRole - 1;
    if (property < 0 || property >= gadget_.propertyCount())
        return {};
    return gadget_.property(property).readOnGadget(gadgetAt(index.row()));
}

QHash<int, QByteArray> GadgetListModelBase::roleNames() const
{
    QHash<int, QByteArray> names;
    names.insert(ModelDataRole, "modelData"_ba);
    for (int i = 0; i < gadget_.propertyCount(); ++i)
        names.insert(ModelDataRole + 1 + i, QByteArray(gadget_.property(i).name()));
    return names;
}

QVariant GadgetListModelBase::get(int row) const
{
    if (row < 0 || row >= size())
        return {};
    return valueAt(row);
}

} // namespace yorvane
