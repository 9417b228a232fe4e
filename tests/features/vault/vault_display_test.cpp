/*
 * Checks how vault records, subscriptions, backend errors and import results turn into the text,
 * colours and choices a person sees. Most tests build a record or result by hand, pass it to a
 * function of VaultDisplay or the vault namespace, and compare the outcome with a table of
 * expected values. Day-based expectations depend on the fixture's clock, which starts on 1 March
 * 2025, so the dates in the tables only make sense against that day. Functions that produce
 * sentences take a language code as an argument, which lets one test compare several languages
 * side by side.
 */
#include "features/vault/vault_display.h"
#include "features/vault/vault_rules.h"
#include "vault_fixture.h"

#include "ui/icon_provider.h"

#include <QImage>

using namespace Qt::StringLiterals;

namespace yorvane::test {
namespace {

// The subclass adds nothing to the fixture; it gives these tests a suite name of their own while
// they inherit the clock that the date expectations depend on.
class VaultDisplayTest : public VaultTest {};

// One pass over the table checks three functions, because status, renewal colour and reminder
// colour change at the same day boundaries but do not share their colours. An overdue renewal is
// danger while an overdue reminder is only warning, and a reminder due soon is orange where a
// renewal is warning.
TEST_F(VaultDisplayTest, RenewalStatusAndColoursFollowTheDaysLeft)
{
    struct Case {
        const char* name;
        std::optional<QString> renewsAt;
        std::optional<QString> reminderOn;
        QString status;
        QString statusTint;
        QString renewalColor;
        QString reminderColor;
    };
    // Today is 1 March, so 15 March is 14 days ahead and the last day that counts as due soon,
    // while 16 March, at 15 days, is already on track. Today itself is due soon, not overdue.
    // Spaces around a date are ignored, and a value that is no ISO date, such as month 13, reads
    // the same as no date at all.
    const Case cases[] = {
        {"yesterday", u"2025-02-28"_s, u"2025-02-28"_s, u"Overdue"_s, u"danger"_s, u"danger"_s, u"warning"_s},
        {"today", u" 2025-03-01 "_s, u"2025-03-01"_s, u"Due Soon"_s, u"warning"_s, u"warning"_s, u"orange"_s},
        {"14 days ahead", u"2025-03-15"_s, u"2025-03-15"_s, u"Due Soon"_s, u"warning"_s, u"warning"_s, u"orange"_s},
        {"15 days ahead", u"2025-03-16"_s, u"2025-03-16"_s, u"On Track"_s, u"success"_s, u"textSecondary"_s, u"textSecondary"_s},
        {"unparsable", u"1 March"_s, u"2025-13-01"_s, u"No renewal"_s, u"textTertiary"_s, u"textSecondary"_s, u"textSecondary"_s},
        {"absent", std::nullopt, std::nullopt, u"No renewal"_s, u"textTertiary"_s, u"textSecondary"_s, u"textSecondary"_s},
    };
    for (const Case& c : cases) {
        YVaultRecord r = vaultRecord(u"a.test"_s);
        r.renewsAt = c.renewsAt;
        r.renewalReminderOn = c.reminderOn;
        // The status text and its tint are compared as one value, so a right label with the wrong
        // tint fails too.
        EXPECT_EQ(VaultDisplay::renewalStatus(r), (VaultRenewalStatus{c.status, c.statusTint})) << c.name;
        EXPECT_EQ(VaultDisplay::renewalDateColor(r), c.renewalColor) << c.name;
        EXPECT_EQ(VaultDisplay::reminderDateColor(r), c.reminderColor) << c.name;
    }
    // A past day gives a negative count, and a blank text gives no count at all. Callers have to
    // keep the two apart, since zero means today and cannot stand for a missing date.
    EXPECT_EQ(VaultDisplay::daysUntil(u"2025-02-28"_s), -1);
    EXPECT_EQ(VaultDisplay::daysUntil(u"  "_s), std::nullopt);
}

TEST_F(VaultDisplayTest, TheDayCountsInTheDeviceZoneNotInUtc)
{
    // 23:30 in Berlin on 1 March is still 22:30 UTC the same day, but 00:30 on 2 March would be 1 March in UTC.
    clock.set(QDateTime(QDate(2025, 3, 2), QTime(0, 30), kVaultZone));
    // At this moment the UTC date is still 1 March, so a count taken from it would give 1 instead
    // of 0.
    EXPECT_EQ(VaultDisplay::daysUntil(u"2025-03-02"_s), 0);
}

// For a domain the sources are tried in order: the host of the address, then the provider, then a
// dash. For a mail record the name comes before the address, and an identifier among the details
// comes before the name.
TEST_F(VaultDisplayTest, IdentifierAndDisplayUrl)
{
    // The name of the domain record never appears in the results below, even once address and
    // provider are both gone; the dash is shown instead.
    YVaultRecord domain = vaultRecord(u"Main site"_s);
    domain.url = u" https://shop.example.com/path?q=1 "_s;
    domain.provider = u"Registrar"_s;
    EXPECT_EQ(VaultDisplay::identifier(domain), u"shop.example.com"_s);
    // Each step removes the source that won before, so that the next one in line has to show. The
    // provider is padded with spaces to check that it is trimmed.
    domain.url.reset();
    domain.provider = u"  Registrar  "_s;
    EXPECT_EQ(VaultDisplay::identifier(domain), u"Registrar"_s);
    domain.provider.reset();
    EXPECT_EQ(VaultDisplay::identifier(domain), u"-"_s);

    // The leading space in the name is deliberate: a name is returned as stored, whereas the
    // identifier from the details is trimmed, so " ANA-1 " becomes "ANA-1".
    YVaultRecord mail = vaultRecord(u" ana@example.com"_s, YVaultRecordType::email);
    mail.url = u"mail.example.com"_s;
    EXPECT_EQ(VaultDisplay::identifier(mail), u" ana@example.com"_s) << "the name as stored";
    mail.details.insert(u"identifier"_s, u" ANA-1 "_s);
    EXPECT_EQ(VaultDisplay::identifier(mail), u"ANA-1"_s);

    EXPECT_EQ(VaultDisplay::displayURL(u"example.com/a"_s), u"example.com"_s);
    EXPECT_EQ(VaultDisplay::displayURL(u"HTTPS://Example.com:8443/x"_s), u"example.com"_s);
    EXPECT_EQ(VaultDisplay::displayURL(u" a b "_s), u" a b "_s) << "no host: the input unchanged";
    EXPECT_EQ(VaultDisplay::displayURL(u"   "_s), u"   "_s);
}

// The text and the moment it next changes are tested together, because a wrong moment would leave
// an open view showing an old age or refresh it for nothing.
TEST_F(VaultDisplayTest, RelativeUpdatedTime)
{
    const QDateTime now = clock.now();
    struct Case {
        qint64 secondsAgo;
        QString text;
    };
    // The values sit on both sides of each unit change: 59 and 60 seconds, 3599 and 3600 seconds,
    // just under and exactly seven days. Units are rounded down, so 90 seconds is still one minute
    // and 20 days are two weeks. A negative value is an update in the future, as when two clocks
    // disagree, and reads as now.
    const Case cases[] = {{-300, u"now"_s},        {59, u"now"_s},         {60, u"1m ago"_s},
                          {90, u"1m ago"_s},       {3599, u"59m ago"_s},   {3600, u"1h ago"_s},
                          {6 * 86400 + 23 * 3600, u"6d ago"_s}, {7 * 86400, u"1w ago"_s}, {20 * 86400, u"2w ago"_s}};
    for (const Case& c : cases) {
        const QDateTime updated = now.addSecs(-c.secondsAgo);
        EXPECT_EQ(VaultDisplay::relativeUpdated(updated, now), c.text) << c.secondsAgo;
        // A board left open publishes again at the first moment the text reads otherwise, and not before.
        const QDateTime next = VaultDisplay::nextRelativeChange(updated, now);
        // These three checks pin the moment to the second. For an update 90 seconds old the text
        // is "1m ago" until 120 seconds, so the next change lies 30 seconds ahead: one second
        // earlier the text is unchanged, and at that moment it reads "2m ago". The first check
        // also matters by itself, since a moment not after now could make a refresh repeat at
        // once.
        EXPECT_GT(next, now) << c.secondsAgo;
        EXPECT_EQ(VaultDisplay::relativeUpdated(updated, next.addSecs(-1)), c.text) << c.secondsAgo;
        EXPECT_NE(VaultDisplay::relativeUpdated(updated, next), c.text) << c.secondsAgo;
    }
}

// A count of 0 reads like a count of 1, so a subscription with no usable count still gets the
// plain word instead of "Every 0 months". A custom interval has no unit of its own and is counted
// in cycles.
TEST_F(VaultDisplayTest, SubscriptionCadence)
{
    using I = YSubscriptionBillingInterval;
    EXPECT_EQ(VaultDisplay::subscriptionCadence(linked(u"a"_s, I::monthly, 0)), u"Monthly"_s);
    EXPECT_EQ(VaultDisplay::subscriptionCadence(linked(u"a"_s, I::monthly, 1)), u"Monthly"_s);
    EXPECT_EQ(VaultDisplay::subscriptionCadence(linked(u"a"_s, I::monthly, 3)), u"Every 3 months"_s);
    EXPECT_EQ(VaultDisplay::subscriptionCadence(linked(u"a"_s, I::yearly, 2)), u"Every 2 years"_s);
    EXPECT_EQ(VaultDisplay::subscriptionCadence(linked(u"a"_s, I::weekly, 1)), u"Weekly"_s);
    EXPECT_EQ(VaultDisplay::subscriptionCadence(linked(u"a"_s, I::custom, 2)), u"Every 2 cycles"_s);
    // The pattern form leaves %1 in place of the count, here 12. For a count of 1 there is no
    // placeholder at all, so code that fills in the number has to cope with a text that has
    // nowhere to put it.
    EXPECT_EQ(VaultDisplay::subscriptionCadencePattern(linked(u"a"_s, I::monthly, 12)), u"Every %1 months"_s);
    EXPECT_EQ(VaultDisplay::subscriptionCadencePattern(linked(u"a"_s, I::weekly, 1)), u"Weekly"_s);
}

// A search is one case-insensitive substring test over the record's joined texts, not a test of
// separate words. Provider, notes, and both the keys and values of the details are filled here so
// that a hit can be traced to one source.
TEST_F(VaultDisplayTest, SearchHaystack)
{
    YVaultRecord r = vaultRecord(u"Shop"_s);
    r.provider = u"Registrar One"_s;
    r.notes = u"renew early"_s;
    r.details.insert(u"owner"_s, u"Finance Team"_s);
    // Nothing entered in this record contains the word domain, so only the label of its type can
    // match.
    EXPECT_TRUE(VaultDisplay::matches(r, u"DOMAIN"_s)) << "through the type label";
    EXPECT_TRUE(VaultDisplay::matches(r, u"finance team"_s));
    // The word owner occurs only as a key of the details, not in a value.
    EXPECT_TRUE(VaultDisplay::matches(r, u"owner"_s));
    // A blank search filters nothing out, so an empty search field shows the full list.
    EXPECT_TRUE(VaultDisplay::matches(r, u"   "_s));
    EXPECT_TRUE(VaultDisplay::matches(r, u"shop domain"_s)) << "the parts are joined by spaces";
    // Both words occur in the record, but the type label stands between name and provider in the
    // joined text, so "shop registrar" is not one continuous run.
    EXPECT_FALSE(VaultDisplay::matches(r, u"shop registrar"_s));
    EXPECT_FALSE(VaultDisplay::matches(vaultRecord(u"Other"_s, YVaultRecordType::social), u"domain"_s));
}

// A tab, a set of quick filters and a search text each narrow the same list, and a record has to
// pass all three. The three records differ in type, renewal, provider, subscription and password,
// so each result names exactly which of them got through.
TEST_F(VaultDisplayTest, TabsAndFiltersCombine)
{
    // Renewal and provider are set but hold only spaces. They must count as missing, or this
    // record would turn up under renewals and drop out of the missing provider filter.
    YVaultRecord spacesRenewal = vaultRecord(u"a"_s);
    spacesRenewal.renewsAt = u"   "_s;
    spacesRenewal.provider = u"  "_s;
    YVaultRecord linkedOnly = vaultRecord(u"b"_s, YVaultRecordType::social);
    // The id of a subscription is what the cost tracking filter finds below; no subscription
    // summary is attached here.
    linkedOnly.subscriptionId = QUuid::createUuid();
    linkedOnly.renewsAt = u"2025-05-01"_s;
    linkedOnly.provider = u"Net"_s;
    YVaultRecord mail = vaultRecord(u"c"_s, YVaultRecordType::email);
    mail.renewsAt = u"2025-06-01"_s;
    const QList<YVaultRecord> all{spacesRenewal, linkedOnly, mail};
    // Which records have a password in the keyring is handed in as a set of ids, so filtering
    // tests membership and the records themselves carry no sign of it.
    const QSet<QUuid> passwords{mail.id};

    // Joins the names in the order the filter returns them, so the expectations check that the
    // input order is kept as well as which records remain.
    const auto names = [&](VaultRecordListTab tab, QSet<VaultQuickFilter> filters, const QString& search = {}) {
        QStringList out;
        for (const YVaultRecord& r : vault::filteredRecords(all, tab, filters, passwords, search))
            out.append(r.name);
        return out.join(u',');
    };
    using T = VaultRecordListTab;
    using F = VaultQuickFilter;
    EXPECT_EQ(names(T::all, {}), u"a,b,c"_s);
    EXPECT_EQ(names(T::domains, {}), u"a"_s);
    EXPECT_EQ(names(T::social, {}), u"b"_s);
    EXPECT_EQ(names(T::email, {}), u"c"_s);
    EXPECT_EQ(names(T::renewals, {}), u"b,c"_s) << "a renewal day of spaces is none";
    // The quick filters run on the tab that shows everything, so the tab cannot hide a fault in a
    // filter. With two filters the sets intersect: "b,c" have a renewal, "a,c" lack a provider,
    // and only c is in both.
    EXPECT_EQ(names(T::all, {F::costTracking}), u"b"_s);
    EXPECT_EQ(names(T::all, {F::missingProvider}), u"a,c"_s);
    EXPECT_EQ(names(T::all, {F::hasRenewal}), u"b,c"_s);
    EXPECT_EQ(names(T::all, {F::keyringPassword}), u"c"_s);
    EXPECT_EQ(names(T::all, {F::hasRenewal, F::missingProvider}), u"c"_s) << "filters combine with and";
    // Both b and c have a renewal, but only b is a social record, and the search finds it through
    // its type label.
    EXPECT_EQ(names(T::renewals, {}, u"social"_s), u"b"_s);
}

// Known fragments of a backend message select a prepared sentence. A message without one is shown
// as it came, trimmed, and a message of nothing but white space gives the general sentence, so the
// person never faces an empty error.
TEST_F(VaultDisplayTest, FriendlyErrors)
{
    const std::pair<QString, QString> cases[] = {
        {u"Personal vault stays cloud-backed."_s,
         u"Personal domain imports require the cloud Vault. Sign in to a cloud workspace and try again."_s},
        {u"HTTP 403"_s, u"Your project role does not include the Vault."_s},
        {u"Forbidden"_s, u"Your project role does not include the Vault."_s},
        {u"csv_parse_error: bad"_s, u"The CSV file could not be read. Check the header row and file format."_s},
        {u"Could not parse row 3"_s, u"The CSV file could not be read. Check the header row and file format."_s},
        {u"duplicate_id"_s, u"One or more imported rows already exist. Remove duplicate ids and try again."_s},
        {u"  Record not found.  "_s, u"Record not found."_s},
        {u" \n"_s, u"Vault action failed. Try again."_s},
    };
    for (const auto& [message, sentence] : cases)
        EXPECT_EQ(vault::friendlyVaultError(message, u"en"_s), sentence) << message.toStdString();
}

// Builds a row report from plain message texts. Every error gets the column name and the code
// invalid, for which the importer's wording is shown unchanged in other languages too, so tests
// using this helper can expect their own text back. The optional parts of an error, such as limit
// and line, stay unset.
YImportRowReport importRow(qint64 row, const QStringList& errors, const QStringList& warnings = {})
{
    YImportRowReport r;
    r.row = row;
    for (const QString& e : errors)
        r.errors.append({u"name"_s, u"invalid"_s, e});
    for (const QString& w : warnings)
        r.warnings.append({u"url"_s, u"odd"_s, w});
    return r;
}

// A domain import reports through two functions: the warning tells which rows failed, and the
// message tells what was imported. Whether anything was applied decides the warning's opening
// sentence and whether there is a message here.
TEST_F(VaultDisplayTest, DomainImportLines)
{
    struct Case {
        const char* name;
        bool applied;
        QList<YImportRowReport> rows;
        std::optional<QString> warning;
    };
    const QString duplicate = u"A domain record with this id already exists."_s;
    // Rows without errors are skipped, and row warnings never reach this text, so the odd URL in
    // row 2 is left out. Errors of one row are joined by spaces behind its number. At most five
    // failed rows are named: of seven, rows 2 to 6 appear and the other two are only counted. A
    // result with nothing applied and no row errors gets a hint about the header row, since there
    // is no row to blame.
    const Case cases[] = {
        {"applied, the first row with errors is row 3", true,
         {importRow(1, {}), importRow(2, {}, {u"Odd URL."_s}), importRow(3, {duplicate, u"Second."_s}),
          importRow(4, {u"Later."_s})},
         u"Some domain rows need fixes. Row 3: "_s + duplicate + u" Second. Row 4: Later."_s},
        {"seven rows fail: five are named, two counted", true,
         {importRow(2, {u"A."_s}), importRow(3, {u"B."_s}), importRow(4, {u"C."_s}), importRow(5, {u"D."_s}),
          importRow(6, {u"E."_s}), importRow(7, {u"F."_s}), importRow(9, {u"G."_s})},
         u"Some domain rows need fixes. Row 2: A. Row 3: B. Row 4: C. Row 5: D. Row 6: E. 2 more rows have errors."_s},
        {"nothing applied, no row errors", false, {importRow(1, {})},
         u"No domain records were imported. CSV needs a header row and a name or domain column."_s},
        {"nothing applied, row 1 fails", false, {importRow(1, {u"Name is required."_s})},
         u"No domain rows were imported. Row 1: Name is required."_s},
        {"row warnings only", true, {importRow(1, {}, {u"Odd URL."_s})}, std::nullopt},
        {"applied, no rows reported", true, {}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        YImportApplyResult result;
        result.applied = c.applied;
        result.rows = c.rows;
        // The imported count comes from the summary, not from the rows. The expected message
        // therefore says 2 rows in every applied case, even where seven rows are reported or none.
        result.summary.importedRows = c.applied ? 2 : 0;
        EXPECT_EQ(vault::domainImportWarning(result, u"en"_s), c.warning);
        if (c.applied)
            EXPECT_EQ(vault::domainImportMessage(result, u"en"_s),
                      u"Imported 2 rows. Domain imports create Vault domain records only."_s);
        else
            EXPECT_EQ(vault::domainImportMessage(result, u"en"_s), std::nullopt);
    }
}

// The surrounding sentences are translated while text from the backend or importer stays in its
// own words, so a German line may end in an English message.
TEST_F(VaultDisplayTest, ErrorsAndImportLinesAreInThePersonsLanguage)
{
    YImportApplyResult refused;
    refused.rows = {importRow(4, {u"Name is required."_s})};
    YImportApplyResult manyFailed;
    manyFailed.applied = true;
    // Going three past the limit on named rows leaves exactly three to be counted, whatever that
    // limit is. The plural forms expected below depend on this remainder.
    for (qint64 row = 1; row <= vault::kDomainImportRowsNamed + 3; ++row)
        manyFailed.rows.append(importRow(row, {u"Bad."_s}));
    // Splitting at a full stop followed by a space keeps the final full stop, since no space
    // follows it. A missing warning becomes an empty text, which then fails the comparison instead
    // of breaking the test.
    const auto warningTail = [](const std::optional<QString>& warning) {
        return warning ? warning->section(u". "_s, -1) : QString();
    };
    struct Case {
        const char* language;
        QString shown;
        QString expected;
    };
    // Long texts are cut down to the sentence under test. The Japanese one ends in its own full
    // stop, so the last section after splitting is empty; starting from the second to last returns
    // the final sentence with its stop still attached.
    const Case cases[] = {
        {"de", vault::friendlyVaultError(u"HTTP 403 forbidden"_s, u"de"_s), u"Deine Projektrolle umfasst den Tresor nicht."_s},
        {"ru", vault::friendlyVaultError(u"HTTP 403 forbidden"_s, u"ru"_s), u"Ваша роль в проекте не включает хранилище."_s},
        {"de", vault::friendlyVaultError(u" "_s, u"de"_s), u"Tresoraktion fehlgeschlagen. Versuche es erneut."_s},
        {"ru", vault::friendlyVaultError(u" "_s, u"ru"_s), u"Действие с хранилищем не удалось. Повторите попытку."_s},
        // What the backend said stays as it said it.
        {"ru", vault::friendlyVaultError(u"Record not found."_s, u"ru"_s), u"Record not found."_s},
        {"de", vault::latin1ImportNote(u"de"_s), u"Die Datei ist nicht UTF-8 und wurde als Latin-1 gelesen."_s},
        {"ru", vault::latin1ImportNote(u"ru"_s), u"Файл не в кодировке UTF-8 и был прочитан как Latin-1."_s},
        {"de", vault::domainImportWarning(refused, u"de"_s).value_or(QString()),
         u"Es wurden keine Domain-Zeilen importiert. Zeile 4: Name is required."_s},
        {"ru", vault::domainImportWarning(refused, u"ru"_s).value_or(QString()),
         u"Ни одна строка доменов не импортирована. Строка 4: Name is required."_s},
        {"de", warningTail(vault::domainImportWarning(manyFailed, u"de"_s)), u"3 weitere Zeilen haben Fehler."_s},
        // Three takes Russian's "few" form.
        {"ru", warningTail(vault::domainImportWarning(manyFailed, u"ru"_s)), u"Ещё 3 строки содержат ошибки."_s},
        {"ru", vault::domainImportWarning(manyFailed, u"ru"_s).value_or(QString()).section(u'.', 0, 0),
         u"Некоторые строки доменов нужно исправить"_s},
        {"de", vault::domainImportMessage(manyFailed, u"de"_s).value_or(QString()).section(u". "_s, -1),
         u"Beim Domain-Import entstehen nur Domain-Einträge im Tresor."_s},
        // The count and the note are one row: Japanese sets no space between its sentences.
        {"ja", vault::domainImportMessage(manyFailed, u"ja"_s).value_or(QString()).section(u'。', -2),
         u"ドメインのインポートで作成されるのは保管庫のドメイン記録だけです。"_s},
    };
    // The texts were already built when the table was filled. The language in a case only labels a
    // failure and has no influence on the comparison.
    for (const Case& c : cases)
        EXPECT_EQ(c.shown, c.expected) << c.language;
    // These messages only have to differ from the English ones; their exact wording is not checked
    // here.
    for (const QString& language : {u"de"_s, u"ru"_s}) {
        for (const auto reason : {SecretStoreError::Reason::locked, SecretStoreError::Reason::unavailable}) {
            EXPECT_NE(vault::passwordLeftInKeyringMessage(reason, language),
                      vault::passwordLeftInKeyringMessage(reason, u"en"_s));
        }
    }
}

// The import's counts, the importer's own row problems and the keyring's refusal read whole in the person's
// language; a column keeps the name the file gives it.
TEST_F(VaultDisplayTest, ImportCountsRowProblemsAndKeyringRefusalsAreInThePersonsLanguage)
{
    // Whether the result counts as applied follows from the number imported, so three zeros
    // describe an import that took in nothing.
    const auto counts = [](qint64 imported, qint64 refused, qint64 warned) {
        YImportApplyResult result;
        result.applied = imported > 0;
        result.summary.importedRows = imported;
        result.summary.errorRows = refused;
        result.summary.warningRows = warned;
        return result;
    };
    // Each error carries a code beside its English message. Translated lines are chosen by the
    // code and keep the column name as written, while the English line repeats the message itself.
    YImportRowReport coded;
    coded.row = 2;
    coded.errors = {{u"name"_s, u"required"_s, u"name is required."_s},
                    {u"renewsAt"_s, u"invalid_date"_s, u"renewsAt must be YYYY-MM-DD."_s},
                    {u"id"_s, u"invalid_uuid"_s, u"id must be a UUID."_s}};
    YImportApplyResult refused;
    refused.rows = {coded};
    // The importer gives the limit of a name too long, and the line where it stopped reading a file.
    YImportRowReport longName;
    longName.row = 3;
    longName.errors = {{u"name"_s, u"too_long"_s, u"name must be 300 characters or fewer."_s}};
    // The number is given as a field of its own as well as inside the English message, so a
    // translated sentence can name 300 without taking the message apart.
    longName.errors[0].limit = 300;
    YImportRowReport unreadable;
    unreadable.row = 1;
    // There is no column, because the fault concerns the file and not one field.
    unreadable.errors = {{std::nullopt, u"csv_parse_error"_s, u"Unclosed quoted CSV field."_s}};
    unreadable.errors[0].line = 4;
    YImportApplyResult tooLong;
    tooLong.rows = {longName};
    YImportApplyResult unread;
    unread.rows = {unreadable};
    // The local importer also says why it stopped: a quoted field never closed.
    YImportApplyResult unclosed = unread;
    unclosed.rows[0].errors[0].reason = u"unclosed_quote"_s;
    // The store refuses a row whose id another record already has.
    YImportRowReport taken;
    taken.row = 5;
    taken.errors = {{u"id"_s, u"duplicate_id"_s, u"A domain record with this id already exists."_s}};
    YImportApplyResult duplicate;
    duplicate.rows = {taken};
    // In English each message stays as the importer wrote it.
    using Reason = SecretStoreError::Reason;
    struct Case {
        const char* language;
        QString shown;
        QString expected;
    };
    // A count of zero drops its sentence, as the Chinese case without warnings shows, except for
    // imported rows, where zero has a wording of its own. An unreadable file moves from the
    // warning to the message, although nothing was applied: its warning must be absent, and the
    // fallback "none" tells that apart from an empty text. Otherwise the person would be told of a
    // failed row that was never read.
    const Case cases[] = {
        {"en", vault::importSummary(counts(3, 1, 2), u"en"_s),
         u"Imported 3 rows. 1 row was refused. 2 rows have warnings."_s},
        {"de", vault::importSummary(counts(3, 1, 2), u"de"_s),
         u"3 Zeilen importiert. 1 Zeile wurde abgelehnt. 2 Zeilen haben Warnungen."_s},
        // Three and two take Russian's "few" forms, one its "one".
        {"ru", vault::importSummary(counts(3, 1, 2), u"ru"_s),
         u"Импортировано 3 строки. 1 строка отклонена. В 2 строках есть предупреждения."_s},
        {"ru", vault::importSummary(counts(0, 0, 0), u"ru"_s), u"Ни одна строка не импортирована."_s},
        // Japanese and Chinese sentences follow each other without a space.
        {"ja", vault::importSummary(counts(3, 1, 2), u"ja"_s),
         u"3 行をインポートしました。1 行が拒否されました。2 行に警告があります。"_s},
        {"zh", vault::importSummary(counts(3, 1, 0), u"zh"_s), u"已导入 3 行。1 行被拒绝。"_s},
        {"en", vault::domainImportWarning(refused, u"en"_s).value_or(QString()),
         u"No domain rows were imported. Row 2: name is required. renewsAt must be YYYY-MM-DD. id must be a UUID."_s},
        {"de", vault::domainImportWarning(refused, u"de"_s).value_or(QString()),
         u"Es wurden keine Domain-Zeilen importiert. Zeile 2: name ist erforderlich. renewsAt muss das Format "
         u"JJJJ-MM-TT haben. id muss eine UUID sein."_s},
        {"ru", vault::domainImportWarning(refused, u"ru"_s).value_or(QString()),
         u"Ни одна строка доменов не импортирована. Строка 2: Поле name обязательно. Поле renewsAt должно быть в "
         u"формате ГГГГ-ММ-ДД. Поле id должно содержать UUID."_s},
        {"en", vault::domainImportWarning(tooLong, u"en"_s).value_or(QString()),
         u"No domain rows were imported. Row 3: name must be 300 characters or fewer."_s},
        {"de", vault::domainImportWarning(tooLong, u"de"_s).value_or(QString()),
         u"Es wurden keine Domain-Zeilen importiert. Zeile 3: name darf höchstens 300 Zeichen lang sein."_s},
        {"ru", vault::domainImportWarning(tooLong, u"ru"_s).value_or(QString()),
         u"Ни одна строка доменов не импортирована. Строка 3: Поле name может содержать не более 300 символов."_s},
        // A file that could not be read is refused whole, in the import's own line: no row is told of.
        {"en", vault::domainImportWarning(unread, u"en"_s).value_or(u"none"_s), u"none"_s},
        {"en", vault::domainImportMessage(unread, u"en"_s).value_or(QString()),
         u"The file was not imported. Unclosed quoted CSV field."_s},
        {"de", vault::domainImportMessage(unread, u"de"_s).value_or(QString()),
         u"Die Datei wurde nicht importiert. Die CSV-Datei konnte nicht gelesen werden: Zeile 4 ist kein gültiges "
         u"CSV."_s},
        {"en", vault::domainImportWarning(duplicate, u"en"_s).value_or(QString()),
         u"No domain rows were imported. Row 5: A domain record with this id already exists."_s},
        {"de", vault::domainImportWarning(duplicate, u"de"_s).value_or(QString()),
         u"Es wurden keine Domain-Zeilen importiert. Zeile 5: Ein Eintrag mit diesem Wert für id ist bereits "
         u"vorhanden."_s},
        {"ru", vault::domainImportWarning(duplicate, u"ru"_s).value_or(QString()),
         u"Ни одна строка доменов не импортирована. Строка 5: Запись с таким значением поля id уже существует."_s},
        {"ja", vault::domainImportWarning(duplicate, u"ja"_s).value_or(QString()),
         u"ドメイン行は 1 行もインポートされませんでした。5 行目：この id のレコードは既に存在します。"_s},
        // French sets the row apart with a spaced colon, Japanese with a full-width one.
        {"fr", vault::domainImportWarning(duplicate, u"fr"_s).value_or(QString()),
         u"Aucune ligne de domaine n’a été importée. Ligne 5 : Un enregistrement possède déjà cette valeur de id."_s},
        {"fr", vault::domainImportMessage(unclosed, u"fr"_s).value_or(QString()),
         u"Le fichier n’a pas été importé. Le fichier CSV est illisible : le champ entre guillemets qui commence à "
         u"la ligne 4 n’est jamais fermé."_s},
        {"ja", vault::domainImportMessage(unclosed, u"ja"_s).value_or(QString()),
         u"ファイルはインポートされませんでした。CSV ファイルを読み込めませんでした。4 行目で始まる引用符付きの"
         u"フィールドが閉じられていません。"_s},
        {"de", vault::domainImportMessage(unclosed, u"de"_s).value_or(QString()),
         u"Die Datei wurde nicht importiert. Die CSV-Datei konnte nicht gelesen werden: Das in Zeile 4 beginnende "
         u"Feld in Anführungszeichen wird nie geschlossen."_s},
        {"de", vault::passwordNotSavedMessage(Reason::locked, u"de"_s),
         u"Das Tresor-Passwort konnte nicht im Schlüsselbund des Systems gespeichert werden: Der Schlüsselbund ist "
         u"gesperrt. Entsperre ihn und speichere erneut."_s},
        {"ru", vault::passwordNotSavedMessage(Reason::unavailable, u"ru"_s),
         u"Не удалось сохранить пароль сейфа в системной связке ключей: служба связки ключей недоступна."_s},
        {"ru", vault::passwordNotSavedMessage(Reason::failed, u"ru"_s),
         u"Не удалось сохранить пароль сейфа в системной связке ключей: связка ключей его не приняла."_s},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.shown, c.expected) << c.language;
}

// The due date is taken from the linked subscription's next billing day, else from the record's
// renewal, else from today. The occurrence to pay is then looked up by that date.
TEST_F(VaultDisplayTest, PaymentDueDateAndOccurrenceChoice)
{
    YVaultRecord r = vaultRecord(u"a"_s);
    EXPECT_EQ(vault::paymentDueDate(r, {}), u"2025-03-01"_s) << "today";
    r.renewsAt = u"2025-04-10"_s;
    EXPECT_EQ(vault::paymentDueDate(r, {}), u"2025-04-10"_s);
    // The renewal day of 10 April is still set when the subscription is attached, so the result of
    // 1 June shows which of the two wins.
    YVaultLinkedSubscription summary = linked(u"s"_s, YSubscriptionBillingInterval::yearly);
    summary.nextBillingOn = u" 2025-06-01 "_s;
    r.subscription = summary;
    EXPECT_EQ(vault::paymentDueDate(r, {}), u"2025-06-01"_s);

    using S = YSubscriptionPaymentOccurrenceStatus;
    const QList<YSubscriptionPaymentOccurrence> occurrences{dueOccurrence(u"2025-01-10"_s, S::paid),
                                                            dueOccurrence(u"2025-02-10"_s, S::pending),
                                                            dueOccurrence(u"2025-03-10"_s, S::pending)};
    // No occurrence falls on 10 April, so a pending one is chosen: 10 February, already past on
    // the fixture's day, goes before 10 March.
    EXPECT_EQ(vault::paymentOccurrence(occurrences, u"2025-04-10"_s)->id, occurrences.at(1).id);
    // An occurrence on the exact due date is taken even though it is already paid, ahead of the
    // pending ones.
    EXPECT_EQ(vault::paymentOccurrence(occurrences, u"2025-01-10"_s)->id, occurrences.at(0).id) << "whatever its status";
    const QList<YSubscriptionPaymentOccurrence> ahead{dueOccurrence(u"2025-05-10"_s, S::pending),
                                                      dueOccurrence(u"2025-04-10"_s, S::pending),
                                                      dueOccurrence(u"2025-04-10"_s, S::pending)};
    // The list is out of order, so the earliest has to be searched for and not taken from the
    // front. Two share that day, which is why ids are compared and not dates.
    EXPECT_EQ(vault::paymentOccurrence(ahead, u"2025-06-10"_s)->id, ahead.at(1).id) << "the earliest, the first of equals";
    const QList<YSubscriptionPaymentOccurrence> pastEquals{dueOccurrence(u"2025-02-10"_s, S::pending),
                                                           dueOccurrence(u"2025-02-10"_s, S::pending)};
    EXPECT_EQ(vault::paymentOccurrence(pastEquals, u"2025-06-10"_s)->id, pastEquals.at(0).id);
    // A skipped occurrence on another day is not a candidate, so nothing is returned, the same as
    // for an empty list.
    EXPECT_EQ(vault::paymentOccurrence({dueOccurrence(u"2025-02-10"_s, S::skipped)}, u"2025-06-10"_s), std::nullopt);
    EXPECT_EQ(vault::paymentOccurrence({}, u"2025-06-10"_s), std::nullopt);
}

// Text without a scheme is opened as https after trimming, while an explicit http is kept. Blank
// and absent texts give no address, so callers must check the result before opening it.
TEST_F(VaultDisplayTest, OnlyWebAddressesOpen)
{
    EXPECT_EQ(vault::openableUrl(u" example.com/login "_s), QUrl(u"https://example.com/login"_s));
    EXPECT_EQ(vault::openableUrl(u"HTTP://Example.com"_s)->toString(), u"http://example.com"_s);
    EXPECT_EQ(vault::openableUrl(u"  "_s), std::nullopt);
    EXPECT_EQ(vault::openableUrl(std::nullopt), std::nullopt);
    // Other schemes are never handed on as such: at most they become a (harmless) https address.
    for (const QString& text : {u"file:///etc/passwd"_s, u"javascript:alert(1)"_s, u"smb://host/share"_s}) {
        const std::optional<QUrl> url = vault::openableUrl(text);
        // Either outcome passes, no address or an https one. What must not come back is the scheme
        // that was typed, such as file or smb.
        EXPECT_TRUE(!url || url->scheme() == u"https"_s) << text.toStdString();
    }
}

// Underscores and hyphens both become spaces, and each word gets a capital followed by lower case,
// so "billing-CONTACT" loses its capitals after the first letter.
TEST_F(VaultDisplayTest, DetailTitles)
{
    EXPECT_EQ(vault::detailTitle(u"renewal_owner"_s), u"Renewal Owner"_s);
    EXPECT_EQ(vault::detailTitle(u"billing-CONTACT"_s), u"Billing Contact"_s);
}

// Each kind of record is told apart at a glance in the table and the inspector: no two draw the same picture.
TEST_F(VaultDisplayTest, EachRecordTypeDrawsAnIconOfItsOwn)
{
    // The list is written out by hand, so a new record type is only covered once it is added here.
    const YVaultRecordType types[] = {YVaultRecordType::domain, YVaultRecordType::social, YVaultRecordType::email};
    QList<QImage> drawn;
    for (YVaultRecordType type : types) {
        bool found = false;
        // All symbols are drawn in the same colour and at the same size, so any difference between
        // two images comes from the shape. The found flag is checked as well, because a picture
        // drawn for an unknown name would prove nothing.
        drawn.append(IconProvider::render(VaultDisplay::typeSymbol(type), Qt::black, 32, &found));
        EXPECT_TRUE(found) << VaultDisplay::typeSymbol(type).toStdString();
    }
    // The inner loop starts after the outer index, so each pair is compared once and no image with
    // itself: for three types that is 0 with 1, 0 with 2, and 1 with 2. QImage compares contents,
    // not identity.
    for (qsizetype a = 0; a < drawn.size(); ++a) {
        for (qsizetype b = a + 1; b < drawn.size(); ++b)
            EXPECT_NE(drawn[a], drawn[b]) << VaultDisplay::typeSymbol(types[a]).toStdString() << " and "
                                          << VaultDisplay::typeSymbol(types[b]).toStdString();
    }
}

} // namespace
} // namespace yorvane::test
