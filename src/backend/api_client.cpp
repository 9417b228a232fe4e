/*
 * Sends HTTP requests through an HttpSession, returns bytes, downloads or saved files, and reports
 * failures as APIClientError. Calls that take a path get their URL from requestURL, whereas
 * requestData is handed a finished one. All of them end in send, which adds the token and cookies
 * for the API's own origin only and turns statuses outside 200 to 299 into errors. Unwrapping the
 * JSON envelope is a separate step on the returned bytes. The token is kept in memory behind
 * tokenMutex_ and mirrored in the token store by setBearerToken.
 */
#include "backend/api_client.h"

#include "backend/reply_keys.h"
#include "store/wire/backend_values.h"
#include "platform/secret_service_store.h"

#include <QFile>
#include <QLoggingCategory>
#include <QSaveFile>
#include <QStringDecoder>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {

Q_LOGGING_CATEGORY(lcClient, "yorvane.backend")

const QByteArray kJsonType = "application/json";
using TransportFailure = APIClientError::TransportFailure;

// The path as it may be logged or put in a message: the segment after "invites" is an invite's token, as good
// as the invite itself, and a query may carry one too; both are left out.
QString shownPath(const QString& path)
{
    QStringList segments = path.left(path.indexOf(u'?')).split(u'/');
    for (qsizetype i = 1; i < segments.size(); ++i) {
        if (segments[i - 1] == u"invites" && !segments[i].isEmpty())
            segments[i] = u"***"_s;
    }
    return segments.join(u'/');
}

bool isHex(QChar c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

// Percent-encodes what may not stand in a URL path. Escapes the caller made ("%2F" inside an id) stay as they
// are, so an encoded segment is never encoded twice.
QString encodePath(const QString& path)
{
    // "?" and "#" are not in this set, so inside a relative path they become "%3F" and "%23". A
    // query for such a path has to be passed as QueryItems.
    static const QByteArray allowed = "!$&'()*+,;=:@/-._~";
    QString out;
    // Escapes are made per UTF-8 byte, so "é" becomes "%C3%A9".
    const QByteArray utf8 = path.toUtf8();
    for (qsizetype i = 0; i < utf8.size(); ++i) {
        const char c = utf8.at(i);
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')
            || allowed.contains(c);
        // A "%" passes only when two hex digits follow: "a%2Fb" stays as it is, while "100%"
        // becomes "100%25". The size test comes first and keeps both look-ahead reads inside the
        // array.
        const bool escape = c == '%' && i + 2 < utf8.size()
            && isHex(QLatin1Char(utf8.at(i + 1))) && isHex(QLatin1Char(utf8.at(i + 2)));
        // The cast to uchar in the last branch matters where char is signed: the byte C3 would
        // otherwise be widened as a negative number and printed as "%FFFFFFC3".
        if (plain || escape)
            out.append(QLatin1Char(c));
        else
            out.append(QString::asprintf("%%%02X", uint(uchar(c))));
    }
    return out;
}

bool isAbsoluteHttpURL(const QString& text)
{
    return text.startsWith(u"https://", Qt::CaseInsensitive) || text.startsWith(u"http://", Qt::CaseInsensitive);
}

// scheme://host:port in lower case, with the scheme's default port filled in.
QString originOf(const QString& url)
{
    // A text that is no valid URL, or one without a host, gives an empty origin, which isAPIOrigin
    // does not accept as a match.
    const QUrl parsed(url, QUrl::StrictMode);
    if (!parsed.isValid() || parsed.host().isEmpty())
        return {};
    const QString scheme = parsed.scheme().toLower();
    // An https URL with host "API" and no port gives the same origin as one with host "api" and
    // port 443. Schemes other than https get port 80.
    const int port = parsed.port(scheme == u"https" ? 443 : 80);
    return u"%1://%2:%3"_s.arg(scheme, parsed.host().toLower()).arg(port);
}

QString bodyText(const QByteArray& body, const QString& lastResort)
{
    // The message decoded from the JSON comes first, then the raw body as text. `lastResort` is
    // used only when the bytes turn out not to be valid UTF-8.
    if (std::optional<QString> decoded = APIClient::decodedErrorMessage(body))
        return *decoded;
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder(body);
    return decoder.hasError() ? lastResort : text;
}

} // namespace

