/*
 * Checks the project, team, roadmap, overview, reminder, task and category calls of
 * CloudProjectDataStore against a scripted backend. Most calls are rows of one table that pairs a
 * store call with the request it must send, the reply it gets and the text it must end in, and the
 * fixture's run() works through them. The builders at the top make the reply objects; given a bad
 * id, role, kind or scope they make one that cannot be mapped. Separate tests cover what a row
 * cannot hold: several requests for one call, changing replies, counted progress and very large
 * answers.
 */
#include "cloud_store_cases.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QStringList>

#include <functional>

using namespace Qt::StringLiterals;

namespace yorvane::test {
namespace {

// Stands for the member's user and for the sender of an invite, so both builders carry a
// well-formed UUID where one belongs.
const QString kUserText = u"a3bb189e-8bf9-3888-9912-ace4e6543002"_s;
// The full message expected when an answer shows the owner with a lower role. It is compared word
// for word, so a change to the store's text must be made here too.
const QString kOwnerLowered = u"The server answered the change with the project owner's role lowered. The owner "
                              u"keeps the owner role; reload the team to see its current state."_s;

// The id is plain text, which lets a case pass "nope" or "not-a-uuid" to get a project that cannot
// be mapped.
QJsonObject project(const QString& id, const QString& name) { return {{u"id"_s, id}, {u"name"_s, name}}; }

// A member's id is free text and need not be a UUID: "m1", "Ab/c d" and "owner:1" are all
// accepted. The role decides whether the row maps; "owner", "manager" and "member" do, "boss" does
// not.
QJsonObject member(const QString& id, const QString& role)
{
    return {{u"id"_s, id},
            {u"project_id"_s, kProjectText},
            {u"user_id"_s, kUserText},
            {u"email"_s, u"ana@example.test"_s},
            {u"name"_s, u"Ana"_s},
            {u"role"_s, role},
            {u"sections"_s, QJsonObject{}}};
}

// The keys are in camel case, such as projectId, while member() uses project_id. Keep each builder
// in its own form, since the team and invite replies are written differently.
QJsonObject invite()
{
    return {{u"id"_s, kItemText},
            {u"projectId"_s, kProjectText},
            {u"inviterUserId"_s, kUserText},
            {u"inviteeEmail"_s, u"bo@example.test"_s},
            {u"status"_s, u"pending"_s},
            {u"token"_s, u"t1"_s},
            {u"sections"_s, QJsonObject{}},
            {u"expiresAt"_s, u"2026-12-31T00:00:00Z"_s}};
}

// The kind decides whether the item maps: "phase" and "milestone" do, "epic" does not. Every item
// has the same id, so a list that keeps two of them also shows that items are not merged by id.
QJsonObject roadmapItem(const QString& kind, const QString& title)
{
    return {{u"id"_s, kItemText},     {u"projectId"_s, kProjectText}, {u"kind"_s, kind},
            {u"title"_s, title},      {u"status"_s, u"planned"_s},    {u"position"_s, 1},
            {u"progressPercent"_s, 0}};
}

// The title is "Call" without blanks, while the drafts send " Call ". An expected "Call" thus
// comes from the reply and is not the draft handed back.
QJsonObject reminder(const QString& id)
{
    return {{u"id"_s, id}, {u"scope"_s, u"personal"_s}, {u"title"_s, u"Call"_s}, {u"status"_s, u"active"_s}};
}

// The reply's window runs backwards and has its own "today". A case that asks from 2026-12-01 and
// still reads 2026-12-09 proves that the window is taken from the answer, not from the arguments.
const QJsonObject kWindow{{u"from"_s, u"2026-12-09"_s}, {u"to"_s, u"2026-12-01"_s}, {u"today"_s, u"2026-12-05"_s}};

// Only scope, title and priority are set. What is left unset is handled in two ways: creating a
// reminder leaves notes, dueAt, timezone and recurrence out of the body, while updating sends each
// of them as null and so clears it. The blanks around the title must arrive unchanged.
ManualReminderDraft bareDraft()
{
    ManualReminderDraft draft;
    draft.scope = YTaskScope::personal;
    draft.title = u" Call "_s;
    draft.priority = ManualReminderPriority::low;
    return draft;
}

// Fixed to UTC so that the text sent does not depend on the machine's time zone: due and snooze
// times go out as 2026-12-01T09:30:00.000Z, with milliseconds.
const QDateTime kDue(QDate(2026, 12, 1), QTime(9, 30), Qt::UTC);

// An id such as "x" or a scope such as "team" makes a task that cannot be mapped; "personal" and
// "project" are both known scopes.
QJsonObject task(const QString& id, const QString& scope = u"personal"_s)
{
    return {{u"id"_s, id}, {u"scope"_s, scope}, {u"title"_s, u"Pay rent"_s}, {u"status"_s, u"todo"_s}};
}

// The task id is the part a case can spoil: with "t" instead of a UUID the whole item cannot be
// mapped, although its own id is fine.
QJsonObject checklistItem(const QString& taskId)
{
    return {
        {u"id"_s, kItemText}, {u"taskId"_s, taskId}, {u"title"_s, u"Step"_s}, {u"done"_s, false}, {u"position"_s, 0}};
}

// Ids like "no" or "c" make the category unreadable, whatever its label says.
QJsonObject category(const QString& id, const QString& label) { return {{u"id"_s, id}, {u"label"_s, label}}; }

// Joins in list order. Tasks built by task() share one title, so the number of repeats tells how
// many were kept: "Pay rent,Pay rent" means two.
QString titles(const QList<YTask>& tasks)
{
    QStringList out;
    for (const YTask& t : tasks)
        out << t.title;
    return out.join(u',');
}

// An empty list gives an empty text, which is what the test of an empty project list expects.
QString names(const QList<YProject>& projects)
{
    QStringList out;
    for (const YProject& p : projects)
        out << p.name;
    return out.join(u',');
}

using Case = OperationCase;

// Text that is not valid JSON gives an empty object without any error. A typing slip in an
// expected body would then look like "nothing to send", so check the literal first when such a
// case fails.
QJsonObject json(const char* text) { return QJsonDocument::fromJson(text).object(); }

// Fields of a row, in order: name, call, method, path, query, request body, reply, expected text.
// An explicit QJsonObject{} stands for a request with an empty object as its body, while a bare {}
// is used where no body is sent, as for reads, deletes and completing a reminder.
QList<Case> cases()
{
    // Also serves as the tail of the export path, which gives "exports/projects/" and the id.
    const QString projectPath = u"projects/"_s + kProjectText;
    // In the first row the mode passed to createProject does not show up in the body: only id and
    // name are sent.
    return {
        {"createProject",
         [](CloudProjectDataStore& s) { return s.createProject(kProject, u"Atlas"_s, ProjectMode::local).name; },
         u"POST"_s,
         u"projects"_s,
         {},
         QJsonObject{{u"id"_s, kProjectText}, {u"name"_s, u"Atlas"_s}},
         ScriptedReply::envelope(QJsonObject{{u"project"_s, project(kProjectText, u"Atlas"_s)}}),
         u"Atlas"_s},
        {"updateProject",
         [](CloudProjectDataStore& s) {
             // The status is written in the backend's spelling, "in_progress", and the two fields
             // without a value are left out. The row after this one changes nothing and still
             // sends its PATCH, with an empty object.
             return s.updateProject(kProject, {std::nullopt, YProjectStatus::inProgress, std::nullopt}).name;
         },
         u"PATCH"_s,
         projectPath,
         {},
         json(R"({"status":"in_progress"})"),
         ScriptedReply::envelope(QJsonObject{{u"project"_s, project(kProjectText, u"Atlas"_s)}}),
         u"Atlas"_s},
        {"updateProject, nothing to change",
         [](CloudProjectDataStore& s) { return s.updateProject(kProject, {}).name; },
         u"PATCH"_s,
         projectPath,
         {},
         QJsonObject{},
         ScriptedReply::envelope(QJsonObject{{u"project"_s, project(kProjectText, u"Atlas"_s)}}),
         u"Atlas"_s},
        {"updateProject, unmappable project",
         [](CloudProjectDataStore& s) { return s.updateProject(kProject, {}).name; },
         u"PATCH"_s,
         projectPath,
         {},
         QJsonObject{},
         ScriptedReply::envelope(QJsonObject{{u"project"_s, project(u"not-a-uuid"_s, u"Atlas"_s)}}),
         u"Project response could not be mapped."_s},
        {"deleteProject",
         [](CloudProjectDataStore& s) {
             // There is nothing to read from a deletion, so reaching the fixed word is the proof
             // that a null envelope counts as success.
             s.deleteProject(kProject);
             return u"done"_s;
         },
         u"DELETE"_s,
         projectPath,
         {},
         {},
         ScriptedReply::envelope(QJsonValue::Null),
         u"done"_s},
        {"fetchProjectIcon",
         [](CloudProjectDataStore& s) { return QString::fromLatin1(s.fetchProjectIcon(kProject)); },
         u"GET"_s,
         projectPath + u"/icon"_s,
         {},
         {},
         ScriptedReply::text(200, "PNGDATA", "image/png"),
         u"PNGDATA"_s},
        {"uploadProjectIcon",
         [](CloudProjectDataStore& s) { return s.uploadProjectIcon(kProject, "ab").name; },
         u"PUT"_s,
         projectPath + u"/icon"_s,
         {},
         QJsonObject{{u"iconBase64"_s, u"YWI="_s}},
         ScriptedReply::envelope(QJsonObject{{u"project"_s, project(kProjectText, u"Atlas"_s)}}),
         u"Atlas"_s},
        {"uploadProjectIcon, empty image",
         [](CloudProjectDataStore& s) { return s.uploadProjectIcon(kProject, {}).name; },
         u"PUT"_s,
         projectPath + u"/icon"_s,
         {},
         QJsonObject{{u"iconBase64"_s, u""_s}},
         ScriptedReply::envelope(QJsonObject{{u"project"_s, project(kProjectText, u"Atlas"_s)}}),
         u"Atlas"_s},
        {"exportProjectJSON",
         [](CloudProjectDataStore& s) { return QString::fromLatin1(s.exportProjectJSON(kProject)); },
         u"GET"_s,
         u"exports/"_s + projectPath,
         {},
         {},
         ScriptedReply::text(200, "{\"p\":1}", "application/json"),
         u"{\"p\":1}"_s},
        {"exportFinanceJSON, project",
         [](CloudProjectDataStore& s) {
             // Finance exports use the general export route and narrow it by sections, with the
             // comma sent as %2C. The personal form differs only in its path, exports/personal.
             return QString::fromLatin1(s.exportFinanceJSON(FinanceContext::project(kProject)));
         },
         u"GET"_s,
         u"exports/"_s + projectPath,
         u"sections=finance%2Csubscriptions"_s,
         {},
         ScriptedReply::text(200, "F", "application/json"),
         u"F"_s},
        {"exportFinanceJSON, personal",
         [](CloudProjectDataStore& s) { return QString::fromLatin1(s.exportFinanceJSON(FinanceContext::personal())); },
         u"GET"_s,
         u"exports/personal"_s,
         u"sections=finance%2Csubscriptions"_s,
         {},
         ScriptedReply::text(200, "F", "application/json"),
         u"F"_s},
        {"loadProjectTeam",
         [](CloudProjectDataStore& s) {
             // Joins project, owner and member count, so one text checks all three. Of the two
             // members sent, the one with the role "boss" is left out, hence "Atlas/Ana/1". In the
             // next case the owner has that role, and then the whole team fails, because a team
             // cannot do without its owner.
             const YProjectTeam team = s.loadProjectTeam(kProject);
             return team.project.name + u'/' + team.owner.name + u'/' + QString::number(team.members.size());
         },
         u"GET"_s,
         projectPath + u"/team"_s,
         {},
         {},
         ScriptedReply::envelope(
             QJsonObject{{u"project"_s, project(kProjectText, u"Atlas"_s)},
                         {u"owner"_s, member(u"m0"_s, u"owner"_s)},
                         {u"members"_s, QJsonArray{member(u"m1"_s, u"member"_s), member(u"m2"_s, u"boss"_s)}},
                         {u"invites"_s, QJsonArray{}}}),
         u"Atlas/Ana/1"_s},
        {"loadProjectTeam, unmappable owner",
         [](CloudProjectDataStore& s) { return s.loadProjectTeam(kProject).owner.name; },
         u"GET"_s,
         projectPath + u"/team"_s,
         {},
         {},
         ScriptedReply::envelope(QJsonObject{{u"project"_s, project(kProjectText, u"Atlas"_s)},
                                             {u"owner"_s, member(u"m0"_s, u"boss"_s)},
                                             {u"members"_s, QJsonArray{}},
                                             {u"invites"_s, QJsonArray{}}}),
         u"Project team response could not be mapped."_s},
        {"createProjectInvite",
         [](CloudProjectDataStore& s) {
             // The address goes out as typed, with its leading blank and capitals, while the job
             // function is trimmed at the ends only: "  lead  designer \n" becomes "lead
             // designer" with both inner blanks. The owner role asked for is not sent at all, and
             // the default permissions are written out in full, each as false.
             return s
                 .createProjectInvite(kProject, {u" Bo@Example.test"_s, YProjectMemberRole::owner,
                                                 u"  lead  designer \n"_s, YProjectSectionPermissions{}})
                 .inviteeEmail;
         },
         u"POST"_s,
         projectPath + u"/invites"_s,
         {},
         json(R"({"email":" Bo@Example.test","jobFunction":"lead  designer","permissions":{"tasks":false,
                 "notes":false,"roadmap":false,"finance":false,"vault":false,"docs":false}})"),
         ScriptedReply::envelope(QJsonObject{{u"invite"_s, invite()}}),
         u"bo@example.test"_s},
        {"updateProjectMember, text id is one segment",
         [](CloudProjectDataStore& s) {
             // The id is encoded as one path segment, "/" as %2F and the blank as %20, since a
             // plain slash would address another route. The day passed to uncompleteOccurrence is
             // treated alike, so "2025-03-14/../x" cannot climb out of the completions path. A job
             // function of blanks only is left out of the body.
             return s.updateProjectMember(kProject, u"Ab/c d"_s, YProjectMemberRole::manager, u"  "_s, std::nullopt).id;
         },
         u"PATCH"_s,
         projectPath + u"/members/Ab%2Fc%20d"_s,
         {},
         json(R"({"role":"manager"})"),
         ScriptedReply::envelope(QJsonObject{{u"member"_s, member(u"Ab/c d"_s, u"manager"_s)}}),
         u"Ab/c d"_s},
        {"updateProjectMember, rights only",
         [](CloudProjectDataStore& s) {
             // Setting one right still sends the full set: finance as true and the other five as
             // false. The caller must therefore start from the member's current rights if the
             // others are to stay as they are.
             YProjectSectionPermissions rights;
             rights.finance = true;
             return s.updateProjectMember(kProject, u"m1"_s, std::nullopt, std::nullopt, rights).id;
         },
         u"PATCH"_s,
         projectPath + u"/members/m1"_s,
         {},
         json(R"({"permissions":{"tasks":false,"notes":false,"roadmap":false,"finance":true,
                 "vault":false,"docs":false}})"),
         ScriptedReply::envelope(QJsonObject{{u"member"_s, member(u"m1"_s, u"member"_s)}}),
         u"m1"_s},
        {"updateProjectMember, unmappable member",
         [](CloudProjectDataStore& s) {
             // With nothing to change an empty object is sent. The answer's role "boss" is
             // unknown, and since there is just this one member to return, that is an error.
             return s.updateProjectMember(kProject, u"m1"_s, std::nullopt, std::nullopt, std::nullopt).id;
         },
         u"PATCH"_s,
         projectPath + u"/members/m1"_s,
         {},
         QJsonObject{},
         ScriptedReply::envelope(QJsonObject{{u"member"_s, member(u"m1"_s, u"boss"_s)}}),
         u"Project member response could not be mapped."_s},
        // The owner is never demoted by a change made here; an answer that shows it demoted is no success.
        {"updateProjectMember, the owner's entry answered with a lower role",
         [](CloudProjectDataStore& s) {
             // The first way to recognise the owner is the id asked for, "owner:1", sent with its
             // colon as %3A. The answer gives it the role manager, so the call must fail although
             // the backend reported success.
             return s.updateProjectMember(kProject, u"owner:1"_s, std::nullopt, u"founder"_s, std::nullopt).id;
         },
         u"PATCH"_s,
         projectPath + u"/members/owner%3A1"_s,
         {},
         json(R"({"jobFunction":"founder"})"),
         ScriptedReply::envelope(QJsonObject{{u"member"_s, member(u"owner:1"_s, u"manager"_s)}}),
         kOwnerLowered},
        {"updateProjectMember, the owner role kept but answered as member",
         [](CloudProjectDataStore& s) {
             // The second way: the id "m0" tells nothing, but the caller asked to keep the owner
             // role. That role is not sent, which leaves the body empty, and an answer of "member"
             // is reported as lowered.
             return s.updateProjectMember(kProject, u"m0"_s, YProjectMemberRole::owner, std::nullopt, std::nullopt).id;
         },
         u"PATCH"_s,
         projectPath + u"/members/m0"_s,
         {},
         QJsonObject{},
         ScriptedReply::envelope(QJsonObject{{u"member"_s, member(u"m0"_s, u"member"_s)}}),
         kOwnerLowered},
        {"updateProjectMember, an answer naming the owner's entry with a lower role",
         [](CloudProjectDataStore& s) {
             // The third way: neither the id nor a role in the request points to the owner, only
             // the id in the answer does. The check must therefore look at the reply as well as at
             // the arguments.
             return s.updateProjectMember(kProject, u"m0"_s, std::nullopt, u"founder"_s, std::nullopt).id;
         },
         u"PATCH"_s,
         projectPath + u"/members/m0"_s,
         {},
         json(R"({"jobFunction":"founder"})"),
         ScriptedReply::envelope(QJsonObject{{u"member"_s, member(u"owner:1"_s, u"member"_s)}}),
         kOwnerLowered},
        {"updateProjectMember, the owner's entry still the owner",
         [](CloudProjectDataStore& s) {
             // The counterpart to the cases above: the same entry answered with the role owner is
             // an ordinary success. Without it, a check that refused every answer for this id
             // would pass unnoticed.
             return s.updateProjectMember(kProject, u"owner:1"_s, std::nullopt, u"founder"_s, std::nullopt).id;
         },
         u"PATCH"_s,
         projectPath + u"/members/owner%3A1"_s,
         {},
         json(R"({"jobFunction":"founder"})"),
         ScriptedReply::envelope(QJsonObject{{u"member"_s, member(u"owner:1"_s, u"owner"_s)}}),
         u"owner:1"_s},
        {"removeProjectMember",
         [](CloudProjectDataStore& s) { return s.removeProjectMember(kProject, u"m1"_s) ? u"left"_s : u"stayed"_s; },
         u"DELETE"_s,
         projectPath + u"/members/m1"_s,
         {},
         {},
         ScriptedReply::envelope(json(R"({"removed":true,"left_project":false,"member_id":"m1","project_id":"p"})")),
         u"stayed"_s},
        {"listRoadmapItems",
         [](CloudProjectDataStore& s) {
             // The item of kind "epic" is skipped and the rest keep their order, which gives
             // "One,Three".
             QStringList titles;
             for (const YRoadmapItem& item : s.listRoadmapItems(kProject))
                 titles << item.title;
             return titles.join(u',');
         },
         u"GET"_s,
         u"roadmap-items"_s,
         u"projectId="_s + kProjectText,
         {},
         ScriptedReply::envelope(
             QJsonObject{{u"items"_s, QJsonArray{roadmapItem(u"phase"_s, u"One"_s), roadmapItem(u"epic"_s, u"Two"_s),
                                                 roadmapItem(u"milestone"_s, u"Three"_s)}}}),
         u"One,Three"_s},
        {"createRoadmapItem",
         [](CloudProjectDataStore& s) {
             // Fields not set here stay out of the request. The title is sent with its blanks, and
             // the day is sent as the text it was given; the returned "Launch" is the one from the
             // reply.
             CreateRoadmapItemBody body;
             body.id = kItem;
             body.projectId = kProject;
             body.kind = YRoadmapItemKind::milestone;
             body.title = u" Launch "_s;
             body.targetOn = u"2026-12-01"_s;
             return s.createRoadmapItem(body).title;
         },
         u"POST"_s,
         u"roadmap-items"_s,
         {},
         QJsonObject{{u"id"_s, kItemText},
                     {u"projectId"_s, kProjectText},
                     {u"kind"_s, u"milestone"_s},
                     {u"title"_s, u" Launch "_s},
                     {u"targetOn"_s, u"2026-12-01"_s}},
         ScriptedReply::envelope(QJsonObject{{u"item"_s, roadmapItem(u"milestone"_s, u"Launch"_s)}}),
         u"Launch"_s},
        {"updateRoadmapItem",
         [](CloudProjectDataStore& s) {
             // A fresh body changes nothing, so only startOn is sent, as null. The reply holds an
             // "epic": in a list it would be skipped, but as the single answer it is an error,
             // even though the change was accepted.
             UpdateRoadmapItemBody body;
             body.startOn = Patch<QString>::null();
             return s.updateRoadmapItem(kItem, body).title;
         },
         u"PATCH"_s,
         u"roadmap-items/"_s + kItemText,
         {},
         json(R"({"startOn":null})"),
         ScriptedReply::envelope(QJsonObject{{u"item"_s, roadmapItem(u"epic"_s, u"Launch"_s)}}),
         u"Roadmap item response could not be mapped."_s},
        {"deleteRoadmapItem",
         [](CloudProjectDataStore& s) {
             // This deletion is answered with 204 and no content instead of an envelope, and that
             // must count as success too.
             s.deleteRoadmapItem(kItem);
             return u"done"_s;
         },
         u"DELETE"_s,
         u"roadmap-items/"_s + kItemText,
         {},
         {},
         ScriptedReply::text(204, ""),
         u"done"_s},
        {"loadOverview, days sent as given",
         [](CloudProjectDataStore& s) {
             // The range is passed on even though its start lies after its end: the store neither
             // swaps nor refuses it. Today and the overdue count of 2 are both read from the
             // reply.
             const YOverviewSnapshot o = s.loadOverview(u"2026-12-09"_s, u"2026-12-01"_s);
             return o.window.today + u'/' + QString::number(o.counts.overdue);
         },
         u"GET"_s,
         u"overview"_s,
         u"from=2026-12-09&to=2026-12-01"_s,
         {},
         ScriptedReply::envelope(QJsonObject{{u"window"_s, kWindow},
                                             {u"items"_s, QJsonArray{}},
                                             {u"counts"_s, json(R"({"totalOpenTasks":4,"dueToday":1,"overdue":2,
                                                                   "upcoming":1,"remindersDueSoon":0})")},
                                             {u"financeTotals"_s, QJsonArray{}},
                                             {u"recentProjects"_s, QJsonArray{}}}),
         u"2026-12-05/2"_s},
        {"loadAgenda",
         [](CloudProjectDataStore& s) {
             // The agenda is returned as the same type as the overview, but its reply has no
             // counts, totals or recent projects. Their absence must not make it undecodable.
             const YOverviewSnapshot o = s.loadAgenda(u"2026-12-01"_s, u"2026-12-09"_s);
             return o.window.from + u'/' + QString::number(o.items.size());
         },
         u"GET"_s,
         u"agenda"_s,
         u"from=2026-12-01&to=2026-12-09"_s,
         {},
         ScriptedReply::envelope(QJsonObject{{u"window"_s, kWindow}, {u"items"_s, QJsonArray{}}}),
         u"2026-12-09/0"_s},
        {"getManualReminder",
         [](CloudProjectDataStore& s) { return s.getManualReminder(kItem).title; },
         u"GET"_s,
         u"reminders/"_s + kItemText,
         {},
         {},
         ScriptedReply::envelope(QJsonObject{{u"reminder"_s, reminder(kItemText)}}),
         u"Call"_s},
        {"getManualReminder, unmappable reminder",
         [](CloudProjectDataStore& s) { return s.getManualReminder(kItem).title; },
         u"GET"_s,
         u"reminders/"_s + kItemText,
         {},
         {},
         ScriptedReply::envelope(QJsonObject{{u"reminder"_s, reminder(u"r1"_s)}}),
         u"Reminder response could not be mapped."_s},
        {"createManualReminder, project list wins over the draft's scope",
         [](CloudProjectDataStore& s) {
             // The draft says personal, the list passed beside it says project. The list decides,
             // so the body has the scope "project" and the project's id.
             ManualReminderDraft draft = bareDraft();
             draft.dueAt = kDue;
             // An empty text that was set on purpose is sent as it is. Compare the next case,
             // where notes are never set and the key is missing.
             draft.notes = u""_s;
             return s.createManualReminder(kItem, TaskListContext::project(kProject), draft).title;
         },
         u"POST"_s,
         u"reminders"_s,
         {},
         QJsonObject{{u"id"_s, kItemText},
                     {u"scope"_s, u"project"_s},
                     {u"projectId"_s, kProjectText},
                     {u"title"_s, u" Call "_s},
                     {u"notes"_s, u""_s},
                     {u"dueAt"_s, u"2026-12-01T09:30:00.000Z"_s},
                     {u"metadata"_s, json(R"({"priority":"low","source":"yorvane-mac"})")}},
         ScriptedReply::envelope(QJsonObject{{u"reminder"_s, reminder(kItemText)}}),
         u"Call"_s},
        {"createManualReminder, personal",
         [](CloudProjectDataStore& s) {
             // The conflict the other way round: the draft names a project, the list is personal.
             // Both the draft's scope and its project id must stay out of the request.
             ManualReminderDraft draft = bareDraft();
             draft.scope = YTaskScope::project;
             draft.projectId = kProject;
             return s.createManualReminder(kItem, TaskListContext::personal(), draft).title;
         },
         u"POST"_s,
         u"reminders"_s,
         {},
         QJsonObject{{u"id"_s, kItemText},
                     {u"scope"_s, u"personal"_s},
                     {u"title"_s, u" Call "_s},
                     {u"metadata"_s, json(R"({"priority":"low","source":"yorvane-mac"})")}},
         ScriptedReply::envelope(QJsonObject{{u"reminder"_s, reminder(kItemText)}}),
         u"Call"_s},
        {"updateManualReminder, empty fields are cleared",
         [](CloudProjectDataStore& s) { return s.updateManualReminder(kItem, bareDraft()).title; },
         u"PATCH"_s,
         u"reminders/"_s + kItemText,
         {},
         QJsonObject{{u"title"_s, u" Call "_s},
                     {u"notes"_s, QJsonValue::Null},
                     {u"dueAt"_s, QJsonValue::Null},
                     {u"timezone"_s, QJsonValue::Null},
                     {u"recurrence"_s, QJsonValue::Null},
                     {u"metadata"_s, json(R"({"priority":"low","source":"yorvane-mac"})")}},
         ScriptedReply::envelope(QJsonObject{{u"reminder"_s, reminder(kItemText)}}),
         u"Call"_s},
        {"completeManualReminder, no body",
         [](CloudProjectDataStore& s) { return s.completeManualReminder(kItem).title; },
         u"POST"_s,
         u"reminders/"_s + kItemText + u"/complete"_s,
         {},
         {},
         ScriptedReply::envelope(QJsonObject{{u"reminder"_s, reminder(kItemText)}}),
         u"Call"_s},
        {"snoozeManualReminder",
         [](CloudProjectDataStore& s) { return s.snoozeManualReminder(kItem, kDue).title; },
         u"POST"_s,
         u"reminders/"_s + kItemText + u"/snooze"_s,
         {},
         QJsonObject{{u"snoozedUntil"_s, u"2026-12-01T09:30:00.000Z"_s}},
         ScriptedReply::envelope(QJsonObject{{u"reminder"_s, reminder(kItemText)}}),
         u"Call"_s},
        {"deleteManualReminder",
         [](CloudProjectDataStore& s) {
             // Uses the same path as the reading and updating cases; only the method tells the
             // backend what to do.
             s.deleteManualReminder(kItem);
             return u"done"_s;
         },
         u"DELETE"_s,
         u"reminders/"_s + kItemText,
         {},
         {},
         ScriptedReply::envelope(QJsonValue::Null),
         u"done"_s},
        {"listTasks, personal",
         [](CloudProjectDataStore& s) { return titles(s.listTasks(TaskListContext::personal())); },
         u"GET"_s,
         u"tasks"_s,
         u"scope=personal"_s,
         {},
         ScriptedReply::envelope(
             QJsonObject{{u"tasks"_s, QJsonArray{task(kItemText), task(u"x"_s), task(kProjectText, u"project"_s)}}}),
         u"Pay rent,Pay rent"_s},
        {"listTasks, project, empty",
         [](CloudProjectDataStore& s) { return titles(s.listTasks(TaskListContext::project(kProject))); },
         u"GET"_s,
         u"tasks"_s,
         u"projectId="_s + kProjectText,
         {},
         ScriptedReply::envelope(QJsonObject{{u"tasks"_s, QJsonArray{}}}),
         u""_s},
        {"createTask",
         [](CloudProjectDataStore& s) {
             // The position is not set here and still goes out as 0, unlike optional fields, which
             // are left out. The context is split into scope and projectId.
             CreateTaskBody body;
             body.id = kItem;
             body.context = TaskListContext::project(kProject);
             body.title = u"Pay rent"_s;
             // Given in UTC, so it is sent as 2025-01-01T09:00:00.000Z wherever the test runs.
             body.dueAt = QDateTime(QDate(2025, 1, 1), QTime(9, 0), Qt::UTC);
             return s.createTask(body).title;
         },
         u"POST"_s,
         u"tasks"_s,
         {},
         QJsonObject{{u"id"_s, kItemText},
                     {u"scope"_s, u"project"_s},
                     {u"projectId"_s, kProjectText},
                     {u"title"_s, u"Pay rent"_s},
                     {u"position"_s, 0},
                     {u"dueAt"_s, u"2025-01-01T09:00:00.000Z"_s}},
         ScriptedReply::envelope(QJsonObject{{u"task"_s, task(kItemText, u"project"_s)}}),
         u"Pay rent"_s},
        {"updateTask, clearing the category only",
         [](CloudProjectDataStore& s) {
             // Null clears the category and is the only key sent; untouched fields must not
             // appear, or they would be changed too. The reply's scope "team" then makes the
             // single task unmappable, which ends in the error's message.
             UpdateTaskBody body;
             body.categoryId = Patch<QUuid>::null();
             return s.updateTask(kItem, body).title;
         },
         u"PATCH"_s,
         u"tasks/"_s + kItemText,
         {},
         QJsonObject{{u"categoryId"_s, QJsonValue::Null}},
         ScriptedReply::envelope(QJsonObject{{u"task"_s, task(kItemText, u"team"_s)}}),
         u"Task response could not be mapped."_s},
        {"deleteTask",
         [](CloudProjectDataStore& s) {
             // Only the missing error is checked, as the envelope around a deletion holds null.
             s.deleteTask(kItem);
             return u"done"_s;
         },
         u"DELETE"_s,
         u"tasks/"_s + kItemText,
         {},
         {},
         ScriptedReply::envelope(QJsonValue::Null),
         u"done"_s},
        {"completeOccurrence",
         [](CloudProjectDataStore& s) { return s.completeOccurrence(kItem, u"2025-03-14"_s).title; },
         u"POST"_s,
         u"tasks/"_s + kItemText + u"/completions"_s,
         {},
         QJsonObject{{u"occurrenceDate"_s, u"2025-03-14"_s}},
         ScriptedReply::envelope(QJsonObject{{u"task"_s, task(kItemText)}}),
         u"Pay rent"_s},
        {"uncompleteOccurrence, the day is one segment",
         [](CloudProjectDataStore& s) { return s.uncompleteOccurrence(kItem, u"2025-03-14/../x"_s).title; },
         u"DELETE"_s,
         u"tasks/"_s + kItemText + u"/completions/2025-03-14%2F..%2Fx"_s,
         {},
         {},
         ScriptedReply::envelope(QJsonObject{{u"task"_s, task(kItemText)}}),
         u"Pay rent"_s},
        {"createChecklistItem",
         [](CloudProjectDataStore& s) {
             // The values stand for item id, task id, title and position; kProject merely serves
             // as the task's UUID here. The leading blank of the title and the position 0 are both
             // sent.
             return s.createChecklistItem({kItem, kProject, u" Step"_s, 0}).title;
         },
         u"POST"_s,
         u"task-checklist-items"_s,
         {},
         QJsonObject{{u"id"_s, kItemText}, {u"taskId"_s, kProjectText}, {u"title"_s, u" Step"_s}, {u"position"_s, 0}},
         ScriptedReply::envelope(QJsonObject{{u"item"_s, checklistItem(kProjectText)}}),
         u"Step"_s},
        {"updateChecklistItem, unmappable item",
         [](CloudProjectDataStore& s) {
             // Only the middle field has a value, so the body holds nothing but done. The item in
             // the reply names the task "t", which is no UUID, and the call fails.
             return s.updateChecklistItem(kItem, {std::nullopt, true, std::nullopt}).title;
         },
         u"PATCH"_s,
         u"task-checklist-items/"_s + kItemText,
         {},
         QJsonObject{{u"done"_s, true}},
         ScriptedReply::envelope(QJsonObject{{u"item"_s, checklistItem(u"t"_s)}}),
         u"Checklist response could not be mapped."_s},
        {"deleteChecklistItem",
         [](CloudProjectDataStore& s) {
             s.deleteChecklistItem(kItem);
             return u"done"_s;
         },
         u"DELETE"_s,
         u"task-checklist-items/"_s + kItemText,
         {},
         {},
         ScriptedReply::envelope(QJsonValue::Null),
         u"done"_s},
        {"listCategories, personal sends no list",
         [](CloudProjectDataStore& s) {
             // For categories the personal list is the one without a query, whereas listTasks asks
             // for scope=personal. The row with the id "no" is skipped, which leaves "Home".
             QStringList labels;
             for (const YTaskCategory& c : s.listCategories(TaskListContext::personal()))
                 labels << c.label;
             return labels.join(u',');
         },
         u"GET"_s,
         u"task-categories"_s,
         {},
         {},
         ScriptedReply::envelope(
             QJsonObject{{u"categories"_s, QJsonArray{category(u"no"_s, u"Bad"_s), category(kItemText, u"Home"_s)}}}),
         u"Home"_s},
        {"createCategory",
         [](CloudProjectDataStore& s) {
             // The project is named in the query and not in the body, which holds only id and
             // label. Renaming does the same.
             return s.createCategory(kItem, TaskListContext::project(kProject), u"Home"_s).label;
         },
         u"POST"_s, u"task-categories"_s, u"projectId="_s + kProjectText,
         QJsonObject{{u"id"_s, kItemText}, {u"label"_s, u"Home"_s}},
         ScriptedReply::envelope(QJsonObject{{u"category"_s, category(kItemText, u"Home"_s)}}), u"Home"_s},
        {"renameCategory, unmappable category",
         [](CloudProjectDataStore& s) {
             // The answer's id "c" cannot be read, so the rename is reported as an error although
             // its label is the one asked for.
             return s.renameCategory(kItem, TaskListContext::project(kProject), u"Work"_s).label;
         },
         u"PATCH"_s, u"task-categories/"_s + kItemText, u"projectId="_s + kProjectText,
         QJsonObject{{u"label"_s, u"Work"_s}},
         ScriptedReply::envelope(QJsonObject{{u"category"_s, category(u"c"_s, u"Work"_s)}}),
         u"Category response could not be mapped."_s},
        {"deleteCategory",
         [](CloudProjectDataStore& s) {
             // The personal list adds no query here either, in line with listCategories.
             s.deleteCategory(kItem, TaskListContext::personal());
             return u"done"_s;
         },
         u"DELETE"_s,
         u"task-categories/"_s + kItemText,
         {},
         {},
         ScriptedReply::envelope(QJsonValue::Null),
         u"done"_s},
    };
}

