#pragma once

#include <QProxyStyle>

// The application style: the platform's native widget style with slightly wider combo
// boxes and a little more room above and below tab captions.
class NorvikStyle : public QProxyStyle
{
    Q_OBJECT
public:
    // Wraps "windowsvista"; where that style does not exist, the nearest native one
    // ("Fusion" on Linux).
    NorvikStyle();
    // Wraps the named style (for tests); an unknown name falls back as above.
    explicit NorvikStyle(const QString &baseStyleName);

    // The name of the style this one wraps when built with the default constructor.
    static QString nativeBaseStyleName();

    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                           const QWidget *widget = nullptr) const override;
    QRect subElementRect(SubElement element, const QStyleOption *option,
                         const QWidget *widget = nullptr) const override;
    // The wrapped style's icons, made when first drawn: Qt reads them from image files, and
    // the first one read loads every image format plugin, which widgets such as the menu
    // bar ask for when they are made, not when they show the icon.
    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;
};
