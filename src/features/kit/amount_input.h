#pragma once

// The sentence under an amount field whose text was refused, in the person's language and with examples in
// their number format. Every money field (Finance, the vault's renewal cost) reads its text with MoneyInput and
// says why here.

#include "model/finance/money_format.h"

#include <QString>
#include <QStringView>

namespace yorvane::AmountInput {

// Empty for text that was read, and for empty text (a field not filled in yet says nothing).
QString problem(const MoneyInput::Reading& reading, const QString& currency, NumberFormatStyle style,
                const QString& languageCode);
// An amount in minor units of the currency, read in the person's format.
QString problem(QStringView text, const QString& currency, const QString& languageCode);

} // namespace yorvane::AmountInput
