#include "features/kit/import_wording.h"

#include "core/icu_locale.h"
#include "localization/app_localization.h"
#include "model/finance/money_format.h"

#include <QStringList>

#include <algorithm>

#include <optional>

using namespace Qt::StringLiterals;

namespace yorvane::importwording {

QString numberText(qint64 number, const QString& languageCode)
{
    const QString plain = QString::number(number);
    const QString localeId = AppLocalization::defaultLocaleIdentifier(AppLocalization::languageCode(languageCode));
    const QString grouped = icu::formatNumber(plain, localeId, 0, 0);
    return grouped.isEmpty() ? plain : grouped;
}

QString countText(qint64 count, const QString& one, const QString& other, const QString& languageCode)
{
    QString text = AppLocalization::localizedCount(count, one, other, languageCode);
    const QString plain = QString::number(count);
    const QString grouped = numberText(count, languageCode);
    // The form chosen holds the count where its "%1" stood and no other digits before it: its further
    // placeholders are filled later.
    if (const qsizetype at = text.indexOf(plain); at >= 0 && grouped != plain)
        text.replace(at, plain.size(), grouped);
    return text;
}

QString summary(qint64 imported, qint64 refused, qint64 warned, const QString& languageCode)
{
    QStringList parts;
    parts.append(imported > 0 ? countText(imported, u"Imported 1 row."_s, u"Imported %1 rows."_s, languageCode)
                              : AppLocalization::localized(u"No rows imported."_s, languageCode));
    if (refused > 0)
        parts.append(countText(refused, u"1 row was refused."_s, u"%1 rows were refused."_s, languageCode));
    if (warned > 0)
        parts.append(countText(warned, u"1 row has a warning."_s, u"%1 rows have warnings."_s, languageCode));
    return sentences(parts, languageCode);
}

std::optional<QString> fileRefusal(const YImportApplyResult& result, const QString& languageCode)
{
    // A file that could not be read gives one report, of its first row, whose one problem is the reading.
    if (result.rows.size() != 1 || result.rows.first().errors.size() != 1)
        return std::nullopt;
    const YImportRowIssue& issue = result.rows.first().errors.first();
    if (issue.code != u"csv_parse_error")
        return std::nullopt;
    return sentences({AppLocalization::localized(u"The file was not imported."_s, languageCode),
                      issueText(issue, languageCode)},
                     languageCode);
}

QString sentences(const QStringList& parts, const QString& languageCode)
{
    const QString language = AppLocalization::languageCode(languageCode);
    return parts.join(language == u"ja" || language == u"zh" ? QString() : u" "_s);
}

namespace {

// Grouping or a fraction, as the currency allows both ("1,234" KWD): each reading as the person writes amounts,
// and then how the file says it, whose decimal mark is a point whatever the person's format; none when the
// issue is not of this kind. Each form the sentence asks for is read back by the file's reader as the amount
// named before it.
std::optional<QString> eitherReading(const YImportRowIssue& issue, const QString& field, const QString& languageCode)
{
    if (issue.code != u"invalid_amount" || !issue.value || !issue.currency || issue.alternatives.size() != 2)
        return std::nullopt;
    const int digits = MoneyFormat::fractionDigits(*issue.currency);
    QStringList readings;
    for (const QString& written : issue.alternatives) {
        const std::optional<Decimal> value = Decimal::fromString(written);
        const std::optional<qint64> minor = value ? value->toMinorUnits(digits, RoundingMode::Down) : std::nullopt;
        if (!minor)
            return std::nullopt;
        readings.append(MoneyFormat::displayMinor(*minor, *issue.currency));
    }
    return AppLocalization::localized(
               u"%1 \"%2\" could mean %3 or %4. A file writes the decimal mark as a point: write %5 or %6 to say which."_s,
               languageCode)
        .arg(field, *issue.value, readings[0], readings[1], issue.alternatives[0], issue.alternatives[1]);
}

// An amount refused for its form: without the text, not a number at all; with the currency, too many decimals
// for it; else a sign or separators out of place.
QString amountText(const YImportRowIssue& issue, const QString& field, const QString& languageCode)
{
    if (!issue.value)
        return AppLocalization::localized(u"%1 must be a positive number, for example 12.50."_s, languageCode)
            .arg(field);
    const QString& written = *issue.value;
    if (issue.currency && issue.limit) {
        if (*issue.limit == 0)
            return AppLocalization::localized(u"%1 \"%2\" must be a whole number for %3."_s, languageCode)
                .arg(field, written, *issue.currency);
        // The count fills %1; the column, the text and the currency follow.
        return AppLocalization::localizedCount(*issue.limit, u"%2 \"%3\" must have at most 1 decimal for %4."_s,
                                               u"%2 \"%3\" must have at most %1 decimals for %4."_s, languageCode)
            .arg(field, written, *issue.currency);
    }
    if (written.startsWith(u'-')) {
        QString text = AppLocalization::localized(u"%1 \"%2\" is negative; amounts are written without a sign."_s,
                                                  languageCode)
                           .arg(field, written);
        if (issue.hint)
            text += u' ' + AppLocalization::localized(*issue.hint, languageCode);
        return text;
    }
    return AppLocalization::localized(
               u"%1 \"%2\" has its separators out of place; write it as 1234.56 or 1,234.56."_s, languageCode)
        .arg(field, written);
}

// A whole number refused: its range when the importer knows both ends, "positive" when it only has to be one or
// more, else only that it must be whole.
QString integerText(const YImportRowIssue& issue, const QString& field, const QString& languageCode)
{
    if (issue.value && issue.minimum && issue.limit)
        return AppLocalization::localized(u"%1 \"%2\" must be a whole number from %3 to %4."_s, languageCode)
            .arg(field, *issue.value, QString::number(*issue.minimum), QString::number(*issue.limit));
    if (issue.value && issue.minimum == 1 && !issue.limit)
        return AppLocalization::localized(u"%1 \"%2\" must be a positive whole number."_s, languageCode)
            .arg(field, *issue.value);
    return AppLocalization::localized(u"%1 must be a whole number."_s, languageCode).arg(field);
}

// The choices a column offers, joined as the language offers choices ("a, b oder c").
QString choices(const QStringList& values, const QString& languageCode)
{
    const QString localeId = AppLocalization::defaultLocaleIdentifier(AppLocalization::languageCode(languageCode));
    return icu::formatList(values, localeId, icu::ListKind::Or);
}

// Why a file could not be read, when the reader said why; none for a reason it does not give (a backend's).
std::optional<QString> parseErrorText(const YImportRowIssue& issue, const QString& languageCode)
{
    const auto t = [&languageCode](const QString& text) { return AppLocalization::localized(text, languageCode); };
    const QString reason = issue.reason.value_or(QString());
    const qint64 line = issue.line.value_or(1);
    if (reason == u"empty_file")
        return t(u"The file is empty."_s);
    if (reason == u"missing_header")
        return t(u"The CSV file could not be read: the header row is missing."_s);
    if (reason == u"empty_header_name")
        return t(u"The CSV file could not be read: a column of the header row has no name."_s);
    if (reason == u"duplicate_header" && issue.value)
        return t(u"The CSV file could not be read: the header row names the column \"%1\" twice."_s).arg(*issue.value);
    if (reason == u"semicolon_separated")
        return t(u"The CSV file uses semicolons (;) to separate its columns. Save it with commas as separators and import it again."_s);
    if (reason == u"unexpected_quote")
        return t(u"The CSV file could not be read: line %1 has a quote inside a field that does not start with one."_s)
            .arg(line);
    if (reason == u"unclosed_quote")
        return t(u"The CSV file could not be read: the quoted field that starts on line %1 is never closed."_s)
            .arg(line);
    constexpr qint64 megabyte = qint64(1024) * 1024;
    if (reason == u"too_large" && issue.limit && *issue.limit % megabyte == 0)
        return t(u"The file is larger than %1 MB. Choose a smaller file."_s).arg(*issue.limit / megabyte);
    if (reason == u"not_utf8" && issue.value)
        return t(u"The file is not UTF-8 text (unreadable byte at offset %1). Save it as UTF-8 and try again."_s)
            .arg(*issue.value);
    return std::nullopt;
}

} // namespace

QString issueText(const YImportRowIssue& issue, const QString& languageCode)
{
    // Rows the importer counted: their count in the person's number format, in English too.
    if (issue.code == u"empty_row" && issue.count) {
        QStringList named;
        for (const qint64 row : issue.rows)
            named.append(QString::number(row));
        if (*issue.count > issue.rows.size())
            named.append(u"…"_s);
        // The count fills %1; the first rows follow.
        return countText(*issue.count, u"1 empty row was skipped (row %2)."_s,
                         u"%1 empty rows were skipped (rows %2)."_s, languageCode)
            .arg(named.join(u", "_s));
    }
    if (issue.count) {
        // The rows of one problem beyond those listed, counted in one report.
        YImportRowIssue one = issue;
        one.count.reset();
        one.message = issue.message.mid(issue.message.indexOf(u": "_s) + 2);
        return countText(*issue.count, u"1 more row has this problem: %2"_s, u"%1 more rows have this problem: %2"_s,
                         languageCode)
            .arg(issueText(one, languageCode));
    }
    // The two readings of an amount are written in the person's number format, in English too.
    if (std::optional<QString> either = eitherReading(issue, issue.field.value_or(QString()), languageCode))
        return *either;
    // The importer writes English; a backend's message for a code it shares may say more than these words.
    if (AppLocalization::languageCode(languageCode) == u"en")
        return issue.message;
    if (issue.code == u"csv_parse_error") {
        if (std::optional<QString> text = parseErrorText(issue, languageCode))
            return *text;
        if (issue.line)
            return AppLocalization::localized(u"The CSV file could not be read: line %1 is not valid CSV."_s,
                                              languageCode)
                .arg(*issue.line);
        return AppLocalization::localized(u"The CSV file could not be read. Check the header row and file format."_s,
                                          languageCode);
    }
    if (issue.code == u"empty_row")
        return AppLocalization::localized(u"Empty row was skipped."_s, languageCode);
    // Column names stay as the file writes them, each in quotes.
    const auto quoted = [](const QStringList& names) {
        QStringList out;
        for (const QString& name : names)
            out.append(u'"' + name + u'"');
        return out;
    };
    if (issue.code == u"columns_not_read" && !issue.alternatives.isEmpty()) {
        const QString localeId = AppLocalization::defaultLocaleIdentifier(AppLocalization::languageCode(languageCode));
        return AppLocalization::localizedCount(issue.alternatives.size(), u"Column %2 was not imported."_s,
                                               u"Columns %2 were not imported."_s, languageCode)
            .arg(icu::formatList(quoted(issue.alternatives), localeId, icu::ListKind::And));
    }
    if (issue.code == u"column_read_from" && issue.field && !issue.allowed.isEmpty())
        return AppLocalization::localized(u"%1 is read from %2."_s, languageCode)
            .arg(*issue.field, choices(quoted(issue.allowed), languageCode));
    if (issue.code == u"unsupported_recurrence")
        return AppLocalization::localized(u"Unsupported recurrence rule."_s, languageCode);
    if (issue.code == u"recurring_done_not_allowed")
        return AppLocalization::localized(u"Recurring tasks cannot be imported as done."_s, languageCode);
    const QString field = issue.field.value_or(QString());
    if (field.isEmpty())
        return issue.message;
    // A value read from another column than the one it feeds is named by the column the file has.
    const QString column = issue.column.value_or(field);
    // Either of two columns would have done, so both are named.
    if (issue.code == u"required" && issue.alternatives.size() == 2)
        return AppLocalization::localized(u"%1 or %2 is required."_s, languageCode)
            .arg(issue.alternatives[0], issue.alternatives[1]);
    if (issue.code == u"required")
        return AppLocalization::localized(u"%1 is required."_s, languageCode).arg(field);
    if (issue.code == u"duplicate_id")
        return AppLocalization::localized(u"A record with this %1 already exists."_s, languageCode).arg(field);
    if (issue.code == u"invalid_integer")
        return integerText(issue, field, languageCode);
    if (issue.code == u"invalid_uuid")
        return AppLocalization::localized(u"%1 must be a UUID."_s, languageCode).arg(field);
    if (issue.code == u"invalid_date")
        return AppLocalization::localized(u"%1 must be YYYY-MM-DD."_s, languageCode).arg(column);
    if (issue.code == u"no_such_day" && issue.value)
        return AppLocalization::localized(u"%1 \"%2\" is written as YYYY-MM-DD, but there is no such day."_s,
                                          languageCode)
            .arg(column, *issue.value);
    if (issue.code == u"invalid_datetime")
        return AppLocalization::localized(u"%1 must be an ISO date and time or YYYY-MM-DD."_s, languageCode)
            .arg(column);
    // The local import names the zone it placed the day in; another importer's sentence says UTC.
    if (issue.code == u"date_promoted_to_datetime" && issue.value)
        return AppLocalization::localized(u"%1 held only a date and was imported at 09:00 in %2."_s, languageCode)
            .arg(column, QString(*issue.value).replace(u'_', u' '));
    if (issue.code == u"date_promoted_to_datetime")
        return AppLocalization::localized(u"%1 held only a date and was imported at 09:00 UTC."_s, languageCode)
            .arg(column);
    // The values a file may write stay as the file must write them.
    if (issue.code == u"invalid_enum" && !issue.allowed.isEmpty())
        return AppLocalization::localized(u"%1 must be one of: %2."_s, languageCode)
            .arg(field, choices(issue.allowed, languageCode));
    if (issue.code == u"defaulted" && issue.value)
        return AppLocalization::localized(u"%1 was missing and set to %2."_s, languageCode).arg(field, *issue.value);
    if (issue.code == u"invalid_currency")
        return AppLocalization::localized(u"%1 must be a three-letter ISO currency code."_s, languageCode).arg(field);
    if (issue.code == u"amount_out_of_range")
        return AppLocalization::localized(u"%1 is out of range."_s, languageCode).arg(field);
    if (issue.code == u"invalid_amount")
        return amountText(issue, field, languageCode);
    if (issue.code == u"too_long" && issue.limit) {
        // The count fills %1; the column's name follows.
        return AppLocalization::localizedCount(*issue.limit, u"%2 must be 1 character or fewer."_s,
                                               u"%2 must be %1 characters or fewer."_s, languageCode)
            .arg(field);
    }
    return issue.message;
}

QStringList warningSentences(const YImportApplyResult& result, const QString& languageCode)
{
    constexpr qsizetype kNamedRows = 5;
    struct Kind {
        QString key;
        YImportRowIssue issue;
        qint64 rows = 0;
        QList<qint64> first;
        bool more = false;
        bool header = false;
    };
    QList<Kind> kinds;
    for (const YImportRowReport& report : result.rows) {
        for (const YImportRowIssue& issue : report.warnings) {
            const QString key = issue.code + u'|' + issue.field.value_or(QString()) + u'|'
                                + issue.column.value_or(QString()) + u'|' + issue.value.value_or(QString());
            auto kind = std::find_if(kinds.begin(), kinds.end(), [&](const Kind& k) { return k.key == key; });
            if (kind == kinds.end()) {
                kinds.append(Kind{key, issue, 0, {}, false, false});
                kind = kinds.end() - 1;
                kind->issue.count.reset();
                kind->issue.rows.clear();
                kind->header = report.count == 0;
            }
            // A warning that counts rows (blank ones) names its first rows itself.
            const qint64 rows = issue.count.value_or(report.count);
            const QList<qint64> named = issue.count ? issue.rows : QList<qint64>{report.row};
            kind->rows += rows;
            for (const qint64 row : named) {
                if (kind->first.size() < kNamedRows)
                    kind->first.append(row);
            }
            kind->more = kind->more || kind->rows > kind->first.size();
        }
    }
    const QString localeId = AppLocalization::defaultLocaleIdentifier(AppLocalization::languageCode(languageCode));
    QStringList out;
    for (const Kind& kind : kinds) {
        // A problem as one row has it: the blank rows' counted sentence becomes the plain one.
        const QString text = kind.issue.code == u"empty_row"
                                 ? AppLocalization::localized(u"Empty row was skipped."_s, languageCode)
                                 : issueText(kind.issue, languageCode);
        if (kind.header || kind.rows <= 0) {
            out.append(text);
            continue;
        }
        QStringList numbers;
        for (const qint64 row : kind.first)
            numbers.append(icu::formatNumber(QString::number(row), localeId, 0, 0));
        if (kind.more)
            numbers.append(u"…"_s);
        out.append(countText(kind.rows, u"1 row (%3): %2"_s, u"%1 rows (%3): %2"_s, languageCode)
                       .arg(text, numbers.join(u", "_s)));
    }
    return out;
}

QString fileErrorText(const FileError& error, const QString& languageCode)
{
    if (AppLocalization::languageCode(languageCode) == u"en")
        return error.message();
    switch (error.reason()) {
    case FileError::Reason::tooLarge: {
        constexpr qint64 megabyte = qint64(1024) * 1024;
        const qint64 bytes = error.number();
        if (bytes >= megabyte && bytes % megabyte == 0)
            return AppLocalization::localized(u"The file is larger than %1 MB. Choose a smaller file."_s, languageCode)
                .arg(bytes / megabyte);
        return AppLocalization::localizedCount(bytes, u"The file is larger than %1 byte. Choose a smaller file."_s,
                                               u"The file is larger than %1 bytes. Choose a smaller file."_s,
                                               languageCode);
    }
    case FileError::Reason::notUtf8:
        return AppLocalization::localized(
                   u"The file is not UTF-8 text (unreadable byte at offset %1). Save it as UTF-8 and try again."_s,
                   languageCode)
            .arg(error.number());
    case FileError::Reason::cannotOpen:
        return AppLocalization::localized(u"The file could not be opened."_s, languageCode);
    case FileError::Reason::cannotRead:
        return AppLocalization::localized(u"The file could not be read."_s, languageCode);
    case FileError::Reason::cannotSave:
        return AppLocalization::localized(u"The file could not be saved."_s, languageCode);
    }
    return error.message();
}

} // namespace yorvane::importwording
