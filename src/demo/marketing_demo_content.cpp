/*
 * Supplies the demo account as constants and as one filled-in snapshot. The id accessors hand out
 * references to function-local statics, each built on first call and kept until the program ends,
 * so the list and the set of projects can be built from them in whatever order callers arrive. The
 * snapshot is assembled anew per call from those ids, the shared demo texts and literals. The
 * overload without a moment reads the current clock and passes it to the other, which does the
 * work.
 */
#include "demo/marketing_demo_content.h"

#include "core/days.h"
#include "demo/demo_texts.h"

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {

// The LL suffix and the 64-bit type keep the sizes below out of 32-bit arithmetic: 100 * gib is
// 107374182400, far past the largest int.
constexpr qint64 gib = 1024LL * 1024 * 1024;

QUuid fixedId(const char16_t* text)
{
    // QUuid::fromString answers unreadable text with the null id instead of an error, so a
    // mistyped literal would show up only as a null id.
    return QUuid::fromString(QStringView(text));
}

} // namespace

const QUuid& MarketingDemoContent::userId()
{
    static const QUuid id = fixedId(u"A1111111-1111-4111-8111-111111111111");
    return id;
}

const QUuid& MarketingDemoContent::workspaceId()
{
    static const QUuid id = fixedId(u"A2222222-2222-4222-8222-222222222222");
    return id;
}

const QUuid& MarketingDemoContent::primaryProjectId()
{
    static const QUuid id = fixedId(u"B1111111-1111-4111-8111-111111111111");
    return id;
}

const QUuid& MarketingDemoContent::investorProjectId()
{
    static const QUuid id = fixedId(u"B2222222-2222-4222-8222-222222222222");
    return id;
}

const QUuid& MarketingDemoContent::operationsProjectId()
{
    static const QUuid id = fixedId(u"B3333333-3333-4333-8333-333333333333");
    return id;
}

const QUuid& MarketingDemoContent::brandProjectId()
{
    static const QUuid id = fixedId(u"B4444444-4444-4444-8444-444444444444");
    return id;
}

const QUuid& MarketingDemoContent::roadmapProjectId()
{
    static const QUuid id = fixedId(u"B5555555-5555-4555-8555-555555555555");
    return id;
}

const QUuid& MarketingDemoContent::financeOpsProjectId()
{
    static const QUuid id = fixedId(u"B6666666-6666-4666-8666-666666666666");
    return id;
}

const QList<QUuid>& MarketingDemoContent::projectIdsInOrder()
{
    // Callers get this order, so adding a project means choosing its place here; projectIds() then
    // picks it up by itself.
    static const QList<QUuid> ids{primaryProjectId(), investorProjectId(), operationsProjectId(),
                                  brandProjectId(),   roadmapProjectId(),  financeOpsProjectId()};
    return ids;
}

const QSet<QUuid>& MarketingDemoContent::projectIds()
{
    // Both iterators must come from the same list. They do because projectIdsInOrder() returns a
    // reference to its one static list; returning by value would pair iterators of two separate
    // copies.
    static const QSet<QUuid> ids(projectIdsInOrder().begin(), projectIdsInOrder().end());
    return ids;
}

AppDataSnapshot MarketingDemoContent::snapshot()
{
    return snapshot(Clock::current().now());
}

AppDataSnapshot MarketingDemoContent::snapshot(const QDateTime& now)
{
    const DemoTexts& texts = DemoTexts::shared();
    AppDataSnapshot out;
    out.isAuthenticated = true;

    UserProfile& user = out.user;
    user.id = userId();
    user.email = texts.accountEmail;
    user.displayName = texts.accountDisplayName;
    user.language = u"English"_s;
    user.timezone = u"America/New_York"_s;
    user.country = u"US"_s;
    user.emailVerified = true;
    user.signupProvider = u"Email"_s;
    user.themeMode = AppThemeMode::dark;
    user.themePreset = ThemePreset::yorvaneDarkGlassy;
    user.backgroundImageEnabled = false;
    user.backgroundImagePath = std::nullopt;
    user.customColors = CustomColorSet{u"#34383B"_s, u"#3E4246"_s, u"#444A4F"_s, u"#D6D9DE"_s, u"#A0A4AC"_s,
                                       u"#4F8AFF"_s, u"#4C5158"_s, u"#34D399"_s, u"#F5B040"_s, u"#F87171"_s};
    // The result is dereferenced without a check, so the literal has to be a code that
    // fromRawValue accepts.
    user.locale.currency = *CurrencyCode::fromRawValue(u"USD");
    user.locale.countryCode = u"US"_s;
    user.locale.dateFormat = DateFormatStyle::longDMY;
    user.locale.timeFormat = TimeFormatStyle::h12;
    user.locale.weekStart = WeekStart::monday;
    user.locale.numberFormat = NumberFormatStyle::commaDot;
    user.locale.setPriceHistoryCurrencies({u"USD"_s, u"EUR"_s, u"GBP"_s});
    user.privacy = PrivacyPreferences{false, true, true};

    Workspace& workspace = out.workspace;
    workspace.id = workspaceId();
    workspace.name = texts.workspaceName;
    workspace.syncMode = SyncMode::yorvaneCloud;
    // The months are counted on the calendar of the person's zone, which can differ from the UTC
    // one. With New York as the zone, 2025-03-01 02:00 UTC is still 28 February 21:00, so the
    // result is 28 August 21:00 there, or 29 August 01:00 UTC. A day the target month lacks
    // becomes its last: 31 August 2025 leads to 28 February.
    const QDateTime created = now.toTimeZone(PersonTimeZone::current()).addMonths(-6);
    // Stored in UTC whatever zone the step was taken in; when the step gives no valid moment, the
    // workspace counts as created at `now`.
    workspace.createdAt = created.isValid() ? created.toUTC() : now;
    workspace.icon = EntityIconState::empty();

    StorageStatus& storage = out.storage;
    storage.provider = u"yorvane_storage"_s;
    storage.bucket = u"yorvane-demo"_s;
    storage.publicBaseURL = std::nullopt;
    // 250 MiB (250 * 1024 * 1024).
    storage.maxUploadBytes = 262144000;
    storage.workspaceQuotaBytes = 100 * gib;
    storage.supportedStrategies = {u"direct_upload"_s, u"metadata_only"_s};
    storage.allowedMimeTypes = {u"application/pdf"_s, u"text/markdown"_s, u"text/csv"_s, u"image/png"_s,
                                u"image/jpeg"_s};
    storage.generatedAt = now;
    storage.assumptions = {};

    CloudUsageStatus& usage = out.cloudUsage;
    // These figures are written out, not computed, and have to be changed together: used plus
    // remaining is exactly the quota of 100 GiB, and percentUsed is used divided by quota as a
    // fraction of 1, here about 68.41 GiB of 100.
    usage.quotaBytes = 100 * gib;
    usage.usedBytes = 73454845952;
    usage.remainingBytes = 33919336448;
    usage.percentUsed = 0.6841015625;
    usage.warningLevel = CloudUsageWarningLevel::ok;
    usage.generatedAt = now;
    usage.sections = {
        CloudUsageSectionStatus{u"documents"_s, 44 * gib, u"document_storage"_s},
        CloudUsageSectionStatus{u"projects"_s, 13 * gib, u"metadata"_s},
        CloudUsageSectionStatus{u"finance"_s, 6 * gib, u"metadata"_s},
        CloudUsageSectionStatus{u"vault"_s, 5 * gib, u"metadata"_s},
    };
    return out;
}

} // namespace yorvane
