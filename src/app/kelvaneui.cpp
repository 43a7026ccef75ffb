#include "kelvaneui.h"

#include "mainwindow.h"
#include "project/kelvane.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

KelvaneUI::KelvaneUI(Kelvane *controller)
    : m_controller(controller)
{
    m_changeTimer = new QTimer(this);
    m_mainWindow = new MainWindow;
    m_mainWindow->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_mainWindow->setWindowTitle(controller->windowTitle());
    m_mainWindow->setCentralWidget(this);

    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);

    m_mainWindow->setCloseHandler([controller] { return controller->maybeSave(); });

    connect(controller, &Kelvane::createNew, this, &KelvaneUI::createNewProject);
    connect(controller, &Kelvane::reset, this, &KelvaneUI::resetProject);
    connect(controller, &Kelvane::updateUI, this, &KelvaneUI::updateUIText);
    connect(controller, &Kelvane::updateTabEnable, this, &KelvaneUI::updateTabEnable);
    connect(controller, &Kelvane::modifiedChanged, this, &KelvaneUI::updateModifiedMark);

    m_changeTimer->setSingleShot(true);
    m_changeTimer->setInterval(100);
    connect(m_changeTimer, &QTimer::timeout, controller, &Kelvane::updateModifiedState);
    qApp->installEventFilter(this);

    auto *version = new QLabel(QStringLiteral("  V %1 (%2) %3  ")
                                   .arg(QStringLiteral(KELVANE_VERSION_TEXT), QStringLiteral(KELVANE_BUILD_TEXT),
                                        QStringLiteral("64\u00A0Bit")));
    version->setFrameStyle(QFrame::NoFrame);
    m_mainWindow->statusBar()->addPermanentWidget(version);
}

void KelvaneUI::restoreGeometryAndShow()
{
    m_mainWindow->restoreWindowGeometry();
    m_mainWindow->show();
}

bool KelvaneUI::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonRelease:
    case QEvent::KeyRelease:
    case QEvent::Wheel:
        m_changeTimer->start();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void KelvaneUI::createNewProject()
{
    m_tabs = new QTabWidget(this);
    m_tabs->setTabBarAutoHide(true);
    m_layout->addWidget(m_tabs);
    m_projectPage = new QWidget;
    m_projectPage->setProperty("HelpId", QStringLiteral("ProjectViewTab"));
    auto *pageLayout = new QVBoxLayout(m_projectPage);
    m_projectPlaceholder = new QLabel(m_projectPage);
    m_projectPlaceholder->setAlignment(Qt::AlignCenter);
    pageLayout->addWidget(m_projectPlaceholder);
    m_tabs->addTab(m_projectPage, m_controller->projectTabText());
    updateUIText();
    updateTabEnable();
}

void KelvaneUI::resetProject()
{
    setUpdatesEnabled(false);
    while (QLayoutItem *item = m_layout->takeAt(0)) {
        if (QWidget *w = item->widget()) {
            w->hide();
            w->setParent(nullptr);
            w->deleteLater();
        } else if (QLayout *nested = item->layout()) {
            nested->deleteLater();
        }
        delete item;
    }
    m_tabs = nullptr;
    m_projectPage = nullptr;
    m_projectPlaceholder = nullptr;
    setUpdatesEnabled(true);
}

void KelvaneUI::updateUIText()
{
    if (m_tabs) {
        m_tabs->setTabText(0, m_controller->projectTabText());
        m_projectPlaceholder->setText(tr("Noch keine Last-Matrix geladen.", "Label"));
    }
    m_mainWindow->setWindowTitle(m_controller->windowTitle());
}

void KelvaneUI::updateTabEnable()
{
}

void KelvaneUI::updateModifiedMark()
{
    if (m_tabs)
        m_tabs->setTabText(0, m_controller->projectTabText());
}
