/*
 * Runs the cloud store's company, vault record, document and project transfer calls against a
 * scripted backend. The bulk is table-driven: a case pairs a call with the request it has to send,
 * the reply the backend gives, and the text that has to come out, which is a value built from the
 * result or the message of the error thrown. The tests after the tables script the backend by
 * hand, because they need real files, progress reports or several calls in a row. They read the
 * recorded requests afterwards, so the order is script, call, then inspect.
 */
#include "cloud_store_cases.h"

#include "store/local_project_to_cloud_import_body.h"
#include "store/project_transfer_fixture.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QStringList>

#include <utility>

using namespace Qt::StringLiterals;

namespace yorvane::test {
namespace {


// The type is plain text rather than the enum, so that a case can send one the store does not
// know, such as "vendor", or a known one in the wrong letter case. There is an update time but no
// creation time, which the createCompany case relies on.
QJsonObject company(const QString& id, const QString& type, const QString& name)
{
    return {{u"id"_s, id}, {u"type"_s, type}, {u"name"_s, name}, {u"updated_at"_s, u"2026-03-01T10:00:00Z"_s}};
}

// The record holds no details and no times, and its scope stays personal even where a case asks
// for a project's records. The store has to map it all the same.
QJsonObject vaultRecord(const QString& id, const QString& type, const QString& name)
{
    return {{u"id"_s, id}, {u"scope"_s, u"personal"_s}, {u"type"_s, type}, {u"name"_s, name}};
}

// An empty scope leaves the key out altogether, which gives the cases a document that decodes but
// cannot be mapped. Every document made here carries the same id.
QJsonObject document(const QString& scope, const QString& name)
{
    QJsonObject out{{u"id"_s, kItemText}, {u"name"_s, name}, {u"mime_type"_s, u"application/pdf"_s}};
    if (!scope.isEmpty())
        out.insert(u"scope"_s, scope);
    return out;
}

// Turns a list into one line, so that a single comparison shows which entries survived and in what
// order. An empty list gives an empty text.
template <class T> QString names(const QList<T>& values)
{
    QStringList out;
    for (const T& v : values)
        out << v.name;
    return out.join(u',');
}

// The fields of a case are its name, the call, the method, the path, the query, the body, the
// reply and the expected text. Where the expected text is a sentence about a response, the call
// itself returns a name, so the sentence can only come from a thrown error.
QList<OperationCase> vaultCases()
{
    // Lists treat two kinds of bad entry differently. A company that is well formed but has an
    // unknown type or an unusable id is left out: of the four in the first case, the second falls
    // out for "vendor" and the third for "c3", which leaves the first and the last in reply order.
    // A company with a missing name is malformed, and the call then fails instead of giving a
    // shorter list.
    return {
        {"listCompanies, no filter sends no query",
         [](CloudProjectDataStore& s) { return names(s.listCompanies(std::nullopt, std::nullopt)); },
         u"GET"_s, u"vault/companies"_s, {}, {},
         ScriptedReply::envelope(QJsonObject{{u"companies"_s, QJsonArray{company(kItemText, u"company"_s, u"Acme"_s),
                                                                         company(kOtherText, u"vendor"_s, u"Odd"_s),
                                                                         company(u"c3"_s, u"client"_s, u"NoId"_s),
                                                                         company(kOtherText, u"client"_s, u"Bo"_s)}}}),
         u"Acme,Bo"_s},
        {"listCompanies, clients of a project, in that order",
         [](CloudProjectDataStore& s) { return names(s.listCompanies(YCompanyType::client, kProject)); },
         u"GET"_s, u"vault/companies"_s, u"type=client&projectId="_s + kProjectText, {},
         ScriptedReply::envelope(QJsonObject{{u"companies"_s, QJsonArray{}}}), u""_s},
        {"listCompanies, a company without a name fails the whole list",
         [](CloudProjectDataStore& s) { return names(s.listCompanies(YCompanyType::company, std::nullopt)); },
         u"GET"_s, u"vault/companies"_s, u"type=company"_s, {},
         ScriptedReply::envelope(QJsonObject{
             {u"companies"_s, QJsonArray{company(kItemText, u"company"_s, u"Acme"_s),
                                         QJsonObject{{u"id"_s, kOtherText}, {u"type"_s, u"company"_s}}}}}),
         u"undecodable reply for vault/companies"_s},
        {"createCompany, a project is not sent and an absent address is no key",
         [](CloudProjectDataStore& s) {
             // The name goes out with its blanks and comes back without them, so the result is
             // built from the reply and not from the arguments. The project is passed in, yet the
             // expected body has no key for it.
             const YCompany made = s.createCompany(kItem, YCompanyType::client, u" Acme "_s, std::nullopt,
                                                   u"Pays late"_s, kProject);
             // No creation time in the reply: made now; the update time is the reply's own.
             return made.name + u'/' + made.updatedAt.toString(Qt::ISODate) + u'/'
                 + (made.createdAt > made.updatedAt ? u"now"_s : u"old"_s);
         },
         u"POST"_s, u"vault/companies"_s, {},
         QJsonObject{{u"id"_s, kItemText}, {u"type"_s, u"client"_s}, {u"name"_s, u" Acme "_s},
                     {u"notes"_s, u"Pays late"_s}},
         ScriptedReply::envelope(QJsonObject{{u"company"_s, company(kItemText, u"client"_s, u"Acme"_s)}}),
         u"Acme/2026-03-01T10:00:00Z/now"_s},
        {"createCompany, a reply of another type",
         [](CloudProjectDataStore& s) {
             // Type texts are matched with their letter case, so "Company" is not "company". A
             // list would leave such an entry out, but here it is the only one, and the call has
             // to fail. This case also shows an address that is given and therefore sent as
             // websiteUrl, while the absent notes add no key.
             return s.createCompany(kItem, YCompanyType::company, u"A"_s, u"a.test"_s, std::nullopt, std::nullopt)
                 .name;
         },
         u"POST"_s, u"vault/companies"_s, {},
         QJsonObject{{u"id"_s, kItemText}, {u"type"_s, u"company"_s}, {u"name"_s, u"A"_s},
                     {u"websiteUrl"_s, u"a.test"_s}},
         ScriptedReply::envelope(QJsonObject{{u"company"_s, company(kItemText, u"Company"_s, u"A"_s)}}),
         u"Company response could not be mapped."_s},
        {"linkCompany, not linked still gives the company",
         [](CloudProjectDataStore& s) { return s.linkCompany(kItem, kProject, kOther).name; },
         u"POST"_s, u"vault/project-companies"_s, {},
         QJsonObject{{u"id"_s, kItemText}, {u"projectId"_s, kProjectText}, {u"companyId"_s, kOtherText}},
         ScriptedReply::envelope(
             QJsonObject{{u"linked"_s, false}, {u"company"_s, company(kOtherText, u"company"_s, u"Acme"_s)}}),
         u"Acme"_s},
        {"linkCompany, an unreadable company",
         [](CloudProjectDataStore& s) { return s.linkCompany(kItem, kProject, kOther).name; },
         u"POST"_s, u"vault/project-companies"_s, {},
         QJsonObject{{u"id"_s, kItemText}, {u"projectId"_s, kProjectText}, {u"companyId"_s, kOtherText}},
         ScriptedReply::envelope(
             QJsonObject{{u"linked"_s, true}, {u"company"_s, company(u"c1"_s, u"company"_s, u"Acme"_s)}}),
         u"Project-company link response could not be mapped."_s},
        {"listVaultRecords, a project's records of one company",
         [](CloudProjectDataStore& s) { return names(s.listVaultRecords(VaultContext::project(kProject), kOther)); },
         u"GET"_s, u"vault/records"_s, u"projectId="_s + kProjectText + u"&companyId="_s + kOtherText, {},
         ScriptedReply::envelope(QJsonObject{{u"records"_s, QJsonArray{vaultRecord(kItemText, u"domain"_s, u"a.test"_s),
                                                                       vaultRecord(kItemText, u"ftp"_s, u"x"_s)}}}),
         u"a.test"_s},
        {"listVaultRecords, personal",
         [](CloudProjectDataStore& s) { return names(s.listVaultRecords(VaultContext::personal(), std::nullopt)); },
         u"GET"_s, u"vault/records"_s, u"scope=personal"_s, {},
         ScriptedReply::envelope(QJsonObject{{u"records"_s, QJsonArray{}}}), u""_s},
        {"createVaultRecord, personal with nothing linked",
         [](CloudProjectDataStore& s) {
             // Just the id, type and name are set. The request still has to state the personal
             // scope and an empty details object, while links that were not set add no keys.
             CreateVaultRecordBody body;
             body.id = kItem;
             body.type = YVaultRecordType::email;
             body.name = u"ana@a.test"_s;
             return s.createVaultRecord(body).name;
         },
         u"POST"_s, u"vault/records"_s, {},
         QJsonObject{{u"id"_s, kItemText}, {u"scope"_s, u"personal"_s}, {u"type"_s, u"email"_s},
                     {u"name"_s, u"ana@a.test"_s}, {u"details"_s, QJsonObject{}}},
         ScriptedReply::envelope(QJsonObject{{u"record"_s, vaultRecord(kItemText, u"email"_s, u"ana@a.test"_s)}}),
         u"ana@a.test"_s},
        {"updateVaultRecord, the body as given",
         [](CloudProjectDataStore& s) {
             // A patch tells "set to null" from "not touched". The notes are sent as an explicit
             // null, and the other fields, left alone, do not appear in the body. The scripted
             // reply has an unknown type, so the case covers the failed mapping of a single record
             // as well.
             UpdateVaultRecordBody body;
             body.notes = Patch<QString>::null();
             return s.updateVaultRecord(kItem, body).name;
         },
         u"PATCH"_s, u"vault/records/"_s + kItemText, {}, QJsonObject{{u"notes"_s, QJsonValue::Null}},
         ScriptedReply::envelope(QJsonObject{{u"record"_s, vaultRecord(kItemText, u"wifi"_s, u"x"_s)}}),
         u"Vault record response could not be mapped."_s},
        {"deleteVaultRecord, whatever the reply holds",
         [](CloudProjectDataStore& s) {
             // The reply's id is the number 7 where other replies hold a text. Reaching the return
             // shows that the content of the reply cannot make a deletion fail.
             s.deleteVaultRecord(kItem);
             return u"done"_s;
         },
         u"DELETE"_s, u"vault/records/"_s + kItemText, {}, {},
         ScriptedReply::envelope(QJsonObject{{u"deleted"_s, true}, {u"id"_s, 7}}), u"done"_s},
    };
}

// The uploads go through the reply shapes one by one: wrapped, bare, refused, not JSON at all, and
// JSON that cannot be mapped. The request part stays nearly the same, so what differs between
// those cases is how the reply is read.
QList<OperationCase> documentCases()
{
    // The caller chooses the document's id and the upload puts the bytes at that address, so the
    // id appears in the path and in neither the query nor the body.
    const QString contentPath = u"documents/"_s + kItemText + u"/content"_s;
    // This reply says project scope and is also given to personal uploads, which succeed. The
    // scope in the reply is therefore not compared with the one that was asked for.
    const QJsonObject documentReply{{u"document"_s, document(u"project"_s, u"Plan.pdf"_s)}};
    return {
        {"listDocuments, a project's with the storage usage",
         [](CloudProjectDataStore& s) {
             // The usage is optional, and -1 stands for a missing one so that it cannot be taken
             // for zero bytes used. The second document has no scope and is left out of the list
             // without failing it, hence "Plan.pdf/40".
             const YDocumentList list = s.listDocuments(DocumentContext::project(kProject));
             return names(list.documents) + u'/' + QString::number(list.usage ? list.usage->usedBytes : -1);
         },
         u"GET"_s, u"documents"_s, u"projectId="_s + kProjectText, {},
         ScriptedReply::envelope(QJsonObject{
             {u"documents"_s, QJsonArray{document(u"project"_s, u"Plan.pdf"_s), document({}, u"Lost.pdf"_s)}},
             {u"usage"_s, QJsonObject{{u"used_bytes"_s, 40}}}}),
         u"Plan.pdf/40"_s},
        {"listDocuments, personal",
         [](CloudProjectDataStore& s) { return names(s.listDocuments(DocumentContext::personal()).documents); },
         u"GET"_s, u"documents"_s, u"scope=personal"_s, {},
         ScriptedReply::envelope(QJsonObject{{u"documents"_s, QJsonArray{}}}), u""_s},
        {"uploadDocument into a project: the bytes are the body, the rest is the query",
         [](CloudProjectDataStore& s) {
             // The query is compared as encoded text, so both the order of the keys and the
             // escaping count: the blank becomes %20 and the slash of the media type %2F. The
             // project id comes last, and a personal upload has none.
             return s.uploadDocument(kItem, DocumentContext::project(kProject), u"Plan a.pdf"_s,
                                     u"application/pdf"_s, "%PDF")
                 .name;
         },
         u"PUT"_s, contentPath,
         u"scope=project&name=Plan%20a.pdf&mimeType=application%2Fpdf&projectId="_s + kProjectText,
         u"%PDF"_s, ScriptedReply::envelope(documentReply), u"Plan.pdf"_s},
        {"uploadDocument, a bare reply",
         [](CloudProjectDataStore& s) {
             // The document sits at the top level here, without the envelope used by the other
             // replies. An upload has to accept both shapes.
             return s.uploadDocument(kItem, DocumentContext::personal(), u"P"_s, u"text/plain"_s, {}).name;
         },
         u"PUT"_s, contentPath, u"scope=personal&name=P&mimeType=text%2Fplain"_s, {},
         ScriptedReply::json(documentReply), u"Plan.pdf"_s},
        {"uploadDocument, a refusal without words",
         [](CloudProjectDataStore& s) {
             // The reply is valid JSON that reports failure and gives no reason, so the store has
             // to supply its own general sentence.
             return s.uploadDocument(kItem, DocumentContext::personal(), u"P"_s, u"text/plain"_s, {}).name;
         },
         u"PUT"_s, contentPath, u"scope=personal&name=P&mimeType=text%2Fplain"_s, {},
         ScriptedReply::json(QJsonObject{{u"success"_s, false}}), u"API request failed."_s},
        {"uploadDocument, an answer that is no JSON",
         [](CloudProjectDataStore& s) {
             // Status 200 is not enough for success. The message names the path and differs from
             // the one for JSON that decodes but cannot be mapped.
             return s.uploadDocument(kItem, DocumentContext::personal(), u"P"_s, u"text/plain"_s, {}).name;
         },
         u"PUT"_s, contentPath, u"scope=personal&name=P&mimeType=text%2Fplain"_s, {},
         ScriptedReply::text(200, "<html>ok</html>", "text/html"),
         u"Could not decode upload response for "_s + contentPath + u'.'},
        {"uploadDocument, a document without a scope",
         [](CloudProjectDataStore& s) {
             // In a list such a document is merely left out. Here it is the whole answer, so the
             // upload fails.
             return s.uploadDocument(kItem, DocumentContext::personal(), u"P"_s, u"text/plain"_s, {}).name;
         },
         u"PUT"_s, contentPath, u"scope=personal&name=P&mimeType=text%2Fplain"_s, {},
         ScriptedReply::envelope(QJsonObject{{u"document"_s, document({}, u"P"_s)}}),
         u"Document response could not be mapped."_s},
        {"renameDocument, blanks kept",
         [](CloudProjectDataStore& s) { return s.renameDocument(kItem, u" Plan "_s).name; },
         u"PATCH"_s, u"documents/"_s + kItemText, {}, QJsonObject{{u"name"_s, u" Plan "_s}},
         ScriptedReply::envelope(documentReply), u"Plan.pdf"_s},
        {"deleteDocument",
         [](CloudProjectDataStore& s) {
             // Status 204 comes with an empty body, which must not be treated as JSON that failed
             // to decode.
             s.deleteDocument(kItem);
             return u"done"_s;
         },
         u"DELETE"_s, u"documents/"_s + kItemText, {}, {}, ScriptedReply::text(204, ""), u"done"_s},
        {"downloadDocument, only the bytes",
         [](CloudProjectDataStore& s) { return QString::fromLatin1(s.downloadDocument(kItem)); },
         u"GET"_s, u"documents/"_s + kItemText + u"/download"_s, {}, {},
         ScriptedReply::text(200, "%PDF-1.7", "application/pdf")
             .withHeader("Content-Disposition", "attachment; filename=\"Plan.pdf\""),
         u"%PDF-1.7"_s},
        {"downloadDocumentThumbnail",
         [](CloudProjectDataStore& s) { return QString::fromLatin1(s.downloadDocumentThumbnail(kItem)); },
         u"GET"_s, u"documents/"_s + kItemText + u"/thumbnail"_s, {}, {},
         ScriptedReply::text(200, "PNG", "image/png"), u"PNG"_s},
    };
}

// Only the deleted flag varies. The other values agree with each other: from 1 March to 31 March
// is the 30 days that soft_delete_days states.
QJsonObject receipt(bool deleted)
{
    return {{u"cloud_project_id"_s, kProjectText}, {u"local_project_id"_s, kProjectText}, {u"deleted"_s, deleted},
            {u"deleted_at"_s, u"2026-03-01T10:00:00Z"_s}, {u"purge_after"_s, u"2026-03-31T10:00:00Z"_s},
            {u"soft_delete_days"_s, 30}};
}

QList<OperationCase> transferCases()
{
    // The expected import body is built by the same class that other tests take apart, so these
    // cases check that the store sends exactly that body and not how its keys are spelled. It
    // doubles as the snapshot in the export replies, because both directions share one shape.
    const QJsonObject body = LocalProjectToCloudImportBody(projectSnapshot()).toJson();
    // Both import cases use this report. The first reads its task count back as the 3 in
    // "Shed/3/b". In the second the same report rules itself out as the cause of the failure,
    // which comes from the project id "p".
    const QJsonObject report = object(R"({"created":{"projects":1,"categories":2,"tasks":3,"checklistItems":2,
        "taskCompletions":2,"notes":3,"financeRecords":1,"subscriptions":1,"subscriptionPrices":2,
        "subscriptionPaymentOccurrences":2,"companies":1,"projectCompanies":1,"vaultRecords":1},
        "reused":{"categories":0},"remapped":{"categories":[]},"conflicts":[],"warnings":[]})");
    // Export and completion both name the cloud project in the path, and completion adds one more
    // segment to it.
    const QString exportPath = u"projects/"_s + kProjectText + u"/sync/cloud-to-local"_s;
    return {
        {"importLocalProject, the id travels in the body only",
         [](CloudProjectDataStore& s) {
             // Three separate parts of the reply end up in one text: the project, the report and
             // the category map. The map's keys and values are plain texts here, so "a" and "b"
             // pass although they are no ids.
             const ProjectTransferResult result = s.importLocalProject(projectSnapshot());
             return result.project.name + u'/' + QString::number(result.report.created.tasks) + u'/'
                 + result.categoryIdMap.value(u"a"_s);
         },
         u"POST"_s, u"projects/sync/local-to-cloud"_s, {}, body,
         ScriptedReply::envelope(QJsonObject{{u"project"_s, QJsonObject{{u"id"_s, kProjectText},
                                                                        {u"name"_s, u"Shed"_s}}},
                                             {u"category_id_map"_s, QJsonObject{{u"a"_s, u"b"_s}}},
                                             {u"report"_s, report}}),
         u"Shed/3/b"_s},
        {"importLocalProject, a project that cannot be mapped",
         [](CloudProjectDataStore& s) { return s.importLocalProject(projectSnapshot()).project.name; },
         u"POST"_s, u"projects/sync/local-to-cloud"_s, {}, body,
         ScriptedReply::envelope(QJsonObject{{u"project"_s, QJsonObject{{u"id"_s, u"p"_s}, {u"name"_s, u"Shed"_s}}},
                                             {u"category_id_map"_s, QJsonObject{}},
                                             {u"report"_s, report}}),
         u"Project transfer response could not be mapped."_s},
        {"exportCloudProject",
         [](CloudProjectDataStore& s) {
             // The middle number is the count of tasks in the snapshot. Warnings are joined with a
             // semicolon, so more than one would still be told apart.
             const auto result = s.exportCloudProject(kProject);
             return result.snapshot.project.name + u'/' + QString::number(result.snapshot.tasks.size()) + u'/'
                 + result.warnings.join(u';');
         },
         u"GET"_s, exportPath, {}, {},
         ScriptedReply::envelope(QJsonObject{{u"snapshot"_s, body}, {u"warnings"_s, QJsonArray{u"Documents stay."_s}}}),
         projectSnapshot().project.name + u"/3/Documents stay."_s},
        {"exportCloudProject, a snapshot whose project has no usable id",
         [body](CloudProjectDataStore& s) { return s.exportCloudProject(kProject).snapshot.project.name; },
         u"GET"_s, exportPath, {}, {},
         ScriptedReply::envelope(QJsonObject{{u"snapshot"_s, [&] {
                                                  // Qt's JSON objects are values and toObject() gives
                                                  // a copy. The edited project therefore has to be put
                                                  // back into the snapshot, and the shared body stays
                                                  // intact for the other cases.
                                                  QJsonObject broken = body;
                                                  QJsonObject project = broken[u"project"_s].toObject();
                                                  project[u"id"_s] = u"p"_s;
                                                  broken[u"project"_s] = project;
                                                  return broken;
                                              }()}}),
         u"Cloud project export response could not be mapped."_s},
        {"completeCloudToLocalTransfer, same id in path and body; a receipt not deleted is still a receipt",
         [](CloudProjectDataStore& s) {
             // The two arguments are the cloud id and the local id, in this case the same. One
             // goes into the path and the other into the body. A receipt with deleted set to false
             // does not throw, so a caller who needs the deletion has to look at the flag.
             const CloudProjectSoftDeleteReceipt r = s.completeCloudToLocalTransfer(kProject, kProject);
             return (r.deleted ? u"deleted/"_s : u"kept/"_s) + QString::number(r.softDeleteDays);
         },
         u"POST"_s, exportPath + u"/complete"_s, {}, QJsonObject{{u"localProjectId"_s, kProjectText}},
         ScriptedReply::envelope(receipt(false)), u"kept/30"_s},
    };
}

