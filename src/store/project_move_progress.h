#pragma once

// How far a move between this computer and the cloud has got while it runs: the step, and the documents
// that travel with the project, the one on its way by its bytes. Heard on the thread that runs the move.

#include <QtGlobal>

#include <functional>

namespace yorvane {

struct ProjectMoveProgress {
    enum class Step {
        sentToCloud, // the project, then its roadmap and documents, go to the cloud
        copyingHere, // the cloud's copy, then its roadmap and documents, are written on this computer
        tellingCloud, // the copy here is whole; the cloud is told that the project moved
    };

    Step step = Step::sentToCloud;
    int documentsDone = 0;
    int documentsTotal = 0;
    // Of the document on its way; a total of 0 while it is not known.
    qint64 bytesDone = 0;
    qint64 bytesTotal = 0;

    bool operator==(const ProjectMoveProgress&) const = default;
};

// Called as the move goes on; it must return quickly, and may be called often while a document travels.
using ProjectMoveProgressSink = std::function<void(const ProjectMoveProgress&)>;

} // namespace yorvane
