# The sanitizer build also builds the fuzz targets (fuzz/, a project of its own for clang's
# libFuzzer) and runs each for a few seconds as a test; without clang they are skipped, and say so.
set(CHESS3D_FUZZ_SECONDS 5 CACHE STRING "How long each fuzz target runs in the test suite")

function(chess3d_add_fuzz_targets)
  if(NOT CHESS3D_SANITIZE)
    return()
  endif()
  find_program(CHESS3D_CLANGXX NAMES clang++ clang++-14)
  if(NOT CHESS3D_CLANGXX)
    message(STATUS "Fuzz targets skipped: clang++ is not installed (scripts/packages.txt lists it)")
    return()
  endif()
  include(ExternalProject)
  set(fuzz_build ${CMAKE_BINARY_DIR}/fuzz)
  ExternalProject_Add(fuzz_targets
    SOURCE_DIR ${PROJECT_SOURCE_DIR}/fuzz
    BINARY_DIR ${fuzz_build}
    CMAKE_ARGS -DCMAKE_CXX_COMPILER=${CHESS3D_CLANGXX} -DCMAKE_BUILD_TYPE=Debug -G ${CMAKE_GENERATOR}
    INSTALL_COMMAND ""
    BUILD_ALWAYS ON)
  file(GLOB targets CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/fuzz/*_fuzz.cpp)
  foreach(source ${targets})
    get_filename_component(name ${source} NAME_WE)
    string(REGEX REPLACE "_fuzz$" "" short ${name})
    add_test(NAME fuzz.${short}
             COMMAND ${PROJECT_SOURCE_DIR}/fuzz/run ${fuzz_build}/bin/${name} ${CHESS3D_FUZZ_SECONDS}
                     ${fuzz_build}/work/${short})
    # libFuzzer's own leak and error reports replace the suite's sanitizer settings.
    set_tests_properties(fuzz.${short} PROPERTIES TIMEOUT 300 ENVIRONMENT "ASAN_OPTIONS=;UBSAN_OPTIONS=")
  endforeach()
endfunction()
