// The screen of an invite opened while nobody is signed in, as the person sees it in the smallest window, in
// English and German: a company's name as long as a registered one is cut at its end in the title, and hovered,
// its tip tells it whole, as does the title's accessible name.

#include "app/qml_plugins.h"
#include "app/state/app_state_fixture.h"
#include "support/accessibility_checks.h"
#include "support/person_window.h"
#include "support/qml_loader.h"
#include "support/visual_items.h"

#include <QAccessible>
#include <QJsonObject>
#include <QQuickItem>
#include <QQuickWindow>

namespace yorvane::test {
namespace {

// Ninety-five characters, what a company's registered name runs to.
const QString kCompanyName =
    QStringLiteral("Lumenworks Studios Gesellschaft für nachhaltige Produktentwicklung und Kommunikationsdesign mbH");

// Neither the loader nor the PersonWindow is kept in the fixture: each test makes both as locals,
// after it has scripted the backend and started the application, and hands them to the helpers.
class InviteResponseViewTest : public AppStateTest {
protected:
    // The application's main window over this test's application, as the program opens it.
    QQuickWindow* mainWindow(QmlLoader& loader)
    {
        // The properties are set before load(), since they belong to the object that load()
        // creates; the window's bindings then have the application from their first evaluation.
        loader.setInitialProperties({{QStringLiteral("appState"), QVariant::fromValue(&app())}});
        // The cast gives null when nothing was loaded and also when the root object is no window,
        // so both tests assert on the result and print the loader's warnings.
        return qobject_cast<QQuickWindow*>(loader.load(QUrl(QString::fromLatin1(mainWindowUrl))));
    }
};

// Whether an open tool tip shows `text` whole.
bool tipShows(QQuickWindow& window, const QString& text)
{
    // The walk follows QObject children and visual children, as a tool tip is a QObject but no
    // item, and an item's visual parent need not be its owner. An object reached both ways is
    // visited twice, which does no harm because the flag is only ever raised.
    bool shown = false;
    std::function<void(QObject*)> visit = [&](QObject* object) {
        // inherits() looks up the whole class chain, so a tool tip type built on QQuickToolTip
        // matches too. The text must be equal, not merely contained: a tip with a shortened name
        // does not count.
        if (object->inherits("QQuickToolTip") && object->property("visible").toBool()
            && object->property("text").toString() == text)
            shown = true;
        for (QObject* child : object->children())
            visit(child);
        if (auto* item = qobject_cast<QQuickItem*>(object)) {
            for (QQuickItem* child : item->childItems())
                visit(child);
        }
    };
    visit(window.contentItem());
    return shown;
}

TEST_F(InviteResponseViewTest, ALongCompanyNameIsCutAtItsEndWithTheWholeNameInItsTip)
{
    // The size counts UTF-16 units, so the "ü" is one of the 95. Read in a one-byte encoding
    // instead of UTF-8 it would become two, and this line would report 96.
    ASSERT_EQ(kCompanyName.size(), 95);
    // The reply is scripted before the link is handled, because handling the link is what asks for
    // it. The title is then asserted without a wait, so the answer has to arrive within that call.
    backend.on("GET", "enterprise/invites/E1",
               ScriptedReply::envelope(QJsonObject{{"invite", QJsonObject{{"company_name", kCompanyName},
                                                                          {"invitee_email", "ann@example.test"},
                                                                          {"status", "pending"}}}}));
    app().start();
    app().handleExternalURL("yorvane://enterprise/invites/E1");
    ASSERT_EQ(app().invite()->title(), kCompanyName);
    QmlLoader loader;
    QQuickWindow* window = mainWindow(loader);
    ASSERT_NE(window, nullptr) << loader.warnings().join('\n').toStdString();
    PersonWindow person(*window, &loader.engine());
    person.show(PersonWindow::compact);
    ASSERT_TRUE(person.waitForNamed(QStringLiteral("inviteTitle")));
    for (const QString& language : {QStringLiteral("en"), QStringLiteral("de")}) {
        SCOPED_TRACE(language.toStdString());
        app().preferences()->updateLocale(language, QString(), language == "de" ? "DE" : "US");
        settleWindow(*window);
        QQuickItem* title = person.named(QStringLiteral("inviteTitle"));
        QQuickItem* card = person.named(QStringLiteral("invitePreviewCard"));
        ASSERT_TRUE(title && card);
        EXPECT_EQ(title->property("text").toString(), kCompanyName);
        // Eliding changes what is painted and leaves the text property whole, so the equal text
        // above says nothing about the cut; truncated does. One line with ElideRight rules out a
        // name that was wrapped or cut in its middle.
        EXPECT_TRUE(title->property("truncated").toBool()) << "the name does not fit on the card's line";
        EXPECT_EQ(title->property("elide").toInt(), int(Qt::ElideRight));
        EXPECT_EQ(title->property("lineCount").toInt(), 1);
        // Both boxes are taken to scene coordinates, as each item's own start at its own corner.
        // contains() accepts shared edges, so a title exactly as wide as its card still passes.
        const QRectF titleBox = title->mapRectToScene(QRectF(0, 0, title->width(), title->height()));
        const QRectF cardBox = card->mapRectToScene(QRectF(0, 0, card->width(), card->height()));
        EXPECT_TRUE(cardBox.contains(titleBox)) << "the title stays on its card";
        EXPECT_LE(cardBox.right(), window->width()) << "the card stays in the window";

        enableAccessibility();
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(title);
        // Without an interface the comparison gets an empty name and fails with a message instead
        // of crashing.
        EXPECT_EQ(node ? node->text(QAccessible::Name) : QString(), kCompanyName)
            << "its accessible name is the whole name";

        EXPECT_FALSE(tipShows(*window, kCompanyName)) << "no tip before the pointer comes";
        ASSERT_TRUE(person.hover(title, QStringLiteral("hover the invite's title")));
        EXPECT_TRUE(tipShows(*window, kCompanyName)) << "hovered, the title's tip tells the name whole";
        // Moving on to the status takes the pointer off the title, which also lets the German
        // round begin with no tip open.
        ASSERT_TRUE(person.hover(person.named(QStringLiteral("inviteStatus")), QStringLiteral("hover the status")));
        EXPECT_FALSE(tipShows(*window, kCompanyName)) << "the tip goes with the pointer";
    }
    // Back to English, so that language settings which outlive this application object do not
    // reach a later test.
    app().preferences()->updateLocale(QStringLiteral("en"), QString(), QStringLiteral("US"));
    loader.expectClean();
}

// The text a detail row of the card shows as its value.
QString detailValue(PersonWindow& person, const QString& key)
{
    // The value is the row's second child item, so the order of a row's children matters here. A
    // missing row or one with fewer than two children gives a text such as "(no row email)", which
    // then shows up in the failed comparison.
    QQuickItem* row = person.named(QStringLiteral("detail_") + key);
    if (!row || row->childItems().size() < 2)
        return QStringLiteral("(no row %1)").arg(key);
    return row->childItems().at(1)->property("text").toString();
}

// In German, a name the backend sent stays as written even where it reads as one of the program's words, and
// the program's own words for an invite without a name are the person's language.
TEST_F(InviteResponseViewTest, NamesStayAsWrittenAndOnlyTheProgramsWordsAreTranslated)
{
    struct Case {
        const char* route;
        QJsonObject invite;
        QString title;
        QString context;
        QString inviter;
    };
    // The first invite must keep "Workspace" although the program's own word for it is
    // "Arbeitsbereich" in German; the second has no company name, so there the program's own words
    // are expected.
    const Case cases[] = {
        {"enterprise/invites/E2",
         QJsonObject{{"company_name", "Workspace"}, {"inviter_name", "Project"}, {"invitee_email", "ann@example.test"},
                     {"role", "admin"}, {"status", "pending"}},
         QStringLiteral("Workspace"), QStringLiteral("Workspace"), QStringLiteral("Project")},
        {"enterprise/invites/E3", QJsonObject{{"invitee_email", "ann@example.test"}, {"status", "pending"}},
         QStringLiteral("Einladung in den Arbeitsbereich"), QStringLiteral("Arbeitsbereich"), QString()},
    };
    for (const Case& c : cases)
        backend.on("GET", c.route, ScriptedReply::envelope(QJsonObject{{"invite", c.invite}}));
    app().start();
    app().preferences()->updateLocale(QStringLiteral("de"), QString(), QStringLiteral("DE"));
    QmlLoader loader;
    QQuickWindow* window = mainWindow(loader);
    ASSERT_NE(window, nullptr) << loader.warnings().join('\n').toStdString();
    PersonWindow person(*window, &loader.engine());
    person.show(PersonWindow::compact);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.route);
        // The route serves twice: as the path the scripted reply answers, and, after the scheme,
        // as the link the person opens.
        app().handleExternalURL(QStringLiteral("yorvane://") + QString::fromLatin1(c.route));
        // The window stays open between the two links, so the first invite's title can still be on
        // screen when the second is opened; waiting for the exact text keeps the details below
        // from being read too early.
        ASSERT_TRUE(QTest::qWaitFor([&] {
            settleWindow(*window);
            QQuickItem* title = person.named(QStringLiteral("inviteTitle"));
            return title && title->property("text").toString() == c.title;
        })) << "the title reads " << (person.named(QStringLiteral("inviteTitle"))
                                          ? person.named(QStringLiteral("inviteTitle"))->property("text").toString().toStdString()
                                          : std::string("nothing"));
        EXPECT_EQ(detailValue(person, QStringLiteral("context")), c.context);
        // An empty inviter means the invite names none, and its row is not looked at.
        if (!c.inviter.isEmpty()) {
            EXPECT_EQ(detailValue(person, QStringLiteral("inviter")), c.inviter);
        }
    }
    EXPECT_EQ(detailValue(person, QStringLiteral("email")), QStringLiteral("ann@example.test"));
    app().preferences()->updateLocale(QStringLiteral("en"), QString(), QStringLiteral("US"));
    loader.expectClean();
}

} // namespace
} // namespace yorvane::test
