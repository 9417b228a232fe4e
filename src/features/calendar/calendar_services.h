#pragma once

// What the calendar page works with, as views hand it on: the backend's calendar store, the reader of the
// calendar files on this computer and the settings file that keeps which files and folders the person chose.
// The application makes one and gives it to the page's model (`CalendarIntegrationsModel { services:
// appState.calendar }`); QML holds it without seeing inside. Copies share the same services.

#include "platform/calendar_reader.h"
#include "platform/user_defaults.h"
#include "store/calendar_integration_store.h"

#include <QObject>
#include <QStringList>
// qqml.h, not only qqmlregistration.h: QML_VALUE_TYPE needs what Qt 6.4 declares there.
#include <QtQml/qqml.h>

#include <memory>

namespace yorvane {

class CalendarServices {
    Q_GADGET
    QML_VALUE_TYPE(calendarServices)

public:
    std::shared_ptr<CalendarIntegrationStore> store;
    std::shared_ptr<const CalendarReader> reader;
    std::shared_ptr<UserDefaults> settings;

    bool isNull() const { return !store || !reader || !settings; }
    bool operator==(const CalendarServices&) const = default;

    // The chosen files and folders, in the order they were chosen. Blocks on the settings file: off the GUI
    // thread.
    QStringList sources() const;
    // Adds `paths` (absolute local paths from a file chooser) that are not chosen yet; returns the whole list.
    QStringList addSources(const QStringList& paths) const;
    // Forgets the chosen `path` (as sources() gives it); returns the whole list that is left.
    QStringList removeSource(const QString& path) const;

    static QString sourcesKey();
};

} // namespace yorvane
