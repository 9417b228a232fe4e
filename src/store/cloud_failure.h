#pragma once

#include "core/error.h"

#include <QString>

namespace yorvane {

// Why a call to the cloud failed, as a kind a screen words in the person's language. What the transport library
// or the backend said, and the path that was asked, go to the log: they are never the sentence a person reads.
struct CloudFailure {
    enum class Kind {
        // No answer arrived in time.
        noAnswer,
        // No connection could be made, or it dropped before the answer was whole.
        connectionFailed,
        // The program itself stopped the call (a search that was superseded).
        cancelled,
        // An answer arrived that could not be read.
        unreadableReply,
        // The backend answered with an error: `status` (0 when its envelope refused without one) and `code`.
        refused,
        // The sign-in is gone.
        signedOut,
        // The configured address of the cloud cannot be used (`address`, empty for a request of ours).
        badAddress,
        // A file on this computer that the call reads or writes could not be opened.
        localFile,
        // A rule of this program's own: message() is its sentence, which has a row of its own.
        ownRule,
    };

    // A failure of `kind` (with the status of a refusal).
    static CloudFailure of(Kind kind, int status = 0) { return {kind, status, {}, {}}; }

    Kind kind = Kind::connectionFailed;
    int status = 0;
    // The machine code of the backend's envelope, in lower case; empty without one.
    QString code;
    // The configured address a badAddress failure is about.
    QString address;

    bool operator==(const CloudFailure&) const = default;
};

// The error of a failed call to the cloud. message() is this program's own English sentence for the kind;
// a screen in another language words failure() through the lookup.
class CloudCallError : public Error {
public:
    const CloudFailure& failure() const noexcept { return failure_; }

protected:
    CloudCallError(QString message, CloudFailure failure);

private:
    CloudFailure failure_;
};

// Why the system keyring could not keep the sign-in: it is locked, no keyring runs, or it failed otherwise.
enum class KeyringProblem { locked, unavailable, failed };

// The English sentence for each kind, which is also its key in the language tables; in that of a badAddress
// failure with an address, %1 stands for the address. Not for an ownRule failure, whose sentence is its message.
QString cloudFailureSentence(const CloudFailure& failure);
// The same with the address in its place: the message() of the error.
QString cloudFailureMessage(const CloudFailure& failure);
QString keyringProblemSentence(KeyringProblem problem);

} // namespace yorvane
