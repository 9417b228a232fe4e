#pragma once

#include "core/async.h"
#include "platform/folder_listing.h"

#include <QAbstractListModel>
#include <QList>
#include <QStringList>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace yorvane {

// What the application's own file chooser shows and decides: the folder's entries (folders first, then the
// files its filter lets through), read off the GUI thread, since a folder may hold many thousands; the path bar's
// steps from the root; the choice a Return, a double click or the accept button makes in each mode; a typed
// path. Names are plain text and sizes 64-bit, through the application's size formatter.
class FileChooserModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(int mode READ mode WRITE setMode NOTIFY modeChanged)
    Q_PROPERTY(QString defaultSuffix MEMBER defaultSuffix_)
    Q_PROPERTY(QUrl folder READ folder WRITE setFolder NOTIFY folderChanged)
    Q_PROPERTY(QString path READ path NOTIFY folderChanged)
    Q_PROPERTY(bool hasParent READ hasParent NOTIFY folderChanged)
    // The names of the path bar's steps, the root ("/") first; stepFolder() gives a step's folder. stepLines
    // are the same names as the bar draws them, each on one line.
    Q_PROPERTY(QStringList steps READ steps NOTIFY folderChanged)
    Q_PROPERTY(QStringList stepLines READ stepLines NOTIFY folderChanged)
    Q_PROPERTY(QStringList nameFilters READ nameFilters WRITE setNameFilters NOTIFY nameFiltersChanged)
    Q_PROPERTY(int filterIndex READ filterIndex WRITE setFilterIndex NOTIFY filterIndexChanged)
    Q_PROPERTY(int currentRow READ currentRow WRITE setCurrentRow NOTIFY currentRowChanged)
    // The name of the current row when it is a file, else empty.
    Q_PROPERTY(QString currentFileName READ currentFileName NOTIFY currentRowChanged)
    Q_PROPERTY(bool canAccept READ canAccept NOTIFY currentRowChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    Q_PROPERTY(bool readable READ readable NOTIFY loadingChanged)
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)
    // A typed path that leads nowhere.
    Q_PROPERTY(bool pathMissing READ pathMissing NOTIFY pathMissingChanged)
    // The file a save would replace, while the person is asked.
    Q_PROPERTY(QString replaceName READ replaceName NOTIFY replaceAsked)
    Q_PROPERTY(QUrl chosenFile READ chosenFile NOTIFY chosen)
    Q_PROPERTY(QList<QUrl> chosenFiles READ chosenFiles NOTIFY chosen)

public:
    // The dialog's modes, in the order of its FileMode.
    enum Mode { OpenFile, OpenFiles, SaveFile, Folder };
    Q_ENUM(Mode)
    // name is the whole name, for the tooltip and the accessible name; lineName the name as a row draws it.
    enum Role { NameRole = Qt::UserRole + 1, FileUrlRole, IsFolderRole, SizeTextRole, PickedRole, LineNameRole };

    explicit FileChooserModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int mode() const { return mode_; }
    void setMode(int mode);
    QUrl folder() const { return folder_; }
    void setFolder(const QUrl& folder);
    QString path() const { return folder_.toLocalFile(); }
    bool hasParent() const;
    QStringList steps() const;
    QStringList stepLines() const;
    QStringList nameFilters() const { return nameFilters_; }
    void setNameFilters(const QStringList& filters);
    int filterIndex() const { return filterIndex_; }
    void setFilterIndex(int index);
    int currentRow() const { return currentRow_; }
    void setCurrentRow(int row);
    QString currentFileName() const;
    bool canAccept() const;
    bool loading() const { return loading_; }
    bool readable() const { return readable_; }
    bool pathMissing() const { return pathMissing_; }
    QString replaceName() const;
    QUrl chosenFile() const { return chosen_.value(0); }
    QList<QUrl> chosenFiles() const { return chosen_; }

    Q_INVOKABLE QUrl stepFolder(int step) const;
    Q_INVOKABLE void goUp();
    // A click on a row: it becomes the current one; `adding` (Ctrl and a click), in the several-files mode, a
    // file is added to (or taken out of) the files chosen with it.
    Q_INVOKABLE void select(int row, bool adding);
    // A double click on a row: into a folder, else that file is chosen.
    Q_INVOKABLE void activate(int row);
    // The accept button and Return. Saving, `typedName` is the name field's text: a folder's name goes into
    // it, a file that is there asks first (replaceAsked()). Opening, the current row's folder is gone into and
    // a file is chosen; choosing a folder, the current row's folder or else the folder shown is chosen.
    // Emits chosen() when a choice is made.
    Q_INVOKABLE void accept(const QString& typedName);
    Q_INVOKABLE void confirmReplace();
    // A typed path: a folder is gone into (true), a file is chosen or named for saving; else pathMissing.
    Q_INVOKABLE bool takeTypedPath(const QString& typed);
    // The choice made in the desktop's chooser.
    Q_INVOKABLE void choose(const QList<QUrl>& urls);
    // A typed path as an address: "~" is home, a relative path is taken from the folder shown.
    Q_INVOKABLE QUrl resolve(const QString& typed) const;
    Q_INVOKABLE QString fileName(const QUrl& url) const;
    // Reads the folder again.
    Q_INVOKABLE void refresh();

Q_SIGNALS:
    void modeChanged();
    void folderChanged();
    void nameFiltersChanged();
    void filterIndexChanged();
    void currentRowChanged();
    void loadingChanged();
    void countChanged();
    void pathMissingChanged();
    void replaceAsked();
    // A folder was gone into from the name field: the field is emptied.
    void typedFolderEntered();
    void chosen();

private:
    void setEntries(std::vector<FolderEntry> entries, bool readable);
    void setPathMissing(bool missing);
    void finish(QList<QUrl> urls);
    void saveAs(const QString& typed);
    const FolderEntry* entry(int row) const;

    int mode_ = OpenFile;
    QString defaultSuffix_;
    QUrl folder_;
    QStringList nameFilters_;
    int filterIndex_ = 0;
    int currentRow_ = -1;
    bool loading_ = false;
    bool readable_ = true;
    bool pathMissing_ = false;
    std::vector<FolderEntry> entries_;
    QList<QUrl> picked_;
    QUrl replaceTarget_;
    QList<QUrl> chosen_;
    Generation generation_;
};

} // namespace yorvane
