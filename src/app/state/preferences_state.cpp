/*
 * Holds the current profile and lets every change of it after construction pass through publish,
 * which updates the process-wide formatting, tells the listeners, applies the theme and starts the
 * delayed save. The edits change a copy of the profile, publish it and often flush at once, so the
 * choice is kept here before sendProfile takes it to the account. The account's answer is
 * published in turn, with this computer's preferences laid over it. A language, time zone and
 * country that did not get through are marked unsynced and sent again by resendUnsynced, which
 * also runs after another write has succeeded.
 */
#include "app/state/preferences_state.h"

#include "app/state/backend_outcome.h"
#include "backend/account_mapping.h"
#include "backend/yorvane_cloud_write_store.h"
#include "core/days.h"
#include "localization/app_localization.h"
#include "model/app_country_catalog.h"
#include "model/app_language_catalog.h"
#include "model/current_locale.h"
#include "ui/y_theme.h"

#include <QSettings>
#include <QStandardPaths>
#include <QTimeZone>

using namespace Qt::StringLiterals;

namespace yorvane {

PreferencesState::PreferencesState(AccountContext context, LocalPreferencesStore store, QString flagsFile,
                                   QObject* parent)
    : QObject(parent), context_(std::move(context)), store_(std::move(store)), user_(UserProfile::empty()),
      flagsFile_(std::move(flagsFile))
{
    // Starting a running timer begins its wait again: changes at 0, 100 and 200 ms lead to one
    // save at about 450 ms.
    saveTimer_.setSingleShot(true);
    saveTimer_.setInterval(250);
    connect(&saveTimer_, &QTimer::timeout, this, &PreferencesState::flush);
    // Applied here for the empty profile, because publish returns early for a profile equal to the
    // current one and would never do it.
    applyTheme();
    applyFormatting();
}

QString PreferencesState::defaultFlagsFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u"/Yorvane/onboarding.ini"_s;
}

QString PreferencesState::regionOnboardingKey(const UserProfile& user)
{
    // Trimmed and in lower case, so that the same address written differently finds the same flag.
    const QString email = user.email.trimmed().toLower();
    if (!email.isEmpty())
        return u"yorvane.regionWeatherOnboarding.completed.email."_s + email;
    return u"yorvane.regionWeatherOnboarding.completed.id."_s + user.id.toString(QUuid::WithoutBraces).toLower();
}

void PreferencesState::setRegionSheetPresented(bool presented)
{
    if (regionSheetPresented_ == presented)
        return;
    regionSheetPresented_ = presented;
    Q_EMIT regionSheetChanged();
}

void PreferencesState::refreshRegionSheet()
{
    if (context_.demo() || !context_.signedIn()) {
        setRegionSheetPresented(false);
        return;
    }
    const QSettings flags(flagsFile_, QSettings::IniFormat);
    // A key that was never written reads as false, so an account new to this computer gets the
    // sheet.
    setRegionSheetPresented(!flags.value(regionOnboardingKey(user_), false).toBool());
}

void PreferencesState::completeRegionSetup()
{
    if (!context_.signedIn())
        return;
    QSettings flags(flagsFile_, QSettings::IniFormat);
    flags.setValue(regionOnboardingKey(user_), true);
    // Puts the flag on disk before the signal goes out, not first when `flags` leaves scope.
    flags.sync();
    ++weatherSetupRevision_;
    regionSheetPresented_ = false;
    // Emitted directly, since setRegionSheetPresented stays silent when the sheet is already
    // hidden, and the revision, which shares this signal, has changed either way.
    Q_EMIT regionSheetChanged();
}

void PreferencesState::flush()
{
    saveTimer_.stop();
    if (context_.signedIn())
        store_.save(user_);
}

void PreferencesState::savePending()
{
    // publish starts the timer only while someone is signed in, so a running timer means a
    // signed-in person's change is still unsaved. The sign-in is not asked again, so the save goes
    // through even when the context no longer reports an account. Call this before setUser brings
    // in another profile, as it saves whatever `user_` holds.
    if (!saveTimer_.isActive())
        return;
    saveTimer_.stop();
    store_.save(user_);
}

QString PreferencesState::localizationLocaleId() const
{
    // Built from language and country alone; the process-wide id set in applyFormatting takes the
    // time format as well.
    return AppLanguageCatalog::localeIdentifier(user_.language, user_.locale.countryCode);
}

