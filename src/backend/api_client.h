#pragma once

#include "backend/api_client_error.h"
#include "backend/api_configuration.h"
#include "backend/api_envelope.h"
#include "backend/http_session.h"
#include "backend/keychain_session_token_store.h"
#include "core/async.h"
#include "core/json.h"

#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <memory>
#include <mutex>
#include <optional>
#include <type_traits>
#include <utility>

namespace yorvane {

// Name and value pairs of a query, sent in this order.
using QueryItems = QList<std::pair<QString, QString>>;

// A raw download: the bytes as received, with the name and type the server gave them.
struct APIFileDownload {
    QByteArray data;
    // Only a suggestion for a save dialog: the last path component of the header's name, never a path.
    std::optional<QString> filename;
    std::optional<QString> contentType;

    bool operator==(const APIFileDownload&) const = default;
};

// A download written to a file: where it is, how many bytes it holds, and the name and type the server gave.
struct APIFileSaved {
    QString path;
    qint64 size = 0;
    std::optional<QString> filename;
    std::optional<QString> contentType;

    bool operator==(const APIFileSaved&) const = default;
};

namespace json {
template <> struct JsonTraits<EmptyAPIResponse> {
    static std::optional<EmptyAPIResponse> from(const QJsonValue&) { return EmptyAPIResponse{}; }
    static QJsonValue to(const EmptyAPIResponse&) { return QJsonObject(); }
    static constexpr const char* name = "anything";
};
} // namespace json

// The application's one client of the backend's JSON API. Synchronous and thread-safe: callers run it off the
// GUI thread (runAsync) and may run any number of requests at once. The bearer token is its only mutable state.
//
// Requests resolve their path under the configured base URL, carry the "Origin" header, and carry the bearer
// token and the session cookie only when they go to the API's own origin. A request that gets no answer, or an
// answer outside 200-299, fails with APIClientError; typed requests also unwrap the backend's envelope.
class APIClient {
public:
    APIClient(APIConfiguration configuration, std::shared_ptr<HttpSession> session,
              KeychainSessionTokenStore tokenStore);

    // The client of the running application: the user's configuration, a new HTTP session and the token item
    // in the desktop keyring.
    static std::shared_ptr<APIClient> createDefault();

    const QString& baseURL() const { return configuration_.baseURL; }
    const QString& healthURL() const { return configuration_.healthURL; }
    const QString& originHeader() const { return configuration_.originHeader; }
    HttpSession& session() const { return *session_; }
    const KeychainSessionTokenStore& tokenStore() const { return tokenStore_; }

    // "health" gives the health URL; an http(s) URL passes unchanged; anything else is a path under the base
    // URL (surrounding "/" dropped; characters that may not stand in a path percent-encoded, escapes kept).
    QString endpointURL(const QString& path) const;

    // One JSON request to an absolute URL; the answer body of a 2xx status. Throws transport and server errors.
    QByteArray requestData(const QString& absoluteURL, const QString& method,
                           const std::optional<QByteArray>& body = std::nullopt,
                           const CancellationToken& cancel = {}) const;

    // One JSON request whose answer is decoded as T (a wire record with fromJson, a list of them,
    // EmptyAPIResponse, ...): the envelope's data, or the whole body when the answer is not an envelope.
    template <class T>
    T request(const QString& path, const QString& method, const QueryItems& query = {},
              const std::optional<QByteArray>& body = std::nullopt, const CancellationToken& cancel = {}) const
    {
        return decodeReply<T>(requestData(requestURL(path, query), method, body, cancel), path);
    }

    // The same for a reply that may carry no record: an envelope without data (or with null), or a bare JSON
    // null, gives nothing.
    template <class T>
    std::optional<T> requestOptional(const QString& path, const QString& method, const QueryItems& query = {},
                                     const std::optional<QByteArray>& body = std::nullopt,
                                     const CancellationToken& cancel = {}) const
    {
        return decodeOptionalReply<T>(requestData(requestURL(path, query), method, body, cancel), path);
    }

    // PUT of raw bytes; the answer body of a 2xx status, undecoded. `progress` hears the bytes sent.
    QByteArray uploadData(const QString& path, const QueryItems& query, const QByteArray& data,
                          const std::optional<QString>& mimeType, const CancellationToken& cancel = {},
                          const TransferProgress& progress = {}) const;
    // GET of a file. `progress` hears the bytes received.
    APIFileDownload download(const QString& path, const QueryItems& query = {},
                             const CancellationToken& cancel = {}, const TransferProgress& progress = {}) const;

    // Files too large to hold in memory go through these two: the bytes are read or written a piece at a time
    // while they travel, and `progress` hears how far the transfer got.
    // PUT of the file at `filePath`; the answer body of a 2xx status, undecoded. A file that cannot be opened
    // or read fails with a transport error that says so.
    QByteArray uploadFile(const QString& path, const QueryItems& query, const QString& filePath,
                          const std::optional<QString>& mimeType, const TransferProgress& progress = {},
                          const CancellationToken& cancel = {}) const;
    // GET of a file into `destination`: written to a temporary file beside it and renamed into place only
    // once the whole answer arrived, so a failed, refused or cancelled download leaves `destination` as it was
    // and no partial file behind.
    APIFileSaved downloadToFile(const QString& path, const QueryItems& query, const QString& destination,
                                const TransferProgress& progress = {}, const CancellationToken& cancel = {}) const;

