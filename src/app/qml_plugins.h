#pragma once

// The QML modules the window is made of, linked in statically; included once by each program that loads it.

#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(Yorvane_AppPlugin)
Q_IMPORT_QML_PLUGIN(Yorvane_KitPlugin)
Q_IMPORT_QML_PLUGIN(Yorvane_UIPlugin)
Q_IMPORT_QML_PLUGIN(Yorvane_LocalizationPlugin)
Q_IMPORT_QML_PLUGIN(Yorvane_AuthPlugin)
Q_IMPORT_QML_PLUGIN(Yorvane_ProjectsPlugin)
Q_IMPORT_QML_PLUGIN(Yorvane_PersonalPlugin)
Q_IMPORT_QML_PLUGIN(Yorvane_TasksPlugin)
Q_IMPORT_QML_PLUGIN(Yorvane_RoadmapPlugin)
Q_IMPORT_QML_PLUGIN(Yorvane_NotesPlugin)
Q_IMPORT_QML_PLUGIN(Yorvane_DocumentsPlugin)
Q_IMPORT_QML_PLUGIN(Yorvane_SettingsPlugin)
Q_IMPORT_QML_PLUGIN(Yorvane_ProfilePlugin)
Q_IMPORT_QML_PLUGIN(Yorvane_EnterprisePlugin)
Q_IMPORT_QML_PLUGIN(Yorvane_WeatherPlugin)
Q_IMPORT_QML_PLUGIN(Yorvane_HomePlugin)
Q_IMPORT_QML_PLUGIN(Yorvane_AgendaPlugin)
Q_IMPORT_QML_PLUGIN(Yorvane_VaultPlugin)
Q_IMPORT_QML_PLUGIN(Yorvane_FinancePlugin)
Q_IMPORT_QML_PLUGIN(Yorvane_AllTasksPlugin)
Q_IMPORT_QML_PLUGIN(Yorvane_WorkspacePlugin)
Q_IMPORT_QML_PLUGIN(Yorvane_CalendarPlugin)

namespace yorvane {

// Where the main window's QML lives.
inline constexpr const char* mainWindowUrl = "qrc:/qt-project.org/imports/Yorvane/App/qml/Main.qml";

} // namespace yorvane
