/*
 * Checks the factories of LocalProjectStoreError, which set the kind, the detail and the message
 * of the error. notFound() takes the name of a thing and builds the sentence from it, while the
 * other three use their text as both detail and message. The second test throws such an error and
 * catches it as Error, to show that the kind can still be reached from there.
 */
#include "store/local_project_store_error.h"
#include "support/printers.h"

#include <gtest/gtest.h>

namespace yorvane {
namespace {

using Kind = LocalProjectStoreError::Kind;

TEST(LocalProjectStoreError, KindsDetailsAndTexts)
{
    struct Case {
        const char* name;
        LocalProjectStoreError error;
        Kind kind;
        QString detail;
        QString message;
    };
    const Case cases[] = {
        {"not found", LocalProjectStoreError::notFound("Project"), Kind::notFound, "Project", "Project not found."},
        {"not found, two words", LocalProjectStoreError::notFound("Project icon"), Kind::notFound, "Project icon",
         "Project icon not found."},
        {"conflict", LocalProjectStoreError::conflict("Project already exists."), Kind::conflict,
         "Project already exists.", "Project already exists."},
        {"unsupported",
         LocalProjectStoreError::unsupported(
             "Team is available for cloud projects. Move this local project to Cloud first."),
         Kind::unsupported, "Team is available for cloud projects. Move this local project to Cloud first.",
         "Team is available for cloud projects. Move this local project to Cloud first."},
        {"unavailable", LocalProjectStoreError::unavailable("The local store is not available."), Kind::unavailable,
         "The local store is not available.", "The local store is not available."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.error.kind(), c.kind);
        EXPECT_EQ(c.error.detail(), c.detail);
        EXPECT_EQ(c.error.message(), c.message);
        // what() returns a C string; the copy into std::string makes this compare texts, not
        // addresses.
        EXPECT_EQ(std::string(c.error.what()), c.message.toStdString());
    }
}

TEST(LocalProjectStoreError, IsCaughtAsTheApplicationError)
{
    // Models catch yorvane::Error and publish its message; a refusal must reach them whole.
    try {
        throw LocalProjectStoreError::notFound("Roadmap item");
    } catch (const Error& error) {
        EXPECT_EQ(error.message(), "Roadmap item not found.");
        // The assertion ends the test on a wrong type; the reference cast below would throw
        // std::bad_cast instead.
        ASSERT_NE(dynamic_cast<const LocalProjectStoreError*>(&error), nullptr);
        EXPECT_EQ(dynamic_cast<const LocalProjectStoreError&>(error).kind(), Kind::notFound);
    }
}

} // namespace
} // namespace yorvane
