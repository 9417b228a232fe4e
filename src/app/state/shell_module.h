#pragma once

#include <QMetaType>
#include <QObject>
#include <QString>

namespace yorvane {

// One module of the shell as the sidebar, the rail, the top bar and the detail container show it. A new
// module is one row of the navigation's table and one host file.
struct ShellModule {
    Q_GADGET
    // The raw value NavigationState takes ("projects").
    Q_PROPERTY(QString module MEMBER module)
    // The English title, the key of its translation.
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString icon MEMBER icon)
    // The English title of the sidebar group it stands in.
    Q_PROPERTY(QString group MEMBER group)
    // Whether it is the first module of its group, where the sidebar puts the group's title.
    Q_PROPERTY(bool opensGroup MEMBER opensGroup)
    // The QML file of the app that makes its screen, relative to the shell's files; empty while this build
    // has no screen for it (the shell then shows its name and symbol).
    Q_PROPERTY(QString host MEMBER host)
    // A screen where the person types is made the first time and then kept while another module is shown,
    // so that leaving it loses nothing typed; any other screen is made afresh each time.
    Q_PROPERTY(bool keepsState MEMBER keepsState)

public:
    QString module;
    QString title;
    QString icon;
    QString group;
    bool opensGroup = false;
    QString host;
    bool keepsState = false;

    bool operator==(const ShellModule&) const = default;
};

} // namespace yorvane

Q_DECLARE_METATYPE(yorvane::ShellModule)
