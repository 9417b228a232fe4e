/*
 * Holds the inputs of the Workspace settings page and derives its texts and flags from them on
 * each read. The setters go through assignAndTell(), which stores a differing value and emits the
 * one changed() signal shared by the properties. Nothing derived is cached, so a getter cannot lag
 * behind its inputs.
 */
#include "features/workspace/workspace_page_presenter.h"

#include "core/days.h"
#include "features/kit/view_ids.h"
#include "features/workspace/workspace_rules.h"

#include <QTimeZone>

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {

// Both arguments must have the same type T, which needs operator==. The member is written before
// the signal, so slots that read the presenter back see the new value, and setting an equal value
// does not wake the bindings again.
template <class T> void assignAndTell(WorkspacePagePresenter* presenter, T& member, const T& value)
{
    if (member == value)
        return;
    member = value;
    Q_EMIT presenter->changed();
}

} // namespace

WorkspacePagePresenter::WorkspacePagePresenter(QObject* parent)
    : QObject(parent)
{
}

void WorkspacePagePresenter::setWorkspace(const Workspace& workspace)
{
    assignAndTell(this, workspace_, workspace);
}

void WorkspacePagePresenter::setDataMode(const QString& mode)
{
    assignAndTell(this, dataMode_, mode);
}

void WorkspacePagePresenter::setSignedIn(bool value)
{
    assignAndTell(this, signedIn_, value);
}

void WorkspacePagePresenter::setLoading(bool value)
{
    assignAndTell(this, loading_, value);
}

void WorkspacePagePresenter::setTypedName(const QString& name)
{
    assignAndTell(this, typedName_, name);
}

void WorkspacePagePresenter::setActionMessage(const QString& message)
{
    assignAndTell(this, actionMessage_, message);
}

void WorkspacePagePresenter::setLanguageCode(const QString& code)
{
    assignAndTell(this, languageCode_, code);
}

void WorkspacePagePresenter::setLocalePreferences(const LocalePreferences& locale)
{
    assignAndTell(this, locale_, locale);
}

QString WorkspacePagePresenter::workspaceId() const
{
    // The null id is passed on as no id at all, rather than as a UUID made of zeros.
    return viewIdText(workspace_.id.isNull() ? std::nullopt : std::optional<QUuid>(workspace_.id));
}

bool WorkspacePagePresenter::canSave() const
{
    return workspace::canSave(typedName_, workspace_.name, loading_, cloudData(), signedIn_);
}

QString WorkspacePagePresenter::saveLabel() const
{
    return loading_ ? u"Saving"_s : u"Save"_s;
}

QString WorkspacePagePresenter::saveSymbol() const
{
    return loading_ ? u"hourglass"_s : u"checkmark"_s;
}

QString WorkspacePagePresenter::iconSubtitle() const
{
    return canEditIcon() ? u"The icon is saved to your Yorvane Cloud workspace."_s
                         : u"Sign in to Yorvane Cloud to change the workspace icon."_s;
}

QString WorkspacePagePresenter::pillLabel() const
{
    // This follows the workspace's own sync mode, not dataMode_. It tests for local, whereas
    // modeText() tests for yorvaneCloud, so a further SyncMode value would need a decision in
    // both, and in pillTint().
    return workspace_.syncMode == SyncMode::local ? u"This computer only"_s : u"Across devices"_s;
}

QString WorkspacePagePresenter::pillTint() const
{
    return workspace_.syncMode == SyncMode::local ? u"warning"_s : u"success"_s;
}

QString WorkspacePagePresenter::modeText() const
{
    return workspace_.syncMode == SyncMode::yorvaneCloud ? u"Yorvane Cloud"_s : u"Local"_s;
}

QString WorkspacePagePresenter::createdText() const
{
    // The time zone is read at each call and is not one of the inputs that emit changed().
    return workspace::createdText(workspace_.createdAt, languageCode_, locale_, PersonTimeZone::current());
}

bool WorkspacePagePresenter::messageReportsSave() const
{
    return workspace::reportsSave(actionMessage_, languageCode_);
}

} // namespace yorvane
