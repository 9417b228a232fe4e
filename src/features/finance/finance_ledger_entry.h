#pragma once

// The rows the investment and savings ledgers show, with their texts formatted once in C++. Labels are English
// source texts the views look up; amounts are formatted for the person's locale in the item's own currency.

#include <QString>
#include <QtQml/qqmlregistration.h>

namespace yorvane {

struct FinanceHoldingEntry {
    Q_GADGET
    QML_VALUE_TYPE(financeHoldingEntry)
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    Q_PROPERTY(QString assetName MEMBER assetName CONSTANT)
    // "Stock", "Crypto"… (English).
    Q_PROPERTY(QString classLabel MEMBER classLabel CONSTANT)
    // The ticker and chart symbols that are set, joined by two spaces.
    Q_PROPERTY(QString symbols MEMBER symbols CONSTANT)
    Q_PROPERTY(bool inSavings MEMBER inSavings CONSTANT)
    Q_PROPERTY(QString quantityText MEMBER quantityText CONSTANT)
    Q_PROPERTY(QString costText MEMBER costText CONSTANT)
    Q_PROPERTY(QString valueText MEMBER valueText CONSTANT)
    Q_PROPERTY(QString resultText MEMBER resultText CONSTANT)
    // "+1.5%" or "-3.0%"; empty when the backend gave no percentage.
    Q_PROPERTY(QString percentText MEMBER percentText CONSTANT)
    Q_PROPERTY(bool isLoss MEMBER isLoss CONSTANT)
    Q_PROPERTY(QString priceText MEMBER priceText CONSTANT)
    Q_PROPERTY(QString classSymbol MEMBER classSymbol CONSTANT)
    // The asset symbol alone ("ACME"); empty when none is set.
    Q_PROPERTY(QString ticker MEMBER ticker CONSTANT)
    Q_PROPERTY(QString avgBuyText MEMBER avgBuyText CONSTANT)
    // Month and day of the last manual price ("Mar 9"); empty when the price was never set by hand.
    Q_PROPERTY(QString priceUpdatedDay MEMBER priceUpdatedDay CONSTANT)

public:
    QString id;
    QString assetName;
    QString classLabel;
    QString symbols;
    bool inSavings = false;
    QString quantityText;
    QString costText;
    QString valueText;
    QString resultText;
    QString percentText;
    bool isLoss = false;
    QString priceText;
    QString classSymbol;
    QString ticker;
    QString avgBuyText;
    QString priceUpdatedDay;

    bool operator==(const FinanceHoldingEntry&) const = default;
};

struct FinanceGoalEntry {
    Q_GADGET
    QML_VALUE_TYPE(financeGoalEntry)
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(QString savedText MEMBER savedText CONSTANT)
    // Empty for a goal without a target.
    Q_PROPERTY(QString targetText MEMBER targetText CONSTANT)
    // Whole percent without the sign ("13"); empty without a target.
    Q_PROPERTY(QString percentText MEMBER percentText CONSTANT)
    // 0…1 for the bar's width only; the figures come from exact arithmetic.
    Q_PROPERTY(double progress MEMBER progress CONSTANT)
    // "yyyy-MM-dd"; empty for a goal without a target date.
    Q_PROPERTY(QString targetDate MEMBER targetDate CONSTANT)
    Q_PROPERTY(QString currency MEMBER currency CONSTANT)
    // Days in the person's date style; the due day is empty for a goal without a target date.
    Q_PROPERTY(QString dueDay MEMBER dueDay CONSTANT)
    Q_PROPERTY(QString addedDay MEMBER addedDay CONSTANT)
    Q_PROPERTY(QString updatedDay MEMBER updatedDay CONSTANT)

public:
    QString id;
    QString name;
    QString savedText;
    QString targetText;
    QString percentText;
    double progress = 0;
    QString targetDate;
    QString currency;
    QString dueDay;
    QString addedDay;
    QString updatedDay;

    bool operator==(const FinanceGoalEntry&) const = default;
};

// One buy, sell, deposit or spend in a detail panel's history.
struct FinanceLedgerMovementEntry {
    Q_GADGET
    QML_VALUE_TYPE(financeLedgerMovementEntry)
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    // "buy", "sell", "deposit" or "withdrawal".
    Q_PROPERTY(QString type MEMBER type CONSTANT)
    // "Buy", "Sell", "Deposit" or "Spend" (English).
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString amountText MEMBER amountText CONSTANT)
    // "2 × $10.00" for a trade; empty for savings.
    Q_PROPERTY(QString detail MEMBER detail CONSTANT)
    // "yyyy-MM-dd" in the person's zone.
    Q_PROPERTY(QString day MEMBER day CONSTANT)
    // The day for people, in the locale's medium style ("9 Mar 2025").
    Q_PROPERTY(QString dayLabel MEMBER dayLabel CONSTANT)
    Q_PROPERTY(QString note MEMBER note CONSTANT)
    // The backend's realized result of a sale; empty otherwise.
    Q_PROPERTY(QString realizedText MEMBER realizedText CONSTANT)
    Q_PROPERTY(bool isLoss MEMBER isLoss CONSTANT)

public:
    QString id;
    QString type;
    QString title;
    QString amountText;
    QString detail;
    QString day;
    QString dayLabel;
    QString note;
    QString realizedText;
    bool isLoss = false;

    bool operator==(const FinanceLedgerMovementEntry&) const = default;
};

} // namespace yorvane
