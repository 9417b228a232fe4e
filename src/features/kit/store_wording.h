#pragma once

// How a data store's own refusals read on a screen: the store says which refusal it is, the screen words it in
// the person's language. Anything else a store or the backend said stays as it came.

#include "store/local_project_store_error.h"
#include "store/local_store_file_notice.h"

#include <QString>

namespace yorvane::storewording {

// What the store says about one of its files, in the language of `languageCode`: which file by its full path,
// where it or its copy is now, and what the person can do.
QString fileNoticeText(const LocalStoreFileNotice& notice, const QString& languageCode);

// The refusal in the language of `languageCode`: in English, or for a refusal without wording of its own, the
// store's sentence as it stands.
QString refusalText(const LocalProjectStoreError& error, const QString& languageCode);

// Runs `work`, a store call (on any thread), with the store's refusals worded in the language of `languageCode`:
// the Error it throws then carries the sentence the person reads. Every other error passes unchanged.
template <class Work> auto withRefusalsIn(const QString& languageCode, Work&& work) -> decltype(work())
{
    try {
        return work();
    } catch (const LocalProjectStoreError& error) {
        if (error.refusal() == LocalProjectStoreError::Refusal::other && !error.fileNotice())
            throw;
        throw Error(refusalText(error, languageCode));
    }
}

} // namespace yorvane::storewording
