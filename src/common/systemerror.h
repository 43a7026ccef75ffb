#pragma once

#include <QString>

// The reason behind a failed file operation, from the system's error number, in the
// language of the user interface (the system's own texts follow the system locale, which
// may differ from it).
namespace SystemError {

// A sentence such as "There is not enough free space on the drive."; an error number
// without a text of its own gives "System error 18 (EXDEV)."
QString text(int error);

} // namespace SystemError
