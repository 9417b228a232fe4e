// A finance import over the store on this computer tells which columns of the file it did not read and where each
// field is read from, in the screen's language: a subscription file's "next billing date", a record file's "note".

#include "features/finance/finance_import_report.h"
#include "store/local/local_project_data_store.h"
#include "support/printers.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace yorvane::test {
namespace {

class FinanceImportColumns : public TempDirTest { };

TEST_F(FinanceImportColumns, TheColumnsNotReadAreNamedInEnglishAndGerman)
{
    LocalProjectDataStore store(u"columns@example.com"_s, path(u"store/local.store"_s));
    ASSERT_TRUE(store.isAvailable());
    const QUuid project = QUuid::createUuid();
    store.createProject(project, u"Books"_s, ProjectMode::local);
    const FinanceContext context = FinanceContext::project(project);

    const struct {
        const char* name;
        std::function<YImportApplyResult()> import;
        QString en, de;
    } cases[] = {
        {"subscriptions",
         [&] {
             return store.importSubscriptionsCSV(
                 context, u"name,amount,currency,next billing date\nMusic,9.99,USD,2027-01-11\n"_s);
         },
         u"Column \"next billing date\" was not imported. nextBillingOn is read from \"nextBillingOn\", "
         u"\"renewsAt\" or \"renewalDate\"."_s,
         u"Die Spalte \"next billing date\" wurde nicht importiert. nextBillingOn wird aus \"nextBillingOn\", "
         u"\"renewsAt\" oder \"renewalDate\" gelesen."_s},
        {"records",
         [&] {
             return store.importFinanceRecordsCSV(
                 context, u"title,type,amount,currency,date,note\n\"Markup <b>x</b>\",expense,1,USD,2027-01-02,"
                          u"\"two\nlines\"\n"_s);
         },
         u"Column \"note\" was not imported. notes is read from \"notes\"."_s,
         u"Die Spalte \"note\" wurde nicht importiert. notes wird aus \"notes\" gelesen."_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const YImportApplyResult result = c.import();
        EXPECT_EQ(result.summary.importedRows, 1) << "the row itself is imported";
        for (const auto& [language, expected] : {std::pair{u"en"_s, c.en}, std::pair{u"de"_s, c.de}}) {
            const FinanceImportReport report = FinanceImportReport::of(result, language);
            // The header row's line comes first, as the rows come in the file's order.
            QStringList warnings;
            for (const FinanceImportLine& line : report.lines) {
                if (line.kind == u"warning")
                    warnings.append(line.message);
            }
            EXPECT_EQ(warnings.value(0), expected) << language.toStdString();
        }
    }
}

} // namespace
} // namespace yorvane::test
