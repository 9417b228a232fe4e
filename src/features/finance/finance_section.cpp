/*
 * Turns a finance section into what the tab strip and the action bar show. tabs() builds each tab
 * from wireString(), title() and systemImage(), while actions() decides the import and export
 * buttons on its own. The functions keep no state, so they can be called in any order, and the
 * titles and hints they return are English source texts.
 */
#include "features/finance/finance_section.h"

using namespace Qt::StringLiterals;

namespace yorvane::FinanceSections {

QString title(FinanceSection section)
{
    // There is no default label, so a compiler that checks enum switches can report a section
    // without a case; a value outside the enum ends in the empty string below.
    switch (section) {
    case FinanceSection::overview: return u"Overview"_s;
    case FinanceSection::income: return u"Income"_s;
    case FinanceSection::expenses: return u"Expenses"_s;
    case FinanceSection::subscriptions: return u"Subscriptions"_s;
    case FinanceSection::investments: return u"Investments"_s;
    // The list of paid subscription occurrences, titled as its own header is.
    case FinanceSection::priceHistory: return u"Payment History"_s;
    }
    return {};
}

QString systemImage(FinanceSection section)
{
    switch (section) {
    case FinanceSection::overview: return u"chart.pie"_s;
    case FinanceSection::income: return u"arrow.down.left.circle"_s;
    case FinanceSection::expenses: return u"cart"_s;
    case FinanceSection::subscriptions: return u"repeat.circle"_s;
    case FinanceSection::investments: return u"chart.xyaxis.line"_s;
    case FinanceSection::priceHistory: return u"clock.arrow.circlepath"_s;
    }
    return {};
}

QList<FinanceSectionTab> tabs(const QList<FinanceSection>& sections, std::optional<FinanceSection> selection)
{
    QList<FinanceSectionTab> out;
    out.reserve(sections.size());
    // An empty selection equals no section, so then no tab is selected. A section listed twice
    // gives two tabs, both selected if it is the selection.
    for (FinanceSection section : sections)
        out.append({wireString(section), title(section), systemImage(section), selection == section});
    return out;
}

FinanceSectionActions actions(FinanceSection section)
{
    switch (section) {
    case FinanceSection::overview:
    case FinanceSection::income:
    case FinanceSection::expenses:
        // The values follow the field order of FinanceSectionActions: hasImport, importTarget,
        // importHint, hasExport.
        return {true, wireString(FinanceImportTarget::records),
                u"Import income and expense records from a CSV file."_s, true};
    case FinanceSection::subscriptions:
        return {true, wireString(FinanceImportTarget::subscriptions),
                u"Import subscriptions from a CSV file."_s, true};
    case FinanceSection::investments:
    case FinanceSection::priceHistory:
        break;
    }
    // The defaults: no import, no export, empty texts.
    return {};
}

} // namespace yorvane::FinanceSections
