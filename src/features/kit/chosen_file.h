#pragma once

#include <QString>
#include <QUrl>

namespace yorvane {

// The file a file dialog handed over, as a local path; empty when it names none. Qt 6.4's own save dialog
// gives a typed name back as a bare absolute path without the file scheme: that path is the chosen file.
inline QString chosenFilePath(const QUrl& url)
{
    if (url.isLocalFile())
        return url.toLocalFile();
    if (url.scheme().isEmpty() && url.path().startsWith(u'/'))
        return url.path();
    return {};
}

} // namespace yorvane
