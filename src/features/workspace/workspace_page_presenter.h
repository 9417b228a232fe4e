/*
 * Declares the QML-facing state of the Workspace settings page: writable inputs, and read-only
 * properties computed from them. The inputs carry defaults that describe a signed-out, local,
 * English-language page, so the page can be drawn before anything is bound. One signal notifies
 * for the lot, so a change to a single input makes QML read again whichever properties it has
 * bound.
 */
#pragma once

#include "model/locale_preferences.h"
#include "model/workspace.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace yorvane {

// What the Workspace settings page shows of the current workspace and whether its name can be saved. The
// workspace, its messages and both actions are the application's; the page keeps only the typed name.
class WorkspacePagePresenter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(yorvane::Workspace workspace READ workspace WRITE setWorkspace NOTIFY changed)
    // The application's data mode: "local" or "yorvaneCloud".
    Q_PROPERTY(QString dataMode READ dataMode WRITE setDataMode NOTIFY changed)
    Q_PROPERTY(bool signedIn READ signedIn WRITE setSignedIn NOTIFY changed)
    Q_PROPERTY(bool loading READ loading WRITE setLoading NOTIFY changed)
    Q_PROPERTY(QString typedName READ typedName WRITE setTypedName NOTIFY changed)
    Q_PROPERTY(QString actionMessage READ actionMessage WRITE setActionMessage NOTIFY changed)
    Q_PROPERTY(QString languageCode READ languageCode WRITE setLanguageCode NOTIFY changed)
    Q_PROPERTY(yorvane::LocalePreferences localePreferences READ localePreferences WRITE setLocalePreferences NOTIFY changed)

    Q_PROPERTY(QString workspaceId READ workspaceId NOTIFY changed)
    Q_PROPERTY(bool canEditIcon READ canEditIcon NOTIFY changed)
    Q_PROPERTY(bool canSave READ canSave NOTIFY changed)
    Q_PROPERTY(QString saveLabel READ saveLabel NOTIFY changed)
    Q_PROPERTY(QString saveSymbol READ saveSymbol NOTIFY changed)
    Q_PROPERTY(QString iconSubtitle READ iconSubtitle NOTIFY changed)
    Q_PROPERTY(QString pillLabel READ pillLabel NOTIFY changed)
    // A theme colour token: "warning" or "success".
    Q_PROPERTY(QString pillTint READ pillTint NOTIFY changed)
    Q_PROPERTY(QString modeText READ modeText NOTIFY changed)
    Q_PROPERTY(QString createdText READ createdText NOTIFY changed)
    Q_PROPERTY(bool messageReportsSave READ messageReportsSave NOTIFY changed)
    Q_PROPERTY(bool showsLocalNote READ showsLocalNote NOTIFY changed)

public:
    explicit WorkspacePagePresenter(QObject* parent = nullptr);

    // Returns a reference into the presenter; a later setWorkspace() changes what it refers to, so
    // copy the value to keep it.
    const Workspace& workspace() const { return workspace_; }
    void setWorkspace(const Workspace& workspace);
    const QString& dataMode() const { return dataMode_; }
    void setDataMode(const QString& mode);
    bool signedIn() const { return signedIn_; }
    void setSignedIn(bool value);
    bool loading() const { return loading_; }
    void setLoading(bool value);
    // The text exactly as typed, outer spaces included; trimming happens only inside the canSave()
    // rule.
    const QString& typedName() const { return typedName_; }
    void setTypedName(const QString& name);
    const QString& actionMessage() const { return actionMessage_; }
    void setActionMessage(const QString& message);
    const QString& languageCode() const { return languageCode_; }
    void setLanguageCode(const QString& code);
    const LocalePreferences& localePreferences() const { return locale_; }
    void setLocalePreferences(const LocalePreferences& locale);

    QString workspaceId() const;
    // The comparison is exact and case-sensitive: any text other than "yorvaneCloud", the empty
    // one included, counts as local data.
    bool cloudData() const { return dataMode_ == QStringLiteral("yorvaneCloud"); }
    // Both conditions are needed: cloud data while signed out gives false, and iconSubtitle() then
    // asks the person to sign in.
    bool canEditIcon() const { return cloudData() && signedIn_; }
    // Adds to the conditions of canEditIcon() that nothing is loading and that the typed name is
    // neither blank nor the stored one.
    bool canSave() const;
    QString saveLabel() const;
    QString saveSymbol() const;
    QString iconSubtitle() const;
    QString pillLabel() const;
    QString pillTint() const;
    QString modeText() const;
    QString createdText() const;
    bool messageReportsSave() const;
    // Depends on the data mode alone, so someone signed out of a cloud workspace does not get the
    // note.
    bool showsLocalNote() const { return !cloudData(); }

Q_SIGNALS:
    // Getters that read a new member rely on this signal, so its setter has to emit it as the
    // others do.
    void changed();

private:
    Workspace workspace_;
    // With this default canSave(), canEditIcon() and cloudData() are false until a mode is set.
    QString dataMode_ = QStringLiteral("local");
    bool signedIn_ = false;
    bool loading_ = false;
    QString typedName_;
    QString actionMessage_;
    // Feeds the date in createdText() and the lower-casing in messageReportsSave().
    QString languageCode_ = QStringLiteral("en");
    // Supplies the country, date style and hour format that createdText() uses.
    LocalePreferences locale_;
};

} // namespace yorvane
