/*
 * Checks the colour, press and size rules of YButtonStyle, the grouping of sub pages by label, and
 * the row lists that SubSidebarModel builds from such pages. The colour and press tests pin a
 * theme preset first, because their expected colours depend on the active theme. The sidebar tests
 * feed pages in through setPages or a page source, then compare entries(), which mixes headers
 * with page rows, and pageModel(), which holds pages alone.
 */
#include "ui_test_support.h"

#include "ui/color_hex.h"
#include "ui/module_sub_page.h"
#include "ui/sub_sidebar_model.h"
#include "ui/y_button_style.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>

namespace yorvane {
namespace {

using test::rgba;
using test::sameColor;
using test::ScopedPreset;

TEST(YButtonStyle, ColoursFollowVariantTintAndEnabledFlag)
{
    {
        SCOPED_TRACE("primary in lightCalm, enabled and disabled");
        // Has to stand before the palette is read: p is a copy taken once, so it keeps the colours
        // of whichever preset is active at that moment.
        ScopedPreset preset(ThemePreset::lightCalm);
        const ThemePalette p = YTheme::palette();
        YButtonStyle style;
        EXPECT_PRED2(sameColor, style.labelColor(), rgba("#FFFFFF"));
        EXPECT_PRED2(sameColor, style.fillColor(), primaryActionOf(ThemePreset::lightCalm));
        EXPECT_PRED2(sameColor, style.borderColor(), withOpacity(primaryActionOf(ThemePreset::lightCalm), 0.92));
        // The same object is reused, so this also shows that the colour getters follow a later
        // change of state.
        style.setEnabled(false);
        EXPECT_PRED2(sameColor, style.labelColor(), p.textTertiary);
        EXPECT_PRED2(sameColor, style.fillColor(), withOpacity(YTheme::controlSurface(), 0.7));
        EXPECT_PRED2(sameColor, style.borderColor(), withOpacity(p.border, 0.72));
    }
    {
        SCOPED_TRACE("secondary in graphite");
        ScopedPreset preset(ThemePreset::graphite);
        const ThemePalette p = YTheme::palette();
        YButtonStyle style;
        style.setVariant(YButtonStyle::Secondary);
        EXPECT_PRED2(sameColor, style.labelColor(), p.textPrimary);
        EXPECT_PRED2(sameColor, style.fillColor(), YTheme::controlSurface());
        EXPECT_PRED2(sameColor, style.borderColor(), withOpacity(p.borderStrong, 0.58));
        style.setEnabled(false);
        // A disabled secondary fades less than a disabled primary: 0.82 of the control surface
        // here against 0.7 above.
        EXPECT_PRED2(sameColor, style.fillColor(), withOpacity(YTheme::controlSurface(), 0.82));
    }
    {
        SCOPED_TRACE("a tint is the accent of both variants; a secondary keeps the control fill");
        ScopedPreset preset(ThemePreset::dark);
        YButtonStyle style;
        style.setTint(QColor(QStringLiteral("#FF0000")));
        EXPECT_PRED2(sameColor, style.fillColor(), rgba("#FF0000"));
        EXPECT_PRED2(sameColor, style.borderColor(), rgba("#FF0000", 0.82));
        // The tint set earlier survives the change of variant, but moves from the fill to the
        // label.
        style.setVariant(YButtonStyle::Secondary);
        EXPECT_PRED2(sameColor, style.labelColor(), rgba("#FF0000"));
        EXPECT_PRED2(sameColor, style.fillColor(), YTheme::controlSurface());
    }
}

TEST(YButtonStyle, PressedLookOnlyWhileEnabled)
{
    ScopedPreset preset(ThemePreset::lightCalm);
    YButtonStyle style;
    // Kept from before the press as the baseline for the channel differences below.
    const QColor fill = style.fillColor();
    EXPECT_EQ(style.shownFillColor(), fill);
    style.setPressed(true);
    EXPECT_DOUBLE_EQ(style.brightness(), -0.07);
    EXPECT_DOUBLE_EQ(style.scale(), 0.985);
    const QColor pressed = style.shownFillColor();
    // The tolerance leaves room for rounding to 8 bits, where one step is 1/255, about 0.004. The
    // shift of 0.07 is about 18 such steps, so a missing shift would still fail.
    EXPECT_NEAR(pressed.redF(), fill.redF() - 0.07, 0.005) << "every channel darkens by the same amount";
    EXPECT_NEAR(pressed.blueF(), fill.blueF() - 0.07, 0.005);
    EXPECT_DOUBLE_EQ(pressed.alphaF(), fill.alphaF());
    // The press is not released here, so disabling alone must bring brightness back to 0 and scale
    // back to 1.
    style.setEnabled(false);
    EXPECT_DOUBLE_EQ(style.brightness(), 0.0);
    EXPECT_DOUBLE_EQ(style.scale(), 1.0);
    EXPECT_EQ(style.shownFillColor(), style.fillColor());

    // A channel already at its end stays there.
    style.setEnabled(true);
    // Black less 0.07 would give -0.07 per channel, outside the 0 to 1 range of QColor, so the
    // result has to be held at 0.
    style.setTint(QColor(0, 0, 0));
    EXPECT_EQ(style.shownFillColor().rgb(), QColor(0, 0, 0).rgb());
}

TEST(YButtonStyle, LargerControlsGetRounderAndRoomier)
{
    // Must run from smallest to largest, since each size is compared with the one before it. A new
    // size belongs at its place in that order.
    const QList<int> sizes{YButtonStyle::Mini, YButtonStyle::Small, YButtonStyle::Regular, YButtonStyle::Large,
                           YButtonStyle::ExtraLarge};
    for (qsizetype i = 1; i < sizes.size(); ++i) {
        SCOPED_TRACE(sizes[i]);
        const YButtonStyle::Metrics smaller = YButtonStyle::metrics(sizes[i - 1]);
        const YButtonStyle::Metrics m = YButtonStyle::metrics(sizes[i]);
        EXPECT_GT(m.radius, smaller.radius);
        EXPECT_GT(m.horizontalPadding, smaller.horizontalPadding);
        EXPECT_GT(m.verticalPadding, smaller.verticalPadding);
    }
    const YButtonStyle::Metrics unknown = YButtonStyle::metrics(42);
    const YButtonStyle::Metrics regular = YButtonStyle::metrics(YButtonStyle::Regular);
    EXPECT_DOUBLE_EQ(unknown.radius, regular.radius) << "an unknown size takes the regular one";
    EXPECT_DOUBLE_EQ(unknown.horizontalPadding, regular.horizontalPadding);
    EXPECT_DOUBLE_EQ(unknown.verticalPadding, regular.verticalPadding);
}

// The title repeats the id, so a test can expect the id wherever a title is read. Leaving out the
// group gives a page with no label at all, which is distinct from an empty label.
ModuleSubPage page(const char* id, std::optional<QString> group = std::nullopt)
{
    ModuleSubPage p;
    p.id = QString::fromLatin1(id);
    p.title = p.id;
    p.groupLabel = std::move(group);
    return p;
}

TEST(ModuleSubPages, OnlyNeighboursWithTheSameLabelShareAGroup)
{
    const QString a = QStringLiteral("A");
    struct Case {
        const char* name;
        QList<ModuleSubPage> pages;
        // Each pair holds the expected label and the number of pages in that group.
        QList<std::pair<std::optional<QString>, int>> groups;
    };
    // In the second case the page without a label splits the A pages, so the result is three
    // groups of 2, 1 and 1 pages rather than one A group of 3.
    const Case cases[] = {
        {"empty", {}, {}},
        {"A, A, none, A", {page("1", a), page("2", a), page("3"), page("4", a)}, {{a, 2}, {std::nullopt, 1}, {a, 1}}},
        {"none then A", {page("1"), page("2", a)}, {{std::nullopt, 1}, {a, 1}}},
        {"labels compare case-sensitively", {page("1", a), page("2", QStringLiteral("a"))},
         {{a, 1}, {QStringLiteral("a"), 1}}},
        {"no labels at all", {page("1"), page("2"), page("3")}, {{std::nullopt, 3}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QList<ModuleSubPageGroup> groups = groupSubPages(c.pages);
        // Stops the test on a mismatch, because the loop below indexes c.groups by the position in
        // groups.
        ASSERT_EQ(groups.size(), c.groups.size());
        // Runs on across the groups as an index into the flat input. For "A, A, none, A" the first
        // group uses 0 and 1, the second 2 and the third 3.
        qsizetype next = 0;
        for (qsizetype i = 0; i < groups.size(); ++i) {
            EXPECT_EQ(groups[i].label, c.groups[i].first);
            ASSERT_EQ(groups[i].pages.size(), c.groups[i].second);
            for (const ModuleSubPage& p : groups[i].pages)
                EXPECT_EQ(p, c.pages[next++]) << "page order is kept";
        }
    }
}

TEST(SubSidebarModel, HeadersLeadLabelledGroupsAndOnlyTheFirstGroupSitsHigh)
{
    const QString a = QStringLiteral("A");
    SubSidebarModel model;
    // Both testers are attached while the model is still empty, so they also watch the change made
    // by setPages.
    QAbstractItemModelTester entriesTester(model.entryModel());
    QAbstractItemModelTester pagesTester(model.pageModel());
    model.setPages(QList<ModuleSubPage>{page("1", a), page("2", a), page("3"), page("4", a)});

    struct Row {
        bool header;
        const char* text; // the label of a header, the page id of a row
        bool firstGroup;
    };
    // Four pages give six rows, as the two A runs each add a header and the page without a label
    // adds none. Page rows expect firstGroup to be false even inside the first group; only the
    // leading header carries it.
    const Row expected[] = {
        {true, "A", true}, {false, "1", false}, {false, "2", false},
        {false, "3", false}, {true, "A", false}, {false, "4", false},
    };
    const QList<SubSidebarEntry>& entries = model.entries();
    ASSERT_EQ(entries.size(), std::size(expected));
    for (qsizetype i = 0; i < entries.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(entries[i].isHeader, expected[i].header);
        EXPECT_EQ(entries[i].isHeader ? entries[i].label : entries[i].pageId, QString::fromLatin1(expected[i].text));
        EXPECT_EQ(entries[i].firstGroup, expected[i].firstGroup);
    }
    EXPECT_EQ(model.pageModel()->rowCount(), 4) << "the collapsed strip lists every page, without headers";

    // A group without a label first: the labelled group after it is not the first group.
    model.setPages(QList<ModuleSubPage>{page("1"), page("2", a)});
    // The rows are page 1, header A, page 2. The flag goes by the position of the group, so the
    // first header in the list can still have it unset.
    ASSERT_EQ(model.entries().size(), 3);
    EXPECT_TRUE(model.entries()[1].isHeader);
    EXPECT_FALSE(model.entries()[1].firstGroup);
}

TEST(SubSidebarModel, FollowsAPageSourceAndIgnoresPagesWhileItHasOne)
{
    const QString a = QStringLiteral("A");
    // Declared before the model that is given its address, so it is destroyed after that model.
    GadgetListModel<ModuleSubPage> source;
    source.setItems({page("1", a), page("2")});
    SubSidebarModel model;
    model.setPageSource(&source);
    ASSERT_EQ(model.entries().size(), 3);
    model.setPages(QVariantList{}); // a QML default of `pages` bound after the source
    EXPECT_EQ(model.pageModel()->rowCount(), 2) << "the source is the list";

    // The model picks up the insertion without another setPageSource call. Page 2 has no label and
    // separates the two A pages, so page 3 brings its own header: A, 1, 2, A, 3.
    source.insert(2, page("3", a));
    ASSERT_EQ(model.entries().size(), 5);
    EXPECT_TRUE(model.entries()[3].isHeader);
    EXPECT_EQ(model.entries()[4].pageId, QStringLiteral("3"));

    // No page of the source may linger. The only list passed to setPages so far was empty, so the
    // count is 0.
    model.setPageSource(nullptr);
    EXPECT_EQ(model.pageModel()->rowCount(), 0);
    model.setPages(QList<ModuleSubPage>{page("9")});
    EXPECT_EQ(model.pageModel()->rowCount(), 1) << "without a source, pages are read again";
}

TEST(SubSidebarModel, TakesPagesFromQmlObjectsAndFromValues)
{
    ModuleSubPage values = page("team", QStringLiteral("Company"));
    values.isComingSoon = true;
    // Mixes maps with a ModuleSubPage held in a variant. The maps also cover a group label that is
    // present but null, and keys that are left out.
    const QVariantList pages{
        QVariantMap{{"id", "general"}, {"title", "General"}, {"systemImage", "gearshape"}, {"groupLabel", QVariant()}},
        QVariant::fromValue(values),
        QVariantMap{{"id", "roles"}, {"title", "Roles"}, {"groupLabel", "Company"}},
    };
    SubSidebarModel model;
    model.setPages(pages);
    const QList<SubSidebarEntry>& entries = model.entries();
    // One row for general, one Company header, then team and roles. The two Company pages share a
    // header although one came as a value and the other as a map.
    ASSERT_EQ(entries.size(), 4);
    EXPECT_FALSE(entries[0].isHeader) << "a null group label is no group";
    EXPECT_EQ(entries[0].systemImage, QStringLiteral("gearshape"));
    EXPECT_TRUE(entries[1].isHeader);
    EXPECT_EQ(entries[1].label, QStringLiteral("Company"));
    EXPECT_EQ(entries[2].pageId, QStringLiteral("team"));
    EXPECT_TRUE(entries[2].isComingSoon);
    EXPECT_EQ(entries[3].pageId, QStringLiteral("roles"));
    // Rows reach QML by the gadget's property names.
    const QModelIndex row = model.entryModel()->index(2);
    // roleNames() maps numbers to names, so key() searches it backwards. An unknown name would
    // give 0, which is Qt::DisplayRole, and not an error.
    const int titleRole = model.entryModel()->roleNames().key("title");
    EXPECT_EQ(model.entryModel()->data(row, titleRole).toString(), QStringLiteral("team"));
}

} // namespace
} // namespace yorvane
