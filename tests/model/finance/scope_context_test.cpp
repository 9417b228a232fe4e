/*
 * Checks the scope contexts, each of which is either personal or tied to one project id. The
 * compiler enforces that the different context types stay apart, while the tests cover the two
 * cases, equality and seeded hashing.
 */
#include "model/finance/scope_context.h"

#include <gtest/gtest.h>

#include <concepts>

namespace yorvane {
namespace {

// Checked while compiling: a change that lets one context type be compared with or converted to
// another stops the build.
static_assert(!std::equality_comparable_with<FinanceContext, VaultContext>);
static_assert(!std::convertible_to<TaskListContext, DocumentContext>);

const QUuid kA = QUuid::fromString(QStringLiteral("0f8fad5b-d9cb-469f-a165-70867728950e"));
const QUuid kB = QUuid::fromString(QStringLiteral("6f1c2a7e-3b1d-4c55-9a0e-2d5f7c9b1e40"));

TEST(ScopeContext, CaseAndProject)
{
    EXPECT_TRUE(FinanceContext::personal().isPersonal());
    EXPECT_FALSE(FinanceContext::personal().isProject());
    EXPECT_EQ(FinanceContext::personal().projectId(), std::nullopt);
    EXPECT_TRUE(VaultContext::project(kA).isProject());
    EXPECT_FALSE(VaultContext::project(kA).isPersonal());
    EXPECT_EQ(VaultContext::project(kA).projectId(), kA);
}

// Two contexts built apart: equal ones hash alike, different ones (another project, or personal against a
// project, the null project included) compare and hash apart, and the seed takes part in the hash.
TEST(ScopeContext, EqualityAndHashAgree)
{
    struct Case {
        const char* name;
        TaskListContext left;
        TaskListContext right;
        bool equal;
    };
    // The last row matters most: a project with a null id is still a project, so it must not equal
    // personal although it names no real id.
    const Case cases[] = {
        {"personal and personal", TaskListContext::personal(), TaskListContext::personal(), true},
        {"one project twice", TaskListContext::project(kA), TaskListContext::project(QUuid(kA)), true},
        {"two projects", TaskListContext::project(kA), TaskListContext::project(kB), false},
        {"project and personal", TaskListContext::project(kA), TaskListContext::personal(), false},
        {"null project and personal", TaskListContext::project(QUuid()), TaskListContext::personal(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.left == c.right, c.equal);
        // Stricter than hashing demands, since unequal values may normally collide; the fixed seed
        // 7 is there so both sides are hashed alike.
        EXPECT_EQ(qHash(c.left, 7) == qHash(c.right, 7), c.equal);
        EXPECT_NE(qHash(c.left, 7), qHash(c.left, 8));
    }
}

} // namespace
} // namespace yorvane