void PreferencesState::setUser(const UserProfile& user, bool asGiven)
{
    // What waited to be sent belongs to the account that chose it.
    if (user.id != user_.id || !context_.signedIn())
        setUnsynced(false, {});
    // Comes after the unsynced mark is cleared, so listeners of userChanged do not find the former
    // account's mark.
    publish(asGiven ? user : store_.apply(user));
}

void PreferencesState::setUnsynced(bool unsynced, const QString& error)
{
    // A new error text is announced even when the mark itself stays set.
    if (unsynced_ == unsynced && syncError_ == error)
        return;
    unsynced_ = unsynced;
    syncError_ = error;
    Q_EMIT profileSyncChanged();
}

void PreferencesState::resendUnsynced()
{
    // While a locale write is on its way its own answer will set or clear the mark, so a second
    // one is not sent beside it.
    if (!unsynced_ || localeWritesInFlight_ > 0 || context_.demo() || !context_.signedIn())
        return;
    // What is shown now, not what failed: a later choice made meanwhile is the one that counts.
    sendProfile(localeBody(user_), [] {});
}

UserProfile PreferencesState::withStoredLocale(const UserProfile& user) const
{
    const std::optional<LocalUserPreferences> stored = store_.load(user);
    if (!stored)
        return user;
    // The stored preferences are laid over a scratch copy, from which just language, country and
    // locale are taken. Theme, colours, time zone and the rest stay as given.
    UserProfile laid = user;
    stored->applyTo(laid);
    UserProfile result = user;
    result.language = laid.language;
    result.country = laid.country;
    result.locale = laid.locale;
    return result;
}

void PreferencesState::publish(const UserProfile& user)
{
    // An account's answer that matches what is shown ends here, without signals or another save.
    if (user_ == user)
        return;
    user_ = user;
    // Before anyone hears of the change, so that what they format or sort in answer is in the new locale.
    applyFormatting();
    Q_EMIT userChanged();
    applyTheme();
    if (context_.signedIn())
        saveTimer_.start();
}

// Amounts and names shown anywhere without a locale of their own follow the person, not the machine's LANG.
void PreferencesState::applyFormatting()
{
    setCurrentLocale(AppLocalization::localeIdentifier(user_.language, user_.locale.countryCode, user_.locale.timeFormat),
                     user_.locale.numberFormat);
    // Finance months and "today" are counted in the profile's zone; a zone that does not read leaves the device's.
    PersonTimeZone::set(timeZoneOf(user_));
}

std::optional<QTimeZone> PreferencesState::timeZoneOf(const UserProfile& user)
{
    // An empty or unknown zone id makes an invalid QTimeZone, which becomes no value.
    const QTimeZone zone(user.timezone.trimmed().toUtf8());
    return zone.isValid() ? std::optional(zone) : std::nullopt;
}

void PreferencesState::applyTheme()
{
    // Views rebuild on a new version, so only a different preset counts.
    if (appliedTheme_ == user_.themePreset)
        return;
    // `appliedTheme_` starts without a value, so the first call goes through whatever the preset
    // is and brings the version to 1.
    appliedTheme_ = user_.themePreset;
    YTheme::setCurrentPreset(user_.themePreset);
    // Raised and announced after the preset is set, so a view that rebuilds on the signal already
    // reads the new one.
    ++themeVersion_;
    Q_EMIT themeVersionChanged();
}

void PreferencesState::setMessage(const QString& text)
{
    if (message_ == text)
        return;
    message_ = text;
    Q_EMIT messageChanged();
}

void PreferencesState::updateThemePreset(const QString& preset)
{
    // An unknown preset name is ignored without a message. The theme is kept on this computer
    // only; nothing is sent.
    const auto parsed = fromWireString<ThemePreset>(preset);
    if (!parsed || *parsed == user_.themePreset)
        return;
    UserProfile changed = user_;
    changed.themePreset = *parsed;
    publish(changed);
    flush();
}

