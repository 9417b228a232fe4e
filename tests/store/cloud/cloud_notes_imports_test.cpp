/*
 * Checks the note, note category and CSV import calls of CloudProjectDataStore against a scripted
 * backend. Each table row holds a call, the HTTP method, path, query and JSON body expected for
 * it, the reply it gets, and the text it must end in: a value from the mapped result, or the
 * error's message when the reply cannot be mapped. Small builders make the replies, and bodies()
 * and report() flatten results into text, so one comparison covers a whole list or report. The
 * tables go to the fixture's run(); the last test scripts failing replies itself.
 */
#include "cloud_store_cases.h"

#include <QJsonArray>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace yorvane::test {
namespace {


// Id and scope are plain text so that a case can also build a row the store must reject, such as
// the id "n3" or the scope "team".
QJsonObject note(const QString& id, const QString& scope, const QString& body)
{
    return {{u"id"_s, id}, {u"scope"_s, scope}, {u"body"_s, body}};
}

// The id is fixed and valid, which leaves the project id to decide whether the row maps:
// kProjectText does, "p" or "p1" does not. The slug is the lowered name, "Ideas" giving "ideas".
QJsonObject noteCategory(const QString& projectId, const QString& name)
{
    return {{u"id"_s, kOtherText}, {u"project_id"_s, projectId}, {u"name"_s, name}, {u"slug"_s, name.toLower()},
            {u"position"_s, 2}};
}

// The body is "Body" whatever the request carried. A case that sends "New" or an empty body and
// still expects "Body" therefore proves that the result comes from the reply.
ScriptedReply noteReply(const QString& scope = u"task"_s)
{
    return ScriptedReply::envelope(QJsonObject{{u"note"_s, note(kItemText, scope, u"Body"_s)}});
}

ScriptedReply categoryReply(const QString& projectId = kProjectText)
{
    return ScriptedReply::envelope(QJsonObject{{u"category"_s, noteCategory(projectId, u"Ideas"_s)}});
}

// Keeps the order of the list. No notes and a single note with an empty body both give an empty
// text, so give rows a visible body when their number matters.
QString bodies(const QList<YNote>& notes)
{
    QStringList out;
    for (const YNote& n : notes)
        out << n.body;
    return out.join(u',');
}

// The fields of a row are, in order: name, call, method, path, query, request body, reply,
// expected text. Paths are relative and have no leading slash.
QList<OperationCase> noteCases()
{
    const QString categoriesPath = u"projects/"_s + kProjectText + u"/note-categories"_s;
    const QString categoryPath = categoriesPath + u'/' + kOtherText;
    // In the first row, "Two" drops out for its scope "team" and "Three" for its id "n3", which is
    // no UUID. "Four" stays although its scope is personal: the list is not filtered again by the
    // context that was asked for.
    return {
        {"listNotes, a task's notes; rows that cannot be read are left out",
         [](CloudProjectDataStore& s) { return bodies(s.listNotes(NoteListContext::task(kItem))); },
         u"GET"_s, u"notes"_s, u"taskId="_s + kItemText, {},
         ScriptedReply::envelope(QJsonObject{{u"notes"_s, QJsonArray{note(kItemText, u"task"_s, u"One"_s),
                                                                     note(kItemText, u"team"_s, u"Two"_s),
                                                                     note(u"n3"_s, u"task"_s, u"Three"_s),
                                                                     note(kOtherText, u"personal"_s, u"Four"_s)}}}),
         u"One,Four"_s},
        {"listNotes, a project's notes",
         [](CloudProjectDataStore& s) { return bodies(s.listNotes(NoteListContext::project(kProject))); },
         u"GET"_s, u"notes"_s, u"projectId="_s + kProjectText, {},
         ScriptedReply::envelope(QJsonObject{{u"notes"_s, QJsonArray{}}}), u""_s},
        {"listNotes, personal notes",
         [](CloudProjectDataStore& s) { return bodies(s.listNotes(NoteListContext::personal())); },
         u"GET"_s, u"notes"_s, u"scope=personal"_s, {},
         ScriptedReply::envelope(QJsonObject{{u"notes"_s, QJsonArray{note(kItemText, u"personal"_s, u"Mine"_s)}}}),
         u"Mine"_s},
        {"createNote under a task, pin not given",
         [](CloudProjectDataStore& s) {
             // The first id is that of the new note, the second that of the task it belongs to.
             // Title and pin are not given, so their keys are absent from the body, not null.
             return s.createNote(kItem, NoteListContext::task(kOther), u"Body"_s, std::nullopt, std::nullopt).body;
         },
         u"POST"_s, u"notes"_s, {},
         QJsonObject{{u"id"_s, kItemText}, {u"scope"_s, u"task"_s}, {u"taskId"_s, kOtherText},
                     {u"body"_s, u"Body"_s}, {u"bodyFormat"_s, u"markdown"_s}},
         noteReply(), u"Body"_s},
        {"createNote, personal, with title and an empty body",
         [](CloudProjectDataStore& s) {
             // A personal note carries neither taskId nor projectId. The title keeps its outer
             // blanks, the empty body is sent as an empty text, and a pin of false is sent too;
             // only std::nullopt leaves a key out.
             return s.createNote(kItem, NoteListContext::personal(), u""_s, u" Plan "_s, false).body;
         },
         u"POST"_s, u"notes"_s, {},
         QJsonObject{{u"id"_s, kItemText}, {u"scope"_s, u"personal"_s}, {u"title"_s, u" Plan "_s},
                     {u"body"_s, u""_s}, {u"bodyFormat"_s, u"markdown"_s}, {u"pinned"_s, false}},
         noteReply(u"personal"_s), u"Body"_s},
        {"createNote, a reply whose note has an unknown scope",
         [](CloudProjectDataStore& s) {
             // A single note that cannot be mapped is an error, while the same row in a list is
             // just left out. The expected text is the error's message.
             return s.createNote(kItem, NoteListContext::project(kProject), u"B"_s, std::nullopt, true).body;
         },
         u"POST"_s, u"notes"_s, {},
         QJsonObject{{u"id"_s, kItemText}, {u"scope"_s, u"project"_s}, {u"projectId"_s, kProjectText},
                     {u"body"_s, u"B"_s}, {u"bodyFormat"_s, u"markdown"_s}, {u"pinned"_s, true}},
         noteReply(u"team"_s), u"Note response could not be mapped."_s},
        {"updateNote, a new body only",
         [](CloudProjectDataStore& s) { return s.updateNote(kItem, {}, u"New"_s, std::nullopt).body; },
         u"PATCH"_s, u"notes/"_s + kItemText, {},
         QJsonObject{{u"body"_s, u"New"_s}, {u"bodyFormat"_s, u"markdown"_s}},
         noteReply(), u"Body"_s},
        {"updateNote, a cleared title only",
         [](CloudProjectDataStore& s) {
             // Patch null sends an explicit JSON null, which clears the title, whereas the {} of
             // the case before leaves the key out. With no body in the change, bodyFormat is not
             // sent either.
             return s.updateNote(kItem, Patch<QString>::null(), std::nullopt, std::nullopt).body;
         },
         u"PATCH"_s, u"notes/"_s + kItemText, {}, QJsonObject{{u"title"_s, QJsonValue::Null}},
         noteReply(), u"Body"_s},
        {"deleteNote",
         [](CloudProjectDataStore& s) {
             // The result is not looked at; the fixed word is reached only when the call ends
             // without an error.
             s.deleteNote(kItem);
             return u"done"_s;
         },
         u"DELETE"_s, u"notes/"_s + kItemText, {}, {}, ScriptedReply::envelope(QJsonValue::Null), u"done"_s},
        {"loadProjectNotes, a search of blanks is no search",
         [](CloudProjectDataStore& s) {
             // The three blanks leave no q in the query. Of two categories the one with project id
             // "p" is dropped, and of two notes the one with scope "x", which gives "1/A".
             const YProjectNotesAggregate board =
                 s.loadProjectNotes(kProject, YProjectNotesSourceFilter::all, std::nullopt, u"   "_s);
             return QString::number(board.categories.size()) + u'/' + bodies(board.notes);
         },
         u"GET"_s, u"projects/"_s + kProjectText + u"/notes"_s, u"source=all"_s, {},
         ScriptedReply::envelope(QJsonObject{
             {u"categories"_s, QJsonArray{noteCategory(kProjectText, u"Ideas"_s), noteCategory(u"p"_s, u"Bad"_s)}},
             {u"notes"_s, QJsonArray{note(kItemText, u"project"_s, u"A"_s), note(kItemText, u"x"_s, u"B"_s)}}}),
         u"1/A"_s},
        {"loadProjectNotes, task notes of one category, search trimmed",
         [](CloudProjectDataStore& s) {
             // Only the ends are trimmed: " plan a\n" becomes "plan a", and the inner blank is
             // sent as %20.
             return bodies(s.loadProjectNotes(kProject, YProjectNotesSourceFilter::task, kOther, u" plan a\n"_s).notes);
         },
         u"GET"_s, u"projects/"_s + kProjectText + u"/notes"_s,
         u"source=task&categoryId="_s + kOtherText + u"&q=plan%20a"_s, {},
         ScriptedReply::envelope(QJsonObject{{u"categories"_s, QJsonArray{}}, {u"notes"_s, QJsonArray{}}}), u""_s},
        {"createNoteCategory",
         [](CloudProjectDataStore& s) { return s.createNoteCategory(kOther, kProject, u"Ideas"_s, 2).name; },
         u"POST"_s, categoriesPath, {},
         QJsonObject{{u"id"_s, kOtherText}, {u"name"_s, u"Ideas"_s}, {u"position"_s, 2}},
         categoryReply(), u"Ideas"_s},
        {"updateNoteCategory, nothing to change",
         [](CloudProjectDataStore& s) {
             // The request is sent even with nothing to change, with an empty object as its body.
             // Here the project id comes first, but createNoteCategory takes the category id
             // first; both are UUIDs, so the compiler does not notice a swap.
             return s.updateNoteCategory(kProject, kOther, std::nullopt, std::nullopt).name;
         },
         u"PATCH"_s, categoryPath, {}, QJsonObject{}, categoryReply(), u"Ideas"_s},
        {"updateNoteCategory, a reply whose project id is not a UUID",
         [](CloudProjectDataStore& s) { return s.updateNoteCategory(kProject, kOther, u"Later"_s, 0).name; },
         u"PATCH"_s, categoryPath, {}, QJsonObject{{u"name"_s, u"Later"_s}, {u"position"_s, 0}},
         categoryReply(u"p1"_s), u"Note category response could not be mapped."_s},
        {"archiveNoteCategory",
         [](CloudProjectDataStore& s) { return s.archiveNoteCategory(kProject, kOther).name; },
         u"DELETE"_s, categoryPath, {}, {}, categoryReply(), u"Ideas"_s},
        {"createProjectNote, unpinned, in a category",
         [](CloudProjectDataStore& s) {
             // The title is not given and stays out of the body, while the false pin and the
             // position 4 are both sent. The scope "project" follows from the call itself, as no
             // context is passed.
             return s.createProjectNote(kItem, kProject, std::nullopt, u"Body"_s, kOther, false, 4).body;
         },
         u"POST"_s, u"notes"_s, {},
         QJsonObject{{u"id"_s, kItemText}, {u"scope"_s, u"project"_s}, {u"projectId"_s, kProjectText},
                     {u"categoryId"_s, kOtherText}, {u"body"_s, u"Body"_s}, {u"bodyFormat"_s, u"markdown"_s},
                     {u"pinned"_s, false}, {u"position"_s, 4}},
         noteReply(u"project"_s), u"Body"_s},
        {"updateProjectNote, a pin only still names the format",
         [](CloudProjectDataStore& s) { return s.updateProjectNote(kItem, {}, std::nullopt, {}, true, {}).body; },
         u"PATCH"_s, u"notes/"_s + kItemText, {},
         QJsonObject{{u"bodyFormat"_s, u"markdown"_s}, {u"pinned"_s, true}}, noteReply(u"project"_s), u"Body"_s},
        {"updateProjectNote, out of its category and its place",
         [](CloudProjectDataStore& s) {
             // Shows the three states of a field side by side: a value sets the title, null clears
             // category and position, and std::nullopt leaves body and pin out. bodyFormat is sent
             // although there is no body, unlike in updateNote.
             return s
                 .updateProjectNote(kItem, Patch<QString>::value(u"T"_s), std::nullopt, Patch<QUuid>::null(),
                                    std::nullopt, Patch<qint64>::null())
                 .body;
         },
         u"PATCH"_s, u"notes/"_s + kItemText, {},
         QJsonObject{{u"title"_s, u"T"_s}, {u"categoryId"_s, QJsonValue::Null}, {u"bodyFormat"_s, u"markdown"_s},
                     {u"position"_s, QJsonValue::Null}},
         noteReply(u"project"_s), u"Body"_s},
    };
}

// The counts follow the applied flag: true gives one imported row and no error row, false the
// reverse, out of a total of one. The row's status is passed separately, so the caller must choose
// one that fits.
QJsonObject importReply(bool applied, const QString& target, const QString& scope, const QString& rowStatus)
{
    return {{u"applied"_s, applied},
            {u"summary"_s, QJsonObject{{u"target"_s, target}, {u"scope"_s, scope}, {u"total_rows"_s, 1},
                                       {u"valid_rows"_s, 0}, {u"imported_rows"_s, applied ? 1 : 0},
                                       {u"skipped_rows"_s, 0}, {u"error_rows"_s, applied ? 0 : 1},
                                       {u"warning_rows"_s, 0}}},
            {u"rows"_s, QJsonArray{QJsonObject{{u"row"_s, 2}, {u"status"_s, rowStatus},
                                               {u"errors"_s, QJsonArray{}}, {u"warnings"_s, QJsonArray{}}}}},
            {u"assumptions"_s, QJsonArray{u"Dates are day first"_s}}};
}

// Target and scope are read from the reply's summary, not from the request. The first arg() fills
// %1 to %3 in one pass, then the row count fills %4 and the assumptions %5, giving for example
// "applied task/personal rows:1 Dates are day first".
QString report(const YImportApplyResult& result)
{
    return u"%1 %2/%3 rows:%4 %5"_s.arg(result.applied ? u"applied"_s : u"refused"_s, result.summary.target,
                                       result.summary.scope)
        .arg(result.rows.size())
        .arg(result.assumptions.join(u';'));
}

// Every row posts to imports/apply; what is imported, and into which list, is told by target,
// scope and projectId in the body.
QList<OperationCase> importCases()
{
    // The file as people's spreadsheets write it: a byte-order mark, Windows line ends, trailing blank lines.
    const QString csv = u"\uFEFFtitle,due\r\nRent,2026-12-01\r\n\r\n"_s;
    // The first call captures csv by value because it runs after this function has returned, when
    // a reference would dangle.
    return {
        {"importTasksCSV, personal list",
         [csv](CloudProjectDataStore& s) { return report(s.importTasksCSV(TaskListContext::personal(), csv)); },
         u"POST"_s, u"imports/apply"_s, {},
         QJsonObject{{u"target"_s, u"task"_s}, {u"scope"_s, u"personal"_s}, {u"csv"_s, csv}},
         ScriptedReply::envelope(importReply(true, u"task"_s, u"personal"_s, u"imported"_s)),
         u"applied task/personal rows:1 Dates are day first"_s},
        {"importFinanceRecordsCSV, a project",
         [](CloudProjectDataStore& s) {
             // An empty file is still sent, as an empty csv text; the key is not dropped.
             return report(s.importFinanceRecordsCSV(FinanceContext::project(kProject), u""_s));
         },
         u"POST"_s, u"imports/apply"_s, {},
         QJsonObject{{u"target"_s, u"finance_record"_s}, {u"scope"_s, u"project"_s},
                     {u"projectId"_s, kProjectText}, {u"csv"_s, u""_s}},
         ScriptedReply::envelope(importReply(true, u"finance_record"_s, u"project"_s, u"imported"_s)),
         u"applied finance_record/project rows:1 Dates are day first"_s},
        {"importSubscriptionsCSV, personal",
         [](CloudProjectDataStore& s) {
             return report(s.importSubscriptionsCSV(FinanceContext::personal(), u"name\n"_s));
         },
         u"POST"_s, u"imports/apply"_s, {},
         QJsonObject{{u"target"_s, u"subscription"_s}, {u"scope"_s, u"personal"_s}, {u"csv"_s, u"name\n"_s}},
         ScriptedReply::envelope(importReply(true, u"subscription"_s, u"personal"_s, u"valid"_s)),
         u"applied subscription/personal rows:1 Dates are day first"_s},
        {"importDomainRecordsCSV, only error rows come back as a result",
         [](CloudProjectDataStore& s) {
             // A reply with applied set to false is a result and not an error, so the caller gets
             // the rows and can show what was wrong with them.
             return report(s.importDomainRecordsCSV(VaultContext::personal(), u"x"_s));
         },
         u"POST"_s, u"imports/apply"_s, {},
         QJsonObject{{u"target"_s, u"domain"_s}, {u"scope"_s, u"personal"_s}, {u"csv"_s, u"x"_s}},
         ScriptedReply::envelope(importReply(false, u"domain"_s, u"personal"_s, u"error"_s)),
         u"refused domain/personal rows:1 Dates are day first"_s},
        {"importDomainRecordsCSV, a reply without its summary",
         [](CloudProjectDataStore& s) {
             // The reply is a successful envelope that holds applied and rows but no summary. It
             // must fail as a whole, with a message naming the path, instead of giving a
             // half-filled report.
             return report(s.importDomainRecordsCSV(VaultContext::project(kProject), u"x"_s));
         },
         u"POST"_s, u"imports/apply"_s, {},
         QJsonObject{{u"target"_s, u"domain"_s}, {u"scope"_s, u"project"_s}, {u"projectId"_s, kProjectText},
                     {u"csv"_s, u"x"_s}},
         ScriptedReply::envelope(QJsonObject{{u"applied"_s, true}, {u"rows"_s, QJsonArray{}}}),
         u"undecodable reply for imports/apply"_s},
    };
}

using CloudNotesTest = CloudOperationTest;

TEST_F(CloudNotesTest, EachNoteOperationSendsItsRequestAndMapsItsReply) { run(noteCases()); }

TEST_F(CloudNotesTest, EachImportSendsTheFileUnchangedAndReturnsTheReport) { run(importCases()); }

TEST_F(CloudNotesTest, FailedNoteCallsReachTheCallerUnchanged)
{
    // One store serves the whole test. Each backend.on() for the same method and path replaces the
    // reply before it, so the same call meets three different answers.
    CloudProjectDataStore s = store();
    const auto list = [&] { return bodies(s.listNotes(NoteListContext::personal())); };

    backend.on(u"GET"_s, u"notes"_s, ScriptedReply::failure(401, u"UNAUTHORIZED"_s, u"No session"_s));
    // The kind of error matters here and not its text, hence the explicit catch. ADD_FAILURE makes
    // the test fail if the call returns normally.
    try {
        list();
        ADD_FAILURE() << "no error";
    } catch (const APIClientError& error) {
        EXPECT_TRUE(error.isAuthenticationFailure());
    }
    backend.on(u"GET"_s, u"notes"_s, ScriptedReply::failure(403, u"FORBIDDEN"_s, u"Not your notes"_s));
    // outcome() gives the error's message as text; the backend's own words must come through
    // without a prefix or a replacement.
    EXPECT_EQ(outcome(list), u"Not your notes"_s);
    // A list under the wrong key is not an empty list.
    backend.on(u"GET"_s, u"notes"_s, ScriptedReply::envelope(QJsonObject{{u"note"_s, QJsonArray{}}}));
    // The reply holds "note" where a list needs "notes". Taking the missing key for an empty list
    // would show the user no notes where the reply was in fact not understood.
    EXPECT_EQ(outcome(list), u"undecodable reply for notes"_s);
}

} // namespace
} // namespace yorvane::test
