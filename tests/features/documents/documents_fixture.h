#pragma once

// Builders for the documents tests: documents and folder files in one line, files and folders on disk.

#include "support/fake_document_store.h"
#include "support/printers.h"
#include "support/temp_dir.h"

#include "core/days.h"
#include "features/documents/documents_browser_item.h"
#include "model/documents/y_document.h"
#include "model/documents/y_local_folder.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QPainter>
#include <QPdfWriter>
#include <QUrl>

#include <sys/stat.h>
#include <sys/time.h>

namespace yorvane::test {

inline QDateTime utcAt(const char* iso) { return QDateTime::fromString(QLatin1String(iso), Qt::ISODate); }

inline YDocument document(const QString& name, const QString& mime = QStringLiteral("application/octet-stream"),
                          const char* updated = "2026-12-01T10:00:00Z", qint64 size = 10,
                          std::optional<QString> localPath = std::nullopt)
{
    YDocument d;
    d.id = QUuid::createUuid();
    d.name = name;
    d.mimeType = mime;
    d.sizeBytes = size;
    d.storageProvider = localPath ? YDocument::localFileProvider() : QStringLiteral("s3");
    d.localFilePath = localPath;
    d.createdAt = d.updatedAt = utcAt(updated);
    return d;
}

inline DocumentsLocalFileItem folderFile(const QString& name, std::optional<QString> type = std::nullopt,
                                         std::optional<QDateTime> updated = utcAt("2026-12-01T10:00:00Z"),
                                         const QString& root = QStringLiteral("/Work"), const QUuid& folder = {})
{
    DocumentsLocalFileItem f;
    f.folderId = folder;
    f.folderName = QFileInfo(root).fileName();
    f.rootPath = root;
    f.path = root + u'/' + name;
    f.name = name;
    f.sizeBytes = 4;
    f.updatedAt = updated;
    f.contentType = std::move(type);
    return f;
}

// A one-page PDF with a line of text, as a writer of this toolkit makes it.
inline QByteArray tinyPdf()
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        QPainter painter(&writer);
        painter.drawText(QRect(0, 0, writer.width(), writer.height() / 4), Qt::AlignCenter, QStringLiteral("Report"));
    }
    return buffer.data();
}

// Stands in for the desktop's URL opener (QDesktopServices::setUrlHandler) and writes down what reached it.
class UrlRecorder : public QObject {
    Q_OBJECT

public:
    QList<QUrl> urls;
    Q_INVOKABLE void record(const QUrl& url) { urls.append(url); }
};

// Files and folders under a test's temporary folder.
class DiskTest : public TempDirTest {
protected:
    QString makeFile(const QString& relative, const QByteArray& data = "data", std::optional<QDateTime> modified = {})
    {
        const QString file = path(relative);
        QDir().mkpath(QFileInfo(file).path());
        QFile out(file);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(data);
        out.flush();
        if (modified) {
            EXPECT_TRUE(out.setFileTime(*modified, QFileDevice::FileModificationTime));
        }
        out.close();
        return file;
    }
    QString makeFolder(const QString& relative)
    {
        QDir().mkpath(path(relative));
        return path(relative);
    }
    // Another folder at the path of `relative`, while the old one still exists elsewhere (so it cannot get
    // the old one's inode).
    void replaceFolder(const QString& relative)
    {
        ASSERT_TRUE(QDir().rename(path(relative), path(relative + QStringLiteral("-moved"))));
        makeFolder(relative);
    }
    static int mode(const QString& file)
    {
        struct stat info {};
        ::stat(QFile::encodeName(file).constData(), &info);
        return int(info.st_mode & 0777);
    }
};

} // namespace yorvane::test
