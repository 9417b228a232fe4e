#pragma once

#include <QMetaType>
#include <QString>
#include <QStringList>

namespace yorvane {

// One member row of the members tab: what it shows and which of its controls are locked (a lock text is
// the help of the locked control; empty while the control can be used).
struct EnterpriseMemberEntry {
    Q_GADGET
    Q_PROPERTY(QString memberId MEMBER memberId)
    Q_PROPERTY(QString displayName MEMBER displayName)
    Q_PROPERTY(QString email MEMBER email)
    Q_PROPERTY(bool linked MEMBER linked)
    Q_PROPERTY(QString jobFunctionLabel MEMBER jobFunctionLabel)
    Q_PROPERTY(QString statusLabel MEMBER statusLabel)
    Q_PROPERTY(QString statusToken MEMBER statusToken)
    Q_PROPERTY(bool removed MEMBER removed)
    Q_PROPERTY(QString role MEMBER role)
    Q_PROPERTY(QString roleLabel MEMBER roleLabel)
    Q_PROPERTY(QString jobFunction MEMBER jobFunction)
    Q_PROPERTY(QString status MEMBER status)
    Q_PROPERTY(QString roleLock MEMBER roleLock)
    Q_PROPERTY(QString jobFunctionLock MEMBER jobFunctionLock)
    Q_PROPERTY(QString statusLock MEMBER statusLock)
    Q_PROPERTY(QString removeLock MEMBER removeLock)
    Q_PROPERTY(QString removeHelp MEMBER removeHelp)

public:
    QString memberId;
    QString displayName;
    QString email;
    bool linked = false;
    // Empty without a job function.
    QString jobFunctionLabel;
    QString statusLabel;
    // The palette token of the status colour.
    QString statusToken;
    bool removed = false;
    // The stored values, for the menus' disabled entries.
    QString role;
    QString roleLabel;
    QString jobFunction;
    QString status;
    QString roleLock;
    QString jobFunctionLock;
    QString statusLock;
    QString removeLock;
    QString removeHelp;

    bool operator==(const EnterpriseMemberEntry&) const = default;
};

// One policy row of the access tab.
struct EnterprisePolicyEntry {
    Q_GADGET
    Q_PROPERTY(QString policyId MEMBER policyId)
    Q_PROPERTY(QString memberLabel MEMBER memberLabel)
    Q_PROPERTY(QString memberEmail MEMBER memberEmail)
    Q_PROPERTY(QString jobFunctionLabel MEMBER jobFunctionLabel)
    Q_PROPERTY(QString scopeLabel MEMBER scopeLabel)
    Q_PROPERTY(QString roleLabel MEMBER roleLabel)
    Q_PROPERTY(bool managerRole MEMBER managerRole)
    Q_PROPERTY(QStringList openSections MEMBER openSections)

public:
    QString policyId;
    QString memberLabel;
    QString memberEmail;
    QString jobFunctionLabel;
    QString scopeLabel;
    QString roleLabel;
    bool managerRole = false;
    // The keys of the opened sections, in section order ("tasks", "finance").
    QStringList openSections;

    bool operator==(const EnterprisePolicyEntry&) const = default;
};

// A project the selected-projects scope offers.
struct EnterprisePolicyProjectEntry {
    Q_GADGET
    Q_PROPERTY(QString projectId MEMBER projectId)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(bool selected MEMBER selected)

public:
    QString projectId;
    QString name;
    bool selected = false;

    bool operator==(const EnterprisePolicyProjectEntry&) const = default;
};

} // namespace yorvane
