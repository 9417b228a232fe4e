#pragma once

#include "platform/bounded_render.h"
#include "platform/file_manager.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

namespace yorvane {

// The one in-app preview of the documents board: which file it shows, how (image, PDF, table, text, or only
// its name and size), and the two ways out of it, both asked for by the person: showing the file in the file
// manager, and opening a file of this computer with its default application. Nothing opens by itself, and a
// downloaded copy or anything executable is never handed to another application.
class DocumentsPreviewer : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The documents board makes its previewer")

    Q_PROPERTY(bool isOpen READ isOpen NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QUrl fileUrl READ fileUrl NOTIFY changed)
    // "image", "pdf", "table", "text" or "other"; a PDF that cannot be read and a picture that the checked
    // image reader refuses or cannot decode show as "other". Empty while a picture is being read.
    Q_PROPERTY(QString kind READ kind NOTIFY changed)
    // The shown picture's key in DocumentsPreviewImages, once read; empty otherwise.
    Q_PROPERTY(QString imageKey READ imageKey NOTIFY changed)
    Q_PROPERTY(QString mimeType READ mimeType NOTIFY changed)
    Q_PROPERTY(qint64 sizeBytes READ sizeBytes NOTIFY changed)
    // The size in decimal units for the person's locale ("1.2 MB").
    Q_PROPERTY(QString sizeLabel READ sizeLabel NOTIFY changed)
    Q_PROPERTY(bool canOpenWithDefaultApplication READ canOpenWithDefaultApplication NOTIFY changed)
    // The start of a text or table file (at most kTextPreviewBytes), as UTF-8, else as Latin-1; read off the
    // GUI thread after show().
    Q_PROPERTY(QString textContent READ textContent NOTIFY changed)
    Q_PROPERTY(bool isTextCut READ isTextCut NOTIFY changed)
    // A PDF's pages, once read off the GUI thread after show(): the height of each page over its width.
    Q_PROPERTY(QList<qreal> pdfPageRatios READ pdfPageRatios NOTIFY changed)
    Q_PROPERTY(QString path READ path NOTIFY changed)
    // The file needs more memory or time than a preview may take; it shows as "other", with a sentence that
    // says so.
    Q_PROPERTY(bool isOverLimit READ isOverLimit NOTIFY changed)
    // The shown file's path after no file manager showed it; empty otherwise.
    Q_PROPERTY(QString unrevealedPath READ unrevealedPath NOTIFY changed)

public:
    static constexpr qint64 kTextPreviewBytes = 262144;

    // Where the shown file comes from.
    enum class Origin { downloaded, storedCopy, folderFile };

    explicit DocumentsPreviewer(std::shared_ptr<FileManager> fileManager, QObject* parent = nullptr);
    ~DocumentsPreviewer() override;

    // Shows a file; a folder file carries its folder's record, checked again before the file leaves the app.
    void show(const QString& path, const QString& title, Origin origin, const QByteArray& folderBookmark = {});

    bool isOpen() const { return path_.has_value(); }
    QString title() const { return title_; }
    QString path() const { return path_.value_or(QString()); }
    QUrl fileUrl() const;
    QString kind() const { return kind_; }
    QString imageKey() const { return imageKey_; }
    QString mimeType() const { return mimeType_; }
    qint64 sizeBytes() const { return sizeBytes_; }
    QString sizeLabel() const;
    Origin origin() const { return origin_; }
    bool canOpenWithDefaultApplication() const;
    QString textContent() const { return textContent_; }
    bool isTextCut() const { return textCut_; }
    const QList<qreal>& pdfPageRatios() const { return pdfPageRatios_; }
    QString unrevealedPath() const { return unrevealedPath_; }
    bool isOverLimit() const { return overLimit_; }

    // A page of the shown PDF went over a limit as it was drawn: the whole file shows as its name and size.
    Q_INVOKABLE void pageOverLimit();

    Q_INVOKABLE void close();
    // False (and nothing opened) when the file may not leave the application or the desktop refused it.
    Q_INVOKABLE bool openWithDefaultApplication();
    Q_INVOKABLE void revealInFileManager();
    // Puts unrevealedPath on the clipboard.
    Q_INVOKABLE void copyUnrevealedPath() const;

    // The kind of preview a file gets, by its MIME type from name and content.
    static QString kindOf(const QString& path, QString* mimeType = nullptr);

Q_SIGNALS:
    void changed();

private:
    // The file as it may be handed on now: a folder file still inside its linked folder, a stored copy that
    // still is a regular file; nothing otherwise.
    std::optional<QString> checkedPath() const;
    void showPicture(quint64 shown, const QImage& image);
    void showCard(quint64 shown, bool overLimit);
    void drawInChild(quint64 shown, BoundedRender::Job job);

    std::shared_ptr<FileManager> fileManager_;
    std::optional<QString> path_;
    QString title_;
    QString kind_;
    QString mimeType_;
    qint64 sizeBytes_ = 0;
    Origin origin_ = Origin::downloaded;
    QByteArray folderBookmark_;
    QString textContent_;
    bool textCut_ = false;
    QList<qreal> pdfPageRatios_;
    QString imageKey_;
    QString unrevealedPath_;
    bool overLimit_ = false;
    // The child reading the shown file, killed when another is shown or the preview closes.
    BoundedRender::Ticket child_;
    // Which show() a text read belongs to: a read for an earlier file publishes nothing.
    quint64 shown_ = 0;
};

} // namespace yorvane
