#pragma once

#include <QString>

// Puts the file `source` in the place of `target` in one step: `target` is either the old
// file or the new one, never missing or half written. Both must lie on the same file
// system. On failure `target` is untouched and `error` (if given) says why.
bool replaceFile(const QString &source, const QString &target, QString *error = nullptr);
