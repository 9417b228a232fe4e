#pragma once

// The currency text of a finance draft and of the currency inputs. Every finance model reads a draft's
// currency through draftCurrency(), so a code is stored only as three letters.

#include "model/currency_code.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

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

} // namespace yorvane::FinanceDraftCurrency

namespace yorvane {

// Tells whether currency texts name one code once upper-cased, without upper-casing every text it is asked
// about: the few distinct texts a list holds are remembered with their answer.
class FinanceCurrencyMatcher {
public:
    explicit FinanceCurrencyMatcher(QStringView currency);
    bool matches(const QString& currency);

private:
    QString target_;
    QList<QString> seen_;
    QList<bool> answers_;
};

} // namespace yorvane
