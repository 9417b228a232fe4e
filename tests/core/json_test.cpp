#include "core/json.h"
#include "core/patch.h"
#include "support/printers.h"

#include <gtest/gtest.h>

namespace yorvane {
namespace {

TEST(Json, Placeholder) { EXPECT_EQ(json::snakeToCamel(QStringLiteral("used_bytes")), QStringLiteral("usedBytes")); }

} // namespace
} // namespace yorvane
