#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace yorvane {

// What the profile views ask of a text: the initials of a name, by the one rule every avatar of the
// application uses.
class ProfilePresentation : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // The first characters of the first two words, words split at the space only, upper-cased.
    Q_INVOKABLE static QString initials(const QString& name);
};

} // namespace yorvane
