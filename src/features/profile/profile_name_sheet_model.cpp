/*
 * Keeps the stored name and the typed name apart, and derives the avatar's name and the save
 * permission from them on each read.
 */
#include "features/profile/profile_name_sheet_model.h"

#include "features/profile/profile_rules.h"

namespace yorvane {

ProfileNameSheetModel::ProfileNameSheetModel(QObject* parent)
    : QObject(parent)
{
}

void ProfileNameSheetModel::setStoredName(const QString& name)
{
    if (loaded_ && storedName_ == name)
        return;
    storedName_ = name;
    // A flag rather than an empty-name test, so a field the person has erased is not filled again
    // by a later stored name.
    if (!loaded_) {
        loaded_ = true;
        name_ = name;
    }
    Q_EMIT changed();
}

void ProfileNameSheetModel::setName(const QString& name)
{
    if (name_ == name)
        return;
    name_ = name;
    Q_EMIT changed();
}

QString ProfileNameSheetModel::avatarName() const { return profile::avatarName(name_, storedName_); }

bool ProfileNameSheetModel::canSave() const { return profile::canSaveName(name_); }

} // namespace yorvane
