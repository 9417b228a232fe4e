#pragma once

#include "features/documents/documents_browser_item.h"

#include <QDateTime>
#include <QObject>
#include <QString>

namespace yorvane {

// One row of the documents library as views read it. Texts are English keys of the localization lookup; the
// ids are those of the item ("document-…", "folder-…", "local-file-…") and, for views that act on the value,
// of the document or folder link it stands for (lower case).
struct DocumentsBrowserEntry {
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id)
    // "document", "folder" or "localFile".
    Q_PROPERTY(QString kind MEMBER kind)
    Q_PROPERTY(QString name MEMBER name)
    // The name for a line of its own (cards, rows, the gallery): line breaks and tabs as spaces.
    Q_PROPERTY(QString lineName MEMBER lineName)
    // A row of the tables; with typeExtension, the row's %1 takes it ("%1 image" and "PNG").
    Q_PROPERTY(QString typeLabel MEMBER typeLabel)
    Q_PROPERTY(QString typeExtension MEMBER typeExtension)
    Q_PROPERTY(QString systemImage MEMBER systemImage)
    // A row of the tables; with subtitlePart, the row's %1 takes it ("%1 · On this computer" and "Work").
    Q_PROPERTY(QString subtitle MEMBER subtitle)
    Q_PROPERTY(QString subtitlePart MEMBER subtitlePart)
    // "cloud" or "local".
    Q_PROPERTY(QString source MEMBER source)
    // Invalid for a folder file without a modification date.
    Q_PROPERTY(QDateTime updatedAt MEMBER updatedAt)
    Q_PROPERTY(QDateTime createdAt MEMBER createdAt)
    // -1 when unknown; a folder link has none.
    Q_PROPERTY(qint64 sizeBytes MEMBER sizeBytes)
    Q_PROPERTY(QString mimeType MEMBER mimeType)
    Q_PROPERTY(bool isImage MEMBER isImage)
    // A document whose store keeps a small picture of it.
    Q_PROPERTY(bool hasThumbnail MEMBER hasThumbnail)
    Q_PROPERTY(QString documentId MEMBER documentId)
    Q_PROPERTY(QString folderId MEMBER folderId)
    Q_PROPERTY(QString folderName MEMBER folderName)
    Q_PROPERTY(QString relativePath MEMBER relativePath)
    // The size as the views show it ("1.2 MB", "Linked", "--"), an English key for a folder link.
    Q_PROPERTY(QString sizeLabel MEMBER sizeLabel)
    // The file of a folder file or of a document kept on this computer; empty otherwise.
    Q_PROPERTY(QString filePath MEMBER filePath)

public:
    static DocumentsBrowserEntry of(const DocumentsBrowserItem& item);

    QString id;
    QString kind;
    QString name;
    QString lineName;
    QString typeLabel;
    QString typeExtension;
    QString systemImage;
    QString subtitle;
    QString subtitlePart;
    QString source;
    QDateTime updatedAt;
    QDateTime createdAt;
    qint64 sizeBytes = -1;
    QString mimeType;
    bool isImage = false;
    bool hasThumbnail = false;
    QString documentId;
    QString folderId;
    QString folderName;
    QString relativePath;
    QString sizeLabel;
    QString filePath;

    bool operator==(const DocumentsBrowserEntry&) const = default;
};

} // namespace yorvane
