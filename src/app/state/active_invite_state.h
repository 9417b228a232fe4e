#pragma once

#include "app/state/account_context.h"
#include "app/state/backend_outcome.h"
#include "app/state/invite_links.h"
#include "model/y_invite_preview.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace yorvane {

// The words of the invite screen's preview card. English keys; the view passes them through the lookup.
namespace invite_card {
// "Workspace invite", "Project invite" or "Invite".
QString kindLine(const YInvitePreview& preview);
QString statusLabel(const YInvitePreview& preview);
// The offered role in words ("Owner", "Team Lead"); empty when none was offered.
QString roleLabel(const YInvitePreview& preview);
QString jobFunctionLabel(const YInvitePreview& preview);
// "Name <e-mail>", the name, or the e-mail; empty when the invite names no inviter.
QString inviterLabel(const YInvitePreview& preview);
// The palette role of the colour a notice on the invite screen takes: "success", "warning" or "info".
QString noticeTint(const QString& message);
} // namespace invite_card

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
    // Whether the title and the context are a name the backend sent, shown as written, rather than the program's
    // words for the kind, which are translated.
    Q_PROPERTY(bool titleIsName READ titleIsName NOTIFY changed)
    Q_PROPERTY(QString inviteeEmail READ inviteeEmail NOTIFY changed)
    Q_PROPERTY(QString status READ status NOTIFY changed)
    Q_PROPERTY(QString message READ message NOTIFY changed)
    // The preview card: the kind of the preview, its lines and the detail rows; an empty value leaves its row out.
    Q_PROPERTY(QString previewKind READ previewKind NOTIFY changed)
    Q_PROPERTY(QString kindLine READ kindLine NOTIFY changed)
    Q_PROPERTY(QString statusLabel READ statusLabel NOTIFY changed)
    Q_PROPERTY(QString statusTintRole READ statusTintRole NOTIFY changed)
    Q_PROPERTY(QString contextLabel READ contextLabel NOTIFY changed)
    Q_PROPERTY(QString roleLabel READ roleLabel NOTIFY changed)
    Q_PROPERTY(QString jobFunctionLabel READ jobFunctionLabel NOTIFY changed)
    Q_PROPERTY(QString inviterLabel READ inviterLabel NOTIFY changed)
    Q_PROPERTY(QDateTime expiresAt READ expiresAt NOTIFY changed)
    Q_PROPERTY(bool showsSections READ showsSections NOTIFY changed)
    Q_PROPERTY(yorvane::YProjectSectionPermissions sections READ sections NOTIFY changed)
    Q_PROPERTY(QString messageTintRole READ messageTintRole NOTIFY changed)

public:
    explicit ActiveInviteState(AccountContext context, QObject* parent = nullptr);

    const std::optional<YInviteRoute>& route() const { return route_; }
    const std::optional<YInvitePreview>& preview() const { return preview_; }
    bool isOpen() const { return route_.has_value(); }
    QString kindText() const;
    bool isLoading() const { return loading_; }
    bool hasPreview() const { return preview_.has_value(); }
    QString title() const { return preview_ ? preview_->title() : QString(); }
    bool titleIsName() const { return preview_ && !preview_->name().isEmpty(); }
    QString inviteeEmail() const { return preview_ ? preview_->inviteeEmail : QString(); }
    QString status() const { return preview_ ? wireString(preview_->status) : QString(); }
    const QString& message() const { return message_; }
    QString previewKind() const;
    QString kindLine() const { return preview_ ? invite_card::kindLine(*preview_) : QString(); }
    QString statusLabel() const { return preview_ ? invite_card::statusLabel(*preview_) : QString(); }
    QString statusTintRole() const { return preview_ ? inviteStatusTint(preview_->status) : QString(); }
    QString contextLabel() const { return preview_ ? preview_->contextLabel() : QString(); }
    QString roleLabel() const { return preview_ ? invite_card::roleLabel(*preview_) : QString(); }
    QString jobFunctionLabel() const { return preview_ ? invite_card::jobFunctionLabel(*preview_) : QString(); }
    QString inviterLabel() const { return preview_ ? invite_card::inviterLabel(*preview_) : QString(); }
    QDateTime expiresAt() const { return preview_ ? preview_->expiresAt.value_or(QDateTime()) : QDateTime(); }
    bool showsSections() const
    {
        return preview_ && preview_->kind == YInviteTargetKind::project && preview_->sections.has_value();
    }
    YProjectSectionPermissions sections() const
    {
        return preview_ ? preview_->sections.value_or(YProjectSectionPermissions()) : YProjectSectionPermissions();
    }
    QString messageTintRole() const { return invite_card::noticeTint(message_); }

    // Makes the route the open invite and loads its preview; a blank token changes nothing. Whether it
    // opened.
    bool open(const YInviteRoute& route);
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
    std::optional<YInviteRoute> route_;
    std::optional<YInvitePreview> preview_;
    bool loading_ = false;
    QString message_;
    Generation loads_;
};

} // namespace yorvane
