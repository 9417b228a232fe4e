#pragma once

#include "model/y_project.h"

#include <QMetaType>
#include <QObject>
#include <QString>

namespace yorvane {

// One card of the project list: the project and its task progress, so that a card follows a change of
// either through its own row.
struct ProjectListEntry {
    Q_GADGET
    Q_PROPERTY(yorvane::YProject project MEMBER project)
    // The id text views hand back to the model.
    Q_PROPERTY(QString projectId MEMBER projectId)
    // Whether the progress has been read (a project without task access has none).
    Q_PROPERTY(bool hasProgress MEMBER hasProgress)
    Q_PROPERTY(int done MEMBER done)
    Q_PROPERTY(int total MEMBER total)
    Q_PROPERTY(int percent MEMBER percent)

public:
    YProject project;
    QString projectId;
    bool hasProgress = false;
    int done = 0;
    int total = 0;
    int percent = 0;

    bool operator==(const ProjectListEntry&) const = default;
};

} // namespace yorvane

Q_DECLARE_METATYPE(yorvane::ProjectListEntry)
