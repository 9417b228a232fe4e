#pragma once

#include "model/user_profile.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace yorvane {

// Whose open cache and thumbnails the documents boards use, published to QML as the singleton
// `DocumentsAccount`. The module hosts write the signed-in account and whether the demo runs; every board
// binds `scope`, so that two accounts on one computer never read each other's downloaded copies. Before a
// host wrote anything, and while nobody is signed in, the scope is empty (the cache's shared "default" folder).
class DocumentsAccount : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool demo READ demo WRITE setDemo NOTIFY changed)
    Q_PROPERTY(yorvane::UserProfile user READ user WRITE setUser NOTIFY changed)
    Q_PROPERTY(QString scope READ scope NOTIFY changed)

public:
    explicit DocumentsAccount(QObject* parent = nullptr);

    bool demo() const { return demo_; }
    void setDemo(bool demo);
    UserProfile user() const { return user_; }
    void setUser(const UserProfile& user);
    QString scope() const;

Q_SIGNALS:
    void changed();

private:
    bool demo_ = false;
    UserProfile user_;
};

} // namespace yorvane
