#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

namespace yorvane {

// One hit of the provider icon search: a brand with its icon drawn as one SVG path.
struct YFinanceProviderIconSearchResult {
    Q_GADGET
    Q_PROPERTY(QString key MEMBER key)
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(QString slug MEMBER slug)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QVariant color READ colorValue)
    Q_PROPERTY(QString svgPath MEMBER svgPath)
    Q_PROPERTY(QVariant source READ sourceValue)
    Q_PROPERTY(QStringList categories MEMBER categories)

public:
    // Also the hit's identity in a list.
    QString key;
    QString label;
    QString slug;
    QString title;
    std::optional<QString> color;
    QString svgPath;
    std::optional<QString> source;
    QStringList categories;

    bool operator==(const YFinanceProviderIconSearchResult&) const = default;
    // Found by argument-dependent lookup only, so it never hides another qHash of this namespace.
    friend size_t qHash(const YFinanceProviderIconSearchResult& result, size_t seed) noexcept;

    // Keys are the field names; `color` and `source` are optional and left out when absent.
    static YFinanceProviderIconSearchResult fromJson(const QJsonObject& object);
    QJsonObject toJson() const;

    QVariant colorValue() const;
    QVariant sourceValue() const;
};


} // namespace yorvane
