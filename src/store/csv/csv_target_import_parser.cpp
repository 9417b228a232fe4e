#include "store/csv/csv_target_import_parser.h"

#include "core/days.h"
#include "core/decimal.h"
#include "core/file_io.h"
#include "core/ids.h"
#include "model/finance/money_format.h"

#include <QRandomGenerator64>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace yorvane::CSVTargetImportParser {

namespace {

constexpr char16_t kByteOrderMark = 0xFEFF;

QString fileTooLargeMessage()
{
    return u"The CSV file is larger than 64 MB. Split it into smaller files and import them one at a time."_s;
}

// The UTF-8 size of the text, counted only as far as needed to know whether it is above the limit: each
// UTF-16 unit takes at least one byte and at most three.
void checkSize(QStringView text)
{
    if (text.size() > maxFileBytes)
        throw ParserError(ParserError::Reason::tooLarge, fileTooLargeMessage());
    if (text.size() * 3 <= maxFileBytes)
        return;
    qsizetype bytes = 0;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // A surrogate pair is four bytes in all, two for each half.
        bytes += u < 0x80 ? 1 : u < 0x800 ? 2 : QChar::isSurrogate(u) ? 2 : 3;
    }
    if (bytes > maxFileBytes)
        throw ParserError(ParserError::Reason::tooLarge, fileTooLargeMessage());
}

// Reads records one at a time, so a file's rows never have to be held all at once.
class RecordReader {
public:
    explicit RecordReader(QStringView text)
        : begin_(text.data())
        , cursor_(text.data())
        , end_(text.data() + text.size())
    {
    }

    // The next record's raw fields; false when the text has no further record.
    bool next(QStringList& record)
    {
        record.clear();
        if (finished_)
            return false;
        QString field;
        bool quoted = false;
        const QChar* quoteStart = nullptr;
        const QChar* p = cursor_;
        while (p < end_) {
            const char16_t c = p->unicode();
            if (quoted) {
                if (c == u'"') {
                    if (p + 1 < end_ && p[1] == u'"') {
                        field.append(u'"');
                        p += 2;
                    } else {
                        // What follows a closing quote up to the next comma or line end joins the same field.
                        quoted = false;
                        ++p;
                    }
                } else if (c == kByteOrderMark) {
                    ++p;
                } else {
                    // Line breaks of every kind stay as written: a lone CR too is a line break of the value.
                    const QChar* start = p;
                    while (p < end_ && p->unicode() != u'"' && p->unicode() != kByteOrderMark)
                        ++p;
                    field.append(start, p - start);
                }
                continue;
            }
            switch (c) {
            case u'"':
                if (!field.isEmpty())
                    throw ParserError(ParserError::Reason::unexpectedQuote,
                                      u"Unexpected quote in unquoted CSV field."_s, lineAt(p));
                quoted = true;
                quoteStart = p;
                ++p;
                break;
            case u',':
                record.append(std::move(field));
                field = QString();
                ++p;
                break;
            case u'\n':
                record.append(std::move(field));
                cursor_ = p + 1;
                return true;
            case u'\r':
                // LF, CR LF and a lone CR (classic Mac line ends) each end a record.
                record.append(std::move(field));
                cursor_ = p + 1 < end_ && p[1] == u'\n' ? p + 2 : p + 1;
                return true;
            case kByteOrderMark:
                ++p;
                break;
            default: {
                const QChar* start = p;
                while (p < end_ && !isSpecial(p->unicode()))
                    ++p;
                field.append(start, p - start);
                break;
            }
            }
        }
        finished_ = true;
        cursor_ = end_;
        // The line where the quote opened is the one to fix, however far the field ran on.
        if (quoted)
            throw ParserError(ParserError::Reason::unclosedQuote, u"Unclosed quoted CSV field."_s, lineAt(quoteStart));
        record.append(std::move(field));
        // A final line end leaves one empty field behind; it is no record.
        return !(record.size() == 1 && record.first().trimmed().isEmpty());
    }

private:
    // Only a failure asks, so counting from the start costs nothing on the way through.
    qint64 lineAt(const QChar* at) const
    {
        qint64 line = 1;
        for (const QChar* p = begin_; p < at; ++p) {
            if (*p == u'\n' || (*p == u'\r' && !(p + 1 < at && p[1] == u'\n')))
                ++line;
        }
        return line;
    }

