#pragma once

#include "app/state/account_context.h"
#include "app/state/backend_outcome.h"
#include "app/state/invite_links.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace yorvane {

// What the invite screen shows of an invite.
struct InvitePreview {
    InviteTargetKind kind = InviteTargetKind::unknown;
    QString inviteeEmail;
    // "pending", "accepted", "declined", "expired", "revoked" or "unknown".
    QString status;
    QString title;

    bool operator==(const InvitePreview&) const = default;
};

// The one invite being answered, opened from a link or a notification, and its preview.
class ActiveInviteState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application state owns the active invite.")
    Q_PROPERTY(bool open READ isOpen NOTIFY changed)
    // "enterprise", "project" or "unknown".
    Q_PROPERTY(QString kind READ kindText NOTIFY changed)
    Q_PROPERTY(bool loading READ isLoading NOTIFY changed)
    Q_PROPERTY(bool hasPreview READ hasPreview NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString inviteeEmail READ inviteeEmail NOTIFY changed)
    Q_PROPERTY(QString status READ status NOTIFY changed)
    Q_PROPERTY(QString message READ message NOTIFY changed)

public:
    explicit ActiveInviteState(AccountContext context, QObject* parent = nullptr);

    const std::optional<InviteRoute>& route() const { return route_; }
    const std::optional<InvitePreview>& preview() const { return preview_; }
    bool isOpen() const { return route_.has_value(); }
    QString kindText() const;
    bool isLoading() const { return loading_; }
    bool hasPreview() const { return preview_.has_value(); }
    QString title() const { return preview_ ? preview_->title : QString(); }
    QString inviteeEmail() const { return preview_ ? preview_->inviteeEmail : QString(); }
    QString status() const { return preview_ ? preview_->status : QString(); }
    const QString& message() const { return message_; }

    // Makes the route the open invite and loads its preview; a blank token changes nothing. Whether it
    // opened.
    bool open(const InviteRoute& route);
    Q_INVOKABLE void refresh();
    Q_INVOKABLE void close();
    // After a sign-in: the preview again, without the loading indicator.
    void reloadQuietly();
    // A sign-out keeps the invite on screen but stops what ran for it.
    void stopActivity();

    static QString errorText(const BackendFailure& failure, bool signedOut);

Q_SIGNALS:
    void changed();

private:
    void load(bool showLoading);

    AccountContext context_;
    std::optional<InviteRoute> route_;
    std::optional<InvitePreview> preview_;
    bool loading_ = false;
    QString message_;
    Generation loads_;
};

} // namespace yorvane
