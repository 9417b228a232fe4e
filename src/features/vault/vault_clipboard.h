#pragma once

#include <QString>

namespace yorvane {

// The desktop clipboard for the vault. A copied password carries the hint that tells clipboard histories to
// skip it, and leaves the clipboard after 30 seconds unless something else was copied since.
namespace VaultClipboard {

inline constexpr int secretLifetimeMs = 30'000;

void copyText(const QString& text);
// `lifetimeMs` is for tests; people get the 30 seconds.
void copySecret(const QString& secret, int lifetimeMs = secretLifetimeMs);

} // namespace VaultClipboard

} // namespace yorvane
