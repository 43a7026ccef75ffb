#pragma once

#include <QIcon>
#include <QString>
#include <functional>

// An icon that is made only when it is first drawn or its sizes are asked for, so icons of
// menus and buttons that are not shown yet cost nothing at start-up.
QIcon deferredIcon(std::function<QIcon()> make);

// The icon of an image file, read when first used (Qt reads an icon's file as soon as it is
// made from it). A PNG is read without asking Qt's image format plugins, which Qt would
// otherwise load, all of them, to learn the format.
QIcon fileIcon(const QString &path);
