#pragma once

// The data file of the first generation of the local store ("local-projects-v1.json"): one JSON object with
// the projects, categories, tasks (with their checklist items and completions), notes and project icons of a
// data scope. It is only ever read, once, into an empty store.

#include "model/y_note.h"
#include "model/y_project.h"
#include "model/y_task.h"
#include "model/y_task_category.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

namespace yorvane {

struct LegacyLocalDatabase {
    int version = 0;
    QList<YProject> projects;
    QList<YTaskCategory> categories;
    QList<YTask> tasks;
    QList<YNote> notes;
    // Image bytes by the key written in the file (the project id's upper-case text).
    QMap<QString, QByteArray> icons;

    // All or nothing: any key missing, any value of the wrong form, a moment with a fraction of a second or
    // an icon that is not base64 throws a DecodingError naming the place.
    static LegacyLocalDatabase fromJson(const QByteArray& bytes);
};

} // namespace yorvane
