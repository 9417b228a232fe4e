/*
 * Checks that the keyring and network libraries stay out of the program's own load list, and that
 * loading a library by name at run time either fills the given function pointers or throws an
 * error naming what was missing. The load list is read from the dynamic section of the running
 * program. The curl headers serve here for types and constants, while the calls go through
 * pointers filled at run time.
 */
#include "platform/curl_library.h"
#include "platform/system_library.h"

#include <gtest/gtest.h>

#include <elf.h>
#include <link.h>

#include <set>
#include <string>

namespace yorvane {
namespace {

// The shared libraries this program names for the dynamic loader: what every start of it maps before main().
std::set<std::string> neededLibraries()
{
    std::set<std::string> needed;
    const char* strings = nullptr;
    // A first pass finds the string table, since DT_NEEDED entries hold only offsets into it and
    // the table's own entry may come after them.
    for (const ElfW(Dyn)* entry = _DYNAMIC; entry->d_tag != DT_NULL; ++entry) {
        if (entry->d_tag == DT_STRTAB)
            strings = reinterpret_cast<const char*>(entry->d_un.d_ptr);
    }
    for (const ElfW(Dyn)* entry = _DYNAMIC; strings && entry->d_tag != DT_NULL; ++entry) {
        if (entry->d_tag == DT_NEEDED)
            needed.insert(strings + entry->d_un.d_val);
    }
    return needed;
}

TEST(SystemLibraryTest, TheKeyringAndNetworkStacksAreNotLinked)
{
    const std::set<std::string> needed = neededLibraries();
    // Guards the checks below: with an empty set they would all pass without proving anything.
    ASSERT_TRUE(needed.contains("libQt6Core.so.6")) << "the program's own list was not found";
    for (const char* soname : {"libcurl.so.4", "libsecret-1.so.0", "libgio-2.0.so.0", "libgobject-2.0.so.0"})
        EXPECT_FALSE(needed.contains(soname)) << soname << " is linked, so every start maps it";
}

TEST(SystemLibraryTest, RefusesWhatCannotBeUsed)
{
    struct Case {
        const char* name;
        const char* soname;
        const char* function;
        QString expected;
    };
    // Each case has one thing wrong: the first asks a missing library for a real curl function,
    // the second asks the real library for a function it lacks.
    const Case cases[] = {
        {"missing library", "libyorvane-nothing.so.0", "curl_easy_init", QStringLiteral("libyorvane-nothing.so.0")},
        {"missing function", "libcurl.so.4", "curl_no_such_function", QStringLiteral("curl_no_such_function")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        void* slot = nullptr;
        try {
            loadSystemLibrary(c.soname, {bindFunction(c.function, slot)});
            ADD_FAILURE() << "loaded";
        } catch (const SystemLibraryError& error) {
            EXPECT_TRUE(error.message().contains(c.expected)) << error.message().toStdString();
        }
    }
}

TEST(SystemLibraryTest, FillsEveryFunctionOfALibraryThatLoads)
{
    // decltype does not evaluate its operand, so the header's signature is used without a
    // reference that would link libcurl.
    decltype(&::curl_version_info) versionInfo = nullptr;
    decltype(&::curl_easy_strerror) strerror = nullptr;
    loadSystemLibrary("libcurl.so.4",
                      {bindFunction("curl_version_info", versionInfo), bindFunction("curl_easy_strerror", strerror)});
    ASSERT_NE(versionInfo, nullptr);
    ASSERT_NE(strerror, nullptr);
    // The loaded library may be newer than the headers compiled against, but not older.
    EXPECT_GE(versionInfo(CURLVERSION_NOW)->version_num, unsigned(LIBCURL_VERSION_NUM));
    EXPECT_STREQ(strerror(CURLE_OK), "No error");
}

TEST(SystemLibraryTest, CurlIsLoadedWithTls)
{
    const CurlLibrary& curl = curlLibrary();
    // Both calls must return the same object, so callers share one loaded table.
    EXPECT_EQ(&curl, &curlLibrary());
    EXPECT_TRUE(curl.version_info(CURLVERSION_NOW)->features & CURL_VERSION_SSL);
    CURL* handle = curl.easy_init();
    ASSERT_NE(handle, nullptr);
    curl.easy_cleanup(handle);
}

} // namespace
} // namespace yorvane
