/*
 * Checks how note, category and project-notes replies are read, and what JSON the create and
 * update bodies write. Reading has two stages with different strictness: fromJson throws
 * DecodingError for a missing required member or a wrong JSON type, while toModel takes members of
 * the right type and drops a record, or empties a field, whose value it can't use. The tests start
 * from minimal valid objects and change one thing per case, so a failure points at that change.
 * The fixture fixes the clock, because creation and update dates that are missing or unreadable
 * become the current time.
 */
#include "core/days.h"
#include "core/json.h"
#include "store/wire/note_wire.h"
#include "store/wire/reply_decoding.h"
#include "support/printers.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace yorvane {
namespace {

// Differs from every date sent in the replies below, so finding it in a model means that the
// fallback to the clock was used.
const QDateTime kNow(QDate(2026, 3, 1), QTime(9, 30), Qt::UTC);
const QUuid kNote = QUuid::fromString(QString("0f8fad5b-d9cb-469f-a165-70867728950e"));
const QUuid kProject = QUuid::fromString(QString("6f1c2a7e-3b1d-4c55-9a0e-2d5f7c9b1e40"));
const QUuid kTask = QUuid::fromString(QString("a3b9c1d2-0e4f-4a5b-8c6d-7e8f9a0b1c2d"));
const QUuid kCategory = QUuid::fromString(QString("99999999-8888-7777-6666-555555555555"));

// Parses only and leaves the keys alone, so text that goes from here to fromJson has to use
// camelCase.
QJsonObject object(const char* text) { return json::parseObject(QByteArray(text)); }

// Holds just the three members a note can't do without: taking out any one of id, scope or body
// makes decoding throw. Everything else has a default or may be absent.
QJsonObject minimalNote()
{
    return object(R"({"id":"0f8fad5b-d9cb-469f-a165-70867728950e","scope":"personal","body":"# Hi"})");
}

// All five members are required. Adding another required member to the DTO means adding it here
// too, or the tests that expect this category to decode will fail.
QJsonObject minimalCategory()
{
    return object(R"({"id":"99999999-8888-7777-6666-555555555555","projectId":"6f1c2a7e-3b1d-4c55-9a0e-2d5f7c9b1e40",
                      "name":"Designs","slug":"designs","position":2})");
}

// Gives each test its own fixed clock, which is current for as long as the test body runs.
class NoteWire : public ::testing::Test {
protected:
    // Hands over a pointer to a member of the fixture, not a copy of the clock.
    void SetUp() override { Clock::setCurrent(&clock_); }
    // Runs before the fixture is destroyed, so the pointer to clock_ is withdrawn while the clock
    // still exists.
    void TearDown() override { Clock::setCurrent(nullptr); }
    FixedClock clock_{kNow};
};

// Covers the strict stage. These faults throw instead of costing one record, so an edit belongs
// here only if it breaks a JSON type or removes a required member; a value that is merely unusable
// belongs in the conversion tests.
TEST_F(NoteWire, DecodingFailsTheWholeReply)
{
    using Edit = std::function<void(QJsonObject&)>;
    // Builds an edit that puts a damaged copy of a nested object into the note. The member is
    // captured by value and copied again on each call, so the valid original is never changed.
    // With "category", minimalCategory() and a lambda that removes "slug", the note gets a
    // category that is complete except for its slug.
    auto nested = [](const char* key, QJsonObject member, Edit edit) {
        return [=](QJsonObject& n) {
            QJsonObject m = member;
            edit(m);
            n.insert(QString::fromLatin1(key), m);
        };
    };
    // A complete task summary, so that removing its status is the only fault in that case.
    const QJsonObject task = object(R"({"id":"a3b9c1d2-0e4f-4a5b-8c6d-7e8f9a0b1c2d","title":"T","status":"todo"})");
    // A null id counts as a missing one. A fraction such as 0.5 is not accepted as a position. A
    // creation date sent as a number fails as well, although text that can't be read as a date is
    // accepted and becomes the current time: the JSON type is checked here, the content later.
    const std::vector<std::pair<const char*, Edit>> cases{
        {"no id", [](QJsonObject& n) { n.remove("id"); }},
        {"id null", [](QJsonObject& n) { n.insert("id", QJsonValue::Null); }},
        {"no scope", [](QJsonObject& n) { n.remove("scope"); }},
        {"no body", [](QJsonObject& n) { n.remove("body"); }},
        {"body as number", [](QJsonObject& n) { n.insert("body", 1); }},
        {"title as number", [](QJsonObject& n) { n.insert("title", 1); }},
        {"pinned as text", [](QJsonObject& n) { n.insert("pinned", "true"); }},
        {"position fractional", [](QJsonObject& n) { n.insert("position", 0.5); }},
        {"body format as number", [](QJsonObject& n) { n.insert("bodyFormat", 1); }},
        {"category as text", [](QJsonObject& n) { n.insert("category", "Designs"); }},
        {"category without slug", nested("category", minimalCategory(), [](QJsonObject& c) { c.remove("slug"); })},
        {"category position as text",
         nested("category", minimalCategory(), [](QJsonObject& c) { c.insert("position", "2"); })},
        {"task without status", nested("task", task, [](QJsonObject& t) { t.remove("status"); })},
        {"author email as number", nested("author", QJsonObject{{"id", "u"}}, [](QJsonObject& a) { a.insert("email", 3); })},
        {"updated by as array", [](QJsonObject& n) { n.insert("updatedBy", QJsonArray{}); }},
        {"created at as number", [](QJsonObject& n) { n.insert("createdAt", 1767323045); }},
    };
    // The same damaged note goes through all three replies that can carry one, so they can't drift
    // apart in strictness.
    for (const auto& [name, edit] : cases) {
        SCOPED_TRACE(name);
        QJsonObject note = minimalNote();
        edit(note);
        // The intact note in front shows that one bad element fails the entire list and is not
        // skipped.
        EXPECT_THROW(NoteListResponseDTO::fromJson({{"notes", QJsonArray{minimalNote(), note}}}), DecodingError);
        EXPECT_THROW(NoteResponseDTO::fromJson({{"note", note}}), DecodingError);
        EXPECT_THROW(ProjectNotesResponseDTO::fromJson({{"categories", QJsonArray{}}, {"notes", QJsonArray{note}}}),
                     DecodingError);
    }

    // Optional members are checked for type as well: a category may lack an icon or an archive
    // date, but a boolean icon or a numeric date throws.
    const std::vector<std::pair<const char*, Edit>> categoryCases{
        {"no id", [](QJsonObject& c) { c.remove("id"); }},
        {"no project id", [](QJsonObject& c) { c.remove("projectId"); }},
        {"name null", [](QJsonObject& c) { c.insert("name", QJsonValue::Null); }},
        {"no position", [](QJsonObject& c) { c.remove("position"); }},
        {"icon as boolean", [](QJsonObject& c) { c.insert("icon", true); }},
        {"archived at as number", [](QJsonObject& c) { c.insert("archivedAt", 5); }},
    };
    // Categories arrive alone or in a list beside the notes, and both ways must reject the same
    // faults.
    for (const auto& [name, edit] : categoryCases) {
        SCOPED_TRACE(name);
        QJsonObject category = minimalCategory();
        edit(category);
        EXPECT_THROW(NoteCategoryResponseDTO::fromJson({{"category", category}}), DecodingError);
        EXPECT_THROW(ProjectNotesResponseDTO::fromJson({{"categories", QJsonArray{category}}, {"notes", QJsonArray{}}}),
                     DecodingError);
    }

    // The members that wrap the data are required too. A missing "notes" or "categories" is an
    // error and not an empty list; an empty list has to be sent as [].
    EXPECT_THROW(NoteListResponseDTO::fromJson({}), DecodingError);
    EXPECT_THROW(NoteResponseDTO::fromJson({{"note", QJsonValue::Null}}), DecodingError);
    EXPECT_THROW(NoteCategoryResponseDTO::fromJson({}), DecodingError);
    EXPECT_THROW(ProjectNotesResponseDTO::fromJson({{"notes", QJsonArray{}}}), DecodingError);
    EXPECT_THROW(ProjectNotesResponseDTO::fromJson({{"categories", QJsonArray{}}}), DecodingError);
}

TEST_F(NoteWire, FullNoteReadsAlikeInSnakeAndCamelCase)
{
    // Besides ordinary values this holds several that conversion has to deal with: an id in
    // capitals, an unknown body format, a date that reads "nope", an assignee that is not a UUID,
    // padded names and ids, and an updater with a blank e-mail.
    const char* camel = R"({"note":{"id":"0F8FAD5B-D9CB-469F-A165-70867728950E","scope":"task",
        "taskId":"a3b9c1d2-0e4f-4a5b-8c6d-7e8f9a0b1c2d","projectId":"6f1c2a7e-3b1d-4c55-9a0e-2d5f7c9b1e40",
        "title":" Plan ","body":"- a\n- b","bodyFormat":"html","categoryId":"99999999-8888-7777-6666-555555555555",
        "category":{"id":"99999999-8888-7777-6666-555555555555","projectId":"6f1c2a7e-3b1d-4c55-9a0e-2d5f7c9b1e40",
          "name":"Designs","slug":"designs","icon":"doc","color":"#ff0000","position":2,
          "archivedAt":"2026-02-01T00:00:00Z","createdAt":"2026-01-01T00:00:00.5Z","updatedAt":"nope"},
        "pinned":true,"position":4,"source":"project",
        "task":{"id":"a3b9c1d2-0e4f-4a5b-8c6d-7e8f9a0b1c2d","title":"Ship","status":"blocked",
          "assigneeUserId":"not-a-user"},
        "createdAt":"2026-01-02T03:04:05Z","updatedAt":"2026-01-02T03:04:05.123Z",
        "createdByUserId":" u1 ","updatedByUserId":"u2",
        "author":{"id":"  u1\n","displayName":" Ann ","email":" ann@example.org ","avatarUrl":"https://a/b.png"},
        "updatedBy":{"id":"u2","email":"  "},"unknownKey":[1,2]}})";
    // The same values under snake_case keys. A member added to one text has to be added to the
    // other, since both are compared with a single expected note.
    const char* snake = R"({"note":{"id":"0F8FAD5B-D9CB-469F-A165-70867728950E","scope":"task",
        "task_id":"a3b9c1d2-0e4f-4a5b-8c6d-7e8f9a0b1c2d","project_id":"6f1c2a7e-3b1d-4c55-9a0e-2d5f7c9b1e40",
        "title":" Plan ","body":"- a\n- b","body_format":"html","category_id":"99999999-8888-7777-6666-555555555555",
        "category":{"id":"99999999-8888-7777-6666-555555555555","project_id":"6f1c2a7e-3b1d-4c55-9a0e-2d5f7c9b1e40",
          "name":"Designs","slug":"designs","icon":"doc","color":"#ff0000","position":2,
          "archived_at":"2026-02-01T00:00:00Z","created_at":"2026-01-01T00:00:00.5Z","updated_at":"nope"},
        "pinned":true,"position":4,"source":"project",
        "task":{"id":"a3b9c1d2-0e4f-4a5b-8c6d-7e8f9a0b1c2d","title":"Ship","status":"blocked",
          "assignee_user_id":"not-a-user"},
        "created_at":"2026-01-02T03:04:05Z","updated_at":"2026-01-02T03:04:05.123Z",
        "created_by_user_id":" u1 ","updated_by_user_id":"u2",
        "author":{"id":"  u1\n","display_name":" Ann ","email":" ann@example.org ","avatar_url":"https://a/b.png"},
        "updated_by":{"id":"u2","email":"  "},"unknown_key":[1,2]}})";

    YNote expected;
    // QUuid compares the value and not the spelling, so the id in capitals equals this lower-case
    // constant.
    expected.id = kNote;
    expected.scope = YNoteScope::task;
    expected.taskId = kTask;
    expected.projectId = kProject;
    // The title keeps its outer spaces; conversion doesn't tidy what the user typed.
    expected.title = QString(" Plan ");
    expected.body = "- a\n- b";
    // The reply says "html". A format that isn't known becomes markdown and does not cost the
    // note.
    expected.bodyFormat = YNoteBodyFormat::markdown;
    expected.categoryId = kCategory;
    YNoteCategory category;
    category.id = kCategory;
    category.projectId = kProject;
    category.name = "Designs";
    category.slug = "designs";
    category.icon = QString("doc");
    category.color = QString("#ff0000");
    category.position = 2;
    category.archivedAt = QDateTime(QDate(2026, 2, 1), QTime(0, 0), Qt::UTC);
    // The fraction ".5" in the reply is half a second, hence 500 milliseconds.
    category.createdAt = QDateTime(QDate(2026, 1, 1), QTime(0, 0, 0, 500), Qt::UTC);
    // The text "nope" is no date, so the fixed clock supplies the value.
    category.updatedAt = kNow;
    expected.category = category;
    expected.pinned = true;
    expected.position = 4;
    // The source is taken as sent even where it disagrees with the scope.
    expected.source = YNoteSource::project;
    // The assignee id "not-a-user" can't be read as a UUID. Only that field is emptied; the
    // summary itself stays.
    expected.task = YNoteTaskSummary{kTask, "Ship", "blocked", std::nullopt};
    expected.createdAt = QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5), Qt::UTC);
    expected.updatedAt = QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5, 123), Qt::UTC);
    // Unlike the id inside the author summary below, this one is kept with its spaces.
    expected.createdByUserId = QString(" u1 ");
    expected.updatedByUserId = QString("u2");
    expected.author = YNoteUserSummary{"u1", " Ann ", "ann@example.org", QString("https://a/b.png")};
    // An e-mail of blanks drops the whole summary, yet the separate updatedByUserId above
    // survives.
    expected.updatedBy = std::nullopt;

    for (const char* text : {camel, snake}) {
        SCOPED_TRACE(text);
        // Takes the raw text, so the folding of snake_case keys is part of what is checked.
        EXPECT_EQ(wire::decodeReply<NoteResponseDTO>(text).toModel(), expected);
    }
}

