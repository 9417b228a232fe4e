#include "model/current_locale.h"

#include <QReadWriteLock>

using namespace Qt::StringLiterals;

namespace yorvane {
namespace {

struct CurrentLocale {
    QReadWriteLock lock;
    QString id = u"en_GB"_s;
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
    locale.id = localeId;
}

QLocale currentQLocale()
{
    return QLocale(currentLocaleId().section(u'@', 0, 0));
}

} // namespace yorvane
