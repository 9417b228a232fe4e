// Home's reads begun ahead of its dashboard: who may claim one and what it answers. (A dashboard's full load that
// takes them is in the model's tests.)

#include "features/home/home_read_ahead.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace yorvane::test {
namespace {

TEST(HomeReadAhead, EachReadGoesToOneTakerOfItsAreaNameAndDay)
{
    auto area = std::make_shared<int>(1);
    auto other = std::make_shared<int>(2);
    const auto answering = [](int value) { return [value] { return std::any(value); }; };
    home_read_ahead::begin(QStringLiteral("2026-05-15"),
                           {{area, QStringLiteral("overview"), answering(7)},
                            {area, QStringLiteral("failing"), [] () -> std::any { throw std::runtime_error("no disk"); }},
                            {other, QStringLiteral("overview"), answering(8)}});
    EXPECT_EQ(home_read_ahead::claim(area.get(), QStringLiteral("overview"), QStringLiteral("2026-05-16")), nullptr)
        << "another day";
    EXPECT_EQ(home_read_ahead::claim(area.get(), QStringLiteral("projects"), QStringLiteral("2026-05-15")), nullptr)
        << "another name";
    const home_read_ahead::Claimed claimed
        = home_read_ahead::claim(area.get(), QStringLiteral("overview"), QStringLiteral("2026-05-15"));
    ASSERT_NE(claimed, nullptr);
    EXPECT_EQ(std::any_cast<int>(home_read_ahead::answer(claimed)), 7);
    EXPECT_EQ(home_read_ahead::claim(area.get(), QStringLiteral("overview"), QStringLiteral("2026-05-15")), nullptr)
        << "claimed once";

    const home_read_ahead::Claimed failing
        = home_read_ahead::claim(area.get(), QStringLiteral("failing"), QStringLiteral("2026-05-15"));
    ASSERT_NE(failing, nullptr);
    EXPECT_THROW(home_read_ahead::answer(failing), std::runtime_error) << "its taker meets its error";

    // What the load did not claim is for no one.
    home_read_ahead::end();
    EXPECT_EQ(home_read_ahead::claim(other.get(), QStringLiteral("overview"), QStringLiteral("2026-05-15")), nullptr);

    // A store gone takes its reads with it.
    home_read_ahead::begin(QStringLiteral("2026-05-15"), {{other, QStringLiteral("overview"), answering(9)}});
    const void* address = other.get();
    other.reset();
    EXPECT_EQ(home_read_ahead::claim(address, QStringLiteral("overview"), QStringLiteral("2026-05-15")), nullptr);
    home_read_ahead::end();
}

} // namespace
} // namespace yorvane::test
