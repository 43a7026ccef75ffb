#pragma once

#include <QWidget>

class Kelvane;
class MainWindow;
class QLabel;
class QTabWidget;
class QTimer;
class QVBoxLayout;

// The view of the document controller: the main window's central widget with the tabs,
// the status bar, and the change detection after user input.
class KelvaneUI : public QWidget
{
    Q_OBJECT
public:
    explicit KelvaneUI(Kelvane *controller);

    // Created by this view, without parent; it takes this view as central widget.
    MainWindow *mainWindow() const { return m_mainWindow; }
    void restoreGeometryAndShow();
    QTabWidget *tabWidget() const { return m_tabs; }

public slots:
    void createNewProject();
    void resetProject();
    void updateUIText();
    void updateTabEnable();
    void updateModifiedMark();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Kelvane *m_controller = nullptr;
    MainWindow *m_mainWindow = nullptr;
    QVBoxLayout *m_layout = nullptr;
    QTimer *m_changeTimer = nullptr;
    QTabWidget *m_tabs = nullptr;
    QWidget *m_projectPage = nullptr;
    QLabel *m_projectPlaceholder = nullptr;
};
