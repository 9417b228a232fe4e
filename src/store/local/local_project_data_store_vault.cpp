/*
 * Reads and writes companies, their links to projects, and vault records in the local store.
 * Queries run inside read and changes inside perform; each change makes its checks first, then
 * writes, then touches the project if there is one. Companies, links and vault records carry a
 * deletedAt mark, and the reads here leave marked rows out. What callers receive is built from the
 * stored records by LocalRecordMapper, or is a count by type. The helpers at the top hold the
 * rules on which company, finance record or subscription a vault record may point at.
 */
#include "store/local/local_project_data_store.h"

#include "core/days.h"
#include "core/icu_locale.h"
#include "store/local/local_record_lookup.h"
#include "store/local/local_record_mapper.h"

#include <QSet>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {

// The personal count in countVaultRecords spells this same text inside its SQL, so the two have to
// change together or the list and the count would disagree.
const QString kPersonal = u"personal"_s;

// A company that a record may point at: present and not deleted. It need not be linked to the project.
void requireLiveCompany(const QUuid& id, LocalStoreContext& ctx)
{
    LocalRecordLookup::requiredLive<LocalCompanyRecord>(id, ctx);
}

// A finance record or subscription that a vault record may point at: present, not deleted and of the same
// project (both without a project counts as the same). For a new personal record the target must also be a
// personal one, so a record with a stray scope text cannot be borrowed.
template <class R>
void requireSameProjectTarget(const QUuid& id, const std::optional<QUuid>& projectId, bool requirePersonalScope,
                              LocalStoreContext& ctx)
{
    const R target = LocalRecordLookup::requiredLive<R>(id, ctx);
    // A target of another project gets the not-found refusal, not a conflict, so the caller is not
    // told that it exists elsewhere.
    if (target.projectId != projectId || (requirePersonalScope && target.scopeRaw != kPersonal))
        throw LocalRecordLookup::notFound<R>();
}

// One subscription is pointed at by one live vault record at most.
void requireSubscriptionFree(const QUuid& subscriptionId, const QUuid& recordId, LocalStoreContext& ctx)
{
    // The fetch also brings records marked deleted and the very record being saved; the loop lets
    // both pass. A subscription whose only holder was deleted is therefore free again.
    const QList<LocalVaultRecordRecord> pointing
        = ctx.fetchWhere(&LocalVaultRecordRecord::subscriptionId, std::optional<QUuid>(subscriptionId));
    for (const LocalVaultRecordRecord& other : pointing) {
        if (other.id != recordId && !other.deletedAt)
            throw LocalProjectStoreError::conflict(u"Subscription is already linked to another vault record."_s);
    }
}

// Carries the three states of a patch over to an optional field: null clears it, a value replaces
// it, and an absent patch enters neither branch, so the stored value stays.
template <class T> void applyPatch(const Patch<T>& patch, std::optional<T>& field)
{
    if (patch.isNull())
        field.reset();
    else if (patch.hasValue())
        field = patch.get();
}

void touchVaultProject(const LocalVaultRecordRecord& record, LocalStoreContext& ctx)
{
    if (record.projectId)
        LocalRecordLookup::touchProject(*record.projectId, ctx);
}

} // namespace

// ---- Companies ----