using CloudVaultDocumentsTest = CloudOperationTest;

TEST_F(CloudVaultDocumentsTest, EachVaultOperationSendsItsRequestAndMapsItsReply) { run(vaultCases()); }

TEST_F(CloudVaultDocumentsTest, EachDocumentOperationSendsItsRequestAndMapsItsReply) { run(documentCases()); }

TEST_F(CloudVaultDocumentsTest, EachProjectTransferSendsItsRequestAndMapsItsReply) { run(transferCases()); }

// Folders linked on this computer have no counterpart in the backend, so the cloud store answers
// these calls itself with an error of the unsupported kind.
TEST_F(CloudVaultDocumentsTest, LinkedFoldersAreRefusedWithoutCallingTheBackend)
{
    CloudProjectDataStore s = store();
    const QList<std::pair<const char*, std::function<void()>>> calls{
        {"list", [&] { s.listLocalFolders(DocumentContext::personal()); }},
        {"link", [&] { s.linkLocalFolder(kItem, DocumentContext::project(kProject), QUrl(u"file:///tmp"_s)); }},
        {"delete", [&] { s.deleteLocalFolder(kItem); }},
    };
    for (const auto& [name, call] : calls) {
        SCOPED_TRACE(name);
        // The error is caught by hand because its kind and its message are both checked, not just
        // its type. An exception of another type is not caught here and fails the test.
        try {
            call();
            // Reached only when the call returned normally, which would otherwise pass unnoticed.
            ADD_FAILURE() << "no refusal";
        } catch (const LocalProjectStoreError& error) {
            EXPECT_EQ(error.kind(), LocalProjectStoreError::Kind::unsupported);
            EXPECT_EQ(error.message(), u"Local folders are stored on this computer."_s);
        }
    }
    // Checked once after the loop, so it covers all three calls together.
    EXPECT_TRUE(backend.requests().isEmpty());
}