    static bool isSpecial(char16_t c)
    {
        return c == u'"' || c == u',' || c == u'\n' || c == u'\r' || c == kByteOrderMark;
    }

    const QChar* begin_;
    const QChar* cursor_;
    const QChar* end_;
    bool finished_ = false;
};

std::shared_ptr<const CsvHeader> readHeader(const QStringList& record)
{
    bool blank = true;
    for (const QString& field : record)
        blank = blank && field.trimmed().isEmpty();
    if (blank)
        throw ParserError(ParserError::Reason::missingHeader, u"CSV header row is required."_s, 1);
    // Read by commas, such a file is one column of every row; the file is at fault, not each row.
    if (record.size() == 1 && record.first().contains(u';'))
        throw ParserError(ParserError::Reason::semicolonSeparated,
                          u"The CSV file uses semicolons (;) to separate its columns. Save it with commas as "
                          u"separators and import it again."_s,
                          std::nullopt, u";"_s);
    auto header = std::make_shared<CsvHeader>();
    header->names.reserve(record.size());
    for (const QString& field : record) {
        const QString name = normalizedHeaderName(field);
        if (name.isEmpty())
            throw ParserError(ParserError::Reason::emptyHeaderName, u"CSV header names cannot be empty."_s, 1);
        if (header->columns.contains(name))
            throw ParserError(ParserError::Reason::duplicateHeader, u"Duplicate CSV header: "_s + name + u'.', 1, name);
        header->columns.insert(name, header->names.size());
        header->names.append(name);
        header->written.append(field.trimmed());
    }
    header->read.assign(size_t(header->names.size()), false);
    return header;
}

// The record's values trimmed, one per header column; nothing when every field of the record is blank
// (fields beyond the header included).
std::optional<QStringList> rowValues(QStringList& record, qsizetype width)
{
    bool blank = true;
    for (QString& field : record) {
        field = std::move(field).trimmed();
        blank = blank && field.isEmpty();
    }
    if (blank)
        return std::nullopt;
    record.resize(width);
    return std::move(record);
}

bool isAsciiDigits(QStringView text)
{
    if (text.isEmpty())
        return false;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

// Three letters A to Z after upper-casing; the code is not compared with any list of currencies.
std::optional<QString> currencyCode(const QString& text)
{
    QString code = text.toUpper();
    if (code.size() != 3)
        return std::nullopt;
    for (const QChar c : code) {
        if (c < u'A' || c > u'Z')
            return std::nullopt;
    }
    return code;
}

const Aliases kCurrency{u"currency"};

} // namespace

QString decodeUtf8(QByteArrayView bytes)
{
    if (bytes.size() > maxFileBytes)
        throw ParserError(ParserError::Reason::tooLarge, fileTooLargeMessage());
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes = bytes.sliced(3);
    const qsizetype invalid = firstInvalidUtf8Byte(bytes);
    if (invalid >= 0) {
        throw ParserError(ParserError::Reason::notUtf8,
                          u"The CSV file is not UTF-8 text (unreadable byte at offset %1). Save it as UTF-8 and "
                          u"try again."_s.arg(invalid),
                          std::nullopt, QString::number(invalid));
    }
    return QString::fromUtf8(bytes);
}

QList<QStringList> parseRecords(QStringView text)
{
    checkSize(text);
    RecordReader reader(text);
    QList<QStringList> records;
    QStringList record;
    while (reader.next(record))
        records.append(record);
    return records;
}

std::shared_ptr<const CsvHeader> readRows(QStringView text, const std::function<void(ParsedGenericCSVRow&&)>& onRow,
                                          const std::function<void(qint64)>& onSkipped)
{
    checkSize(text);
    // Nothing but blanks is no file of rows at all: that is the sentence, not a header row to look for.
    if (text.trimmed().isEmpty())
        throw ParserError(ParserError::Reason::emptyFile, u"The file is empty."_s);
    RecordReader reader(text);
    QStringList record;
    if (!reader.next(record))
        throw ParserError(ParserError::Reason::missingHeader, u"CSV header row is required."_s, 1);
    const std::shared_ptr<const CsvHeader> header = readHeader(record);
    const qsizetype width = header->names.size();
    qint64 row = 1;
    bool anyRow = false;
    while (reader.next(record)) {
        ++row;
        if (std::optional<QStringList> values = rowValues(record, width)) {
            anyRow = true;
            onRow(ParsedGenericCSVRow{row, CsvRowValues(header, std::move(*values))});
        } else {
            onSkipped(row);
        }
    }
    // Without a data row nothing was asked of any column: no column can be told as left unread.
    return anyRow ? header : nullptr;
}

