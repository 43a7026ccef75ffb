#pragma once

#include <QIcon>
#include <QString>

// An icon of an image file that is read only when the icon is first drawn or its sizes are
// asked for, so icons of menus and buttons that are not shown yet cost nothing at start-up.
// (Qt reads an icon's file as soon as it is made from it.)
QIcon fileIcon(const QString &path);
