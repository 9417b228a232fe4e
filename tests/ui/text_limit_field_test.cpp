// The design system's text field keeps a text within the limit of its kind, as a person meets it: a paste in a
// real window at 1280×820, with the frames settled between the steps.

#include "localization/localization_environment.h"
#include "model/current_locale.h"
#include "support/person_window.h"
#include "support/printers.h"
#include "support/qml_loader.h"
#include "support/text_limit_pastes.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>

using namespace Qt::StringLiterals;

namespace yorvane::test {
namespace {

class LimitedTextField : public ::testing::Test {
protected:
    static void SetUpTestSuite() { QQuickWindow::setGraphicsApi(QSGRendererInterface::Software); }

    void SetUp() override
    {
        setCurrentLocale(u"en_GB"_s, std::nullopt);
        window = qobject_cast<QQuickWindow*>(loader.loadInline(
            "import QtQuick\nimport Yorvane.UI\n"
            "Window {\n id: shown\n width: 1280; height: 820; visible: true\n"
            " property string boundTitle: \"\"\n"
            " Column { x: 40; y: 40; spacing: 12\n"
            "  YTextField { objectName: \"titleField\"; width: 420; textKind: YTextLimits.Name }\n"
            "  YTextField { objectName: \"boundField\"; width: 420; textKind: YTextLimits.Name; text: shown.boundTitle;"
            " onTextEdited: shown.boundTitle = text }\n"
            "  YTextField { objectName: \"freeField\"; width: 420 }\n"
            "  YText { objectName: \"below\"; text: \"Below the fields\" }\n"
            " }\n}\n"));
        ASSERT_NE(window, nullptr) << loader.warnings().join('\n').toStdString();
        person = std::make_unique<PersonWindow>(*window, &loader.engine());
        person->show(PersonWindow::compact);
        localization = loader.engine().singletonInstance<LocalizationEnvironment*>(
            qmlTypeId("Yorvane.Localization", 1, 0, "Loc"));
        ASSERT_NE(localization, nullptr);
    }

    void TearDown() override
    {
        if (localization)
            localization->setLanguageCode(u"en"_s);
        setCurrentLocaleId(u"C"_s);
        loader.expectClean();
    }

    // Clicks into the field, selects what it holds and pastes `text` over it, as a person does.
    void pasteInto(const QString& field, const QString& text)
    {
        ASSERT_TRUE(person->clickNamed(field));
        person->press(Qt::Key_A, Qt::ControlModifier);
        QGuiApplication::clipboard()->setText(text);
        person->press(Qt::Key_V, Qt::ControlModifier);
    }

    QString textOf(const QString& field) const { return person->named(field)->property("text").toString(); }

    QmlLoader loader;
    QQuickWindow* window = nullptr;
    std::unique_ptr<PersonWindow> person;
    LocalizationEnvironment* localization = nullptr;
};

// A paste at the limit is taken whole; one character past it is refused whole, the text before it stays, and
// the sentence under the field gives the limit and the length, in the person's language and number format,
// without covering what follows the field. A field of no kind takes any length.
TEST_F(LimitedTextField, RefusesAPastePastTheLimitWithTheLimitAndTheLength)
{
    ASSERT_TRUE(person->clickNamed(u"titleField"_s));
    person->type(u"Draft"_s);
    ASSERT_EQ(textOf(u"titleField"_s), u"Draft"_s);

    for (const LimitPaste& c : nameLimitPastes()) {
        SCOPED_TRACE(c.name);
        pasteInto(u"titleField"_s, u"Draft"_s);
        ASSERT_EQ(textOf(u"titleField"_s), u"Draft"_s);
        pasteInto(u"titleField"_s, c.pasted);
        QQuickItem* sentence = person->named(u"textLimitRefusal"_s);
        if (c.taken) {
            EXPECT_EQ(textOf(u"titleField"_s), c.pasted);
            EXPECT_EQ(sentence, nullptr);
            continue;
        }
        EXPECT_EQ(textOf(u"titleField"_s), u"Draft"_s) << "the text before the paste stays";
        ASSERT_NE(sentence, nullptr);
        EXPECT_EQ(sentence->property("text").toString(), englishNameRefusal(c.pasted));
        const QQuickItem* field = person->named(u"titleField"_s);
        const QQuickItem* below = person->named(u"below"_s);
        EXPECT_LE(sentence->mapToScene(QPointF(0, sentence->height())).y(),
                  below->mapToScene(QPointF(0, 0)).y())
            << "the sentence sits under the field, above what follows";
        EXPECT_LE(sentence->mapToScene(QPointF(0, sentence->height())).y(),
                  field->mapToScene(QPointF(0, field->height())).y());
    }

    person->type(u"!"_s);
    EXPECT_EQ(person->named(u"textLimitRefusal"_s), nullptr) << "an edit that fits ends the sentence";

    setCurrentLocale(u"de_DE"_s, std::nullopt);
    localization->setLanguageCode(u"de"_s);
    pasteInto(u"titleField"_s, QString(20000, u'z'));
    ASSERT_NE(person->named(u"textLimitRefusal"_s), nullptr);
    EXPECT_EQ(person->named(u"textLimitRefusal"_s)->property("text").toString(),
              u"Dieser Text hat 20.000 Zeichen; die Grenze liegt bei 300."_s);

    pasteInto(u"freeField"_s, QString(20000, u'z'));
    EXPECT_EQ(textOf(u"freeField"_s).size(), 20000);
}

// A field whose text a screen binds (a composer's draft) keeps the binding through a refusal: what the screen
// sets afterwards (the draft cleared after a save) still shows.
TEST_F(LimitedTextField, ARefusalKeepsTheScreensBinding)
{
    pasteInto(u"boundField"_s, u"Draft"_s);
    ASSERT_EQ(window->property("boundTitle").toString(), u"Draft"_s);
    pasteInto(u"boundField"_s, QString(400, u'x'));
    EXPECT_EQ(textOf(u"boundField"_s), u"Draft"_s);
    EXPECT_EQ(window->property("boundTitle").toString(), u"Draft"_s);
    window->setProperty("boundTitle", QString());
    person->press(Qt::Key_Shift); // a step, so that the window settles
    EXPECT_EQ(textOf(u"boundField"_s), QString()) << "the binding still holds";
}

// A text already past the limit when it is set (one kept from before) is shown whole and can be shortened;
// only a change that makes it longer is refused.
TEST_F(LimitedTextField, KeepsAStoredTextPastTheLimitWhole)
{
    QQuickItem* field = person->named(u"titleField"_s);
    const QString stored(400, u'k');
    field->setProperty("text", stored);
    ASSERT_TRUE(person->clickNamed(u"titleField"_s));
    person->press(Qt::Key_End);
    EXPECT_EQ(textOf(u"titleField"_s), stored);
    person->press(Qt::Key_Backspace);
    EXPECT_EQ(textOf(u"titleField"_s).size(), 399);
    EXPECT_EQ(person->named(u"textLimitRefusal"_s), nullptr);
    person->type(u"m"_s);
    EXPECT_EQ(textOf(u"titleField"_s).size(), 399) << "a longer text is refused";
    EXPECT_NE(person->named(u"textLimitRefusal"_s), nullptr);
}

} // namespace
} // namespace yorvane::test
