#include "platform/system_library.h"

#include <dlfcn.h>

using namespace Qt::StringLiterals;

namespace yorvane {

void loadSystemLibrary(const char* soname, std::initializer_list<SystemFunction> functions)
{
    // Bound now and kept to itself: a missing dependency shows here, not at a first call, and its symbols
    // take the place of nobody else's.
    void* handle = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* why = dlerror();
        throw SystemLibraryError(u"The system library %1 could not be loaded: %2"_s.arg(
            QString::fromLatin1(soname), why ? QString::fromLocal8Bit(why) : u"not found"_s));
    }
    for (const SystemFunction& function : functions) {
        void* address = dlsym(handle, function.name);
        if (!address) {
            dlclose(handle);
            throw SystemLibraryError(u"The system library %1 has no function %2."_s.arg(
                QString::fromLatin1(soname), QString::fromLatin1(function.name)));
        }
        *function.slot = address;
    }
}

} // namespace yorvane
