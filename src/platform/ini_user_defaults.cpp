/*
 * Stores user defaults through one QSettings object guarded by a mutex. Reads sync first to pick
 * up what other processes wrote, and changes sync afterwards to reach the file at once. The mutex
 * is not recursive, so methods that hold it read through textLocked() instead of text().
 */
#include "platform/ini_user_defaults.h"

#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace yorvane {

// The interface's destructor is defined here, so InMemoryUserDefaults needs this definition at
// link time too.
UserDefaults::~UserDefaults() = default;

IniUserDefaults::IniUserDefaults(const QString& path)
    : settings_(path, QSettings::IniFormat)
{
}

QString IniUserDefaults::defaultPath()
{
    // The generic config folder does not depend on the application name set in Qt, so the path
    // stays the same whatever that name is.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u"/Yorvane/user-defaults.ini"_s;
}

std::optional<QString> IniUserDefaults::textLocked(const QString& key) const
{
    // Another process (a second window's start) may have written since.
    settings_.sync();
    const QVariant value = settings_.value(key);
    // QSettings reads an unquoted value with commas, such as one edited by hand, as a list; that
    // counts as no text.
    if (!value.isValid() || value.typeId() != QMetaType::QString)
        return std::nullopt;
    return value.toString();
}

std::optional<QString> IniUserDefaults::text(const QString& key) const
{
    const std::lock_guard lock(mutex_);
    return textLocked(key);
}

void IniUserDefaults::setText(const QString& key, const QString& value)
{
    const std::lock_guard lock(mutex_);
    settings_.setValue(key, value);
    settings_.sync();
}

bool IniUserDefaults::flag(const QString& key) const
{
    const std::lock_guard lock(mutex_);
    settings_.sync();
    // The file keeps a flag as the word true or false, which toBool() turns back into a bool.
    return settings_.value(key, false).toBool();
}

void IniUserDefaults::setFlag(const QString& key, bool value)
{
    const std::lock_guard lock(mutex_);
    settings_.setValue(key, value);
    settings_.sync();
}

void IniUserDefaults::remove(const QString& key)
{
    const std::lock_guard lock(mutex_);
    // QSettings removes the keys below this one as well: removing "a" also takes "a/b".
    settings_.remove(key);
    settings_.sync();
}

bool IniUserDefaults::replaceTextIf(const QString& key,
                                    const std::function<bool(const std::optional<QString>&)>& condition,
                                    const QString& value)
{
    const std::lock_guard lock(mutex_);
    // The condition runs with mutex_ held, so it must not call back into this object, or it would
    // deadlock.
    if (!condition(textLocked(key)))
        return false;
    settings_.setValue(key, value);
    settings_.sync();
    return true;
}

} // namespace yorvane
