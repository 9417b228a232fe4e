/*
 * Supplies the Personal views with their sections, date badge, board layout and text helpers.
 * Section lookups all go through one fixed table, so a tab's order, label and symbol are changed
 * in one place. The only state is the person's current day key, read at construction and again on
 * each new-day notice; everything else is worked out from the arguments, the clock or the
 * clipboard.
 */
#include "features/personal/personal_presentation.h"

#include "core/days.h"
#include "core/icu_locale.h"
#include "core/new_day_notice.h"
#include "features/personal/personal_notes_rules.h"
#include "localization/app_localization.h"

#include <QClipboard>
#include <QGuiApplication>

#include <QDateTime>
#include <QTimeZone>

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {

struct Section {
    const char16_t* raw;
    const char16_t* title;
    const char16_t* symbol;
};

// The array order is the order in which sections() returns the tabs. The strings must stay
// null-terminated, because they are read without a length.
constexpr std::array<Section, 5> kSections{{
    {u"tasks", u"Tasks", u"checklist"},
    {u"notes", u"Notes", u"note.text"},
    {u"finance", u"Finance", u"creditcard"},
    {u"vault", u"Vault", u"lock.shield"},
    {u"docs", u"Docs", u"doc.on.doc"},
}};

// The comparison is exact, so "notes" is found and "Notes" is not. The result points into the
// constant table and never needs freeing.
const Section* find(const QString& raw)
{
    for (const Section& section : kSections) {
        if (raw == QStringView(section.raw))
            return &section;
    }
    return nullptr;
}

} // namespace

PersonalPresentation::PersonalPresentation(QObject* parent)
    : QObject(parent)
    , today_(personTodayKey())
{
    connect(&NewDayNotice::instance(), &NewDayNotice::dayChanged, this, [this] {
        const QString today = personTodayKey();
        // The notice can arrive while the day key is still the same; the signal is then held back.
        // The new key is stored before the signal so that a binding reads it.
        if (today == today_)
            return;
        today_ = today;
        Q_EMIT todayChanged();
    });
}

QStringList PersonalPresentation::sections()
{
    QStringList out;
    for (const Section& section : kSections)
        out.append(QString::fromUtf16(section.raw));
    return out;
}

bool PersonalPresentation::isSection(const QString& section) { return find(section) != nullptr; }

QString PersonalPresentation::sectionTitle(const QString& section)
{
    const Section* s = find(section);
    return s ? QString::fromUtf16(s->title) : QString();
}

QString PersonalPresentation::sectionSymbol(const QString& section)
{
    const Section* s = find(section);
    return s ? QString::fromUtf16(s->symbol) : QString();
}

// The limit itself counts as wide: 780 gives side by side, 779 stacked.
bool PersonalPresentation::notesWide(double width) { return width >= wideWidth(); }

double PersonalPresentation::notesAreaHeight(double offered) { return std::max(offered, notesAreaMinHeight()); }

int PersonalPresentation::findMatch(const QString& text, const QString& query, int from, bool backwards)
{
    if (query.isEmpty() || text.isEmpty())
        return -1;
    // A caret position outside the text is pulled to its nearest end, so -5 searches from 0.
    const qsizetype start = std::clamp<qsizetype>(from, 0, text.size());
    if (!backwards) {
        qsizetype at = text.indexOf(query, start, Qt::CaseInsensitive);
        // Wrapping searches the whole text again: "abc" in "abcabc" from 4 finds nothing ahead and
        // returns 0.
        if (at < 0)
            at = text.indexOf(query, 0, Qt::CaseInsensitive);
        return int(at);
    }
    // A match must end at or before the caret, so it may begin no later than the caret minus the
    // query's length: for "abc" in "abcabc", caret 3 gives 0. Caret 2 would give -1, which QString
    // counts from the end, so that case goes to the wrap below and gives 3.
    qsizetype at = start - query.size() >= 0 ? text.lastIndexOf(query, start - query.size(), Qt::CaseInsensitive) : -1;
    if (at < 0)
        at = text.lastIndexOf(query, -1, Qt::CaseInsensitive);
    return int(at);
}

QString PersonalPresentation::todayBadge(const QString& languageCode, const LocalePreferences& preferences,
                                         const QString& day)
{
    const QString locale =
        AppLocalization::localeIdentifier(languageCode, preferences.countryCode, preferences.timeFormat);
    // A key that does not parse falls through to the present moment, which needs the person's time
    // zone to become a day; a parsed date needs none.
    if (const std::optional<QDate> shown = days::parseDayKey(day))
        return icu::formatSkeleton(*shown, u"EEEdMMM"_s, locale);
    return icu::formatSkeleton(Clock::current().now(), u"EEEdMMM"_s, locale, PersonTimeZone::current());
}

QString PersonalPresentation::clipboardTextForMarkdown()
{
    return personalnotes::pastedText(QGuiApplication::clipboard()->mimeData());
}

} // namespace yorvane
