#include "features/notes/markdown_preview.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QUrl>

#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace yorvane::notes {

namespace {

// A document that never loads anything a note names (images, style sheets): a note from another person
// must not make this computer contact a server by being shown.
class OfflineDocument : public QTextDocument {
public:
    using QTextDocument::QTextDocument;

protected:
    QVariant loadResource(int, const QUrl&) override { return {}; }
};

// Each image becomes its alt text, so the HTML handed to the view names no address to load.
void replaceImages(QTextDocument& document)
{
    std::vector<std::pair<int, int>> spans;
    std::vector<QString> alts;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid() || !fragment.charFormat().isImageFormat())
                continue;
            spans.emplace_back(fragment.position(), fragment.length());
            alts.push_back(fragment.charFormat().property(QTextFormat::ImageAltText).toString());
        }
    }
    // From the end, so earlier positions stay valid.
    for (qsizetype i = qsizetype(spans.size()) - 1; i >= 0; --i) {
        QTextCursor cursor(&document);
        cursor.setPosition(spans[size_t(i)].first);
        cursor.setPosition(spans[size_t(i)].first + spans[size_t(i)].second, QTextCursor::KeepAnchor);
        cursor.insertText(alts[size_t(i)], QTextCharFormat());
    }
}

} // namespace

QString markdownHtml(const QString& markdown, const QFont& font)
{
    OfflineDocument document;
    document.setDefaultFont(font);
    document.setMarkdown(markdown.isEmpty() ? u" "_s : markdown,
                         QTextDocument::MarkdownFeatures(QTextDocument::MarkdownDialectGitHub
                                                         | QTextDocument::MarkdownNoHTML));
    if (!markdown.trimmed().isEmpty() && document.toPlainText().trimmed().isEmpty()) {
        document.clear();
        document.setPlainText(markdown);
    } else if (markdown.contains(u"!["_s)) {
        // Only Markdown's image syntax makes images (HTML is read as text).
        replaceImages(document);
    }
    return document.toHtml();
}

bool isOpenableLink(const QString& url)
{
    const QString scheme = QUrl(url).scheme().toLower();
    return scheme == u"http"_s || scheme == u"https"_s || scheme == u"mailto"_s;
}

} // namespace yorvane::notes
