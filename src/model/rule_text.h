#pragma once

// Pieces shared by the two readers of repeat-rule text (the lenient one of RecurrenceSpec and the strict
// one of LocalRecurrenceEngine). Internal to the model library.

#include <QStringView>

#include <optional>

namespace yorvane::ruletext {

// An optional "+" or "-", then one or more ASCII digits and nothing else, fitting 64 signed bits.
std::optional<qint64> parseInteger(QStringView text);

// "MO".."SU" to 0..6 (Monday first); anything else gives nullopt.
std::optional<int> weekdayIndex(QStringView code);
QStringView weekdayCode(int index);

struct Segment {
    QStringView key;
    QStringView value;
};
// Drops the "=" signs at the start of a piece and cuts it at the first remaining "="; nullopt when no "="
// remains or nothing follows it.
std::optional<Segment> splitSegment(QStringView piece);

// Calls f(piece) for every non-empty piece of `text` cut at `separator`; stops when f returns false.
template <class F> void forEachPiece(QStringView text, QChar separator, F&& f)
{
    qsizetype begin = 0;
    while (begin <= text.size()) {
        qsizetype end = text.indexOf(separator, begin);
        if (end < 0)
            end = text.size();
        if (end > begin && !f(text.mid(begin, end - begin)))
            return;
        begin = end + 1;
    }
}

} // namespace yorvane::ruletext