APIClient::APIClient(APIConfiguration configuration, std::shared_ptr<HttpSession> session,
                     KeychainSessionTokenStore tokenStore)
    : configuration_(std::move(configuration))
    , session_(std::move(session))
    , tokenStore_(std::move(tokenStore))
    , apiOrigin_(originOf(configuration_.baseURL))
    , baseIsSecure_(APIConfiguration::isSecureURL(configuration_.baseURL))
    , healthIsSecure_(APIConfiguration::isSecureURL(configuration_.healthURL))
{
    // Construction still succeeds; the refusal comes from send, which throws insecureURL for each
    // request to the API's origin.
    if (!baseIsSecure_)
        qCWarning(lcClient) << "The configured API base URL is not https; requests to it are refused.";
    // The stored text is used as it is: a token that was trimmed when saved needs no trimming now.
    const std::optional<QString> stored = tokenStore_.loadToken();
    // A stored token that fails the shape check is deleted, and the client starts without one. No
    // lock is needed, as no other thread can have this object during construction.
    if (stored && isWellFormedToken(*stored))
        bearerToken_ = stored;
    else
        tokenStore_.deleteToken();
}

std::shared_ptr<APIClient> APIClient::createDefault()
{
    return std::make_shared<APIClient>(APIConfiguration::fromUserConfiguration(), std::make_shared<HttpSession>(),
                                       KeychainSessionTokenStore(std::make_shared<SecretServiceStore>()));
}

QString APIClient::endpointURL(const QString& path) const
{
    // Only these two spellings select the separately configured health URL; "/v1/health" is an
    // ordinary path under the base.
    if (path == u"/health" || path == u"health")
        return configuration_.healthURL;
    // An absolute URL is returned unencoded. requestURL checks its form, and send decides by its
    // origin whether it gets credentials.
    if (isAbsoluteHttpURL(path))
        return path;
    // Slashes are cut from both ends of the path and from the end of the base, so exactly one
    // joins them: base "…/v1/" and path "/users/me/" give "…/v1/users/me".
    qsizetype from = 0, to = path.size();
    while (from < to && path.at(from) == u'/')
        ++from;
    while (to > from && path.at(to - 1) == u'/')
        --to;
    QString base = configuration_.baseURL;
    while (base.endsWith(u'/'))
        base.chop(1);
    return base + u'/' + encodePath(path.mid(from, to - from));
}

QString APIClient::requestURL(const QString& path, const QueryItems& query) const
{
    QString url = endpointURL(path);
    // Strict parsing refuses a malformed URL instead of repairing it. The host test catches texts
    // that parse but name no server, as a base URL of just "/v1" would.
    if (!QUrl(url, QUrl::StrictMode).isValid() || QUrl(url).host().isEmpty())
        throw APIClientError::invalidURL(path);
    // With no items the URL stays untouched, including a query it already carries.
    if (query.isEmpty())
        return url;
    // The query replaces any the URL carried; names and values are encoded so that "&", "=", "+" and "#"
    // inside them stay data.
    for (const QChar mark : {u'#', u'?'}) {
        // Cutting at both marks leaves only the part before the query: "…/list?a=1#top" with the
        // item page=2 becomes "…/list?page=2".
        if (const qsizetype at = url.indexOf(mark); at >= 0)
            url.truncate(at);
    }
    QString items;
    for (const auto& [name, value] : query) {
        if (!items.isEmpty())
            items += u'&';
        // A name "q" with the value "a&b" is written as "q=a%26b", so the "&" does not start
        // another item.
        items += QString::fromLatin1(QUrl::toPercentEncoding(name)) + u'=' + QString::fromLatin1(QUrl::toPercentEncoding(value));
    }
    return url + u'?' + items;
}

// Whole origins are compared, not text prefixes, so a longer host name that merely begins like the
// API's does not match. The empty test is needed because two URLs without a usable origin would
// otherwise compare equal and count as the API.
bool APIClient::isAPIOrigin(const QString& url) const
{
    return !apiOrigin_.isEmpty() && originOf(url) == apiOrigin_;
}

