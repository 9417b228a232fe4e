#pragma once

// What a walk checks of the words on each screen beyond the rows its lookups found: that every visible text is
// in the window's language, and that each fixed text would fit its item in every other language too, measured
// in the item's own font, so that one walk answers for all the languages of the tables.

#include "core/icu_locale.h"
#include "support/layout_checks.h"
#include "walk_texts.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QKeySequence>
#include <QMap>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QTimeZone>

#include <functional>
#include <optional>

namespace yorvane::test {

// The text a language's tables give a key: the first phrase table that holds it, else the word table; none when
// the language has no row for it.
inline std::optional<QString> rowIn(const QString& key, const QString& language)
{
    const int index = TranslationTables::languageIndex(language);
    for (const TranslationTables::Table table : TranslationTables::lookupOrder) {
        if (const TranslationTables::Phrases* phrases = TranslationTables::phrases(table, index)) {
            const auto it = phrases->constFind(key);
            if (it != phrases->cend())
                return *it;
        }
    }
    for (const auto& [word, text] : TranslationTables::tokens(index)) {
        if (word == key)
            return text;
    }
    return std::nullopt;
}

// The keys whose row in `language` reads `text`: what a text of the window was looked up as. In English a text
// is its own key when any language has a row for it.
inline QStringList keysShownAs(const QString& text, const QString& language)
{
    static QMutex mutex;
    static QHash<QString, QHash<QString, QStringList>> byLanguage;
    const QMutexLocker lock(&mutex);
    if (!byLanguage.contains(language)) {
        QHash<QString, QStringList>& keys = byLanguage[language];
        if (language == u"en"_s) {
            for (const QString& other : AppLocalization::supportedLanguageCodes()) {
                if (other == u"en"_s)
                    continue;
                for (const QString& key : keysOfLanguage(other))
                    keys[key] = {key};
            }
        } else {
            const int index = TranslationTables::languageIndex(language);
            for (const TranslationTables::Table table : TranslationTables::lookupOrder) {
                if (const TranslationTables::Phrases* phrases = TranslationTables::phrases(table, index)) {
                    for (auto it = phrases->cbegin(); it != phrases->cend(); ++it)
                        keys[it.value()].append(it.key());
                }
            }
            for (const auto& [word, shown] : TranslationTables::tokens(index))
                keys[shown].append(word);
        }
    }
    return byLanguage[language].value(text);
}

// The names the locale writes for regions and currencies in the language ("Vereinigte Staaten", "Euro").
inline const QSet<QString>& localeNames(const QString& language)
{
    static QMutex mutex;
    static QHash<QString, QSet<QString>> names;
    const QMutexLocker lock(&mutex);
    if (!names.contains(language)) {
        QSet<QString>& all = names[language];
        // The language's default locale, and the language alone, which is what a person of the language in
        // another region reads (pt in the United States writes Brazilian names, not those of Portugal).
        for (const QString& localeId : {AppLocalization::defaultLocaleIdentifier(language), language}) {
            for (const QLocale& anywhere :
                 QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory)) {
                const QString region = QLocale::territoryToCode(anywhere.territory());
                if (region.size() == 2)
                    all.insert(icu::regionName(region, localeId));
                const QString currency = anywhere.currencySymbol(QLocale::CurrencyIsoCode);
                if (currency.size() == 3)
                    all.insert(icu::currencyName(currency, localeId));
            }
        }
    }
    return names[language];
}

// Whether a text is a keyboard shortcut as the platform writes it in the language ("Strg K").
inline bool isShortcut(const QString& text)
{
    const QString joined = QString(text).replace(u' ', u'+');
    const QKeySequence sequence = QKeySequence::fromString(joined, QKeySequence::NativeText);
    return !sequence.isEmpty() && sequence.toString(QKeySequence::NativeText) == joined;
}

// Whether a text is the person's own on the demo workspace: one of its texts, or a whole-word part of one (the
// first name a view takes of "Corin Ashdale").
inline bool isDemoText(const QString& text)
{
    if (demoWorkspaceTexts().contains(text))
        return true;
    if (text.size() < 3)
        return false;
    static QMutex mutex;
    static QSet<QString> words;
    const QMutexLocker lock(&mutex);
    if (words.isEmpty()) {
        for (const QString& own : demoWorkspaceTexts()) {
            for (const QString& word : own.split(u' ', Qt::SkipEmptyParts))
                words.insert(word);
        }
    }
    const QStringList parts = text.split(u' ', Qt::SkipEmptyParts);
    return std::all_of(parts.cbegin(), parts.cend(), [&](const QString& part) { return words.contains(part); });
}