// Covers the lenient stage. All values here have the right JSON type, so decoding succeeds and the
// question is only whether the note is dropped, or kept with a field emptied or defaulted.
TEST_F(NoteWire, NoteConversion)
{
    // Kept says whether the edited note survives; check looks at it and is left empty where it
    // does not.
    struct Case {
        const char* name;
        std::function<void(QJsonObject&)> edit;
        bool kept;
        std::function<void(const YNote&)> check;
    };
    // Only an unusable id or scope drops the note, and the scope must match exactly: "Personal" is
    // not "personal". Faults in the category, the task summary, the author or the dates are
    // confined to their own field. An author without a display name is kept with an empty one, but
    // one without an id or e-mail is not.
    const Case cases[] = {
        {"scope with a capital", [](QJsonObject& n) { n.insert("scope", "Personal"); }, false, {}},
        {"scope outside the three", [](QJsonObject& n) { n.insert("scope", "team"); }, false, {}},
        {"id not a UUID", [](QJsonObject& n) { n.insert("id", "note-1"); }, false, {}},
        {"defaults", [](QJsonObject&) {}, true,
         [](const YNote& n) {
             // What a note with nothing but id, scope and body turns into. The source is taken
             // from the scope, both dates come from the clock, and position and title stay empty.
             EXPECT_EQ(n.bodyFormat, YNoteBodyFormat::markdown);
             EXPECT_FALSE(n.pinned);
             EXPECT_EQ(n.position, std::nullopt);
             EXPECT_EQ(n.source, YNoteSource::personal);
             EXPECT_EQ(n.createdAt, kNow);
             EXPECT_EQ(n.updatedAt, kNow);
             EXPECT_EQ(n.title, std::nullopt);
         }},
        {"task scope without source", [](QJsonObject& n) { n.insert("scope", "task"); }, true,
         [](const YNote& n) { EXPECT_EQ(n.source, YNoteSource::task); }},
        {"unknown source follows the scope",
         [](QJsonObject& n) {
             // The capital in "Task" makes the source unreadable. The scope is set to project so
             // that the result shows which rule applied: project means the scope was followed,
             // task would mean that the case of the letters was ignored.
             n.insert("scope", "project");
             n.insert("source", "Task");
         },
         true, [](const YNote& n) { EXPECT_EQ(n.source, YNoteSource::project); }},
        {"category id not a UUID", [](QJsonObject& n) { n.insert("categoryId", "designs"); }, true,
         [](const YNote& n) { EXPECT_EQ(n.categoryId, std::nullopt); }},
        {"category with a bad project id",
         [](QJsonObject& n) {
             // The category's own id is fine; a bad project id alone is enough to lose the
             // category, though not the note.
             QJsonObject c = minimalCategory();
             c.insert("projectId", "p1");
             n.insert("category", c);
         },
         true, [](const YNote& n) { EXPECT_EQ(n.category, std::nullopt); }},
        {"task summary with a bad id",
         [](QJsonObject& n) { n.insert("task", object(R"({"id":"t1","title":"T","status":"todo"})")); }, true,
         [](const YNote& n) { EXPECT_EQ(n.task, std::nullopt); }},
        {"author with a blank e-mail",
         [](QJsonObject& n) { n.insert("author", object(R"({"id":"u1","displayName":"Ann","email":" \n"})")); }, true,
         [](const YNote& n) { EXPECT_EQ(n.author, std::nullopt); }},
        {"author without id", [](QJsonObject& n) { n.insert("author", object(R"({"email":"a@b.c"})")); }, true,
         [](const YNote& n) { EXPECT_EQ(n.author, std::nullopt); }},
        {"author without display name",
         [](QJsonObject& n) { n.insert("author", object(R"({"id":" u1 ","email":" a@b.c "})")); }, true,
         [](const YNote& n) { EXPECT_EQ(n.author, (YNoteUserSummary{"u1", "", "a@b.c", std::nullopt})); }},
        {"created at a bare day", [](QJsonObject& n) { n.insert("createdAt", "2026-01-02"); }, true,
         [](const YNote& n) { EXPECT_EQ(n.createdAt, kNow); }},
        {"created at empty", [](QJsonObject& n) { n.insert("createdAt", ""); }, true,
         [](const YNote& n) { EXPECT_EQ(n.createdAt, kNow); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The edited note stands between two intact ones, so losing it can be told from losing the
        // rest of the list. The three are told apart by body, because they share one id unless the
        // edit changes it; notes with equal ids are not merged.
        QJsonObject first = minimalNote();
        first.insert("body", "first");
        QJsonObject middle = minimalNote();
        middle.insert("body", "middle");
        c.edit(middle);
        QJsonObject last = minimalNote();
        last.insert("body", "last");
        const QList<YNote> notes = NoteListResponseDTO::fromJson({{"notes", QJsonArray{first, middle, last}}}).toModel();
        QStringList bodies;
        for (const YNote& n : notes)
            bodies << n.body;
        EXPECT_EQ(bodies, c.kept ? QStringList({"first", "middle", "last"}) : QStringList({"first", "last"}));
        // Skips the check for a dropped note, whose empty std::function would throw if called, and
        // keeps at(1) in range if an expected note has gone missing.
        if (c.kept && notes.size() == 3)
            c.check(notes.at(1));
    }
}

// In the combined reply each list drops its own unusable records without touching the other.
TEST_F(NoteWire, ProjectNotesKeepWhatConverts)
{
    // An id that is not a UUID makes the category unusable, and the scope "Task" with its capital
    // does the same to the note. Both stand first in their lists, so the good ones behind them
    // must still be reached.
    QJsonObject badCategory = minimalCategory();
    badCategory.insert("id", "designs");
    QJsonObject other = minimalCategory();
    other.insert("name", "Other");
    QJsonObject badNote = minimalNote();
    badNote.insert("scope", "Task");
    const QJsonObject body{{"categories", QJsonArray{badCategory, other}}, {"notes", QJsonArray{badNote, minimalNote()}}};
    const YProjectNotesAggregate aggregate = ProjectNotesResponseDTO::fromJson(body).toModel();
    ASSERT_EQ(aggregate.categories.size(), 1);
    EXPECT_EQ(aggregate.categories.at(0).name, "Other");
    ASSERT_EQ(aggregate.notes.size(), 1);
    EXPECT_EQ(aggregate.notes.at(0).id, kNote);

    // Two empty lists are a valid reply and give the same value as a default aggregate.
    EXPECT_EQ(ProjectNotesResponseDTO::fromJson({{"categories", QJsonArray{}}, {"notes", QJsonArray{}}}).toModel(),
              YProjectNotesAggregate{});
}

TEST_F(NoteWire, CategoryConversion)
{
    // Decoded once and then changed in place, so the later steps reach toModel with values set
    // directly on the DTO.
    NoteCategoryDTO dto = NoteCategoryDTO::fromJson(minimalCategory());
    std::optional<YNoteCategory> c = dto.toModel();
    ASSERT_TRUE(c.has_value());
    // A missing archive date stays empty, whereas the two dates below fall back to the clock. Were
    // the clock used here as well, each active category would carry an archive date.
    EXPECT_EQ(c->archivedAt, std::nullopt);
    EXPECT_EQ(c->createdAt, kNow);
    EXPECT_EQ(c->updatedAt, kNow);
    EXPECT_EQ(c->icon, std::nullopt);

    // A bare day is not accepted as a point in time. The result is no archive date, again not the
    // current time.
    dto.archivedAt = "2026-02-01";
    EXPECT_EQ(dto.toModel()->archivedAt, std::nullopt);
    dto.id = "designs";
    EXPECT_EQ(dto.toModel(), std::nullopt);
}

// Absent, null and a value are three different messages in an update: leave the field alone, clear
// it, or set it. The expected texts fix which of them is written.
TEST_F(NoteWire, BodiesTellUnchangedFromClearedFromSet)
{
    // Built from capitals, but the bodies must write it in lower case, as the expected texts show.
    const QUuid upper = QUuid::fromString(QString("0F8FAD5B-D9CB-469F-A165-70867728950E"));
    struct Case {
        const char* name;
        QJsonObject actual;
        const char* expected;
    };
    // Most of the bodies are filled in by a lambda that is called on the spot, so each is already
    // JSON when the table is complete. Those that capture by reference use the local id above.
    const Case cases[] = {
        {"update: nothing", UpdateNoteBody{}.toJson(), "{}"},
        {"update: title and position cleared", [] {
             UpdateNoteBody b;
             // An explicit null reaches the JSON as null; a field that was never assigned is not
             // written at all, which is why "{}" is expected for an untouched body.
             b.title = Patch<QString>::null();
             b.position = Patch<qint64>::null();
             return b.toJson();
         }(),
         R"({"title":null,"position":null})"},
        {"update: every field set", [&] {
             UpdateNoteBody b;
             b.title = Patch<QString>::value("T");
             b.categoryId = Patch<QUuid>::value(upper);
             // Empty text, false and 0 are real values and must be written. A writer that tested
             // for emptiness or zero would lose all three.
             b.body = QString("");
             b.bodyFormat = YNoteBodyFormat::markdown;
             b.pinned = false;
             b.position = Patch<qint64>::value(0);
             return b.toJson();
         }(),
         R"({"title":"T","categoryId":"0f8fad5b-d9cb-469f-a165-70867728950e","body":"","bodyFormat":"markdown",
             "pinned":false,"position":0})"},
        {"update: category cleared", [] {
             UpdateNoteBody b;
             b.categoryId = Patch<QUuid>::null();
             return b.toJson();
         }(),
         R"({"categoryId":null})"},
        {"category update: nothing", UpdateNoteCategoryBody{}.toJson(), "{}"},
        {"category update: colour cleared", [] {
             UpdateNoteCategoryBody b;
             b.color = Patch<QString>::null();
             return b.toJson();
         }(),
         R"({"color":null})"},
        {"category update: every field set", [] {
             // Name, slug, position and archived are assigned as plain values, while icon and
             // colour go through Patch, which can also carry a null.
             UpdateNoteCategoryBody b;
             b.name = QString("N");
             b.slug = QString("n");
             b.icon = Patch<QString>::value("doc");
             b.color = Patch<QString>::value("#fff");
             b.position = 3;
             // The update sends a flag, although a category in a reply carries the date on which
             // it was archived.
             b.archived = true;
             return b.toJson();
         }(),
         R"({"name":"N","slug":"n","icon":"doc","color":"#fff","position":3,"archived":true})"},
        {"create: personal note", [&] {
             // The scope is not set here, yet the JSON must hold "personal", so that is its
             // default. Unset members such as the title are left out, not written as null.
             CreateNoteBody b;
             b.id = upper;
             b.body = "x";
             b.bodyFormat = YNoteBodyFormat::markdown;
             return b.toJson();
         }(),
         R"({"id":"0f8fad5b-d9cb-469f-a165-70867728950e","scope":"personal","body":"x","bodyFormat":"markdown"})"},
        {"create: project note with everything", [&] {
             // Body format is not assigned and is missing from the expected JSON, so it too is
             // written only when set.
             CreateNoteBody b;
             b.id = upper;
             b.scope = YNoteScope::project;
             b.taskId = kTask;
             b.projectId = kProject;
             b.title = QString("T");
             b.categoryId = kCategory;
             b.body = "x";
             b.pinned = true;
             b.position = 1;
             return b.toJson();
         }(),
         R"({"id":"0f8fad5b-d9cb-469f-a165-70867728950e","scope":"project",
             "taskId":"a3b9c1d2-0e4f-4a5b-8c6d-7e8f9a0b1c2d","projectId":"6f1c2a7e-3b1d-4c55-9a0e-2d5f7c9b1e40",
             "title":"T","categoryId":"99999999-8888-7777-6666-555555555555","body":"x","pinned":true,"position":1})"},
        {"create category: minimal", CreateNoteCategoryBody{upper, "Designs", {}, {}, {}, {}}.toJson(),
         R"({"id":"0f8fad5b-d9cb-469f-a165-70867728950e","name":"Designs"})"},
        {"create category: everything",
         CreateNoteCategoryBody{upper, "Designs", QString("designs"), QString("doc"), QString("#fff"), 0}.toJson(),
         R"({"id":"0f8fad5b-d9cb-469f-a165-70867728950e","name":"Designs","slug":"designs","icon":"doc",
             "color":"#fff","position":0})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Compares parsed objects and not text, so the order of keys and the line breaks in the
        // expected strings make no difference.
        EXPECT_EQ(c.actual, object(c.expected));
    }
}

} // namespace
} // namespace yorvane
