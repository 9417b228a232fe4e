#include "app_state_fixture.h"

#include "core/icu_locale.h"
#include "model/app_language_catalog.h"
#include "model/current_locale.h"
#include "model/finance/money_format.h"

#include <QLocale>

#include <optional>

namespace yorvane::test {
namespace {

// The process environment of a desktop session in another language: its variables and the Qt default
// locale a program started in it would have. setenv is not safe while another thread may read the
// environment, so the fixture changes it only while no application state (and none of its workers) lives.
class ProcessEnvironment {
public:
    explicit ProcessEnvironment(const char* lang)
        : savedLang_(qgetenv("LANG")), savedAll_(qgetenv("LC_ALL")), savedLocale_(QLocale())
    {
        qputenv("LANG", lang);
        qputenv("LC_ALL", lang);
        QLocale::setDefault(QLocale(QString::fromLatin1(lang).section(u'.', 0, 0)));
    }
    ~ProcessEnvironment()
    {
        qputenv("LANG", savedLang_);
        qputenv("LC_ALL", savedAll_);
        QLocale::setDefault(savedLocale_);
    }
    ProcessEnvironment(const ProcessEnvironment&) = delete;
    ProcessEnvironment& operator=(const ProcessEnvironment&) = delete;

private:
    QByteArray savedLang_;
    QByteArray savedAll_;
    QLocale savedLocale_;
};

class PersonLocaleTest : public AppStateTest {
protected:
    void TearDown() override
    {
        state.reset();
        environment_.reset();
        setCurrentLocaleId(QStringLiteral("C"));
        AppStateTest::TearDown();
    }

    PreferencesState& prefs() { return *app().preferences(); }

    void startIn(const char* lang)
    {
        state.reset();
        environment_.reset();
        environment_.emplace(lang);
        app().start();
    }

    // A German speaker in Germany with the 24-hour clock.
    static UserProfile german()
    {
        UserProfile user = UserProfile::empty();
        user.email = QStringLiteral("ann@example.test");
        user.language = QStringLiteral("Deutsch");
        user.country = QStringLiteral("Deutschland");
        user.locale.countryCode = QStringLiteral("DE");
        user.locale.timeFormat = TimeFormatStyle::h24;
        user.locale.numberFormat = NumberFormatStyle::dotComma;
        return user;
    }

private:
    std::optional<ProcessEnvironment> environment_;
};

TEST_F(PersonLocaleTest, ThePersonsChoiceWinsOverTheProcessEnvironment)
{
    const QChar nbsp(0x00a0);
    for (const char* lang : {"C.UTF-8", "tr_TR.UTF-8"}) {
        SCOPED_TRACE(lang);
        startIn(lang);
        prefs().setUser(german(), true);

        EXPECT_EQ(currentLocaleId(), "de_DE@hours=h23");
        // What the formatters and sorts that take no locale of their own produce.
        EXPECT_EQ(MoneyFormat::displayMinor(1253500, QStringLiteral("USD")), "12.535,00" + QString(nbsp) + "$");
        EXPECT_EQ(icu::monthSymbols(currentLocaleId(), false, false).value(4), "Mai");
        EXPECT_EQ(icu::formatSkeleton(QDate(2026, 5, 15), QStringLiteral("yMMMd"), currentLocaleId()), "15. Mai 2026");
        // Turkish orders the dotless i before the dotted one; German the other way round.
        EXPECT_LT(icu::compare(QStringLiteral("i"), QStringLiteral("ı"), currentLocaleId()), 0);
        EXPECT_EQ(currentQLocale().name(), "de_DE");
    }
}

TEST_F(PersonLocaleTest, FollowsEveryChangeOfLanguageRegionAndClock)
{
    startIn("tr_TR.UTF-8");
    prefs().setUser(german(), true);
    ASSERT_EQ(currentLocaleId(), "de_DE@hours=h23");

    UserProfile changed = german();
    changed.language = QStringLiteral("日本語");
    changed.locale.countryCode = QStringLiteral("JP");
    changed.locale.timeFormat = TimeFormatStyle::h12;
    prefs().setUser(changed, true);
    EXPECT_EQ(currentLocaleId(), "ja_JP@hours=h12");
    EXPECT_EQ(icu::formatSkeleton(QDate(2026, 5, 15), QStringLiteral("yMMMd"), currentLocaleId()), "2026年5月15日");

    LocalePreferences formats = changed.locale;
    formats.countryCode = QStringLiteral("CH");
    formats.timeFormat = TimeFormatStyle::h24;
    prefs().updateLocalePreferences(formats);
    EXPECT_EQ(currentLocaleId(), "ja_CH@hours=h23");
}

TEST_F(PersonLocaleTest, TheDemoKeepsTheChosenLanguageAcrossARestart)
{
    demo = true;
    app().start();
    ASSERT_TRUE(app().isAuthenticated());
    prefs().updateLocale(QStringLiteral("de"), QString(), QStringLiteral("DE"));
    prefs().flush();

    state.reset();
    setCurrentLocaleId(QStringLiteral("C"));
    app().start();

    EXPECT_EQ(AppLanguageCatalog::supportedCode(prefs().user().language), "de");
    EXPECT_EQ(prefs().user().locale.countryCode, "DE");
    EXPECT_TRUE(currentLocaleId().startsWith(QStringLiteral("de_DE"))) << currentLocaleId().toStdString();
    // Everything else of the demo profile is still the demo's own.
    EXPECT_EQ(prefs().user().displayName, demoDisplayName);
}

} // namespace
} // namespace yorvane::test
