#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace yorvane {

// What the projects views derive from their inputs: layout breakpoints, who may reach which section and
// action, and every text built from pieces. Views bind to these and decide nothing themselves.
class ProjectsPresentation : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit ProjectsPresentation(QObject* parent = nullptr);

    // The id text of a project value, as the list model takes and publishes ids.
    Q_INVOKABLE static QString idText(const QVariant& project);
    // The six project sections in their order: { key, label, symbol }.
    Q_INVOKABLE static QVariantList teamSections();

    // ---- Module screen ----

    // 248 below 880, 280 below 1100, else 320.
    Q_INVOKABLE static double listWidth(double width);
    Q_INVOKABLE static bool listCompact(double width);
    Q_INVOKABLE static double detailWidth(double width, bool listCollapsed);

    // ---- Detail view ----

    // The share pane's width for a section area of `width`.
    Q_INVOKABLE static double sidePanelWidth(double width);
    // The section content's width beside an open (or closed) side panel; never negative.
    Q_INVOKABLE static double contentWidth(double width, bool panelOpen);
    // 12 below a content width of 720, else 16.
    Q_INVOKABLE static double contentPadding(double availableWidth, bool panelOpen);
    Q_INVOKABLE static double headerSidePadding(double availableWidth);
    Q_INVOKABLE static double headerTopPadding(double availableWidth);
    Q_INVOKABLE static bool headerCompact(double availableWidth);
    Q_INVOKABLE static bool headerIconOnly(double availableWidth);

    // Raw values of the tabs the user may open, in strip order.
    Q_INVOKABLE static QStringList visibleTabs(const QVariant& project);
    Q_INVOKABLE static QString correctedTab(const QString& selected, const QVariant& project);
    Q_INVOKABLE static QString tabTitle(const QString& tab);
    Q_INVOKABLE static QString tabSymbol(const QString& tab);
    Q_INVOKABLE static bool canAccessTasks(const QVariant& project);
    Q_INVOKABLE static bool canAccessNotes(const QVariant& project);
    // The share button: cloud projects, for every member.
    Q_INVOKABLE static bool showsShare(const QVariant& project);
    // The settings button: projects without access information, or owned by the user.
    Q_INVOKABLE static bool showsSettings(const QVariant& project);

    // ---- Dialog texts: each a whole sentence of the language, with the name put in unchanged ----

    Q_INVOKABLE static QString deleteTitle(const QString& projectName, const QString& languageCode);
    Q_INVOKABLE static QString moveTitle(const QString& projectName, bool toCloud, const QString& languageCode);
    Q_INVOKABLE static QString moveMessage(bool toCloud);

    // ---- Cards, tiles and the list pane ----

    // Up to two initials of the name's space-separated words, upper-cased; "?" for none.
    Q_INVOKABLE static QString initials(const QString& name);
    // The same colour for the same name everywhere.
    Q_INVOKABLE static QColor tileColor(const QString& name);
    Q_INVOKABLE static QString statusLabel(const QString& status);
    // The palette token that tints the status: "warning", "accent" or "success".
    Q_INVOKABLE static QString statusTint(const QString& status);
    // "—", "No tasks yet" or "5 tasks · 2 done", translated.
    Q_INVOKABLE static QString taskSummary(bool hasProgress, int done, int total, const QString& languageCode);
    // The filter bar's tabs: id, title and symbol of each.
    Q_INVOKABLE static QVariantList filters();
    Q_INVOKABLE static QString emptyFilterText(const QString& filter);
    Q_INVOKABLE static QString emptyFilterSymbol(const QString& filter);
    // "+2 more in Vault" under the first three linked companies; empty for three or fewer.
    Q_INVOKABLE static QString moreCompaniesText(int count, const QString& languageCode);
    Q_INVOKABLE static QString addCompanyTooltip(const QString& projectName, const QString& languageCode);
    Q_INVOKABLE static QString exportDialogMessage(const QString& mode);
};

} // namespace yorvane
