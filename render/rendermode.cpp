/*
 * Defines the shared render mode, which is OpenGL until changed.
 */
#include "rendermode.h"

int renderMode = RenderModeOpenGL;
