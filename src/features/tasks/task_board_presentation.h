#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace yorvane {

// What the task board's small views show: the status filter chips and the summary beside them, the empty
// and load-error states. Texts come translated for the language passed in, so that a binding that passes
// Loc.languageCode follows a change of language; colours take the theme's revision for the same reason.
// Filters are their raw values: "upcoming", "overdue", "completed".
class TaskBoardPresentation : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    Q_PROPERTY(QStringList statusFilters READ statusFilters CONSTANT)

public:
    explicit TaskBoardPresentation(QObject* parent = nullptr);

    // In the order the chips show them.
    QStringList statusFilters() const;

    // The filter's name as the summary token and the chips' tooltips show it, in English.
    Q_INVOKABLE QString filterTitle(const QString& filter) const;
    // The same, translated: the title of the regular chip and of the accessible summary.
    Q_INVOKABLE QString localizedFilterTitle(const QString& filter, const QString& languageCode) const;
    // The compact chip's shorter title: "Done" for the completed filter.
    Q_INVOKABLE QString compactChipTitle(const QString& filter, const QString& languageCode) const;
    Q_INVOKABLE QString filterSymbol(const QString& filter) const;
    Q_INVOKABLE QColor chipTint(const QString& filter, int themeRevision) const;
    // The summary token of the active filter: overdue stands out, the others stay quiet.
    Q_INVOKABLE QColor summaryTint(const QString& filter, int themeRevision) const;

    // "12 visible".
    Q_INVOKABLE QString visibleCountText(int count, const QString& languageCode) const;
    // The summary read as one sentence: "3 open tasks, 2 of 5 completed, 4 shown in Upcoming".
    Q_INVOKABLE QString summaryAccessibleText(int openCount, int doneCount, int totalCount, int visibleCount,
                                              const QString& filter, const QString& languageCode) const;
    // The composer's placeholder on a project's board: "Add a task to Site…".
    Q_INVOKABLE QString projectPlaceholder(const QString& projectName, const QString& languageCode) const;
    // Width of the progress fill: the done share of the bar, at least 7 points once there is a task.
    Q_INVOKABLE double progressFillWidth(int doneCount, int totalCount, double barWidth) const;

    // The empty state: a given text wins over the default of the filtered or unfiltered board.
    Q_INVOKABLE QString emptyStateTitle(bool filtered, const QString& given, const QString& languageCode) const;
    Q_INVOKABLE QString emptyStateMessage(bool filtered, const QString& given, const QString& languageCode) const;
    Q_INVOKABLE QString emptyStateSymbol(bool filtered, const QString& given) const;
};

} // namespace yorvane
