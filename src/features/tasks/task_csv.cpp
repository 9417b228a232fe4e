#include "features/tasks/task_csv.h"

#include "core/error.h"
#include "core/ids.h"
#include "core/json.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace yorvane::TaskCsv {

namespace {

QString instant(const std::optional<QDateTime>& value) { return value ? json::isoMillis(*value) : QString(); }

bool startsLikeFormula(const QString& value)
{
    if (value.isEmpty())
        return false;
    const QChar first = value.front();
    return first == u'=' || first == u'+' || first == u'-' || first == u'@' || first == u'\t' || first == u'\r';
}

} // namespace

const QStringList& header()
{
    static const QStringList columns{u"id"_s,           u"title"_s,          u"status"_s,    u"description"_s,
                                     u"dueAt"_s,        u"recurrence"_s,     u"category"_s,  u"assigneeUserId"_s,
                                     u"position"_s,     u"checklistDone"_s,  u"checklistTotal"_s,
                                     u"createdAt"_s,    u"updatedAt"_s};
    return columns;
}

QString field(const QString& value, bool personText)
{
    QString text = personText && startsLikeFormula(value) ? u'\'' + value : value;
    if (text.contains(u',') || text.contains(u'"') || text.contains(u'\n') || text.contains(u'\r')) {
        text.replace(u"\""_s, u"\"\""_s);
        return u'"' + text + u'"';
    }
    return text;
}

QString row(const YTask& task, const std::optional<QString>& categoryLabel)
{
    const auto done = std::count_if(task.checklistItems.cbegin(), task.checklistItems.cend(),
                                    [](const YChecklistItem& item) { return item.done; });
    const QStringList fields{
        field(ids::lower(task.id), false),
        field(task.title, true),
        field(task.statusText(), false),
        field(task.description.value_or(QString()), true),
        field(instant(task.dueAt), false),
        field(task.recurrence.value_or(QString()), true),
        field(categoryLabel.value_or(QString()), true),
        field(task.assigneeUserId ? ids::lower(*task.assigneeUserId) : QString(), false),
        field(QString::number(task.position), false),
        field(QString::number(done), false),
        field(QString::number(task.checklistItems.size()), false),
        field(instant(task.createdAt), false),
        field(instant(task.updatedAt), false),
    };
    return fields.join(u',');
}

QString document(const QList<YTask>& tasks,
                 const std::function<std::optional<QString>(const std::optional<QUuid>&)>& categoryLabel)
{
    QString text = header().join(u',') + u'\n';
    for (const YTask& task : tasks)
        text += row(task, categoryLabel(task.categoryId)) + u'\n';
    return text;
}

QString readUtf8File(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Error(u"The file could not be opened: %1."_s.arg(file.errorString()));
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw Error(u"The file could not be read: %1."_s.arg(file.errorString()));
    // Stateless: a sequence cut off at the end of the file is an error, not something to wait for.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        throw Error(u"The file is not UTF-8 text. Save it with UTF-8 encoding and try again."_s);
    return text;
}

void writeFileAtomically(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw Error(u"The file could not be saved: %1."_s.arg(file.errorString()));
    if (file.write(bytes) != bytes.size() || !file.commit())
        throw Error(u"The file could not be saved: %1."_s.arg(file.errorString()));
}

} // namespace yorvane::TaskCsv
