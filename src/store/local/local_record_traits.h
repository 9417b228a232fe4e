/*
 * Describes the stored records at compile time and derives their SQL and row conversion from those
 * descriptions. Each description is a tuple of column names and member pointers, and
 * forEachColumn() walks it in one fixed order for the column list, the parameter numbers, the
 * binding and the reading alike. A statement made from insertSql() or updateSql() is filled by
 * bindAll(), and a row selected with columnList() comes back through read(). The derived texts for
 * selecting, inserting and updating are cached per record type, so they stay the same for the life
 * of the process.
 */
#pragma once

// The table of each record type: its name, the entity name its "not found" refusal uses, its key, and its
// columns in order with the member each one stores and whether it is unique or indexed. LocalRecordTable
// turns a description into the SQL of the table (all of it fixed text made from these names; values are
// always bound) and reads and binds whole records. The file's layout comes from the migrations
// (local_store_migrations.cpp); a test checks that it agrees with these descriptions.
//
// Unique: `id` of fifteen types, `occurrenceKey` of task completions (whose id is not unique). Indexed: the
// completion's id and every id column that points at another record (projectId, taskId, categoryId,
// subscriptionId, financeRecordId, companyId), plus the payment occurrence's occurrenceKey, which its
// operations look up.

#include "store/local/local_records.h"
#include "store/local/local_value_codec.h"
#include "store/local/sqlite_statement.h"

#include <QString>
#include <QStringList>

#include <concepts>
#include <string_view>
#include <tuple>
#include <type_traits>

