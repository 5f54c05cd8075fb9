#pragma once

// The one place the window code gets OpenGL from: the core-profile header
// with prototypes (the system libGL exports every core entry point).
#ifndef GL_GLEXT_PROTOTYPES
#define GL_GLEXT_PROTOTYPES 1
#endif
#include <GL/glcorearb.h>
