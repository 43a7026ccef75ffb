#pragma once

// Whether this session can give the 3D graph an OpenGL context (not so on a remote session
// without GL or on a platform without windows). Probed once per process.
bool isOpenGLAvailable();
