#pragma once

#include "platform/user_defaults.h"

#include <QSettings>

#include <mutex>

namespace yorvane {

// User defaults in an INI file (by default Yorvane/user-defaults.ini under the XDG config folder), written
// through at every change.
class IniUserDefaults : public UserDefaults {
public:
    explicit IniUserDefaults(const QString& path = defaultPath());

    static QString defaultPath();

    std::optional<QString> text(const QString& key) const override;
    void setText(const QString& key, const QString& value) override;
    bool flag(const QString& key) const override;
    void setFlag(const QString& key, bool value) override;
    void remove(const QString& key) override;
    bool replaceTextIf(const QString& key, const std::function<bool(const std::optional<QString>&)>& condition,
                       const QString& value) override;

private:
    std::optional<QString> textLocked(const QString& key) const;

    mutable std::mutex mutex_;
    mutable QSettings settings_;
};

} // namespace yorvane
