#include "loadmatrix/loadmatrixjson.h"
#include "projectview/loadmatrixfiguresui.h"
#include "projectview/loadmatrixsettings.h"
#include "projectview/titledescription.h"
#include "projectview/titledescriptionui.h"
#include "testfixtures.h"

#include <QJsonArray>
#include <QtTest>

using Matrix = QSharedPointer<LoadMatrixJson>;

namespace {

// 1 h at (-10 Nm, -100 min⁻¹) and 3 h standing; speeds -100, 0, 200 min⁻¹, so mirroring
// moves the hour to 200 min⁻¹.
QJsonObject asymmetricMatrix()
{
    QJsonObject o = TestFixtures::loadMatrix(3, 3);
    o["t-reference"] = 10.0;
    o["t-average"] = QJsonArray{-1.0, 0.0, 1.0};
    o["t-limits"] = QJsonArray{-0.5, 0.5, 1.5};
    o["n-average"] = QJsonArray{-100.0, 0.0, 200.0};
    o["n-limits"] = QJsonArray{-50.0, 50.0, 250.0};
    const double hour = 3600e6;
    o["load-matrix"] = QJsonArray{QJsonArray{hour, 0, 0}, QJsonArray{0, 3 * hour, 0}, QJsonArray{0, 0, 0}};
    return o;
}

QString nbsp(const char *text)
{
    return QString::fromUtf8(text).replace(' ', QChar(0x00A0));
}

} // namespace

class TestLoadMatrixFiguresUI : public QObject
{
    Q_OBJECT
private slots:
    void projectPageShowsTheFigures();
};

void TestLoadMatrixFiguresUI::projectPageShowsTheFigures()
{
    LoadMatrixSettings settings(2);
    TitleDescription model(&settings, 2);
    TitleDescriptionUI page(&model);
    QVERIFY(page.figures(0));
    QVERIFY(page.figures(0)->isHidden());
    QVERIFY(!page.figures(2));

    const Matrix lm = Matrix::create(asymmetricMatrix());
    model.setLoadMatrix(0, lm);
    LoadMatrixFiguresUI *panel = page.figures(0);
    QVERIFY(!panel->isHidden());
    QVERIFY(page.figures(1)->isHidden());
    // The output side only, whatever the gear ratio.
    QCOMPARE(panel->rowCount(), 7);
    QCOMPARE(panel->valueText(0), nbsp("4.0 h"));
    QCOMPARE(panel->valueText(1), nbsp("75.0 %"));
    QCOMPARE(panel->valueText(2), nbsp("25.0 min⁻¹"));

    // Mirroring and new data of the matrix reach the panel.
    lm->setMirrored(true);
    QCOMPARE(panel->valueText(2), nbsp("50.0 min⁻¹"));
    lm->setJson(TestFixtures::loadMatrix(3, 4));  // cells 1 ... 12 s
    QCOMPARE(panel->valueText(0), nbsp("< 0.1 h"));

    // A slot emptied by a new project hides its panel.
    model.setLoadMatrix(0, Matrix());
    QVERIFY(panel->isHidden());
}

QTEST_MAIN(TestLoadMatrixFiguresUI)
#include "tst_loadmatrixfiguresui.moc"
