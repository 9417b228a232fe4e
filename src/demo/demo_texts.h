#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace yorvane {

// The fictional texts of the demo workspace, read from the data file compiled into the resources
// (data/demo_texts.json). Each list is in the order of the seeding's table it belongs to.
struct DemoTexts {
    struct Task {
        QString title;
        QString description;
    };
    struct Service {
        QString name;
        QString provider;
    };
    struct Asset {
        QString name;
        QString provider;
        QString url;
    };
    struct Document {
        QString name;
        QString text;
    };

    QString accountEmail;
    QString accountDisplayName;
    QString workspaceName;
    QString clientName;
    QString clientWebsiteUrl;
    QStringList projects;
    QList<QStringList> checklists;
    QList<Task> fixedProjectTasks;
    QList<Task> fixedPersonalTasks;
    QList<Task> generatedProjectTasks;
    QList<Task> generatedPersonalTasks;
    QStringList fixedProjectNotes;
    QStringList generatedNotes;
    QString personalNote;
    QStringList fixedRoadmapItems;
    QStringList generatedRoadmapItems;
    QStringList fixedFinanceRecords;
    QStringList generatedFinanceRecords;
    QList<Service> fixedSubscriptions;
    QList<Service> generatedSubscriptions;
    QList<Asset> fixedVaultRecords;
    QList<Asset> generatedVaultRecords;
    QList<Document> fixedDocuments;
    QList<Document> generatedDocuments;

    // The texts of the data file, read once. A file that lacks a key or holds a value of another type is a
    // fault of the build: DecodingError, naming the key.
    static const DemoTexts& shared();
    static DemoTexts fromJson(const QByteArray& json);
};

} // namespace yorvane
