#pragma once

// Note bodies as styled text for the previews. Markdown is read with the GitHub dialect and without HTML,
// so raw HTML shows as the text it is; nothing is fetched while reading or showing it (images give their alt
// text), and a body the reader makes nothing of shows as written.

#include <QFont>
#include <QString>

namespace yorvane::notes {

// The body as HTML for a rich-text view, in `font`. An empty body gives one empty line.
QString markdownHtml(const QString& markdown, const QFont& font);

// Whether a link of a note may be opened: web and mail addresses only.
bool isOpenableLink(const QString& url);

} // namespace yorvane::notes