    // The reply's data decoded as T; see request(). Throws api (a refusal) and decoding errors naming `path`.
    template <class T> static T decodeReply(const QByteArray& body, const QString& path)
    {
        if constexpr (std::is_same_v<T, EmptyAPIResponse>) {
            // "204 No Content" and its kin carry nothing, which is all such a call expects.
            if (body.trimmed().isEmpty())
                return {};
        }
        // An envelope without data is read as a whole: replies such as a status record carry "success" and
        // "message" as their own fields.
        return decodeValue<T>(unwrapReply(body, path).value, path);
    }
    template <class T> static std::optional<T> decodeOptionalReply(const QByteArray& body, const QString& path)
    {
        const Reply reply = unwrapReply(body, path);
        if (reply.source == Reply::Source::envelopeWithoutData || reply.value.isNull())
            return std::nullopt;
        return decodeValue<T>(reply.value, path);
    }

    // The readable message of a failed answer's body, or nothing.
    static std::optional<QString> decodedErrorMessage(const QByteArray& body);
    // The machine code a failed answer's body names (its envelope's error code, else a plain error's), or
    // an empty text.
    static QString decodedErrorCode(const QByteArray& body);
    // The file name suggested by a "Content-Disposition" header: the value of its filename= parameter without
    // quotes, cut to its last path component and stripped of control characters; nothing when there is none
    // or nothing usable is left.
    static std::optional<QString> filename(const std::optional<QString>& contentDisposition);

    // A JWT-shaped token: three non-empty pieces between dots (empty pieces not counted).
    static bool isWellFormedToken(const QString& token);
    std::optional<QString> bearerToken() const;
    // Keeps a well-formed token (trimmed) in memory and in the keyring; anything else clears both. When the
    // keyring cannot keep the token, it is used for this run only and why is returned, for a screen to word.
    std::optional<KeyringProblem> setBearerToken(const std::optional<QString>& token);
    // Why the keyring could not keep the last token, while that token is the one in use; for flows that set
    // the token without a person waiting (the start-up load).
    std::optional<KeyringProblem> tokenStorageProblem() const;

    // Request bodies: compact JSON with the keys as given.
    static QByteArray encode(const QJsonObject& body);
    // Dates in replies: epoch seconds or milliseconds, or one of the texts the backend writes.
    static QDateTime decodeDate(const QJsonValue& value);

private:
    struct Reply {
        enum class Source { envelopeData, envelopeWithoutData, bareBody };
        Source source;
        // The data, or the whole body when there is none.
        QJsonValue value;
    };

    // Parses the body, turns keys into camelCase and unwraps the envelope; a refusal throws api, a body that is
    // no JSON or a malformed envelope throws decoding.
    static Reply unwrapReply(const QByteArray& body, const QString& path);
    [[noreturn]] static void throwUndecodable(const QString& path, const QString& detail);

    template <class T> static T decodeValue(const QJsonValue& value, const QString& path)
    {
        try {
            if (std::optional<T> decoded = json::ValueTraits<T>::from(value))
                return *std::move(decoded);
            throwUndecodable(path, QStringLiteral("the reply has another JSON type"));
        } catch (const DecodingError& error) {
            throwUndecodable(path, error.message());
        }
    }

    // The path under the base URL with the query in place of any the path carried. Throws invalidURL.
    QString requestURL(const QString& path, const QueryItems& query) const;
    // Sends with the headers given plus, for the API's own origin, the bearer token (at `authorizationAt`, or
    // last when negative) and cookies; maps a status outside 2xx to a server error with `lastResort` as the
    // message of a body that is not text.
    // Files that travel in pieces; see HttpRequest.
    struct FileStreams {
        QIODevice* source = nullptr;
        qint64 sourceSize = 0;
        QIODevice* sink = nullptr;
        TransferProgress progress;
    };

    QByteArray send(const QByteArray& method, const QString& url, HttpHeaders headers, qsizetype authorizationAt,
                    const std::optional<QByteArray>& body, const QString& lastResort, const CancellationToken& cancel,
                    HttpResponse* response = nullptr, const FileStreams* streams = nullptr) const;
    // The raw PUT of uploadData and uploadFile: `size` bytes from `data` or from `streams.source`.
    QByteArray upload(const QString& path, const QueryItems& query, qint64 size, const std::optional<QByteArray>& data,
                      const std::optional<QString>& mimeType, const FileStreams& streams,
                      const CancellationToken& cancel) const;
    // The GET of download and downloadToFile, into `streams.sink` when there is one.
    APIFileDownload fetch(const QString& path, const QueryItems& query, const FileStreams& streams,
                          const CancellationToken& cancel) const;
    bool isAPIOrigin(const QString& url) const;

    APIConfiguration configuration_;
    std::shared_ptr<HttpSession> session_;
    KeychainSessionTokenStore tokenStore_;
    QString apiOrigin_;
    bool baseIsSecure_;
    bool healthIsSecure_;

    mutable std::mutex tokenMutex_;
    std::optional<QString> bearerToken_;
    std::optional<KeyringProblem> tokenStorageProblem_;
    // Keeps the keyring in the order of the in-memory changes when two flows set the token at once.
    std::mutex tokenWriteMutex_;
};

} // namespace yorvane
