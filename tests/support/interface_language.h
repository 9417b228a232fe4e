#pragma once

// The interface's language as the views read it: the Loc singleton of a QML engine, for the tests that switch it
// as a change in the preferences does.

#include "localization/localization_environment.h"

#include <QQmlEngine>
#include <QtQml/qqml.h>

namespace yorvane::test {

inline LocalizationEnvironment* interfaceLanguage(QQmlEngine& engine)
{
    return engine.singletonInstance<LocalizationEnvironment*>(qmlTypeId("Yorvane.Localization", 1, 0, "Loc"));
}

} // namespace yorvane::test
