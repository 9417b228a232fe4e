#pragma once

#include "model/vault/y_company.h"
#include "model/vault/y_vault_linked_subscription.h"
#include "model/vault/y_vault_record.h"

#include <QDateTime>
#include <QMetaType>
#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <QString>
#include <QStringList>

#include <optional>

namespace yorvane {

// One vault record as the table row and the inspector draw it: the record with what the board knows about it
// (its company, its linked subscription, whether a password is saved, whether it is selected or being paid).
// Texts are English and looked up by the views; a text with "%1" is a pattern the view fills with the
// matching argument. Colours are theme token names, or "orange", "purple", "red" for the platform colours.
struct VaultRecordEntry {
    Q_GADGET
    QML_VALUE_TYPE(vaultRecordEntry)

    Q_PROPERTY(QString recordId READ recordId)
    Q_PROPERTY(QString name READ name)
    Q_PROPERTY(QString type READ type)
    Q_PROPERTY(QString typeLabel READ typeLabel)
    Q_PROPERTY(QString typeSymbol READ typeSymbol)
    Q_PROPERTY(QString typeTint READ typeTint)
    Q_PROPERTY(QString providerText READ providerText)
    Q_PROPERTY(QString identifier READ identifier)
    Q_PROPERTY(QString url READ url)
    Q_PROPERTY(bool hasUrl READ hasUrl)
    Q_PROPERTY(QString urlText READ urlText)
    Q_PROPERTY(bool hasCompany READ hasCompany)
    Q_PROPERTY(QString companyText READ companyText)
    // Renewal cell.
    Q_PROPERTY(bool hasRenewal READ hasRenewal)
    Q_PROPERTY(QString renewalText READ renewalText)
    Q_PROPERTY(QString renewalTint READ renewalTint)
    Q_PROPERTY(QString reminderPattern READ reminderPattern)
    Q_PROPERTY(QString reminderDay READ reminderDay)
    Q_PROPERTY(QString reminderTint READ reminderTint)
    Q_PROPERTY(QString renewalHelpPattern READ renewalHelpPattern)
    Q_PROPERTY(QString renewalDayText READ renewalDayText)
    Q_PROPERTY(QString reminderDayText READ reminderDayText)
    Q_PROPERTY(QString renewalStatusTitle READ renewalStatusTitle)
    Q_PROPERTY(QString renewalStatusTint READ renewalStatusTint)
    // Cost link.
    Q_PROPERTY(bool isCostLinked READ isCostLinked)
    Q_PROPERTY(bool hasSubscription READ hasSubscription)
    Q_PROPERTY(QString costDetail READ costDetail)
    Q_PROPERTY(QString costHelp READ costHelp)
    Q_PROPERTY(QString subscriptionName READ subscriptionName)
    Q_PROPERTY(QString subscriptionAmount READ subscriptionAmount)
    Q_PROPERTY(QString cadencePattern READ cadencePattern)
    Q_PROPERTY(int cadenceCount READ cadenceCount)
    // Password, selection, payment.
    Q_PROPERTY(bool hasPassword MEMBER hasPassword)
    // "saved", "none", or "unknown" when the keyring could not be read (locked, missing or failing): a
    // password may be there all the same, so the views never say "not saved" then.
    Q_PROPERTY(QString passwordState READ passwordState)
    Q_PROPERTY(QString passwordTitle READ passwordTitle)
    Q_PROPERTY(QString passwordDetail READ passwordDetail)
    Q_PROPERTY(QString passwordLabel READ passwordLabel)
    Q_PROPERTY(QString passwordHelp READ passwordHelp)
    Q_PROPERTY(bool isSelected MEMBER isSelected)
    Q_PROPERTY(bool isPaying MEMBER isPaying)
    Q_PROPERTY(QString updatedText READ updatedText)
    Q_PROPERTY(QString updatedPattern READ updatedPattern)
    Q_PROPERTY(int updatedCount READ updatedCount)
    // Inspector.
    Q_PROPERTY(QString notesText READ notesText)
    Q_PROPERTY(QStringList detailTitles READ detailTitles)
    Q_PROPERTY(QStringList detailValues READ detailValues)

public:
    YVaultRecord record;
    std::optional<YCompany> company;
    std::optional<YVaultLinkedSubscription> subscription;
    bool hasPassword = false;
    // Why the keyring could not tell which records keep a password: "locked", "unavailable", "failed", or
    // empty when it answered.
    QString keyringState;
    // The demo's passwords, kept in memory until the application closes rather than in the keyring.
    bool passwordsForTheRun = false;
    bool isSelected = false;
    bool isPaying = false;
    QDateTime now;

    bool operator==(const VaultRecordEntry&) const = default;

    QString recordId() const;
    QString passwordState() const;
    QString passwordTitle() const;
    QString passwordDetail() const;
    QString passwordLabel() const;
    QString passwordHelp() const;
    QString name() const { return record.name; }
    QString type() const { return record.typeText(); }
    QString typeLabel() const;
    QString typeSymbol() const;
    QString typeTint() const;
    // The trimmed provider, or "-".
    QString providerText() const;
    QString identifier() const;
    QString url() const { return record.url.value_or(QString()); }
    bool hasUrl() const;
    // The trimmed URL, or "-".
    QString urlText() const;
    bool hasCompany() const { return company.has_value(); }
    // The company's name; "Linked" for a company id that is not loaded; "-" without one.
    QString companyText() const;

    bool hasRenewal() const;
    // The renewal day, or "No renewal date".
    QString renewalText() const;
    QString renewalTint() const;
    // "Reminder %1" with reminderDay, "No reminder date" or "Vault metadata only".
    QString reminderPattern() const;
    QString reminderDay() const;
    QString reminderTint() const;
    // "Renews on %1. Cloud reminder date: %2.", "Renews on %1." or "No renewal date is set for this Vault record."
    QString renewalHelpPattern() const;
    // Days as stored, or "-".
    QString renewalDayText() const;
    QString reminderDayText() const;
    QString renewalStatusTitle() const;
    QString renewalStatusTint() const;

    bool isCostLinked() const;
    bool hasSubscription() const { return subscription.has_value(); }
    // The formatted amount, "Finance link" or "Vault only".
    QString costDetail() const;
    // With a subscription empty (the view joins name, amount and cadence); else the English help sentence.
    QString costHelp() const;
    QString subscriptionName() const;
    QString subscriptionAmount() const;
    // "Monthly" and the like, or "Every %1 months" and the like with cadenceCount.
    QString cadencePattern() const;
    int cadenceCount() const;

    QString updatedText() const;
    // "now" or "%1m ago" and the like, with updatedCount.
    QString updatedPattern() const;
    int updatedCount() const;

    QString notesText() const;
    // The custom details in the order of their keys.
    QStringList detailTitles() const;
    QStringList detailValues() const;
};

} // namespace yorvane

Q_DECLARE_METATYPE(yorvane::VaultRecordEntry)