using CloudProjectDataStoreTest = CloudOperationTest;

TEST_F(CloudProjectDataStoreTest, EachOperationSendsItsRequestAndMapsItsReply) { run(cases()); }

// Listing projects takes two reads of the same route, one plain and one with filter=archived, so
// it does not fit into a table row.
TEST_F(CloudProjectDataStoreTest, ProjectListJoinsActiveAndArchivedOnce)
{
    // The route answers both reads; the archived read is told apart by its query.
    backend.onSequence(u"GET"_s, u"projects"_s, {ScriptedReply::envelope(QJsonObject{{u"projects"_s, QJsonArray{}}})});
    CloudProjectDataStore s = store();
    // Both reads answer with an empty list, which is a normal result and no error. The call also
    // has to come before the requests are looked at below.
    EXPECT_EQ(names(s.listProjects()), u""_s);
    QStringList queries;
    for (const RecordedRequest& r : backend.requests(u"GET"_s, u"projects"_s))
        queries << r.rawQuery;
    // Sorted because the test does not care which of the two reads arrives first.
    queries.sort();
    // The inner parentheses keep the comma in the braces from splitting the macro's arguments. The
    // empty text is the query of the active read.
    EXPECT_EQ(queries, (QStringList{u""_s, u"filter=archived"_s}));

    // The same list now answers both reads, so each project arrives twice. The expected
    // "Atlas,Beacon" shows that repeats are joined, that the order is kept, and that the row with
    // the id "nope" is dropped.
    const QJsonArray both{project(kProjectText, u"Atlas"_s), project(u"nope"_s, u"Broken"_s),
                          project(kItemText, u"Beacon"_s)};
    backend.on(u"GET"_s, u"projects"_s, ScriptedReply::envelope(QJsonObject{{u"projects"_s, both}}));
    EXPECT_EQ(names(s.listProjects()), u"Atlas,Beacon"_s);
}

