#include "model/finance/scope_context.h"

#include <gtest/gtest.h>

#include <QSet>

#include <concepts>

namespace yorvane {
namespace {

static_assert(!std::equality_comparable_with<FinanceContext, VaultContext>);
static_assert(!std::convertible_to<TaskListContext, DocumentContext>);

TEST(ScopeContext, EqualityAndHashing)
{
    const QUuid a = QUuid::fromString(QStringLiteral("0f8fad5b-d9cb-469f-a165-70867728950e"));
    const QUuid b = QUuid::fromString(QStringLiteral("6f1c2a7e-3b1d-4c55-9a0e-2d5f7c9b1e40"));

    EXPECT_EQ(FinanceContext::project(a), FinanceContext::project(a));
    EXPECT_NE(FinanceContext::project(a), FinanceContext::project(b));
    EXPECT_NE(FinanceContext::project(a), FinanceContext::personal());
    EXPECT_EQ(FinanceContext::personal(), FinanceContext::personal());
    EXPECT_TRUE(FinanceContext::personal().isPersonal());
    EXPECT_EQ(FinanceContext::personal().projectId(), std::nullopt);
    EXPECT_TRUE(VaultContext::project(a).isProject());
    EXPECT_EQ(VaultContext::project(a).projectId(), a);

    QSet<TaskListContext> loaded{TaskListContext::personal(), TaskListContext::project(a)};
    EXPECT_EQ(loaded.size(), 2);
    loaded.insert(TaskListContext::project(a));
    EXPECT_EQ(loaded.size(), 2);
    loaded.insert(TaskListContext::project(b));
    EXPECT_EQ(loaded.size(), 3);
    EXPECT_TRUE(loaded.contains(TaskListContext::personal()));
}

} // namespace
} // namespace yorvane
