#pragma once

#include <QString>

namespace yorvane {

// What an action of the company screens last said, and of what kind: the screens colour by the kind, never by
// the words.
struct EnterpriseMessage {
    enum class Kind { progress, success, refusal, failure };
    QString text;
    Kind kind = Kind::progress;

    bool operator==(const EnterpriseMessage&) const = default;
};

// Which company actions run: a load, or a change, per area.
struct EnterpriseActivity {
    bool accountIsLoading = false;
    bool accountIsSaving = false;
    bool membersIsLoading = false;
    bool membersIsSaving = false;
    bool policiesIsLoading = false;
    bool policiesIsSaving = false;

    bool operator==(const EnterpriseActivity&) const = default;
};

} // namespace yorvane