TEST_F(CloudProjectDataStoreTest, BackendFailuresReachTheCallerUnchanged)
{
    CloudProjectDataStore s = store();
    // One call for all the replies below, so only the backend's answer changes between the checks.
    const auto create = [&] { return s.createProject(kProject, u"Atlas"_s, ProjectMode::cloud).name; };

    // The user is to read the backend's own reason, so its message must arrive word for word.
    backend.on(u"POST"_s, u"projects"_s, ScriptedReply::failure(400, u"LIMIT"_s, u"Project limit reached"_s));
    EXPECT_EQ(outcome(create), u"Project limit reached"_s);

    // A refusal inside a successful answer.
    backend.on(u"POST"_s, u"projects"_s,
               ScriptedReply::json(json(R"({"success":false,"error":{"message":"Name taken"}})")));
    // The envelope says success is false, so the message inside it must be raised as an error, not
    // passed on to the decoder.
    EXPECT_EQ(outcome(create), u"Name taken"_s);

    // The answer of another call.
    backend.on(u"POST"_s, u"projects"_s, ScriptedReply::envelope(QJsonObject{{u"projects"_s, QJsonArray{}}}));
    // The reply has the key "projects", but this call needs "project". The message names the path,
    // which helps to tell which call got a reply it could not read.
    EXPECT_EQ(outcome(create), u"undecodable reply for projects"_s);

    backend.on(u"POST"_s, u"projects"_s, ScriptedReply::failure(401, u"UNAUTHORIZED"_s, u"No session"_s));
    // Callers tell a lost session from other failures by the error itself, so the object is
    // checked and not its text.
    try {
        create();
        ADD_FAILURE() << "no error";
    } catch (const APIClientError& error) {
        EXPECT_TRUE(error.isAuthenticationFailure());
    }

    // The same store goes on working after the failures above, the refused session included, and
    // an empty list is a plain result.
    backend.on(u"GET"_s, u"roadmap-items"_s, ScriptedReply::envelope(QJsonObject{{u"items"_s, QJsonArray{}}}));
    EXPECT_TRUE(s.listRoadmapItems(kProject).isEmpty());
}

