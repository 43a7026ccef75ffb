/*
 * Wraps a base style picked by name and changes three of its answers: combo box width, tab caption
 * height and standard icons. Both constructors go through createBase, so an unknown name ends at
 * the same native choice as the default.
 */
#include "norvikstyle.h"

#include "common/fileicon.h"

#include <QPointer>
#include <QStyleFactory>
#include <QWidget>

namespace {

QStyle *createBase(const QString &name)
{
    if (QStyle *style = QStyleFactory::create(name))
        return style;
    return QStyleFactory::create(NorvikStyle::nativeBaseStyleName());
}

} // namespace

NorvikStyle::NorvikStyle()
    : QProxyStyle(createBase(nativeBaseStyleName()))
{
}

NorvikStyle::NorvikStyle(const QString &baseStyleName)
    : QProxyStyle(createBase(baseStyleName))
{
}

QString NorvikStyle::nativeBaseStyleName()
{
    const QStringList keys = QStyleFactory::keys();
    // The order is the preference: the first candidate the factory offers wins, compared without
    // case, and if none is there the factory's first key is taken.
    for (const char *candidate : {"windowsvista", "Fusion", "Windows"}) {
        const QString name = QString::fromLatin1(candidate);
        if (keys.contains(name, Qt::CaseInsensitive))
            return name;
    }
    return keys.isEmpty() ? QString() : keys.first();
}

QSize NorvikStyle::sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                                    const QWidget *widget) const
{
    QSize result = QProxyStyle::sizeFromContents(type, option, size, widget);
    if (type == CT_ComboBox)
        result.rwidth() += 8;
    return result;
}

QRect NorvikStyle::subElementRect(SubElement element, const QStyleOption *option, const QWidget *widget) const
{
    QRect result = QProxyStyle::subElementRect(element, option, widget);
    // Moves the top up and the bottom down by 2, so a caption 20 high gets 24.
    if (element == SE_TabBarTabText)
        result.adjust(0, -2, 0, 2);
    return result;
}

QIcon NorvikStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption *option, const QWidget *widget) const
{
    // An option describes the moment of the call; such an icon is made at once.
    if (option)
        return QProxyStyle::standardIcon(standardIcon, option, widget);
    // The icon may be drawn after the style or the widget is gone. Both are held as guarded
    // pointers: without the style the icon is empty, without the widget the style is asked with
    // null.
    return deferredIcon(
        [base = QPointer<QStyle>(baseStyle()), standardIcon, widget = QPointer<QWidget>(const_cast<QWidget *>(widget))] {
            return base ? base->standardIcon(standardIcon, nullptr, widget.data()) : QIcon();
        });
}
