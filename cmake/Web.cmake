# The browser build (emscripten, Debian's 3.1.6). Its libraries come from scripts/web-libraries,
# found through CMAKE_PREFIX_PATH; there are no unit tests or benchmarks here (they run natively).
if(NOT EMSCRIPTEN)
  message(FATAL_ERROR "cmake/Web.cmake is for the emscripten toolchain")
endif()

# The generated content tables are computed at compile time and need more steps than clang allows
# by default; the front end reports errors as exceptions, which emscripten leaves off by default.
add_compile_options(-fexceptions "$<$<COMPILE_LANGUAGE:CXX>:-fconstexpr-steps=100000000>")
add_link_options(-fexceptions -sALLOW_MEMORY_GROWTH=1)
# No debug info in what the browser downloads.
set(CMAKE_CXX_FLAGS_RELEASE "-O3 -DNDEBUG")
set(CMAKE_C_FLAGS_RELEASE "-O3 -DNDEBUG")
