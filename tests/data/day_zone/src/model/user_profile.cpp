// Builds a profile from the device zone's id, decoded as UTF-8.
UserProfile fresh() { return {QString::fromUtf8(DeviceTimeZone::current().id())}; }