void PreferencesState::updateDisplayName(const QString& displayName)
{
    // Checked before anything is published, so a blank name leaves the profile as it was.
    const QString trimmed = displayName.trimmed();
    if (trimmed.isEmpty()) {
        setMessage(u"Display name is required."_s);
        return;
    }
    const UserProfile previous = user_;
    UserProfile changed = user_;
    changed.displayName = trimmed;
    publish(changed);
    setMessage({});
    if (context_.demo() || !context_.signedIn()) {
        context_.succeeded();
        return;
    }
    // With only the name set this is no locale write, so its success also sends a locale that is
    // still waiting.
    ProfileMutationBody body;
    body.name = trimmed;
    sendProfile(body, [this, previous] { publish(previous); });
}

void PreferencesState::updateLocale(const QString& language, const QString& timezone, const QString& country)
{
    // All choices are gathered in a copy first. A time zone that is refused returns before
    // publish, so a language passed along with it is not taken either.
    UserProfile changed = user_;
    if (!language.isEmpty())
        changed.language = AppLanguageCatalog::displayName(language);
    if (!timezone.isEmpty()) {
        if (!QTimeZone::isTimeZoneIdAvailable(timezone.trimmed().toUtf8())) {
            setMessage(u"Choose a valid timezone identifier."_s);
            return;
        }
        changed.timezone = timezone.trimmed();
    }
    if (!country.isEmpty()) {
        // Looked up with the locale in force before this change, as publish has not run yet; a
        // language chosen in the same call does not count here.
        const CountryOption option = AppCountryCatalog::option(country, currentLocaleId());
        changed.country = option.name;
        changed.locale.countryCode = option.code;
    }
    if (!keepLocaleHere(changed))
        return;
    // The choice stays on this computer whatever the account answers; a failure waits to be sent again.
    sendProfile(localeBody(changed), [] {});
}

void PreferencesState::updateLocalePreferences(const LocalePreferences& locale)
{
    UserProfile changed = user_;
    changed.locale = locale;
    publish(changed);
    flush();
}

void PreferencesState::updateCustomColors(const CustomColorSet& colors)
{
    UserProfile changed = user_;
    changed.customColors = colors;
    publish(changed);
}

bool PreferencesState::keepLocaleHere(const UserProfile& changed)
{
    publish(changed);
    // Must follow publish, because flush saves `user_` and not the copy.
    flush();
    setMessage({});
    if (context_.demo() || !context_.signedIn()) {
        // With no account to ask, keeping the change here already counts as success.
        context_.succeeded();
        return false;
    }
    return true;
}

ProfileMutationBody PreferencesState::localeBody(const UserProfile& changed)
{
    // All three fields are set even when one changed. sendProfile knows a locale write by their
    // all being present, and only such a write may clear the unsynced mark.
    ProfileMutationBody body;
    body.language = AppLanguageCatalog::backendCode(changed.language);
    body.timezone = changed.timezone.trimmed();
    // The account keeps the country's code: a name is in the language of whoever chose it.
    body.country = changed.locale.countryCode;
    return body;
}

void PreferencesState::updateRegionWeatherSetup(const QString& countryCode, const QString& countryName,
                                                const QString& timezone, const QString& dateFormat,
                                                const QString& timeFormat)
{
    UserProfile changed = user_;
    changed.country = countryName;
    changed.locale.countryCode = countryCode;
    changed.timezone = timezone.trimmed();
    // A format name that does not parse leaves the present format in place.
    if (const auto style = fromWireString<DateFormatStyle>(dateFormat))
        changed.locale.dateFormat = *style;
    if (const auto style = fromWireString<TimeFormatStyle>(timeFormat))
        changed.locale.timeFormat = *style;
    if (!keepLocaleHere(changed))
        return;
    // What was chosen holds here whatever the account answers.
    sendProfile(localeBody(changed), [] {}, {},
                u"Region settings were saved on this computer, but Cloud sync failed: "_s);
}

void PreferencesState::setSetupIsSaving(bool saving)
{
    if (setupIsSaving_ == saving)
        return;
    setupIsSaving_ = saving;
    Q_EMIT setupIsSavingChanged();
}