QList<YCompany> LocalProjectDataStore::listCompanies(const std::optional<YCompanyType>& type,
                                                     const std::optional<QUuid>& projectId)
{
    // Taken once before the sort, so that every comparison uses the same locale; a change of
    // locale halfway would make the order inconsistent.
    const QString locale = localeId();
    if (!projectId)
        throw LocalProjectStoreError::unsupported(LocalProjectStoreError::Refusal::personalCompanies,
                                                  u"Personal companies stay cloud-backed."_s);
    return read([&](LocalStoreContext& ctx) {
        LocalRecordLookup::required<LocalProjectRecord>(*projectId, ctx);
        QSet<QUuid> linked;
        // A link marked deleted does not count. The set also means that a company is listed once
        // however many live links point at it.
        for (const LocalProjectCompanyRecord& link : ctx.fetchWhere(&LocalProjectCompanyRecord::projectId, *projectId)) {
            if (!link.deletedAt)
                linked.insert(link.companyId);
        }
        QList<YCompany> companies;
        // Companies carry no project of their own, so the whole table is read and narrowed by the
        // linked ids. A live link to a deleted company shows nothing.
        for (const LocalCompanyRecord& record : ctx.fetchAll<LocalCompanyRecord>()) {
            if (record.deletedAt || !linked.contains(record.id))
                continue;
            YCompany company = LocalRecordMapper::companyModel(record);
            if (!type || company.type == *type)
                companies.append(std::move(company));
        }
        // Companies whose names compare as equal keep the order in which they were fetched.
        std::stable_sort(companies.begin(), companies.end(), [&](const YCompany& a, const YCompany& b) {
            return icu::compare(a.name, b.name, locale) < 0;
        });
        return companies;
    });
}

// Stores a new company under the caller's id. The project is optional here, unlike in
// listCompanies; when given it must exist and is touched, but the company appears in its list only
// after linkCompany.
YCompany LocalProjectDataStore::createCompany(const QUuid& id, YCompanyType type, const QString& name,
                                              const std::optional<QString>& websiteUrl,
                                              const std::optional<QString>& notes,
                                              const std::optional<QUuid>& projectId)
{
    return perform([&](LocalStoreContext& ctx) {
        if (projectId)
            LocalRecordLookup::required<LocalProjectRecord>(*projectId, ctx);
        if (ctx.fetchById<LocalCompanyRecord>(id))
            throw LocalProjectStoreError::conflict(u"Company already exists."_s);
        const QDateTime now = Clock::current().now();
        const LocalCompanyRecord record{id, wireString(type), name, websiteUrl, notes, now, now, std::nullopt};
        ctx.insert(record);
        // Creating never links: the caller links with its own call and link id.
        if (projectId)
            LocalRecordLookup::touchProject(*projectId, ctx);
        return LocalRecordMapper::companyModel(record);
    });
}

// Makes the company part of the project and returns the company, whose own record is not changed.
// Calling it again for a pair that is already linked is no error: it only moves the times of the
// link and the project.
YCompany LocalProjectDataStore::linkCompany(const QUuid& id, const QUuid& projectId, const QUuid& companyId)
{
    return perform([&](LocalStoreContext& ctx) {
        LocalRecordLookup::required<LocalProjectRecord>(projectId, ctx);
        const LocalCompanyRecord company = LocalRecordLookup::requiredLive<LocalCompanyRecord>(companyId, ctx);
        const QDateTime now = Clock::current().now();
        std::optional<LocalProjectCompanyRecord> existing;
        // Deleted links are deliberately not skipped in this search, because they are the ones to
        // revive. Skipping them would insert a second record for the same pair.
        for (const LocalProjectCompanyRecord& link : ctx.fetchWhere(&LocalProjectCompanyRecord::projectId, projectId)) {
            if (link.companyId == companyId) {
                existing = link;
                break;
            }
        }
        // One link record per pair: linking again revives the old record and ignores the new id.
        if (existing) {
            // For example, a pair linked under id A, then unlinked, then linked with id B keeps
            // the record A with its first createdAt; B is stored nowhere.
            existing->deletedAt.reset();
            existing->updatedAt = now;
            ctx.update(*existing);
        } else {
            ctx.insert(LocalProjectCompanyRecord{id, projectId, companyId, now, now, std::nullopt});
        }
        LocalRecordLookup::touchProject(projectId, ctx);
        return LocalRecordMapper::companyModel(company);
    });
}

// ---- Vault records ----

