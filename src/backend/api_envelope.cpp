/*
 * Reads loosely filled reply objects into records and picks the single text a failed call has to
 * show. The fromJson functions let a DecodingError pass upwards, and APIEnvelope::read turns it
 * into an empty result, so one mistyped field discards the whole envelope. The text functions work
 * on the finished records and test absent and empty values separately.
 */
#include "backend/api_envelope.h"

#include "core/json.h"

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {
QString withReason(const QString& base, const QString& reason) { return base + u" [reason="_s + reason + u']'; }
} // namespace

APIErrorDetailsPayload APIErrorDetailsPayload::fromJson(const QJsonObject& object)
{
    return {json::optional<QString>(object, u"reason"_s), json::optional<QString>(object, u"messageKey"_s)};
}

APIErrorPayload APIErrorPayload::fromJson(const QJsonObject& object)
{
    APIErrorPayload payload;
    payload.code = json::optional<QString>(object, u"code"_s);
    payload.message = json::optional<QString>(object, u"message"_s);
    payload.reason = json::optional<QString>(object, u"reason"_s);
    payload.details = json::optional<APIErrorDetailsPayload>(object, u"details"_s);
    return payload;
}

std::optional<QString> APIErrorPayload::messageWithDetails() const
{
    // Only absence moves on to the next source: an empty message still hides the code, and an
    // empty reason hides the one in the details.
    const std::optional<QString> base = message ? message : code;
    const std::optional<QString> why = reason ? reason : (details ? details->reason : std::nullopt);
    if (!why || why->isEmpty())
        return base;
    if (!base || base->isEmpty())
        return why;
    // With the message "Token expired", the reason "EXPIRED" adds nothing, while "revoked" gives
    // "Token expired [reason=revoked]".
    if (base->contains(*why, Qt::CaseInsensitive))
        return base;
    return withReason(*base, *why);
}

PlainAPIErrorPayload PlainAPIErrorPayload::fromJson(const QJsonObject& object)
{
    PlainAPIErrorPayload payload;
    payload.code = json::optional<QString>(object, u"code"_s);
    payload.message = json::optional<QString>(object, u"message"_s);
    payload.error = json::optional<QString>(object, u"error"_s);
    payload.reason = json::optional<QString>(object, u"reason"_s);
    return payload;
}

std::optional<QString> PlainAPIErrorPayload::text() const
{
    const std::optional<QString> base = message ? message : (error ? error : code);
    if (!reason || reason->isEmpty())
        return base;
    if (!base || base->isEmpty())
        return reason;
    return withReason(*base, *reason);
}

std::optional<APIEnvelope> APIEnvelope::read(const QJsonValue& value)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject object = value.toObject();
    try {
        APIEnvelope envelope;
        envelope.success = json::optional<bool>(object, u"success"_s);
        envelope.error = json::optional<APIErrorPayload>(object, u"error"_s);
        envelope.message = json::optional<QString>(object, u"message"_s);
        const QJsonValue data = object.value(u"data"_s);
        // Only a missing key or null counts as no data; false, 0 and an empty object are kept.
        if (!data.isUndefined() && !data.isNull())
            envelope.data = data;
        return envelope;
    } catch (const DecodingError&) {
        return std::nullopt;
    }
}

bool APIEnvelope::looksLikeEnvelope(const QJsonObject& object)
{
    return object.contains(u"success"_s) || object.contains(u"data"_s);
}

std::optional<QString> APIEnvelope::refusalMessage() const
{
    if (error) {
        // An error without any text falls through to the envelope's message, but an empty text is
        // present and is returned as it is.
        if (std::optional<QString> text = error->messageWithDetails())
            return text;
    }
    return message;
}

} // namespace yorvane
