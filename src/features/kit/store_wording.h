#pragma once

// How a data store's errors read on a screen: the store says which refusal or which kind of failed call to
// the cloud it is, the screen words it in the person's language. What the backend or the network library
// said is for the log, never for a person.

#include "core/text_limits.h"
#include "store/cloud_failure.h"
#include "store/local_project_store_error.h"
#include "store/local_store_file_notice.h"

#include <QString>

#include <exception>

namespace yorvane::storewording {

// What the store says about one of its files, in the language of `languageCode`: which file by its full path,
// where it or its copy is now, and what the person can do.
QString fileNoticeText(const LocalStoreFileNotice& notice, const QString& languageCode);

// The refusal in the language of `languageCode`: in English, or for a refusal without wording of its own, the
// store's sentence as it stands.
QString refusalText(const LocalProjectStoreError& error, const QString& languageCode);

// A failed call to the cloud in the language of `languageCode`, by its kind alone: no answer, a connection
// that failed, a reply that could not be read, a refusal by its status. A rule of the program's own reads as
// its own sentence, translated where it has a row.
QString cloudFailureText(const CloudCallError& error, const QString& languageCode);
QString cloudFailureText(const CloudFailure& failure, const QString& languageCode);

// A text past its limit in the language of `languageCode`: the field by its name in that language, the length
// and the limit in the number format of its locale, and the record it belongs to where the error names one.
QString textTooLongText(const TextTooLongError& error, const QString& languageCode);

// That a list left out `count` records it could not read (one of their texts past its limit), in the language of
// `languageCode` with the count in its number format; empty for none.
QString recordsLeftOutText(qsizetype count, const QString& languageCode);

// Why the keyring could not keep the sign-in, in the language of `languageCode`.
QString keyringProblemText(KeyringProblem problem, const QString& languageCode);

// The sentence a person reads for what a store call threw, in the language of `languageCode`: the store's
// refusals and the cloud's failures by their kind, another Error's message looked up (a sentence of this
// program's own with a row reads translated), anything else the generic sentence.
QString errorText(const std::exception_ptr& error, const QString& languageCode);

// `error` in the language the person reads now (currentLocaleId()), as errorText words it: the application's
// ErrorWording (core/async.h), so that every failed store call a model publishes reads in that language.
QString inPersonsLanguage(const Error& error);

// Runs `work`, a store call (on any thread), with the store's refusals and the cloud's failures worded in the
// language of `languageCode`: the Error it throws then carries the sentence the person reads. Every other
// error passes unchanged.
template <class Work> auto withRefusalsIn(const QString& languageCode, Work&& work) -> decltype(work())
{
    try {
        return work();
    } catch (const LocalProjectStoreError& error) {
        if (error.refusal() == LocalProjectStoreError::Refusal::other && !error.fileNotice())
            throw;
        throw Error(refusalText(error, languageCode));
    } catch (const CloudCallError& error) {
        throw Error(cloudFailureText(error, languageCode));
    } catch (const TextTooLongError& error) {
        throw Error(textTooLongText(error, languageCode));
    }
}

} // namespace yorvane::storewording