// Files larger than a read buffer, so that they travel in many pieces.
QByteArray largeFile()
{
    QByteArray bytes;
    // Each line holds another number, so a piece that is lost, doubled or out of place changes the
    // content, which a repeated filler byte could hide. The loop stops at the first size of at
    // least 3 MiB, which is 3,145,728 bytes. The last line carries it to 3,145,731.
    for (int i = 0; bytes.size() < 3 * 1024 * 1024; ++i)
        bytes += QByteArray::number(i) + '\n';
    return bytes;
}

// The marker keeps a file that cannot be opened apart from one that is empty.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Every progress report, in order.
struct ProgressLog {
    QList<std::pair<qint64, qint64>> reports;

    // The callback holds a pointer to this log, so the log has to stay where it is and outlive the
    // transfer.
    TransferProgress callback()
    {
        return [this](qint64 done, qint64 total) { reports.append({done, total}); };
    }
    // Equal neighbours are allowed, so 0, 5, 5 rises and 0, 5, 4 does not. Only the bytes done are
    // compared, not the totals. An empty log also rises, which is why the tests first assert that
    // there are reports.
    bool rises() const
    {
        for (qsizetype i = 1; i < reports.size(); ++i) {
            if (reports[i].first < reports[i - 1].first)
                return false;
        }
        return true;
    }
};

