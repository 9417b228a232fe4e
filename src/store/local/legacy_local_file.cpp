/*
 * Turns the bytes of the older JSON data file into typed lists, or throws at the first thing that
 * does not fit. fromJson() decodes the lists first, then goes over the same raw JSON again to hold
 * its moments to a stricter form than the decoders ask for. The result is returned only when both
 * passes succeed, so a caller never gets half a file.
 */
#include "store/local/legacy_local_file.h"

#include "core/error.h"
#include "core/json.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>

#include <initializer_list>

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {

// The older file wrote whole seconds only; the domain decoders would also take a fraction, which this file
// never held, so such a text marks a file that is not what it claims to be.
bool isWholeSecondMoment(const QString& text)
{
    // Checks the form only: "2024-03-01T09:00:00Z" and "2024-03-01T09:00:00+02:00" match,
    // "2024-03-01T09:00:00.5Z" does not. Static, so the pattern is built once for all moments.
    static const QRegularExpression pattern(
        u"^\\d{4}-\\d{2}-\\d{2}T\\d{2}:\\d{2}:\\d{2}(Z|[+-]\\d{2}:\\d{2})$"_s);
    return pattern.match(text).hasMatch();
}

// A key that is absent, null or not text is passed over here; what is required is for the decoders
// to say. The error names the place by list, index and key, such as "tasks[2].dueAt".
void checkMoments(const QJsonObject& root, const QString& listKey, std::initializer_list<QStringView> momentKeys)
{
    const QJsonArray list = root.value(listKey).toArray();
    for (qsizetype i = 0; i < list.size(); ++i) {
        const QJsonObject object = list.at(i).toObject();
        for (QStringView key : momentKeys) {
            const QJsonValue value = object.value(key);
            if (value.isString() && !isWholeSecondMoment(value.toString()))
                throw DecodingError(u"%1[%2].%3"_s.arg(listKey).arg(i).arg(key),
                                    u"expected a date-time without fractional seconds"_s);
        }
    }
}

QMap<QString, QByteArray> decodeIcons(const QJsonObject& icons)
{
    QMap<QString, QByteArray> out;
    for (auto it = icons.begin(); it != icons.end(); ++it) {
        const QString key = u"icons."_s + it.key();
        if (!it.value().isString())
            throw DecodingError(key, u"expected base64 text"_s);
        // Without the abort option Qt skips characters outside the alphabet and returns whatever
        // bytes remain, so a damaged icon would pass as an image.
        const auto decoded = QByteArray::fromBase64Encoding(it.value().toString().toLatin1(),
                                                            QByteArray::AbortOnBase64DecodingErrors);
        if (!decoded)
            throw DecodingError(key, u"expected base64 text"_s);
        out.insert(it.key(), *decoded);
    }
    return out;
}

} // namespace

LegacyLocalDatabase LegacyLocalDatabase::fromJson(const QByteArray& bytes)
{
    const QJsonObject root = json::parseObject(bytes);
    LegacyLocalDatabase database;
    database.version = json::required<int>(root, u"version"_s);
    database.projects = json::required<QList<YProject>>(root, u"projects"_s);
    database.categories = json::required<QList<YTaskCategory>>(root, u"categories"_s);
    database.tasks = json::required<QList<YTask>>(root, u"tasks"_s);
    database.notes = json::required<QList<YNote>>(root, u"notes"_s);
    database.icons = decodeIcons(json::required<QJsonObject>(root, u"icons"_s));
    // These come after the decoding because toArray() and toObject() turn a wrong type into an
    // empty value, which would pass the check without a word.
    checkMoments(root, u"projects"_s, {u"createdAt", u"updatedAt", u"archivedAt"});
    checkMoments(root, u"tasks"_s, {u"createdAt", u"updatedAt", u"dueAt"});
    checkMoments(root, u"notes"_s, {u"createdAt", u"updatedAt"});
    return database;
}

} // namespace yorvane
