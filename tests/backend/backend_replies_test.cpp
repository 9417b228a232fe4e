// What the client makes of each kind of answer: the decoded record, or the error: the sentence of its kind that a
// person sees, and what it keeps for the log.

#include "backend_fixture.h"

#include "core/json.h"

using namespace Qt::StringLiterals;

namespace yorvane::test {
namespace {

// A record whose fields are all optional, like every wire record of the backend.
struct Thing {
    std::optional<QString> name;
    // The reader looks for "itemCount" alone, so the row that sends "item_count" gets its 3 only
    // if the client has put the reply's keys in camel case before fromJson sees them.
    std::optional<qint64> itemCount;

    // Compares presence as well as value: an absent name is not equal to an empty one.
    bool operator==(const Thing&) const = default;

    static Thing fromJson(const QJsonObject& o)
    {
        return {json::optional<QString>(o, QStringLiteral("name")), json::optional<qint64>(o, QStringLiteral("itemCount"))};
    }
};

// GoogleTest finds this by argument-dependent lookup and uses it in failure messages. An absent
// field prints as "-" or -1, so Thing{"A", {}} shows as "A/-1".
void PrintTo(const Thing& t, std::ostream* os) { *os << t.name.value_or("-").toStdString() << "/" << t.itemCount.value_or(-1); }

// In each row either thing or error is set. A plain {} in the place of thing makes an empty
// optional, which stands for no record, while Thing{} is a record whose fields are all absent.
struct ReplyCase {
    int status;
    const char* body;
    // The decoded record, when the call succeeds.
    std::optional<Thing> thing;
    // Else what the client keeps of the failure for the log; "unreadable" for a reply that could not be read.
    const char* error = nullptr;
    // Whether that error means the sign-in is gone.
    bool authenticationFailure = false;
};

TEST_F(BackendTest, TypedRequestsTurnEachAnswerIntoARecordOrAnError)
{
    // A 400 with the message "Seat limit reached" and the reason "quota" is kept as "Seat limit
    // reached [reason=quota]", but "Over QUOTA" already holds its reason, in another letter case,
    // and stays as it is. Without a message the code serves, as in "bad [reason=why]". A 403 with
    // nothing but success false keeps its raw body, an empty 502 body stays empty, and bytes that
    // are not valid UTF-8 give "Request failed."
    const ReplyCase cases[] = {
        {200, R"({"success":true,"data":{"name":"A","item_count":3}})", Thing{"A", 3}},
        {200, R"({"name":"A","itemCount":3})", Thing{"A", 3}},
        {201, R"({"data":{"name":"A"}})", Thing{"A", {}}},
        // An envelope without data is read as a whole.
        {200, R"({"success":true})", Thing{}},
        {200, R"({"success":true,"data":null,"name":"top"})", Thing{"top", {}}},
        {200, R"({"unrelated":1})", Thing{}},
        // Data that is not the record is an error, never an empty record.
        {200, R"({"success":true,"data":"text"})", {}, "unreadable"},
        {200, R"({"success":true,"data":{"name":7}})", {}, "unreadable"},
        {200, R"({"success":"yes","data":{"name":"A"}})", {}, "unreadable"},
        {200, R"("text")", {}, "unreadable"},
        {200, R"([1,2])", {}, "unreadable"},
        {200, "", {}, "unreadable"},
        {200, "<html>", {}, "unreadable"},
        // Refusals in the envelope.
        {200, R"({"success":false,"message":"Nope","data":{"name":"A"}})", {}, "Nope"},
        {200, R"({"success":false})", {}, "API request failed."},
        {200, R"({"success":false,"error":{"code":"invite_email_mismatch"}})", {}, "invite_email_mismatch"},
        {200, R"({"success":false,"error":{"code":"session_expired","message":"Your session has ended."}})", {},
         "Your session has ended.", true},
        {200, R"({"success":false,"message":"Please sign in again to see the author's session notes"})", {},
         "Please sign in again to see the author's session notes", false},
        // Statuses outside 2xx.
        {400, R"({"success":false,"error":{"message":"Seat limit reached","reason":"quota"}})", {},
         "Seat limit reached [reason=quota]"},
        {400, R"({"success":false,"error":{"message":"Over QUOTA","reason":"quota"}})", {}, "Over QUOTA"},
        {400, R"({"error":{"code":"bad","details":{"reason":"why","message_key":"k"}}})", {}, "bad [reason=why]"},
        {401, R"({"error":"Unauthorized"})", {}, "Unauthorized", true},
        {401, R"({"error":"Unauthorized","reason":"unauthorized"})", {}, "Unauthorized [reason=unauthorized]", true},
        {403, R"({"success":false})", {}, R"({"success":false})"},
        {404, R"({"success":false,"error":{"code":"not_found"}})", {}, "not_found"},
        {500, "Boom", {}, "Boom"},
        {502, "", {}, ""},
        {503, "\xff\xfe", {}, "Request failed."},
    };
    for (const ReplyCase& c : cases) {
        SCOPED_TRACE(std::string(c.body) + " / " + std::to_string(c.status));
        // Each row scripts the same method and path again, so the test relies on the newest reply
        // taking the place of the one before. It has to be set before the request goes out.
        backend.on(QStringLiteral("GET"), QStringLiteral("things"), ScriptedReply::text(c.status, c.body, "application/json"));
        try {
            const Thing thing = api().request<Thing>(QStringLiteral("things"), QStringLiteral("GET"));
            // Wrapped in an optional so that a row expecting an error fails here if the call
            // returns at all: even an empty Thing differs from an empty optional.
            EXPECT_EQ(std::optional(thing), c.thing);
            EXPECT_EQ(c.error, nullptr);
        } catch (const APIClientError& error) {
            // The detail of an unreadable reply is not compared, so its wording is left open;
            // "unreadable" is just this table's marker for the kind.
            if (error.kind() == APIClientError::Kind::decoding) {
                EXPECT_STREQ(c.error, "unreadable");
                EXPECT_EQ(error.message(), u"The cloud's answer could not be read."_s);
            } else {
                EXPECT_EQ(error.detail(), QString::fromUtf8(c.error));
            }
            // What the backend said never becomes the sentence a person reads.
            EXPECT_EQ(error.message(), cloudFailureMessage(error.failure()));
            // The sign-in is judged by the status or the code, not by the words: 401 and
            // "session_expired" count, while a refusal whose message merely says "Please sign in
            // again" and has neither does not.
            EXPECT_EQ(error.isAuthenticationFailure(), c.authenticationFailure);
        }
    }
}

// Missing or null data means no record to requestOptional, whereas request<Thing> reads
// {"success":true} as a record with nothing set. An empty data object is still a record, so a
// caller can tell "nothing there" from "there, but blank".
TEST_F(BackendTest, OptionalListAndEmptyRepliesReadTheirOwnWay)
{
    // Sets the answer for the next GET of "r", so it must run before the request it is meant for.
    const auto reply = [&](const char* body) {
        backend.on(QStringLiteral("GET"), QStringLiteral("r"), ScriptedReply::text(200, body, "application/json"));
    };
    const auto optional = [&] { return api().requestOptional<Thing>(QStringLiteral("r"), QStringLiteral("GET")); };

    reply(R"({"success":true,"data":null})");
    EXPECT_EQ(optional(), std::nullopt);
    reply(R"({"success":true})");
    EXPECT_EQ(optional(), std::nullopt);
    reply("null");
    EXPECT_EQ(optional(), std::nullopt);
    reply(R"({"success":true,"data":{}})");
    EXPECT_EQ(optional(), Thing{});
    reply(R"({"name":"bare"})");
    // The extra parentheses keep the preprocessor from taking the comma inside the braces as the
    // start of another macro argument.
    EXPECT_EQ(optional(), (Thing{"bare", {}}));

    reply(R"({"success":true,"data":[{"name":"a"},{"name":"b"}]})");
    // A list is read from the envelope's data or from a bare array. For a single record, a bare
    // array such as [1,2] is unreadable.
    EXPECT_EQ(api().request<QList<Thing>>(QStringLiteral("r"), QStringLiteral("GET")).size(), 2);
    reply(R"([{"name":"a"}])");
    EXPECT_EQ(api().request<QList<Thing>>(QStringLiteral("r"), QStringLiteral("GET")).size(), 1);

    // A reply that carries nothing is all such a call wants, "204 No Content" included.
    for (const char* body : {R"({"success":true})", "[1]", "\"ok\"", ""}) {
        backend.on(QStringLiteral("DELETE"), QStringLiteral("r"), ScriptedReply::text(200, body, "application/json"));
        // An empty body or a bare JSON string is unreadable when a record is wanted, but must pass
        // here. The body is streamed to name the round that failed.
        EXPECT_NO_THROW(api().request<EmptyAPIResponse>(QStringLiteral("r"), QStringLiteral("DELETE"))) << body;
    }
    backend.on(QStringLiteral("DELETE"), QStringLiteral("gone"), ScriptedReply::text(204, ""));
    EXPECT_NO_THROW(api().request<EmptyAPIResponse>(QStringLiteral("gone"), QStringLiteral("DELETE")));
    reply(R"({"success":false,"message":"No"})");
    // A call that wants no data still has its envelope looked at: a 200 with success false must
    // throw. If it did not, errorOf would return "<no error>" and the comparison would fail.
    EXPECT_EQ(errorOf([&] { api().request<EmptyAPIResponse>(QStringLiteral("r"), QStringLiteral("GET")); }), "No");
}

TEST_F(BackendTest, DownloadsCarryNameAndTypeAndUploadsReturnBytes)
{
    backend.on(QStringLiteral("GET"), QStringLiteral("export"),
               ScriptedReply::text(200, "{\"a\":1}", "application/vnd.yorvane.backup+json")
                   .withHeader("content-disposition", "attachment; filename=\"../../etc/Project Plan.json\""));
    const APIFileDownload file = api().download(QStringLiteral("export"));
    EXPECT_EQ(file.data, QByteArray("{\"a\":1}"));
    // The last piece of the header's path is kept and the folders the backend named are dropped:
    // "../../etc/Project Plan.json" becomes "Project Plan.json".
    EXPECT_EQ(file.filename, QStringLiteral("Project Plan.json"));
    EXPECT_EQ(file.contentType, QStringLiteral("application/vnd.yorvane.backup+json"));

    backend.on(QStringLiteral("GET"), QStringLiteral("missing"), ScriptedReply::failure(404, "not_found", "No such file"));
    EXPECT_EQ(errorOf([&] { api().download(QStringLiteral("missing")); }), "No such file");
    backend.on(QStringLiteral("GET"), QStringLiteral("broken"), ScriptedReply::text(500, "\xff"));
    // The body is not valid UTF-8, so the download's own fallback text is used; a typed request
    // answers the same case with "Request failed."
    EXPECT_EQ(errorOf([&] { api().download(QStringLiteral("broken")); }), "Download failed.");

    backend.on(QStringLiteral("PUT"), QStringLiteral("up"), ScriptedReply::text(200, "not json"));
    // The reply to an upload comes back as raw bytes and is not decoded, so "not json" is a good
    // result here.
    EXPECT_EQ(api().uploadData(QStringLiteral("up"), {}, {}, std::nullopt), QByteArray("not json"));
    // Taken before the second upload to the same path, while one request is recorded for it.
    const RecordedRequest sent = backend.requests(QStringLiteral("PUT"), QStringLiteral("up")).first();
    EXPECT_EQ(sent.header(QStringLiteral("Content-Length")), QStringLiteral("0"));
    // No content type was given, so the header must be absent rather than empty, although the
    // length is still stated as 0.
    EXPECT_EQ(sent.header(QStringLiteral("Content-Type")), std::nullopt);
    backend.on(QStringLiteral("PUT"), QStringLiteral("up"), ScriptedReply::text(500, "\xff"));
    EXPECT_EQ(errorOf([&] { api().uploadData(QStringLiteral("up"), {}, "x", QStringLiteral("text/plain")); }),
              "Upload failed.");
}

TEST(ContentDisposition, GivesOnlyASafeFileName)
{
    // Both kinds of slash split the name and the last piece counts, so "dir/" and ".." leave no
    // usable name. The parameter matches in upper case too, single quotes are stripped like double
    // ones, and the "filename*" form gives no name. The control character is dropped, which makes
    // "ab.txt"; that literal is in two parts because "\x01b" would be read as one hex escape.
    const std::pair<const char*, std::optional<QString>> cases[] = {
        {"attachment; filename=\"report.pdf\"", QStringLiteral("report.pdf")},
        {"attachment;FILENAME='My File.csv'", QStringLiteral("My File.csv")},
        {"attachment; filename*=UTF-8''r%C3%A9sum%C3%A9.pdf", std::nullopt},
        {"inline", std::nullopt},
        {"attachment; filename=\"\"", std::nullopt},
        {"attachment; filename=plain.txt; size=10", QStringLiteral("plain.txt")},
        {"attachment; filename=\"/etc/passwd\"", QStringLiteral("passwd")},
        {"attachment; filename=\"..\\\\..\\\\boot.ini\"", QStringLiteral("boot.ini")},
        {"attachment; filename=\"..\"", std::nullopt},
        {"attachment; filename=\"dir/\"", std::nullopt},
        {"attachment; filename=\"a\x01" "b.txt\"", QStringLiteral("ab.txt")},
        {"", std::nullopt},
    };
    for (const auto& [header, name] : cases) {
        SCOPED_TRACE(header);
        EXPECT_EQ(APIClient::filename(QString::fromUtf8(header)), name);
    }
    EXPECT_EQ(APIClient::filename(std::nullopt), std::nullopt);
}

TEST(APIErrorTexts, ReadTheEnvelopeErrorAndTellWhetherTheSignInIsGone)
{
    // Keys are put in camel case first, so the payload is read with one spelling of each key.
    const auto payload = [](const char* text) { return APIErrorPayload::fromJson(json::camelCaseKeys(object(text))); };
    // An empty message or reason counts as absent: "" with the reason "r" gives "r", without
    // brackets. The reason beside the message wins over the one in details, hence "m [reason=r]"
    // and not "d", and messageKey does not show up in the text.
    const std::pair<const char*, std::optional<QString>> messages[] = {
        {R"({"code":"invite_email_mismatch"})", QStringLiteral("invite_email_mismatch")},
        {R"({"message":"Quota EXCEEDED","reason":"quota exceeded"})", QStringLiteral("Quota EXCEEDED")},
        {R"({"code":"seat","details":{"reason":"limit"}})", QStringLiteral("seat [reason=limit]")},
        {R"({"reason":"only a reason"})", QStringLiteral("only a reason")},
        {R"({"message":"","reason":"r"})", QStringLiteral("r")},
        {R"({"message":"m","reason":""})", QStringLiteral("m")},
        {R"({"message":"m","reason":"r","details":{"reason":"d","messageKey":"k"}})", QStringLiteral("m [reason=r]")},
        {R"({})", std::nullopt},
    };
    for (const auto& [text, message] : messages) {
        SCOPED_TRACE(text);
        EXPECT_EQ(payload(text).messageWithDetails(), message);
    }

    // Each kind reads as a sentence of ours; what was given goes to detail(), for the log.
    using Failure = APIClientError::TransportFailure;
    EXPECT_EQ(APIClientError::invalidURL(QStringLiteral("a b")).message(), u"Yorvane could not make this request."_s);
    EXPECT_EQ(APIClientError::invalidURL(QStringLiteral("a b")).detail(), u"a b"_s);
    EXPECT_EQ(APIClientError::transport(Failure::cannotConnect, QStringLiteral("refused")).message(),
              u"The connection to the cloud failed."_s);
    EXPECT_EQ(APIClientError::transport(Failure::timedOut, QStringLiteral("timed out")).message(),
              u"The cloud did not answer in time."_s);
    EXPECT_EQ(APIClientError::server(500, QString()).message(), u"The cloud ran into a problem. Try again later."_s);
    EXPECT_EQ(APIClientError::server(409, u"Version clash"_s).detail(), u"Version clash"_s);
    EXPECT_EQ(APIClientError::sessionExpired().message(), u"You are signed out. Sign in again, then try once more."_s);
    // Unlike the other kinds here, a rule's own text is the sentence the person reads.
    EXPECT_EQ(APIClientError::rule(u"Owner cannot be assigned from Enterprise Management."_s).message(),
              u"Owner cannot be assigned from Enterprise Management."_s);

    EXPECT_TRUE(APIClientError::server(401, QStringLiteral("x")).isAuthenticationFailure());
    // A 403 refuses someone the backend may well know, so it must not read as a lost sign-in the
    // way a 401 does.
    EXPECT_FALSE(APIClientError::server(403, QStringLiteral("x")).isAuthenticationFailure());
    EXPECT_TRUE(APIClientError::sessionExpired().isAuthenticationFailure());
    // The second argument is the code, and it is enough without any HTTP status. The next check
    // gives no code, and the word "Session" in its text must not count.
    EXPECT_TRUE(APIClientError::api(QStringLiteral("x"), QStringLiteral("unauthorized")).isAuthenticationFailure());
    EXPECT_FALSE(APIClientError::api(QStringLiteral("Session limit for the author reached")).isAuthenticationFailure());
    EXPECT_FALSE(APIClientError::decoding(QStringLiteral("Task response could not be mapped.")).isAuthenticationFailure());
    EXPECT_FALSE(APIClientError::transport(Failure::other, QStringLiteral("x")).isAuthenticationFailure());
}

} // namespace
} // namespace yorvane::test