// The address checks run before a request is built or the token is read, so a refused URL causes
// no traffic. On success the body is returned, and a caller that needs the headers passes
// `response`.
QByteArray APIClient::send(const QByteArray& method, const QString& url, HttpHeaders headers,
                           qsizetype authorizationAt, const std::optional<QByteArray>& body,
                           const QString& lastResort, const CancellationToken& cancel, HttpResponse* response,
                           const FileStreams* streams) const
{
    const bool ownOrigin = isAPIOrigin(url);
    if (ownOrigin && !baseIsSecure_)
        throw APIClientError::insecureURL(configuration_.baseURL);
    // The health URL has its own check because it may lie on another origin than the base URL,
    // where the check above does not apply.
    if (url == configuration_.healthURL && !healthIsSecure_)
        throw APIClientError::insecureURL(configuration_.healthURL);
    if (!QUrl(url, QUrl::StrictMode).isValid())
        throw APIClientError::invalidURL(url);

    HttpRequest request;
    request.method = method;
    request.url = url.toUtf8();
    request.headers = std::move(headers);
    request.body = body;
    // Cookies follow the same rule as the token below: they go to the API's origin only.
    request.withCookies = ownOrigin;
    // The source and sink are borrowed. They are local files of uploadFile and downloadToFile,
    // which stay alive because perform hands back its answer before send returns.
    if (streams) {
        request.bodySource = streams->source;
        request.bodySize = streams->sourceSize;
        request.answerSink = streams->sink;
        request.progress = streams->progress;
    }
    if (ownOrigin) {
        // The token only ever goes to the API itself; a URL on any other host gets no credentials.
        if (const std::optional<QString> token = bearerToken(); token && !token->isEmpty()) {
            // A negative position appends the header. requestData passes 2, which puts it after
            // Accept and Origin and before Content-Type where there is one.
            const qsizetype at = authorizationAt < 0 ? request.headers.size() : authorizationAt;
            request.headers.insert(at, {"Authorization", "Bearer " + token->toUtf8()});
        }
    }
    HttpResponse answer;
    // A transport error is thrown on unchanged, so callers can still tell a cancelled request from
    // a failed one; a cancelled one leaves no warning in the log.
    try {
        answer = session_->perform(request, cancel);
    } catch (const APIClientError& error) {
        // What the transport said is for the log; the person reads the kind of failure.
        if (error.transportFailure() != TransportFailure::cancelled)
            qCWarning(lcClient).noquote() << method << shownPath(QUrl(url).path()) << "got no answer:" << error.detail();
        throw;
    }
    // A 3xx status that gets this far is an error too, just like 404 or 500.
    if (answer.status < 200 || answer.status > 299) {
        const QString said = bodyText(answer.body, lastResort);
        const QString code = decodedErrorCode(answer.body);
        qCInfo(lcClient).noquote() << method << shownPath(QUrl(url).path()) << "answered" << answer.status
                                   << (code.isEmpty() ? QString() : u"code "_s + code);
        // The backend's own words may hold what the person typed, so only a debug log shows them.
        qCDebug(lcClient).noquote() << "The backend said:" << said;
        throw APIClientError::server(answer.status, said, code);
    }
    // The body has to be taken out before `answer` is moved into `response`. The caller gets the
    // bytes as the return value and uses `response` for status and headers.
    QByteArray bytes = std::move(answer.body);
    if (response)
        *response = std::move(answer);
    return bytes;
}

// The URL is used as given, so a relative path has to go through requestURL first. Content-Type is
// sent only with a body.
QByteArray APIClient::requestData(const QString& absoluteURL, const QString& method,
                                  const std::optional<QByteArray>& body, const CancellationToken& cancel) const
{
    HttpHeaders headers{{"Accept", kJsonType}, {"Origin", configuration_.originHeader.toUtf8()}};
    if (body)
        headers.append({"Content-Type", kJsonType});
    return send(method.toUtf8(), absoluteURL, std::move(headers), 2, body, u"Request failed."_s, cancel);
}

