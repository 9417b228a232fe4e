#pragma once

// The sections of the Finance board, the import targets of its CSV import, and what the section tabs and the
// action bar show for each.

#include "model/wire_enum.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <array>
#include <optional>
#include <utility>

namespace yorvane {

enum class FinanceSection { overview, income, expenses, subscriptions, investments, paymentHistory };

template <> struct WireStrings<FinanceSection> {
    static constexpr std::array table{std::pair{FinanceSection::overview, u"overview"},
                                      std::pair{FinanceSection::income, u"income"},
                                      std::pair{FinanceSection::expenses, u"expenses"},
                                      std::pair{FinanceSection::subscriptions, u"subscriptions"},
                                      std::pair{FinanceSection::investments, u"investments"},
                                      std::pair{FinanceSection::paymentHistory, u"paymentHistory"}};
    static constexpr const char* name = "a finance section";
};

enum class FinanceImportTarget { records, subscriptions };

template <> struct WireStrings<FinanceImportTarget> {
    static constexpr std::array table{std::pair{FinanceImportTarget::records, u"records"},
                                      std::pair{FinanceImportTarget::subscriptions, u"subscriptions"}};
    static constexpr const char* name = "a finance import target";
};

// One tab of the section strip.
struct FinanceSectionTab {
    Q_GADGET
    Q_PROPERTY(QString section MEMBER section CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString systemImage MEMBER systemImage CONSTANT)
    Q_PROPERTY(bool selected MEMBER selected CONSTANT)

public:
    // The section's raw value.
    QString section;
    // English; the view looks it up.
    QString title;
    QString systemImage;
    bool selected = false;

    bool operator==(const FinanceSectionTab&) const = default;
};

// The buttons of the action bar of a section.
struct FinanceSectionActions {
    Q_GADGET
    QML_VALUE_TYPE(financeSectionActions)
    Q_PROPERTY(bool hasImport MEMBER hasImport CONSTANT)
    Q_PROPERTY(QString importTarget MEMBER importTarget CONSTANT)
    Q_PROPERTY(QString importHint MEMBER importHint CONSTANT)
    Q_PROPERTY(bool hasExport MEMBER hasExport CONSTANT)

public:
    bool hasImport = false;
    // The target's raw value; empty without an import button.
    QString importTarget;
    // English; the view looks it up.
    QString importHint;
    bool hasExport = false;

    bool operator==(const FinanceSectionActions&) const = default;
};

namespace FinanceSections {

QString title(FinanceSection section);
QString systemImage(FinanceSection section);
// The tabs of `sections` in order; a tab is selected when its section is `selection`.
QList<FinanceSectionTab> tabs(const QList<FinanceSection>& sections, std::optional<FinanceSection> selection);
FinanceSectionActions actions(FinanceSection section);

} // namespace FinanceSections

} // namespace yorvane
