/*
 * Checks a list model that turns the properties of a gadget type into item roles, from C++ and
 * from a QML Repeater. A small gadget with three properties serves as the row type, and the
 * fixture pairs the model with a checker that watches it through each test. Most tests change the
 * list and then compare two things: the rows that result, and the signals sent on the way, counted
 * with QSignalSpy. Both matter, because a view that hears too little shows old rows and one that
 * hears too much rebuilds its delegates for nothing.
 */
#include "core/gadget_list_model.h"
#include "support/message_capture.h"
#include "support/printers.h"
#include "support/qml_loader.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QMutex>
#include <QPersistentModelIndex>
#include <QQuickItem>
#include <QSignalSpy>

namespace yorvane {
namespace {

struct TestRow {
    Q_GADGET
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(int priority MEMBER priority)
    Q_PROPERTY(bool done MEMBER done)

public:
    // The members must be public again after Q_GADGET, which leaves the access private; without
    // that the brace initialisation used throughout would not compile.
    QString title;
    int priority = 0;
    bool done = false;

    // Compares all three members, so a row that differs in a single value counts as changed.
    bool operator==(const TestRow&) const = default;
};

// GoogleTest finds this by its name and argument type and prints rows with it when a comparison
// fails. The flag appears as 0 or 1.
void PrintTo(const TestRow& row, std::ostream* os)
{
    *os << "{" << row.title.toStdString() << ", " << row.priority << ", " << row.done << "}";
}

const QList<TestRow> kRows = {{"Write", 1, false}, {"Review", 2, true}, {"Ship", 3, false}};

// Wraps the model in QAbstractItemModelTester and fails the test on anything the tester reports.
class GadgetListModelTest : public ::testing::Test {
protected:
    void TearDown() override { checked.expectClean(); }

    // Looks the role up backwards, from name to number. An unknown name gives -1, which is no
    // role, so a misspelt name shows up as a failed value comparison.
    int role(const char* name) const { return model.roleNames().key(name, -1); }
    QVariant value(int row, const char* name) const { return model.data(model.index(row), role(name)); }
    QStringList titles() const
    {
        QStringList out;
        for (const TestRow& row : model.items())
            out.append(row.title);
        return out;
    }

    // Must stay above the checker: members are built in this order and destroyed in reverse, so
    // the checker never outlives the model it points to.
    GadgetListModel<TestRow> model;
    test::CheckedModel checked{&model};
};

TEST_F(GadgetListModelTest, RolesAreTheGadgetsPropertiesAndModelData)
{
    const QList<QByteArray> names = model.roleNames().values();
    // Compared as sets because the role names come from a hash, whose order is not fixed.
    EXPECT_EQ(QSet<QByteArray>(names.begin(), names.end()),
              (QSet<QByteArray>{"modelData", "title", "priority", "done"}));

    model.setItems(kRows);
    EXPECT_EQ(model.rowCount(), 3);
    EXPECT_EQ(model.count(), 3);
    for (int row = 0; row < kRows.size(); ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(value(row, "title"), kRows[row].title);
        EXPECT_EQ(value(row, "priority"), kRows[row].priority);
        EXPECT_EQ(value(row, "done"), kRows[row].done);
        EXPECT_EQ(value(row, "modelData").value<TestRow>(), kRows[row]);
        EXPECT_EQ(model.get(row).value<TestRow>(), kRows[row]);
        EXPECT_EQ(model.at(row), kRows[row]);
    }
    // Row 3 is one past the end of the three rows. Rows outside the list, and roles the gadget
    // does not have, answer with an invalid QVariant.
    EXPECT_FALSE(model.get(3).isValid());
    EXPECT_FALSE(model.get(-1).isValid());
    EXPECT_FALSE(model.data(model.index(0), Qt::DisplayRole).isValid());
    EXPECT_FALSE(model.data(model.index(0), Qt::UserRole + 100).isValid());
}

TEST_F(GadgetListModelTest, ChangesSignalWhatChanged)
{
    QSignalSpy count(&model, &GadgetListModelBase::countChanged);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

    model.setItems(kRows);
    EXPECT_EQ(reset.count(), 1);
    EXPECT_EQ(count.count(), 1);

    model.setItems(kRows);
    EXPECT_EQ(reset.count(), 1) << "an identical list must leave views alone";

    QList<TestRow> renamed = kRows;
    renamed[0].title = "Draft";
    model.setItems(renamed);
    EXPECT_EQ(reset.count(), 2);
    EXPECT_EQ(count.count(), 1) << "same size, same count";

    model.replaceAt(1, {"Review again", 5, false});
    // Stops the test here if no signal came, since the next lines read the first recorded one. Its
    // first two arguments are the corners of the changed range; both being row 1 means that just
    // this row was announced.
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed[0][0].toModelIndex(), model.index(1));
    EXPECT_EQ(changed[0][1].toModelIndex(), model.index(1));
    EXPECT_EQ(value(1, "priority"), 5);

