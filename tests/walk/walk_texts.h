#pragma once

// What a walk in another language checks of the texts a screen shows: that every text the screen looks up has a
// row in that language, and that every label fits its box.

#include "core/icu_locale.h"
#include "localization/app_localization.h"
#include "localization/translation_tables.h"
#include "store/local/local_default_categories.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QLocale>
#include <QMutex>
#include <QMutexLocker>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <functional>

using namespace Qt::StringLiterals;

namespace yorvane::test {

// Every text of the language's tables: a text looked up a second time after its first lookup translated it.
inline const QSet<QString>& textsOfLanguage(const QString& language)
{
    static QMutex mutex;
    static QHash<QString, QSet<QString>> texts;
    const QMutexLocker lock(&mutex);
    if (!texts.contains(language)) {
        QSet<QString>& all = texts[language];
        const int index = TranslationTables::languageIndex(language);
        for (const TranslationTables::Table table : TranslationTables::lookupOrder) {
            if (const TranslationTables::Phrases* phrases = TranslationTables::phrases(table, index)) {
                for (const QString& text : *phrases)
                    all.insert(text);
            }
        }
        for (const auto& [word, text] : TranslationTables::tokens(index))
            all.insert(text);
        if (const TranslationTables::Plurals* plurals = TranslationTables::plurals(index)) {
            for (const auto& forms : *plurals) {
                for (const QString& text : forms)
                    all.insert(text);
            }
        }
    }
    return texts[language];
}

// Every key of the language's tables: the English texts it has a row for, in any table.
inline const QSet<QString>& keysOfLanguage(const QString& language)
{
    static QMutex mutex;
    static QHash<QString, QSet<QString>> keys;
    const QMutexLocker lock(&mutex);
    if (!keys.contains(language)) {
        QSet<QString>& all = keys[language];
        const int index = TranslationTables::languageIndex(language);
        for (const TranslationTables::Table table : TranslationTables::lookupOrder) {
            if (const TranslationTables::Phrases* phrases = TranslationTables::phrases(table, index)) {
                for (auto it = phrases->cbegin(); it != phrases->cend(); ++it)
                    all.insert(it.key());
            }
        }
        for (const auto& [word, text] : TranslationTables::tokens(index))
            all.insert(word);
        if (const TranslationTables::Plurals* plurals = TranslationTables::plurals(index)) {
            for (auto it = plurals->cbegin(); it != plurals->cend(); ++it)
                all.insert(it.key());
        }
    }
    return keys[language];
}

// The person's own texts on the demo workspace (project and task names, notes): shown as they were written.
inline const QSet<QString>& demoWorkspaceTexts()
{
    static const QSet<QString> texts = [] {
        QSet<QString> all;
        QFile file(u":/yorvane/demo/demo_texts.json"_s);
        if (!file.open(QIODevice::ReadOnly))
            return all;
        std::function<void(const QJsonValue&)> collect = [&](const QJsonValue& value) {
            if (value.isString())
                all.insert(value.toString());
            for (const QJsonValue& item : value.toArray())
                collect(item);
            const QJsonObject object = value.toObject();
            for (auto it = object.begin(); it != object.end(); ++it)
                collect(it.value());
        };
        collect(QJsonDocument::fromJson(file.readAll()).object());
        // What the seeding writes from its own code rather than from the file: the task categories of every
        // project and of the personal list, the notes and details of its vault records and roadmap items, and
        // the demo project's team.
        for (const char* own : {"Strategy", "Design", "Development", "Content", "Finance", "Launch", "Focus", "Admin",
                                "Follow-up", "Writing", "Active project asset for the demo workspace.", "Active",
                                "Quarterly", "Tracked product delivery milestone for the demo workspace.",
                                "Product delivery roadmap history.", "Priya Nair", "Tomas Berg", "Lena Okafor",
                                "Rafael Ortiz", "Hana Sato"})
            all.insert(QString::fromLatin1(own));
        // A project made here starts with the store's own category labels, which are the person's data from then on.
        for (const QString& label : LocalDefaultCategories::defaultLabels({u"en"_s}))
            all.insert(label);
        return all;
    }();
    return texts;
}

// The words a locale writes into the values it formats: month and weekday names in each of their forms (a
// Russian date writes "мая", a Japanese one "月" and "日"), the day periods and the letters of currency signs
// ("US$", "kr"). Read off dates, times and amounts formatted in the language.
inline const QSet<QString>& localeWords(const QString& language)
{
    static QMutex mutex;
    static QHash<QString, QSet<QString>> words;
    const QMutexLocker lock(&mutex);
    if (!words.contains(language)) {
        QSet<QString>& all = words[language];
        static const QRegularExpression run(u"[\\p{L}\\p{M}]+"_s);
        const auto collect = [&](const QString& written) {
            for (auto it = run.globalMatch(written); it.hasNext();)
                all.insert(it.next().captured().toLower());
        };
        const QLocale locale(language);
        for (int month = 1; month <= 12; ++month) {
            for (const auto format : {QLocale::LongFormat, QLocale::ShortFormat, QLocale::NarrowFormat}) {
                collect(locale.monthName(month, format));
                collect(locale.standaloneMonthName(month, format));
                collect(locale.toString(QDate(2026, month, 15), format));
                collect(locale.toString(QDateTime(QDate(2026, month, 15), QTime(month, 30)), format));
            }
        }
        for (int day = 1; day <= 7; ++day) {
            for (const auto format : {QLocale::LongFormat, QLocale::ShortFormat, QLocale::NarrowFormat}) {
                collect(locale.dayName(day, format));
                collect(locale.standaloneDayName(day, format));
            }
        }
        collect(locale.amText());
        collect(locale.pmText());
        const QString localeId = AppLocalization::defaultLocaleIdentifier(language);
        for (const icu::RelativeUnit unit : {icu::RelativeUnit::Year, icu::RelativeUnit::Month, icu::RelativeUnit::Week,
                                             icu::RelativeUnit::Day, icu::RelativeUnit::Hour, icu::RelativeUnit::Minute}) {
            for (const qint64 amount : {-21, -5, -3, -2, -1, 1, 2, 3, 5, 21})
                collect(icu::formatRelative(amount, unit, localeId));
        }
        for (const QLocale& anywhere :
             QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory))
            collect(anywhere.currencySymbol(QLocale::CurrencySymbol));
    }
    return words[language];
}

