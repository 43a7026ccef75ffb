#pragma once

#include <QString>

// Parts of the program that live in shared objects of their own beside the program file
// ("kelvane-viewer3d.so", ...), so that starting the program does not load them and the
// libraries they bring along. The first use loads one (and keeps it for the life of the
// process) and asks it for its entry object.
//
// A module names its entry function "kelvaneModule<Name>" (extern "C", no arguments,
// returning a pointer to its interface object); the subsystem that owns the interface
// casts it back. A program that links a module directly (the tests, the help viewer) finds
// the entry among its own symbols and loads no file.
class ProgramModule
{
public:
    // The entry object of the module `name` ("viewer3d" → "kelvane-viewer3d.so" with
    // "kelvaneModuleViewer3D" given as `entryName`), loaded now if need be. Nullptr when
    // the file is missing or cannot be loaded, with the reason in `error`.
    static void *entry(const QString &name, const char *entryName, QString *error);

    // The file of a module: the folder below, "kelvane-", the name and ".so".
    static QString filePath(const QString &name);
    // Where the modules are looked for; default: the program's folder.
    static QString folder();
    // Another folder (programs that stand elsewhere, such as the benchmark's copy of the
    // program). An empty folder restores the default.
    static void setFolder(const QString &folder);
};
