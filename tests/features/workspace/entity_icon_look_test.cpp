/*
 * Checks what EntityIconLook shows: an asset, a symbol, initials, or the uploaded image once its
 * bytes decode. Fetches run through FakeIconActions, whose log counts them and whose heldImage
 * lets a test answer late or out of order. Asset lookups are counted for the whole process, so a
 * test compares with the count it started from. The last two tests go to IconProvider directly and
 * check that the built-in names resolve, and that the default ones differ when drawn.
 */
#include "fake_icon_actions.h"
#include "features/workspace/entity_icon_asset_registry.h"
#include "features/workspace/entity_icon_look.h"
#include "features/workspace/entity_icon_presentation.h"
#include "support/printers.h"
#include "ui/icon_provider.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QTimeZone>

using namespace Qt::StringLiterals;

namespace yorvane {
namespace {

const QString kId = u"5b0e6c4e-3f1d-4c55-9c1a-0b7f0d7e8a11"_s;

QByteArray pngBytes(int side)
{
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "png");
    return bytes;
}

// An updatedMs of 0 leaves customUpdatedAt unset, so a test that needs an upload time has to pass
// another value.
EntityIconState iconOf(EntityIconMode mode, std::optional<QString> key, std::optional<QString> colour = std::nullopt,
                       qint64 updatedMs = 0)
{
    EntityIconState icon;
    icon.mode = mode;
    icon.key = std::move(key);
    icon.colorHex = std::move(colour);
    if (updatedMs)
        icon.customUpdatedAt = QDateTime::fromMSecsSinceEpoch(updatedMs, QTimeZone::utc());
    return icon;
}

TEST(EntityIconLook, DrawsAnAssetASymbolOrTheInitials)
{
    struct Case {
        const char* name;
        EntityIconState icon;
        QString fallback;
        QString content, key, tint;
    };
    // A blank key gives way to the caller's fallback, but an unknown one does not: it stays in
    // key() and the content turns to initials. The tint is passed on as given, even when it is a
    // word like "red".
    const Case cases[] = {
        {"symbol", iconOf(EntityIconMode::defaultIcon, u"briefcase.fill"_s, u"#16A34A"_s), {}, u"symbol"_s,
         u"briefcase.fill"_s, u"#16A34A"_s},
        {"nothing set", EntityIconState::empty(), {}, u"symbol"_s, u"square.grid.2x2.fill"_s, u"#2F66F2"_s},
        {"caller's fallback", iconOf(EntityIconMode::defaultIcon, u"  "_s), u"folder.fill"_s, u"symbol"_s,
         u"folder.fill"_s, u"#2F66F2"_s},
        {"asset", iconOf(EntityIconMode::defaultIcon, u"Brand Logo"_s), {}, u"asset"_s, u"Brand Logo"_s, u"#2F66F2"_s},
        {"unknown key", iconOf(EntityIconMode::defaultIcon, u"no.such.symbol"_s, u"red"_s), {}, u"initials"_s,
         u"no.such.symbol"_s, u"red"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EntityIconLook look;
        look.setName(u"acme corp"_s);
        look.setIcon(c.icon);
        look.setFallbackSymbol(c.fallback);
        EXPECT_EQ(look.content(), c.content);
        EXPECT_EQ(look.key(), c.key);
        EXPECT_EQ(look.tintHex(), c.tint);
        // The initials are available in each row, whatever content is drawn.
        EXPECT_EQ(look.initials(), u"AC"_s);
    }
    EntityIconLook asset;
    asset.setIcon(iconOf(EntityIconMode::defaultIcon, u"Brand Logo"_s));
    // The url uses the normalised file name, while key() above keeps "Brand Logo" as it was set.
    EXPECT_EQ(asset.assetUrl(), u"qrc:/yorvane/icons/assets/brand_logo.svg"_s);
}

TEST(EntityIconLook, EachNameIsLookedUpOnceForTheProcess)
{
    // Other tests in the same process may have looked up names already, so only the difference
    // counts.
    const int before = EntityIconAssetRegistry::lookups();
    for (int i = 0; i < 200; ++i) {
        EntityIconLook look;
        // This name must not be used by another test: once it had been looked up, the count would
        // not rise here. The name has no asset, so the test also shows that a miss is remembered.
        look.setIcon(iconOf(EntityIconMode::defaultIcon, u"Once Only Asset"_s));
        EXPECT_EQ(look.content(), u"initials"_s);
    }
    EXPECT_EQ(EntityIconAssetRegistry::lookups(), before + 1);
    // An empty name is answered without a lookup, so the counter stays where it was.
    EXPECT_FALSE(EntityIconAssetRegistry::hasAsset(QString()));
    EXPECT_EQ(EntityIconAssetRegistry::lookups(), before + 1);
}

TEST(EntityIconLook, TheUploadedImageIsFetchedOncePerUpload)
{
    test::FakeIconActions actions;
    actions.image = pngBytes(32);
    EntityIconLook look;
    look.setActions(&actions);
    look.setEntityId(kId);
    look.setIcon(iconOf(EntityIconMode::custom, u"folder.fill"_s, std::nullopt, 1000));
    // Three setters ran, yet there is one fetch.
    EXPECT_EQ(actions.calls, QStringList{u"loadImage"_s});
    EXPECT_TRUE(look.showsCustomImage());
    EXPECT_EQ(actions.lastId, QUuid::fromString(kId));

    // A new colour or name only redraws; a new upload time fetches again.
    look.setIcon(iconOf(EntityIconMode::custom, u"folder.fill"_s, u"#DC2626"_s, 1000));
    look.setName(u"Renamed"_s);
    EXPECT_EQ(actions.calls.size(), 1);
    look.setIcon(iconOf(EntityIconMode::custom, u"folder.fill"_s, u"#DC2626"_s, 2000));
    // The time went from 1000 to 2000 with key and colour unchanged, so the upload time alone
    // caused this fetch.
    EXPECT_EQ(actions.calls.size(), 2);

    // Back to a default icon: nothing is fetched and the default look shows.
    look.setIcon(iconOf(EntityIconMode::defaultIcon, u"folder.fill"_s));
    EXPECT_EQ(actions.calls.size(), 2);
    EXPECT_FALSE(look.showsCustomImage());
    EXPECT_TRUE(look.customImage().isNull());
}

TEST(EntityIconLook, AFailedFetchKeepsTheDefaultLookAndALateAnswerIsDropped)
{
    test::FakeIconActions actions;
    EntityIconLook look;
    look.setActions(&actions);
    look.setEntityId(kId);
    struct Case {
        const char* name;
        QByteArray image;
        EntityIconActions::Failure failure;
    };
    const Case cases[] = {
        {"refused", {}, EntityIconFailure{u"HTTP 500: boom"_s, 500}},
        {"not an image", QByteArray("not an image"), std::nullopt},
    };
    qint64 time = 1000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        actions.image = c.image;
        actions.imageFailure = c.failure;
        // The time moves on with each row, 2000 and then 3000, so that each icon counts as a new
        // upload and is fetched.
        look.setIcon(iconOf(EntityIconMode::custom, u"star.fill"_s, std::nullopt, time += 1000));
        EXPECT_TRUE(look.customLoadFailed());
        EXPECT_FALSE(look.showsCustomImage());
        EXPECT_EQ(look.content(), u"symbol"_s);
        EXPECT_EQ(look.key(), u"star.fill"_s);
    }

    // The icon changed while a fetch ran: its answer belongs to the old upload.
    actions.holdImage = true;
    actions.imageFailure.reset();
    look.setIcon(iconOf(EntityIconMode::custom, {}, std::nullopt, 10'000));
    // The next fetch overwrites heldImage, so the first callback is copied to be called
    // afterwards.
    auto first = actions.heldImage;
    look.setIcon(iconOf(EntityIconMode::custom, {}, std::nullopt, 20'000));
    // The bytes are a valid image, so only their being outdated can keep them off the screen.
    first(pngBytes(16), std::nullopt);
    EXPECT_FALSE(look.showsCustomImage());
    actions.heldImage(pngBytes(16), std::nullopt);
    EXPECT_TRUE(look.showsCustomImage());

    // A look gone before the answer drops it.
    auto* gone = new EntityIconLook;
    gone->setActions(&actions);
    gone->setEntityId(kId);
    gone->setIcon(iconOf(EntityIconMode::custom, {}, std::nullopt, 30'000));
    auto late = actions.heldImage;
    delete gone;
    // There is nothing left to assert on; the check is that the callback returns without touching
    // the deleted look.
    late(pngBytes(16), std::nullopt);
}

TEST(EntityIconLook, TheTwelveDefaultIconsAreTwelveDifferentPictures)
{
    const QStringList keys = EntityIconPresentation::defaultIconKeys();
    ASSERT_EQ(keys.size(), 12);
    QList<QImage> drawn;
    for (const QString& key : keys) {
        bool found = false;
        // Same colour and size for each key, so two images can differ only by their shape. The
        // found flag reports a name that does not resolve, which a comparison of pictures could
        // miss.
        drawn.append(IconProvider::render(key, Qt::black, 24, &found));
        EXPECT_TRUE(found) << key.toStdString();
    }
    // Compares each pair once: 12 pictures give 66 comparisons.
    for (qsizetype i = 0; i < drawn.size(); ++i)
        for (qsizetype j = i + 1; j < drawn.size(); ++j)
            EXPECT_NE(drawn.at(i), drawn.at(j)) << keys.at(i).toStdString() << " looks like " << keys.at(j).toStdString();
}

TEST(EntityIconLook, EveryBuiltInSymbolAndFixedSymbolDraws)
{
    QStringList names = EntityIconPresentation::defaultIconKeys();
    names << u"square.grid.2x2.fill"_s << u"app.badge"_s << u"pencil"_s << u"photo"_s << u"checkmark.circle.fill"_s
          << u"checkmark.circle"_s << u"checkmark"_s << u"arrow.up.doc"_s << u"trash"_s << u"info.circle"_s
          << u"icloud.slash"_s << u"building.2"_s << u"hourglass"_s;
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        // Only the path is checked here; nothing is rendered.
        EXPECT_FALSE(IconProvider::filePath(name).isEmpty());
    }
    EXPECT_EQ(EntityIconPresentation::defaultIconKeys().size(), 12);
    EXPECT_EQ(EntityIconPresentation::defaultColorHexes().size(), 8);
}

} // namespace
} // namespace yorvane
