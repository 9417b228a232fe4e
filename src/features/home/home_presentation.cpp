/*
 * Gives QML the layout figures and finished texts of the home views. Its methods are static and
 * keep no state: layout and connection questions go on to the functions in `home`, and texts are
 * translated into the language passed in. A view must therefore pass the language code again when
 * it changes to get new text.
 */
#include "features/home/home_presentation.h"

#include "features/home/home_cards.h"
#include "features/home/home_lists.h"
#include "localization/app_localization.h"

using namespace Qt::StringLiterals;

namespace yorvane {

double HomePresentation::contentWidth(double width) { return home::contentWidth(width); }

// Takes the page width, not the content width: 1456 becomes 1400 of content and a side column of
// 308.
double HomePresentation::sideWidth(double width) { return home::sideWidth(home::contentWidth(width)); }

QString HomePresentation::arrangement(double width)
{
    switch (home::arrangement(home::contentWidth(width))) {
    case home::Arrangement::wide:
        return u"wide"_s;
    case home::Arrangement::medium:
        return u"medium"_s;
    case home::Arrangement::narrow:
        break;
    }
    return u"narrow"_s;
}

QString HomePresentation::focusFooter(int todayCount, const QString& languageCode)
{
    // Ten is one more than home::maxFocusRows, so a change to that limit needs one here too.
    if (todayCount < 10)
        return AppLocalization::localized(u"Open All Tasks"_s, languageCode);
    // The number goes in after translation, since the sentence with its placeholder is the lookup
    // key.
    return AppLocalization::localized(u"View all %d in All Tasks"_s, languageCode).replace(u"%d"_s, QString::number(todayCount));
}

QString HomePresentation::weatherToken(int setupRevision, const QString& languageCode,
                                       const LocalePreferences& preferences)
{
    return QStringList{QString::number(setupRevision), languageCode, preferences.countryCode,
                       preferences.timeFormat == TimeFormatStyle::h12 ? u"h12"_s : u"h24"_s}
        .join(u'|');
}

QString HomePresentation::connectionLabel(const QString& kind)
{
    return home::connectionLook(kind, QString(), QString()).label;
}

QString HomePresentation::connectionTint(const QString& kind)
{
    return home::connectionLook(kind, QString(), QString()).tint;
}

QString HomePresentation::connectionDetail(const QString& kind, const QString& message, const QString& languageCode)
{
    return home::connectionLook(kind, message, languageCode).detail;
}

QString HomePresentation::renewalsText(int count, const QString& languageCode)
{
    return AppLocalization::localizedCount(count, u"%1 renewal"_s, u"%1 renewals"_s, languageCode);
}

bool HomePresentation::financeRowFitsWide(double width) { return home::financeRowFitsWide(width); }

QString HomePresentation::refreshFailed(const QString& message, const QString& languageCode)
{
    // The message is inserted after translation and so stays in its own wording.
    return AppLocalization::localized(u"Refresh failed: %1"_s, languageCode).replace(u"%1"_s, message);
}

} // namespace yorvane