ParsedRows parseRows(QStringView text)
{
    ParsedRows out;
    readRows(
        text, [&](ParsedGenericCSVRow&& row) { out.rows.append(std::move(row)); },
        [&](qint64 row) { out.skippedRows.append(row); });
    return out;
}

QString normalizedHeaderName(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (!c.isSpace() && c != u'_' && c != u'-')
            out.append(c);
    }
    return out.toLower();
}

Aliases::Aliases(std::initializer_list<QStringView> names)
{
    names_.reserve(qsizetype(names.size()));
    for (QStringView name : names) {
        names_.append(normalizedHeaderName(name));
        written_.append(name.toString());
    }
}

namespace {

// Whether a column the file has looks like one a field is read from: one name is the other with something
// added ("note", "notes"), or both begin alike for most of the shorter ("nextbillingdate", "nextbillingon").
bool looksLike(const QString& column, const QString& alias)
{
    constexpr qsizetype kAtLeast = 4;
    if (column.size() < kAtLeast || alias.size() < kAtLeast)
        return column == alias;
    if (column.startsWith(alias) || alias.startsWith(column))
        return true;
    qsizetype common = 0;
    while (common < column.size() && common < alias.size() && column[common] == alias[common])
        ++common;
    return common >= std::max<qsizetype>(kAtLeast + 1, std::min(column.size(), alias.size()) * 2 / 3);
}

QString quotedList(const QStringList& names, const QString& last)
{
    QStringList quoted;
    for (const QString& name : names)
        quoted.append(u'"' + name + u'"');
    if (quoted.size() < 2)
        return quoted.value(0);
    const QString tail = quoted.takeLast();
    return quoted.join(u", "_s) + u' ' + last + u' ' + tail;
}

} // namespace

std::optional<YImportRowReport> unreadColumnsReport(const CsvHeader& header, const TargetColumns& columns)
{
    QStringList unread;
    QList<qsizetype> unreadColumns;
    for (qsizetype i = 0; i < header.names.size(); ++i) {
        if (size_t(i) < header.read.size() && !header.read[size_t(i)]) {
            unread.append(header.written.value(i, header.names[i]));
            unreadColumns.append(i);
        }
    }
    if (unread.isEmpty())
        return std::nullopt;
    YImportRowReport report;
    report.row = 1;
    // The header row is no record: it counts as none of the file's rows.
    report.count = 0;
    report.status = YImportRowStatus::skipped;
    const QString named = quotedList(unread, u"and"_s);
    report.warnings.append(issue(std::nullopt, u"columns_not_read"_s,
                                 unread.size() == 1 ? u"Column %1 was not imported."_s.arg(named)
                                                    : u"Columns %1 were not imported."_s.arg(named)));
    report.warnings.last().alternatives = unread;
    for (qsizetype k = 0; k < unread.size(); ++k) {
        const QString& column = header.names[unreadColumns[k]];
        for (const FieldColumns& field : columns) {
            if (!field.aliases)
                continue;
            const QStringList& names = field.aliases->names();
            if (std::none_of(names.begin(), names.end(), [&](const QString& a) { return looksLike(column, a); }))
                continue;
            const QStringList& written = field.aliases->written();
            report.warnings.append(issue(field.field, u"column_read_from"_s,
                                         u"%1 is read from %2."_s.arg(field.field, quotedList(written, u"or"_s))));
            report.warnings.last().value = unread[k];
            report.warnings.last().allowed = written;
            break;
        }
    }
    return report;
}

QString cell(const CsvRowValues& values, const Aliases& aliases)
{
    for (const QString& name : aliases.names()) {
        QString value = values.value(name);
        if (!value.isEmpty())
            return value;
    }
    return {};
}

