#pragma once

// What the store on this computer has to tell the person about one of its files: an older data file it could
// not read and set aside, or a store file it cannot use because it is damaged or empty. The store says which
// file and where it or its copy is; a screen words it in the person's language.

#include <QString>

#include <optional>

namespace yorvane {

struct LocalStoreFileNotice {
    enum class Kind {
        setAside, // an older data file that could not be read, renamed so that no opening reads it again
        damaged,  // the store file is damaged: nothing is written to it
        emptied,  // the store file was emptied to 0 bytes: nothing is written to it, and nothing to copy
    };

    Kind kind = Kind::damaged;
    // The file concerned, by its full path.
    QString file;
    // setAside: the name the file has now; damaged: the copy kept beside it, where one was kept.
    std::optional<QString> keptAs;

    bool operator==(const LocalStoreFileNotice&) const = default;
};

// Offered by the stores that keep files on this computer (the local and the routing store); a screen asks its
// store for it (dynamic_cast) and has nothing to tell without it.
class LocalStoreNotices {
public:
    virtual ~LocalStoreNotices();

    // The notice of the store's latest opening. A file set aside is told once: a second call has nothing. A
    // damaged or emptied file is told at every call while it keeps the store closed.
    virtual std::optional<LocalStoreFileNotice> takeFileNotice() = 0;

protected:
    LocalStoreNotices() = default;
    LocalStoreNotices(const LocalStoreNotices&) = default;
    LocalStoreNotices& operator=(const LocalStoreNotices&) = default;
};

} // namespace yorvane
