#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace yorvane {

// The settings pages' small decisions that hang on no page state: which enterprise content shows, what the
// palette buttons say, and the preset cards' fill and outline in the current theme.
class SettingsPresentation : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit SettingsPresentation(QObject* parent = nullptr);

    Q_INVOKABLE static bool showsCompanySection(bool hasMembership, bool hasCompanyAccount, bool companyAccountLoading);
    Q_INVOKABLE static QString paletteMessage(bool reset, bool signedIn);
    // `revision` (YTheme.revision) only makes a binding follow the theme.
    Q_INVOKABLE static QColor presetCardFill(int revision);
    Q_INVOKABLE static QColor presetCardStroke(int revision);
};

} // namespace yorvane
