#pragma once

#include <QObject>
#include <functional>

class QWidget;

// Work for a widget that only matters while the widget can be seen, such as putting its texts
// into a new language: done at once while the widget is visible, else the next time it is
// shown. A new request for a widget whose earlier one still waits replaces that one.
class WhenShown : public QObject
{
    Q_OBJECT
public:
    static void run(QWidget *widget, std::function<void()> work);
    // Whether work for `widget` waits for it to be shown.
    static bool isWaiting(const QWidget *widget);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit WhenShown(QWidget *widget);
    static WhenShown *of(const QWidget *widget);

    std::function<void()> m_work;
};
