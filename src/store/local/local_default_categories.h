#pragma once

// The task categories a local task list gets without a user action, and the label comparison that tells
// whether two categories name the same thing. The context-taking operations run inside an operation (or the
// store's opening) on its context and commit nothing themselves: the surrounding transaction does.

#include "model/y_task_category.h"
#include "store/local/local_store_context.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <functional>

namespace yorvane {

class LocalDefaultCategories {
public:
    // The six categories a new list starts with, each with a new id and neither scope nor project: Turkish
    // labels when the system's first preferred language is Turkish, English otherwise.
    static QList<YTaskCategory> defaultCategories();
    // The labels for a list of preferred language tags (most preferred first).
    static QStringList defaultLabels(const QStringList& preferredLanguages);

    // The system's preferred languages (QLocale::uiLanguages() of the system locale). Tests replace the
    // source; an empty function restores the system's.
    static QStringList preferredLanguages();
    static void setPreferredLanguagesSource(std::function<QStringList()> source);

    // For a newly created project, called after its record is inserted: when its list shows no category
    // (neither its own nor legacy ones), inserts the defaults as categories of the project.
    static void seedDefaultCategoriesIfNeeded(LocalStoreContext& context, const QUuid& projectId);

    // Hands categories that belong to no list to the projects: the oldest project (createdAt, then the
    // upper-case id text) takes them over with their ids; every further project gets copies under new ids,
    // and its tasks that carried a legacy id carry the copy's id (and a new updatedAt). Without legacy
    // categories or without projects nothing changes.
    static void migrateLegacyTaskCategoriesIfNeeded(LocalStoreContext& context);
    // Whether the migration above would change anything (it only reads).
    static bool legacyTaskCategoryMigrationDue(LocalStoreContext& context);

    // Whether two of the labels have the same key (YTaskCategory::labelKey).
    static bool hasDuplicateCategoryLabels(const QList<YTaskCategory>& categories);
};

} // namespace yorvane
