/*
 * Turns the demo's JSON resource into one DemoTexts value that is kept for the rest of the
 * program. The first call of shared() opens the resource and hands its bytes to fromJson, which
 * walks the root object key by key; lists of objects go through readList with a small reader for
 * their element type, and lists of plain strings through texts(). A text that can't be decoded
 * ends the reading with an exception, so callers get a full set or none.
 */
#include "demo/demo_texts.h"

#include "core/json.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {

// T can't be deduced from the arguments, so callers name it; Read is deduced from the lambda. The
// list keeps the array's order, and an empty array gives an empty list.
template <class T, class Read> QList<T> readList(const QJsonObject& object, const QString& key, Read read)
{
    QList<T> out;
    for (const QJsonValue& value : json::required<QJsonArray>(object, key)) {
        // toObject() turns a non-object into an empty object. Checked here, an array such as ["a"]
        // is reported under its own key instead of as an element lacking its fields.
        if (!value.isObject())
            throw DecodingError(u"The demo texts' \""_s + key + u"\" must hold objects."_s);
        out.append(read(value.toObject()));
    }
    return out;
}

QList<DemoTexts::Task> tasks(const QJsonObject& object, const QString& key)
{
    return readList<DemoTexts::Task>(object, key, [](const QJsonObject& item) {
        // Filled by position: both fields are strings, so swapping these two lines would still
        // compile and exchange title and description.
        return DemoTexts::Task{json::required<QString>(item, u"title"_s),
                               json::required<QString>(item, u"description"_s)};
    });
}

QList<DemoTexts::Service> services(const QJsonObject& object, const QString& key)
{
    return readList<DemoTexts::Service>(object, key, [](const QJsonObject& item) {
        return DemoTexts::Service{json::required<QString>(item, u"name"_s),
                                  json::required<QString>(item, u"provider"_s)};
    });
}

QList<DemoTexts::Asset> assets(const QJsonObject& object, const QString& key)
{
    return readList<DemoTexts::Asset>(object, key, [](const QJsonObject& item) {
        return DemoTexts::Asset{json::required<QString>(item, u"name"_s), json::required<QString>(item, u"provider"_s),
                                json::required<QString>(item, u"url"_s)};
    });
}

QList<DemoTexts::Document> documents(const QJsonObject& object, const QString& key)
{
    return readList<DemoTexts::Document>(object, key, [](const QJsonObject& item) {
        return DemoTexts::Document{json::required<QString>(item, u"name"_s), json::required<QString>(item, u"text"_s)};
    });
}

QStringList texts(const QJsonObject& object, const QString& key)
{
    return json::required<QList<QString>>(object, key);
}

} // namespace

DemoTexts DemoTexts::fromJson(const QByteArray& bytes)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    // A failed parse leaves a null document, so this one test refuses both broken JSON and a root
    // that is an array.
    if (!document.isObject())
        throw DecodingError(u"The demo texts are no JSON object: "_s + error.errorString());
    const QJsonObject root = document.object();
    const auto account = json::required<QJsonObject>(root, u"account"_s);
    const auto client = json::required<QJsonObject>(root, u"client"_s);

    // Filled as a local value, so an exception from a later key leaves no half-read set behind.
    DemoTexts out;
    out.accountEmail = json::required<QString>(account, u"email"_s);
    out.accountDisplayName = json::required<QString>(account, u"displayName"_s);
    out.workspaceName = json::required<QString>(account, u"workspaceName"_s);
    out.clientName = json::required<QString>(client, u"name"_s);
    out.clientWebsiteUrl = json::required<QString>(client, u"websiteUrl"_s);
    out.projects = texts(root, u"projects"_s);
    // A list of lists: [["a","b"],["c"]] gives two checklists, of two titles and of one, in the
    // file's order.
    for (const QJsonValue& list : json::required<QJsonArray>(root, u"checklists"_s)) {
        QStringList titles;
        for (const QJsonValue& title : list.toArray())
            titles.append(title.toString());
        out.checklists.append(titles);
    }
    out.fixedProjectTasks = tasks(root, u"fixedProjectTasks"_s);
    out.fixedPersonalTasks = tasks(root, u"fixedPersonalTasks"_s);
    out.generatedProjectTasks = tasks(root, u"generatedProjectTasks"_s);
    out.generatedPersonalTasks = tasks(root, u"generatedPersonalTasks"_s);
    out.fixedProjectNotes = texts(root, u"fixedProjectNotes"_s);
    out.generatedNotes = texts(root, u"generatedNotes"_s);
    out.personalNote = json::required<QString>(root, u"personalNote"_s);
    out.fixedRoadmapItems = texts(root, u"fixedRoadmapItems"_s);
    out.generatedRoadmapItems = texts(root, u"generatedRoadmapItems"_s);
    out.fixedFinanceRecords = texts(root, u"fixedFinanceRecords"_s);
    out.generatedFinanceRecords = texts(root, u"generatedFinanceRecords"_s);
    out.fixedSubscriptions = services(root, u"fixedSubscriptions"_s);
    out.generatedSubscriptions = services(root, u"generatedSubscriptions"_s);
    out.fixedVaultRecords = assets(root, u"fixedVaultRecords"_s);
    out.generatedVaultRecords = assets(root, u"generatedVaultRecords"_s);
    out.fixedDocuments = documents(root, u"fixedDocuments"_s);
    out.generatedDocuments = documents(root, u"generatedDocuments"_s);
    return out;
}

const DemoTexts& DemoTexts::shared()
{
    // Initialised once, even when several threads call at the same time. If the lambda throws, the
    // static stays uninitialised and the next call reads the resource again.
    static const DemoTexts texts = [] {
        QFile file(u":/yorvane/demo/demo_texts.json"_s);
        if (!file.open(QIODevice::ReadOnly))
            throw DecodingError(u"The demo texts are missing from the program's resources."_s);
        return fromJson(file.readAll());
    }();
    return texts;
}

} // namespace yorvane
