#pragma once

// The request methods the backend speaks, spelled once.

#include <QString>

namespace yorvane::http {

inline const QString get = QStringLiteral("GET");
inline const QString post = QStringLiteral("POST");
inline const QString patch = QStringLiteral("PATCH");
inline const QString put = QStringLiteral("PUT");
inline const QString del = QStringLiteral("DELETE");

} // namespace yorvane::http
