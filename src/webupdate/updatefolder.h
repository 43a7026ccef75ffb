#pragma once

#include <QString>

#include <memory>

class QTemporaryFile;

// The temporary locations of the web update. The update folder is "Kelvane" in the
// platform's temporary folder; on Linux that folder is shared between users, so the update
// folder is made accessible to its owner only and refused when it is a link or belongs to
// another user.
namespace UpdateFolder {

// "<temp>/Kelvane", whether or not it exists.
QString path();

// Creates the update folder when missing and checks it. On success returns its path;
// on failure logs "Unable to use update folder:" with the path and returns an empty text.
QString ensure();

// Creates a new, uniquely named and exclusively opened file "KVNSTD_XXXXXX.tmp" in the
// update folder (the X replaced by a unique sequence) and returns it open for reading and
// writing; nullptr when the folder or the file cannot be created. The file is removed when
// the object is destroyed unless auto-remove is switched off.
std::unique_ptr<QTemporaryFile> createTemporaryFile();

} // namespace UpdateFolder
