# Every program and library parses the same standard and JSON headers (and the tests GoogleTest's);
# parsing them once per build instead of once per file saves about a sixth of a debug build.
# Off with -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON, for instance to check that each file includes
# what it uses.
set(cf_pch_headers
    <algorithm> <any> <array> <atomic> <chrono> <cmath> <coroutine> <cstdint> <cstdlib> <cstring>
    <deque> <filesystem> <fstream> <functional> <iomanip> <limits> <locale> <map> <memory> <mutex>
    <numeric> <optional> <ranges> <set> <span> <sstream> <stdexcept> <string> <string_view>
    <tuple> <type_traits> <typeindex> <unordered_map> <utility> <variant> <vector>
    <nlohmann/json.hpp>)

# Two owners, one per set of compile flags; every other target reuses one of their headers.
file(WRITE ${CMAKE_BINARY_DIR}/cf_pch.cpp "")
add_library(cf_pch OBJECT ${CMAKE_BINARY_DIR}/cf_pch.cpp)
target_link_libraries(cf_pch PRIVATE cf_options nlohmann_json::nlohmann_json)
target_precompile_headers(cf_pch PRIVATE ${cf_pch_headers})
add_library(cf_test_pch OBJECT ${CMAKE_BINARY_DIR}/cf_pch.cpp)
target_link_libraries(cf_test_pch PRIVATE cf_options nlohmann_json::nlohmann_json GTest::gtest)
target_precompile_headers(cf_test_pch PRIVATE ${cf_pch_headers} <gtest/gtest.h>)

function(cf_targets_under dir out)
  get_property(found DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub ${subs})
    cf_targets_under(${sub} more)
    list(APPEND found ${more})
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

cf_targets_under(${CMAKE_SOURCE_DIR} cf_all_targets)
foreach(t ${cf_all_targets})
  get_target_property(type ${t} TYPE)
  if(NOT type MATCHES "^(STATIC_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$" OR t MATCHES "^cf_(test_)?pch$")
    continue()
  endif()
  get_target_property(links ${t} LINK_LIBRARIES)
  if(links MATCHES "(^|;)(GTest::gtest|cf_test_support)(;|$)")
    target_precompile_headers(${t} REUSE_FROM cf_test_pch)
  else()
    target_precompile_headers(${t} REUSE_FROM cf_pch)
  endif()
endforeach()

# ccache caches a file that uses a precompiled header only when told that the header's macros
# and time stamps may be trusted, and (for gcc) when the preprocessed text names the header.
if(NOT CMAKE_DISABLE_PRECOMPILE_HEADERS AND CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache")
  set(sloppiness "$ENV{CCACHE_SLOPPINESS}")
  list(APPEND sloppiness pch_defines time_macros)
  list(REMOVE_DUPLICATES sloppiness)
  list(JOIN sloppiness "," sloppiness)
  foreach(t ${cf_all_targets} cf_pch cf_test_pch)
    get_target_property(type ${t} TYPE)
    if(type MATCHES "^(STATIC_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$")
      set_target_properties(${t} PROPERTIES CXX_COMPILER_LAUNCHER
                            "${CMAKE_COMMAND};-E;env;CCACHE_SLOPPINESS=${sloppiness};${CMAKE_CXX_COMPILER_LAUNCHER}")
    endif()
  endforeach()
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(cf_options INTERFACE -fpch-preprocess)
  endif()
endif()
