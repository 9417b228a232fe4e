#pragma once

#include <QColor>
#include <QObject>
#include <QString>

namespace yorvane {

// One card of the appearance page's preset grid: the preset, its English label and subtitle, whether it is
// the person's preset, and the colours of its miniature window.
struct SettingsPresetCard {
    Q_GADGET
    Q_PROPERTY(QString preset MEMBER preset)
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(QString subtitle MEMBER subtitle)
    Q_PROPERTY(bool selected MEMBER selected)
    Q_PROPERTY(QColor sidebar MEMBER sidebar)
    Q_PROPERTY(QColor background MEMBER background)
    Q_PROPERTY(QColor surface MEMBER surface)
    Q_PROPERTY(QColor border MEMBER border)
    Q_PROPERTY(QColor accent MEMBER accent)
    Q_PROPERTY(QColor textPrimary MEMBER textPrimary)
    Q_PROPERTY(QColor textSecondary MEMBER textSecondary)

public:
    QString preset;
    QString label;
    QString subtitle;
    bool selected = false;
    QColor sidebar;
    QColor background;
    QColor surface;
    QColor border;
    QColor accent;
    QColor textPrimary;
    QColor textSecondary;

    bool operator==(const SettingsPresetCard&) const = default;
};

// One row of the custom palette: the field, its English label and its colour text as stored.
struct SettingsPaletteRow {
    Q_GADGET
    Q_PROPERTY(QString key MEMBER key)
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(QString hex MEMBER hex)

public:
    QString key;
    QString label;
    QString hex;

    bool operator==(const SettingsPaletteRow&) const = default;
};

} // namespace yorvane
