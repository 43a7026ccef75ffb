#pragma once

// Helpers of the update and proxy tests: the program's settings store and the widgets of a
// dialog by their object names.

#include <QDialogButtonBox>
#include <QFile>
#include <QPushButton>
#include <QSettings>
#include <QWidget>

namespace WebUpdateTestSupport {

inline QSettings settings()
{
    return QSettings(QStringLiteral("Norvik"), QStringLiteral("Kelvane"));
}

// What the settings store holds on disk, to show that a secret never reaches it.
inline QByteArray settingsFileBytes()
{
    QFile file(settings().fileName());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The child widget of that object name; a missing one ends the test program.
template <typename T> T *child(QWidget *parent, const char *name)
{
    T *widget = parent->findChild<T *>(QString::fromLatin1(name));
    if (!widget)
        qFatal("missing widget %s", name);
    return widget;
}

// Clicks OK in the button box of a dialog (object name "buttonBox").
inline void clickOk(QWidget *dialog)
{
    child<QDialogButtonBox>(dialog, "buttonBox")->button(QDialogButtonBox::Ok)->click();
}

} // namespace WebUpdateTestSupport
