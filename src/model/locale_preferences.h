#pragma once

#include "model/currency_code.h"
#include "model/wire_enum.h"

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QStringList>

#include <array>
#include <utility>

namespace yorvane {

// Order and style of dates: day-month-year, month-day-year, year-month-day, day-month-year in long form.
enum class DateFormatStyle { dmy, mdy, ymd, longDMY };

template <> struct WireStrings<DateFormatStyle> {
    static constexpr std::array table{std::pair{DateFormatStyle::dmy, u"dmy"}, std::pair{DateFormatStyle::mdy, u"mdy"},
                                      std::pair{DateFormatStyle::ymd, u"ymd"},
                                      std::pair{DateFormatStyle::longDMY, u"longDMY"}};
    static constexpr const char* name = "a date format";
};

enum class TimeFormatStyle { h24, h12 };

template <> struct WireStrings<TimeFormatStyle> {
    static constexpr std::array table{std::pair{TimeFormatStyle::h24, u"h24"}, std::pair{TimeFormatStyle::h12, u"h12"}};
    static constexpr const char* name = "a time format";
};

enum class WeekStart { monday, sunday, saturday };

template <> struct WireStrings<WeekStart> {
    static constexpr std::array table{std::pair{WeekStart::monday, u"monday"}, std::pair{WeekStart::sunday, u"sunday"},
                                      std::pair{WeekStart::saturday, u"saturday"}};
    static constexpr const char* name = "a week start";
};

// Grouping and decimal separators: "," and "."; "." and ","; " " and ",".
enum class NumberFormatStyle { commaDot, dotComma, spaceComma };

template <> struct WireStrings<NumberFormatStyle> {
    static constexpr std::array table{std::pair{NumberFormatStyle::commaDot, u"commaDot"},
                                      std::pair{NumberFormatStyle::dotComma, u"dotComma"},
                                      std::pair{NumberFormatStyle::spaceComma, u"spaceComma"}};
    static constexpr const char* name = "a number format";
};

// How money, dates, times and numbers are presented to the person.
struct LocalePreferences {
    Q_GADGET
    Q_PROPERTY(yorvane::CurrencyCode currency MEMBER currency)
    Q_PROPERTY(QString countryCode MEMBER countryCode)
    Q_PROPERTY(QString dateFormat READ dateFormatText)
    Q_PROPERTY(QString timeFormat READ timeFormatText)
    Q_PROPERTY(QString weekStart READ weekStartText)
    Q_PROPERTY(QString numberFormat READ numberFormatText)
    Q_PROPERTY(QStringList priceHistoryCurrencies READ priceHistoryCurrencies)

public:
    CurrencyCode currency;
    // Region code of the formatting region, kept exactly as set.
    QString countryCode = QStringLiteral("GB");
    DateFormatStyle dateFormat = DateFormatStyle::longDMY;
    TimeFormatStyle timeFormat = TimeFormatStyle::h24;
    WeekStart weekStart = WeekStart::monday;
    NumberFormatStyle numberFormat = NumberFormatStyle::commaDot;

    // The comparison currencies of the payment history: always three distinct valid codes.
    const QStringList& priceHistoryCurrencies() const { return priceHistoryCurrencies_; }
    // Stores the normalized list.
    void setPriceHistoryCurrencies(const QStringList& codes);

    bool operator==(const LocalePreferences&) const = default;

    static const QStringList& defaultPriceHistoryCurrencies();
    // The former default; preferences saved in an older form that hold exactly it get the current default.
    static const QStringList& legacyDefaultPriceHistoryCurrencies();
    // The given codes (trimmed, upper-cased, cut to three characters, letters only, each once) followed by
    // USD, EUR and GBP, cut to three codes.
    static QStringList normalizedPriceHistoryCurrencies(const QStringList& codes);

    // Every key is optional; missing or null gives the field's default. A present value of the wrong type
    // or an unknown enumeration string fails the whole read.
    static LocalePreferences fromJson(const QJsonObject& object);
    QJsonObject toJson() const;

    QString dateFormatText() const { return wireString(dateFormat); }
    QString timeFormatText() const { return wireString(timeFormat); }
    QString weekStartText() const { return wireString(weekStart); }
    QString numberFormatText() const { return wireString(numberFormat); }

private:
    QStringList priceHistoryCurrencies_ = defaultPriceHistoryCurrencies();
};

} // namespace yorvane