QByteArray APIClient::uploadData(const QString& path, const QueryItems& query, const QByteArray& data,
                                 const std::optional<QString>& mimeType, const CancellationToken& cancel,
                                 const TransferProgress& progress) const
{
    // The bytes travel as the request body, so the streams carry no source or sink, only the
    // progress callback.
    return upload(path, query, data.size(), data, mimeType, FileStreams{nullptr, 0, nullptr, progress}, cancel);
}

QByteArray APIClient::uploadFile(const QString& path, const QueryItems& query, const QString& filePath,
                                 const std::optional<QString>& mimeType, const TransferProgress& progress,
                                 const CancellationToken& cancel) const
{
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        throw APIClientError::transport(TransportFailure::file,
                                        u"The file could not be read: %1"_s.arg(file.errorString()));
    // No in-memory data is passed: the transport gets the open file as its source. The file's size
    // serves both as Content-Length and as the source size.
    return upload(path, query, file.size(), std::nullopt, mimeType, FileStreams{&file, file.size(), nullptr, progress},
                  cancel);
}

QByteArray APIClient::upload(const QString& path, const QueryItems& query, qint64 size,
                             const std::optional<QByteArray>& data, const std::optional<QString>& mimeType,
                             const FileStreams& streams, const CancellationToken& cancel) const
{
    HttpHeaders headers{{"Accept", kJsonType},
                        {"Origin", configuration_.originHeader.toUtf8()},
                        {"Content-Length", QByteArray::number(size)}};
    // With no type, or an empty one, the header is left out rather than sent blank.
    if (mimeType && !mimeType->isEmpty())
        headers.append({"Content-Type", mimeType->toUtf8()});
    return send("PUT", requestURL(path, query), std::move(headers), -1, data, u"Upload failed."_s, cancel, nullptr,
                &streams);
}

APIFileDownload APIClient::download(const QString& path, const QueryItems& query, const CancellationToken& cancel,
                                    const TransferProgress& progress) const
{
    return fetch(path, query, FileStreams{nullptr, 0, nullptr, progress}, cancel);
}

APIFileSaved APIClient::downloadToFile(const QString& path, const QueryItems& query, const QString& destination,
                                       const TransferProgress& progress, const CancellationToken& cancel) const
{
    // QSaveFile writes beside the destination and renames over it on commit; dropped uncommitted, it removes
    // its temporary file.
    QSaveFile file(destination);
    // Tried before the request, so an unwritable destination is reported without any download.
    if (!file.open(QIODevice::WriteOnly))
        throw APIClientError::transport(TransportFailure::file,
                                        u"The file could not be written: %1"_s.arg(file.errorString()));
    // If this throws, `file` is dropped uncommitted and a file already at the destination keeps
    // its content.
    APIFileDownload answer = fetch(path, query, FileStreams{nullptr, 0, &file, progress}, cancel);
    // Read while the file is still open, because commit closes it.
    const qint64 size = file.size();
    if (!file.commit())
        throw APIClientError::transport(TransportFailure::file,
                                        u"The file could not be written: %1"_s.arg(file.errorString()));
    return {destination, size, std::move(answer.filename), std::move(answer.contentType)};
}

APIFileDownload APIClient::fetch(const QString& path, const QueryItems& query, const FileStreams& streams,
                                 const CancellationToken& cancel) const
{
    HttpHeaders headers{{"Accept", "*/*, application/vnd.yorvane.backup+json, application/json"},
                        {"Origin", configuration_.originHeader.toUtf8()}};
    HttpResponse response;
    APIFileDownload file;
    file.data = send("GET", requestURL(path, query), std::move(headers), -1, std::nullopt, u"Download failed."_s,
                     cancel, &response, &streams);
    // The suggested name passes through filename(), which may reject it, so file.filename can stay
    // empty even when the header is present.
    if (const std::optional<QByteArray> disposition = response.header("Content-Disposition"))
        file.filename = filename(QString::fromUtf8(*disposition));
    if (const std::optional<QByteArray> type = response.header("Content-Type"))
        file.contentType = QString::fromUtf8(*type);
    return file;
}

