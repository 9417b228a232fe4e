#include "features/vault/vault_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace yorvane::VaultClipboard {

namespace {

// The mark password managers put on a secret; clipboard histories of the desktop do not keep such an entry.
const QString kPasswordHint = u"x-kde-passwordManagerHint"_s;

} // namespace

void copyText(const QString& text)
{
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(text);
}

void copySecret(const QString& secret, int lifetimeMs)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return;
    auto* data = new QMimeData;
    data->setText(secret);
    data->setData(kPasswordHint, QByteArrayLiteral("secret"));
    clipboard->setMimeData(data);
    QTimer::singleShot(lifetimeMs, clipboard, [clipboard, secret] {
        // Only our own copy goes: whatever the person copied since stays.
        if (clipboard->text() == secret)
            clipboard->clear();
    });
}

} // namespace yorvane::VaultClipboard
