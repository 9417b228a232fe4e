/*
 * Chooses the English sentence for a failed cloud call or a keyring problem, working only from the
 * failure's kind, status and address. cloudFailureSentence returns the text that also serves as
 * the lookup key, so its %1 stays in place, and cloudFailureMessage builds on it by filling in the
 * address.
 */
#include "store/cloud_failure.h"

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {

// The store sits below the lookup, so it marks the texts it keeps for a later lookup itself, as
// localization/lookup_key.h does: the check of the language tables reads the literal texts handed here.
QString lookupKey(const QString& text) { return text; }

} // namespace

// The message and the failure are stored without being compared, so a deriving class must pass a
// sentence that fits the failure.
CloudCallError::CloudCallError(QString message, CloudFailure failure)
    : Error(std::move(message))
    , failure_(std::move(failure))
{
}

QString cloudFailureSentence(const CloudFailure& failure)
{
    using Kind = CloudFailure::Kind;
    // There is no default label, so a compiler that checks enum switches can point out a kind
    // without a case.
    switch (failure.kind) {
    case Kind::noAnswer: return lookupKey(u"The cloud did not answer in time."_s);
    case Kind::connectionFailed: return lookupKey(u"The connection to the cloud failed."_s);
    case Kind::cancelled: return lookupKey(u"The request was cancelled."_s);
    case Kind::unreadableReply: return lookupKey(u"The cloud's answer could not be read."_s);
    // The same words as for a refusal with status 401, so a lost sign-in reads alike under either
    // kind.
    case Kind::signedOut: return lookupKey(u"You are signed out. Sign in again, then try once more."_s);
    // The %1 sentence is chosen only when there is an address to put in it; cloudFailureMessage
    // tests the same condition and the two must stay in step.
    case Kind::badAddress:
        return failure.address.isEmpty()
            ? lookupKey(u"Yorvane could not make this request."_s)
            : lookupKey(u"The cloud address %1 cannot be used: it must start with https:// (plain http only for this computer: localhost, 127.0.0.1 or ::1)."_s);
    case Kind::localFile: return lookupKey(u"A file on this computer could not be read or written."_s);
    case Kind::ownRule: break;
    // Exact statuses are tried before the range: 503 reaches the test for 500 and above, while
    // 400, or 0 for a refusal without a status, falls to the general sentence.
    case Kind::refused:
        // By what the status says about the request, never by the backend's words.
        if (failure.status == 401)
            return lookupKey(u"You are signed out. Sign in again, then try once more."_s);
        if (failure.status == 403)
            return lookupKey(u"The cloud does not allow this for your account."_s);
        if (failure.status == 404 || failure.status == 410)
            return lookupKey(u"The cloud could not find what was asked for."_s);
        if (failure.status == 409)
            return lookupKey(u"This clashes with a change made elsewhere. Reload, then try again."_s);
        if (failure.status == 413)
            return lookupKey(u"This is too large for the cloud."_s);
        if (failure.status == 429)
            return lookupKey(u"The cloud is busy. Try again in a moment."_s);
        if (failure.status >= 500)
            return lookupKey(u"The cloud ran into a problem. Try again later."_s);
        return lookupKey(u"The cloud refused the request."_s);
    }
    // Reached by ownRule, and it gives the function a result for a value outside the enum too.
    return lookupKey(u"The cloud refused the request."_s);
}

QString keyringProblemSentence(KeyringProblem problem)
{
    switch (problem) {
    case KeyringProblem::locked:
        return lookupKey(u"Your sign-in could not be kept because the system keyring is locked. You will need to sign in again the next time Yorvane starts."_s);
    case KeyringProblem::unavailable:
        return lookupKey(u"Your sign-in could not be kept because no system keyring is running. You will need to sign in again the next time Yorvane starts."_s);
    // Shares the general sentence below the switch, which also covers a value outside the enum.
    case KeyringProblem::failed: break;
    }
    return lookupKey(u"Your sign-in could not be kept in the system keyring. You will need to sign in again the next time Yorvane starts."_s);
}

QString cloudFailureMessage(const CloudFailure& failure)
{
    const QString sentence = cloudFailureSentence(failure);
    // Only the sentence with %1 gets arg(): Qt prints a warning when arg() finds no place marker
    // to fill.
    return failure.kind == CloudFailure::Kind::badAddress && !failure.address.isEmpty() ? sentence.arg(failure.address)
                                                                                       : sentence;
}

} // namespace yorvane
