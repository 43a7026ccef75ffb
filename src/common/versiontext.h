#pragma once

#include <QString>

// The program version as shown in the status bar and the about box: V 1.1 (8.0.0.182) 64 Bit.
inline QString kelvaneVersionText()
{
    const QString version = QStringLiteral("V %1 (%2)").arg(QStringLiteral(KELVANE_VERSION_TEXT),
                                                             QStringLiteral(KELVANE_BUILD_TEXT));
    const QString bits = QStringLiteral("%1\u00A0Bit").arg(int(sizeof(void *) * 8));
    return QStringLiteral("%1 %2").arg(version, bits);
}
