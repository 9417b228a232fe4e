// The finance controls: each loads without a QML warning; the calendar lays out its months from the week
// start and keeps the time of a pick; the inputs hand back what they edit; and a gallery of every control
// renders in a light and a dark preset at 1280 x 820 (pictures go to YORVANE_UI_RENDER_DIR when it is set).

#include "finance_store_fixtures.h"

#include "features/finance/finance_month_rail_model.h"
#include "features/finance/finance_title_suggestions.h"
#include "localization/localization_environment.h"
#include "model/finance/finance_catalog_defaults.h"
#include "model/wire_enum.h"
#include "support/printers.h"
#include "support/qml_loader.h"
#include "support/visual_items.h"
#include "ui/schedule_date_popover_model.h"
#include "ui/y_theme.h"

#include <QDir>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QSignalSpy>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <functional>

// Drives the finance QML controls from C++ by building small QML documents from strings. Scene
// puts such a document in a shown window, so a test can click items by name and read QML
// properties back. Edits leave a control through a signal, the document's handler stores them in a
// root property, and a binding feeds them back, so the checks cover the round trip. The calendar's
// month layout is read straight from its model, without a window. The macros here link the static
// QML plugins that the documents import.
Q_IMPORT_QML_PLUGIN(Yorvane_FinancePlugin)
Q_IMPORT_QML_PLUGIN(Yorvane_UIPlugin)
Q_IMPORT_QML_PLUGIN(Yorvane_LocalizationPlugin)

namespace yorvane::test {
namespace {


// A view in a shown window, so that layouts, popups and clicks work.
class Scene {
public:
    // The body lands inside a Rectangle of the given size, after the text in properties. A value
    // in initial needs a property of that name on the root, which is why a test can declare one
    // through properties and fill it from C++.
    explicit Scene(const QByteArray& body, QSize size = {1280, 820}, const QVariantMap& initial = {},
                   const QByteArray& properties = {})
    {
        // Has to come before loadInline, since initial properties are applied while the object is
        // being created.
        loader.setInitialProperties(initial);
        const QByteArray qml = "import QtQuick\nimport QtQuick.Layouts\nimport Yorvane.UI\nimport Yorvane.Localization\n"
                               "import Yorvane.Finance\nRectangle {\n color: YTheme.background\n width: "
                               + QByteArray::number(size.width()) + "; height: " + QByteArray::number(size.height())
                               + "\n" + properties + body + "\n}\n";
        // Null both when the QML fails to load and when its root is not an item. The constructor
        // then returns with the window never shown, so each test asserts on root before it uses
        // the scene.
        root = qobject_cast<QQuickItem*>(loader.loadInline(qml));
        if (!root)
            return;
        window.resize(size);
        // A QQuickItem is drawn and gets input only once it sits under a window's content item;
        // loading alone does not put it there.
        root->setParentItem(window.contentItem());
        window.show();
        settle();
    }
    // Members are destroyed in reverse order, so window goes before loader. Taking the root out of
    // the window first means the content item is torn down without the loaded tree still hanging
    // from it.
    ~Scene()
    {
        if (root)
            root->setParentItem(nullptr);
    }

    void settle() { settleWindow(window); }
    // Searches the root's tree first and the whole window second, so a name used both in the
    // document and in a popup resolves to the one in the document.
    QQuickItem* item(const char* name) const
    {
        // Popups draw in the window's overlay, outside the root's tree but inside the window's content item.
        QQuickItem* found = findItem(root, QString::fromUtf8(name));
        return found ? found : findItem(window.contentItem(), QString::fromUtf8(name));
    }
    // Sends a real mouse press and release through the window rather than calling the control, so
    // enabled state and stacking count as they would for a user. It settles afterwards, so callers
    // can read the result at once.
    void click(const char* name)
    {
        QQuickItem* target = item(name);
        // ASSERT returns from click only, not from the test that called it: a missing item marks
        // the test as failed, but the lines after the click still run.
        ASSERT_NE(target, nullptr) << name;
        // mouseClick takes window coordinates, so the item's own centre is mapped to the scene; a
        // 148 x 30 item at (40, 40) in the root is hit at (114, 55).
        const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        QTest::mouseClick(&window, Qt::LeftButton, {}, centre.toPoint());
        settle();
    }