TEST_F(CloudVaultDocumentsTest, UploadOfAFileStreamsItsBytesAndReportsProgress)
{
    const QByteArray bytes = largeFile();
    const QString source = path(u"Plan.pdf"_s);
    QFile file(source);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    // Closing flushes what QFile still holds in its buffer. Without it the upload could read a
    // shorter file than the bytes it is compared with.
    file.close();
    const QString route = u"documents/"_s + kItemText + u"/content"_s;
    backend.on(u"PUT"_s, route,
               ScriptedReply::envelope(QJsonObject{{u"document"_s, document(u"personal"_s, u"Plan.pdf"_s)}}));

    CloudProjectDataStore s = store();
    ProgressLog progress;
    EXPECT_EQ(s.uploadDocumentFile(kItem, DocumentContext::personal(), u"Plan.pdf"_s, u"application/pdf"_s, source,
                                   progress.callback())
                  .name,
              u"Plan.pdf"_s);
    const QList<RecordedRequest> sent = backend.requests(u"PUT"_s, route);
    // This has to be an ASSERT, because the lines below read the first request and there may be
    // none.
    ASSERT_EQ(sent.size(), 1);
    EXPECT_TRUE(sent[0].body == bytes);
    EXPECT_EQ(sent[0].header(u"content-type"_s), u"application/pdf"_s);
    // The length is announced for the whole file, although the bytes are read in pieces.
    EXPECT_EQ(sent[0].header(u"content-length"_s), QString::number(bytes.size()));
    EXPECT_EQ(sent[0].rawQuery, u"scope=personal&name=Plan.pdf&mimeType=application%2Fpdf"_s);
    ASSERT_FALSE(progress.reports.isEmpty());
    EXPECT_TRUE(progress.rises());
    // The last report has to show both numbers at the full size, so a progress bar fed from it
    // ends at its end.
    EXPECT_EQ(progress.reports.last(), std::pair(qint64(bytes.size()), qint64(bytes.size())));

    // A file that is not there is said so, and nothing is sent.
    backend.clearRequests();
    // The first 28 characters are the fixed part of the message, up to and including the blank
    // after the colon. What follows it is not compared. The requests were cleared just before, so
    // the check below sees only what this second call sends.
    EXPECT_EQ(outcome([&] {
                  return s.uploadDocumentFile(kItem, DocumentContext::personal(), u"Gone"_s, u"text/plain"_s,
                                              path(u"gone.txt"_s))
                      .name;
              }).left(28),
              u"The file could not be read: "_s);
    EXPECT_TRUE(backend.requests().isEmpty());
}