// The ideographs and kana of the locale's words, each on its own.
inline const QSet<QChar>& localeCharacters(const QString& language)
{
    static QMutex mutex;
    static QHash<QString, QSet<QChar>> characters;
    const QSet<QString>& words = localeWords(language);
    const QMutexLocker lock(&mutex);
    if (!characters.contains(language)) {
        QSet<QChar>& all = characters[language];
        for (const QString& word : words) {
            for (const QChar c : word)
                all.insert(c);
        }
    }
    return characters[language];
}

// Whether a text is a value the person's locale wrote and no fixed text: it has no letters at all ("0.00",
// "14:30", "€ 12"), or each of its words is one a date, time or amount in `language` writes (or, with
// `orEnglish`, in English: the texts a view hands the lookup as they came). "Address line 1" is no value.
inline bool isLocaleValue(const QString& text, const QString& language, bool orEnglish = true)
{
    static const QRegularExpression run(u"[\\p{L}\\p{M}]+"_s);
    static const QRegularExpression code(u"^[A-Z]{3}$"_s);
    // Chinese and Japanese write a date without spaces ("12月30日周三"): there each character is a word.
    static const QRegularExpression ideographic(u"^[\\p{Han}\\p{Hiragana}\\p{Katakana}]+$"_s);
    const auto written = [&](const QString& lower, const QString& in) {
        if (localeWords(in).contains(lower))
            return true;
        if (!ideographic.match(lower).hasMatch())
            return false;
        return std::all_of(lower.cbegin(), lower.cend(),
                           [&](QChar c) { return localeCharacters(in).contains(c); });
    };
    for (auto it = run.globalMatch(text); it.hasNext();) {
        const QString word = it.next().captured();
        const QString lower = word.toLower();
        if (!written(lower, language) && !(orEnglish && written(lower, u"en"_s)) && !code.match(word).hasMatch())
            return false;
    }
    return true;
}

// A row with placeholders ("Add a task to %1…"), as a pattern that a filled-in text matches, its pieces caught.
struct FilledRow {
    QRegularExpression pattern;
    QStringList pieces; // the row's own words between its placeholders, which a matching text must hold
};

