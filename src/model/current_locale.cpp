#include "model/current_locale.h"

#include <QLocale>

namespace yorvane {

QString currentLocaleId() { return QLocale().name(); }

} // namespace yorvane
