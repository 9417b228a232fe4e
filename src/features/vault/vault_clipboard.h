#pragma once

#include <QString>

namespace yorvane {

// The desktop clipboard for the vault. A copied password carries the hint that tells clipboard histories to
// skip it, and leaves the clipboard after 30 seconds unless something else was copied since.
namespace VaultClipboard {

inline constexpr int secretLifetimeMs = 30'000;

void copyText(const QString& text);
void copySecret(const QString& secret);

} // namespace VaultClipboard

} // namespace yorvane
