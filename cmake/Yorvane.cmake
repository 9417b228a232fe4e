# Shared build helpers: every src folder is one library, every test folder one executable.

set(YORVANE_WARNINGS -Wall -Wextra -Wpedantic)
if(YORVANE_WERROR)
  list(APPEND YORVANE_WARNINGS -Werror)
endif()

# Qt headers dominate compile time; every target precompiles the same set.
set(YORVANE_PCH_HEADERS
  <QtCore/QString> <QtCore/QList> <QtCore/QHash> <QtCore/QJsonObject> <QtCore/QJsonArray>
  <QtCore/QJsonDocument> <QtCore/QJsonValue> <QtCore/QDateTime> <QtCore/QUuid> <QtCore/QObject>
  <optional> <functional> <memory> <vector> <string>)

# Product code spells its literals (u"..."_s, QStringLiteral); tests and benchmarks may write plain "...".
function(yorvane_target_defaults target)
  cmake_parse_arguments(ARG "RELAXED" "" "" ${ARGN})
  target_compile_options(${target} PRIVATE ${YORVANE_WARNINGS})
  target_compile_definitions(${target} PRIVATE QT_NO_KEYWORDS)
  if(NOT ARG_RELAXED)
    target_compile_definitions(${target} PRIVATE QT_NO_CAST_FROM_ASCII)
  endif()
  target_precompile_headers(${target} PRIVATE ${YORVANE_PCH_HEADERS})
endfunction()

# yorvane_library(<name> [RECURSE] [EXCLUDE <files...>] [PUBLIC <deps...>] [PRIVATE <deps...>])
# Sources are every .cpp/.h in the current folder; with RECURSE also those of its sub-folders (the model's
# area folders), otherwise sub-folders are libraries of their own. EXCLUDE leaves out files (relative to the
# folder) that another library of the folder holds. A library links exactly what it uses: PUBLIC what its
# headers need, PRIVATE what only its sources need. LINKS is the older spelling of PUBLIC.
function(yorvane_library name)
  cmake_parse_arguments(ARG "RECURSE" "" "EXCLUDE;PUBLIC;PRIVATE;LINKS" ${ARGN})
  if(ARG_RECURSE)
    file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  else()
    file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  endif()
  foreach(file IN LISTS ARG_EXCLUDE)
    list(REMOVE_ITEM srcs ${CMAKE_CURRENT_SOURCE_DIR}/${file})
  endforeach()
  list(APPEND ARG_PUBLIC ${ARG_LINKS})
  if(NOT srcs)
    # A folder whose first sources have not arrived yet.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${ARG_PUBLIC})
    return()
  endif()
  add_library(${name} STATIC ${srcs})
  # A header that a re-glob adds must re-run moc, which otherwise keeps its old list.
  set_property(TARGET ${name} PROPERTY AUTOGEN_TARGET_DEPENDS ${srcs})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
  yorvane_target_defaults(${name})
endfunction()

# yorvane_test(<name> [RECURSE] [CORE_APP] LINKS <deps...>): every *_test.cpp in the folder (and with RECURSE
# its sub-folders) becomes one GoogleTest program. Its main runs the tests under a QGuiApplication, or with
# CORE_APP under a QCoreApplication, so that tests of the layers without a GUI link no Qt GUI either. The
# test links the shared printers, message capture and temporary folders; the QML loader and the data-store
# fake and mock are further libraries of tests/support that it names in LINKS when it needs them.
function(yorvane_test name)
  cmake_parse_arguments(ARG "RECURSE;CORE_APP" "" "LINKS" ${ARGN})
  if(ARG_RECURSE)
    file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  else()
    file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  endif()
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  set_property(TARGET ${name} PROPERTY AUTOGEN_TARGET_DEPENDS ${srcs})
  if(ARG_CORE_APP)
    set(main yorvane_test_main_core)
  else()
    set(main yorvane_test_main_gui)
  endif()
  target_link_libraries(${name} PRIVATE ${main} yorvane_test_support_core ${ARG_LINKS})
  yorvane_target_defaults(${name} RELAXED)
  # One variable only: CMake 3.25 splits a list of them at discovery time and keeps the first. The test main
  # picks the offscreen platform itself; the source folder is where the tests find their data files.
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "YORVANE_SOURCE_DIR=${PROJECT_SOURCE_DIR}"
    DISCOVERY_TIMEOUT 60)
endfunction()

# yorvane_bench(<name> SOURCES <files> LINKS <deps...>)
function(yorvane_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE benchmark::benchmark ${ARG_LINKS})
  yorvane_target_defaults(${name} RELAXED)
endfunction()
