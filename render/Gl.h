#pragma once
// The OpenGL 3.3 core entry points: declared by the system's headers, exported by its GL library.
#ifndef GL_GLEXT_PROTOTYPES
#define GL_GLEXT_PROTOTYPES 1
#endif
#include <GL/gl.h>
#include <GL/glext.h>
