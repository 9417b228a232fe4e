#pragma once

#include "features/alltasks/alltasks_rules.h"
#include "model/y_project.h"
#include "model/y_task.h"
#include "store/overview_snapshot.h"

#include <QColor>
#include <QMetaType>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace yorvane {

// One All Tasks row as its view draws it: every text already translated, every cell decided, colours as theme
// token names. The view only lays it out; which cells a tab shows and how wide they are is the view's.
struct AllTasksRowEntry {
    Q_GADGET
    QML_VALUE_TYPE(allTasksRowEntry)

    Q_PROPERTY(QString itemId MEMBER itemId)
    Q_PROPERTY(QString kind MEMBER kind)
    Q_PROPERTY(QString tab MEMBER tab)
    Q_PROPERTY(bool compact MEMBER compact)
    Q_PROPERTY(int rowIndex MEMBER rowIndex)
    Q_PROPERTY(bool selected MEMBER selected)
    Q_PROPERTY(bool mutating MEMBER mutating)

    // "check" (a task), "toggle" (a reminder or payment of the reminders tab) or "icon".
    Q_PROPERTY(QString leading MEMBER leading)
    Q_PROPERTY(bool completed MEMBER completed)
    Q_PROPERTY(bool recurring MEMBER recurring)
    Q_PROPERTY(QString kindSymbol MEMBER kindSymbol)
    Q_PROPERTY(QString kindTint MEMBER kindTint)

    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(bool struck MEMBER struck)
    Q_PROPERTY(bool showsInProgress MEMBER showsInProgress)
    Q_PROPERTY(QString repeatText MEMBER repeatText)
    Q_PROPERTY(QString categoryLabel MEMBER categoryLabel)
    Q_PROPERTY(QColor categoryTint MEMBER categoryTint)
    Q_PROPERTY(QString assigneeText MEMBER assigneeText)
    Q_PROPERTY(bool showsReminderBadges MEMBER showsReminderBadges)
    Q_PROPERTY(bool hasSecondaryBadges MEMBER hasSecondaryBadges)
    Q_PROPERTY(QString kindLabel MEMBER kindLabel)
    Q_PROPERTY(QString sourceText MEMBER sourceText)
    Q_PROPERTY(QString sourceSymbol MEMBER sourceSymbol)
    Q_PROPERTY(QString sourceTint MEMBER sourceTint)
    Q_PROPERTY(QString providerText MEMBER providerText)

    // Empty text: the cell shows the dash.
    Q_PROPERTY(QString stateText MEMBER stateText)
    Q_PROPERTY(QString stateTint MEMBER stateTint)
    Q_PROPERTY(QString stateSymbol MEMBER stateSymbol)
    Q_PROPERTY(QString stateHelp MEMBER stateHelp)

    Q_PROPERTY(QString dateSymbol MEMBER dateSymbol)
    Q_PROPERTY(QString dateLine1 MEMBER dateLine1)
    Q_PROPERTY(QString dateLine2 MEMBER dateLine2)
    // What the compact cell writes beside its symbol: the second line, else the first; empty for a repeating
    // row, whose symbol says it alone.
    Q_PROPERTY(QString dateCompactText MEMBER dateCompactText)
    Q_PROPERTY(QString dateTint MEMBER dateTint)
    Q_PROPERTY(bool dateUrgent MEMBER dateUrgent)
    Q_PROPERTY(QString dateHelp MEMBER dateHelp)

    // Empty text: no checklist; both the checklist and the progress cells show the dash.
    Q_PROPERTY(QString checklistText MEMBER checklistText)
    Q_PROPERTY(QString checklistHelp MEMBER checklistHelp)
    Q_PROPERTY(QString checklistAccessibleText MEMBER checklistAccessibleText)
    Q_PROPERTY(QString percentText MEMBER percentText)
    Q_PROPERTY(double progress MEMBER progress)
    Q_PROPERTY(bool progressFull MEMBER progressFull)
    Q_PROPERTY(QString progressHelp MEMBER progressHelp)

