#pragma once

// The large account the benchmarks open, written through the store's own public operations: projects of 500
// tasks each (one in ten repeating weekly, every title its own, as people write them) imported as CSV, and,
// for the whole application, the finance records, vault records and notes of each project and of the person
// (years of them: three years of personal finance in two currencies up to today, hundreds of vault records and
// notes), and a project of 2,000 tasks (the board a drag reorders).

#include "task_csv_text.h"

#include "store/project_data_store.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QUuid>

namespace yorvane::bench {

constexpr int kTasksPerProject = 500;
constexpr int kLongBoardTasks = 2000;
constexpr const char* kLongBoardName = "Long board";
constexpr int kFinanceRecordsPerProject = 20;
constexpr int kPersonalFinanceRecords = 3000;
constexpr int kPersonalFinanceDays = 3 * 365;
constexpr int kPersonalVaultRecords = 400;
constexpr int kPersonalNotes = 600;
constexpr int kVaultRecordsPerProject = 2;
constexpr int kNotesPerProject = 5;
constexpr int kProjectsWithNotes = 20;

// The ids of the projects made, in order.
inline QList<QUuid> seedProjects(ProjectDataStore& store, int projects)
{
    QList<QUuid> ids;
    const QString csv = taskCsv(kTasksPerProject);
    for (int p = 0; p < projects; ++p) {
        const QUuid id = store.createProject(QUuid::createUuid(), QStringLiteral("Project %1").arg(p), ProjectMode::local).id;
        QString titled = csv;
        titled.replace(QStringLiteral("Task number "), QStringLiteral("Project %1 task ").arg(p));
        store.importTasksCSV(TaskListContext::project(id), titled);
        ids.append(id);
    }
    return ids;
}

namespace detail {

inline void seedFinance(ProjectDataStore& store, const FinanceContext& context, const QString& owner, int records)
{
    for (int i = 0; i < records; ++i) {
        CreateFinanceRecordBody body;
        body.id = QUuid::createUuid();
        body.context = context;
        body.type = i % 4 == 0 ? YFinanceRecordType::income : YFinanceRecordType::expense;
        body.title = QStringLiteral("%1 record %2").arg(owner).arg(i);
        body.amountMinor = 1000 + qint64(i) * 137 % 90000;
        body.currency = QStringLiteral("EUR");
        body.occurredOn = QStringLiteral("2026-%1-%2").arg(1 + i % 12, 2, 10, QLatin1Char('0')).arg(1 + i % 28, 2, 10, QLatin1Char('0'));
        store.createFinanceRecord(body);
    }
}

// The person's: spread evenly over the days up to `today`, the newest today, every fifth in dollars.
inline void seedPersonalFinance(ProjectDataStore& store, const QDate& today)
{
    for (int i = 0; i < kPersonalFinanceRecords; ++i) {
        CreateFinanceRecordBody body;
        body.id = QUuid::createUuid();
        body.context = FinanceContext::personal();
        body.type = i % 4 == 0 ? YFinanceRecordType::income : YFinanceRecordType::expense;
        body.title = QStringLiteral("Personal record %1").arg(i);
        body.amountMinor = 1000 + qint64(i) * 137 % 90000;
        body.currency = i % 5 == 0 ? QStringLiteral("USD") : QStringLiteral("EUR");
        body.occurredOn = today.addDays(-qint64(i) * kPersonalFinanceDays / kPersonalFinanceRecords).toString(Qt::ISODate);
        store.createFinanceRecord(body);
    }
}

inline void seedVault(ProjectDataStore& store, const VaultContext& context, const QString& owner, int records,
                      bool mixed = false)
{
    constexpr YVaultRecordType kTypes[] = {YVaultRecordType::domain, YVaultRecordType::email, YVaultRecordType::social};
    for (int i = 0; i < records; ++i) {
        CreateVaultRecordBody body;
        body.id = QUuid::createUuid();
        body.context = context;
        body.type = mixed ? kTypes[i % 3] : YVaultRecordType::domain;
        body.name = QStringLiteral("%1-%2.example").arg(owner.toLower().replace(u' ', u'-')).arg(i);
        body.provider = QStringLiteral("Registrar %1").arg(i % 5);
        body.renewsAt = QStringLiteral("2027-%1-15").arg(1 + i % 12, 2, 10, QLatin1Char('0'));
        store.createVaultRecord(body);
    }
}

} // namespace detail

// Everything but the projects' tasks: finance and vault of every project, notes of the first projects, the
// person's years of finance, vault records and notes (dated up to `today`), and the long board.
inline void seedAccountRecords(ProjectDataStore& store, const QList<QUuid>& projects,
                               const QDate& today = QDate::currentDate())
{
    for (qsizetype p = 0; p < projects.size(); ++p) {
        const QString owner = QStringLiteral("Project %1").arg(p);
        detail::seedFinance(store, FinanceContext::project(projects.at(p)), owner, kFinanceRecordsPerProject);
        detail::seedVault(store, VaultContext::project(projects.at(p)), owner, kVaultRecordsPerProject);
        for (int n = 0; p < kProjectsWithNotes && n < kNotesPerProject; ++n)
            store.createNote(QUuid::createUuid(), NoteListContext::project(projects.at(p)),
                             QStringLiteral("Minutes of meeting %1, with **decisions** and a list:\n\n- one\n- two").arg(n),
                             std::nullopt, std::nullopt);
    }
    detail::seedPersonalFinance(store, today);
    detail::seedVault(store, VaultContext::personal(), QStringLiteral("Personal"), kPersonalVaultRecords, true);
    for (int n = 0; n < kPersonalNotes; ++n)
        store.createNote(QUuid::createUuid(), NoteListContext::personal(),
                         QStringLiteral("A personal note, number %1, with a few lines of text:\n\n- what was said\n"
                                        "- what is to be done, and by when")
                             .arg(n),
                         std::nullopt, std::nullopt);
    // The long board a drag reorders: the person's task list is on the cloud, so it is a project of its own.
    const QUuid board = store.createProject(QUuid::createUuid(), QString(kLongBoardName), ProjectMode::local).id;
    QString csv = taskCsv(kLongBoardTasks);
    csv.replace(QStringLiteral("Task number "), QStringLiteral("Board task "));
    store.importTasksCSV(TaskListContext::project(board), csv);
}

} // namespace yorvane::bench