inline const QList<FilledRow>& filledRows(const QString& language)
{
    static QMutex mutex;
    static QHash<QString, QList<FilledRow>> rows;
    const QMutexLocker lock(&mutex);
    if (!rows.contains(language)) {
        QList<FilledRow>& all = rows[language];
        // "%1" and the C forms some rows keep ("in %d days").
        static const QRegularExpression placeholder(u"%(L?\\d|d|@)"_s);
        for (const QString& text : textsOfLanguage(language)) {
            if (!placeholder.match(text).hasMatch())
                continue;
            FilledRow row;
            QString pattern = u"^"_s;
            qsizetype from = 0;
            for (auto it = placeholder.globalMatch(text); it.hasNext();) {
                const QRegularExpressionMatch match = it.next();
                const QString piece = text.mid(from, match.capturedStart() - from);
                if (!piece.trimmed().isEmpty())
                    row.pieces.append(piece.trimmed());
                pattern += QRegularExpression::escape(piece) + u"(.+?)"_s;
                from = match.capturedEnd();
            }
            const QString tail = text.mid(from);
            if (!tail.trimmed().isEmpty())
                row.pieces.append(tail.trimmed());
            row.pattern = QRegularExpression(pattern + QRegularExpression::escape(tail) + u"$"_s,
                                             QRegularExpression::DotMatchesEverythingOption);
            all.append(std::move(row));
        }
    }
    return rows[language];
}

// Whether a text is a row of the language with its placeholders filled ("0 Verlängerungen"): a text the
// language already gave, which a view may hand to the lookup again.
inline bool fillsARow(const QString& text, const QString& language)
{
    for (const FilledRow& row : filledRows(language)) {
        if (std::all_of(row.pieces.cbegin(), row.pieces.cend(), [&](const QString& piece) { return text.contains(piece); })
            && row.pattern.match(text).hasMatch())
            return true;
    }
    return false;
}

// The fixed texts lookups left in English while one of these lives, from any thread: in the language looked up,
// and, for a text that language has a row for, in every other language of the tables, so that a walk in one
// language finds the rows the texts of its screens lack in all of them. A count's row is told by the pattern
// for many ("%1 items"), as the counted-texts table keys it. Not counted: a text already in the language (looked
// up twice), the person's own texts, and a value (a date, an amount or a count filled in: a row is keyed by its
// pattern, never by one value of it); a fixed text with a digit in it ("Address line 1") is counted. The walk's own lookups (the text a step looks for) happen inside a `Quiet` and are
// not the screen's misses either.
class LookupMisses {
public:
    // Where the tables' keys are read from: the application's tables, or a test's own.
    using KeysOf = const QSet<QString>& (*)(const QString& language);

    explicit LookupMisses(KeysOf keysOf = &keysOfLanguage)
    {
        const QMutexLocker lock(&mutex());
        found().clear();
        looked().clear();
        keysOfTables() = keysOf;
        AppLocalization::setMissObserver(&LookupMisses::record);
        AppLocalization::setLookupObserver(&LookupMisses::recordElsewhere);
    }
    ~LookupMisses()
    {
        AppLocalization::setLookupObserver(nullptr);
        AppLocalization::setMissObserver(nullptr);
        const QMutexLocker lock(&mutex());
        keysOfTables() = &keysOfLanguage;
    }
    LookupMisses(const LookupMisses&) = delete;
    LookupMisses& operator=(const LookupMisses&) = delete;

    struct Quiet {
        Quiet() { quiet() = true; }
        ~Quiet() { quiet() = false; }
        Quiet(const Quiet&) = delete;
        Quiet& operator=(const Quiet&) = delete;
    };

    // "<language>: <key>" for each miss not allowed since the last call, sorted.
    QStringList takeFaults()
    {
        const QMutexLocker lock(&mutex());
        QStringList out(found().cbegin(), found().cend());
        found().clear();
        out.sort();
        return out;
    }

