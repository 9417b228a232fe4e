// A preset chosen while the application runs reaches what was made before it: a sheet opened and closed in the
// preset before opens again in the new one.

#include "walk_fixture.h"

#include <QQmlEngine>

namespace yorvane::test {
namespace {

using PresetChangeWalk = WalkTest;

TEST_P(PresetChangeWalk, ASheetOpenedBeforeTheChangeOpensAgainInTheNewPreset)
{
    const auto role = [this](QObject* object, const char* name) {
        return loader->engine().toScriptValue(object).property(u"palette"_s).property(QString::fromLatin1(name)).toString();
    };
    ASSERT_TRUE(person->clickNamed(u"module_projects"_s, person->named(u"sidebar"_s)));
    ASSERT_TRUE(person->clickText(u"New Project"_s));
    QQuickItem* field = person->named(u"nameField"_s);
    ASSERT_NE(field, nullptr);
    const QString before = role(field, "base");
    EXPECT_EQ(before, role(window, "base"));
    person->escape();
    ASSERT_TRUE(person->waitForNamed(u"nameField"_s, false));

    ASSERT_TRUE(person->clickNamed(u"module_settings"_s, person->named(u"sidebar"_s)));
    ASSERT_TRUE(person->clickText(u"Light Calm"_s));
    settleWindow(*window);
    ASSERT_NE(role(window, "base"), before) << "the light preset's fields are drawn apart from the dark one's";

    ASSERT_TRUE(person->clickNamed(u"module_projects"_s, person->named(u"sidebar"_s)));
    ASSERT_TRUE(person->clickText(u"New Project"_s));
    field = person->named(u"nameField"_s);
    ASSERT_NE(field, nullptr);
    for (const char* name : {"base", "text", "windowText", "mid"})
        EXPECT_EQ(role(field, name), role(window, name)) << name;
    person->escape();
}

INSTANTIATE_TEST_SUITE_P(Looks, PresetChangeWalk, ::testing::Values(kLooks[0]), lookName);

} // namespace
} // namespace yorvane::test
