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
# Tests of views parse Qt Quick, QtTest and GoogleMock in every file, which cost them more than their own code
# until -O0; those that link Qt Quick share a header that holds them too.
set(YORVANE_QUICK_TEST_PCH_HEADERS ${YORVANE_TEST_PCH_HEADERS} <gmock/gmock.h> <QtGui/QGuiApplication>
  <QtQml/QQmlEngine> <QtQml/QQmlComponent> <QtQuick/QQuickItem> <QtQuick/QQuickWindow> <QtTest/QTest>
  <QtTest/QSignalSpy> <QtTest/QAbstractItemModelTester>)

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
  if(NOT kind STREQUAL "strict")
    target_compile_options(${name} PRIVATE ${YORVANE_CHECK_CODE_OPTIONS})
  endif()
  target_compile_definitions(${name} PRIVATE QT_NO_KEYWORDS)
  if(kind STREQUAL "strict")
    target_compile_definitions(${name} PRIVATE QT_NO_CAST_FROM_ASCII)
  endif()
  if(kind STREQUAL "test")
    target_link_libraries(${name} PRIVATE GTest::gtest)
    target_precompile_headers(${name} PRIVATE ${YORVANE_TEST_PCH_HEADERS})
  elseif(kind STREQUAL "quick_test")
    # Its users all compile with Qt Quick's definitions (yorvane_links_quick); QtTest's headers only, as its
    # users take them (tests/support/CMakeLists.txt says why).
    target_link_libraries(${name} PRIVATE GTest::gmock Qt6::Quick)
    target_include_directories(${name} SYSTEM PRIVATE $<TARGET_PROPERTY:Qt6::Test,INTERFACE_INCLUDE_DIRECTORIES>)
    target_precompile_headers(${name} PRIVATE ${YORVANE_QUICK_TEST_PCH_HEADERS})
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
# (and the batches of them) only: a change of the flags of every target would miss the compiler cache for all.
function(yorvane_group_startup_code sources)
  foreach(source IN LISTS sources)
    if(source MATCHES "/\\.rcc/qmlcache/[^/]+/[^/]+\\.cpp$" OR source MATCHES "_qmltyperegistrations\\.cpp$")
      set_property(SOURCE "${source}" APPEND PROPERTY COMPILE_OPTIONS -freorder-functions)
    endif()
  endforeach()
endfunction()

# Writes the batch files of <files> (sorted, in batches of about YORVANE_UNITY_BATCH_SIZE) to <dir> and sets
# <out_var> to them; each batch includes its files by a path relative to it.
function(yorvane_write_batches target dir files out_var)
  list(LENGTH files count)
  list(SORT files)
  # ceil(count / size) batches of even size, the files in order of their paths (neighbours share headers).
  math(EXPR batches "(${count} + ${YORVANE_UNITY_BATCH_SIZE} - 1) / ${YORVANE_UNITY_BATCH_SIZE}")
  set(written "")
  set(index 0)
  foreach(batch RANGE 1 ${batches})
    math(EXPR end "${count} * ${batch} / ${batches}")
    set(content "// Generated by yorvane_unity_build: sources of ${target} compiled as one.\n")
    while(index LESS end)
      list(GET files ${index} path)
      file(RELATIVE_PATH relative ${dir} ${path})
      string(APPEND content "#include \"${relative}\"\n")
      math(EXPR index "${index} + 1")
    endwhile()
    file(CONFIGURE OUTPUT ${dir}/batch_${batch}.cpp CONTENT "${content}" @ONLY)
    list(APPEND written ${dir}/batch_${batch}.cpp)
  endforeach()
  set(${out_var} ${written} PARENT_SCOPE)
endfunction()

