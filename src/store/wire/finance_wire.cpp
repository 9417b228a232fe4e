/*
 * Turns the decimal amounts of finance replies into text, so that no later step has to do
 * arithmetic on a double. The required and optional readers decide what a missing or null key
 * means and then hand the value to one shared decoder.
 */
#include "store/wire/finance_wire.h"

#include "core/json.h"

#include <QLocale>
#include <QVariant>

using namespace Qt::StringLiterals;

namespace yorvane {

FinanceDecimalStringDTO FinanceDecimalStringDTO::decode(const QJsonValue& value)
{
    if (value.isString())
        return {value.toString()};
    // 'f' with the shortest precision keeps exponents out of the text: 1e20 becomes
    // "100000000000000000000", then gains ".0" below.
    if (value.isDouble()) {
        // Qt keeps a whole JSON number that fits 64 bits as an integer; its text stays exact that way, where a
        // trip through a double would change 9007199254740993.
        QString text = value.toVariant().typeId() == QMetaType::LongLong
                           ? QString::number(value.toInteger())
                           : QString::number(value.toDouble(), 'f', QLocale::FloatingPointShortest);
        if (!text.contains(u'.'))
            text += u".0"_s;
        return {text};
    }
    return {u"0"_s};
}

FinanceDecimalStringDTO FinanceDecimalStringDTO::required(const QJsonObject& object, const QString& key)
{
    // A missing key reads as undefined but an explicit null does not, so null passes this check.
    const QJsonValue value = object.value(key);
    if (value.isUndefined())
        json::detail::throwMissing(key);
    return decode(value);
}

std::optional<FinanceDecimalStringDTO> FinanceDecimalStringDTO::optional(const QJsonObject& object,
                                                                         const QString& key)
{
    const QJsonValue value = object.value(key);
    // Null must be caught before decoding, which would turn "no amount" into "0".
    if (value.isUndefined() || value.isNull())
        return std::nullopt;
    return decode(value);
}

std::optional<QString> FinanceDecimalStringDTO::text(const std::optional<FinanceDecimalStringDTO>& amount)
{
    return amount ? std::optional<QString>(amount->value) : std::nullopt;
}

} // namespace yorvane
