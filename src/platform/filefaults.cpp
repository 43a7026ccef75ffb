/*
 * Holds one process-wide hook and one write limit; with no hook set, check() returns 0, and a
 * negative limit is stored as 0.
 */
#include "filefaults.h"

namespace {
FileFaults::Hook &hook()
{
    static FileFaults::Hook h;
    return h;
}
qint64 s_chunkBytes = 0;
} // namespace

void FileFaults::setHook(Hook h)
{
    hook() = std::move(h);
}

int FileFaults::check(Step step, const QString &path)
{
    const Hook &h = hook();
    return h ? h(step, path) : 0;
}

void FileFaults::setWriteChunkBytes(qint64 bytes)
{
    s_chunkBytes = bytes > 0 ? bytes : 0;
}

qint64 FileFaults::writeChunkBytes()
{
    return s_chunkBytes;
}