    // Names, shown as written in every language and so needing no row: the product's and its services' names,
    // file formats, the languages' own names for themselves, currency codes and ticker symbols, and time zone ids.
    static bool allowed(const QString& key)
    {
        static const QSet<QString> names = {
            u"Yorvane"_s,  u"Yorvane Cloud"_s, u"Yorvane Dark Glassy"_s, u"Yorvane Light Glassy"_s,
            u"TradingView"_s, u".md"_s,        u"YAML"_s,               u"https://example.com"_s,
            u"English"_s,  u"Deutsch"_s,       u"Français"_s,           u"Italiano"_s,
            u"Español"_s,  u"日本語"_s,        u"中文"_s,               u"简体中文"_s,
            u"Polski"_s,   u"Svenska"_s,       u"Русский"_s,            u"Português"_s,
            u"한국어"_s,   u"Türkçe"_s};
        static const QRegularExpression code(u"^([A-Z]{2,6}:)?[A-Z]{3,5}$"_s);
        // A zone id as it stands, or as a view writes it for reading ("America/New York").
        static const QRegularExpression zone(u"^(Etc|[A-Z][a-z]+)/[A-Za-z_/+ -]+$"_s);
        return names.contains(key) || code.match(key).hasMatch() || zone.match(key).hasMatch();
    }

private:
    static QMutex& mutex()
    {
        static QMutex m;
        return m;
    }
    static QSet<QString>& found()
    {
        static QSet<QString> misses;
        return misses;
    }
    static KeysOf& keysOfTables()
    {
        static KeysOf keysOf = &keysOfLanguage;
        return keysOf;
    }
    static QSet<QString>& looked()
    {
        static QSet<QString> keys;
        return keys;
    }
    static bool& quiet()
    {
        thread_local bool on = false;
        return on;
    }
    static bool counted(const QString& key, const QString& language)
    {
        return !quiet() && !allowed(key) && !isLocaleValue(key, language) && !demoWorkspaceTexts().contains(key)
               && !textsOfLanguage(language).contains(key) && !fillsARow(key, language);
    }
    static void record(const QString& key, const QString& language)
    {
        if (!counted(key, language))
            return;
        const QMutexLocker lock(&mutex());
        found().insert(language + u": "_s + key);
    }
    // Each text once: a view looks its texts up again at every redraw.
    static void recordElsewhere(const QString& key, const QString& language)
    {
        KeysOf keysOf = nullptr;
        {
            const QMutexLocker lock(&mutex());
            if (quiet() || looked().contains(key))
                return;
            looked().insert(key);
            keysOf = keysOfTables();
        }
        if (!keysOf(language).contains(key) || !counted(key, language))
            return;
        for (const QString& other : AppLocalization::supportedLanguageCodes()) {
            if (other != u"en"_s && other != language && !keysOf(other).contains(key)) {
                const QMutexLocker lock(&mutex());
                found().insert(other + u": "_s + key);
            }
        }
    }
};

// Whether a tip tells the whole of `text` when the item is hovered: a tool tip of the item or of a control it sits
// in (the attached `ToolTip.text`, a tip item of its own, or a YTextTip, which makes its tip on the first hover)
// whose text holds it.
inline bool hasTipWith(QQuickItem* item, const QString& text)
{
    for (QQuickItem* at = item; at; at = at->parentItem()) {
        for (QObject* child : at->children()) {
            if ((child->inherits("QQuickToolTip") || child->inherits("QQuickToolTipAttached")
                 || QByteArrayView(child->metaObject()->className()).startsWith("YTextTip"))
                && child->property("text").toString().contains(text))
                return true;
        }
    }
    return false;
}

// The visible labels of the window that do not fit: a text wider than its box with no elide rule (it runs over
// its neighbours or is cut off), a fixed text of the language's tables that wraps yet is still cut short, and a
// fixed text on one line elided with no tip that tells it whole (each a label a person cannot read; a text of the
// person's own, a note's preview, may be cut). Each names the text and its item's path.
inline QStringList clippedLabels(QQuickWindow& window, const QString& language)
{
    const QSet<QString>& fixed = textsOfLanguage(language);
    QStringList faults;
    const auto pathOf = [](QQuickItem* item) {
        QStringList names;
        for (QQuickItem* at = item; at; at = at->parentItem()) {
            if (!at->objectName().isEmpty())
                names.prepend(at->objectName());
        }
        return names.join(u'/');
    };
    std::function<void(QQuickItem*)> visit = [&](QQuickItem* item) {
        if (!item->isVisible() || item->opacity() <= 0.0)
            return;
        if (item->inherits("QQuickText") && item->width() > 0) {
            const QString text = item->property("text").toString();
            const double contentWidth = item->property("contentWidth").toDouble();
            const bool elides = item->property("elide").toInt() != Qt::ElideNone;
            const QString where = u"\""_s + text + u"\" in "_s + pathOf(item);
            if (!text.isEmpty() && !elides && contentWidth > item->width() + 1.0)
                faults.append(u"wider than its box (%1 > %2): "_s.arg(qRound(contentWidth)).arg(qRound(item->width()))
                              + where);
            else if (item->property("truncated").toBool() && item->property("wrapMode").toInt() != 0 /* Text.NoWrap */
                     && fixed.contains(text))
                faults.append(u"cut short though it wraps: "_s + where);
            else if (item->property("truncated").toBool() && fixed.contains(text) && !hasTipWith(item, text))
                faults.append(u"elided with no tip (%1 > %2): "_s.arg(qRound(item->implicitWidth()))
                                  .arg(qRound(item->width()))
                              + where);
        }
        for (QQuickItem* child : item->childItems())
            visit(child);
    };
    visit(window.contentItem());
    return faults;
}

} // namespace yorvane::test
