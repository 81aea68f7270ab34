// The OpenGL ES 3.0 interface, for the renderer and the window only.
#pragma once

#include <GLES3/gl3.h>
