#pragma once

#include "app/state/account_context.h"
#include "backend/account_write_bodies.h"
#include "model/user_profile.h"
#include "store/local/local_preferences_store.h"

#include <QObject>
#include <QString>
#include <QTimeZone>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace yorvane {

// The signed-in person's profile and the choices kept on this computer: theme, display name, language,
// time zone and country. Changes are saved here first (a burst of changes once, 250 ms after the last),
// then sent to the account; the demo workspace keeps them here only.
class PreferencesState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application state owns the preferences.")
    Q_PROPERTY(yorvane::UserProfile user READ user NOTIFY userChanged)
    Q_PROPERTY(int themeVersion READ themeVersion NOTIFY themeVersionChanged)
    Q_PROPERTY(QString message READ message NOTIFY messageChanged)
    Q_PROPERTY(bool setupIsSaving READ setupIsSaving NOTIFY setupIsSavingChanged)
    // The one-time region and weather sheet.
    Q_PROPERTY(bool regionSheetPresented READ regionSheetPresented WRITE setRegionSheetPresented NOTIFY regionSheetChanged)
    Q_PROPERTY(int weatherSetupRevision READ weatherSetupRevision NOTIFY regionSheetChanged)
    // The language, country and time zone chosen here that the account has not taken yet (it refused them or
    // could not be reached): kept on this computer, and sent again when the backend answers. The text is the
    // backend's last word on it; empty when the account holds what is shown.
    Q_PROPERTY(bool profileUnsynced READ profileUnsynced NOTIFY profileSyncChanged)
    Q_PROPERTY(QString profileSyncError READ profileSyncError NOTIFY profileSyncChanged)

public:
    // `flagsFile` keeps which accounts finished the region sheet on this computer.
    PreferencesState(AccountContext context, LocalPreferencesStore store, QString flagsFile, QObject* parent = nullptr);

    // The flags file under the user's configuration folder.
    static QString defaultFlagsFile();
    // The key of an account's region-sheet flag: by its e-mail, or by its id when it has none.
    static QString regionOnboardingKey(const UserProfile& user);
    // The zone a profile counts its days in; none when it names none that reads, and the device's counts.
    static std::optional<QTimeZone> timeZoneOf(const UserProfile& user);

    const UserProfile& user() const { return user_; }
    // A new profile from an account load or a sign-out; the preferences of this computer are laid over it
    // unless `asGiven`.
    void setUser(const UserProfile& user, bool asGiven = false);
    // The profile with the language, region and formats this computer keeps for it laid over it, and nothing
    // else: a profile shown as given (the demo's) still reads in the language the person chose in it.
    UserProfile withStoredLocale(const UserProfile& user) const;
    int themeVersion() const { return themeVersion_; }
    const QString& message() const { return message_; }

    Q_INVOKABLE void updateThemePreset(const QString& preset);
    Q_INVOKABLE void updateDisplayName(const QString& displayName);
    // Any of the three; an empty text leaves that one as it is. The country may be a code or a name.
    Q_INVOKABLE void updateLocale(const QString& language, const QString& timezone, const QString& country);
    // The settings pages' formats and currencies: shown at once, kept on this computer at once while someone
    // is signed in; they never go to the account.
    Q_INVOKABLE void updateLocalePreferences(const yorvane::LocalePreferences& locale);
    // The custom palette: shown at once and kept with the next save of a burst.
    Q_INVOKABLE void updateCustomColors(const yorvane::CustomColorSet& colors);
    // The region sheet's choices: kept here at once and never taken back; the account gets the country and
    // time zone (the formats stay on this computer). `dateFormat` and `timeFormat` are their wire names.
    Q_INVOKABLE void updateRegionWeatherSetup(const QString& countryCode, const QString& countryName,
                                              const QString& timezone, const QString& dateFormat,
                                              const QString& timeFormat);
    // The ICU locale of the person's language and region ("de_CH"), which the views format with and the
    // data store sorts with.
    QString localizationLocaleId() const;
    // The first-run setup's save: kept here at once, then sent to the account; `setupSaved` when both hold.
    Q_INVOKABLE void finishSetup(const QString& language, const QString& country, const QString& timezone,
                                 const QString& themePreset);
    bool setupIsSaving() const { return setupIsSaving_; }
    bool regionSheetPresented() const { return regionSheetPresented_; }
    void setRegionSheetPresented(bool presented);
    int weatherSetupRevision() const { return weatherSetupRevision_; }
    // Shows the sheet to a signed-in account that never finished it (never in the demo workspace).
    void refreshRegionSheet();
    Q_INVOKABLE void completeRegionSetup();

    bool profileUnsynced() const { return unsynced_; }
    const QString& profileSyncError() const { return syncError_; }
    // The backend answers again: language, country and time zone the account has not taken yet go once more.
    void resendUnsynced();

    // Saves the current choices at once, while someone is signed in; a pending burst is then done with.
    Q_INVOKABLE void flush();
    // Saves a burst of changes still waiting for its quiet time, made while someone was signed in: before the
    // application quits or the account goes away.
    void savePending();
    // The quiet time of the save, for tests to watch.
    const QTimer& saveTimer() const { return saveTimer_; }

Q_SIGNALS:
    void userChanged();
    void themeVersionChanged();
    void messageChanged();
    void setupIsSavingChanged();
    void regionSheetChanged();
    void profileSyncChanged();
    // The setup wizard's work is done: kept here and by the account.
    void setupSaved();

private:
    void publish(const UserProfile& user);
    // The process-wide locale id (model/current_locale.h) from the profile's language, region and clock.
    void applyFormatting();
    void applyTheme();
    void setMessage(const QString& text);
    // Shows and saves a locale change here; false when it goes no further (the demo, or nobody signed in).
    bool keepLocaleHere(const UserProfile& changed);
    static ProfileMutationBody localeBody(const UserProfile& changed);
    // Sends the changes to the account; on failure `onFailure` runs before the failure is reported. A
    // locale change that fails stays here and waits to be sent again (resendUnsynced).
    void sendProfile(const ProfileMutationBody& changes, std::function<void()> onFailure,
                     std::function<void()> onSuccess = {}, const QString& failurePrefix = {});
    void setUnsynced(bool unsynced, const QString& error);
    void setSetupIsSaving(bool saving);

    AccountContext context_;
    LocalPreferencesStore store_;
    UserProfile user_;
    std::optional<ThemePreset> appliedTheme_;
    int themeVersion_ = 0;
    QString message_;
    bool setupIsSaving_ = false;
    QString flagsFile_;
    bool regionSheetPresented_ = false;
    int weatherSetupRevision_ = 0;
    bool unsynced_ = false;
    QString syncError_;
    // A locale write is on its way: a resend waits for its answer.
    int localeWritesInFlight_ = 0;
    QTimer saveTimer_;
};

} // namespace yorvane
