#pragma once

// What a start measured from outside says at its first frame: "first frame" on a line of its own (the moment
// the measurement stops its clock), then how many shared libraries the process has mapped by then, then when
// the window was first mapped on the screen ("mapped <ms>", on the monotonic clock; "mapped never" when it
// was not), so that the time a mapped window stood without a picture shows. Used by the application's
// --first-frame-exit and by the bare windows the start is compared with.

#include <QEvent>
#include <QObject>
#include <QWindow>

#include <cstdio>
#include <ctime>
#include <fstream>
#include <set>
#include <string>

namespace yorvane {

// The distinct shared objects in this process's memory map: the program's own libraries, Qt's plugins and
// whatever they pulled in.
inline int mappedLibraryCount()
{
    std::ifstream maps("/proc/self/maps");
    std::set<std::string> files;
    std::string line;
    while (std::getline(maps, line)) {
        const auto slash = line.find('/');
        if (slash == std::string::npos)
            continue;
        const std::string path = line.substr(slash);
        const auto base = path.rfind('/');
        const auto so = path.find(".so", base);
        if (so != std::string::npos && (so + 3 == path.size() || path[so + 3] == '.'))
            files.insert(path);
    }
    return int(files.size());
}

// The moment a window is first exposed on the screen, on the monotonic clock (the clock a measurement from
// outside reads).
class MappingClock : public QObject {
public:
    explicit MappingClock(QWindow* window)
        : window_(window)
    {
        window->installEventFilter(this);
    }

    // Milliseconds, or a negative value while it has not been mapped.
    double mappedAt() const { return mappedAt_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (mappedAt_ < 0 && watched == window_ && event->type() == QEvent::Expose && window_->isExposed()) {
            timespec now {};
            clock_gettime(CLOCK_MONOTONIC, &now);
            mappedAt_ = double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
        }
        return false;
    }

private:
    QWindow* window_;
    double mappedAt_ = -1;
};

inline void reportFirstFrame(const MappingClock& mapping)
{
    std::fputs("first frame\n", stdout);
    std::fflush(stdout);
    std::fprintf(stdout, "libraries %d\n", mappedLibraryCount());
    if (mapping.mappedAt() < 0)
        std::fputs("mapped never\n", stdout);
    else
        std::fprintf(stdout, "mapped %.3f\n", mapping.mappedAt());
    std::fflush(stdout);
}

} // namespace yorvane