TEST_F(CloudProjectDataStoreTest, ProjectListFailsWhenEitherReadFails)
{
    CloudProjectDataStore s = store();
    backend.on(u"GET"_s, u"projects"_s, ScriptedReply::failure(500, u"DOWN"_s, u"Backend down"_s));
    // Neither a partial nor an empty list may be returned here; the message of the failed read
    // reaches the caller.
    EXPECT_EQ(outcome([&] { return names(s.listProjects()); }), u"Backend down"_s);
}

// The backend lists no figures: each project's task list is read and counted on the day asked for; a project
// whose list fails is left out, the others still count.
TEST_F(CloudProjectDataStoreTest, TaskProgressReadsEachProjectsListAndLeavesOutFailures)
{
    // The day is an argument, so the result does not depend on the date on which the test runs.
    const QString day = u"2026-03-10"_s;
    // Three projects with a fixed part to play, plus twelve random ones with empty lists, make
    // fifteen reads in one call.
    QList<QUuid> asked{kProject, kItem, kOther};
    for (int i = 0; i < 12; ++i)
        asked.append(QUuid::createUuid());
    // Answers by project instead of by order, so it does not matter in which sequence the reads
    // come in. It refers to locals of the test, which live until its end.
    backend.handle(u"GET"_s, u"tasks"_s, [&](const RecordedRequest& request) {
        // The first query item holds the project id as its value. value(0) gives an empty pair if
        // there is no query, where indexing would be out of range.
        const QString project = request.query.value(0).second;
        if (project == kOtherText)
            return ScriptedReply::failure(500, u"DOWN"_s, u"Backend down"_s);
        // Counts as done by its status alone, without a recurrence.
        QJsonObject done = task(QUuid::createUuid().toString(QUuid::WithoutBraces), u"project"_s);
        done[u"status"_s] = u"done"_s;
        QJsonObject daily = task(QUuid::createUuid().toString(QUuid::WithoutBraces), u"project"_s);
        daily[u"recurrence"_s] = u"FREQ=DAILY"_s;
        daily[u"completions"_s] = QJsonArray{QJsonObject{{u"taskId"_s, daily[u"id"_s]}, {u"occurrenceDate"_s, day}}};
        // Only kProject gets tasks: one done, one repeating and completed that day, one open. All
        // the others that answer get an empty list.
        const QJsonArray tasks = project == kProjectText ? QJsonArray{done, daily, task(kItemText, u"project"_s)}
                                                         : QJsonArray{};
        return ScriptedReply::envelope(QJsonObject{{u"tasks"_s, tasks}});
    });
    CloudProjectDataStore s = store();
    const QHash<QUuid, YTaskProgress> progress = s.taskProgress(asked, day);

    // Two done out of three in all. A project with an empty list is still reported, as zero of
    // zero.
    EXPECT_EQ(progress.value(kProject), (YTaskProgress{2, 3}));
    EXPECT_EQ(progress.value(kItem), (YTaskProgress{0, 0}));
    // Asked with contains() because value() would return a default entry for a missing project and
    // so hide the difference between "no tasks" and "not read".
    EXPECT_FALSE(progress.contains(kOther));
    // Fifteen asked, one failed, fourteen left. This also proves that the projects with empty
    // lists really are in the result.
    EXPECT_EQ(progress.size(), asked.size() - 1);
    QStringList queried;
    for (const RecordedRequest& r : backend.requests(u"GET"_s, u"tasks"_s))
        queried << r.rawQuery;
    QStringList expected;
    // Built in the form the store sends, without braces and in lower case. Both lists are sorted
    // before the comparison, since the order of the reads is left open.
    for (const QUuid& id : asked)
        expected << u"projectId="_s + id.toString(QUuid::WithoutBraces).toLower();
    queried.sort();
    expected.sort();
    EXPECT_EQ(queried, expected) << "one read per project, none twice";
    // Nothing asked gives nothing back, with no error.
    EXPECT_TRUE(s.taskProgress({}, day).isEmpty());
}

