#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace yorvane {

// The small decisions of the task views that depend on nothing but their arguments.
class TaskRowPresentation : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit TaskRowPresentation(QObject* parent = nullptr);

    // The stable colour of a category name, the same in every theme.
    Q_INVOKABLE QColor categoryTint(const QString& label) const;
    // Two letters of a person's name or address.
    Q_INVOKABLE QString initials(const QString& label) const;
};

} // namespace yorvane
