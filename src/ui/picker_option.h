#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

namespace yorvane {

// One choice of a settings picker: the value the owner gets back, the title and second line it shows, the
// symbol of a menu item and extra text a search also matches. Texts are English keys or shown as given.
struct PickerOption {
    Q_GADGET
    Q_PROPERTY(QString value MEMBER value)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString subtitle MEMBER subtitle)
    Q_PROPERTY(QString symbol MEMBER symbol)
    Q_PROPERTY(QString searchText MEMBER searchText)
    // Position in the owner's list: two options with the same value are still two rows.
    Q_PROPERTY(int position MEMBER position)

public:
    QString value;
    QString title;
    QString subtitle;
    QString symbol;
    QString searchText;
    int position = 0;

    bool operator==(const PickerOption&) const = default;

    // A PickerOption value, or an object with its keys (absent ones empty).
    static PickerOption fromVariant(const QVariant& value);
};

} // namespace yorvane