// Tells three kinds of accepted reply apart: a body that is no envelope and an envelope without
// data both come back whole, under different sources, while an envelope with data gives only that
// data. A refusal is thrown as an api error, and an unreadable body as a decoding error.
APIClient::Reply APIClient::unwrapReply(const QByteArray& body, const QString& path)
{
    QJsonValue value;
    try {
        value = parseReplyWithCamelCaseKeys(body);
    } catch (const DecodingError& error) {
        throwUndecodable(path, error.message());
    }
    if (!value.isObject() || !APIEnvelope::looksLikeEnvelope(value.toObject()))
        return {Reply::Source::bareBody, value};
    // A body that looks like an envelope but cannot be read as one is an error and is not passed
    // on as a bare body. throwUndecodable always throws, so the envelope holds a value from here
    // on.
    const std::optional<APIEnvelope> envelope = APIEnvelope::read(value);
    if (!envelope)
        throwUndecodable(path, u"malformed envelope"_s);
    // Tested before the data, so a refusal that also carries data is still thrown.
    if (envelope->isRefusal()) {
        const QString code = envelope->error ? envelope->error->code.value_or(QString()) : QString();
        const QString said = envelope->refusalMessage().value_or(u"API request failed."_s);
        qCInfo(lcClient).noquote() << "The backend refused" << shownPath(path)
                                   << (code.isEmpty() ? QString() : u"with code "_s + code);
        qCDebug(lcClient).noquote() << "The backend said:" << said;
        throw APIClientError::api(said, code);
    }
    if (!envelope->data)
        return {Reply::Source::envelopeWithoutData, value};
    return {Reply::Source::envelopeData, *envelope->data};
}

void APIClient::throwUndecodable(const QString& path, const QString& detail)
{
    // The detail names a key or a JSON type, never a value: reply bodies stay out of the log.
    const QString shown = shownPath(path);
    qCWarning(lcClient).noquote() << "Undecodable reply for" << shown << ":" << detail;
    throw APIClientError::decoding(shown + u": "_s + detail);
}

std::optional<QString> APIClient::decodedErrorMessage(const QByteArray& body)
{
    QJsonValue value;
    try {
        value = parseReplyWithCamelCaseKeys(body);
    } catch (const DecodingError&) {
        return std::nullopt;
    }
    // A readable envelope settles the matter: if it holds no refusal message, the result is empty
    // and the plain error form is not tried.
    if (const std::optional<APIEnvelope> envelope = APIEnvelope::read(value))
        return envelope->refusalMessage();
    try {
        // toObject turns a JSON value that is no object into an empty object, so an array or a
        // bare text is read here like "{}".
        return PlainAPIErrorPayload::fromJson(value.toObject()).text();
    } catch (const DecodingError&) {
        return std::nullopt;
    }
}

QString APIClient::decodedErrorCode(const QByteArray& body)
{
    QJsonValue value;
    try {
        value = parseReplyWithCamelCaseKeys(body);
    } catch (const DecodingError&) {
        return {};
    }
    // Unlike the message, the code is looked for in the plain form as well when an envelope has no
    // error object. An empty result means that no code was found.
    if (const std::optional<APIEnvelope> envelope = APIEnvelope::read(value); envelope && envelope->error)
        return envelope->error->code.value_or(QString());
    try {
        return PlainAPIErrorPayload::fromJson(value.toObject()).code.value_or(QString());
    } catch (const DecodingError&) {
        return {};
    }
}

// Takes the first "filename=" parameter and reduces it to a bare file name: from attachment;
// filename="../../report.pdf" it gives "report.pdf".
std::optional<QString> APIClient::filename(const std::optional<QString>& contentDisposition)
{
    if (!contentDisposition || contentDisposition->isEmpty())
        return std::nullopt;
    for (const QString& rawPiece : contentDisposition->split(u';', Qt::SkipEmptyParts)) {
        const QString piece = rawPiece.trimmed();
        // The match ignores case. The extended spelling "filename*=" does not begin with this text
        // and is passed over.
        if (!piece.toLower().startsWith(u"filename="))
            continue;
        // 9 is the length of "filename=".
        QString name = piece.mid(9);
        auto isTrim = [](QChar c) { return c == u'"' || c == u'\'' || c == u' '; };
        while (!name.isEmpty() && isTrim(name.front()))
            name.remove(0, 1);
        while (!name.isEmpty() && isTrim(name.back()))
            name.chop(1);
        // A name is a suggestion, never a path: only what follows the last separator counts.
        name = name.mid(qMax(name.lastIndexOf(u'/'), name.lastIndexOf(u'\\')) + 1);
        // Removes characters that show no glyph of their own, such as line breaks or the marks
        // that reverse the reading direction and can make a name look different from what it is.
        name.removeIf([](QChar c) { return c.category() == QChar::Other_Control || c.category() == QChar::Other_Format; });
        // The removal can leave spaces at the ends, and they must go before the test for "." and
        // "..".
        name = name.trimmed();
        // The dot names stand for directories, not files. The search ends here, so a later
        // filename parameter is not tried.
        if (name.isEmpty() || name == u"." || name == u"..")
            return std::nullopt;
        return name;
    }
    return std::nullopt;
}

// Checks the shape only: exactly three non-empty parts between dots, as in "aaa.bbb.ccc". Empty
// parts are not counted, so "a..b" has two and fails. What the parts contain is not examined.
bool APIClient::isWellFormedToken(const QString& token)
{
    return !token.isEmpty() && token.split(u'.', Qt::SkipEmptyParts).size() == 3;
}

// Returns a copy made under the lock, so a request keeps its token even if setBearerToken replaces
// it meanwhile.
std::optional<QString> APIClient::bearerToken() const
{
    const std::lock_guard lock(tokenMutex_);
    return bearerToken_;
}

std::optional<KeyringProblem> APIClient::tokenStorageProblem() const
{
    const std::lock_guard lock(tokenMutex_);
    return tokenStorageProblem_;
}

std::optional<KeyringProblem> APIClient::setBearerToken(const std::optional<QString>& token)
{
    // Held for the whole call, so two calls cannot mix their steps and leave one token in memory
    // and the other in the store. tokenMutex_ is taken inside it and only briefly, so requests
    // that read the token do not wait for the store.
    const std::lock_guard writing(tokenWriteMutex_);
    const QString trimmed = token ? token->trimmed() : QString();
    const bool wellFormed = isWellFormedToken(trimmed);
    {
        // The new token counts for requests from here on, before it is saved, and a problem noted
        // for the earlier token is forgotten.
        const std::lock_guard lock(tokenMutex_);
        bearerToken_ = wellFormed ? std::optional(trimmed) : std::nullopt;
        tokenStorageProblem_.reset();
    }
    // No token, a blank one and a malformed one all sign out: memory is already cleared, and the
    // stored copy goes too. The empty result then means only that there is no storage problem to
    // report.
    if (!wellFormed) {
        tokenStore_.deleteToken();
        return std::nullopt;
    }
    // A failed save does not undo the sign-in. The token stays in memory, and the problem is both
    // returned and kept for tokenStorageProblem().
    try {
        tokenStore_.saveToken(trimmed);
        return std::nullopt;
    } catch (const SecretStoreError& error) {
        // The Secret Service's own reason is for the log; the person is told which kind of trouble it is.
        qCWarning(lcClient) << "The sign-in token is kept for this run only:" << error.message();
        const KeyringProblem problem = error.reason() == SecretStoreError::Reason::locked ? KeyringProblem::locked
            : error.reason() == SecretStoreError::Reason::unavailable                     ? KeyringProblem::unavailable
                                                                                          : KeyringProblem::failed;
        // tokenWriteMutex_ is still held, so no other call can have changed the token since, and
        // the problem belongs to the token now in memory.
        const std::lock_guard lock(tokenMutex_);
        tokenStorageProblem_ = problem;
        return problem;
    }
}

QByteArray APIClient::encode(const QJsonObject& body) { return json::compact(body); }

QDateTime APIClient::decodeDate(const QJsonValue& value) { return decodeBackendDate(value); }

} // namespace yorvane