std::optional<qint64> decimalInteger(QStringView text)
{
    QStringView digits = text;
    if (!digits.isEmpty() && (digits.front() == u'+' || digits.front() == u'-'))
        digits = digits.sliced(1);
    if (!isAsciiDigits(digits))
        return std::nullopt;
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

bool isDate(QStringView text) { return days::parseDayKey(text).has_value(); }

bool hasDayForm(QStringView text)
{
    return text.size() == 10 && text[4] == u'-' && text[7] == u'-' && isAsciiDigits(text.first(4))
           && isAsciiDigits(text.sliced(5, 2)) && isAsciiDigits(text.sliced(8, 2));
}

YImportRowIssue issue(const std::optional<QString>& field, const QString& code, const QString& message)
{
    YImportRowIssue out;
    out.field = field;
    out.code = code;
    out.message = message;
    return out;
}

YImportRowReport RowIssues::reportFor(qint64 row) const
{
    YImportRowReport report;
    report.row = row;
    report.status = errors.isEmpty() ? YImportRowStatus::valid : YImportRowStatus::error;
    report.errors = errors;
    report.warnings = warnings;
    return report;
}

std::optional<QString> requiredDate(const CsvRowValues& values, const Aliases& aliases, const QString& field,
                                    RowIssues& issues)
{
    QString text = cell(values, aliases);
    if (text.isEmpty()) {
        issues.error(field, u"required"_s, field + u" is required."_s);
        return std::nullopt;
    }
    return optionalDate(values, aliases, field, issues);
}

std::optional<QString> optionalDate(const CsvRowValues& values, const Aliases& aliases, const QString& field,
                                    RowIssues& issues)
{
    QString text = cell(values, aliases);
    if (text.isEmpty())
        return std::nullopt;
    return dayOf(text, field, issues);
}

std::optional<QString> dayOf(const QString& text, const QString& field, RowIssues& issues, const QString& column)
{
    if (isDate(text))
        return text;
    const QString named = column.isEmpty() ? field : column;
    // Written as a day key but naming none (30 February): telling the person the form would send them looking
    // for a fault of form that is not there.
    if (hasDayForm(text)) {
        issues.error(field, u"no_such_day"_s,
                     named + u" \""_s + text + u"\" is written as YYYY-MM-DD, but there is no such day."_s);
        issues.errors.last().value = text;
    } else {
        issues.error(field, u"invalid_date"_s, named + u" must be YYYY-MM-DD."_s);
    }
    if (named != field)
        issues.errors.last().column = named;
    return std::nullopt;
}

std::optional<QString> requiredCurrency(const CsvRowValues& values, RowIssues& issues)
{
    const QString text = cell(values, kCurrency);
    if (text.isEmpty()) {
        issues.error(u"currency"_s, u"required"_s, u"currency is required."_s);
        return std::nullopt;
    }
    std::optional<QString> code = currencyCode(text);
    if (!code)
        issues.error(u"currency"_s, u"invalid_currency"_s, u"currency must be a three-letter ISO code."_s);
    return code;
}

namespace {

// The amount as digits with at most one "." for its decimal separator, grouping taken out; none when the
// separators are not where grouping and one decimal separator can stand.
std::optional<QString> plainAmount(QString text)
{
    const qsizetype commas = text.count(u',');
    const qsizetype points = text.count(u'.');
    QChar decimal;
    QChar group;
    if (commas > 0 && points > 0) {
        const qsizetype last = std::max(text.lastIndexOf(u','), text.lastIndexOf(u'.'));
        decimal = text.at(last);
        group = decimal == u',' ? u'.' : u',';
        if (text.count(decimal) > 1)
            return std::nullopt;
    } else if (commas > 1 || points > 1) {
        group = commas > 1 ? u',' : u'.';
    } else if (commas + points == 1) {
        decimal = commas ? u',' : u'.';
    }
    if (!group.isNull()) {
        const qsizetype end = decimal.isNull() ? text.size() : text.indexOf(decimal);
        const QList<QStringView> groups = QStringView(text).first(end).split(group);
        if (groups.first().isEmpty() || groups.first().size() > 3)
            return std::nullopt;
        for (qsizetype i = 1; i < groups.size(); ++i)
            if (groups[i].size() != 3)
                return std::nullopt;
        text.remove(group);
    }
    if (!decimal.isNull())
        text.replace(decimal, u'.');
    return text;
}

} // namespace

const Aliases& amountMinorColumns()
{
    static const Aliases columns{u"amountMinor", u"minorAmount"};
    return columns;
}

const Aliases& amountColumns()
{
    static const Aliases columns{u"amount", u"price", u"cost"};
    return columns;
}

const Aliases& currencyColumns() { return kCurrency; }

std::optional<qint64> requiredAmountMinor(const CsvRowValues& values, RowIssues& issues, const QString& negativeHint)
{
    const Aliases& kMinor = amountMinorColumns();
    const Aliases& kAmount = amountColumns();

    if (const QString minor = cell(values, kMinor); !minor.isEmpty()) {
        const std::optional<qint64> value = decimalInteger(minor);
        if (!value || *value < 1) {
            issues.error(u"amountMinor"_s, u"invalid_integer"_s, u"amountMinor must be a positive integer."_s);
            issues.errors.last().value = minor;
            issues.errors.last().minimum = 1;
            return std::nullopt;
        }
        return value;
    }

    const QString field = u"amount"_s;
    const QString written = cell(values, kAmount);
    if (written.isEmpty()) {
        issues.error(field, u"required"_s, u"amount or amountMinor is required."_s);
        issues.errors.last().alternatives = {field, u"amountMinor"_s};
        return std::nullopt;
    }
    // Spaces group thousands ("1 234,5"); commas and points group them too where nothing else can be meant.
    // A lone comma or point is otherwise the decimal separator ("12,5").
    QString spaced = written;
    spaced.remove(u' ');
    if (spaced.startsWith(u'-')) {
        QString message = u"amount %1 is negative; amounts are written without a sign."_s.arg(u'"' + written + u'"');
        if (!negativeHint.isEmpty())
            message += u' ' + negativeHint;
        issues.error(field, u"invalid_amount"_s, message);
        issues.errors.last().value = written;
        if (!negativeHint.isEmpty())
            issues.errors.last().hint = negativeHint;
        return std::nullopt;
    }
    // One comma before three digits after a plain leading group ("1,234") is grouping for a currency of fewer
    // than three decimals, since it cannot be a fraction there; for one of three or more it could be either,
    // and the person says which. A lone point stays the decimal separator: it is how a file says 1.234 KWD.
    const qsizetype comma = spaced.indexOf(u',');
    const bool groupOrFraction = comma > 0 && comma <= 3 && spaced.count(u',') == 1 && !spaced.contains(u'.')
                                 && spaced.size() - comma - 1 == 3 && spaced.front() != u'0'
                                 && isAsciiDigits(QStringView(spaced).first(comma))
                                 && isAsciiDigits(QStringView(spaced).sliced(comma + 1));
    const std::optional<QString> plain = plainAmount(spaced);
    if (!plain) {
        issues.error(field, u"invalid_amount"_s,
                     u"amount %1 has its separators out of place; write it as 1234.56 or 1,234.56."_s.arg(
                         u'"' + written + u'"'));
        issues.errors.last().value = written;
        return std::nullopt;
    }
    QString text = *plain;
    qsizetype point = text.indexOf(u'.');
    const QStringView whole = point < 0 ? QStringView(text) : QStringView(text).first(point);
    if (!isAsciiDigits(whole) || (point >= 0 && !isAsciiDigits(QStringView(text).sliced(point + 1)))) {
        issues.error(field, u"invalid_amount"_s, u"amount must be a positive number, for example 12.50."_s);
        return std::nullopt;
    }
    // The scale is the currency's own; without a readable currency there is nothing to scale by, and the
    // currency column reports that.
    const std::optional<QString> currency = currencyCode(cell(values, kCurrency));
    if (!currency)
        return std::nullopt;
    const int digits = MoneyFormat::fractionDigits(*currency);
    if (groupOrFraction) {
        const QString grouped = QString(spaced).remove(u',');
        if (digits >= 3) {
            const QString fraction = QString(spaced).replace(u',', u'.');
            issues.error(field, u"invalid_amount"_s,
                         u"amount %1 could mean %2 or %3 %4; write %2 or %3 to say which."_s.arg(
                             u'"' + written + u'"', grouped, fraction, *currency));
            issues.errors.last().value = written;
            issues.errors.last().currency = *currency;
            issues.errors.last().alternatives = {grouped, fraction};
            return std::nullopt;
        }
        text = grouped;
        point = -1;
    }
    // The digits as written count, not the value: "12.500" in dollars is refused even though its extra digit
    // is a zero, since the file may have meant something else by it.
    const qsizetype fraction = point < 0 ? 0 : text.size() - point - 1;
    if (fraction > digits) {
        const QString quoted = u'"' + written + u'"';
        issues.error(field, u"invalid_amount"_s,
                     digits == 0 ? u"amount %1 must be a whole number for %2."_s.arg(quoted, *currency)
                                 : u"amount %1 must have at most %2 decimals for %3."_s.arg(
                                       quoted, QString::number(digits), *currency));
        issues.errors.last().value = written;
        issues.errors.last().currency = *currency;
        issues.errors.last().limit = digits;
        return std::nullopt;
    }
    const std::optional<Decimal> value = Decimal::fromString(text);
    const std::optional<qint64> minor = value ? value->toMinorUnits(digits, RoundingMode::Down) : std::nullopt;
    if (!minor || *minor == 0) {
        issues.error(field, u"amount_out_of_range"_s, u"amount is out of range."_s);
        return std::nullopt;
    }
    return minor;
}

QString requiredName(const CsvRowValues& values, const Aliases& aliases, const QString& field, RowIssues& issues)
{
    QString name = cell(values, aliases);
    if (name.isEmpty())
        issues.error(field, u"required"_s, field + u" is required."_s);
    else
        checkLength(name, TextKind::name, field, issues);
    return name;
}

bool checkLength(const QString& text, TextKind kind, const QString& field, RowIssues& issues)
{
    if (TextLimits::fits(text, kind))
        return true;
    const qsizetype limit = TextLimits::limitOf(kind);
    issues.error(field, u"too_long"_s, field + u" must be %1 characters or fewer."_s.arg(limit));
    issues.errors.last().limit = limit;
    return false;
}

QUuid idOrNew(const CsvRowValues& values, const Aliases& aliases, RowIssues& issues)
{
    const QString text = cell(values, aliases);
    if (text.isEmpty())
        return freshId();
    if (std::optional<QUuid> id = ids::parse(text))
        return *id;
    issues.error(u"id"_s, u"invalid_uuid"_s, u"id must be a UUID."_s);
    return {};
}

QUuid freshId()
{
    quint64 words[2];
    QRandomGenerator64::global()->fillRange(words);
    const quint64 high = words[0], low = words[1];
    // Version 4 in the top bits of the third group, the RFC 4122 variant in the top bits of the fourth.
    return QUuid(uint(high >> 32), ushort(high >> 16), ushort((high & 0x0FFF) | 0x4000),
                 uchar(((low >> 56) & 0x3F) | 0x80), uchar(low >> 48), uchar(low >> 40), uchar(low >> 32),
                 uchar(low >> 24), uchar(low >> 16), uchar(low >> 8), uchar(low));
}

std::optional<QString> optionalText(const CsvRowValues& values, const Aliases& aliases)
{
    QString text = cell(values, aliases);
    if (text.isEmpty())
        return std::nullopt;
    return text;
}

std::optional<QString> optionalBody(const CsvRowValues& values, const Aliases& aliases, const QString& field,
                                    RowIssues& issues)
{
    std::optional<QString> text = optionalText(values, aliases);
    if (text && !checkLength(*text, TextKind::body, field, issues))
        return std::nullopt;
    return text;
}

qsizetype estimatedRows(QStringView text) { return std::min<qsizetype>(text.count(u'\n') + 1, 65536); }

void RowReports::add(YImportRowReport&& report)
{
    // Rows that import nothing are the ones a hostile or careless file can have millions of.
    if (report.status != YImportRowStatus::error || report.errors.isEmpty()) {
        reports_.append(std::move(report));
        return;
    }
    const QString kind = report.errors.first().code;
    auto found = std::find_if(problems_.begin(), problems_.end(), [&kind](const auto& entry) { return entry.first == kind; });
    if (found == problems_.end()) {
        problems_.append({kind, Counted{}});
        found = problems_.end() - 1;
    }
    Counted& counted = found->second;
    if (counted.listed < maxListedRowsPerProblem) {
        ++counted.listed;
        reports_.append(std::move(report));
        return;
    }
    if (counted.report.count == 1 && counted.report.errors.isEmpty()) {
        // The first row beyond the listed ones stands for the rest; its problem is theirs.
        counted.report = std::move(report);
        YImportRowIssue& issue = counted.report.errors.first();
        counted.report.errors.resize(1);
        counted.report.warnings.clear();
        issue.count = 1;
        issue.rows = {counted.report.row};
        return;
    }
    ++counted.report.count;
    YImportRowIssue& issue = counted.report.errors.first();
    issue.count = counted.report.count;
    if (issue.rows.size() < namedRowsOfCounted)
        issue.rows.append(report.row);
}

void RowReports::blank(qint64 row)
{
    ++blankCount_;
    if (blankRows_.size() < namedRowsOfCounted)
        blankRows_.append(row);
}

void RowReports::finish()
{
    const auto place = [this](YImportRowReport&& report) {
        const auto at = std::lower_bound(reports_.begin(), reports_.end(), report.row,
                                         [](const YImportRowReport& r, qint64 row) { return r.row < row; });
        reports_.insert(at, std::move(report));
    };
    for (auto& [kind, counted] : problems_) {
        if (counted.report.errors.isEmpty())
            continue;
        YImportRowIssue& issue = counted.report.errors.first();
        issue.message = counted.report.count == 1
                            ? u"1 more row has this problem: %1"_s.arg(issue.message)
                            : u"%1 more rows have this problem: %2"_s.arg(QString::number(counted.report.count),
                                                                          issue.message);
        place(std::move(counted.report));
    }
    problems_.clear();
    if (blankCount_ > 0)
        place(skippedRowsReport(blankCount_, blankRows_));
    blankCount_ = 0;
    blankRows_.clear();
}

namespace {

QString parseReasonCode(ParserError::Reason reason)
{
    switch (reason) {
    case ParserError::Reason::tooLarge: return u"too_large"_s;
    case ParserError::Reason::notUtf8: return u"not_utf8"_s;
    case ParserError::Reason::unexpectedQuote: return u"unexpected_quote"_s;
    case ParserError::Reason::unclosedQuote: return u"unclosed_quote"_s;
    case ParserError::Reason::missingHeader: return u"missing_header"_s;
    case ParserError::Reason::emptyHeaderName: return u"empty_header_name"_s;
    case ParserError::Reason::duplicateHeader: return u"duplicate_header"_s;
    case ParserError::Reason::semicolonSeparated: return u"semicolon_separated"_s;
    case ParserError::Reason::emptyFile: return u"empty_file"_s;
    }
    return {};
}

} // namespace

YImportRowReport fileErrorReport(const ParserError& error)
{
    YImportRowReport report;
    report.row = 1;
    report.status = YImportRowStatus::error;
    report.errors.append(issue(std::nullopt, u"csv_parse_error"_s, error.message()));
    YImportRowIssue& problem = report.errors.last();
    problem.line = error.line();
    problem.reason = parseReasonCode(error.reason());
    problem.value = error.value();
    if (error.reason() == ParserError::Reason::tooLarge)
        problem.limit = maxFileBytes;
    return report;
}

YImportRowReport skippedRowsReport(qint64 count, const QList<qint64>& firstRows)
{
    YImportRowReport report;
    report.row = firstRows.value(0);
    report.count = count;
    report.status = YImportRowStatus::skipped;
    QStringList numbers;
    for (const qint64 row : firstRows)
        numbers.append(QString::number(row));
    const QString named = numbers.join(u", "_s) + (count > firstRows.size() ? u", …"_s : QString());
    // One blank row is told as before: its report already names its row.
    if (count == 1) {
        report.warnings.append(issue(std::nullopt, u"empty_row"_s, u"Empty row was skipped."_s));
        return report;
    }
    const QString message = u"%1 empty rows were skipped (rows %2)."_s.arg(QString::number(count), named);
    report.warnings.append(issue(std::nullopt, u"empty_row"_s, message));
    report.warnings.last().count = count;
    report.warnings.last().rows = firstRows;
    return report;
}

} // namespace yorvane::CSVTargetImportParser
