#pragma once

// Where a note list lives: under one task, in one project, or in the person's own space. Unlike the other
// list contexts it is only compared, never used as a hash key.

#include <QUuid>

#include <optional>

namespace yorvane {

class NoteListContext {
public:
    enum class Kind { task, project, personal };

    static NoteListContext task(const QUuid& taskId) { return {Kind::task, taskId}; }
    static NoteListContext project(const QUuid& projectId) { return {Kind::project, projectId}; }
    static NoteListContext personal() { return {Kind::personal, QUuid()}; }

    Kind kind() const { return kind_; }
    bool isTask() const { return kind_ == Kind::task; }
    bool isProject() const { return kind_ == Kind::project; }
    bool isPersonal() const { return kind_ == Kind::personal; }
    // The task of a task context, the project of a project context; nothing otherwise.
    std::optional<QUuid> taskId() const { return isTask() ? std::optional(id_) : std::nullopt; }
    std::optional<QUuid> projectId() const { return isProject() ? std::optional(id_) : std::nullopt; }

    // The same case and, for task and project, the same id.
    bool operator==(const NoteListContext&) const = default;

private:
    NoteListContext(Kind kind, const QUuid& id)
        : kind_(kind)
        , id_(id)
    {
    }

    Kind kind_;
    // Null for personal, so the defaulted comparison holds.
    QUuid id_;
};

} // namespace yorvane