// An overview of everything a large account holds loads; a reply beyond the bound of one reply ends in a plain
// error instead of taking the memory it names, and an item with a title past the limit is left out.
TEST_F(CloudOperationTest, RepliesBeyondTheirBoundsEndInAPlainError)
{
    // The reply's frame around its items, as the backend writes it.
    const auto overviewBody = [](const QByteArray& items) {
        // The JSON is put together as raw bytes, and nothing is escaped. Items must already be
        // valid JSON, joined with commas, or the whole reply cannot be read.
        return QByteArray(R"({"success":true,"data":{"window":{"from":"2026-01-01","to":"2026-12-31","today":"2026-06-01"},)")
               + R"("counts":{"totalOpenTasks":0,"dueToday":0,"overdue":0,"upcoming":0,"remindersDueSoon":0},)"
               + R"("financeTotals":[],"recentProjects":[],"items":[)" + items + "]}}";
    };
    // Makes one row with a fresh UUID, used both as its id and as its source id. The title is
    // inserted as it is, so it must not contain quotes or backslashes. Every tenth task repeats
    // weekly, 50 of the 500 in a project, and the others have a null recurrence, so both forms are
    // read in bulk.
    const auto item = [](int project, int task, const QByteArray& title) {
        const QByteArray id = QUuid::createUuid().toByteArray(QUuid::WithoutBraces);
        return R"({"id":")" + id + R"(","kind":"task","source_id":")" + id + R"(","title":")" + title
               + R"(","date":"2026-06-01","due_at":"2026-06-01T09:00:00.000Z","scope":"project","project_id":")"
               + QByteArray::number(project) + R"(","project_name":"Client project )" + QByteArray::number(project)
               + R"(","status":"todo","completed":false,"recurrence":)"
               + (task % 10 == 0 ? QByteArray(R"("FREQ=WEEKLY")") : QByteArray("null")) + "}";
    };
    // Sent as it stands: the loopback server would otherwise compress the text before the first byte goes out.
    const auto plain = [](const QByteArray& body) { return ScriptedReply::text(200, body, "application/octet-stream"); };
    // 200 projects of 500 tasks, every title its own: some 35 MB.
    {
        // Built in a block of its own, so that the large text is released before the cases below
        // make theirs.
        QByteArrayList rows;
        for (int project = 0; project < 200; ++project) {
            for (int task = 0; task < 500; ++task)
                rows.append(item(project, task,
                                 "Prepare the quarterly report for client " + QByteArray::number(project) + " part "
                                     + QByteArray::number(task)));
        }
        const QByteArray large = overviewBody(rows.join(','));
        // The rows have been joined into one text by now; clearing them avoids holding the same
        // data twice during the load.
        rows.clear();
        // Checked before the load: with a bound below this size the next check would fail for its
        // size and not for its content.
        EXPECT_LT(large.size(), HttpSession::Options{}.maxAnswerBytes) << "the bound stays above real replies";
        backend.on(u"GET"_s, u"overview"_s, plain(large));
        // 200 projects times 500 tasks are 100000 items, and not one may be missing.
        EXPECT_EQ(store().loadOverview(u"2026-01-01"_s, u"2026-12-31"_s).items.size(), 100000);
    }

    // Read from the session's defaults, so the first case below stays just past the bound when
    // that value is changed.
    const qint64 bound = HttpSession::Options{}.maxAnswerBytes;
    // Each body made only when its case runs: two of them are larger than the bound.
    const struct {
        const char* name;
        // Called once per case in the loop. The first body is a valid reply followed by as many
        // blanks as the bound allows bytes; blanks after the value are legal JSON, so only the
        // size can make it fail.
        std::function<QByteArray()> body;
        // What the call must end in: the error's message or, when the reply loads, the number of
        // items as text. "0" in the last case means that the reply was read and its only item left
        // out.
        QString message;
    } cases[] = {
        {"a reply beyond the bound", [&] { return overviewBody(item(1, 1, "A")) + QByteArray(bound, ' '); },
         u"The answer from the server was larger than expected."_s},
        {"a title of 64 MiB", [&] { return overviewBody(item(1, 1, QByteArray(64 * 1024 * 1024, 'x'))); },
         u"The answer from the server was larger than expected."_s},
        // A title past the limit leaves its item out, as one record does in any list; the rest is read.
        {"a title of 1 MiB", [&] { return overviewBody(item(1, 1, QByteArray(1024 * 1024, 'x'))); }, u"0"_s},
    };
    for (const auto& c : cases) {
        // Names the case in a failure, as all of them share the one check below.
        SCOPED_TRACE(c.name);
        backend.on(u"GET"_s, u"overview"_s, plain(c.body()));
        // Each case gets a store of its own, so an answer that was broken off cannot affect the
        // next one. outcome() turns either ending, count or error, into text.
        EXPECT_EQ(outcome([&] { return QString::number(store().loadOverview(u"2026-01-01"_s, u"2026-12-31"_s).items.size()); }),
                  c.message);
    }
}

} // namespace
} // namespace yorvane::test
