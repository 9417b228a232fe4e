#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace yorvane {

// The display-name sheet's form: the name being typed, starting from the stored name each time the sheet is
// made; the avatar follows the typing and Save waits for a name that is more than blanks. The name goes to
// the account exactly as typed, which trims it.
class ProfileNameSheetModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString storedName READ storedName WRITE setStoredName NOTIFY changed)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY changed)
    Q_PROPERTY(QString avatarName READ avatarName NOTIFY changed)
    Q_PROPERTY(bool canSave READ canSave NOTIFY changed)

public:
    explicit ProfileNameSheetModel(QObject* parent = nullptr);

    const QString& storedName() const { return storedName_; }
    // The first stored name also fills the field; a later one (the account saved in the background) leaves
    // what is being typed alone.
    void setStoredName(const QString& name);
    const QString& name() const { return name_; }
    void setName(const QString& name);
    QString avatarName() const;
    bool canSave() const;

Q_SIGNALS:
    void changed();

private:
    QString storedName_;
    QString name_;
    bool loaded_ = false;
};

} // namespace yorvane