TEST_F(CloudVaultDocumentsTest, DownloadToAFileLandsWholeOrNotAtAll)
{
    const QByteArray bytes = largeFile();
    const QString route = u"documents/"_s + kItemText + u"/download"_s;
    const QString destination = path(u"out/Plan.pdf"_s);
    // The download gets a folder of its own, so that the listing at the end of the test shows only
    // what the download put there.
    QDir().mkpath(path(u"out"_s));
    CloudProjectDataStore s = store();

    backend.on(u"GET"_s, route,
               ScriptedReply::text(200, bytes, "application/pdf")
                   .withHeader("Content-Disposition", "attachment; filename=\"../Plan.pdf\""));
    ProgressLog progress;
    const APIFileSaved saved = s.downloadDocumentToFile(kItem, destination, progress.callback());
    EXPECT_EQ(saved.size, bytes.size());
    // The header suggests a name with a parent folder in front, and only the last part may remain.
    // The place on disk comes from the destination argument and not from this header.
    EXPECT_EQ(saved.filename, u"Plan.pdf"_s);
    EXPECT_TRUE(readAll(destination) == bytes);
    ASSERT_FALSE(progress.reports.isEmpty());
    EXPECT_TRUE(progress.rises());
    EXPECT_EQ(progress.reports.last().first, bytes.size());

    // A failure keeps the earlier file as it was and leaves no partial file beside it.
    const struct {
        // An empty error means that the wording is not fixed for that case, and the check of the
        // message is skipped.
        const char* name;
        ScriptedReply reply;
        QString error;
    } failures[] = {
        {"refused", ScriptedReply::failure(404, u"NOT_FOUND"_s, u"No such document"_s),
         u"No such document"_s},
        {"cut off", [&] {
             // The status is 200 and the type is right, so only the broken connection can tell the
             // store that this download failed.
             ScriptedReply cut = ScriptedReply::text(200, bytes, "application/pdf");
             cut.dropConnection = true;
             return cut;
         }(), {}},
    };
    for (const auto& f : failures) {
        SCOPED_TRACE(f.name);
        backend.on(u"GET"_s, route, f.reply);
        // The outcome is either the saved path or the message of the error. Leaving out the
        // progress callback shows that it is optional.
        const QString error = outcome([&] { return s.downloadDocumentToFile(kItem, destination).path; });
        if (!f.error.isEmpty()) {
            EXPECT_EQ(error, f.error);
        }
        // For the broken connection this is the only check that the call failed, since a success
        // would have given the path.
        EXPECT_NE(error, destination);
        EXPECT_TRUE(readAll(destination) == bytes);
        // Hidden files are listed too, so a temporary file whose name begins with a dot would also
        // be noticed.
        EXPECT_EQ(QDir(path(u"out"_s)).entryList(QDir::Files | QDir::Hidden), QStringList{u"Plan.pdf"_s});
    }
}

} // namespace
} // namespace yorvane::test