    // Keep loader declared ahead of window, as the destruction order follows from it.
    QmlLoader loader;
    QQuickWindow window;
    QQuickItem* root = nullptr;
};

class FinanceViews : public FinanceTest {
protected:
    // The graphics API must be chosen before the first window starts its scene graph, hence once
    // for the suite and not in each test. The software renderer also lets grabWindow work on
    // machines without a GPU.
    static void SetUpTestSuite() { QQuickWindow::setGraphicsApi(QSGRendererInterface::Software); }
};

// Gives each control just enough properties to be built on its own. A new control is covered by
// adding its snippet to the list.
TEST_F(FinanceViews, EveryControlLoadsWithoutAWarning)
{
    const char* bodies[] = {
        "FinanceErrorBanner { message: \"The server could not be reached.\" }",
        "FinanceStatusBanner { message: \"Saved.\" }",
        "FinanceCatalogIcon { glyph: FinancePresentation.catalogGlyph(\"expense_category\", \"megaphone\", \"Ads\", \"ads\", \"cart\") }",
        "FinanceProviderLogoView { providerName: \"Netflix\" }",
        "FinanceCardHeader { title: \"Upcoming\"; subtitle: \"USD\" }",
        "FinanceCardHeaderWithAccessory { title: \"Income\"; Rectangle { width: 20; height: 20 } }",
        "FinanceModeBadge { label: \"Income\"; systemImage: \"arrow.down.left.circle\"; tint: YTheme.success }",
        "FinancePaginationFooter { width: 600; page: 1; pageSize: 10; totalCount: 25 }",
        "FinanceRecordPeriodPickerLabel { filter: FinancePresentation.recentMonthsFilter(3) }",
        "FinanceTotalCard { title: \"Income\"; value: \"$1,200.00\"; systemImage: \"arrow.down.left.circle\" }",
        "FinanceMetricTile { title: \"Balance\"; value: \"$1.00\"; systemImage: \"chart.pie\"; footnote: \"This month\" }",
        "FinanceMonthSummaryRail { width: 320; title: \"Income by month\"; currency: \"USD\" }",
        "FinanceSectionTabs { width: 800; sections: [\"overview\", \"income\"]; selection: \"income\" }",
        "FinanceSectionActionBar { section: \"overview\" }",
        "FinanceScopeBoundaryCard { width: 600; title: \"Personal investments only\"; message: \"Nothing here.\" }",
        "FinanceDateField { width: 148; title: \"Date\"; selection: new Date(2026, 2, 3, 14, 35) }",
        "FinanceCalendarPopover { selection: new Date(2026, 2, 3, 14, 35) }",
        "FinanceSegmentedDateField { title: \"Date\"; selection: new Date(2026, 2, 3) }",
        "FinanceSegmentedAmountField { amount: \"12.50\"; currency: \"EUR\"; tint: YTheme.success }",
        "FinanceSegmentedSubscriptionIntervalField { interval: \"monthly\"; count: \"1\" }",
        "FinanceSegmentedRecordTitleField { title: \"Ads\"; titlePlaceholder: \"Expense title\" }",
        "FinanceRecordTitleField { title: \"Ads\"; titlePlaceholder: \"Expense title\"; fieldLabel: \"Title\" }",
        "FinanceAmountCurrencyField { amount: \"3\"; currency: \"TRY\" }",
    };
    for (const char* body : bodies) {
        // Puts the snippet into each failure message, as the checks below are shared by the whole
        // list.
        SCOPED_TRACE(body);
        Scene scene(body, {800, 400});
        // The loader's warnings are printed here because a document that fails to load leaves
        // nothing else to look at. This ends the test, so later snippets are not tried.
        ASSERT_NE(scene.root, nullptr) << scene.loader.warnings().join(u'\n').toStdString();
        scene.loader.expectClean();
    }
}

TEST_F(FinanceViews, TheCalendarLaysOutMonthsFromTheWeekStart)
{
    // leading is the number of empty cells before the 1st, and rows the number of weeks in the
    // grid, counting partly filled ones.
    struct Case {
        const char* name;
        QDate month;
        WeekStart weekStart;
        int leading;
        int rows;
        const char* firstWeekday;
    };
    // 1 February 2026 is a Sunday: a Sunday start needs no empty cells and 28 / 7 = 4 rows, while
    // a Monday start needs 6, and 6 + 28 = 34 cells round up to 5 rows. 1 August 2026 is a
    // Saturday, so from Monday 5 + 31 = 36 cells spill into a sixth row. From Saturday, February
    // has 1 + 28 = 29 cells, again 5 rows.
    const Case cases[] = {
        {"February 2026 from Sunday", QDate(2026, 2, 10), WeekStart::sunday, 0, 4, "S"},
        {"February 2026 from Monday", QDate(2026, 2, 10), WeekStart::monday, 6, 5, "M"},
        {"August 2026 from Monday", QDate(2026, 8, 10), WeekStart::monday, 5, 6, "M"},
        {"February 2026 from Saturday", QDate(2026, 2, 10), WeekStart::saturday, 1, 5, "S"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh loader and so a fresh popover, which keeps the month and week
        // start of one case out of the next.
        QmlLoader loader;
        loader.setInitialProperties({{"selection", QDateTime(c.month, QTime(14, 35), kBerlin)}});
        QObject* popover = loader.loadInline(
            "import QtQuick\nimport Yorvane.Finance\nFinanceCalendarPopover { width: 294 }\n");
        ASSERT_NE(popover, nullptr);
        // The popover exposes its C++ model as a property, and everything checked below is read
        // from that model.
        auto* model = popover->property("model").value<ScheduleDatePopoverModel*>();
        ASSERT_NE(model, nullptr);
        // The language is fixed because the weekday letters compared below are the English ones.
        model->setLanguageCode("en");
        model->setLocalePreferences(preferences("GB", c.weekStart));
        model->show();
        const QList<std::optional<QDate>> cells = model->daysForVisibleMonth();
        // The grid has to be made of whole weeks, or the division on the next line would hide a
        // partial row.
        ASSERT_EQ(cells.size() % 7, 0);
        EXPECT_EQ(cells.size() / 7, c.rows);
        int leading = 0;
        // Empty cells are disengaged optionals, so the first engaged one should be the 1st of the
        // month, which is checked right after the count.
        while (leading < cells.size() && !cells[leading])
            ++leading;
        EXPECT_EQ(leading, c.leading);
        EXPECT_EQ(cells[leading], QDate(c.month.year(), c.month.month(), 1));
        EXPECT_EQ(model->weekdaySymbols().value(0), c.firstWeekday);
        // Saturday and Sunday both shorten to S, so the first letter alone cannot tell the two
        // starts apart. The second letter does: S after a Saturday start, M after a Sunday start.
        if (c.weekStart == WeekStart::saturday) {
            EXPECT_EQ(model->weekdaySymbols().value(1), "S") << "then Sunday";
        }
        loader.expectClean();
    }
}

TEST_F(FinanceViews, APickKeepsTheTimeOfDayAndClosesTheCalendar)
{
    // The device zone is Berlin; the selection comes from C++ so that QML's own zone plays no part.
    Scene scene("FinanceDateField { objectName: \"field\"; x: 40; y: 40; width: 148; title: \"Date\"; selection: parent.chosen;"
                " onSelectionEdited: selection => parent.chosen = selection }",
                {1280, 820}, {{"chosen", QDateTime(QDate(2026, 3, 3), QTime(14, 35, 50), kBerlin)}}, "property date chosen\n");
    ASSERT_NE(scene.root, nullptr);
    // The text shows that the date given from C++ reached the field through the binding before
    // anything is clicked.
    EXPECT_EQ(scene.item("dateText")->property("text").toString(), "3 Mar 2026");
    scene.click("field");
    // The calendar is a popup, so it is found by the window-wide part of item and not under the
    // root.
    QQuickItem* calendar = scene.item("financeCalendar");
    ASSERT_NE(calendar, nullptr);
    EXPECT_TRUE(calendar->isVisible());
    scene.click("financeCalendarDay20");
    // Comparing two QDateTime values compares instants, whatever their zones; the conversion makes
    // a failure message print Berlin time.
    const QDateTime chosen = scene.root->property("chosen").toDateTime().toTimeZone(kBerlin);
    // The hour and minute of the old selection survive the pick but its seconds do not: 14:35:50
    // on the 3rd becomes 14:35:00 on the 20th.
    EXPECT_EQ(chosen, QDateTime(QDate(2026, 3, 20), QTime(14, 35, 0), kBerlin)) << chosen.toString(Qt::ISODate).toStdString();
    EXPECT_FALSE(scene.item("field")->property("popup").value<QObject*>()->property("opened").toBool());
    // The new text has gone the long way: out through selectionEdited, into chosen on the root,
    // and back by the selection binding.
    EXPECT_EQ(scene.item("dateText")->property("text").toString(), "20 Mar 2026");

    // The first pick closed the popup, so it must be opened again before the shortcut can be
    // clicked.
    scene.click("field");
    scene.click("pickNextWeek");
    // The shortcut does not count from the selection. A week after 20 March 2026 would be 27 March
    // 2026, yet 21 March 2025 is expected; the time of day is still taken from the selection.
    EXPECT_EQ(scene.root->property("chosen").toDateTime().toTimeZone(kBerlin),
              QDateTime(QDate(2025, 3, 21), QTime(14, 35, 0), kBerlin));
    scene.loader.expectClean();
}

TEST_F(FinanceViews, CurrencyFieldsWriteBackTheCutUpperCasedCode)
{
    // Both field types have to follow the same rules, so one body runs against each of them.
    for (const char* type : {"FinanceSegmentedAmountField", "FinanceAmountCurrencyField"}) {
        SCOPED_TRACE(type);
        Scene scene(QByteArray("property string code: \"eur\"\n") + type
                    + " { objectName: \"field\"; currency: parent.code; onCurrencyEdited: code => parent.code = code }");
        ASSERT_NE(scene.root, nullptr);
        // The label already shows EUR while the stored code stays in lower case, so merely showing
        // a record does not count as an edit of it.
        EXPECT_EQ(scene.root->property("code").toString(), "eur") << "a value given before the field shows stays";
        EXPECT_EQ(scene.item("currencyLabel")->property("text").toString(), "EUR");
        // Plays the owner of the value: it changes the root's code, the binding passes that to the
        // field, and the field answers through currencyEdited. The settle lets that answer arrive
        // before the checks.
        const auto set = [&](const char* code) {
            scene.root->setProperty("code", code);
            scene.settle();
        };
        set("euro");
        // Cut to three letters, then upper-cased: euro gives EUR.
        EXPECT_EQ(scene.root->property("code").toString(), "EUR");
        set("gb");
        // A code shorter than three letters is upper-cased but neither padded nor rejected, so a
        // half-typed code can stand.
        EXPECT_EQ(scene.root->property("code").toString(), "GB");
        set("");
        // An empty code falls back to USD in the label. Only the label is checked here, not what
        // the property holds.
        EXPECT_EQ(scene.item("currencyLabel")->property("text").toString(), "USD");
        set("try");
        EXPECT_EQ(scene.root->property("code").toString(), "TRY");
        // The label can differ from the stored code: TRY is kept in the property and shown as TL.
        EXPECT_EQ(scene.item("currencyLabel")->property("text").toString(), "TL");
        scene.loader.expectClean();
    }
}

TEST_F(FinanceViews, ButtonsReportWhatWasPressed)
{
    // The document starts on page 7 although 25 records at 10 a page make only 3 pages, so that
    // the footer has to bring the page into range by itself.
    Scene scene("property int currentPage: 7\nproperty int retries: 0\nproperty string imported\n"
                "ColumnLayout { width: 700\n"
                " FinanceErrorBanner { Layout.fillWidth: true; message: \"Could not load.\"; onRetry: retries++ }\n"
                " FinancePaginationFooter { Layout.fillWidth: true; page: currentPage; pageSize: 10; totalCount: 25;"
                "  onPageRequested: p => currentPage = p }\n"
                " FinanceSectionActionBar { objectName: \"subscriptionsBar\"; section: \"subscriptions\";"
                "  onImportRequested: target => imported = target }\n"
                " FinanceSectionActionBar { objectName: \"exportingBar\"; section: \"expenses\"; isExporting: true }\n"
                " FinanceSectionActionBar { objectName: \"investmentsBar\"; section: \"investments\" }\n"
                "}");
    ASSERT_NE(scene.root, nullptr);
    scene.click("retryButton");
    scene.click("retryButton");
    // Two presses give two reports, so the banner neither swallows a repeat nor turns its button
    // off after the first.
    EXPECT_EQ(scene.root->property("retries").toInt(), 2);

    // Pages count from 0, so the last of the 3 is page 2, and its range runs from 2 * 10 + 1 = 21
    // to the total of 25.
    EXPECT_EQ(scene.item("rangeLabel")->property("text").toString(), "21-25 / 25") << "page 7 shows as the last";
    EXPECT_FALSE(scene.item("nextPage")->isEnabled());
    scene.click("previousPage");
    // The request is worked out from the page shown and not from the one passed in: 2 - 1 = 1,
    // where 7 - 1 would have asked for page 6. The text adds one for the reader and says 2 / 3.
    EXPECT_EQ(scene.root->property("currentPage").toInt(), 1);
    EXPECT_EQ(scene.item("pageText")->property("text").toString(), "2 / 3");

    scene.click("importButton");
    // The bar passes its own section name along, so one handler can serve several sections.
    EXPECT_EQ(scene.root->property("imported").toString(), "subscriptions");
    QQuickItem* exporting = scene.item("exportingBar");
    // Searched from this bar and not from the scene, because the subscriptions bar has an
    // importButton of the same name.
    QQuickItem* exportButton = findItem(exporting, "exportButton");
    EXPECT_FALSE(exportButton->isEnabled());
    EXPECT_EQ(exportButton->property("text").toString(), "Exporting");
    // A running export blocks only a second export; importing stays possible.
    EXPECT_TRUE(findItem(exporting, "importButton")->isEnabled());
    EXPECT_FALSE(scene.item("investmentsBar")->isVisible());
    // Being hidden is not enough for a parent that sizes itself by implicit width, so a bar
    // without actions must also report a width of 0.
    EXPECT_EQ(scene.item("investmentsBar")->implicitWidth(), 0);
    scene.loader.expectClean();
}

TEST_F(FinanceViews, ErrorTextsAreLookedUpAndStatusTextsShownAsGiven)
{
    // Both banners get the same text, so any difference after the language change comes from the
    // banner type alone. The word must have a German translation that differs from it, or the
    // error check could not pass.
    Scene scene("Column { FinanceErrorBanner { width: 500; message: \"Retry\" }"
                " FinanceStatusBanner { width: 500; message: \"Retry\" } }");
    ASSERT_NE(scene.root, nullptr);
    // Fetches the singleton that belongs to this scene's engine, the one its QML reads, so setting
    // the language here changes the texts on screen.
    auto* localization = scene.loader.engine().singletonInstance<LocalizationEnvironment*>(
        qmlTypeId("Yorvane.Localization", 1, 0, "Loc"));
    ASSERT_NE(localization, nullptr);
    localization->setLanguageCode("de");
    scene.settle();
    EXPECT_NE(scene.item("errorText")->property("text").toString(), "Retry");
    EXPECT_EQ(scene.item("statusText")->property("text").toString(), "Retry");
    localization->setLanguageCode("en");
    scene.loader.expectClean();
}

TEST_F(FinanceViews, TheTitleFieldOpensItsSuggestionsOnFocusAndHandsOverAChoice)
{
    Scene scene("FinanceSegmentedRecordTitleField { objectName: \"field\"; x: 40; y: 40; width: 228;"
                " titlePlaceholder: \"Expense title\" }");
    ASSERT_NE(scene.root, nullptr);
    auto* suggestions = scene.item("field")->property("suggestions").value<FinanceTitleSuggestionsModel*>();
    ASSERT_NE(suggestions, nullptr);
    EXPECT_FALSE(scene.item("suggestionsButton")->isEnabled()) << "no items, no suggestions";
    scene.click("titleInput");
    // The click gives the input focus, but with no items there is nothing to open.
    EXPECT_FALSE(suggestions->showsSuggestions());

    // The first click left the input focused, and clicking it again would bring no change of
    // focus. Focus is moved to the root so that the next click gives the input focus anew.
    scene.item("titleInput")->setFocus(false);
    scene.root->forceActiveFocus();
    scene.settle();
    suggestions->setItems({catalogItem("hosting", "Hosting"), catalogItem("ads", "Ads")});
    scene.click("titleInput");
    EXPECT_TRUE(suggestions->showsSuggestions()) << "focus opens the popover";
    // Rows are numbered from 0, so suggestion-1 is Ads, the second item. Taking a row other than
    // the first shows that the index reaches the right item.
    ASSERT_NE(scene.item("suggestion-1"), nullptr);
    // A Qt Quick popup is a QObject but not an item, so item cannot return it; findChild walks the
    // object tree instead.
    QObject* popover = scene.item("field")->findChild<QObject*>("suggestionsPopover");
    ASSERT_NE(popover, nullptr);
    // A popup reports opened only once its enter transition has finished, while visible is already
    // true during it. Either one is accepted, so the check does not depend on animation timing.
    EXPECT_TRUE(popover->property("opened").toBool() || popover->property("visible").toBool());

    // A spy records only what is emitted after it is made, so it must exist before the click.
    QSignalSpy chosen(suggestions, &FinanceTitleSuggestionsModel::selected);
    scene.click("suggestion-1");
    ASSERT_EQ(chosen.size(), 1);
    EXPECT_EQ(chosen[0][0].value<YFinanceCatalogItem>().label, "Ads");
    // A choice closes the list in the model and on screen; the two are checked separately because
    // the popover follows the model's flag.
    EXPECT_FALSE(suggestions->showsSuggestions());
    EXPECT_FALSE(popover->property("visible").toBool());
    scene.loader.expectClean();
}

// --- The gallery -------------------------------------------------------------------------------------------

const char* const kGallery = R"(
property date chosen: new Date(2025, 2, 14, 14, 35)
property int currentPage: 1
property bool narrowTabs: false
ColumnLayout {
    anchors.fill: parent
    anchors.margins: 24
    spacing: 14

    // Tabs with the action bar beside them, or below them, right-aligned, when the row is narrow.
    Item {
        Layout.preferredWidth: narrowTabs ? 560 : parent.width
        Layout.preferredHeight: tabsFlow.implicitHeight
        GridLayout {
            id: tabsFlow
            anchors.fill: parent
            columns: narrowTabs ? 1 : 2
            FinanceSectionTabs {
                Layout.fillWidth: true
                Layout.preferredWidth: 0
                sections: ["overview", "income", "expenses", "subscriptions", "investments", "paymentHistory"]
                selection: "subscriptions"
            }
            FinanceSectionActionBar { Layout.alignment: Qt.AlignRight; section: "subscriptions" }
        }
    }
    RowLayout {
        spacing: 10
        FinanceSegmentedRecordTitleField {
            objectName: "titleField"
            Layout.preferredWidth: 228
            title: "Hosting"
            titlePlaceholder: "Expense title"
            defaultTint: YTheme.warning
        }
        FinanceSegmentedAmountField { Layout.preferredWidth: 202; amount: "49.90"; currency: "EUR"; tint: YTheme.warning }
        FinanceSegmentedDateField {
            objectName: "segmentedDate"
            Layout.preferredWidth: 176
            title: "Date"
            selection: chosen
            onSelectionEdited: selection => chosen = selection
        }
        FinanceSegmentedSubscriptionIntervalField { Layout.preferredWidth: 220; interval: "monthly"; count: "1"; tint: YTheme.accent }
        FinanceModeBadge { label: "Expense"; systemImage: "cart"; tint: YTheme.warning }
    }
    RowLayout {
        spacing: 10
        FinanceRecordTitleField { Layout.preferredWidth: 260; title: "Ads"; titlePlaceholder: "Expense title"; fieldLabel: "Title"; fallbackSystemImage: "cart" }
        FinanceAmountCurrencyField { Layout.preferredWidth: 228; amount: "1200"; currency: "try"; tint: YTheme.success }
        FinanceDateField { Layout.preferredWidth: 148; title: "Date"; selection: chosen }
        FinanceRecordPeriodPickerLabel { filter: FinancePresentation.monthFilter("2025-03"); tint: YTheme.success }
        FinanceRecordPeriodPickerLabel { filter: FinancePresentation.allTimeFilter(); tint: YTheme.warning }
    }
    RowLayout {
        spacing: 10
        FinanceErrorBanner { Layout.fillWidth: true; message: "The server could not be reached. Check the connection and try again, or keep working offline while it is away." }
        FinanceStatusBanner { Layout.fillWidth: true; message: "Imported 12 rows. 0 errors, 1 warning." }
    }
    RowLayout {
        Layout.fillWidth: true
        Layout.fillHeight: true
        spacing: 14
        FinanceMonthSummaryRail {
            objectName: "rail"
            Layout.preferredWidth: 300
            Layout.alignment: Qt.AlignTop
            title: "Spending by month"
            currency: "USD"
        }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.preferredWidth: 0
            Layout.alignment: Qt.AlignTop
            spacing: 12
            GridLayout {
                Layout.fillWidth: true
                columns: 3
                columnSpacing: 12
                rowSpacing: 12
                FinanceMetricTile { Layout.fillWidth: true; Layout.preferredWidth: 0; title: "Income"; value: "$8,420.00"; systemImage: "arrow.down.left.circle"; tint: YTheme.success; footnote: "March 2025" }
                FinanceMetricTile { Layout.fillWidth: true; Layout.preferredWidth: 0; title: "Spending"; value: "$3,115.40"; systemImage: "cart"; tint: YTheme.warning; footnote: "Records and subscriptions" }
                FinanceMetricTile { Layout.fillWidth: true; Layout.preferredWidth: 0; title: "Balance"; value: "$5,304.60"; systemImage: "chart.pie"; tint: YTheme.accent; footnote: "Income less spending" }
                FinanceTotalCard { Layout.fillWidth: true; title: "Monthly run rate"; value: "$212.97"; systemImage: "repeat.circle"; tint: YTheme.accent }
                FinanceTotalCard { Layout.fillWidth: true; title: "Top category"; value: "Hosting"; systemImage: "server.rack"; tint: YTheme.warning }
                RowLayout {
                    spacing: 8
                    FinanceProviderLogoView { providerName: "Netflix" }
                    FinanceCatalogIcon { glyph: FinancePresentation.catalogGlyph("expense_category", "megaphone", "Ads", "ads", "cart") }
                    FinanceCatalogIcon { glyph: FinancePresentation.catalogGlyph("income_source", "briefcase", "Consulting", "consulting", "tray.and.arrow.down"); itemTint: "#6366F1"; hasItemTint: true }
                }
            }
            Item {
                Layout.fillWidth: true
                implicitHeight: listCard.implicitHeight
                YSurface { anchors.fill: parent; kind: YTheme.Card; radius: YTheme.radiusCard }
                ColumnLayout {
                    id: listCard
                    anchors.left: parent.left
                    anchors.right: parent.right
                    spacing: 0
                    FinanceCardHeaderWithAccessory { Layout.fillWidth: true; title: "Expenses"; subtitle: "USD"
                        FinanceRecordPeriodPickerLabel { filter: FinancePresentation.recentMonthsFilter(6); tint: YTheme.warning } }
                    FinanceCardHeader { Layout.fillWidth: true; title: "Recent expenses"; subtitle: "Last 30 days" }
                    FinancePaginationFooter { Layout.fillWidth: true; page: currentPage; pageSize: 10; totalCount: 25; onPageRequested: p => currentPage = p }
                }
            }
            FinanceScopeBoundaryCard {
                Layout.fillWidth: true
                Layout.preferredWidth: 0
                title: "Personal investments only"
                message: "The backend keeps manual investments and savings personal-scoped. Project Finance keeps the overview shape but does not have project investments or project savings yet."
            }
        }
    }
}
)";

// Takes 4 shots in each of 2 presets, 8 pictures in all. They are not compared with stored ones:
// the test asks only that each renders and that the loader stays clean.
TEST_F(FinanceViews, TheGalleryRendersInALightAndADarkPreset)
{
    const QString dir = qEnvironmentVariable("YORVANE_UI_RENDER_DIR");
    struct Shot {
        const char* name;
        bool narrow;
        const char* open; // "calendar", "suggestions" or none
    };
    const Shot shots[] = {
        {"gallery", false, ""},
        {"gallery-narrow-tabs", true, ""},
        {"gallery-calendar", false, "calendar"},
        {"gallery-suggestions", false, "suggestions"},
    };
    for (ThemePreset preset : {ThemePreset::lightCalm, ThemePreset::yorvaneDarkGlassy}) {
        // The preset is static state shared by the whole process, so the old one is kept and put
        // back after the shots for the tests that follow.
        const ThemePreset previous = YTheme::currentPreset();
        // Set before the scene is built, so the controls are created under the preset they are
        // pictured in.
        YTheme::setCurrentPreset(preset);
        for (const Shot& shot : shots) {
            SCOPED_TRACE(std::string(shot.name) + " in " + wireString(preset).toStdString());
            Scene scene(kGallery);
            ASSERT_NE(scene.root, nullptr) << scene.loader.warnings().join(u'\n').toStdString();
            // The gallery text opens with its own property declarations, which land on the root,
            // so this switches the tabs row to one column 560 wide without a second document.
            scene.root->setProperty("narrowTabs", shot.narrow);
            auto* rail = scene.item("rail")->property("rail").value<QObject*>();
            ASSERT_NE(rail, nullptr);
            // The cast is unchecked, so the rail property must hold a FinanceMonthRailModel. The
            // rows run from newest to oldest, cross a year end and finish with a month of zeros,
            // so the picture shows these cases too.
            static_cast<FinanceMonthRailModel*>(rail)->setSummaries(
                {{"2025-03", 311540, 14}, {"2025-02", 254000, 11}, {"2025-01", 98000, 1}, {"2024-12", 0, 0}});
            auto* suggestions =
                scene.item("titleField")->property("suggestions").value<FinanceTitleSuggestionsModel*>();
            ASSERT_NE(suggestions, nullptr);
            suggestions->setItems(FinanceCatalogDefaults::items(YFinanceCatalogKind::expenseCategory));
            // Wrapped in QByteArray to compare the text; comparing two const char pointers with ==
            // would compare addresses.
            if (QByteArray(shot.open) == "calendar")
                scene.click("segmentedDate");
            if (QByteArray(shot.open) == "suggestions") {
                // The field starts out titled Hosting. The title is emptied before the list is
                // opened, and the list is opened through the model and not by a click.
                suggestions->setTitle(QString());
                suggestions->setShowsSuggestions(true);
            }
            // Opening the list through the model does not settle the window as click does, so
            // without this the grab could miss the popover.
            scene.settle();
            const QImage image = scene.window.grabWindow();
            // Checked even when no folder is set, so an ordinary run still proves that the scene
            // can be rendered.
            ASSERT_FALSE(image.isNull());
            if (!dir.isEmpty()) {
                // Creates missing parent folders as well and succeeds when the folder is already
                // there, so it can run for each shot.
                QDir().mkpath(dir);
                // Shot and preset are both part of the name, which keeps the 8 files from
                // overwriting one another; a second run replaces the earlier pictures.
                image.save(dir + QStringLiteral("/finance-") + QString::fromUtf8(shot.name) + u'-' + wireString(preset) + QStringLiteral(".png"));
            }
            scene.loader.expectClean();
        }
        YTheme::setCurrentPreset(previous);
    }
}

} // namespace
} // namespace yorvane::test
