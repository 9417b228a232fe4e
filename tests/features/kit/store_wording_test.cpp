// A store error reads by its kind in the person's language: what the backend or the network said never reaches
// the sentence.

#include "features/kit/store_wording.h"
#include "localization/app_localization.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace yorvane {
namespace {

// A failed call as the backend client raises it, with the words the backend said kept apart.
class FailedCall : public CloudCallError {
public:
    // An empty own counts as none given: the message is then the one cloudFailureMessage makes of
    // the failure. With words of its own the error carries those, which the ownRule case needs.
    explicit FailedCall(const CloudFailure& failure, const QString& own = {})
        : CloudCallError(own.isEmpty() ? cloudFailureMessage(failure) : own, failure)
    {
    }
};

// Status and code are the parts of a refusal the rows vary; the last member stays empty. A status
// of 0 stands for a refusal told in the envelope.
CloudFailure refused(int status, const QString& code = {}) { return {CloudFailure::Kind::refused, status, code, {}}; }

// Each row is checked three ways: the error's own message, the English wording and the German one.
TEST(StoreWording, EachKindOfFailedCallReadsAsItsOwnSentenceInEnglishAndGerman)
{
    using Kind = CloudFailure::Kind;
    const struct {
        const char* name;
        // The refused rows are told apart by status: 401 reads like a session that is gone, 500
        // and 503 share one sentence, and status 0 with the code seat_limit gets the general
        // refusal. The codes themselves appear in no expected sentence, while the badAddress row
        // does repeat its address.
        CloudFailure failure;
        const char* english;
        const char* german;
    } rows[] = {
        {"time-out", CloudFailure::of(Kind::noAnswer), "The cloud did not answer in time.",
         "Die Cloud hat nicht rechtzeitig geantwortet."},
        {"dropped connection", CloudFailure::of(Kind::connectionFailed), "The connection to the cloud failed.",
         "Die Verbindung zur Cloud ist fehlgeschlagen."},
        {"undecodable body", CloudFailure::of(Kind::unreadableReply), "The cloud's answer could not be read.",
         "Die Antwort der Cloud konnte nicht gelesen werden."},
        {"401", refused(401), "You are signed out. Sign in again, then try once more.",
         "Du bist abgemeldet. Melde dich erneut an und versuche es dann noch einmal."},
        {"403", refused(403), "The cloud does not allow this for your account.",
         "Die Cloud erlaubt das für dein Konto nicht."},
        {"404", refused(404, u"not_found"_s), "The cloud could not find what was asked for.",
         "Die Cloud hat das Gesuchte nicht gefunden."},
        {"409", refused(409), "This clashes with a change made elsewhere. Reload, then try again.",
         "Das kollidiert mit einer Änderung von anderer Stelle. Neu laden und dann noch einmal versuchen."},
        {"500", refused(500), "The cloud ran into a problem. Try again later.",
         "In der Cloud ist ein Fehler aufgetreten. Versuche es später noch einmal."},
        {"503", refused(503), "The cloud ran into a problem. Try again later.",
         "In der Cloud ist ein Fehler aufgetreten. Versuche es später noch einmal."},
        {"envelope refusal", refused(0, u"seat_limit"_s), "The cloud refused the request.",
         "Die Cloud hat die Anfrage abgelehnt."},
        {"session gone", CloudFailure::of(Kind::signedOut), "You are signed out. Sign in again, then try once more.",
         "Du bist abgemeldet. Melde dich erneut an und versuche es dann noch einmal."},
        {"insecure address", {Kind::badAddress, 0, {}, u"http://api.example.test"_s},
         "The cloud address http://api.example.test cannot be used: it must start with https:// (plain http only for "
         "this computer: localhost, 127.0.0.1 or ::1).",
         "Die Cloud-Adresse http://api.example.test kann nicht verwendet werden: Sie muss mit https:// beginnen "
         "(einfaches http nur für diesen Computer: localhost, 127.0.0.1 oder ::1)."},
        {"local file", CloudFailure::of(Kind::localFile), "A file on this computer could not be read or written.",
         "Eine Datei auf diesem Computer konnte nicht gelesen oder geschrieben werden."},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // No words of its own are passed, so message() below is what cloudFailureMessage made. It
        // is held to the same literal as cloudFailureText in English, so a change to one of the
        // two wordings alone fails here.
        const FailedCall error(row.failure);
        EXPECT_EQ(error.message(), QString::fromUtf8(row.english));
        EXPECT_EQ(storewording::cloudFailureText(error, u"en"_s), QString::fromUtf8(row.english));
        // The table holds plain char literals with umlauts in them, so they are read as UTF-8
        // before the comparison.
        EXPECT_EQ(storewording::cloudFailureText(error, u"de"_s), QString::fromUtf8(row.german));
    }
}

TEST(StoreWording, ARuleOfOursReadsAsItsOwnSentenceTranslated)
{
    // For the kind ownRule the sentence travels in the error itself, and cloudFailureText looks up
    // that sentence instead of choosing one by status.
    const FailedCall error(CloudFailure::of(CloudFailure::Kind::ownRule),
                           u"Select at least one calendar event to import."_s);
    EXPECT_EQ(storewording::cloudFailureText(error, u"en"_s), u"Select at least one calendar event to import."_s);
    EXPECT_EQ(storewording::cloudFailureText(error, u"de"_s),
              AppLocalization::localized(u"Select at least one calendar event to import."_s, u"de"_s));
    // The German expectation above comes from the same localization the code may use. If the
    // translation were missing and the lookup gave the English back, that check would still hold;
    // this one would fail.
    EXPECT_NE(storewording::cloudFailureText(error, u"de"_s), u"Select at least one calendar event to import."_s);
}

TEST(StoreWording, AKeyringThatCannotKeepTheSignInSaysWhichTroubleItIs)
{
    // One row per problem: locked and unavailable each name their cause, failed gives none.
    const struct {
        KeyringProblem problem;
        const char* english;
        const char* german;
    } rows[] = {
        {KeyringProblem::locked,
         "Your sign-in could not be kept because the system keyring is locked. You will need to sign in again the "
         "next time Yorvane starts.",
         "Deine Anmeldung konnte nicht gespeichert werden, weil der Schlüsselbund des Systems gesperrt ist. Beim "
         "nächsten Start von Yorvane musst du dich erneut anmelden."},
        {KeyringProblem::unavailable,
         "Your sign-in could not be kept because no system keyring is running. You will need to sign in again the "
         "next time Yorvane starts.",
         "Deine Anmeldung konnte nicht gespeichert werden, weil kein Schlüsselbund des Systems läuft. Beim nächsten "
         "Start von Yorvane musst du dich erneut anmelden."},
        {KeyringProblem::failed,
         "Your sign-in could not be kept in the system keyring. You will need to sign in again the next time Yorvane "
         "starts.",
         "Deine Anmeldung konnte nicht im Schlüsselbund des Systems gespeichert werden. Beim nächsten Start von "
         "Yorvane musst du dich erneut anmelden."},
    };
    for (const auto& row : rows) {
        // The rows have no name field, so the English sentence marks the failing row.
        SCOPED_TRACE(row.english);
        EXPECT_EQ(storewording::keyringProblemText(row.problem, u"en"_s), QString::fromUtf8(row.english));
        EXPECT_EQ(storewording::keyringProblemText(row.problem, u"de"_s), QString::fromUtf8(row.german));
    }
}

TEST(StoreWording, AStoreCallThrowsTheSentenceOfItsKindInThePersonsLanguage)
{
    // Runs the work under withRefusalsIn with German and turns the outcome into a text, so that
    // each expectation below is one comparison. The two texts in angle brackets are markers that
    // match no expected sentence.
    const auto thrown = [](auto&& work) {
        try {
            storewording::withRefusalsIn(u"de"_s, work);
        } catch (const CloudCallError&) {
            // A CloudCallError that gets here was not replaced by a worded error. The marker makes
            // that fail, where comparing its message could hide which type came out.
            return u"<passed on unworded>"_s;
        } catch (const Error& error) {
            // The worded error is caught by the general type, and its message is the sentence the
            // person reads.
            return error.message();
        }
        // Reached when the work returned without throwing.
        return u"<nothing thrown>"_s;
    };
    // The error carries an English message made from the failure, yet the German sentence for
    // status 404 comes out: the kind and status decide, not the message.
    EXPECT_EQ(thrown([] { throw FailedCall(refused(404)); }), u"Die Cloud hat das Gesuchte nicht gefunden."_s);
    EXPECT_EQ(thrown([] { throw FailedCall(CloudFailure::of(CloudFailure::Kind::noAnswer)); }),
              u"Die Cloud hat nicht rechtzeitig geantwortet."_s);
    // A refusal by the local store is worded too; the expected text is the translation of the very
    // sentence it was raised with.
    EXPECT_EQ(thrown([] { throw LocalProjectStoreError::unsupported(LocalProjectStoreError::Refusal::demoWorkspace,
                                                                   u"This is not available in the demo workspace."_s); }),
              AppLocalization::localized(u"This is not available in the demo workspace."_s, u"de"_s));
    // An error of the program's own passes as it is: its screen words it.
    EXPECT_EQ(thrown([] { throw Error(u"Kept as it is."_s); }), u"Kept as it is."_s);

    // errorText takes an exception pointer, the form a failure has when it is carried out of other
    // work. make_exception_ptr keeps the type FailedCall, so the 403 wording is still found.
    EXPECT_EQ(storewording::errorText(std::make_exception_ptr(FailedCall(refused(403))), u"de"_s),
              u"Die Cloud erlaubt das für dein Konto nicht."_s);
    // An exception from outside the program's own types gets the general sentence, and its text
    // "boom" does not show.
    EXPECT_EQ(storewording::errorText(std::make_exception_ptr(std::runtime_error("boom")), u"en"_s),
              u"Something went wrong. Please try again."_s);
}

// A text past its limit reads in the person's language: the field by its name there, the length and the limit in
// the number format of the language, the record where the refusal names one; on every route a screen words it by.
TEST(StoreWording, ATextPastItsLimitReadsInThePersonsLanguageWithItsNumbers)
{
    // The arguments are the field, the kind of text, which sets the limit, and the length found: a
    // name may have 300 characters, so 20000 is far past it.
    const TextTooLongError title(u"title"_s, TextKind::name, 20000);
    // One character past the limit of 4194304 for a body. The fourth argument names the record the
    // text belongs to; with it the sentence gains "of" the record and the advice to shorten the
    // text.
    const TextTooLongError notes(u"notes"_s, TextKind::body, 4194305, QString(60, u'm'));
    // The record's name of 60 characters is expected cut to its first 40 with an ellipsis after
    // them.
    const QString owner = QString(40, u'm') + u'…';
    const struct {
        const char* name;
        // Some rows build their error in place. Brace initialization of this plain struct keeps
        // such a temporary alive as long as rows; giving the struct a constructor would end that
        // and leave the reference dangling.
        const TextTooLongError& error;
        QString language;
        // The Polish row uses 302 because the noun changes with the number: 302 takes "znaki",
        // while 301 or 305 would take "znaków".
        QString expected;
    } rows[] = {
        {"English", title, u"en"_s, u"The title field has 20,000 characters; it can have at most 300."_s},
        {"German", title, u"de"_s, u"Das Feld „Titel“ hat 20.000 Zeichen; es kann höchstens 300 haben."_s},
        {"German, a movement's note", TextTooLongError(u"note"_s, TextKind::name, 301), u"de"_s,
         u"Das Feld „Notiz“ hat 301 Zeichen; es kann höchstens 300 haben."_s},
        {"Polish, the count's own form", TextTooLongError(u"name"_s, TextKind::name, 302), u"pl"_s,
         u"Pole „nazwa” ma 302 znaki; może mieć najwyżej 300."_s},
        {"English, of a record", notes, u"en"_s,
         u"The notes field of “%1” has 4,194,305 characters; it can have at most 4,194,304. Shorten it and try "
         u"again."_s.arg(owner)},
        {"German, of a record", notes, u"de"_s,
         u"Das Feld „Notizen“ von „%1“ hat 4.194.305 Zeichen; es kann höchstens 4.194.304 haben. Kürze den Text und "
         u"versuche es noch einmal."_s.arg(owner)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(storewording::textTooLongText(row.error, row.language), row.expected);
        // The pointer holds a copy of the error with its full type, so this route must give the
        // same sentence as the direct call above.
        EXPECT_EQ(storewording::errorText(std::make_exception_ptr(row.error), row.language), row.expected);
        try {
            // Throws a copy of the row's error; what leaves withRefusalsIn must already read in
            // the row's language.
            storewording::withRefusalsIn(row.language, [&] { throw row.error; });
            // Without this line a call that threw nothing would skip the check in the handler, and
            // the row would pass.
            ADD_FAILURE() << "nothing thrown";
        } catch (const Error& error) {
            EXPECT_EQ(error.message(), row.expected);
        }
    }
}

// How many records a list left out reads as one sentence with the count in the language's number format.
TEST(StoreWording, RecordsAListLeftOutReadAsOneSentenceWithTheirCount)
{
    // A count of 0 gives an empty text, which a screen can take as nothing to show.
    EXPECT_EQ(storewording::recordsLeftOutText(0, u"en"_s), QString());
    EXPECT_EQ(storewording::recordsLeftOutText(1, u"en"_s), u"1 record could not be read and is not shown."_s);
    // 1200 is large enough to be grouped: English writes 1,200 and German 1.200. It also takes the
    // plural "are", where a count of 1 takes "is".
    EXPECT_EQ(storewording::recordsLeftOutText(1200, u"en"_s),
              u"1,200 records could not be read and are not shown."_s);
    EXPECT_EQ(storewording::recordsLeftOutText(1200, u"de"_s),
              u"1.200 Einträge konnten nicht gelesen werden und werden nicht angezeigt."_s);
}

} // namespace
} // namespace yorvane
