# The browser page: chess3d.html (from shell.html), .js, .wasm and .data (the font and the
# settings) in bin/.
find_path(CHESS3D_STB_DIR stb_image_write.h PATH_SUFFIXES stb REQUIRED)
target_include_directories(frontend SYSTEM PRIVATE ${CHESS3D_STB_DIR})

set(font /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf)
set(shell ${CMAKE_CURRENT_SOURCE_DIR}/web/shell.html)
set(library ${CMAKE_CURRENT_SOURCE_DIR}/web/library.js)
set_target_properties(chess3d PROPERTIES SUFFIX ".html" LINK_DEPENDS "${shell};${library};${CMAKE_CURRENT_SOURCE_DIR}/chess3d.ini")
target_link_options(chess3d PRIVATE
  --shell-file ${shell}
  --js-library ${library}
  # Debian's HTML minifier call fails; the page is small anyway.
  -sMINIFY_HTML=0
  -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
  -lidbfs.js
  -sENVIRONMENT=web
  "SHELL:--preload-file ${font}@${font}"
  # The build's settings, where the program looks for them (its base path is the root).
  "SHELL:--preload-file ${CMAKE_CURRENT_SOURCE_DIR}/chess3d.ini@/chess3d.ini"
  # SDL's audio resumes the page's audio context on the first tap through these (a file: the
  # shell would take their $ for its own).
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_CURRENT_SOURCE_DIR}/web/library-functions.json
  "-sEXPORTED_RUNTIME_METHODS=[\"ccall\",\"UTF8ToString\"]")
