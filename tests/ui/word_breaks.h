#pragma once

#include <QFontMetricsF>
#include <QQuickItem>
#include <QString>
#include <QStringList>
#include <QTextLayout>
#include <QTextOption>

#include <functional>

namespace yorvane::test {

// Where a visible text that wraps breaks a word, laid out as the text item lays it out (its font, its width, its
// wrap mode and line limit): each fault names the text and the line that ends inside a word ("Unternehmensverwaltu
// / ng") or runs past the text's width. A text that may break anywhere breaks a word only when the word does not
// fit; a person reads both as a fault.
inline QStringList wordBreakFaults(QQuickItem* root)
{
    QStringList faults;
    std::function<void(QQuickItem*)> visit = [&](QQuickItem* item) {
        if (!item->isVisible() || item->opacity() <= 0)
            return;
        const int wrap = item->property("wrapMode").isValid() ? item->property("wrapMode").toInt() : 0;
        const QString text = item->property("text").toString();
        // Only the text items: Text and what is made on it (a field's typed text is the person's own).
        if (item->inherits("QQuickText") && wrap != 0 && !text.isEmpty() && item->width() > 0) {
            const double width = item->width() - item->property("leftPadding").toReal() - item->property("rightPadding").toReal();
            QTextLayout layout(text, item->property("font").value<QFont>());
            QTextOption option;
            option.setWrapMode(wrap == QTextOption::WrapAnywhere ? QTextOption::WrapAnywhere
                               : wrap == QTextOption::WordWrap ? QTextOption::WordWrap
                                                               : QTextOption::WrapAtWordBoundaryOrAnywhere);
            layout.setTextOption(option);
            const int most = item->property("maximumLineCount").toInt();
            layout.beginLayout();
            QList<QTextLine> lines;
            for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
                line.setLineWidth(width);
                lines.append(line);
            }
            layout.endLayout();
            const qsizetype shown = most > 0 ? std::min<qsizetype>(most, lines.size()) : lines.size();
            for (qsizetype i = 0; i < shown; ++i) {
                const QTextLine& line = lines.at(i);
                const int end = line.textStart() + line.textLength();
                const QString drawn = text.mid(line.textStart(), line.textLength()).trimmed();
                // The last line a limit shows is cut with an ellipsis; the ones before it must end between words.
                const bool cutHere = i == shown - 1 && shown < lines.size();
                if (!cutHere && end > 0 && end < text.size() && text.at(end - 1).isLetterOrNumber()
                    && text.at(end).isLetterOrNumber())
                    faults.append(QStringLiteral("\"%1\" ends its line inside a word: \"%2\"").arg(text, drawn));
                if (!cutHere && line.naturalTextWidth() > width + 0.5)
                    faults.append(QStringLiteral("\"%1\" runs past its width: \"%2\"").arg(text, drawn));
            }
        }
        for (QQuickItem* child : item->childItems())
            visit(child);
    };
    visit(root);
    return faults;
}

} // namespace yorvane::test