// Whether a visible text belongs on a screen in `language`: a text of its tables (in capitals too, as a heading
// may show one), a row of them with its placeholders filled by texts that belong themselves, the person's own
// text, a value the locale wrote, or a name. Anything else went around the lookup or was joined from pieces.
inline bool belongsIn(const QString& text, const QString& language, const QSet<QString>& own, int depth = 0)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty() || own.contains(trimmed) || isDemoText(trimmed)
        || LookupMisses::allowed(trimmed) || isLocaleValue(trimmed, language, false)
        || localeNames(language).contains(trimmed) || isShortcut(trimmed))
        return true;
    // A value with its sign after it in brackets ("US-Dollar ($)").
    static const QRegularExpression withSign(u"^(.+) \\(([^()]+)\\)$"_s);
    if (const QRegularExpressionMatch sign = withSign.match(trimmed); sign.hasMatch() && depth < 3
        && belongsIn(sign.captured(1), language, own, depth + 1) && belongsIn(sign.captured(2), language, own, depth + 1))
        return true;
    // An e-mail address: the person's, a colleague's, or the example a field shows.
    static const QRegularExpression email(u"^[\\w.+-]+@[\\w-]+(\\.[\\w-]+)+$"_s);
    if (email.match(trimmed).hasMatch())
        return true;
    // A colour as the person set it ("#A1A2AC").
    static const QRegularExpression colour(u"^#([0-9A-Fa-f]{6}|[0-9A-Fa-f]{8})$"_s);
    if (colour.match(trimmed).hasMatch())
        return true;
    // The person's place, as they chose it: a town and its region's code ("Berlin, DE").
    static const QRegularExpression place(u"^[\\p{L}][\\p{L} .'-]*, [A-Z]{2}$"_s);
    if (place.match(trimmed).hasMatch())
        return true;
    // The city of the person's zone, as the top bar names it beside the date where their clock reads otherwise
    // than the computer's ("New York").
    static const QSet<QString> zoneCities = [] {
        QSet<QString> cities;
        for (const QByteArray& id : QTimeZone::availableTimeZoneIds()) {
            const QList<QByteArray> pieces = id.split('/');
            if (pieces.size() > 1)
                cities.insert(QString::fromUtf8(pieces.last()).replace(u'_', u' '));
        }
        return cities;
    }();
    if (zoneCities.contains(trimmed))
        return true;
    const QSet<QString>& fixed = textsOfLanguage(language);
    if (fixed.contains(trimmed) || fixed.contains(text))
        return true;
    static QMutex mutex;
    static QHash<QString, QSet<QString>> capitals;
    {
        const QMutexLocker lock(&mutex);
        if (!capitals.contains(language)) {
            QSet<QString>& upper = capitals[language];
            for (const QString& row : fixed)
                upper.insert(row.toUpper());
        }
        if (trimmed == trimmed.toUpper() && capitals[language].contains(trimmed))
            return true;
    }
    // Initials the view makes of a name ("CA" for the person's avatar).
    static const QRegularExpression initials(u"^\\p{Lu}{1,2}$"_s);
    if (initials.match(trimmed).hasMatch())
        return true;
    // Parts a view sets side by side with a separator ("Lumen Mobile Beta • 1. Jan. 2027 • In Arbeit"), or with
    // a wider gap than a word's ("Aktie  ACME  Ersparnisse").
    static const QRegularExpression separator(u"\\s+[•·|—–-]\\s+|\\s{2,}"_s);
    if (separator.match(trimmed).hasMatch()) {
        const QStringList parts = trimmed.split(separator, Qt::SkipEmptyParts);
        if (std::all_of(parts.cbegin(), parts.cend(),
                        [&](const QString& part) { return belongsIn(part, language, own, depth); }))
            return true;
    }
    if (trimmed.contains(u'\n')) {
        const QStringList lines = trimmed.split(u'\n', Qt::SkipEmptyParts);
        if (lines.size() > 1 && std::all_of(lines.cbegin(), lines.cend(), [&](const QString& line) {
                return belongsIn(line, language, own, depth);
            }))
            return true;
    }
    // A row beside values the locale wrote, on either side ("Dez. 2026 Einnahmen", "Währungen USD / EUR", "Vormonat:
    // 12,50 $", "Hauptwährung: USD"): the values carry no words of their own, so the row stands whole.
    const auto isValue = [&](const QString& part) {
        static const QRegularExpression figure(u"[\\d\\p{Sc}]|\\b[A-Z]{3}\\b"_s);
        return figure.match(part).hasMatch() && isLocaleValue(part, language, false);
    };
    const auto isRow = [&](QString part) {
        if (part.endsWith(u':'))
            part.chop(1);
        return !part.isEmpty() && fixed.contains(part);
    };
    for (qsizetype at = trimmed.indexOf(u' '); at > 0; at = trimmed.indexOf(u' ', at + 1)) {
        const QString head = trimmed.left(at).trimmed();
        const QString tail = trimmed.mid(at + 1).trimmed();
        if ((isRow(head) && isValue(tail)) || (isValue(head) && isRow(tail)))
            return true;
    }
    if (depth >= 3)
        return false;
    for (const FilledRow& row : filledRows(language)) {
        if (!std::all_of(row.pieces.cbegin(), row.pieces.cend(),
                         [&](const QString& piece) { return trimmed.contains(piece); }))
            continue;
        const QRegularExpressionMatch match = row.pattern.match(trimmed);
        if (!match.hasMatch())
            continue;
        bool filled = true;
        for (int i = 1; filled && i <= match.lastCapturedIndex(); ++i)
            filled = belongsIn(match.captured(i), language, own, depth + 1);
        if (filled)
            return true;
    }
    return false;
}

// The path of object names from the window to an item, for a fault.
inline QString itemPath(const QQuickItem* item)
{
    QStringList names;
    for (const QQuickItem* at = item; at; at = at->parentItem()) {
        if (!at->objectName().isEmpty())
            names.prepend(at->objectName());
    }
    return names.isEmpty() ? QString::fromLatin1(item->metaObject()->className()) : names.join(u'/');
}

// Every visible text item of the window (what Text, Label and a field's placeholder draw; not what a person
// typed into a field), with its text.
inline void forEachVisibleText(QQuickWindow& window, const std::function<void(QQuickItem*, const QString&)>& each)
{
    std::function<void(QQuickItem*)> visit = [&](QQuickItem* item) {
        if (!item->isVisible() || item->opacity() <= 0.0)
            return;
        if (item->inherits("QQuickText") && item->width() > 0 && item->height() > 0) {
            const QString text = item->property("text").toString();
            if (!text.trimmed().isEmpty())
                each(item, text);
        }
        for (QQuickItem* child : item->childItems())
            visit(child);
    };
    visit(window.contentItem());
}

// The visible texts of a window in another language than English that do not belong in it (see belongsIn):
// "not <language>: "<text>" in <path>". `own` holds what the person typed or the backend holds for them.
inline QStringList textsNotInLanguage(QQuickWindow& window, const QString& language, const QSet<QString>& own = {})
{
    QStringList faults;
    if (language == u"en"_s)
        return faults;
    static QHash<QString, bool> known;
    forEachVisibleText(window, [&](QQuickItem* item, const QString& text) {
        const QString key = language + u'\x1f' + text;
        auto it = known.constFind(key);
        const bool belongs = it != known.cend() ? *it : belongsIn(text, language, own);
        if (it == known.cend() && own.isEmpty())
            known.insert(key, belongs);
        if (!belongs)
            faults.append(u"not %1: \"%2\" in %3"_s.arg(language, text, itemPath(item)));
    });
    return faults;
}

// What a spacer, a text, a field or a column of them before a text sized by its own width would give up for it: a
// row lays that text out first and lets a spacer, a text beside it that wraps or elides, or a field, take what is
// left, down to a readable eight characters.
inline double yieldOf(QQuickItem* item)
{
    // A field narrows as a text that elides does.
    const bool field = item->inherits("QQuickTextInput");
    if (item->inherits("QQuickText") || field) {
        if (!field && item->property("elide").toInt() == Qt::ElideNone && item->property("wrapMode").toInt() == 0)
            return 0;
        const QFontMetricsF metrics(item->property("font").value<QFont>());
        return std::max(0.0, item->width() - 8 * metrics.averageCharWidth());
    }
    // A spacer gives all it has.
    if (qstrcmp(item->metaObject()->className(), "QQuickItem") == 0 && item->childItems().isEmpty())
        return item->width();
    // A column of texts narrows as far as the least yielding of them lets it.
    std::optional<double> least;
    for (QQuickItem* child : item->childItems()) {
        if (child->isVisible() && child->width() > 0)
            least = std::min(least.value_or(child->width()), yieldOf(child));
    }
    return least.value_or(0);
}

