/*
 * Keeps the main window's geometry between runs and lets a handler veto closing. closeEvent()
 * stores the geometry in QSettings, and restoreWindowGeometry() reads it back under the same key
 * or centres a default size on the screen.
 */
#include "mainwindow.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QStyle>
#include <cmath>
#include <limits>

namespace {

const QString kGeometryKey = QStringLiteral("mainWindowGeometry");

// Rounds to the nearest pixel: 1366 gives 1092.8 and so 1093.
int eightyPercent(int extent)
{
    const double v = std::round(extent * 0.8);
    if (v > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    return int(v);
}

} // namespace

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
{
    applyMinimumSize();
}

void MainWindow::applyMinimumSize()
{
    QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    // An explicit minimum also keeps the layout from raising it to what the content asks for.
    setMinimumSize(screen ? kMinimumSize.boundedTo(screen->availableGeometry().size()) : kMinimumSize);
}

void MainWindow::setCloseHandler(std::function<bool()> handler)
{
    m_closeHandler = std::move(handler);
}

void MainWindow::restoreWindowGeometry()
{
    applyMinimumSize();
    QSettings settings(QStringLiteral("Norvik"), QStringLiteral("Kelvane"));
    const QByteArray stored = settings.value(kGeometryKey).toByteArray();
    // restoreGeometry() returns false for data it cannot read, which also leads to the default
    // below.
    if (!stored.isEmpty() && restoreGeometry(stored))
        return;
    QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    // The last call wins: the size hint may enlarge the default, the screen caps it, and the
    // minimum size has the final say. An available area of 1920 x 1080 starts at 1536 x 864.
    const QSize size = QSize(eightyPercent(available.width()), eightyPercent(available.height()))
                           .expandedTo(minimumSizeHint())
                           .boundedTo(available.size())
                           .expandedTo(minimumSize());
    setGeometry(QStyle::alignedRect(layoutDirection(), Qt::AlignCenter, size, available));
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // A refused close stores no geometry; without a handler the window closes unasked.
    if (m_closeHandler && !m_closeHandler()) {
        event->ignore();
        return;
    }
    QSettings settings(QStringLiteral("Norvik"), QStringLiteral("Kelvane"));
    settings.setValue(kGeometryKey, saveGeometry());
    event->accept();
}
