#pragma once

namespace yorvane {

// The desktop's settings page for location services.
class LocationSettings {
public:
    virtual ~LocationSettings();

    // Whether this desktop has a page we know how to open.
    virtual bool canOpen() const = 0;
    virtual void open() = 0;
};

// GNOME's Settings on its Location page ("gnome-control-center location"), when that program is on PATH.
class DesktopLocationSettings : public LocationSettings {
public:
    bool canOpen() const override;
    void open() override;
};

} // namespace yorvane