// The room the items before `item` in its rows, up to `holder`, give up for it.
inline double roomGivenWayBefore(QQuickItem* item, QQuickItem* holder)
{
    double given = 0;
    for (QQuickItem* at = item; at && at != holder; at = at->parentItem()) {
        QQuickItem* row = at->parentItem();
        if (!row || !row->inherits("QQuickRowLayout"))
            continue;
        const double left = at->mapToScene(QPointF()).x();
        for (QQuickItem* sibling : row->childItems()) {
            if (sibling != at && sibling->isVisible() && sibling->mapToScene(QPointF()).x() < left)
                given += yieldOf(sibling);
        }
    }
    return given;
}

// What a flagged text is measured against once it shows another language's row: whether it is then cut itself
// (elided, wider than its box) or has cut a text beside it in its row, or has left the window, its card or an
// ancestor that clips it, where it lay wholly inside before.
struct TextPlacement {
    QList<QPair<QPointer<QQuickItem>, bool>> wholeWithin; // the window's content, its card, each clipping ancestor
    QList<QPair<QPointer<QQuickItem>, bool>> besideWhole; // the texts beside it in its row
};

inline bool textIsCut(QQuickItem* item)
{
    if (item->property("truncated").toBool())
        return true;
    return item->property("wrapMode").toInt() == 0 && item->property("contentWidth").toDouble() > item->width() + 1.0;
}

inline bool liesWithin(QQuickItem* item, QQuickItem* outer)
{
    const QRectF inner = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    const QRectF bounds = outer->mapRectToScene(QRectF(0, 0, outer->width(), outer->height()));
    return inner.left() >= bounds.left() - 1.0 && inner.right() <= bounds.right() + 1.0;
}

inline TextPlacement placementOf(QQuickItem* item, QQuickWindow& window)
{
    TextPlacement placement;
    QList<QQuickItem*> outers{window.contentItem(), holderOf(item)};
    for (QQuickItem* at = item->parentItem(); at; at = at->parentItem()) {
        if (at->clip())
            outers.append(at);
    }
    for (QQuickItem* outer : outers) {
        if (outer)
            placement.wholeWithin.append({outer, liesWithin(item, outer)});
    }
    if (QQuickItem* row = item->parentItem()) {
        for (QQuickItem* sibling : row->childItems()) {
            if (sibling != item && sibling->isVisible() && sibling->inherits("QQuickText"))
                placement.besideWhole.append({sibling, !textIsCut(sibling)});
        }
    }
    return placement;
}

inline bool cutSince(QQuickItem* item, const TextPlacement& before)
{
    if (textIsCut(item))
        return true;
    // Moved past the edge of a view that scrolls sideways and shows it, it is scrolled away, not cut: the
    // person scrolls to it, as the walk's own clip rule has it.
    bool scrolledAway = false;
    for (QQuickItem* at = item->parentItem(); at && !scrolledAway; at = at->parentItem())
        scrolledAway = at->clip() && !liesWithin(item, at) && scrollsVisibly(at, Qt::Horizontal);
    for (const auto& [outer, whole] : before.wholeWithin) {
        if (whole && outer && !scrolledAway && !liesWithin(item, outer))
            return true;
    }
    for (const auto& [sibling, whole] : before.besideWhole) {
        if (whole && sibling && sibling->isVisible() && textIsCut(sibling))
            return true;
    }
    return false;
}

// Lays the window out as its next frame would: polish (which is when layouts place their items), sync, render.
inline void layOutNow(QQuickWindow& window)
{
    for (int round = 0; round < 2; ++round) {
        QCoreApplication::processEvents();
        window.grabWindow();
    }
}

