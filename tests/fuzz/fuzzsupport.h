#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <cstdint>

// Shared by the fuzz targets, whether libFuzzer or the replay main drives them.
namespace FuzzSupport {

// Once per process: a private home, settings store and temporary folder below the
// temporary folder the process was started with (removed at exit), the offscreen platform
// unless another one is chosen, ten load matrix slots, the application object with the
// program's names, and a message handler that keeps the program's warnings about bad
// input quiet (KELVANE_FUZZ_LOG=1 shows them).
void setUp();

// The private temporary folder (TMPDIR of the process after setUp()).
QString temporaryFolder();

// The input as bytes (a deep copy, so readers may keep it).
QByteArray bytes(const uint8_t *data, size_t size);

// Every file below `folder`, as paths relative to it, sorted.
QStringList filesBelow(const QString &folder);

// Ends the process with a finding that libFuzzer reports with the input.
[[noreturn]] void fail(const char *what);

inline void check(bool condition, const char *what)
{
    if (!condition)
        fail(what);
}

} // namespace FuzzSupport
