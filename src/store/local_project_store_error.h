#pragma once

#include "core/error.h"

#include <QString>

namespace yorvane {

// A refusal by a data store: a record it does not hold, a clash with what it holds, an operation this kind
// of store does not offer, or a store that could not open. The local store raises all four; the cloud and
// routing stores raise `unsupported` for the operations their kind of store refuses, with the same
// sentences, so a view shows message() unchanged whichever store answered.
class LocalProjectStoreError : public Error {
public:
    enum class Kind { notFound, conflict, unsupported, unavailable };

    // `entity` names the missing thing ("Project", "Project icon"); the message reads "Project not found.".
    static LocalProjectStoreError notFound(const QString& entity);
    // The other three carry the whole sentence a person sees.
    static LocalProjectStoreError conflict(const QString& message);
    static LocalProjectStoreError unsupported(const QString& message);
    static LocalProjectStoreError unavailable(const QString& message);

    Kind kind() const noexcept { return kind_; }
    // The entity of notFound, the sentence of the other kinds.
    const QString& detail() const noexcept { return detail_; }

private:
    LocalProjectStoreError(Kind kind, QString detail, QString message);

    Kind kind_;
    QString detail_;
};

} // namespace yorvane
