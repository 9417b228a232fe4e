#pragma once

// The currency text of a finance draft and of the currency inputs. Every finance model reads a draft's
// currency through draftCurrency(), so a code is stored only as three letters.

#include "model/currency_code.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>
#include <vector>

namespace yorvane::FinanceDraftCurrency {

// What a currency input writes back: the text upper-cased and cut to its first three characters.
QString normalizedInput(QStringView text);
// The code a draft saves: normalizedInput() when that is exactly three letters, else nothing ("12$" fails).
std::optional<CurrencyCode> draftCurrency(QStringView text);
// The code an input's menu label shows: normalizedInput(), "USD" when that is empty. No letter check.
QString labelCode(QStringView text);
// A code as labels show it: upper-cased, with the Turkish lira as "TL".
QString displayCode(QStringView code);
// A currency menu row: the display code, " · " and the currency's name in the application language.
QString menuRowText(const CurrencyCode& code, const QString& languageCode);
// The codes of the currency menu a typed text finds, ignoring case: those whose code begins with it first, then
// those whose code, name in the application language, English name or symbol holds it, each in menu order.
// Every code for a blank text.
QStringList matchingCodes(QStringView query, const QString& languageCode);

} // namespace yorvane::FinanceDraftCurrency

namespace yorvane {

// Equal texts, tested inline: the sums compare a short code per element, where a call per comparison would be
// most of their cost.
inline bool sameText(const QString& a, const QString& b)
{
    const qsizetype size = a.size();
    if (size != b.size())
        return false;
    const QChar* x = a.constData();
    const QChar* y = b.constData();
    if (x == y)
        return true;
    for (qsizetype i = 0; i < size; ++i)
        if (x[i] != y[i])
            return false;
    return true;
}

// Whether `text` begins with `prefix`, tested inline for the same reason.
inline bool startsWithText(const QString& text, const QString& prefix)
{
    const qsizetype size = prefix.size();
    if (text.size() < size)
        return false;
    const QChar* x = text.constData();
    const QChar* y = prefix.constData();
    for (qsizetype i = 0; i < size; ++i)
        if (x[i] != y[i])
            return false;
    return true;
}

// Tells whether currency texts name one code once upper-cased, without upper-casing every text it is asked
// about: the few distinct texts a list holds are remembered with their answer.
class FinanceCurrencyMatcher {
public:
    explicit FinanceCurrencyMatcher(QStringView currency);
    bool matches(const QString& currency)
    {
        for (size_t i = 0; i < seen_.size(); ++i)
            if (sameText(seen_[i], currency))
                return answers_[i];
        return learn(currency);
    }

private:
    bool learn(const QString& currency);

    QString target_;
    std::vector<QString> seen_;
    std::vector<bool> answers_;
};

} // namespace yorvane
