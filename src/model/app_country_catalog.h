#pragma once

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>

#include <optional>

namespace yorvane {

// One country: its upper-case ISO 3166 region code and its name in the locale the list was built for.
struct CountryOption {
    Q_GADGET
    Q_PROPERTY(QString code MEMBER code)
    Q_PROPERTY(QString name MEMBER name)

public:
    QString code;
    QString name;

    bool operator==(const CountryOption&) const = default;

    static CountryOption fromJson(const QJsonObject& object);
    QJsonObject toJson() const;
};

inline size_t qHash(const CountryOption& option, size_t seed = 0) { return qHashMulti(seed, option.code, option.name); }

struct AppCountryCatalog {
    // Every region ICU knows, named in `localeId` (the code where it has no name), sorted by name in the
    // current locale's order ignoring case, then by code. Built afresh on every call.
    static QList<CountryOption> options(const QString& localeId);
    // The option for a region code or a country name (either in any case); the first country for nothing
    // or blank; an option holding the trimmed text as code and name when nothing matches.
    static CountryOption option(const std::optional<QString>& codeOrName, const QString& localeId);
};

} // namespace yorvane
