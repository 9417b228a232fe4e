#pragma once

#include "core/error.h"
#include "store/local_store_file_notice.h"

#include <QString>

#include <optional>

namespace yorvane {

// A refusal by a data store: a record it does not hold, a clash with what it holds, an operation this kind
// of store does not offer, or a store that could not open. The local store raises all four; the cloud and
// routing stores raise `unsupported` for the operations their kind of store refuses, with the same
// sentences, so a view shows message() unchanged whichever store answered.
class LocalProjectStoreError : public Error {
public:
    enum class Kind { notFound, conflict, unsupported, unavailable };
    // Which of the store's own refusals an `unsupported` one is, for a screen that words it in the person's
    // language: `other` for one it shows as it stands.
    enum class Refusal {
        other,
        demoWorkspace,
        personalTasks,
        personalFinance,
        personalSubscriptions,
        personalFinanceExport,
        personalCompanies,
        noteBoardMetadata,
        noteCategories,
    };

    // `entity` names the missing thing ("Project", "Project icon"); the message reads "Project not found.".
    static LocalProjectStoreError notFound(const QString& entity);
    // The other three carry the whole sentence a person sees.
    static LocalProjectStoreError conflict(const QString& message);
    static LocalProjectStoreError unsupported(const QString& message);
    // `message` is the English sentence; a screen in another language words `refusal` itself.
    static LocalProjectStoreError unsupported(Refusal refusal, const QString& message);
    static LocalProjectStoreError unavailable(const QString& message);
    // A store closed by a damaged or emptied file: `message` is the English sentence, `notice` says which file
    // for a screen that words it in the person's language.
    static LocalProjectStoreError unavailable(const LocalStoreFileNotice& notice, const QString& message);

    Kind kind() const noexcept { return kind_; }
    // The entity of notFound, the sentence of the other kinds.
    const QString& detail() const noexcept { return detail_; }
    Refusal refusal() const noexcept { return refusal_; }
    const std::optional<LocalStoreFileNotice>& fileNotice() const noexcept { return fileNotice_; }

private:
    LocalProjectStoreError(Kind kind, QString detail, QString message, Refusal refusal = Refusal::other);

    Kind kind_;
    Refusal refusal_;
    QString detail_;
    std::optional<LocalStoreFileNotice> fileNotice_;
};

} // namespace yorvane
