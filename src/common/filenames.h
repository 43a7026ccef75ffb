#pragma once

#include <QString>

// File names and folders of the save dialogs.

// A file name made of `name`: path separators, the characters Windows refuses and control
// characters become "_", surrounding blanks and trailing dots go, a reserved device name
// gets a leading "_"; `fallback` for a name that ends up empty.
QString sanitizeFileName(const QString &name, const QString &fallback);

// The folder a dialog starts in: `stored` while it exists, else `fallback` while that
// exists, else the home folder. A dialog given a missing folder would propose its last part
// as a file name.
QString existingFolder(const QString &stored, const QString &fallback);
