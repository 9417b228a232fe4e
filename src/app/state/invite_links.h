#pragma once

#include "model/y_invite_preview.h"

#include <QMap>
#include <QString>
#include <QUrl>

#include <optional>

namespace yorvane {

// Reading the links the desktop hands the application: invite links of our scheme and of the web application,
// and the items of a callback's query.
class InviteLinks {
public:
    // Query items by name; an item without a value is left out, a later item replaces an earlier one.
    static QMap<QString, QString> queryItems(const QUrl& url);
    // "enterprise", "workspace" or "company" anywhere name a company invite, else "project" a project invite.
    static YInviteTargetKind kind(const std::optional<QString>& value);
    // The invite a link opens, or nothing. A token is always one path segment of its own: "." and ".." would
    // walk out of the invite path when the token is put into a request, so they open nothing.
    static std::optional<YInviteRoute> route(const QUrl& url);
};

} // namespace yorvane
