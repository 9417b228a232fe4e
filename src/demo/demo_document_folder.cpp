#include "demo/demo_document_folder.h"

#include "core/async.h"
#include "store/local/local_data_scope.h"
#include "store/local/local_document_files.h"
#include "store/local/local_store_context.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QThreadPool>
#include <QUuid>

#include <mutex>

using namespace Qt::StringLiterals;

namespace yorvane {

namespace {

constexpr auto ownerOnlyFolder = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
constexpr auto ownerOnlyFile = QFile::ReadOwner | QFile::WriteOwner;

// Also a stray file of that name, so that nothing left behind can stop the next start.
void removeFolder(const QString& path)
{
    const QFileInfo info(path);
    if (info.isDir() && !info.isSymLink())
        QDir(path).removeRecursively();
    else if (info.exists() || info.isSymLink())
        QFile::remove(path);
}

// Where an earlier start's documents folder goes once a new one has replaced it: a name of its own for each,
// so that its removal, which runs off the start's path, never meets a folder that is still in use.
const QString retiredPrefix = u".LocalDocuments-demo-retired-"_s;

std::mutex retiringMutex;
QSet<QString> retiring;

// Removes a retired folder on a worker; the start that retired it need not wait for the disk to let go of it.
void removeLater(const QString& path)
{
    {
        const std::lock_guard lock(retiringMutex);
        if (retiring.contains(path))
            return;
        retiring.insert(path);
    }
    asyncPool().start([path] {
        removeFolder(path);
        const std::lock_guard lock(retiringMutex);
        retiring.remove(path);
    });
}

// Makes `folder` and every missing level up to (not including) `root`, each owner-only; `made` holds the
// levels made before, which need neither again.
void makeOwnerOnly(const QString& root, const QString& folder, QSet<QString>& made)
{
    if (made.contains(folder))
        return;
    if (!QDir().mkpath(folder))
        throw LocalDocumentFileError(u"The document folder could not be created."_s);
    for (QString level = folder; level.size() > root.size() && level.startsWith(root + u'/') && !made.contains(level);
         level = QFileInfo(level).path()) {
        QFile::setPermissions(level, ownerOnlyFolder);
        made.insert(level);
    }
}

void rename(const QString& from, const QString& to)
{
    if (!QDir().rename(from, to))
        throw LocalDocumentFileError(u"The demo documents could not be put in place."_s);
}

} // namespace

DemoDocumentFolder::DemoDocumentFolder(LocalStoreContext& ctx, const QString& scopeDirectory)
    : ctx_(ctx)
    , scopeDirectory_(scopeDirectory)
    , documents_(LocalDataScope::documentsDirectory(scopeDirectory))
    , staging_(scopeDirectory + u"/.LocalDocuments-demo-new"_s)
    , previous_(scopeDirectory + u"/.LocalDocuments-demo-previous"_s)
{
    removeFolder(staging_);
    removeFolder(previous_);
    // What an earlier start retired and could not remove before the program ended.
    for (const QString& name : QDir(scopeDirectory).entryList({retiredPrefix + u'*'},
                                                              QDir::AllEntries | QDir::Hidden | QDir::System))
        removeLater(scopeDirectory + u'/' + name);
    const QString staging = staging_;
    ctx_.onRollback([staging] { removeFolder(staging); });
}

QString DemoDocumentFolder::write(const DocumentContext& owner, const QUuid& id, const QString& name,
                                  const QByteArray& bytes)
{
    // The same layout as the store's own documents, first below the new folder.
    const QString finalFolder = LocalDocumentFiles::documentFolder(scopeDirectory_, owner, id);
    const QString relative = QDir(documents_).relativeFilePath(finalFolder);
    const QString stagedFolder = staging_ + u'/' + relative;
    makeOwnerOnly(scopeDirectory_, stagedFolder, made_);
    const QString fileName = LocalDocumentFiles::fileName(name);
    // Written plainly, without waiting for the disk: the folder takes its place in one rename, and a file that
    // a crash cut short is written anew by the next start. Waiting for each file would double a start's time.
    QFile file(stagedFolder + u'/' + fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush())
        throw LocalDocumentFileError(u"The document could not be written."_s);
    file.close();
    file.setPermissions(ownerOnlyFile);
    return finalFolder + u'/' + fileName;
}

void DemoDocumentFolder::replaceDocuments()
{
    // A start without a single document still leaves an empty documents folder.
    makeOwnerOnly(scopeDirectory_, staging_, made_);
    const QString documents = documents_;
    const QString previous = previous_;
    const bool hadDocuments = QFileInfo::exists(documents);
    if (hadDocuments)
        rename(documents, previous);
    ctx_.onRollback([documents, previous, hadDocuments] {
        removeFolder(documents);
        if (hadDocuments)
            QDir().rename(previous, documents);
    });
    rename(staging_, documents);
    const QString retired = scopeDirectory_ + u'/' + retiredPrefix + QUuid::createUuid().toString(QUuid::WithoutBraces);
    ctx_.afterCommit([previous, retired] {
        if (QDir().rename(previous, retired))
            removeLater(retired);
        else
            removeFolder(previous);
    });
}

} // namespace yorvane
