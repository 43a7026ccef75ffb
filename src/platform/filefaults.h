#pragma once

#include <QString>
#include <functional>

// A seam for making the low-level file steps of a project save fail on purpose, so that
// the recovery paths can be exercised. Nothing installs a hook in the program itself.
class FileFaults
{
public:
    enum class Step {
        ProjectRead,     // reading a project file through its lock
        ProjectWrite,    // before each chunk written to a project file
        ProjectTruncate, // cutting a project file after the write
        ProjectSync,     // flushing a project file to disk
        BackupOpen,      // creating the backup file
        BackupWrite,     // writing the backup file
        BackupSync,      // flushing the backup file to disk
    };

    // Called before each step with the file's path. Returns 0 to let the step run, or an
    // errno value the step fails with. A failing ProjectWrite first writes half of its
    // chunk, so the file is left torn as after a crash in the middle of a write.
    using Hook = std::function<int(Step step, const QString &path)>;

    static void setHook(Hook hook);
    static void clearHook() { setHook(Hook()); }
    static int check(Step step, const QString &path);

    // Largest number of bytes one write call passes to the kernel; 0 for no limit.
    static void setWriteChunkBytes(qint64 bytes);
    static qint64 writeChunkBytes();
};
