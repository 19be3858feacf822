#ifndef PAVOLEN_RENDER_RENDERMODE_H
#define PAVOLEN_RENDER_RENDERMODE_H

// The process-wide render mode, from the local settings' video output
// choice, set once by the main window before any video view is made:
// 0 the OpenGL renderers (OpenglRender and its panes), 1 the Direct3D 9
// renderers on the software surface device (D3DRender and its panes).
// Every creator of a video view reads it and makes views of one kind.
enum RenderModeValue { RenderModeOpenGL = 0, RenderModeD3D9 = 1 };

extern int renderMode;

#endif // PAVOLEN_RENDER_RENDERMODE_H
