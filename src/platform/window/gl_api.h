// OpenGL 3.3 core entry points. libGL (GLVND) exports every core function, so they are called
// directly; the context is created by SDL before any of them runs.
#pragma once

#ifndef GL_GLEXT_PROTOTYPES
#define GL_GLEXT_PROTOTYPES 1
#endif
#include <GL/glcorearb.h>
