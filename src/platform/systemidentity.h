#pragma once

#include <QString>

// Who and where the program runs, as the operating system names it.
namespace SystemIdentity {

// The login name of the user the process runs as (user database), empty when unknown.
QString userName();
// The computer's host name, empty when unknown.
QString computerName();

} // namespace SystemIdentity
