#pragma once

// How a data store's own refusals read on a screen: the store says which refusal it is, the screen words it in
// the person's language. Anything else a store or the backend said stays as it came.

#include "store/local_project_store_error.h"

#include <QString>

namespace yorvane::storewording {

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
        if (error.refusal() == LocalProjectStoreError::Refusal::other)
            throw;
        throw Error(refusalText(error, languageCode));
    }
}

} // namespace yorvane::storewording
