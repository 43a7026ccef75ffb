#pragma once

// Whether this session can give the 3D graph an OpenGL context (not so on a remote session
// without GL, nor on a platform that draws no windows, whatever contexts it may hand out).
// Probed once per process.
bool isOpenGLAvailable();
