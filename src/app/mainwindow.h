#pragma once

#include <QMainWindow>
#include <functional>

// The top-level window. Closing asks the close handler first (the prompt to save changes)
// and stores the window geometry.
class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    // The smallest size every page is laid out for, in German, English and French. Content
    // never widens the window beyond what the user chose; on a screen with less free room
    // the window may become as small as that room.
    static constexpr QSize kMinimumSize{1000, 650};

    explicit MainWindow(QWidget *parent = nullptr);

    void setCloseHandler(std::function<bool()> handler);
    void restoreWindowGeometry();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // kMinimumSize, within the free room of the window's screen.
    void applyMinimumSize();

    std::function<bool()> m_closeHandler;
};
