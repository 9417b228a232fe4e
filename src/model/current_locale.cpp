/*
 * Holds one locale id and one optional number format for the whole process, both behind a single
 * read-write lock. The getters return copies made while the lock is held. They lock separately, so
 * a caller that reads the id and then the number format may see a change fall between the two.
 */
#include "model/current_locale.h"

#include <QReadWriteLock>

using namespace Qt::StringLiterals;

namespace yorvane {
namespace {

const QString defaultLocaleId = u"en_GB"_s;

struct CurrentLocale {
    QReadWriteLock lock;
    QString id = defaultLocaleId;
    std::optional<NumberFormatStyle> numberFormat;
};

CurrentLocale& current()
{
    static CurrentLocale instance;
    return instance;
}

} // namespace

QString currentLocaleId()
{
    CurrentLocale& locale = current();
    QReadLocker lock(&locale.lock);
    return locale.id;
}

void setCurrentLocaleId(const QString& localeId)
{
    CurrentLocale& locale = current();
    QWriteLocker lock(&locale.lock);
    locale.id = localeId.isEmpty() ? defaultLocaleId : localeId;
}

QLocale currentQLocale()
{
    // Cuts at the first "@": "de_DE@hours=h23" gives "de_DE", and an id without keywords passes
    // whole.
    return QLocale(currentLocaleId().section(u'@', 0, 0));
}

std::optional<NumberFormatStyle> currentNumberFormat()
{
    CurrentLocale& locale = current();
    QReadLocker lock(&locale.lock);
    return locale.numberFormat;
}

void setCurrentLocale(const QString& localeId, std::optional<NumberFormatStyle> numberFormat)
{
    CurrentLocale& locale = current();
    QWriteLocker lock(&locale.lock);
    locale.id = localeId.isEmpty() ? defaultLocaleId : localeId;
    // An empty id also drops a number format passed with it, so separators never outlive their
    // locale.
    locale.numberFormat = localeId.isEmpty() ? std::nullopt : numberFormat;
}

} // namespace yorvane
