// Shared by the tests that draw with OpenGL on the X server of the test run.
#ifndef PAVOLEN_TESTS_RENDER_GLTESTSUPPORT_H
#define PAVOLEN_TESTS_RENDER_GLTESTSUPPORT_H

#include <dlfcn.h>

// Keeps Mesa's driver loaded to the end of the process, so that the leak
// report can name what the driver keeps (lsan_gl.supp skips it) instead of
// listing frames of an unloaded library.
inline void keepGlDriverLoaded()
{
    dlopen("/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", RTLD_LAZY | RTLD_NODELETE);
}

#endif
