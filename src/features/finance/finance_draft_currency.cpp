/*
 * Cleans typed currency text, words currency labels and searches the currency menu. Input is
 * upper-cased and cut before it is checked or shown, so drafts and labels start from the same
 * text. The matcher at the end compares many texts against one code and keeps its first answers
 * for reuse.
 */
#include "features/finance/finance_draft_currency.h"

#include "localization/app_localization.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace yorvane::FinanceDraftCurrency {

QString normalizedInput(QStringView text) { return CurrencyCode::upperCased(text).left(3); }

std::optional<CurrencyCode> draftCurrency(QStringView text)
{
    const QString code = normalizedInput(text);
    // The text was already cut, so this only catches texts that are too short; a longer one is
    // judged by its first three characters.
    if (code.size() != 3)
        return std::nullopt;
    // fromRawValue trims; a code with a blank inside the three characters must not pass as a shorter one.
    for (QChar c : code)
        if (!c.isLetter())
            return std::nullopt;
    return CurrencyCode::fromRawValue(code);
}

QString labelCode(QStringView text)
{
    const QString code = normalizedInput(text);
    return code.isEmpty() ? u"USD"_s : code;
}

QString displayCode(QStringView code)
{
    const QString upper = CurrencyCode::upperCased(code);
    return upper == u"TRY"_s ? u"TL"_s : upper;
}

QString menuRowText(const CurrencyCode& code, const QString& languageCode)
{
    const QString localeId = AppLocalization::defaultLocaleIdentifier(AppLocalization::languageCode(languageCode));
    return displayCode(code.rawValue()) + u" \u00B7 "_s + code.localizedName(localeId);
}

QStringList matchingCodes(QStringView query, const QString& languageCode)
{
    struct Entry {
        QString code;
        QString searchable;
    };
    // The names are asked of ICU once per language: typing then costs one comparison per currency.
    static QHash<QString, QList<Entry>> byLanguage;
    const QString language = AppLocalization::languageCode(languageCode);
    // The cache is keyed by the resolved language code and lives as long as the program. Nothing
    // locks it, so calls must stay on one thread.
    auto found = byLanguage.find(language);
    if (found == byLanguage.end()) {
        const QString localeId = AppLocalization::defaultLocaleIdentifier(language);
        const QString english = AppLocalization::defaultLocaleIdentifier(u"en"_s);
        QList<Entry> entries;
        // The searchable text holds the display code beside the raw one, so typing TL finds TRY
        // even though the code does not begin with it.
        for (const CurrencyCode& code : CurrencyCode::allCases())
            entries.append({code.rawValue(), displayCode(code.rawValue()) + u' ' + code.rawValue() + u' '
                                                 + code.localizedName(localeId) + u' '
                                                 + code.localizedName(english) + u' ' + code.symbol()});
        found = byLanguage.insert(language, entries);
    }
    // A blank query becomes an empty needle, which every code begins with, so the whole menu lands
    // in the first group in its own order.
    const QStringView needle = query.trimmed();
    QStringList leading;
    QStringList rest;
    for (const Entry& entry : std::as_const(*found)) {
        // The second test runs only when the first fails, so a code is never listed twice.
        if (entry.code.startsWith(needle, Qt::CaseInsensitive))
            leading.append(entry.code);
        else if (entry.searchable.contains(needle, Qt::CaseInsensitive))
            rest.append(entry.code);
    }
    return leading + rest;
}

} // namespace yorvane::FinanceDraftCurrency

namespace yorvane {

FinanceCurrencyMatcher::FinanceCurrencyMatcher(QStringView currency)
    : target_(CurrencyCode::upperCased(currency))
{
}

bool FinanceCurrencyMatcher::learn(const QString& currency)
{
    const bool answer = CurrencyCode::upperCased(currency) == target_;
    // A list of many distinct texts would make the scan the slow part; past a few they are compared afresh.
    if (seen_.size() >= 16)
        return answer;
    // Text and answer are added as a pair, because matches() uses one index for both. Different
    // spellings such as usd and USD take separate slots with the same answer.
    seen_.push_back(currency);
    answers_.push_back(answer);
    return answer;
}

} // namespace yorvane