QList<YVaultRecord> LocalProjectDataStore::listVaultRecords(const VaultContext& in,
                                                            const std::optional<QUuid>& companyId)
{
    return read([&](LocalStoreContext& ctx) {
        if (in.projectId())
            LocalRecordLookup::required<LocalProjectRecord>(*in.projectId(), ctx);
        QList<LocalVaultRecordRecord> kept;
        for (LocalVaultRecordRecord& record : ctx.fetchAll<LocalVaultRecordRecord>()) {
            // With a company filter, a record that has no company never matches, since an empty
            // optional differs from a set one.
            if (record.deletedAt || (companyId && record.companyId != companyId))
                continue;
            // A project's records are chosen by project id alone; personal ones need both the
            // scope text and no project. The two queries of countVaultRecords follow the same
            // rule.
            const bool belongs = in.projectId() ? record.projectId == in.projectId()
                                                : record.scopeRaw == kPersonal && !record.projectId;
            if (belongs)
                kept.append(std::move(record));
        }
        // Without a renewal day first (absent sorts as the empty text), then by day, then by creation.
        std::stable_sort(kept.begin(), kept.end(), [](const LocalVaultRecordRecord& a, const LocalVaultRecordRecord& b) {
            const QString& dayA = a.renewsAt ? *a.renewsAt : QString();
            const QString& dayB = b.renewsAt ? *b.renewsAt : QString();
            if (dayA != dayB)
                return dayA < dayB;
            return a.createdAt < b.createdAt;
        });
        QList<YVaultRecord> out;
        out.reserve(kept.size());
        for (const LocalVaultRecordRecord& record : kept)
            out.append(LocalRecordMapper::vaultRecordModel(record));
        return out;
    });
}

// Counts the live vault records of a project or of the personal list by type. A type without
// records has no entry in the map, so a caller must read a missing key as zero.
QMap<YVaultRecordType, int> LocalProjectDataStore::countVaultRecords(const VaultContext& in)
{
    // Counted in the file: the records' texts and details never come into memory.
    const QString records = LocalRecordTable<LocalVaultRecordRecord>::tableName();
    static const QString ofProject = u"SELECT \"typeRaw\", COUNT(*) FROM "_s + records
        + u" WHERE \"deletedAt\" IS NULL AND \"projectId\" = ?1 GROUP BY \"typeRaw\""_s;
    static const QString ofPerson = u"SELECT \"typeRaw\", COUNT(*) FROM "_s + records
        + u" WHERE \"deletedAt\" IS NULL AND \"projectId\" IS NULL AND \"scopeRaw\" = 'personal'"_s
          u" GROUP BY \"typeRaw\""_s;
    return read([&](LocalStoreContext& ctx) {
        if (in.projectId())
            LocalRecordLookup::required<LocalProjectRecord>(*in.projectId(), ctx);
        // Only the project query has a parameter, which is why the bind below depends on the same
        // condition as this choice.
        SqliteStatement& statement = ctx.database().cached(in.projectId() ? ofProject : ofPerson);
        if (in.projectId())
            statement.bind(1, sqlValue(*in.projectId()));
        QMap<YVaultRecordType, int> counts;
        while (statement.step()) {
            // A group whose type text is not recognised is left out, and the other counts are
            // unaffected.
            if (const std::optional<YVaultRecordType> type = fromWireString<YVaultRecordType>(statement.text(0)))
                counts[*type] += int(statement.int64(1));
        }
        // The statement belongs to the database's cache and outlives this call, so it is rewound
        // once its rows are read.
        statement.reset();
        return counts;
    });
}

