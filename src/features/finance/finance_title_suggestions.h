#pragma once

// The saved-suggestions popover of the record title fields: which catalog item the typed title names (its
// glyph and colour lead the field), which items the popover offers for the typed text, and when the popover
// opens. The views bind a FinanceTitleSuggestionsModel; the rules are free functions for tests and benches.

#include "core/gadget_list_model.h"
#include "features/finance/finance_provider_icons.h"
#include "model/finance/finance_catalog_item.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace yorvane {

namespace FinanceTitleSuggestions {

constexpr qsizetype maximumRows = 8;

// The first item whose label equals the title when case and accents are ignored (the title is not trimmed).
std::optional<YFinanceCatalogItem> matchedItem(const QString& title, const QList<YFinanceCatalogItem>& items);
// The matched item's colour when it has a non-empty one, else the default.
QColor tint(const std::optional<YFinanceCatalogItem>& matched, const QColor& defaultTint);
// The first eight items for a blank title; else the items whose label, or failing that whose key, contains
// the trimmed title ignoring case and accents, in order, at most eight.
QList<YFinanceCatalogItem> filteredItems(const QString& title, const QList<YFinanceCatalogItem>& items);

} // namespace FinanceTitleSuggestions

// One row of the popover.
struct FinanceSuggestionRow {
    Q_GADGET
    Q_PROPERTY(QString itemId MEMBER itemId CONSTANT)
    Q_PROPERTY(QString label MEMBER label CONSTANT)
    Q_PROPERTY(QString sourceLine MEMBER sourceLine CONSTANT)
    Q_PROPERTY(yorvane::FinanceGlyph glyph MEMBER glyph CONSTANT)
    Q_PROPERTY(QColor tint MEMBER tint CONSTANT)
    Q_PROPERTY(bool hasTint READ hasTint CONSTANT)

public:
    QString itemId;
    QString label;
    // English ("System suggestion", "Saved by you"); the view looks it up.
    QString sourceLine;
    FinanceGlyph glyph;
    QColor tint;

    bool hasTint() const { return tint.isValid(); }
    const QString& id() const { return itemId; }
    bool operator==(const FinanceSuggestionRow&) const = default;
};

class FinanceTitleSuggestionsModel : public QObject {
    Q_OBJECT
    QML_ELEMENT

    // Inputs from the field's builder.
    Q_PROPERTY(QList<yorvane::YFinanceCatalogItem> items READ items WRITE setItems NOTIFY changed)
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY changed)
    Q_PROPERTY(QString fallbackSystemImage READ fallbackSystemImage WRITE setFallbackSystemImage NOTIFY changed)
    Q_PROPERTY(QColor defaultTint READ defaultTint WRITE setDefaultTint NOTIFY changed)
    // The text field's keyboard focus.
    Q_PROPERTY(bool focused READ focused WRITE setFocused NOTIFY changed)
    // Whether the popover is shown; the view writes false when it is dismissed.
    Q_PROPERTY(bool showsSuggestions READ showsSuggestions WRITE setShowsSuggestions NOTIFY changed)

    // What the field shows.
    Q_PROPERTY(bool hasItems READ hasItems NOTIFY changed)
    Q_PROPERTY(QColor tint READ tint NOTIFY changed)
    Q_PROPERTY(yorvane::FinanceGlyph glyph READ glyph NOTIFY changed)
    Q_PROPERTY(QColor iconTint READ iconTint NOTIFY changed)
    Q_PROPERTY(bool hasIconTint READ hasIconTint NOTIFY changed)
    // FinanceSuggestionRow rows.
    Q_PROPERTY(QAbstractListModel* rows READ rowModel CONSTANT)
    Q_PROPERTY(int rowCount READ rowCount NOTIFY changed)

public:
    explicit FinanceTitleSuggestionsModel(QObject* parent = nullptr);

    const QList<YFinanceCatalogItem>& items() const { return items_; }
    void setItems(const QList<YFinanceCatalogItem>& items);

    QString title() const { return title_; }
    void setTitle(const QString& title);
    QString fallbackSystemImage() const { return fallback_; }
    void setFallbackSystemImage(const QString& name);
    QColor defaultTint() const { return defaultTint_; }
    void setDefaultTint(const QColor& tint);
    bool focused() const { return focused_; }
    void setFocused(bool focused);
    bool showsSuggestions() const { return shows_; }
    void setShowsSuggestions(bool shows);

    bool hasItems() const { return !items_.isEmpty(); }
    QColor tint() const;
    // The glyph of the matched item (or of none).
    FinanceGlyph glyph() const;
    // The colour of the catalog icon: the matched item's non-empty colour (a blank one reads as the neutral
    // grey); invalid when the view's accent applies. Rows carry theirs the same way.
    QColor iconTint() const;
    bool hasIconTint() const { return iconTint().isValid(); }
    const QList<FinanceSuggestionRow>& rows() const { return rows_.items(); }
    QAbstractListModel* rowModel() { return &rows_; }
    int rowCount() const { return int(rows_.items().size()); }

    Q_INVOKABLE void toggle();
    // Chooses the popover's row: announces the item once, then closes.
    Q_INVOKABLE void choose(int row);

Q_SIGNALS:
    void changed();
    void selected(const yorvane::YFinanceCatalogItem& item);

private:
    void refresh();
    void openWhenFocused();

    QList<YFinanceCatalogItem> items_;
    QString title_;
    QString fallback_;
    QColor defaultTint_;
    bool focused_ = false;
    bool shows_ = false;
    std::optional<YFinanceCatalogItem> matched_;
    QList<YFinanceCatalogItem> filtered_;
    GadgetListModel<FinanceSuggestionRow> rows_;
};

} // namespace yorvane