void PreferencesState::finishSetup(const QString& language, const QString& country, const QString& timezone,
                                   const QString& themePreset)
{
    if (!context_.signedIn()) {
        setMessage(u"Sign in before saving account setup."_s);
        return;
    }
    // A second call while the first is still being saved does nothing, so one setup is not sent
    // twice.
    if (setupIsSaving_)
        return;
    const QString zone = timezone.trimmed();
    if (!QTimeZone::isTimeZoneIdAvailable(zone.toUtf8())) {
        setMessage(u"Choose a valid timezone identifier."_s);
        return;
    }
    const CountryOption option = AppCountryCatalog::option(country, currentLocaleId());
    UserProfile changed = user_;
    changed.language = AppLanguageCatalog::displayName(language);
    changed.country = option.name;
    changed.timezone = zone;
    changed.locale.countryCode = option.code;
    publish(changed);
    flush();
    // Must come after `changed` is published: it starts from the current profile, and publishing
    // `changed` later would bring the former theme back.
    updateThemePreset(themePreset);
    setMessage({});
    if (context_.demo()) {
        // The demo has no account to wait for, so the setup is done as soon as it is kept here.
        Q_EMIT setupSaved();
        return;
    }
    setSetupIsSaving(true);
    ProfileMutationBody body;
    body.language = AppLanguageCatalog::backendCode(changed.language);
    body.timezone = zone;
    body.country = option.code;
    sendProfile(
        body, [this] { setSetupIsSaving(false); },
        [this] {
            // Cleared before the signal, so whoever reacts to setupSaved no longer sees a save
            // running.
            setSetupIsSaving(false);
            Q_EMIT setupSaved();
        },
        u"Setup was saved on this computer, but Cloud sync failed: "_s);
}

void PreferencesState::sendProfile(const ProfileMutationBody& changes, std::function<void()> onFailure,
                                   std::function<void()> onSuccess, const QString& failurePrefix)
{
    // A write of the three locale fields carries everything that may wait to be sent.
    const bool localeWrite = changes.language && changes.timezone && changes.country;
    // Counted, since locale writes can overlap: two quick choices make 2, the first answer leaves
    // 1, and resendUnsynced still waits for the second.
    if (localeWrite)
        ++localeWritesInFlight_;
    runAsync(
        this,
        [client = context_.client, changes] {
            // Uses copies of the client and the changes and touches no member; the object's state
            // changes in the handlers below.
            return attemptBackend([&] { return YorvaneCloudWriteStore(client).updateProfile(changes); });
        },
        [this, onFailure, onSuccess, failurePrefix, localeWrite](const BackendOutcome<ProfileResponseDTO>& outcome) {
            // Lowered before anything else, so that it also happens on the early return after a
            // sign-out.
            if (localeWrite)
                --localeWritesInFlight_;
            // The account signed out while the request ran: neither its answer nor its failure belongs to
            // whoever is on screen now.
            if (!context_.signedIn()) {
                // Neither callback runs on this path, so the flag that finishSetup raised has to
                // be lowered here.
                setSetupIsSaving(false);
                return;
            }
            if (outcome.ok() && outcome.value->profile) {
                // The stored preferences go over the answer, so choices kept on this computer hold
                // against what the account returns.
                publish(store_.apply(userProfileFromBackend(std::nullopt, std::nullopt, outcome.value->profile,
                                                            std::nullopt, UserIdRule::randomWhenAbsent)));
                setMessage({});
                // Only a write carrying all three locale fields proves that the account now has
                // them; a saved name does not.
                if (localeWrite)
                    setUnsynced(false, {});
                context_.succeeded();
                // The account answers: what waited goes along.
                if (!localeWrite)
                    resendUnsynced();
                // Runs last, when the profile, the message and the unsynced mark are already up to
                // date.
                if (onSuccess)
                    onSuccess();
                return;
            }
            onFailure();
            // An answer that succeeded but holds no profile counts as a failure too, as there is
            // nothing to publish from it.
            const BackendFailure failure = outcome.ok()
                ? BackendFailure::saying(u"Profile response did not include a profile."_s)
                : outcome.failure;
            // Keeps the bare error text; the prefix belongs to the message and the report.
            if (localeWrite)
                setUnsynced(true, failure.message);
            setMessage(failurePrefix + failure.message);
            context_.report(failurePrefix + failure.message, failure.authenticationFailure);
        },
        [this, localeWrite](const QString&) {
            // Without this the count would stay above 0 and resendUnsynced would return early from
            // then on.
            if (localeWrite)
                --localeWritesInFlight_;
        });
}

} // namespace yorvane
