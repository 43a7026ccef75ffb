#pragma once

#include <QMainWindow>
#include <functional>

// The top-level window. Closing asks the close handler first (the prompt to save changes)
// and stores the window geometry.
class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit MainWindow(QWidget *parent = nullptr);

    void setCloseHandler(std::function<bool()> handler);
    void restoreWindowGeometry();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    std::function<bool()> m_closeHandler;
};
