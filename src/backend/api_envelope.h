#pragma once

// The backend's reply envelope and its error records, as the client reads them. Every field is optional; a
// present value of the wrong JSON type makes the record (and the envelope holding it) unreadable. Keys are read
// after the client has turned snake_case keys into camelCase.

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <optional>

namespace yorvane {

struct APIErrorDetailsPayload {
    std::optional<QString> reason;
    std::optional<QString> messageKey;

    bool operator==(const APIErrorDetailsPayload&) const = default;

    static APIErrorDetailsPayload fromJson(const QJsonObject& object);
};

struct APIErrorPayload {
    std::optional<QString> code;
    std::optional<QString> message;
    std::optional<QString> reason;
    std::optional<APIErrorDetailsPayload> details;

    bool operator==(const APIErrorPayload&) const = default;

    static APIErrorPayload fromJson(const QJsonObject& object);

    // The message (else the code) with " [reason=...]" appended when a reason is given (else the details'
    // reason) that the message does not already contain, ignoring case. A reason alone stands for a missing or
    // empty message. Nothing when there is neither.
    std::optional<QString> messageWithDetails() const;
};

// The error body some failures carry instead of an envelope: `error` is a text there.
struct PlainAPIErrorPayload {
    std::optional<QString> code;
    std::optional<QString> message;
    std::optional<QString> error;
    std::optional<QString> reason;

    static PlainAPIErrorPayload fromJson(const QJsonObject& object);

    // The message, else the error, else the code, followed by " [reason=...]" whenever a non-empty reason is
    // given (even when the text already holds it); the reason alone when there is no text.
    std::optional<QString> text() const;
};

// The answer of calls whose reply carries nothing the caller needs: any JSON value reads as it.
struct EmptyAPIResponse {
    bool operator==(const EmptyAPIResponse&) const = default;
};

// The envelope with its data left as JSON: the client decodes the data as the type the caller asked for.
struct APIEnvelope {
    std::optional<bool> success;
    std::optional<QJsonValue> data; // absent for a missing key and for JSON null
    std::optional<APIErrorPayload> error;
    std::optional<QString> message;

    // Nothing when the value is not an object or a present field has the wrong type.
    static std::optional<APIEnvelope> read(const QJsonValue& value);
    // Whether a reply object is an envelope at all rather than a bare record: it names "success" or "data".
    static bool looksLikeEnvelope(const QJsonObject& object);

    bool isRefusal() const { return success == false; }
    // The text of a refusal: the error's message with details, else the envelope's message, else nothing.
    std::optional<QString> refusalMessage() const;
};

} // namespace yorvane
