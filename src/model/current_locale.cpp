#include "model/current_locale.h"

#include <QLocale>
#include <QMutex>
#include <QMutexLocker>

namespace yorvane {

namespace {

struct Current {
    QMutex mutex;
    QString localeId;
    std::optional<NumberFormatStyle> numberFormat;
};

Current& current()
{
    static Current value;
    return value;
}

} // namespace

QString currentLocaleId()
{
    Current& c = current();
    {
        const QMutexLocker lock(&c.mutex);
        if (!c.localeId.isEmpty())
            return c.localeId;
    }
    return QLocale().name();
}

std::optional<NumberFormatStyle> currentNumberFormat()
{
    Current& c = current();
    const QMutexLocker lock(&c.mutex);
    return c.numberFormat;
}

void setCurrentLocale(const QString& localeId, std::optional<NumberFormatStyle> numberFormat)
{
    Current& c = current();
    const QMutexLocker lock(&c.mutex);
    c.localeId = localeId;
    c.numberFormat = localeId.isEmpty() ? std::nullopt : numberFormat;
}

} // namespace yorvane
