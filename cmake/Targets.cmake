# The kinds of target that the project is made of.

# Precompiles HEADERS once; other targets borrow the result with target_precompile_headers(REUSE_FROM).
function(zandrift_precompiled name)
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/${name}.cpp CONTENT "")
  add_library(${name} OBJECT ${CMAKE_BINARY_DIR}/${name}.cpp)
  target_precompile_headers(${name} PRIVATE ${ARGN})
endfunction()

set(ZANDRIFT_COMMON_HEADERS
    <algorithm> <array> <cmath> <coroutine> <functional> <map> <memory> <optional> <span> <string> <unordered_map>
    <variant> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
zandrift_precompiled(common_headers ${ZANDRIFT_COMMON_HEADERS})

# Gives TARGET the sources under FOLDERS, the project libraries in USES, and the pkg-config modules in WRAPS.
# What it wraps stays private to it.
function(zandrift_fill target)
  cmake_parse_arguments(ARG "" "HEADERS" "FOLDERS;SOURCES;USES;WRAPS" ${ARGN})
  foreach(folder ${ARG_FOLDERS})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    target_sources(${target} PRIVATE ${sources})
  endforeach()
  target_sources(${target} PRIVATE ${ARG_SOURCES})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${target} PUBLIC fmt ${ARG_USES})
  foreach(module ${ARG_WRAPS})
    pkg_check_modules(${module} REQUIRED QUIET ${module})
    target_include_directories(${target} SYSTEM PRIVATE ${${module}_INCLUDE_DIRS})
    target_link_libraries(${target} PRIVATE ${${module}_LINK_LIBRARIES})
  endforeach()
  if(NOT ARG_HEADERS)
    set(ARG_HEADERS common_headers)
  endif()
  target_precompile_headers(${target} REUSE_FROM ${ARG_HEADERS})
endfunction()

# zandrift_library(NAME [FOLDERS ...] [SOURCES ...] [USES ...] [WRAPS ...])
function(zandrift_library name)
  add_library(${name} STATIC)
  zandrift_fill(${name} ${ARGN})
endfunction()

# zandrift_program(NAME [FOLDERS ...] [SOURCES ...] [USES ...] [WRAPS ...])
function(zandrift_program name)
  add_executable(${name})
  zandrift_fill(${name} ${ARGN})
endfunction()

# zandrift_tests(NAME [SLOW] [FOLDERS ...] [SOURCES ...] [USES ...]): a GoogleTest program that CTest runs.
# SLOW keeps it out of the sanitizer run.
function(zandrift_tests name)
  cmake_parse_arguments(ARG "SLOW" "" "" ${ARGN})
  zandrift_program(${name} HEADERS test_headers ${ARG_UNPARSED_ARGUMENTS})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE gmock gtest_main gtest)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  set(label quick)
  if(ARG_SLOW)
    set(label slow)
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES PROPERTIES LABELS ${label})
endfunction()

# Adds every folder directly below this one that has a CMakeLists.txt.
function(zandrift_add_subdirectories)
  file(GLOB lists CONFIGURE_DEPENDS */CMakeLists.txt)
  foreach(list ${lists})
    cmake_path(GET list PARENT_PATH folder)
    add_subdirectory(${folder})
  endforeach()
endfunction()
