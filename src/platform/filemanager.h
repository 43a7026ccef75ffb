#pragma once

#include <QObject>
#include <QString>

#include <functional>

// Shows a file in the desktop's file manager with the file selected: on Linux through the
// org.freedesktop.FileManager1 D-Bus interface, falling back to opening the folder that
// holds the file when no file manager answers. No shell is involved.
namespace FileManager {

constexpr int kTimeoutMilliseconds = 5000;

// Starts the request and returns at once; `done` (if given) is called with true when the
// file manager took it, false when the folder was opened instead or nothing worked.
void showFile(const QString &path, QObject *context = nullptr, std::function<void(bool)> done = {});

// Replaces the fallback that opens a folder (for tests); nullptr restores the default.
using FolderOpener = std::function<bool(const QString &folder)>;
void setFolderOpener(FolderOpener opener);

} // namespace FileManager
