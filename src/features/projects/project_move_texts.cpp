/*
 * Words everything the program says about moving a project between this computer and the cloud:
 * why a move stopped, what it changed, what is left to tidy up and how far it has come. Each
 * public function takes a result structure and a language code, and keeps no state. Fixed English
 * sentences are looked up in the language and then filled with names and counts. The longer
 * notices are built with appendSentence(), which drops empty pieces, so a helper with nothing to
 * add returns an empty string.
 */
#include "features/projects/project_move_texts.h"

#include "features/kit/store_wording.h"
#include "localization/app_localization.h"
#include "model/current_locale.h"

using namespace Qt::StringLiterals;

namespace yorvane::project_move {

namespace {

using Records = ProjectMoveStop::Records;

// The English text is the lookup key. Callers must therefore pass the template with its %1 still
// in place and fill it afterwards; a text filled first would no longer match its entry.
QString t(const QString& text, const QString& languageCode) { return AppLocalization::localized(text, languageCode); }

// "2 of 5 tasks": how many of those sent did not arrive.
QString missingPart(const ProjectMoveStop::Missing& kind, const QString& lang)
{
    // The first placeholder takes the missing count and the second the sent count. Each kind below
    // has a whole phrase of its own, so a translation can choose its word order and noun form.
    const auto part = [&](const QString& text) { return t(text, lang).arg(kind.missing).arg(kind.sent); };
    switch (kind.records) {
    case Records::taskCategories: return part(u"%1 of %2 task categories"_s);
    case Records::tasks: return part(u"%1 of %2 tasks"_s);
    case Records::checklistItems: return part(u"%1 of %2 checklist items"_s);
    case Records::taskCompletions: return part(u"%1 of %2 task completions"_s);
    case Records::notes: return part(u"%1 of %2 notes"_s);
    case Records::financeRecords: return part(u"%1 of %2 finance records"_s);
    case Records::subscriptions: return part(u"%1 of %2 subscriptions"_s);
    case Records::subscriptionPrices: return part(u"%1 of %2 subscription prices"_s);
    case Records::subscriptionPayments: return part(u"%1 of %2 subscription payments"_s);
    case Records::companies: return part(u"%1 of %2 companies"_s);
    case Records::companyLinks: return part(u"%1 of %2 company links"_s);
    case Records::vaultRecords: return part(u"%1 of %2 vault records"_s);
    }
    return QString();
}

// The step's own sentence, without where the project is.
QString stepSentence(const ProjectMoveStop& stop, const QString& lang)
{
    using Step = ProjectMoveStop::Step;
    switch (stop.step) {
    case Step::earlierMoveLeft:
        return t(u"An earlier move of it did not finish, and what that move left in the cloud could not be tidied up yet."_s,
                 lang);
    case Step::refusedByCloud: return t(u"The cloud did not take it."_s, lang);
    case Step::answerLost: return t(u"The cloud's answer did not arrive."_s, lang);
    case Step::doubledLabels: {
        // The names are joined before they are inserted, so labels A and B read "A, B" within the
        // one sentence.
        return t(u"Its task categories %1 have the same name. Remove one of them in Edit Categories, then move the project again."_s,
                 lang)
            .arg(stop.labels.join(u", "_s));
    }
    case Step::conflicts:
        // The count picks the singular or plural template and also fills its %1.
        return AppLocalization::localizedCount(stop.conflicts, u"%1 record clashed with one already there."_s,
                                               u"%1 records clashed with ones already there."_s, lang);
    case Step::notArrived: {
        QStringList parts;
        for (const ProjectMoveStop::Missing& kind : stop.missing)
            parts.append(missingPart(kind, lang));
        const QString list = parts.join(u", "_s);
        // The place says where the project still is, so the records are missing at the other end:
        // a project still on this computer was on its way to the cloud. The other branch means a
        // move to this computer, since stopSentence() does not ask for a step when the project has
        // already moved to the cloud.
        return stop.place == ProjectMoveStop::Place::thisComputer
                   ? t(u"Not everything arrived in the cloud: %1."_s, lang).arg(list)
                   : t(u"Not everything arrived on this computer: %1."_s, lang).arg(list);
    }
    case Step::roadmap: return t(u"Its roadmap did not move."_s, lang);
    case Step::document: return t(u"The document “%1” did not move."_s, lang).arg(stop.documentName);
    case Step::notRemovedHere: return t(u"It could not be removed from here."_s, lang);
    // Adds nothing; appendSentence() skips the empty text and the notice goes from the place
    // straight to the cause.
    case Step::notFinishedHere: return {};
    }
    return {};
}

// Why the failing call failed, in a sentence of ours: what the network library or the backend said is for
// the log. A sentence of this program's own reads translated.
QString causeSentence(const ProjectMoveStop& stop, const QString& reason, const QString& lang)
{
    using Cause = ProjectMoveStop::Cause;
    // A failed call reads as every other screen words its kind.
    using Kind = CloudFailure::Kind;
    switch (stop.cause) {
    // A blank reason gives no sentence at all. Any other reason goes through the lookup, so it
    // must be unfilled text to be found there.
    case Cause::given: return reason.trimmed().isEmpty() ? QString() : t(reason, lang);
    case Cause::noConnection: return storewording::cloudFailureText(CloudFailure::of(Kind::connectionFailed), lang);
    case Cause::noAnswer: return storewording::cloudFailureText(CloudFailure::of(Kind::noAnswer), lang);
    case Cause::unreadableAnswer: return storewording::cloudFailureText(CloudFailure::of(Kind::unreadableReply), lang);
    // The one kind that carries the status along, so that the shared wording can take it into
    // account.
    case Cause::refused: return storewording::cloudFailureText(CloudFailure::of(Kind::refused, stop.status), lang);
    case Cause::signedOut: return storewording::cloudFailureText(CloudFailure::of(Kind::signedOut), lang);
    case Cause::unknown: return t(u"Something went wrong."_s, lang);
    }
    return {};
}

// Puts a space between sentences but none in front of the first: "A." added to an empty text gives
// "A.", and adding "B." then gives "A. B.". Blank sentences leave no double space behind.
void appendSentence(QString& text, const QString& sentence)
{
    if (sentence.trimmed().isEmpty())
        return;
    if (!text.isEmpty())
        text += u' ';
    text += sentence;
}

} // namespace

// Builds the notice in a fixed order: where the project is, which step failed, why, and whether a
// cloud copy remains. A lost answer with a broken connection thus starts "The project is still on
// this computer. The cloud's answer did not arrive." and continues with the connection wording.
QString stopSentence(const ProjectMoveStop& stop, const QString& languageCode)
{
    QString text;
    switch (stop.place) {
    case ProjectMoveStop::Place::thisComputer:
        text = t(u"The project is still on this computer."_s, languageCode);
        appendSentence(text, stepSentence(stop, languageCode));
        break;
    case ProjectMoveStop::Place::cloud:
        text = t(u"The project is still in the cloud."_s, languageCode);
        appendSentence(text, stepSentence(stop, languageCode));
        break;
    case ProjectMoveStop::Place::movedToCloud:
        // This sentence already says what failed, so no step sentence is added; the cause below
        // still is.
        text = t(u"The project is in the cloud now, but its copy on this computer could not be removed."_s,
                 languageCode);
        break;
    }
    // After conflicts the first clash serves as the reason. causeSentence() uses this text just
    // for Cause::given; the other causes have wording of their own.
    appendSentence(text, causeSentence(stop, stop.step == ProjectMoveStop::Step::conflicts ? stop.firstConflict : stop.reason,
                                       languageCode));
    if (stop.cloudCopyLeft)
        appendSentence(text, t(u"Its copy in the cloud could not be removed yet. Yorvane removes it at the next start or before the project moves again."_s,
                               languageCode));
    return text;
}

QString toCloudNotice(const ProjectTransferResult& result, const QString& languageCode)
{
    QString text = t(u"The project is in the cloud now."_s, languageCode);
    // Nothing is said when no category id changed, so an ordinary move reads as the single opening
    // sentence.
    if (const qsizetype remapped = result.report.remapped.categories.size(); remapped > 0)
        appendSentence(text, AppLocalization::localizedCount(remapped, u"%1 category id remapped during cloud import."_s,
                                                             u"%1 category ids remapped during cloud import."_s,
                                                             languageCode));
    // One sentence for each folder, so several linked folders are named one after another.
    for (const QString& folder : result.foldersLeftHere)
        appendSentence(text, t(u"The linked folder “%1” stays on this computer."_s, languageCode).arg(folder));
    return text;
}

QString toThisComputerNotice(const CloudProjectToLocalResult& result, const QString& languageCode)
{
    // A zero count gives an empty string, which appendSentence() drops. With 3 tasks without
    // assignee and the other counts at 0, the losses add one sentence, the plural one about
    // assignees.
    const auto count = [&](qsizetype n, const QString& one, const QString& other) {
        return n > 0 ? AppLocalization::localizedCount(n, one, other, languageCode) : QString();
    };
    QString text = t(u"The project is on this computer now."_s, languageCode);
    if (result.cloudCopyStillToMark)
        appendSentence(text, t(u"The cloud could not be told yet; its copy there is marked as moved at the next start."_s,
                               languageCode));
    // What the backend says stays behind, as it says it (a sentence with a row reads translated).
    for (const QString& warning : result.warnings)
        appendSentence(text, t(warning, languageCode));
    const ProjectMoveLosses& losses = result.losses;
    appendSentence(text, count(losses.tasksWithoutAssignee,
                               u"%1 task lost its assignee: tasks on this computer have no assignees."_s,
                               u"%1 tasks lost their assignees: tasks on this computer have no assignees."_s));
    appendSentence(text, count(losses.notesBeginningWithTitle,
                               u"%1 note now begins with its title: notes on this computer have no titles."_s,
                               u"%1 notes now begin with their titles: notes on this computer have no titles."_s));
    appendSentence(text, count(losses.notesNoLongerPinned,
                               u"%1 note is no longer pinned: notes on this computer cannot be pinned."_s,
                               u"%1 notes are no longer pinned: notes on this computer cannot be pinned."_s));
    appendSentence(text, count(losses.notesWithoutCategory,
                               u"%1 note lost its category: notes on this computer have no categories."_s,
                               u"%1 notes lost their categories: notes on this computer have no categories."_s));
    // Both names go into one arg() call, which replaces the placeholders in a single pass. With
    // two chained calls, a company name containing "%2" would itself be filled with the local
    // name.
    for (const ProjectMoveLosses::RenamedCompany& company : losses.companiesKeptByLocalName)
        appendSentence(text, t(u"The company “%1” is already on this computer as “%2” and keeps that name."_s,
                               languageCode)
                                 .arg(company.name, company.localName));
    return text;
}

QString tidyUpLeftSentence(const ProjectTidyUpLeft& left, const QString& languageCode)
{
    // Two outcomes are told apart: a cloud copy still to be removed, and otherwise a cloud that
    // has yet to hear of the move. The two sentences match those of stopSentence() and
    // toThisComputerNotice() and need the same change if reworded.
    QString text = left.left == ProjectTidyUpLeft::Left::cloudCopy
        ? t(u"Its copy in the cloud could not be removed yet. Yorvane removes it at the next start or before the project moves again."_s,
            languageCode)
        : t(u"The cloud could not be told yet; its copy there is marked as moved at the next start."_s, languageCode);
    // Of left.why, just the cause, its status and its reason are used; the place and the step are
    // not worded here.
    appendSentence(text, causeSentence(left.why, left.why.reason, languageCode));
    return text;
}

QString cannotMoveToCloud(const QString& languageCode)
{
    return t(u"This build cannot move local projects to cloud."_s, languageCode);
}

QString cannotMoveToThisComputer(const QString& languageCode)
{
    return t(u"This build cannot move cloud projects to local."_s, languageCode);
}

QString progressStep(const ProjectMoveProgress& progress, const QString& languageCode)
{
    using Step = ProjectMoveProgress::Step;
    switch (progress.step) {
    case Step::sentToCloud: return t(u"Sending to the cloud…"_s, languageCode);
    case Step::copyingHere: return t(u"Copying to this computer…"_s, languageCode);
    case Step::tellingCloud: return t(u"Telling the cloud the project moved…"_s, languageCode);
    }
    return {};
}

QString progressDocuments(const ProjectMoveProgress& progress, const QString& languageCode)
{
    // Without documents the text is empty, which also keeps a "0 of 0" from being shown.
    if (progress.documentsTotal <= 0)
        return {};
    // The placeholders are reversed on purpose: localizedCount() fills %1 with the total, which
    // also decides between singular and plural, and arg() then fills the remaining %2 with the
    // number done. A total of 5 with 2 done reads "2 of 5 documents".
    QStringList parts{AppLocalization::localizedCount(progress.documentsTotal, u"%2 of %1 document"_s,
                                                      u"%2 of %1 documents"_s, languageCode)
                          .arg(progress.documentsDone)};
    // Sizes under a kilobyte pass too quickly to be worth a figure.
    if (progress.bytesTotal >= 1000 && progress.documentsDone < progress.documentsTotal) {
        // Number format and unit names follow the current locale, while the phrase around them
        // follows languageCode.
        const QLocale locale = currentQLocale();
        // SI units count in thousands, matching the 1000-byte threshold above. In an English
        // locale 1500000 of 3000000 bytes reads "1.5 MB of 3.0 MB".
        parts.append(t(u"%1 of %2"_s, languageCode)
                         .arg(locale.formattedDataSize(progress.bytesDone, 1, QLocale::DataSizeSIFormat),
                              locale.formattedDataSize(progress.bytesTotal, 1, QLocale::DataSizeSIFormat)));
    }
    // The separator appears only when sizes were added, as in "2 of 5 documents · 1.5 MB of 3.0
    // MB".
    return parts.join(u" · "_s);
}

} // namespace yorvane::project_move