YVaultRecord LocalProjectDataStore::createVaultRecord(const CreateVaultRecordBody& body)
{
    return perform([&](LocalStoreContext& ctx) {
        const std::optional<QUuid>& projectId = body.context.projectId();
        if (projectId)
            LocalRecordLookup::required<LocalProjectRecord>(*projectId, ctx);
        // Deleting a vault record only marks its row, so the id of a deleted record is still
        // taken.
        if (ctx.fetchById<LocalVaultRecordRecord>(body.id))
            throw LocalProjectStoreError::conflict(u"Vault record already exists."_s);
        const bool personal = !projectId;
        if (body.companyId)
            requireLiveCompany(*body.companyId, ctx);
        if (body.financeRecordId)
            requireSameProjectTarget<LocalFinanceRecordRecord>(*body.financeRecordId, projectId, personal, ctx);
        if (body.subscriptionId) {
            requireSameProjectTarget<LocalSubscriptionRecord>(*body.subscriptionId, projectId, personal, ctx);
            // The id was just found to be unused, so no stored record is exempt here: any live
            // record that holds the subscription causes the refusal.
            requireSubscriptionFree(*body.subscriptionId, body.id, ctx);
        }
        const QDateTime now = Clock::current().now();
        LocalVaultRecordRecord record;
        record.id = body.id;
        record.scopeRaw = personal ? kPersonal : u"project"_s;
        record.projectId = projectId;
        record.companyId = body.companyId;
        record.financeRecordId = body.financeRecordId;
        record.subscriptionId = body.subscriptionId;
        record.typeRaw = wireString(body.type);
        record.name = body.name;
        record.provider = body.provider;
        record.url = body.url;
        record.renewsAt = body.renewsAt;
        record.notes = body.notes;
        record.details = body.details;
        record.createdAt = now;
        record.updatedAt = now;
        ctx.insert(record);
        touchVaultProject(record, ctx);
        return LocalRecordMapper::vaultRecordModel(record);
    });
}

YVaultRecord LocalProjectDataStore::updateVaultRecord(const QUuid& id, const UpdateVaultRecordBody& body)
{
    return perform([&](LocalStoreContext& ctx) {
        LocalVaultRecordRecord record = LocalRecordLookup::requiredLive<LocalVaultRecordRecord>(id, ctx);
        // Every check before the first change: a refused update leaves the record as it was.
        if (body.companyId.hasValue())
            requireLiveCompany(body.companyId.get(), ctx);
        // The scope text is not compared on an update, only the project. A record without a
        // project may thus point at any live target without a project. A patch that clears the
        // link needs no check.
        if (body.financeRecordId.hasValue())
            requireSameProjectTarget<LocalFinanceRecordRecord>(body.financeRecordId.get(), record.projectId, false,
                                                               ctx);
        if (body.subscriptionId.hasValue()) {
            requireSameProjectTarget<LocalSubscriptionRecord>(body.subscriptionId.get(), record.projectId, false, ctx);
            // Passing the record's own id lets a caller send back the subscription the record
            // already holds without a conflict.
            requireSubscriptionFree(body.subscriptionId.get(), record.id, ctx);
        }
        applyPatch(body.companyId, record.companyId);
        applyPatch(body.financeRecordId, record.financeRecordId);
        applyPatch(body.subscriptionId, record.subscriptionId);
        // Type, name and details are plain optionals, not patches: they can be replaced or left
        // alone, but not cleared.
        if (body.type)
            record.typeRaw = wireString(*body.type);
        if (body.name)
            record.name = *body.name;
        applyPatch(body.provider, record.provider);
        applyPatch(body.url, record.url);
        applyPatch(body.renewsAt, record.renewsAt);
        applyPatch(body.notes, record.notes);
        if (body.details)
            record.details = *body.details;
        record.updatedAt = Clock::current().now();
        ctx.update(record);
        touchVaultProject(record, ctx);
        return LocalRecordMapper::vaultRecordModel(record);
    });
}

// Marks the record as deleted and keeps its row, links included. A second call for the same id is
// refused, because the lookup accepts live records only.
void LocalProjectDataStore::deleteVaultRecord(const QUuid& id)
{
    perform([&](LocalStoreContext& ctx) {
        LocalVaultRecordRecord record = LocalRecordLookup::requiredLive<LocalVaultRecordRecord>(id, ctx);
        const QDateTime now = Clock::current().now();
        record.deletedAt = now;
        record.updatedAt = now;
        ctx.update(record);
        touchVaultProject(record, ctx);
    });
}

} // namespace yorvane