    Q_PROPERTY(QString projectId MEMBER projectId)
    Q_PROPERTY(bool canOpenProject MEMBER canOpenProject)
    Q_PROPERTY(QString projectLabel MEMBER projectLabel)
    Q_PROPERTY(QString projectInitials MEMBER projectInitials)
    Q_PROPERTY(QString projectHelp MEMBER projectHelp)
    Q_PROPERTY(QString modeText MEMBER modeText)
    Q_PROPERTY(QString modeSymbol MEMBER modeSymbol)
    Q_PROPERTY(QString modeTint MEMBER modeTint)
    Q_PROPERTY(double modeDarkOpacity MEMBER modeDarkOpacity)
    Q_PROPERTY(QString modeHelp MEMBER modeHelp)

    // The group the row is listed in: its due day on the reminders tab, its time of day on the work tab.
    Q_PROPERTY(QString sectionKey MEMBER sectionKey)
    Q_PROPERTY(QString sectionTitle MEMBER sectionTitle)
    Q_PROPERTY(QString sectionSubtitle MEMBER sectionSubtitle)
    Q_PROPERTY(QString sectionSymbol MEMBER sectionSymbol)
    Q_PROPERTY(QString sectionTint MEMBER sectionTint)
    Q_PROPERTY(int sectionCount MEMBER sectionCount)
    // The first row of its group: the view draws the group's header above it.
    Q_PROPERTY(bool sectionStart MEMBER sectionStart)

public:
    QString itemId;
    QString kind;
    QString tab;
    bool compact = false;
    int rowIndex = -1;
    bool selected = false;
    bool mutating = false;

    QString leading;
    bool completed = false;
    bool recurring = false;
    QString kindSymbol;
    QString kindTint;

    QString title;
    bool struck = false;
    bool showsInProgress = false;
    QString repeatText;
    QString categoryLabel;
    QColor categoryTint;
    QString assigneeText;
    bool showsReminderBadges = false;
    bool hasSecondaryBadges = false;
    QString kindLabel;
    QString sourceText;
    QString sourceSymbol;
    QString sourceTint;
    QString providerText;

    QString stateText;
    QString stateTint;
    QString stateSymbol;
    QString stateHelp;

    QString dateSymbol;
    QString dateLine1;
    QString dateLine2;
    QString dateCompactText;
    QString dateTint;
    bool dateUrgent = false;
    QString dateHelp;

    QString checklistText;
    QString checklistHelp;
    QString checklistAccessibleText;
    QString percentText;
    double progress = 0.0;
    bool progressFull = false;
    QString progressHelp;

    QString projectId;
    bool canOpenProject = false;
    QString projectLabel;
    QString projectInitials;
    QString projectHelp;
    QString modeText;
    QString modeSymbol;
    QString modeTint;
    double modeDarkOpacity = 1.0;
    QString modeHelp;

    QString sectionKey;
    QString sectionTitle;
    QString sectionSubtitle;
    QString sectionSymbol;
    QString sectionTint;
    int sectionCount = 0;
    bool sectionStart = false;

    bool operator==(const AllTasksRowEntry&) const = default;
};

namespace alltasks {

// What a row is built from, beside the item: the list's choices and what the model knows of the item.
struct RowInput {
    Tab tab = Tab::personal;
    bool compact = false;
    QString today;
    QString languageCode = QStringLiteral("en");
    QString localeId = QStringLiteral("en_GB");
    bool twelveHour = false;
    int rowIndex = -1;
    bool selected = false;
    bool mutating = false;
    std::optional<YTask> taskDetail;
    std::optional<QString> categoryLabel;
    std::optional<QString> assigneeLabel;
    std::optional<YProject> project;
};

AllTasksRowEntry presentRow(const YOverviewItem& item, const RowInput& input);

// The date and time cell: icon, one or two lines, tint and whether the entry is overdue.
struct DateInfo {
    QString symbol;
    QString line1;
    std::optional<QString> line2;
    QString tint;
    bool urgent = false;
};
DateInfo dateInfo(const YOverviewItem& item, const QString& today, const QString& languageCode,
                  const QString& localeId, bool twelveHour);

// The first characters of the first two words, upper-cased ("2024 budget" → "2B"); "P" without a word.
QString projectInitials(const QString& name);
// The project's name as the row shows it: the item's project name, else where the item comes from.
QString projectLabel(const YOverviewItem& item);

} // namespace alltasks

} // namespace yorvane

Q_DECLARE_METATYPE(yorvane::AllTasksRowEntry)
