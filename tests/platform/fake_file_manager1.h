#pragma once

// A file manager on the session bus for the desktop adapter's tests: answers ShowItems and writes down what it
// was asked to show. Also stands in for the desktop's URL opener, to see where the fallback went.

#include <QObject>
#include <QStringList>
#include <QUrl>

namespace yorvane::test {

class FakeFileManager1 : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")

public:
    QStringList shown;

public Q_SLOTS:
    void ShowItems(const QStringList& uris, const QString& startupId)
    {
        Q_UNUSED(startupId);
        shown.append(uris);
    }
};

class OpenedUrls : public QObject {
    Q_OBJECT

public:
    QList<QUrl> urls;
    Q_INVOKABLE void record(const QUrl& url) { urls.append(url); }
};

} // namespace yorvane::test
