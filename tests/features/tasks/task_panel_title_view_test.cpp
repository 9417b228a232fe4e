// The title of a task's panel, and the titles of its checklist items, keep within a name's limit as a person meets
// them: a paste in a real window at 1280×820 over the store of this computer, with the frames settled between the
// steps.

#include "long_board_window.h"

#include "model/current_locale.h"
#include "support/text_limit_pastes.h"

#include <QClipboard>
#include <QGuiApplication>

using namespace Qt::StringLiterals;

namespace yorvane::test {
namespace {

class TaskPanelTitleView : public LongBoardWindowTest {
protected:
    void SetUp() override
    {
        // The person's locale groups the digits of the length the sentence gives.
        setCurrentLocale(u"en_GB"_s, std::nullopt);
        open(std::make_shared<LocalProjectDataStore>(u"signed-out"_s, storeFile()), 2);
        for (const YTask& task : local->listTasks(TaskListContext::project(project))) {
            if (task.title == u"Bulk task 1"_s)
                task_ = task.id;
        }
        ASSERT_TRUE(person->clickText(u"Bulk task 1"_s));
        ASSERT_TRUE(person->waitForNamed(u"titleField"_s));
    }

    void TearDown() override { setCurrentLocaleId(u"C"_s); }

    // Clicks into the title, selects what it holds and pastes `text` over it, as a person does.
    void pasteIntoTitle(const QString& text)
    {
        ASSERT_TRUE(person->clickNamed(u"titleField"_s));
        person->press(Qt::Key_A, Qt::ControlModifier);
        QGuiApplication::clipboard()->setText(text);
        person->press(Qt::Key_V, Qt::ControlModifier);
    }

    QString titleShown() const { return person->named(u"titleField"_s)->property("text").toString(); }
    QString titleStored() const
    {
        for (const YTask& task : local->listTasks(TaskListContext::project(project))) {
            if (task.id == task_)
                return task.title;
        }
        return {};
    }

    QUuid task_;
};

// A paste at the limit is taken and saved on Return; one past it is refused whole, the title before it stays
// in the field and in the store, and a sentence under the title gives the limit and the length, until an edit
// that fits.
TEST_F(TaskPanelTitleView, RefusesAPastePastANamesLimitWithTheLimitAndTheLength)
{
    for (const LimitPaste& c : nameLimitPastes()) {
        SCOPED_TRACE(c.name);
        pasteIntoTitle(u"Draft"_s);
        person->press(Qt::Key_Return);
        ASSERT_TRUE(QTest::qWaitFor([&] { return titleStored() == u"Draft"_s; }, 2000));

        pasteIntoTitle(c.pasted);
        QQuickItem* sentence = person->named(u"textLimitRefusal"_s);
        if (c.taken) {
            EXPECT_EQ(titleShown(), c.pasted);
            EXPECT_EQ(sentence, nullptr);
            person->press(Qt::Key_Return);
            EXPECT_TRUE(QTest::qWaitFor([&] { return titleStored() == c.pasted; }, 2000));
            continue;
        }
        EXPECT_EQ(titleShown(), u"Draft"_s) << "the title before the paste stays";
        ASSERT_NE(sentence, nullptr);
        EXPECT_EQ(sentence->property("text").toString(), englishNameRefusal(c.pasted));
        const QQuickItem* field = person->named(u"titleField"_s);
        EXPECT_GE(sentence->mapToScene(QPointF(0, 0)).y(), field->mapToScene(QPointF(0, field->height())).y())
            << "the sentence stands under the title";

        person->press(Qt::Key_Return);
        EXPECT_EQ(titleStored(), u"Draft"_s) << "nothing past the limit is saved";
        person->type(u"s"_s);
        EXPECT_EQ(titleShown(), u"Drafts"_s) << "the field takes an edit that fits at once";
        EXPECT_FALSE(person->showsNamed(u"textLimitRefusal"_s)) << "an edit that fits ends the sentence";
    }
    loader.expectClean();
}

// The panel's checklist keeps an item's title within a name's limit as its task's title is kept: a paste at the
// limit is added whole on Return, one past it is refused whole with the limit and the length, and nothing is added.
TEST_F(TaskPanelTitleView, TheChecklistRefusesAnItemPastANamesLimit)
{
    ASSERT_TRUE(person->clickNamed(u"panelTab-checklist"_s));
    ASSERT_TRUE(person->waitForNamed(u"checklistField"_s));
    const auto itemTitles = [&] {
        QStringList titles;
        for (const YTask& task : local->listTasks(TaskListContext::project(project))) {
            if (task.id == task_) {
                for (const YChecklistItem& item : task.checklistItems)
                    titles.append(item.title);
            }
        }
        return titles;
    };
    QStringList added;
    for (const LimitPaste& c : nameLimitPastes()) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(person->clickNamed(u"checklistField"_s));
        person->press(Qt::Key_A, Qt::ControlModifier);
        QGuiApplication::clipboard()->setText(c.pasted);
        person->press(Qt::Key_V, Qt::ControlModifier);
        QQuickItem* field = person->named(u"checklistField"_s);
        ASSERT_NE(field, nullptr);
        if (c.taken) {
            EXPECT_FALSE(person->showsNamed(u"textLimitRefusal"_s, field));
            person->press(Qt::Key_Return);
            added.append(c.pasted);
            EXPECT_TRUE(QTest::qWaitFor([&] { return itemTitles() == added; }, 2000));
            continue;
        }
        EXPECT_EQ(field->property("text").toString(), QString()) << "the empty field before the paste stays";
        QQuickItem* sentence = person->named(u"textLimitRefusal"_s, field);
        ASSERT_NE(sentence, nullptr);
        EXPECT_EQ(sentence->property("text").toString(), englishNameRefusal(c.pasted));
        person->press(Qt::Key_Return);
        EXPECT_EQ(itemTitles(), added) << "nothing past the limit is added";
    }
    loader.expectClean();
}

} // namespace
} // namespace yorvane::test
