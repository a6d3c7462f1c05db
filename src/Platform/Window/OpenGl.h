#pragma once

// OpenGL 2.1, linked directly. Include this only from the sources of this folder.
#define GL_GLEXT_PROTOTYPES
#include <SDL_opengl.h>
