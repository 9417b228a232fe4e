#pragma once

#include "core/json.h"

#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringView>

#include <optional>

namespace yorvane {

// A validated currency code: always three letters in upper case.
class CurrencyCode {
    Q_GADGET
    Q_PROPERTY(QString rawValue READ rawValue)
    Q_PROPERTY(QString symbol READ symbol)
    Q_PROPERTY(QString displayCode READ displayCode)

public:
    // USD, the default primary currency.
    CurrencyCode();

    // Trims white space, upper-cases, and accepts exactly three letters (of any script).
    static std::optional<CurrencyCode> fromRawValue(QStringView text);
    // The text of a currency field as it is kept, sent and compared: upper-cased by the Unicode case mapping,
    // nothing trimmed or checked. Every currency field goes through this one mapping, so "eur" and "EUR" are
    // one currency everywhere.
    static QString upperCased(QStringView text);

    const QString& rawValue() const { return rawValue_; }

    // The override for the code when there is one, else the current locale's currency symbol, else the code.
    QString symbol() const;
    // The code as shown in labels; the Turkish lira shows as "TL".
    QString displayCode() const;
    // The locale's name for the currency; where ICU has none, the override name, else the code.
    QString localizedName(const QString& localeId) const;

    // The preferred currencies, then ICU's currencies in use today, each once.
    static QList<CurrencyCode> allCases();
    static const QList<QPair<QString, QString>>& symbolOverrides();
    static const QList<QPair<QString, QString>>& nameOverrides();
    static const QStringList& preferredCodes();

    bool operator==(const CurrencyCode&) const = default;

private:
    explicit CurrencyCode(QString rawValue)
        : rawValue_(std::move(rawValue))
    {
    }
    QString rawValue_;
};

inline size_t qHash(const CurrencyCode& code, size_t seed = 0) { return qHash(code.rawValue(), seed); }

namespace json {
// A single JSON string. A string that is no valid code fails with "Invalid ISO currency code: " and the text.
template <> struct JsonTraits<CurrencyCode> {
    static std::optional<CurrencyCode> from(const QJsonValue& v);
    static QJsonValue to(const CurrencyCode& v) { return v.rawValue(); }
    static constexpr const char* name = "a currency code";
};
} // namespace json

} // namespace yorvane