namespace yorvane {

// A column has exactly one role: unique shows up in createTableSql(), indexed in createIndexSql(),
// and plain adds nothing to either.
enum class LocalColumnRole { plain, unique, indexed };

// T is the member's own type, so it also picks the LocalValueCodec that reads the column and gives
// its SQL type. The name has to point at text that outlives the description; the literals used
// below do.
template <class R, class T> struct LocalColumn {
    std::u16string_view name;
    T R::*member;
    LocalColumnRole role = LocalColumnRole::plain;
};
// Both guides deduce R and T from the member pointer, so a description can list columns with or
// without a role and never spells out the types.
template <class R, class T> LocalColumn(std::u16string_view, T R::*) -> LocalColumn<R, T>;
template <class R, class T> LocalColumn(std::u16string_view, T R::*, LocalColumnRole) -> LocalColumn<R, T>;

// Declared without a body on purpose of the concept below: a type with no specialization has no
// members to find, so it fails LocalRecord instead of being accepted half described.
template <class R> struct LocalRecordTraits;

// Tests that the four names exist, not what they are; a wrong kind of key or column shows up as an
// error when LocalRecordTable uses it.
template <class R>
concept LocalRecord = requires
{
    LocalRecordTraits<R>::table;
    LocalRecordTraits<R>::entity;
    LocalRecordTraits<R>::key;
    LocalRecordTraits<R>::columns;
};

// A record type kept after deletion, with deletedAt set.
template <class R>
concept LocalSoftDeletable = LocalRecord<R> && requires(R r)
{
    {
        // The member must have exactly this type: a plain QDateTime, or an optional of another
        // type, does not satisfy the concept.
        r.deletedAt
        } -> std::same_as<std::optional<QDateTime>&>;
};

// The table name is part of the file format, written out rather than taken from the type's name: renaming a
// struct must not rename its table (that takes a migration, local_store_migrations.cpp).
#define YORVANE_LOCAL_TABLE(Type, tableName, entityName)                                                               \
    using R = Type;                                                                                                    \
    using enum LocalColumnRole;                                                                                        \
    static constexpr std::u16string_view table = tableName;                                                            \
    static constexpr std::u16string_view entity = entityName;

// With nine columns here, updateSql() numbers the assignments ?1 to ?9 and expects the key as ?10.
template <> struct LocalRecordTraits<LocalProjectRecord> {
    // Has to come first in each description, since the lines after it use the alias R and the
    // unqualified role names that it brings in.
    YORVANE_LOCAL_TABLE(LocalProjectRecord, u"LocalProjectRecord", u"Project")
    static constexpr auto key = &R::id;
    // The order of this tuple decides both the parameter numbers and the result positions. Code
    // that binds or reads by a fixed number has to change along with it.
    static constexpr auto columns = std::tuple{
        LocalColumn{u"id", &R::id, unique},
        LocalColumn{u"name", &R::name},
        LocalColumn{u"modeRaw", &R::modeRaw},
        LocalColumn{u"statusRaw", &R::statusRaw},
        LocalColumn{u"archivedAt", &R::archivedAt},
        LocalColumn{u"hasCustomIcon", &R::hasCustomIcon},
        LocalColumn{u"iconData", &R::iconData},
        LocalColumn{u"createdAt", &R::createdAt},
        LocalColumn{u"updatedAt", &R::updatedAt},
    };
};

// scopeRaw may be absent in this type, which is why the mapper reads it with decodeCategoryScope()
// and not with decode().
template <> struct LocalRecordTraits<LocalTaskCategoryRecord> {
    YORVANE_LOCAL_TABLE(LocalTaskCategoryRecord, u"LocalTaskCategoryRecord", u"Category")
    static constexpr auto key = &R::id;
    static constexpr auto columns = std::tuple{
        LocalColumn{u"id", &R::id, unique},
        LocalColumn{u"scopeRaw", &R::scopeRaw},
        LocalColumn{u"projectId", &R::projectId, indexed},
        LocalColumn{u"label", &R::label},
    };
};

// Both due columns are written on each full update, so a record changed in memory must hold the
// right dueDay and dueAt together.
template <> struct LocalRecordTraits<LocalTaskRecord> {
    YORVANE_LOCAL_TABLE(LocalTaskRecord, u"LocalTaskRecord", u"Task")
    static constexpr auto key = &R::id;
    static constexpr auto columns = std::tuple{
        LocalColumn{u"id", &R::id, unique},
        LocalColumn{u"scopeRaw", &R::scopeRaw},
        LocalColumn{u"projectId", &R::projectId, indexed},
        LocalColumn{u"categoryId", &R::categoryId, indexed},
        LocalColumn{u"title", &R::title},
        LocalColumn{u"taskDescription", &R::taskDescription},
        LocalColumn{u"statusRaw", &R::statusRaw},
        LocalColumn{u"position", &R::position},
        LocalColumn{u"dueAt", &R::dueAt},
        LocalColumn{u"recurrence", &R::recurrence},
        LocalColumn{u"createdAt", &R::createdAt},
        LocalColumn{u"updatedAt", &R::updatedAt},
        LocalColumn{u"anchorDay", &R::anchorDay},
        LocalColumn{u"dueDay", &R::dueDay},
    };
};

// The smallest plain example of the derived texts: five columns give VALUES (?1,?2,?3,?4,?5) on
// insert, and on update the last assignment is "position"=?5, followed by WHERE "id"=?6.
template <> struct LocalRecordTraits<LocalChecklistItemRecord> {
    YORVANE_LOCAL_TABLE(LocalChecklistItemRecord, u"LocalChecklistItemRecord", u"Checklist item")
    static constexpr auto key = &R::id;
    static constexpr auto columns = std::tuple{
        LocalColumn{u"id", &R::id, unique},
        LocalColumn{u"taskId", &R::taskId, indexed},
        LocalColumn{u"title", &R::title},
        LocalColumn{u"done", &R::done},
        LocalColumn{u"position", &R::position},
    };
};

// Here updates find their row by occurrenceKey, so the condition is "occurrenceKey"=?5 after four
// columns. Searching by id may give several rows.
template <> struct LocalRecordTraits<LocalTaskCompletionRecord> {
    YORVANE_LOCAL_TABLE(LocalTaskCompletionRecord, u"LocalTaskCompletionRecord", u"Task completion")
    static constexpr auto key = &R::occurrenceKey;
    static constexpr auto columns = std::tuple{
        LocalColumn{u"occurrenceKey", &R::occurrenceKey, unique},
        LocalColumn{u"id", &R::id, indexed},
        LocalColumn{u"taskId", &R::taskId, indexed},
        LocalColumn{u"occurrenceDate", &R::occurrenceDate},
    };
};

// Task and project each have their own index, so notes can be looked up from either side. With no
// deletedAt column, a removed note leaves no marked row behind.
template <> struct LocalRecordTraits<LocalNoteRecord> {
    YORVANE_LOCAL_TABLE(LocalNoteRecord, u"LocalNoteRecord", u"Note")
    static constexpr auto key = &R::id;
    static constexpr auto columns = std::tuple{
        LocalColumn{u"id", &R::id, unique},
        LocalColumn{u"scopeRaw", &R::scopeRaw},
        LocalColumn{u"taskId", &R::taskId, indexed},
        LocalColumn{u"projectId", &R::projectId, indexed},
        LocalColumn{u"body", &R::body},
        LocalColumn{u"createdAt", &R::createdAt},
        LocalColumn{u"updatedAt", &R::updatedAt},
    };
};

// The currency is stored as given and upper-cased by the mapper, so a comparison in SQL sees the
// stored spelling.
template <> struct LocalRecordTraits<LocalFinanceRecordRecord> {
    YORVANE_LOCAL_TABLE(LocalFinanceRecordRecord, u"LocalFinanceRecordRecord", u"Finance record")
    static constexpr auto key = &R::id;
    static constexpr auto columns = std::tuple{
        LocalColumn{u"id", &R::id, unique},
        LocalColumn{u"scopeRaw", &R::scopeRaw},
        LocalColumn{u"projectId", &R::projectId, indexed},
        LocalColumn{u"typeRaw", &R::typeRaw},
        LocalColumn{u"title", &R::title},
        LocalColumn{u"amountMinor", &R::amountMinor},
        LocalColumn{u"currency", &R::currency},
        LocalColumn{u"occurredOn", &R::occurredOn},
        LocalColumn{u"notes", &R::notes},
        LocalColumn{u"createdAt", &R::createdAt},
        LocalColumn{u"updatedAt", &R::updatedAt},
        LocalColumn{u"deletedAt", &R::deletedAt},
    };
};

// billingIntervalCount holds the raw count; values below 2 are turned into 1 when the mapper reads
// them, not in the table.
template <> struct LocalRecordTraits<LocalSubscriptionRecord> {
    YORVANE_LOCAL_TABLE(LocalSubscriptionRecord, u"LocalSubscriptionRecord", u"Subscription")
    static constexpr auto key = &R::id;
    static constexpr auto columns = std::tuple{
        LocalColumn{u"id", &R::id, unique},
        LocalColumn{u"scopeRaw", &R::scopeRaw},
        LocalColumn{u"projectId", &R::projectId, indexed},
        LocalColumn{u"name", &R::name},
        LocalColumn{u"providerName", &R::providerName},
        LocalColumn{u"statusRaw", &R::statusRaw},
        LocalColumn{u"billingIntervalRaw", &R::billingIntervalRaw},
        LocalColumn{u"billingIntervalCount", &R::billingIntervalCount},
        LocalColumn{u"currentAmountMinor", &R::currentAmountMinor},
        LocalColumn{u"currency", &R::currency},
        LocalColumn{u"nextBillingOn", &R::nextBillingOn},
        LocalColumn{u"startedOn", &R::startedOn},
        LocalColumn{u"canceledOn", &R::canceledOn},
        LocalColumn{u"notes", &R::notes},
        LocalColumn{u"createdAt", &R::createdAt},
        LocalColumn{u"updatedAt", &R::updatedAt},
        LocalColumn{u"deletedAt", &R::deletedAt},
    };
};

// The index covers subscriptionId alone, so a search by effectiveFrom is best narrowed to one
// subscription first.
template <> struct LocalRecordTraits<LocalSubscriptionPriceRecord> {
    YORVANE_LOCAL_TABLE(LocalSubscriptionPriceRecord, u"LocalSubscriptionPriceRecord", u"Subscription price")
    static constexpr auto key = &R::id;
    static constexpr auto columns = std::tuple{
        LocalColumn{u"id", &R::id, unique},
        LocalColumn{u"subscriptionId", &R::subscriptionId, indexed},
        LocalColumn{u"amountMinor", &R::amountMinor},
        LocalColumn{u"currency", &R::currency},
        LocalColumn{u"effectiveFrom", &R::effectiveFrom},
        LocalColumn{u"createdAt", &R::createdAt},
        LocalColumn{u"updatedAt", &R::updatedAt},
        LocalColumn{u"deletedAt", &R::deletedAt},
    };
};

// Unlike in task completions, occurrenceKey is indexed but not unique, so the table itself accepts
// two rows with the same key, and updates go by id.
template <> struct LocalRecordTraits<LocalSubscriptionPaymentOccurrenceRecord> {
    YORVANE_LOCAL_TABLE(LocalSubscriptionPaymentOccurrenceRecord, u"LocalSubscriptionPaymentOccurrenceRecord",
                        u"Subscription payment occurrence")
    static constexpr auto key = &R::id;
    static constexpr auto columns = std::tuple{
        LocalColumn{u"id", &R::id, unique},
        LocalColumn{u"occurrenceKey", &R::occurrenceKey, indexed},
        LocalColumn{u"subscriptionId", &R::subscriptionId, indexed},
        LocalColumn{u"financeRecordId", &R::financeRecordId, indexed},
        LocalColumn{u"dueOn", &R::dueOn},
        LocalColumn{u"statusRaw", &R::statusRaw},
        LocalColumn{u"amountMinor", &R::amountMinor},
        LocalColumn{u"currency", &R::currency},
        LocalColumn{u"paidOn", &R::paidOn},
        LocalColumn{u"notes", &R::notes},
        LocalColumn{u"createdAt", &R::createdAt},
        LocalColumn{u"updatedAt", &R::updatedAt},
        LocalColumn{u"deletedAt", &R::deletedAt},
    };
};

// There is no projectId here: a company is tied to projects through the rows of
// LocalProjectCompanyRecord, so one company can belong to several.
template <> struct LocalRecordTraits<LocalCompanyRecord> {
    YORVANE_LOCAL_TABLE(LocalCompanyRecord, u"LocalCompanyRecord", u"Company")
    static constexpr auto key = &R::id;
    static constexpr auto columns = std::tuple{
        LocalColumn{u"id", &R::id, unique},
        LocalColumn{u"typeRaw", &R::typeRaw},
        LocalColumn{u"name", &R::name},
        LocalColumn{u"websiteUrl", &R::websiteUrl},
        LocalColumn{u"notes", &R::notes},
        LocalColumn{u"createdAt", &R::createdAt},
        LocalColumn{u"updatedAt", &R::updatedAt},
        LocalColumn{u"deletedAt", &R::deletedAt},
    };
};

// Uniqueness covers the id and not the pair, so code that wants one link for a project and a
// company has to look for an existing row before it inserts.
template <> struct LocalRecordTraits<LocalProjectCompanyRecord> {
    YORVANE_LOCAL_TABLE(LocalProjectCompanyRecord, u"LocalProjectCompanyRecord", u"Project company link")
    static constexpr auto key = &R::id;
    static constexpr auto columns = std::tuple{
        LocalColumn{u"id", &R::id, unique},
        LocalColumn{u"projectId", &R::projectId, indexed},
        LocalColumn{u"companyId", &R::companyId, indexed},
        LocalColumn{u"createdAt", &R::createdAt},
        LocalColumn{u"updatedAt", &R::updatedAt},
        LocalColumn{u"deletedAt", &R::deletedAt},
    };
};

// Has the most links of these types: createIndexSql() gives four statements, for projectId,
// companyId, financeRecordId and subscriptionId.
template <> struct LocalRecordTraits<LocalVaultRecordRecord> {
    YORVANE_LOCAL_TABLE(LocalVaultRecordRecord, u"LocalVaultRecordRecord", u"Vault record")
    static constexpr auto key = &R::id;
    static constexpr auto columns = std::tuple{
        LocalColumn{u"id", &R::id, unique},
        LocalColumn{u"scopeRaw", &R::scopeRaw},
        LocalColumn{u"projectId", &R::projectId, indexed},
        LocalColumn{u"companyId", &R::companyId, indexed},
        LocalColumn{u"financeRecordId", &R::financeRecordId, indexed},
        LocalColumn{u"subscriptionId", &R::subscriptionId, indexed},
        LocalColumn{u"typeRaw", &R::typeRaw},
        LocalColumn{u"name", &R::name},
        LocalColumn{u"provider", &R::provider},
        LocalColumn{u"url", &R::url},
        LocalColumn{u"renewsAt", &R::renewsAt},
        LocalColumn{u"notes", &R::notes},
        LocalColumn{u"details", &R::details},
        LocalColumn{u"createdAt", &R::createdAt},
        LocalColumn{u"updatedAt", &R::updatedAt},
        LocalColumn{u"deletedAt", &R::deletedAt},
    };
};

// itemDescription is the column behind the domain value's description. position has no index, so
// ordering by it means sorting the project's rows.
template <> struct LocalRecordTraits<LocalRoadmapItemRecord> {
    YORVANE_LOCAL_TABLE(LocalRoadmapItemRecord, u"LocalRoadmapItemRecord", u"Roadmap item")
    static constexpr auto key = &R::id;
    static constexpr auto columns = std::tuple{
        LocalColumn{u"id", &R::id, unique},
        LocalColumn{u"projectId", &R::projectId, indexed},
        LocalColumn{u"kindRaw", &R::kindRaw},
        LocalColumn{u"title", &R::title},
        LocalColumn{u"itemDescription", &R::itemDescription},
        LocalColumn{u"statusRaw", &R::statusRaw},
        LocalColumn{u"position", &R::position},
        LocalColumn{u"startOn", &R::startOn},
        LocalColumn{u"targetOn", &R::targetOn},
        LocalColumn{u"progressPercent", &R::progressPercent},
        LocalColumn{u"createdAt", &R::createdAt},
        LocalColumn{u"updatedAt", &R::updatedAt},
        LocalColumn{u"deletedAt", &R::deletedAt},
    };
};

// The row holds the path and facts about the file, not its content; changing or deleting a row
// here does not touch the file.
template <> struct LocalRecordTraits<LocalDocumentRecord> {
    YORVANE_LOCAL_TABLE(LocalDocumentRecord, u"LocalDocumentRecord", u"Document")
    static constexpr auto key = &R::id;
    static constexpr auto columns = std::tuple{
        LocalColumn{u"id", &R::id, unique},
        LocalColumn{u"scopeRaw", &R::scopeRaw},
        LocalColumn{u"projectId", &R::projectId, indexed},
        LocalColumn{u"name", &R::name},
        LocalColumn{u"mimeType", &R::mimeType},
        LocalColumn{u"sizeBytes", &R::sizeBytes},
        LocalColumn{u"localFilePath", &R::localFilePath},
        LocalColumn{u"createdAt", &R::createdAt},
        LocalColumn{u"updatedAt", &R::updatedAt},
        LocalColumn{u"deletedAt", &R::deletedAt},
    };
};

// Rows are found by id or by project; name and bookmarkData carry no index.
template <> struct LocalRecordTraits<LocalFolderRecord> {
    YORVANE_LOCAL_TABLE(LocalFolderRecord, u"LocalFolderRecord", u"Local folder")
    static constexpr auto key = &R::id;
    static constexpr auto columns = std::tuple{
        LocalColumn{u"id", &R::id, unique},
        LocalColumn{u"scopeRaw", &R::scopeRaw},
        LocalColumn{u"projectId", &R::projectId, indexed},
        LocalColumn{u"name", &R::name},
        LocalColumn{u"bookmarkData", &R::bookmarkData},
        LocalColumn{u"createdAt", &R::createdAt},
        LocalColumn{u"updatedAt", &R::updatedAt},
        LocalColumn{u"deletedAt", &R::deletedAt},
    };
};

#undef YORVANE_LOCAL_TABLE

// The SQL and row conversion of one record type. Every text is made once from the description above.
template <LocalRecord R> class LocalRecordTable {
public:
    using Traits = LocalRecordTraits<R>;
    // Counts the key as well, because the key is one of the columns. insertSql() needs exactly as
    // many parameters as bindAll() fills.
    static constexpr std::size_t columnCount = std::tuple_size_v<std::decay_t<decltype(Traits::columns)>>;

    // Makes an SQL identifier, so a name that is also a keyword still works. The name must not
    // contain a double quote itself, which holds for all names described above.
    static QString quoted(std::u16string_view name)
    {
        return QLatin1Char('"') + QString::fromUtf16(name.data(), qsizetype(name.size())) + QLatin1Char('"');
    }
    static QString tableName() { return quoted(Traits::table); }

    // "id", "name", ... in column order, for SELECT lists of hand-written queries.
    static const QString& columnList()
    {
        // Built on the first call for this record type and kept; C++ makes this initialization
        // happen once even when several threads arrive together.
        static const QString text = [] {
            QStringList names;
            forEachColumn([&](const auto& column) { names.append(quoted(column.name)); });
            return names.join(QLatin1Char(','));
        }();
        return text;
    }

    // The column that stores `member`; empty when the member is not a column (never for a described type).
    template <class T> static std::u16string_view columnName(T R::*member)
    {
        // Stays empty unless a column matches, and an empty name would give broken SQL, so callers
        // should pass members that are described.
        std::u16string_view found;
        forEachColumn([&](const auto& column) {
            // Pointers to members of different types cannot be compared, so the type test has to
            // be made at compile time; otherwise the comparison below would not compile for the
            // other columns.
            if constexpr (std::is_same_v<decltype(column.member), T R::*>) {
                if (column.member == member)
                    found = column.name;
            }
        });
        return found;
    }

    static const QString& selectAllSql()
    {
        // Names the columns instead of using an asterisk, so the result positions follow the
        // description and not the order inside the file.
        static const QString text = QStringLiteral("SELECT ") + columnList() + QStringLiteral(" FROM ") + tableName();
        return text;
    }

    static const QString& insertSql()
    {
        static const QString text = [] {
            QStringList params;
            // SQLite numbers parameters from 1, hence the loop from 1 up to and including
            // columnCount.
            for (std::size_t i = 1; i <= columnCount; ++i)
                params.append(QLatin1Char('?') + QString::number(i));
            return QStringLiteral("INSERT INTO ") + tableName() + QStringLiteral(" (") + columnList()
                + QStringLiteral(") VALUES (") + params.join(QLatin1Char(',')) + QStringLiteral(")");
        }();
        return text;
    }

    // Every column is written; the key's parameter follows the columns.
    static const QString& updateSql()
    {
        // The key is among the assigned columns too. Since the condition has a parameter of its
        // own, it can hold the old key while the record carries a new one.
        static const QString text = [] {
            QStringList sets;
            int index = 0;
            forEachColumn([&](const auto& column) {
                sets.append(quoted(column.name) + QStringLiteral("=?") + QString::number(++index));
            });
            // After the walk, index equals the number of columns, so index + 1 is the first free
            // parameter. bindAll() does not fill it; the caller has to bind the key there.
            return QStringLiteral("UPDATE ") + tableName() + QStringLiteral(" SET ") + sets.join(QLatin1Char(','))
                + QStringLiteral(" WHERE ") + quoted(columnName(Traits::key)) + QStringLiteral("=?")
                + QString::number(index + 1);
        }();
        return text;
    }

    // Fills parameters 1 to columnCount, which is all of insertSql() but leaves the key of
    // updateSql() open.
    static void bindAll(SqliteStatement& statement, const R& record)
    {
        // Raised before each use, so the first column gets parameter 1, unlike read(), which
        // starts at 0.
        int index = 0;
        forEachColumn([&](const auto& column) { statement.bind(++index, sqlValue(record.*(column.member))); });
    }

    // Reads the columns of columnList() starting at `firstColumn`.
    static R read(const SqliteStatement& statement, int firstColumn = 0)
    {
        // Value-initialized first, so a member that is not described as a column gets its default
        // or zero value instead of an undefined one.
        R record{};
        int index = firstColumn;
        forEachColumn([&](const auto& column) {
            using T = std::decay_t<decltype(record.*(column.member))>;
            // Result columns count from 0, so the index is raised after use. With firstColumn 2,
            // as after two extra columns in a query, the first member is read from position 2.
            record.*(column.member) = LocalValueCodec<T>::read(statement, index++);
        });
        return record;
    }

    // The layout these traits describe, as CREATE TABLE of a STRICT table (required values NOT NULL, the unique
    // column UNIQUE) and its CREATE INDEX statements. Files are made by the migrations, never from here; a
    // test checks that the two agree.
    static QString createTableSql()
    {
        QStringList definitions;
        forEachColumn([&](const auto& column) {
            using T = std::decay_t<decltype(std::declval<R>().*(column.member))>;
            using Codec = LocalValueCodec<T>;
            // Gives for example the quoted name, a space and the codec's SQL type; the constraints
            // follow in the same text.
            QString definition = quoted(column.name) + QLatin1Char(' ')
                + QString::fromUtf16(Codec::sqlType.data(), qsizetype(Codec::sqlType.size()));
            // Whether a value is required comes from the member's type through its codec, not from
            // the description, so changing a member's type can change the layout as well.
            if (!Codec::nullable)
                definition += QStringLiteral(" NOT NULL");
            // The key needs no separate PRIMARY KEY clause: in these descriptions the key is the
            // unique column, and SQLite backs UNIQUE with an index of its own.
            if (column.role == LocalColumnRole::unique)
                definition += QStringLiteral(" UNIQUE");
            definitions.append(definition);
        });
        // STRICT makes SQLite refuse values that do not fit the declared type, so the codecs have
        // to bind and name matching types.
        return QStringLiteral("CREATE TABLE ") + tableName() + QStringLiteral(" (")
            + definitions.join(QStringLiteral(", ")) + QStringLiteral(") STRICT");
    }

    // A type without indexed columns, such as the project record, gives an empty list.
    static QStringList createIndexSql()
    {
        QStringList statements;
        forEachColumn([&](const auto& column) {
            // Leaves the lambda for this column alone; the walk goes on with the next one. Unique
            // columns are skipped as well, since they already have an index.
            if (column.role != LocalColumnRole::indexed)
                return;
            // Index names share one namespace in an SQLite database, and projectId is indexed in
            // many tables, so the table name goes in front: LocalTaskRecord_projectId. The raw
            // name is used because tableName() would put quotes in the middle.
            const QString name = QString::fromUtf16(Traits::table.data(), qsizetype(Traits::table.size()))
                + QLatin1Char('_') + QString::fromUtf16(column.name.data(), qsizetype(column.name.size()));
            // The temporary UTF-16 string lives until the end of the full expression, so the view
            // that quoted() takes stays valid during the call.
            statements.append(QStringLiteral("CREATE INDEX ") + quoted(name.toStdU16String()) + QStringLiteral(" ON ")
                              + tableName() + QStringLiteral(" (") + quoted(column.name) + QStringLiteral(")"));
        });
        return statements;
    }

    // Calls f with each column as its own type, so f must be generic, and any value it returns is
    // dropped.
    template <class F> static void forEachColumn(F&& f)
    {
        // The fold over the comma operator runs strictly from left to right, which the running
        // numbers in updateSql(), bindAll() and read() depend on. The same f is called each time,
        // so its captured counters carry over.
        std::apply([&](const auto&... column) { (f(column), ...); }, Traits::columns);
    }
};

} // namespace yorvane
