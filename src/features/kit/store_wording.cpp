/*
 * Words the errors of a data store for a screen, in a requested language. errorText() unpacks an
 * exception pointer and inPersonsLanguage() takes an Error directly; both end in wordedIn(), which
 * picks the wording by the error's dynamic type. Fixed sentences are looked up first and their
 * arguments filled in afterwards, because the lookup key is the English sentence with its
 * placeholders still in it.
 */
#include "features/kit/store_wording.h"

#include "core/async.h"
#include "features/kit/import_wording.h"
#include "localization/app_localization.h"
#include "model/current_locale.h"

using namespace Qt::StringLiterals;

namespace yorvane::storewording {

QString fileNoticeText(const LocalStoreFileNotice& notice, const QString& languageCode)
{
    const auto t = [&languageCode](const QString& text) { return AppLocalization::localized(text, languageCode); };
    using Kind = LocalStoreFileNotice::Kind;
    QStringList sentences;
    switch (notice.kind) {
    case Kind::setAside:
        // This kind returns before the shared ending: the advice to restore a backup or move the
        // file away is for a data file that is still in place, and this one has already been
        // renamed.
        sentences.append(t(u"The older data file %1 is damaged or incomplete, so nothing in it was imported."_s)
                             .arg(notice.file));
        sentences.append(t(u"It was renamed to %1 and is kept there unchanged."_s).arg(notice.keptAs.value_or(QString())));
        return sentences.join(u' ');
    case Kind::damaged:
        sentences.append(t(u"The data file %1 is damaged. Yorvane will not change it."_s).arg(notice.file));
        break;
    case Kind::emptied:
        sentences.append(t(u"The data file %1 is empty. Yorvane will not change it."_s).arg(notice.file));
        break;
    }
    // For the two kinds that reach this point the copy is optional, so the sentence is left out
    // when there is none.
    if (notice.keptAs)
        sentences.append(t(u"A copy of it is kept as %1."_s).arg(*notice.keptAs));
    sentences.append(
        t(u"Put back a copy of the file from a backup, or move the file away to start with an empty store."_s));
    return sentences.join(u' ');
}

QString refusalText(const LocalProjectStoreError& error, const QString& languageCode)
{
    using Refusal = LocalProjectStoreError::Refusal;
    // A file notice is handled before the language check, so it is worded here even in English and
    // not taken from the store's message.
    if (error.fileNotice())
        return fileNoticeText(*error.fileNotice(), languageCode);
    if (AppLocalization::languageCode(languageCode) == u"en")
        return error.message();
    const auto t = [&languageCode](const QString& text) { return AppLocalization::localized(text, languageCode); };
    // Each key is the sentence the store writes in English.
    switch (error.refusal()) {
    case Refusal::demoWorkspace: return t(u"This is not available in the demo workspace."_s);
    case Refusal::personalTasks: return t(u"Personal tasks stay cloud-backed."_s);
    case Refusal::personalFinance: return t(u"Personal finance stays cloud-backed."_s);
    case Refusal::personalSubscriptions: return t(u"Personal subscriptions stay cloud-backed."_s);
    case Refusal::personalFinanceExport: return t(u"Personal finance export is cloud-backed."_s);
    case Refusal::personalCompanies: return t(u"Personal companies stay cloud-backed."_s);
    case Refusal::noteBoardMetadata:
        return t(u"Project Notes v2 metadata is cloud-backed. Move this local project to Cloud first."_s);
    case Refusal::noteCategories:
        return t(u"Project note categories are cloud-backed. Move this local project to Cloud first."_s);
    case Refusal::other: break;
    }
    // A refusal without a row gives the store's own message unchanged; wordedIn() recognises it by
    // that equality.
    return error.message();
}

QString cloudFailureText(const CloudFailure& failure, const QString& languageCode)
{
    const QString text = AppLocalization::localized(cloudFailureSentence(failure), languageCode);
    // The address goes in after the lookup, since a key with the address in it would match no row.
    // The other kinds skip arg(), which logs a warning when a text has no placeholder.
    return failure.kind == CloudFailure::Kind::badAddress && !failure.address.isEmpty() ? text.arg(failure.address)
                                                                                       : text;
}

QString cloudFailureText(const CloudCallError& error, const QString& languageCode)
{
    // For this kind the message itself is the key; the other kinds get their sentence from
    // cloudFailureSentence().
    if (error.failure().kind == CloudFailure::Kind::ownRule)
        return AppLocalization::localized(error.message(), languageCode);
    return cloudFailureText(error.failure(), languageCode);
}

QString textTooLongText(const TextTooLongError& error, const QString& languageCode)
{
    // The field as the wire spells it, by its name in English; a note's body reads as its text.
    static const QHash<QString, QString> names = {{u"name"_s, u"name"_s},   {u"title"_s, u"title"_s},
                                                  {u"label"_s, u"label"_s}, {u"description"_s, u"description"_s},
                                                  {u"body"_s, u"text"_s},   {u"notes"_s, u"notes"_s},
                                                  {u"note"_s, u"note"_s}};
    // A field that the table does not list is looked up under its wire name. "body" is the one
    // entry whose name differs: it is looked up as "text".
    const QString field =
        AppLocalization::localizedInContext(u"text field"_s, names.value(error.field(), error.field()), languageCode);
    const QString limit = importwording::numberText(error.limit(), languageCode);
    if (const std::optional<QString>& owner = error.owner()) {
        // countText() has to fill %1 first: arg() with several arguments gives them to the lowest
        // placeholders left, so the field lands in %2, the limit in %3 and the owner in %4. It
        // replaces them in one pass, so a "%3" inside the owner's text is not taken for a
        // placeholder.
        return importwording::countText(
                   error.length(),
                   u"The %2 field of “%4” has %1 character; it can have at most %3. Shorten it and try again."_s,
                   u"The %2 field of “%4” has %1 characters; it can have at most %3. Shorten it and try again."_s,
                   languageCode)
            .arg(field, limit, TextTooLongError::shortened(*owner));
    }
    return importwording::countText(error.length(), u"The %2 field has %1 character; it can have at most %3."_s,
                                    u"The %2 field has %1 characters; it can have at most %3."_s, languageCode)
        .arg(field, limit);
}

QString recordsLeftOutText(qsizetype count, const QString& languageCode)
{
    // Zero and negative counts both give an empty text, so a caller can test for emptiness.
    if (count <= 0)
        return {};
    return importwording::countText(count, u"%1 record could not be read and is not shown."_s,
                                    u"%1 records could not be read and are not shown."_s, languageCode);
}

QString keyringProblemText(KeyringProblem problem, const QString& languageCode)
{
    return AppLocalization::localized(keyringProblemSentence(problem), languageCode);
}

namespace {

QString wordedIn(const Error& error, const QString& languageCode)
{
    if (const auto* refusal = dynamic_cast<const LocalProjectStoreError*>(&error)) {
        const QString text = refusalText(*refusal, languageCode);
        // An unchanged message means that refusalText() had no wording for it, so the message gets
        // a lookup of its own. A text that differs is already worded and is not looked up again.
        return text == refusal->message() ? AppLocalization::localized(text, languageCode) : text;
    }
    if (const auto* failure = dynamic_cast<const CloudCallError*>(&error))
        return cloudFailureText(*failure, languageCode);
    if (const auto* tooLong = dynamic_cast<const TextTooLongError*>(&error))
        return textTooLongText(*tooLong, languageCode);
    // A sentence of this program's own reads translated where it has a row; one already worded stays.
    return AppLocalization::localized(error.message(), languageCode);
}

} // namespace

QString errorText(const std::exception_ptr& error, const QString& languageCode)
{
    try {
        // Rethrowing is the way to get the type behind the pointer back. `error` must hold an
        // exception, as rethrowing a null pointer is undefined.
        std::rethrow_exception(error);
    } catch (const Error& failure) {
        return wordedIn(failure, languageCode);
    } catch (...) {
        return AppLocalization::localized(errorMessageFor(std::current_exception()), languageCode);
    }
}

QString inPersonsLanguage(const Error& error)
{
    // The locale id starts with the language the person reads ("de_DE@hours=h23").
    const QString localeId = currentLocaleId();
    // Cuts at "@" first and then at "_": "de_DE@hours=h23" gives "de_DE" and then "de". An id
    // without either mark passes through both cuts whole.
    return wordedIn(error, AppLocalization::languageCode(localeId.section(u'@', 0, 0).section(u'_', 0, 0)));
}

} // namespace yorvane::storewording
