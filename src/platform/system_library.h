#pragma once

#include "core/error.h"

#include <QString>

#include <initializer_list>

namespace yorvane {

// A system library the program reaches only on some paths (the keyring, network transfers) could not be used:
// it is not installed, or it lacks a function this program calls.
class SystemLibraryError : public Error {
public:
    using Error::Error;
};

// One function to look up, and where its address goes: `bindFunction("curl_easy_init", easyInit)`.
struct SystemFunction {
    const char* name;
    void** slot;
};

template<typename Pointer>
SystemFunction bindFunction(const char* name, Pointer& slot)
{
    return {name, reinterpret_cast<void**>(&slot)};
}

// Opens a shared library of the system by its soname, the first time a path of the program needs it rather
// than with the program, so that a start that never uses it maps neither it nor what it depends on. The
// dynamic loader looks it up in the system's library folders, as it would have at the start. Every function
// asked for is looked up at once and must be there, so that no later call finds a hole; on any failure
// nothing is kept open and a SystemLibraryError names the library (and the function). A library that loaded
// stays for the life of the process: handles it made may outlive whoever loaded it.
void loadSystemLibrary(const char* soname, std::initializer_list<SystemFunction> functions);

} // namespace yorvane
