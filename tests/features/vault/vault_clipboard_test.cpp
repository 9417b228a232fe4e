/*
 * Copies through the real application clipboard and checks both the mime data and the timed
 * clearing. It needs a running QGuiApplication, and its waits spin the event loop so that the
 * clearing can happen.
 */
#include "features/vault/vault_clipboard.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QTest>

using namespace Qt::StringLiterals;

namespace yorvane::test {
namespace {

TEST(VaultClipboardTest, ASecretCarriesTheHintAndLeavesOnlyWhileStillOnTheClipboard)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    ASSERT_NE(clipboard, nullptr);

    VaultClipboard::copySecret(u"s3cret"_s, 20);
    ASSERT_NE(clipboard->mimeData(), nullptr);
    EXPECT_EQ(clipboard->text(), u"s3cret"_s);
    EXPECT_EQ(clipboard->mimeData()->data(u"x-kde-passwordManagerHint"_s), QByteArrayLiteral("secret"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return clipboard->text().isEmpty(); }, 5000)) << "the secret is cleared";

    // Something copied since stays.
    VaultClipboard::copySecret(u"other"_s, 20);
    VaultClipboard::copyText(u"https://example.com"_s);
    // Waiting 60 against a delay of 20 lets a clearing left over from the replaced secret come due
    // before the address is checked.
    QTest::qWait(60);
    EXPECT_EQ(clipboard->text(), u"https://example.com"_s);
    EXPECT_TRUE(clipboard->mimeData()->data(u"x-kde-passwordManagerHint"_s).isEmpty()) << "plain text carries no hint";
}

} // namespace
} // namespace yorvane::test
