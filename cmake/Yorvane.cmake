# Shared build helpers: every src folder is one library, every test folder one executable.

set(YORVANE_WARNINGS -Wall -Wextra -Wpedantic)
if(YORVANE_WERROR)
  list(APPEND YORVANE_WARNINGS -Werror)
endif()

# A program maps only the shared libraries whose functions it calls: a library named on a link line for one
# path (a test's, a tool's) that the program never takes costs every start its loading and relocation.
add_link_options(LINKER:--as-needed)

# Qt headers dominate compile time; every target of three or more translation units uses a precompiled header
# of the same set (tests add GoogleTest's). Below that, including the header costs more than it saves. One
# header is built per kind of target and shared by every target of that kind: a header of its own per target
# was ~150 MB of disk each, which filled a build machine's disk, and rebuilt the same thing fifty times.
set(YORVANE_PCH_HEADERS
  <QtCore/QString> <QtCore/QList> <QtCore/QHash> <QtCore/QJsonObject> <QtCore/QJsonArray>
  <QtCore/QJsonDocument> <QtCore/QJsonValue> <QtCore/QDateTime> <QtCore/QUuid> <QtCore/QObject>
  <optional> <functional> <memory> <vector> <string>)
set(YORVANE_TEST_PCH_HEADERS ${YORVANE_PCH_HEADERS} <gtest/gtest.h>)