# CMake's own unity files include the sources by absolute path, which the compiler cache hashes, so a clone in
# another folder would never hit. These batch files include them by a path relative to the batch file.
# Sources with compile settings of their own stay apart, and so do generated ones but the C++ the QML compiler
# writes: each of its files is one namespace of its own over the same Qt QML headers, which cost two thirds of
# compiling one, so they are batched too, among themselves. Sets <out_var> to the number of translation units
# of the target afterwards.
function(yorvane_unity_build target enabled out_var)
  get_target_property(sources ${target} SOURCES)
  set(own "")
  set(compiled_qml "")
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
    elseif(in_build EQUAL 0 AND path MATCHES "/\\.rcc/qmlcache/[^/]+/[^/]+\\.cpp$" AND NOT settings)
      list(APPEND compiled_qml "${path}")
    else()
      math(EXPR apart "${apart} + 1")
    endif()
  endforeach()
  list(LENGTH own count)
  list(LENGTH compiled_qml qml_count)
  if(NOT enabled OR NOT YORVANE_UNITY_BUILD)
    yorvane_group_startup_code("${sources}")
    math(EXPR units "${count} + ${qml_count} + ${apart}")
    set(${out_var} ${units} PARENT_SCOPE)
    return()
  endif()
  set(units ${apart})
  if(count LESS 3)
    math(EXPR units "${units} + ${count}")
  else()
    yorvane_write_batches(${target} ${CMAKE_CURRENT_BINARY_DIR}/${target}_unity "${own}" files)
    set_source_files_properties(${own} PROPERTIES HEADER_FILE_ONLY ON)
    # GCC takes every file after the first of a batch for a header, and a class of one file with a member of an
    # anonymous-namespace type looks to it like a header's class leaking that type; in a batch it is not one.
    set_source_files_properties(${files} PROPERTIES COMPILE_OPTIONS -Wno-subobject-linkage)
    target_sources(${target} PRIVATE ${files})
    list(LENGTH files batches)
    math(EXPR units "${units} + ${batches}")
  endif()
  if(qml_count LESS 2)
    math(EXPR units "${units} + ${qml_count}")
  else()
    yorvane_write_batches(${target} ${CMAKE_CURRENT_BINARY_DIR}/${target}_qml_unity "${compiled_qml}" files)
    set_source_files_properties(${compiled_qml} PROPERTIES HEADER_FILE_ONLY ON)
    set_source_files_properties(${files} PROPERTIES COMPILE_OPTIONS "-Wno-subobject-linkage;-freorder-functions")
    target_sources(${target} PRIVATE ${files})
    list(LENGTH files batches)
    math(EXPR units "${units} + ${batches}")
  endif()
  # The type registration stays apart, with its start-up code grouped.
  yorvane_group_startup_code("${sources}")
  set(${out_var} ${units} PARENT_SCOPE)
endfunction()

# Whether <target> compiles with Qt Quick: it links it, or a library whose headers need it.
function(yorvane_links_quick target out_var)
  get_target_property(pending ${target} LINK_LIBRARIES)
  set(seen)
  while(pending)
    list(POP_FRONT pending current)
    if(current MATCHES "^\\$<LINK_ONLY:" OR current IN_LIST seen OR NOT TARGET ${current})
      continue()
    endif()
    list(APPEND seen ${current})
    get_target_property(aliased ${current} ALIASED_TARGET)
    if(aliased)
      set(current ${aliased})
    endif()
    if(current STREQUAL "Qt6::Quick")
      set(${out_var} TRUE PARENT_SCOPE)
      return()
    endif()
    get_target_property(interface ${current} INTERFACE_LINK_LIBRARIES)
    if(interface)
      list(APPEND pending ${interface})
    endif()
  endwhile()
  set(${out_var} FALSE PARENT_SCOPE)
endfunction()

# Batches and the precompiled header, once the folder has given the target all its sources and their settings.
function(yorvane_compile_units target kind)
  if(kind STREQUAL "test")
    yorvane_links_quick(${target} quick)
    if(quick)
      set(kind quick_test)
    endif()
    yorvane_unity_build(${target} OFF units)
  else()
    yorvane_unity_build(${target} ON units)
  endif()
  if(units GREATER_EQUAL 3)
    yorvane_pch_owner(${kind})
    target_precompile_headers(${target} REUSE_FROM yorvane_pch_${kind})
  endif()
endfunction()

