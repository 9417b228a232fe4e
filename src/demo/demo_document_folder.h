#pragma once

#include "model/finance/scope_context.h"

#include <QByteArray>
#include <QSet>
#include <QString>
#include <QUuid>

namespace yorvane {

class LocalStoreContext;

// The documents folder of the demo scope, rebuilt whole at each demo start. The new files are written into
// a folder beside it; only at the end of the seeding does that folder take the documents folder's place, and
// the previous folder goes once the store has committed: renamed out of the way at once, removed on a worker
// (asyncPool()) so that the start does not wait for it. Nothing piles up from one start to the next (what a
// start ended too early to remove goes at the next), and a failed start leaves the previous folder (and with
// it the previous workspace's files) as it was.
class DemoDocumentFolder {
public:
    // Removes what an interrupted start may have left beside the documents folder; the new folder goes
    // again when the context's operation rolls back.
    DemoDocumentFolder(LocalStoreContext& ctx, const QString& scopeDirectory);

    // Writes a document's file (owner-only) into the new folder and returns the path it will have once the
    // new folder is in place: <documents folder>/<"personal" | "project-<id>">/<id>/<file name>.
    QString write(const DocumentContext& owner, const QUuid& id, const QString& name, const QByteArray& bytes);

    // Puts the new folder in place of the documents folder. The context's rollback actions put the previous
    // one back; its after-commit action retires the previous one and has it removed on a worker.
    void replaceDocuments();

    const QString& documentsDirectory() const { return documents_; }

private:
    LocalStoreContext& ctx_;
    QString scopeDirectory_;
    QString documents_;
    QString staging_;
    QString previous_;
    QSet<QString> made_;
};

} // namespace yorvane
