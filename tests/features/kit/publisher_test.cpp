// The publisher the feature models share: one publication per operation however deep its scopes nest, and none
// for an operation that changed nothing.

#include "features/kit/publisher.h"

#include <gtest/gtest.h>

#include <QList>

namespace yorvane {
namespace {

// A model in small: a value and what its views were told, one entry per publication.
struct Published {
    int value = 0;
    QList<int> told;
    // The callback reads value when it runs, not when touch was called, so a late publication
    // records the newest value. It captures this and is therefore tied to this very object.
    Publisher publisher{[this] { told.append(value); }};

    void set(int v)
    {
        // The value is stored before the touch: outside a scope the touch publishes at once, and
        // the other order would record the old value.
        value = v;
        publisher.touch();
    }
};

TEST(Publisher, NestedScopesPublishOnceWhenTheOutermostEnds)
{
    Published model;
    {
        // The scope needs a name to last until the closing brace; an unnamed temporary would end
        // on this line.
        const Publisher::Scope outer(model.publisher);
        model.set(1);
        {
            const Publisher::Scope inner(model.publisher);
            model.set(2);
        }
        EXPECT_TRUE(model.told.isEmpty()) << "an inner scope does not publish";
        // Set after the inner scope ended but still inside the outer one, so the single entry is
        // 3, and 1 and 2 are not recorded.
        model.set(3);
    }
    EXPECT_EQ(model.told, QList<int>{3});

    {
        const Publisher::Scope again(model.publisher);
        model.set(4);
    }
    EXPECT_EQ(model.told, (QList<int>{3, 4})) << "the next operation publishes again";

    {
        const Publisher::Scope idle(model.publisher);
    }
    EXPECT_EQ(model.told, (QList<int>{3, 4})) << "an operation that changed nothing publishes nothing";
}

TEST(Publisher, ATouchOutsideAnyScopePublishesAtOnce)
{
    Published model;
    model.set(1);
    EXPECT_EQ(model.told, QList<int>{1});
    model.set(2);
    EXPECT_EQ(model.told, (QList<int>{1, 2}));
}

TEST(Publisher, OncePublishesWhatItsContinuationChanged)
{
    Published model;
    auto answered = model.publisher.once([&](int first, int second) {
        model.set(first);
        model.set(second);
    });
    // Both arguments reach the continuation, which sets 5 and then 6; the two touches give one
    // entry with the later value.
    answered(5, 6);
    EXPECT_EQ(model.told, QList<int>{6});

    auto unchanged = model.publisher.once([] {});
    unchanged();
    EXPECT_EQ(model.told, QList<int>{6}) << "a continuation that changed nothing publishes nothing";

    {
        const Publisher::Scope operation(model.publisher);
        // The same wrapped continuation runs a second time here: the name speaks of one
        // publication per run, not of a single run.
        answered(7, 8);
        EXPECT_EQ(model.told, QList<int>{6}) << "run inside an operation, it waits for the operation's end";
    }
    EXPECT_EQ(model.told, (QList<int>{6, 8}));
}

TEST(Publisher, SetDraftPublishesOnlyAChangedValue)
{
    Published model;
    QString draft;
    model.publisher.setDraft(draft, QStringLiteral("Rent"));
    EXPECT_EQ(draft, QStringLiteral("Rent"));
    // The callback records value, which stays 0 in this test, so the number of entries is what
    // tells whether the draft was published.
    EXPECT_EQ(model.told.size(), 1);
    model.publisher.setDraft(draft, QStringLiteral("Rent"));
    EXPECT_EQ(model.told.size(), 1) << "the same text again tells nobody";
}

} // namespace
} // namespace yorvane
