#pragma once

// The backend's JSON for the finance catalog and the provider icon search. Replies are read after the backend
// client has turned snake_case keys into camelCase (json::camelCaseKeys); decoding is strict by JSON type, a
// missing required key fails the whole reply, optional keys may be missing or null, other keys are ignored.
// Request bodies are written with the keys exactly as named here.

#include "model/finance/finance_catalog_item.h"
#include "model/finance/finance_provider_icon_search_result.h"
#include "store/wire/wire_reply.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace yorvane {

// One catalog entry as the backend sends it, every field as text.
struct FinanceCatalogItemDTO {
    QString id;
    QString kind;
    QString source;
    QString key;
    QString label;
    std::optional<QString> iconKey;
    std::optional<QString> color;
    QString status;
    std::optional<QString> createdByUserId;
    std::optional<QString> createdAt;
    std::optional<QString> updatedAt;

    bool operator==(const FinanceCatalogItemDTO&) const = default;

    // Required: id, kind, source, key, label, status.
    static FinanceCatalogItemDTO fromJson(const QJsonObject& object);

    // Nothing when the id is not UUID text or the kind, source or status is not one of their raw values
    // (matched exactly, letter case included). A missing or unreadable date becomes the time of conversion.
    std::optional<YFinanceCatalogItem> toModel() const;
};

// Reply of the catalog listing of one kind.
using FinanceCatalogListResponseDTO = wire::ListReply<FinanceCatalogItemDTO, u"items">;

// Reply of the creation of a user entry.
using FinanceCatalogItemResponseDTO = wire::Reply<FinanceCatalogItemDTO, u"item">;

// Body that creates a user entry.
struct CreateFinanceCatalogItemBody {
    // The raw value of a YFinanceCatalogKind.
    QString kind;
    QString label;
    std::optional<QString> iconKey;
    std::optional<QString> color;

    bool operator==(const CreateFinanceCatalogItemBody&) const = default;

    // `iconKey` and `color` are left out when absent, never written as null.
    QJsonObject toJson() const;
};

// One hit of the provider icon search.
struct SimpleIconSearchResultDTO {
    QString key;
    QString label;
    QString slug;
    QString title;
    std::optional<QString> color;
    QString svgPath;
    std::optional<QString> source;
    QStringList categories;

    bool operator==(const SimpleIconSearchResultDTO&) const = default;

    // Required: key, label, slug, title, svgPath, categories (a list of texts).
    static SimpleIconSearchResultDTO fromJson(const QJsonObject& object);
    YFinanceProviderIconSearchResult toModel() const;
};

// Reply of the provider icon search.
struct SimpleIconSearchResponseDTO {
    std::optional<QDateTime> generatedAt;
    std::optional<QString> query;
    QList<SimpleIconSearchResultDTO> items;

    // `items` is required; `generatedAt` is read as the backend client reads dates, and an unreadable one fails
    // the reply.
    static SimpleIconSearchResponseDTO fromJson(const QJsonObject& object);
    // Every hit in the reply's order; nothing is dropped.
    QList<YFinanceProviderIconSearchResult> toModel() const;
};

} // namespace yorvane
