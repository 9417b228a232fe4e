#pragma once

#include "core/async.h"
#include "features/projects/projects_list_model.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace yorvane {

// The owner's "Change icon" row: one PNG chosen from disk, checked off the GUI thread, previewed, and saved
// through the list model on request. Nothing is resized or re-encoded here; the backend compresses cloud
// icons. Each presentation of the row makes a fresh one, so a pick never outlives the tab that shows it.
class ProjectSettingsIconRowModel : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(yorvane::ProjectsListModel* listModel READ listModel WRITE setListModel NOTIFY inputsChanged)
    Q_PROPERTY(QString projectId READ projectId WRITE setProjectId NOTIFY inputsChanged)
    // "cloud" or "local": cloud sources are limited to 5 MB.
    Q_PROPERTY(QString mode READ mode WRITE setMode NOTIFY inputsChanged)
    Q_PROPERTY(bool hasSelection READ hasSelection NOTIFY changed)
    // Data URL of the picture to show: the picked one, else the one this row saved last, else empty.
    Q_PROPERTY(QString preview READ preview NOTIFY changed)
    Q_PROPERTY(bool isSaving READ isSaving NOTIFY changed)
    Q_PROPERTY(bool isReading READ isReading NOTIFY changed)
    Q_PROPERTY(QString message READ message NOTIFY changed)
    Q_PROPERTY(bool messageIsError READ messageIsError NOTIFY changed)

public:
    static constexpr qint64 cloudSourceLimit = 5 * 1024 * 1024;
    // A local icon is held whole in memory for a small tile; beyond this it is refused.
    static constexpr qint64 localSourceLimit = 20 * 1024 * 1024;

    struct Read {
        QByteArray bytes;
        QString error; // empty when the file is taken
    };
    // Reads and checks one file: PNG signature first, then the size limit of the mode, then a full decode
    // under Qt's allocation limit. Error texts are in the given language.
    static Read readPng(const QString& path, bool cloud, const QString& languageCode);

    explicit ProjectSettingsIconRowModel(QObject* parent = nullptr);

    ProjectsListModel* listModel() const { return listModel_; }
    void setListModel(ProjectsListModel* model);
    QString projectId() const { return projectId_; }
    void setProjectId(const QString& id);
    QString mode() const { return mode_; }
    void setMode(const QString& mode);
    bool hasSelection() const { return !selected_.isEmpty(); }
    QString preview() const;
    bool isSaving() const { return saving_; }
    bool isReading() const { return reading_; }
    QString message() const { return message_; }
    bool messageIsError() const { return messageIsError_; }

    // A confirmed file from the dialog; a cancelled dialog never calls this.
    Q_INVOKABLE void pick(const QUrl& file, const QString& languageCode);
    Q_INVOKABLE void save(const QString& languageCode);
    // Back to nothing picked, no message and no saved picture, as a row shown anew. A running save still
    // ends, but its answer no longer changes what the row shows.
    Q_INVOKABLE void reset();

Q_SIGNALS:
    void inputsChanged();
    void changed();

private:
    void applyRead(const Read& read, const QString& languageCode);
    void finishSave(const std::optional<QString>& error, const QString& languageCode);

    QPointer<ProjectsListModel> listModel_;
    QString projectId_;
    QString mode_ = QStringLiteral("cloud");
    QByteArray selected_;
    QByteArray saved_;
    QString message_;
    bool messageIsError_ = false;
    bool saving_ = false;
    bool reading_ = false;
    Generation reads_;
    Generation saves_;
};

} // namespace yorvane
