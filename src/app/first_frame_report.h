#pragma once

// What a start measured from outside says at its first frame: "first frame" on a line of its own (the moment
// the measurement stops its clock), then how many shared libraries the process has mapped by then. Used by
// the application's --first-frame-exit and by the bare windows the start is compared with.

#include <cstdio>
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

inline void reportFirstFrame()
{
    std::fputs("first frame\n", stdout);
    std::fflush(stdout);
    std::fprintf(stdout, "libraries %d\n", mappedLibraryCount());
    std::fflush(stdout);
}

} // namespace yorvane
