/*
 * Defines a plain value type for a palette, copied and compared as a whole, whose colours Qt's
 * meta-object system can read and write by property name. It stores the colours as text and leaves
 * reading that text as a colour to its users.
 */
#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>

namespace yorvane {

// The person's custom palette: ten "#RRGGBB" texts (not checked). The defaults serve a palette built in
// code; reading JSON requires all ten keys.
struct CustomColorSet {
    // The macro ends in a private section, so the "public:" below is needed even though this is a
    // struct.
    Q_GADGET
    Q_PROPERTY(QString background MEMBER background)
    Q_PROPERTY(QString surface MEMBER surface)
    Q_PROPERTY(QString surfaceRaised MEMBER surfaceRaised)
    Q_PROPERTY(QString primaryText MEMBER primaryText)
    Q_PROPERTY(QString secondaryText MEMBER secondaryText)
    Q_PROPERTY(QString accent MEMBER accent)
    Q_PROPERTY(QString border MEMBER border)
    Q_PROPERTY(QString success MEMBER success)
    Q_PROPERTY(QString warning MEMBER warning)
    Q_PROPERTY(QString danger MEMBER danger)

public:
    QString background = QStringLiteral("#34383B");
    QString surface = QStringLiteral("#3E4246");
    QString surfaceRaised = QStringLiteral("#444A4F");
    QString primaryText = QStringLiteral("#D6D9DE");
    QString secondaryText = QStringLiteral("#A0A4AC");
    QString accent = QStringLiteral("#4F8AFF");
    QString border = QStringLiteral("#4C5158");
    QString success = QStringLiteral("#34D399");
    QString warning = QStringLiteral("#F5B040");
    QString danger = QStringLiteral("#F87171");

    // Compares the texts exactly, so "#4F8AFF" and "#4f8aff" count as different colours.
    bool operator==(const CustomColorSet&) const = default;

    static CustomColorSet fromJson(const QJsonObject& object);
    QJsonObject toJson() const;
};

} // namespace yorvane
