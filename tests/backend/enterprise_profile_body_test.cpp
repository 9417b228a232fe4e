/*
 * Checks the PATCH body that saves an enterprise profile. Each row starts a draft from the same
 * profile, edits it, and has the draft work out a patch against that profile; the request built
 * from the patch is then compared with a stored JSON file.
 */
#include "backend/yorvane_cloud_write_store.h"
#include "model/enterprise/enterprise_account_profile_draft.h"

#include <QFile>
#include <QJsonDocument>

#include <gtest/gtest.h>

#include <functional>

namespace yorvane {
namespace {

// A file that cannot be opened is reported but does not stop the test; the null document returned
// then fails the comparison too.
QJsonDocument golden(const QString& name)
{
    QFile file(qEnvironmentVariable("YORVANE_SOURCE_DIR") + QStringLiteral("/tests/data/enterprise/") + name);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    return QJsonDocument::fromJson(file.readAll());
}

// City, postal code and website stay unset, so rows that fill them add a value instead of
// replacing one.
EnterpriseAccountProfile acme()
{
    EnterpriseAccountProfile profile;
    profile.companyProfile.displayName = "Acme";
    profile.companyProfile.legalName = QString("Acme Ltd");
    profile.companyProfile.phone = QString("+49 228 1");
    profile.companyProfile.address.country = QString("DE");
    return profile;
}

struct BodyCase {
    const char* file;
    std::function<void(EnterpriseAccountProfileDraft&)> edit;
};

TEST(EnterpriseProfileBody, TheSaveSendsOnlyTheChangedFieldsWithNullForACleared)
{
    const BodyCase cases[] = {
        {"profile-patch-legal-name-cleared.json", [](auto& d) { d.legalName = "  "; }},
        {"profile-patch-city-only.json",
         [](auto& d) {
             // Only the city counts as changed: " Acme " trims to the name already stored.
             d.city = "Bonn";
             d.displayName = " Acme ";
         }},
        {"profile-patch-address-cleared.json", [](auto& d) { d.country = ""; }},
        {"profile-patch-mixed.json",
         [](auto& d) {
             d.displayName = "ACME";
             d.phone = "";
             d.website = " acme.test ";
             d.postalCode = "53111";
         }},
    };
    for (const BodyCase& row : cases) {
        SCOPED_TRACE(row.file);
        EnterpriseAccountProfileDraft draft = EnterpriseAccountProfileDraft::fromProfile(acme());
        row.edit(draft);

        const AccountRequest request = YorvaneCloudWriteStore::updateEnterpriseAccountProfileRequest(draft.patch(acme()));

        EXPECT_EQ(request.method, "PATCH");
        EXPECT_EQ(request.path, "enterprise/account");
        ASSERT_TRUE(request.body);
        // Both sides are parsed, so key order and spacing do not matter.
        EXPECT_EQ(QJsonDocument::fromJson(*request.body), golden(QString::fromLatin1(row.file)));
    }
}

} // namespace
} // namespace yorvane
