/*
 * Checks how notes are read from and written to JSON, and the label shown for a user. noteObject
 * gives the smallest JSON that decodes, and the tests add to it or break it; category supplies a
 * complete nested value. Between them the tests cover defaults, refusals and a full round trip.
 */
#include "core/json.h"
#include "model/y_note.h"
#include "support/printers.h"

#include <gtest/gtest.h>

namespace yorvane {
namespace {

QJsonObject noteObject(const char* scope)
{
    // Leaves out pinned, bodyFormat, source and position, so the defaults test sees what decoding
    // fills in.
    QJsonObject o = json::parseObject(R"({"id":"0f8fad5b-d9cb-469f-a165-70867728950e","body":"# Plan",
        "createdAt":"2026-01-01T00:00:00Z","updatedAt":"2026-01-01T00:00:00Z"})");
    o.insert("scope", QString::fromLatin1(scope));
    return o;
}

YNoteCategory category()
{
    YNoteCategory c;
    // New ids on each call, so two categories made here are not equal.
    c.id = QUuid::createUuid();
    c.projectId = QUuid::createUuid();
    c.name = "Ideas";
    c.slug = "ideas";
    c.position = 2;
    c.createdAt = c.updatedAt = QDateTime(QDate(2026, 1, 1), QTime(0, 0), Qt::UTC);
    return c;
}

TEST(NoteValues, DefaultsFollowTheScope)
{
    struct Case {
        const char* scope;
        YNoteSource source;
    };
    for (const Case& c : {Case{"project", YNoteSource::project}, Case{"task", YNoteSource::task},
                          Case{"personal", YNoteSource::personal}}) {
        SCOPED_TRACE(c.scope);
        const YNote note = YNote::fromJson(noteObject(c.scope));
        EXPECT_FALSE(note.pinned);
        EXPECT_EQ(note.bodyFormat, YNoteBodyFormat::markdown);
        EXPECT_EQ(note.source, c.source);
        EXPECT_EQ(note.position, std::nullopt);
    }
    // A source given in the JSON wins over the one the scope implies. A null position reads as
    // absent and is not written back, whereas the default body format is written out.
    QJsonObject mixed = noteObject("task");
    mixed.insert("source", "project");
    mixed.insert("position", QJsonValue::Null);
    const YNote note = YNote::fromJson(mixed);
    EXPECT_EQ(note.source, YNoteSource::project);
    EXPECT_FALSE(note.toJson().contains("position"));
    EXPECT_EQ(note.toJson().value("bodyFormat").toString(), "markdown");
}

TEST(NoteValues, RefusesBrokenNotes)
{
    const std::vector<std::pair<const char*, std::function<void(QJsonObject&)>>> cases{
        {"body format html", [](QJsonObject& o) { o.insert("bodyFormat", "html"); }},
        {"unknown scope", [](QJsonObject& o) { o.insert("scope", "team"); }},
        {"unknown source", [](QJsonObject& o) { o.insert("source", "Project"); }},
        {"no body", [](QJsonObject& o) { o.remove("body"); }},
        {"no updatedAt", [](QJsonObject& o) { o.remove("updatedAt"); }},
        {"category without slug",
         [](QJsonObject& o) {
             // A fault inside the nested category must fail the whole note instead of dropping the
             // category.
             QJsonObject c = category().toJson();
             c.remove("slug");
             o.insert("category", c);
         }},
    };
    for (const auto& [name, edit] : cases) {
        SCOPED_TRACE(name);
        // Built again for each case, so that faults do not add up.
        QJsonObject o = noteObject("project");
        edit(o);
        EXPECT_THROW(YNote::fromJson(o), DecodingError);
    }
}

TEST(NoteValues, FullNoteRoundTrips)
{
    YNote note = YNote::fromJson(noteObject("task"));
    note.taskId = QUuid::createUuid();
    note.projectId = QUuid::createUuid();
    note.title = "Plan";
    note.category = category();
    // The note holds the id beside the category itself; taking it from there keeps the two in
    // step.
    note.categoryId = note.category->id;
    note.pinned = true;
    note.position = 4;
    note.task = YNoteTaskSummary{QUuid::createUuid(), "Write", "in_progress", QUuid::createUuid()};
    note.createdByUserId = "user-1";
    note.updatedByUserId = "user-2";
    note.author = YNoteUserSummary{"user-1", "Ann", "ann@example.com", QStringLiteral("https://example.com/a.png")};
    note.updatedBy = YNoteUserSummary{"user-2", "", "bo@example.com", std::nullopt};
    EXPECT_EQ(YNote::fromJson(note.toJson()), note);

    YNote changedCategory = note;
    // One second's difference inside the category must make the notes unequal, so comparison has
    // to reach into nested values. addSecs returns a new time, hence the assignment.
    changedCategory.category->updatedAt = changedCategory.category->updatedAt.addSecs(1);
    EXPECT_NE(note, changedCategory);
}

TEST(NoteValues, UserDisplayLabel)
{
    // The outer parentheses keep the macro from splitting its arguments at the commas inside the
    // braces.
    EXPECT_EQ((YNoteUserSummary{"1", "  Ann \n", " ann@example.com ", std::nullopt}.displayLabel()), "Ann");
    // A name of whitespace only counts as missing. The address then stands in exactly as stored,
    // with its spaces, while a usable name is trimmed.
    EXPECT_EQ((YNoteUserSummary{"1", " \n\t ", " ann@example.com ", std::nullopt}.displayLabel()), " ann@example.com ");
}

} // namespace
} // namespace yorvane
