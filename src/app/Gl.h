#pragma once

// OpenGL for the renderer: the desktop's through libepoxy, OpenGL ES 3.0 (WebGL2) in the browser.
// The renderer only uses what both have.
#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif
