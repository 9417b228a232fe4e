#pragma once

#include "model/currency_code.h"
#include "model/locale_preferences.h"

#include <QObject>
// qqml.h, not only qqmlregistration.h: QML_FOREIGN names a helper that Qt 6.4 declares there.
#include <QtQml/qqml.h>

namespace yorvane {

// The model's locale values as QML value types of Yorvane.Localization: `Loc.localePreferences` and the
// properties typed with them are then known to the QML tooling, which otherwise sees an unknown type. The
// model library stays free of QML; these stand-ins only name the types for the registration.
struct LocalePreferencesValueType {
    Q_GADGET
    QML_FOREIGN(yorvane::LocalePreferences)
    QML_VALUE_TYPE(localePreferences)
};

struct CurrencyCodeValueType {
    Q_GADGET
    QML_FOREIGN(yorvane::CurrencyCode)
    QML_VALUE_TYPE(currencyCode)
};

} // namespace yorvane
