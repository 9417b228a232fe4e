#pragma once

#include "model/wire_enum.h"
#include "model/y_note_category.h"
#include "model/y_note_task_summary.h"
#include "model/y_note_user_summary.h"

#include <QDateTime>
#include <QHashFunctions>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QUuid>
#include <QVariant>

#include <array>
#include <optional>
#include <utility>

namespace yorvane {

// Where a note lives.
enum class YNoteScope { task, project, personal };

template <> struct WireStrings<YNoteScope> {
    static constexpr std::array table{std::pair{YNoteScope::task, u"task"}, std::pair{YNoteScope::project, u"project"},
                                      std::pair{YNoteScope::personal, u"personal"}};
    static constexpr const char* name = "a note scope";
};

// Where a note came from. The same three words as YNoteScope, in an order of its own.
enum class YNoteSource { project, task, personal };

template <> struct WireStrings<YNoteSource> {
    static constexpr std::array table{std::pair{YNoteSource::project, u"project"}, std::pair{YNoteSource::task, u"task"},
                                      std::pair{YNoteSource::personal, u"personal"}};
    static constexpr const char* name = "a note source";
};

// The source of a note that names none: the one spelled like its scope.
YNoteSource defaultNoteSource(YNoteScope scope);

enum class YNoteBodyFormat { markdown };

template <> struct WireStrings<YNoteBodyFormat> {
    static constexpr std::array table{std::pair{YNoteBodyFormat::markdown, u"markdown"}};
    static constexpr const char* name = "a note body format";
};

// The source filter of the project notes board; it has no JSON form.
enum class YProjectNotesSourceFilter { all, project, task };

template <> struct WireStrings<YProjectNotesSourceFilter> {
    static constexpr std::array table{std::pair{YProjectNotesSourceFilter::all, u"all"},
                                      std::pair{YProjectNotesSourceFilter::project, u"project"},
                                      std::pair{YProjectNotesSourceFilter::task, u"task"}};
    static constexpr const char* name = "a note source filter";
};

// A Markdown note of a task, a project or the personal space.
struct YNote {
    Q_GADGET
    Q_PROPERTY(QUuid id MEMBER id)
    Q_PROPERTY(QString scope READ scopeText)
    Q_PROPERTY(QVariant taskId READ taskIdValue)
    Q_PROPERTY(QVariant projectId READ projectIdValue)
    Q_PROPERTY(QVariant title READ titleValue)
    Q_PROPERTY(QString body MEMBER body)
    Q_PROPERTY(QVariant categoryId READ categoryIdValue)
    Q_PROPERTY(QVariant category READ categoryValue)
    Q_PROPERTY(bool pinned MEMBER pinned)
    Q_PROPERTY(QVariant position READ positionValue)
    Q_PROPERTY(QString source READ sourceText)
    Q_PROPERTY(QVariant task READ taskValue)
    Q_PROPERTY(QDateTime createdAt MEMBER createdAt)
    Q_PROPERTY(QDateTime updatedAt MEMBER updatedAt)
    Q_PROPERTY(QVariant author READ authorValue)
    Q_PROPERTY(QVariant updatedBy READ updatedByValue)

public:
    QUuid id;
    YNoteScope scope = YNoteScope::personal;
    std::optional<QUuid> taskId;
    std::optional<QUuid> projectId;
    // Only project notes of cloud projects carry a title.
    std::optional<QString> title;
    QString body;
    YNoteBodyFormat bodyFormat = YNoteBodyFormat::markdown;
    std::optional<QUuid> categoryId;
    std::optional<YNoteCategory> category;
    bool pinned = false;
    std::optional<qint64> position;
    YNoteSource source = YNoteSource::personal;
    std::optional<YNoteTaskSummary> task;
    QDateTime createdAt;
    QDateTime updatedAt;
    std::optional<QString> createdByUserId;
    std::optional<QString> updatedByUserId;
    std::optional<YNoteUserSummary> author;
    std::optional<YNoteUserSummary> updatedBy;

    bool operator==(const YNote&) const = default;

    // A missing body format is Markdown, a missing pin is false and a missing source follows the scope.
    static YNote fromJson(const QJsonObject& object);
    QJsonObject toJson() const;

    QString scopeText() const { return wireString(scope); }
    QString sourceText() const { return wireString(source); }
    QVariant taskIdValue() const;
    QVariant projectIdValue() const;
    QVariant titleValue() const;
    QVariant categoryIdValue() const;
    QVariant categoryValue() const;
    QVariant positionValue() const;
    QVariant taskValue() const;
    QVariant authorValue() const;
    QVariant updatedByValue() const;
};

// Equal notes hash alike: by the id and the time of the last change, which tell records and their versions
// apart; the other fields are left to operator==.
inline size_t qHash(const YNote& note, size_t seed = 0) noexcept
{
    return qHashMulti(seed, note.id, note.updatedAt);
}

} // namespace yorvane
