#pragma once

#include <QString>

namespace yorvane {

// One pop-up of the desktop's notification service: from the application, with a headline and a body of
// plain text; `withSound` asks for the desktop's message sound where the service plays sounds.
struct DesktopNotification {
    QString title;
    QString body;
    bool withSound = false;

    bool operator==(const DesktopNotification&) const = default;
};

// Shows notifications on the desktop. Called on the GUI thread; never blocks and never fails: a desktop
// without a notification service simply shows nothing.
class DesktopNotifier {
public:
    virtual ~DesktopNotifier() = default;
    virtual void show(const DesktopNotification& notification) = 0;
};

} // namespace yorvane
