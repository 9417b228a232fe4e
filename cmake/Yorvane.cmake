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

# yorvane_library(<name> [RECURSE] LINKS <deps...>)
# Sources are every .cpp/.h in the current folder; with RECURSE also those of its sub-folders (the model's
# area folders), otherwise sub-folders are libraries of their own.
function(yorvane_library name)
  cmake_parse_arguments(ARG "RECURSE" "" "LINKS" ${ARGN})
  if(ARG_RECURSE)
    file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  else()
    file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  endif()
  if(NOT srcs)
    # A folder whose first sources have not arrived yet.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${ARG_LINKS})
    return()
  endif()
  add_library(${name} STATIC ${srcs})
  # A header that a re-glob adds must re-run moc, which otherwise keeps its old list.
  set_property(TARGET ${name} PROPERTY AUTOGEN_TARGET_DEPENDS ${srcs})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_LINKS})
  yorvane_target_defaults(${name})
endfunction()

# yorvane_test(<name> [RECURSE] LINKS <deps...>): every *_test.cpp in the folder (and with RECURSE its
# sub-folders) becomes one GoogleTest program.
function(yorvane_test name)
  cmake_parse_arguments(ARG "RECURSE" "" "LINKS" ${ARGN})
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
  target_link_libraries(${name} PRIVATE yorvane_test_support ${ARG_LINKS})
  yorvane_target_defaults(${name} RELAXED)
  # One variable only: the discovery splits a list value into separate properties, which sets none of them.
  # The tests' main picks the offscreen platform itself.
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