// Each fixed text the window shows, measured in the other languages: its item's font, the text each other
// language's row gives it, and the room the item has (its width when its width is set, times its lines when it
// wraps to a few; the room to the edge of its card when it takes the width of its text). A row that does not fit
// that room is then shown for a moment, with every other such row of its language, for the window to lay out: a
// menu widens to its widest entry, a group placed against the right edge moves left, a grid moves a button to the
// next line. Only a row still cut then is "cut in <language>". Texts a tip tells whole may elide, unless they
// label a control.
inline QStringList cutInOtherLanguages(QQuickWindow& window, const QString& language)
{
    static QHash<QString, double> widths;
    const auto advance = [&](const QFont& font, const QString& text) {
        const QString key = font.key() + u'\x1f' + text;
        auto it = widths.constFind(key);
        if (it == widths.cend())
            it = widths.insert(key, QFontMetricsF(font).horizontalAdvance(text));
        return *it;
    };
    struct Candidate {
        QPointer<QQuickItem> item;
        QString row;
        QString fault;
    };
    QMap<QString, QList<Candidate>> byLanguage;
    forEachVisibleText(window, [&](QQuickItem* item, const QString& text) {
        const QStringList keys = keysShownAs(text, language);
        if (keys.isEmpty() || item->property("fontSizeMode").toInt() != 0 /* Text.FixedSize */)
            return;
        const bool wraps = item->property("wrapMode").toInt() != 0;
        const int lines = item->property("maximumLineCount").toInt();
        if (wraps && lines > 100)
            return;
        const bool elides = item->property("elide").toInt() != Qt::ElideNone;
        bool inControl = false;
        for (QQuickItem* at = item->parentItem(); at && !inControl; at = at->parentItem())
            inControl = at->inherits("QQuickAbstractButton");
        if (elides && !inControl && hasTipWith(item, text))
            return;
        // A label that neither elides nor wraps takes the width of its text, whatever sets its width: its room
        // is what its card leaves it. So does one that elides but is as wide as its text.
        const bool sizedByText = !wraps && (!elides || std::abs(item->width() - item->implicitWidth()) < 1.5);
        double room = item->width() * (wraps ? std::max(1, lines) : 1);
        if (sizedByText) {
            QQuickItem* holder = holderOf(item);
            room = holder->mapToScene(QPointF(holder->width(), 0)).x() - item->mapToScene(QPointF()).x()
                   + roomGivenWayBefore(item, holder);
        }
        if (item->property("contentWidth").toDouble() > room + 1.0)
            return; // cut in its own language already: the walk's own rules tell it
        const QFont font = item->property("font").value<QFont>();
        for (const QString& other : AppLocalization::supportedLanguageCodes()) {
            if (other == u"en"_s || other == language)
                continue;
            // Cut when no key's row fits: the window does not say which key its text came from.
            std::optional<QString> tightest;
            double least = 0;
            for (const QString& key : keys) {
                const std::optional<QString> row = rowIn(key, other);
                if (!row)
                    continue;
                const double width = advance(font, *row);
                if (!tightest || width < least) {
                    tightest = row;
                    least = width;
                }
            }
            // Wrapped lines break between words and lose the end of each line but the last.
            const double usable = wraps && lines > 1 ? room * 0.9 : room;
            if (tightest && least > usable + 1.0)
                byLanguage[other].append({item, *tightest,
                                          u"cut in %1: \"%2\" (%3 > %4) for \"%5\" in %6"_s.arg(other, *tightest)
                                              .arg(qRound(least))
                                              .arg(qRound(usable))
                                              .arg(text, itemPath(item))});
        }
    });

    QStringList faults;
    if (byLanguage.isEmpty())
        return faults;
    // A text set from C++ keeps its binding, so writing back the text it showed leaves it as it was, following
    // the language again when it next changes.
    // Where each text lies is taken once, in the window's own layout, before any row is shown.
    QHash<QQuickItem*, TextPlacement> before;
    QHash<QQuickItem*, QString> shown;
    for (const QList<Candidate>& group : std::as_const(byLanguage)) {
        for (const Candidate& candidate : group) {
            if (!before.contains(candidate.item)) {
                before.insert(candidate.item, placementOf(candidate.item, window));
                shown.insert(candidate.item, candidate.item->property("text").toString());
            }
        }
    }
    for (const QList<Candidate>& group : std::as_const(byLanguage)) {
        for (const Candidate& candidate : group) {
            if (candidate.item)
                candidate.item->setProperty("text", candidate.row);
        }
        layOutNow(window);
        for (const Candidate& candidate : group) {
            if (candidate.item && candidate.item->isVisible() && cutSince(candidate.item, before.value(candidate.item)))
                faults.append(candidate.fault);
        }
        for (const Candidate& candidate : group) {
            if (candidate.item)
                candidate.item->setProperty("text", shown.value(candidate.item));
        }
    }
    layOutNow(window);
    return faults;
}

} // namespace yorvane::test