# The target that builds the shared header of one kind: product code (strict), tests and benchmarks
# (relaxed) and GoogleTest code (test). The compiler takes a header only when the macros it reads and the
# code-generation flags match, so the owner gets the same warnings, definitions and Qt Core as its users;
# -Winvalid-pch under -Werror turns a mismatch into a build error rather than a silent slow build.
function(yorvane_pch_owner kind)
  set(name yorvane_pch_${kind})
  if(TARGET ${name})
    return()
  endif()
  set(source ${PROJECT_BINARY_DIR}/pch/${kind}.cpp)
  file(CONFIGURE OUTPUT ${source} CONTENT "// Compiles the shared precompiled header of the ${kind} targets.\n")
  add_library(${name} OBJECT ${source})
  set_target_properties(${name} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
  target_link_libraries(${name} PRIVATE Qt6::Core)
  target_compile_options(${name} PRIVATE ${YORVANE_WARNINGS} -pthread)
  target_compile_definitions(${name} PRIVATE QT_NO_KEYWORDS)
  if(kind STREQUAL "strict")
    target_compile_definitions(${name} PRIVATE QT_NO_CAST_FROM_ASCII)
  endif()
  if(kind STREQUAL "test")
    target_link_libraries(${name} PRIVATE GTest::gtest)
    target_precompile_headers(${name} PRIVATE ${YORVANE_TEST_PCH_HEADERS})
  else()
    target_precompile_headers(${name} PRIVATE ${YORVANE_PCH_HEADERS})
  endif()
endfunction()

# Unity builds: most of our sources are short, so parsing the headers they include costs more than compiling
# them. Each library compiles its sources in batches of about YORVANE_UNITY_BATCH_SIZE files, so names in
# anonymous namespaces must differ across the files of a library. Test programs compile file by file: their
# files give their fixtures the same short names (kNow, reply()), and GoogleTest in their precompiled header
# takes most of what batching would save.
option(YORVANE_UNITY_BUILD "Compile the sources of each target in batches" ON)
set(YORVANE_UNITY_BATCH_SIZE 8 CACHE STRING "Sources per batch of a unity build")

# Every file the QML compiler writes has a static initialiser, and so has each module's type registration;
# without -freorder-functions (on from -O2) each one sits in the code of its file, so a start touches a page of
# code of every QML file there is, and the kernel maps the 64 KiB around each page it touches (3 MiB resident
# at -O1). With it they go to .text.startup, which the linker puts together. Set on those generated files
# only: a change of the flags of every target would miss the compiler cache for all of them.
function(yorvane_group_startup_code sources)
  foreach(source IN LISTS sources)
    if(source MATCHES "/\\.rcc/qmlcache/[^/]+/[^/]+\\.cpp$" OR source MATCHES "_qmltyperegistrations\\.cpp$")
      set_property(SOURCE "${source}" APPEND PROPERTY COMPILE_OPTIONS -freorder-functions)
    endif()
  endforeach()
endfunction()

# CMake's own unity files include the sources by absolute path, which the compiler cache hashes, so a clone in
# another folder would never hit. These batch files include them by a path relative to the batch file.
# Generated sources (compiled QML, QML type registration, resources) and sources with compile settings of
# their own stay apart. Sets <out_var> to the number of translation units of the target afterwards.
function(yorvane_unity_build target enabled out_var)
  get_target_property(sources ${target} SOURCES)
  set(own "")
  set(apart 0)
  foreach(source IN LISTS sources)
    if(NOT source MATCHES "\\.cpp$")
      continue()
    endif()
    get_filename_component(path "${source}" ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    string(FIND "${path}" "${PROJECT_SOURCE_DIR}/" in_sources)
    string(FIND "${path}" "${PROJECT_BINARY_DIR}/" in_build)
    set(settings "")
    foreach(property COMPILE_DEFINITIONS COMPILE_OPTIONS COMPILE_FLAGS INCLUDE_DIRECTORIES SKIP_UNITY_BUILD_INCLUSION)
      get_source_file_property(value "${path}" ${property})
      if(value)
        set(settings yes)
      endif()
    endforeach()
    if(in_sources EQUAL 0 AND NOT in_build EQUAL 0 AND NOT settings)
      list(APPEND own "${path}")
    else()
      math(EXPR apart "${apart} + 1")
    endif()
  endforeach()
  list(LENGTH own count)
  yorvane_group_startup_code("${sources}")
  if(NOT enabled OR NOT YORVANE_UNITY_BUILD OR count LESS 3)
    math(EXPR units "${count} + ${apart}")
    set(${out_var} ${units} PARENT_SCOPE)
    return()
  endif()
  list(SORT own)
  # ceil(count / size) batches of even size, the files in order of their paths (neighbours share headers).
  math(EXPR batches "(${count} + ${YORVANE_UNITY_BATCH_SIZE} - 1) / ${YORVANE_UNITY_BATCH_SIZE}")
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/${target}_unity)
  set(files "")
  set(index 0)
  foreach(batch RANGE 1 ${batches})
    math(EXPR end "${count} * ${batch} / ${batches}")
    set(content "// Generated by yorvane_unity_build: sources of ${target} compiled as one.\n")
    while(index LESS end)
      list(GET own ${index} path)
      file(RELATIVE_PATH relative ${dir} ${path})
      string(APPEND content "#include \"${relative}\"\n")
      math(EXPR index "${index} + 1")
    endwhile()
    file(CONFIGURE OUTPUT ${dir}/batch_${batch}.cpp CONTENT "${content}" @ONLY)
    list(APPEND files ${dir}/batch_${batch}.cpp)
  endforeach()
  set_source_files_properties(${own} PROPERTIES HEADER_FILE_ONLY ON)
  # GCC takes every file after the first of a batch for a header, and a class of one file with a member of an
  # anonymous-namespace type looks to it like a header's class leaking that type; in a batch it is not one.
  set_source_files_properties(${files} PROPERTIES COMPILE_OPTIONS -Wno-subobject-linkage)
  target_sources(${target} PRIVATE ${files})
  math(EXPR units "${batches} + ${apart}")
  set(${out_var} ${units} PARENT_SCOPE)
endfunction()

# Batches and the precompiled header, once the folder has given the target all its sources and their settings.
function(yorvane_compile_units target kind)
  if(kind STREQUAL "test")
    yorvane_unity_build(${target} OFF units)
  else()
    yorvane_unity_build(${target} ON units)
  endif()
  if(units GREATER_EQUAL 3)
    yorvane_pch_owner(${kind})
    target_precompile_headers(${target} REUSE_FROM yorvane_pch_${kind})
  endif()
endfunction()

# Product code spells its literals (u"..."_s, QStringLiteral); tests and benchmarks may write plain "...".
# TEST: a target of GoogleTest code: compiled file by file, GoogleTest in its precompiled header.
function(yorvane_target_defaults target)
  cmake_parse_arguments(ARG "RELAXED;TEST" "" "" ${ARGN})
  # Some dependencies (GLib's) compile with -pthread and some not; every target does, so all share one header.
  target_compile_options(${target} PRIVATE ${YORVANE_WARNINGS} -pthread)
  target_compile_definitions(${target} PRIVATE QT_NO_KEYWORDS)
  if(NOT ARG_RELAXED)
    target_compile_definitions(${target} PRIVATE QT_NO_CAST_FROM_ASCII)
  endif()
  if(ARG_TEST)
    set(kind test)
  elseif(ARG_RELAXED)
    set(kind relaxed)
  else()
    set(kind strict)
  endif()
  cmake_language(EVAL CODE "cmake_language(DEFER CALL yorvane_compile_units [[${target}]] ${kind})")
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
  yorvane_target_defaults(${name} RELAXED TEST)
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
  add_dependencies(benchmarks ${name})
endfunction()

# yorvane_foreign_metatypes(<qml-target> <name> HEADERS <headers...>)
# A QML module registers types of a library without QML (QML_FOREIGN stand-ins); the type registrar and the
# QML tooling learn their properties from moc's description of the library's headers, made here so that the
# library itself stays free of QML. The registrar reads every source of the module whose name ends in
# metatypes.json as foreign types.
function(yorvane_foreign_metatypes target name)
  cmake_parse_arguments(ARG "" "" "HEADERS" ${ARGN})
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/${name})
  set(jsons)
  foreach(header IN LISTS ARG_HEADERS)
    get_filename_component(stem ${header} NAME_WE)
    add_custom_command(OUTPUT ${dir}/moc_${stem}.cpp.json
      COMMAND Qt6::moc --output-json -I${PROJECT_SOURCE_DIR}/src -o ${dir}/moc_${stem}.cpp ${header}
      DEPENDS ${header} Qt6::moc
      BYPRODUCTS ${dir}/moc_${stem}.cpp
      VERBATIM)
    list(APPEND jsons ${dir}/moc_${stem}.cpp.json)
  endforeach()
  add_custom_command(OUTPUT ${dir}/${name}_metatypes.json
    COMMAND Qt6::moc --collect-json -o ${dir}/${name}_metatypes.json ${jsons}
    DEPENDS ${jsons} Qt6::moc
    VERBATIM)
  target_sources(${target} PRIVATE ${dir}/${name}_metatypes.json)
  set_source_files_properties(${dir}/${name}_metatypes.json PROPERTIES HEADER_FILE_ONLY TRUE)
endfunction()
