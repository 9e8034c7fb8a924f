#pragma once
// OpenGL for the renderers: desktop OpenGL 3.3 core through libepoxy, or
// WebGL2 (OpenGL ES 3.0) in the browser. Calls stay within what both have.

#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif
