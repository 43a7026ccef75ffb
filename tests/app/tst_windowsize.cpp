#include "app/kelvaneui.h"
#include "app/mainwindow.h"
#include "app/menubarui.h"
#include "project/kelvane.h"
#include "project/projectdocument.h"
#include "projectview/loadbarui.h"
#include "scriptedprompt.h"
#include "systemranges/loadmatrixlimits.h"
#include "systemranges/loadmatrixlimitsui.h"
#include "systemranges/rangefiguresui.h"
#include "widgets/figurerowsui.h"
#include "widgets/limitedtextedit.h"
#include "widgets/singlevalueselectionview.h"
#include "widgets/wrappinglabel.h"
#include "testfixtures.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QHeaderView>
#include <QSettings>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdio>
#include <memory>

// The main window at its minimum size, on a screen of 1600 × 1000, with four slots and with
// ten: the window keeps the size the user gave it whatever arrives, and every slot button
// and every text of the project page keeps the room it needs. The slot count is read once
// per process, so each count runs in a child process of this test.

namespace {

int g_slots = 0;

QJsonObject project(int matrices)
{
    QFile file(QStringLiteral(KELVANE_SAMPLE_FIXTURES "/ten-slots.json"));
    if (!file.open(QIODevice::ReadOnly))
        return QJsonObject();
    const QJsonArray all = QJsonDocument::fromJson(file.readAll()).array();
    QJsonArray lms;
    QJsonArray settings;
    QJsonArray titles;
    QJsonArray descriptions;
    const QStringList names{"Hubachse", "Premier", "Fahrachse links", "Nach 3 Monaten", "Greifer",
                            "Drehtisch", "Wickler", "Portal Y", "Portal Z", "Zuführung"};
    for (int i = 0; i < matrices && i < all.size(); ++i) {
        lms.append(all.at(i));
        settings.append(QJsonObject{{"m_mirrored", false}, {"m_userDefinedGearRatio", -1}});
        titles.append(names.at(i));
        descriptions.append(QStringLiteral("Ablesung %1 nach 4.000 Betriebsstunden.").arg(i + 1));
    }
    return QJsonObject{{"id", "KelvaneProject"},
                       {"version", "V 1.1"},
                       {"build", "8.0.0.182"},
                       {"m_pLmJson", lms},
                       {"m_pLmJsonSettings", settings},
                       {"m_pTitleDescription", QJsonObject{{"m_pTitle", "Fenstergröße"}, {"m_pDescription", ""}}},
                       {"m_pLMSettings", QJsonObject{{"m_LMTitle", titles}, {"m_LMDescription", descriptions}}}};
}

// Texts that got less room than they need, as "text: have w×h, need w×h".
QStringList squeezedLabels(QWidget *page)
{
    QStringList squeezed;
    for (QLabel *label : page->findChildren<QLabel *>()) {
        if (!label->isVisibleTo(page) || label->text().isEmpty())
            continue;
        QSize need = label->minimumSizeHint();
        if (label->wordWrap() && label->hasHeightForWidth())
            need.setHeight(label->heightForWidth(label->width()));
        if (label->width() < need.width() || label->height() < need.height())
            squeezed << QStringLiteral("%1: have %2×%3, need %4×%5")
                            .arg(label->text())
                            .arg(label->width())
                            .arg(label->height())
                            .arg(need.width())
                            .arg(need.height());
    }
    // The values of the information panels wrap: they need their height for their width.
    for (WrappingLabel *label : page->findChildren<WrappingLabel *>()) {
        if (!label->isVisibleTo(page) || label->text().isEmpty())
            continue;
        const int need = label->heightForWidth(label->width());
        if (label->width() < label->minimumSizeHint().width() || label->height() < need)
            squeezed << QStringLiteral("%1: have %2×%3, need %4×%5")
                            .arg(label->text())
                            .arg(label->width())
                            .arg(label->height())
                            .arg(label->minimumSizeHint().width())
                            .arg(need);
    }
    return squeezed;
}

} // namespace

class TestWindowSize : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<Kelvane> m_controller;
    std::unique_ptr<MainWindow> m_window;
    KelvaneUI *m_ui = nullptr;
    QTemporaryDir m_dir;

private slots:
    void initTestCase();
    void cleanupTestCase();
    void minimumSize();
    void contentDoesNotResizeTheWindow_data();
    void contentDoesNotResizeTheWindow();
    void rangeFiguresAtBothSizes_data();
    void rangeFiguresAtBothSizes();
};

void TestWindowSize::initTestCase()
{
    QApplication::setApplicationName("Kelvane");
    QCOMPARE(Kelvane::loadMatrixCount(), size_t(g_slots));
    QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry().size(), QSize(1600, 1000));
    m_controller = std::make_unique<Kelvane>();
    m_ui = new KelvaneUI(m_controller.get());
    m_window.reset(m_ui->mainWindow());
    m_controller->initialize();
    m_ui->restoreGeometryAndShow();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QVERIFY(TestFixtures::writeBytes(m_dir.filePath("slots.kvn"), ProjectDocument::encode(project(g_slots))));
}

void TestWindowSize::cleanupTestCase()
{
    m_window.reset();
    m_controller.reset();
}

void TestWindowSize::minimumSize()
{
    QCOMPARE(m_window->minimumSize(), MainWindow::kMinimumSize);
    m_window->resize(700, 450);
    QCOMPARE(m_window->size(), MainWindow::kMinimumSize);
}

void TestWindowSize::contentDoesNotResizeTheWindow_data()
{
    QTest::addColumn<int>("language");  // the item of the language menu
    QTest::newRow("German") << 0;
    QTest::newRow("English") << 1;
    QTest::newRow("French") << 2;
}

void TestWindowSize::contentDoesNotResizeTheWindow()
{
    QFETCH(int, language);
    ScriptedPrompt prompt;
    m_ui->menuBar()->languageActions().at(language)->trigger();
    m_controller->newProject();
    m_window->resize(MainWindow::kMinimumSize);
    const QRect before = m_window->geometry();
    QVERIFY(QGuiApplication::primaryScreen()->availableGeometry().contains(m_window->frameGeometry()));

    m_controller->openProject(m_dir.filePath("slots.kvn"));
    QVERIFY2(prompt.messages.isEmpty(), qPrintable(prompt.messageTexts().join('\n')));
    QVERIFY(!m_controller->loadMatrix(size_t(g_slots - 1)).isNull());
    m_ui->tabWidget()->setCurrentIndex(KelvaneUI::ProjectTab);
    QTest::qWait(100);

    QCOMPARE(m_window->geometry(), before);
    QCOMPARE(m_ui->width(), m_window->width());
    // Every slot button lies inside the window, none cut at either end.
    auto *bar = m_ui->findChild<LoadBarUI *>();
    QVERIFY(bar);
    for (int i = 0; i < g_slots; ++i) {
        for (QPushButton *button : {bar->loadButton(size_t(i)), bar->settingsButton(size_t(i))}) {
            const QRect at(button->mapTo(m_window.get(), QPoint(0, 0)), button->size());
            QVERIFY2(m_window->rect().contains(at), qPrintable(QString("slot %1").arg(i)));
        }
        QVERIFY(bar->loadButton(size_t(i))->width() >= bar->loadButton(size_t(i))->minimumSizeHint().width());
        QCOMPARE(bar->settingsButton(size_t(i))->width(), 25);
    }
    // No text of the project page gets less room than it needs (overlapping rows, cut words).
    const QStringList squeezed = squeezedLabels(m_ui->page(KelvaneUI::ProjectTab));
    QVERIFY2(squeezed.isEmpty(), qPrintable(squeezed.join('\n')));
    // Everything in the slot row keeps its full height; only sideways may the row scroll.
    auto *area = m_ui->page(KelvaneUI::ProjectTab)->findChild<QScrollArea *>();
    QVERIFY(area);
    for (QWidget *part : area->widget()->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!part->isVisible())
            continue;
        const int bottom = part->mapTo(area->viewport(), QPoint(0, part->height() - 1)).y();
        QVERIFY2(bottom < area->viewport()->height(),
                 qPrintable(QString("ends at %1, the view at %2").arg(bottom).arg(area->viewport()->height())));
        QVERIFY(part->height() >= part->minimumSizeHint().height());
    }
    const QStringList barSqueezed = squeezedLabels(bar);
    QVERIFY2(barSqueezed.isEmpty(), qPrintable(barSqueezed.join('\n')));

    m_ui->menuBar()->languageActions().at(0)->trigger();
}

void TestWindowSize::rangeFiguresAtBothSizes_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QSize>("windowSize");
    QTest::addColumn<bool>("whole");  // every figure in view, without scrolling
    for (const auto &[name, language] : {std::make_pair("German", 0), std::make_pair("English", 1),
                                         std::make_pair("French", 2)}) {
        QTest::addRow("%s, first size", name) << language << QSize(1280, 800) << true;
        QTest::addRow("%s, smallest size", name) << language << MainWindow::kMinimumSize << false;
    }
}

// The figures of the system ranges tab with all three ranges on (the most rows): whole at the
// first window size (the sizing panel below them scrolls); at the smallest they may scroll, but the table of marked cells keeps its
// header and three rows and the description its lines.
void TestWindowSize::rangeFiguresAtBothSizes()
{
    QFETCH(int, language);
    QFETCH(QSize, windowSize);
    QFETCH(bool, whole);
    ScriptedPrompt prompt;
    m_ui->menuBar()->languageActions().at(language)->trigger();
    prompt.buttons.enqueue(UserPrompt::No);  // the ranges switched on before: not saved
    m_controller->newProject();
    prompt.messages.clear();
    m_controller->openProject(m_dir.filePath("slots.kvn"));
    QVERIFY2(prompt.messages.isEmpty(), qPrintable(prompt.messageTexts().join('\n')));
    LoadMatrixLimits *model = m_controller->loadMatrixLimits();
    model->setLmSelectorIndex(0);
    model->setDriveLimitEnable(true);
    model->setMotorLimitEnable(true);
    model->setGearBoxLimitEnable(true);
    m_ui->tabWidget()->setCurrentIndex(KelvaneUI::LimitsTab);
    m_window->resize(windowSize);
    auto *page = qobject_cast<LoadMatrixLimitsUI *>(m_ui->page(KelvaneUI::LimitsTab));
    QVERIFY(page);
    RangeFiguresUI *figures = page->figures(0);
    QTRY_VERIFY(figures->isVisible());
    QTest::qWait(100);

    // The figures themselves; the sizing panel below them may scroll into view (its verdict
    // stands beside the range switches as well).
    const int need = figures->panel()->height();
    QVERIFY(need > 0);
    // Nothing of the figures and the panels below them is cut at the side.
    QVERIFY2(figures->widget()->width() <= figures->viewport()->width(),
             qPrintable(QString("%1 in %2").arg(figures->widget()->width()).arg(figures->viewport()->width())));
    if (whole)
        QVERIFY2(figures->viewport()->height() >= need,
                 qPrintable(QString("%1 of %2").arg(figures->viewport()->height()).arg(need)));
    QTableView *table = page->table(0)->tableView();
    const int rows = 3 * table->verticalHeader()->defaultSectionSize();
    QVERIFY2(table->viewport()->height() >= rows, qPrintable(QString::number(table->viewport()->height())));
    QVERIFY(page->descriptionEdit(0)->height() >= 3 * page->descriptionEdit(0)->fontMetrics().lineSpacing());
    m_ui->menuBar()->languageActions().at(0)->trigger();
}

// Runs the cases for each slot count in a child process.
class TestWindowSizeRuns : public QObject
{
    Q_OBJECT
private slots:
    void slotCount_data()
    {
        QTest::addColumn<int>("count");
        QTest::newRow("4 slots") << 4;
        QTest::newRow("10 slots") << 10;
    }
    void slotCount()
    {
        QFETCH(int, count);
        QProcess child;
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(), {"--slots", QString::number(count)});
        QVERIFY(child.waitForFinished(120000));
        const QByteArray output = child.readAll();
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, output.constData());
    }
};

int main(int argc, char **argv)
{
    if (argc == 3 && qstrcmp(argv[1], "--slots") == 0) {
        g_slots = QByteArray(argv[2]).toInt();
        // A screen of 1600 × 1000 for the offscreen platform.
        const QString config = QDir::temp().filePath(QStringLiteral("screen-%1.json").arg(g_slots));
        QFile screen(config);
        if (!screen.open(QIODevice::WriteOnly))
            return 2;
        screen.write(R"({"screens": [{"name": "main", "x": 0, "y": 0, "width": 1600, "height": 1000,
                         "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
        screen.close();
        qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + QFile::encodeName(config));
        int childArgc = 1;
        QApplication app(childArgc, argv);
        QSettings("Norvik", "Kelvane").setValue("loadMatrixCount", g_slots);
        TestWindowSize test;
        return QTest::qExec(&test, childArgc, argv);
    }
    QApplication app(argc, argv);
    TestWindowSizeRuns runs;
    return QTest::qExec(&runs, argc, argv);
}

#include "tst_windowsize.moc"
