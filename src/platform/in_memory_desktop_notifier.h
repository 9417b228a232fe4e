#pragma once

#include "platform/desktop_notifier.h"

#include <QList>

namespace yorvane {

// The notifier of callers' tests: keeps what it was asked to show, in order.
class InMemoryDesktopNotifier : public DesktopNotifier {
public:
    void show(const DesktopNotification& notification) override { shown_.append(notification); }

    const QList<DesktopNotification>& shown() const { return shown_; }
    void clear() { shown_.clear(); }

private:
    QList<DesktopNotification> shown_;
};

} // namespace yorvane