# A build that only checks (CI) compiles the code of tests and benchmarks without optimisation: it is most of
# what CI compiles, its templates (GoogleTest's and GoogleMock's above all) cost far more to optimise than to
# run, and the product code it drives keeps the build's own flags. Benchmarks built so are compiled, not measured:
# scripts/bench builds them with the default flags. The precompiled headers of those kinds follow, since the
# compiler takes a header only at the optimisation level it was made with.
option(YORVANE_UNOPTIMISED_CHECK_CODE "Compile tests and benchmarks without optimisation" OFF)
set(YORVANE_CHECK_CODE_OPTIONS)
if(YORVANE_UNOPTIMISED_CHECK_CODE)
  set(YORVANE_CHECK_CODE_OPTIONS -O0)
endif()

# Product code spells its literals (u"..."_s, QStringLiteral); tests and benchmarks may write plain "...".
# TEST: a target of GoogleTest code: compiled file by file, GoogleTest in its precompiled header.
function(yorvane_target_defaults target)
  cmake_parse_arguments(ARG "RELAXED;TEST" "" "" ${ARGN})
  # Some dependencies (GLib's) compile with -pthread and some not; every target does, so all share one header.
  target_compile_options(${target} PRIVATE ${YORVANE_WARNINGS} -pthread)
  target_compile_definitions(${target} PRIVATE QT_NO_KEYWORDS)
  if(NOT ARG_RELAXED)
    target_compile_definitions(${target} PRIVATE QT_NO_CAST_FROM_ASCII)
  else()
    target_compile_options(${target} PRIVATE ${YORVANE_CHECK_CODE_OPTIONS})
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

# yorvane_test(<name> [RECURSE] [CORE_APP] [SHARDS <n>] LINKS <deps...>): every *_test.cpp in the folder (and
# with RECURSE its sub-folders) becomes one GoogleTest program. Its main runs the tests under a
# QGuiApplication, or with CORE_APP under a QCoreApplication, so that tests of the layers without a GUI link no
# Qt GUI either. The test links the shared printers, message capture and temporary folders; the QML loader and
# the data-store fake and mock are further libraries of tests/support that it names in LINKS when it needs them.
#
# The program runs whole, in a shuffled order (scripts/test gives the seed and prints it), split into SHARDS
# parts that run side by side: a case must leave the process as it found it, since a person's session is one
# process too, and a state one case leaves behind hides faults the next one should meet. One process a part
# rather than one a case also spares CI thousands of starts of Qt and of the QML engine. Without SHARDS, a part
# holds about 40 of the folder's test definitions. A single case runs with
# `<build>/tests/<folder>/<program> --gtest_filter=<Suite.Case>`.
function(yorvane_test name)
  cmake_parse_arguments(ARG "RECURSE;CORE_APP" "SHARDS" "LINKS" ${ARGN})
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
  set(shards ${ARG_SHARDS})
  if(NOT shards)
    set(definitions 0)
    foreach(src IN LISTS srcs)
      file(STRINGS ${src} found REGEX "^(TEST|TEST_F|TEST_P|TYPED_TEST)\\(")
      list(LENGTH found count)
      math(EXPR definitions "${definitions} + ${count}")
    endforeach()
    math(EXPR shards "(${definitions} + 39) / 40")
    if(shards LESS 1)
      set(shards 1)
    endif()
  endif()
  math(EXPR last "${shards} - 1")
  foreach(index RANGE ${last})
    add_test(NAME ${name}/${index} COMMAND ${name} WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
    # The test main picks the offscreen platform itself; the source folder is where the tests find their data;
    # each part writes its cases' times, which CI's log lists the slowest of.
    set_tests_properties(${name}/${index} PROPERTIES TIMEOUT 1500
      ENVIRONMENT "YORVANE_SOURCE_DIR=${PROJECT_SOURCE_DIR};GTEST_SHUFFLE=1;GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${index};GTEST_OUTPUT=xml:${PROJECT_BINARY_DIR}/test-results/${name}-${index}.xml")
  endforeach()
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
