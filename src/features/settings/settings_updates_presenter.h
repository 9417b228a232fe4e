/*
 * Keeps the choices of an update page apart from their QML face: a free function maps one plain
 * struct to another and can run without a QObject, and a QObject class wraps it for bindings. QML
 * writes the input properties, whose setters rebuild the stored view, and the read-only properties
 * return fields of that view. One changed() signal serves all the properties, so any binding on
 * them is evaluated again after each real change of an input.
 */
#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace yorvane {

namespace settings {

// What the update controller publishes that the Updates page shows.
struct UpdatesInputs {
    // The presenter fills this struct by position, so a field added, moved or removed here needs
    // the same change in update().
    bool configured = false;
    // Enables the button only while no update action is visible; canStartUpdateDownload takes over
    // once one is.
    bool canCheckForUpdates = false;
    bool isUpdateActionVisible = false;
    bool canStartUpdateDownload = false;
    // Changes the row title alone; the icon, tint and button ignore it.
    bool isReadyToInstallOnQuit = false;
    // Used as the button label unchanged, and only while the update action is visible.
    QString updateActionTitle;
    // Compared character for character with one English sentence, so a translated or reworded
    // success message is marked as a warning.
    QString lastCheckMessage;
};

// The page's texts (English, looked up by the view), symbols and tints (theme token names).
struct UpdatesView {
    QString configurationText;
    QString pillLabel;
    QString pillTint;
    QString rowTitle;
    QString rowIconTint;
    QString buttonLabel;
    QString buttonIcon;
    QString buttonTint;
    // Comes from the download flag or the check flag, whichever fits the value of buttonDownloads.
    bool buttonEnabled = false;
    // Whether the button fetches the found update rather than checking for one.
    bool buttonDownloads = false;
    QString messageIcon;
    QString messageTint;

    // Defaulted, so a field added to the struct is compared without further work.
    bool operator==(const UpdatesView&) const = default;
};

UpdatesView updatesView(const UpdatesInputs& inputs);

} // namespace settings

// The Updates page's decisions: the configuration sentence and pill, the update row's title and button, and
// how the last message is marked.
class SettingsUpdatesPresenter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool configured MEMBER configured_ WRITE setConfigured NOTIFY changed)
    Q_PROPERTY(bool canCheckForUpdates MEMBER canCheck_ WRITE setCanCheckForUpdates NOTIFY changed)
    Q_PROPERTY(bool isUpdateActionVisible MEMBER actionVisible_ WRITE setUpdateActionVisible NOTIFY changed)
    Q_PROPERTY(bool canStartUpdateDownload MEMBER canDownload_ WRITE setCanStartUpdateDownload NOTIFY changed)
    Q_PROPERTY(bool isReadyToInstallOnQuit MEMBER readyOnQuit_ WRITE setReadyToInstallOnQuit NOTIFY changed)
    Q_PROPERTY(QString updateActionTitle MEMBER actionTitle_ WRITE setUpdateActionTitle NOTIFY changed)
    Q_PROPERTY(QString lastCheckMessage MEMBER lastMessage_ WRITE setLastCheckMessage NOTIFY changed)
    Q_PROPERTY(QString configurationText READ configurationText NOTIFY changed)
    Q_PROPERTY(QString pillLabel READ pillLabel NOTIFY changed)
    Q_PROPERTY(QString pillTint READ pillTint NOTIFY changed)
    Q_PROPERTY(QString rowTitle READ rowTitle NOTIFY changed)
    Q_PROPERTY(QString rowIconTint READ rowIconTint NOTIFY changed)
    Q_PROPERTY(QString buttonLabel READ buttonLabel NOTIFY changed)
    Q_PROPERTY(QString buttonIcon READ buttonIcon NOTIFY changed)
    Q_PROPERTY(QString buttonTint READ buttonTint NOTIFY changed)
    Q_PROPERTY(bool buttonEnabled READ buttonEnabled NOTIFY changed)
    Q_PROPERTY(bool buttonDownloads READ buttonDownloads NOTIFY changed)
    Q_PROPERTY(QString messageIcon READ messageIcon NOTIFY changed)
    Q_PROPERTY(QString messageTint READ messageTint NOTIFY changed)

public:
    explicit SettingsUpdatesPresenter(QObject* parent = nullptr);

    // The input properties name both MEMBER and WRITE: reads come straight from the field, writes
    // go through these setters. Without WRITE, moc would assign the field itself and view_ would
    // stay stale.
    void setConfigured(bool value);
    void setCanCheckForUpdates(bool value);
    void setUpdateActionVisible(bool value);
    void setCanStartUpdateDownload(bool value);
    void setReadyToInstallOnQuit(bool value);
    void setUpdateActionTitle(const QString& value);
    void setLastCheckMessage(const QString& value);

    // The getters from here on return parts of the stored view and compute nothing, so calling
    // them often from bindings is cheap.
    QString configurationText() const { return view_.configurationText; }
    QString pillLabel() const { return view_.pillLabel; }
    QString pillTint() const { return view_.pillTint; }
    QString rowTitle() const { return view_.rowTitle; }
    QString rowIconTint() const { return view_.rowIconTint; }
    QString buttonLabel() const { return view_.buttonLabel; }
    QString buttonIcon() const { return view_.buttonIcon; }
    QString buttonTint() const { return view_.buttonTint; }
    bool buttonEnabled() const { return view_.buttonEnabled; }
    bool buttonDownloads() const { return view_.buttonDownloads; }
    QString messageIcon() const { return view_.messageIcon; }
    QString messageTint() const { return view_.messageTint; }

Q_SIGNALS:
    void changed();

private:
    // The body is in the source file, so only code there can instantiate it for a new type.
    template <typename T>
    void set(T& field, const T& value);
    void update();

    bool configured_ = false;
    bool canCheck_ = false;
    bool actionVisible_ = false;
    bool canDownload_ = false;
    bool readyOnQuit_ = false;
    QString actionTitle_;
    QString lastMessage_;
    // Derived from the fields above and assigned only by update(); a new input must reach it by
    // that path.
    settings::UpdatesView view_;
};

} // namespace yorvane