    model.insert(0, {"First", 0, false});
    // Inserting at count() appends. The insertion at 0 has already moved "Review again" from row 1
    // to row 2, which is the row removed below.
    model.insert(model.count(), {"Last", 9, false});
    EXPECT_EQ(titles(), (QStringList{"First", "Draft", "Review again", "Ship", "Last"}));
    model.removeAt(2);
    EXPECT_EQ(titles(), (QStringList{"First", "Draft", "Ship", "Last"}));
    // The four changes of size are 0 to 3 by the first setItems, 3 to 4 and 4 to 5 by the
    // insertions, and 5 to 4 by the removal. Replacing a row adds none.
    EXPECT_EQ(count.count(), 4);
    EXPECT_EQ(model.count(), 4);
}

// Rows are the same row when their titles match. A list that inserts or removes one run, or moves one row
// across the changed run, says only that, then replaces the values that differ; any other list resets.
TEST_F(GadgetListModelTest, KeepingRowsTellsOnlyWhatChanged)
{
    // Decides which old row a new one continues. The other values are left out on purpose: a row
    // with the same title and a new priority is a changed row, not another one.
    const auto sameTitle = [](const TestRow& a, const TestRow& b) { return a.title == b.title; };
    const TestRow write{"Write", 1, false}, review{"Review", 2, true}, ship{"Ship", 3, false};
    struct Case {
        const char* name;
        QList<TestRow> next;
        // Signals seen: reset, inserted, removed, moved, changed.
        QList<int> signals;
    };
    const TestRow shipped{"Ship", 3, true};
    // In the case where the first row goes last, Write moves to the end in one move, then Ship
    // differs in its done flag, which adds one dataChanged. Putting Other in place of Review would
    // need a removal and an insertion, so it resets.
    const QList<Case> cases{
        {"a value changes", {write, review, shipped}, {0, 0, 0, 0, 1}},
        {"nothing changes", {write, review, ship}, {0, 0, 0, 0, 0}},
        {"a row goes", {write, ship}, {0, 0, 1, 0, 0}},
        {"a row comes", {write, review, {"Test", 4, false}, ship}, {0, 1, 0, 0, 0}},
        {"the last row goes first", {ship, write, review}, {0, 0, 0, 1, 0}},
        {"the first row goes last and changes", {review, shipped, write}, {0, 0, 0, 1, 1}},
        {"another row in place of one", {write, {"Other", 2, true}, ship}, {1, 0, 0, 0, 0}},
        // Neighbouring changed rows are one range; rows apart are one range each.
        {"every value changes", {{"Write", 7, false}, {"Review", 8, true}, {"Ship", 9, false}}, {0, 0, 0, 0, 1}},
        {"the first and the last change", {{"Write", 7, false}, review, shipped}, {0, 0, 0, 0, 2}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // Restores the starting rows before the spies exist, so whatever this call signals is not
        // counted.
        model.setItems({write, review, ship});
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
        QSignalSpy moved(&model, &QAbstractItemModel::rowsMoved);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        model.setItemsKeepingRows(row.next, sameTitle);
        EXPECT_EQ(model.items(), row.next);
        EXPECT_EQ(model.count(), row.next.size());
        EXPECT_EQ((QList<int>{int(reset.count()), int(inserted.count()), int(removed.count()), int(moved.count()),
                              int(changed.count())}),
                  row.signals);
    }
}

TEST_F(GadgetListModelTest, MovesFollowQListMoveAndCarryPersistentIndexes)
{
    // The second number is the row's final position, as in QList::move. Qt's own beginMoveRows
    // counts differently when moving down: for 0 to 3 it wants 4, the row before which the moved
    // one lands. The pairs cover both directions, neighbours, and a move to the same place.
    const QList<std::pair<int, int>> moves = {{0, 3}, {3, 0}, {1, 2}, {2, 1}, {0, 1}, {2, 2}};
    for (const auto& [from, to] : moves) {
        SCOPED_TRACE(testing::Message() << from << " -> " << to);
        const QList<TestRow> start = {{"a"}, {"b"}, {"c"}, {"d"}};
        model.setItems(start);
        QList<TestRow> expected = start;
        expected.move(from, to);

        // Taken after setItems, because a model reset makes persistent indexes invalid. It must
        // then follow its row through the move.
        const QPersistentModelIndex moved(model.index(from));
        model.move(from, to);
        EXPECT_EQ(model.items(), expected);
        EXPECT_EQ(moved.row(), to);
    }
}

TEST_F(GadgetListModelTest, QmlDelegatesReadRolesByName)
{
    model.setItems(kRows);
    test::QmlLoader loader;
    // The property is declared as required, so it has to be given when the root object is created.
    loader.setInitialProperties({{"rows", QVariant::fromValue<QObject*>(&model)}});
    QObject* root = loader.loadInline(R"(
import QtQuick
Item {
    id: root
    required property QtObject rows
    readonly property int shown: rows.count
    Repeater {
        objectName: "repeater"
        model: root.rows
        delegate: Text {
            required property int index
            required property string title
            required property int priority
            required property bool done
            required property var modelData
            text: index + "|" + title + "|" + priority + "|" + done + "|" + modelData.title
        }
    }
}
)");
    ASSERT_TRUE(root);
    auto* repeater = root->findChild<QObject*>("repeater");
    ASSERT_TRUE(repeater);
    // Asks the Repeater by method name, as its C++ class is not public. The call runs directly in
    // this thread, so the item is set when it returns; a missing delegate gives a readable text
    // rather than a null access.
    auto textAt = [&](int index) {
        QQuickItem* item = nullptr;
        QMetaObject::invokeMethod(repeater, "itemAt", Q_RETURN_ARG(QQuickItem*, item), Q_ARG(int, index));
        return item ? item->property("text").toString() : QString("<no item>");
    };
    EXPECT_EQ(textAt(0), "0|Write|1|false|Write");
    EXPECT_EQ(textAt(1), "1|Review|2|true|Review");

    model.replaceAt(1, {"Reviewed", 4, false});
    EXPECT_EQ(textAt(1), "1|Reviewed|4|false|Reviewed");

    model.insert(0, {"New", 7, true});
    // The insertion must reach QML in two ways: the binding on count becomes 4, and the delegate
    // for Ship, formerly at index 2, now reports index 3.
    EXPECT_EQ(root->property("shown").toInt(), 4);
    EXPECT_EQ(textAt(0), "0|New|7|true|New");
    EXPECT_EQ(textAt(3), "3|Ship|3|false|Ship");
    loader.expectClean();
}

} // namespace
} // namespace yorvane

#include "gadget_list_model_test.moc"
