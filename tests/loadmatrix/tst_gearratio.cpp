/*
 * Checks how a gear ratio is found for a load matrix whose file may hold none. A ratio in the file
 * is used directly; with a stored 0 the matrix derives one from the gearmotor type and puts it to
 * the user through the prompt. The answer, or the derived value if there is no usable answer, then
 * serves later calls on that matrix without another question. No test hands its prompt to the
 * matrix, so a ScriptedPrompt must be alive before gearRatio() is called; it records each request
 * and plays back the queued answers.
 */
#include "loadmatrix/gearratio.h"
#include "loadmatrix/loadmatrixjson.h"
#include "scriptedprompt.h"
#include "testfixtures.h"

#include <QtTest>

class TestGearRatio : public QObject
{
    Q_OBJECT
private slots:
    void derivedFromType_data();
    void derivedFromType();
    void ratioInTheFileAsksNothing();
    void confirmedRatioIsStoredAndKept();
    void cancelledOrUnacceptableAnswerGivesTheDerivedRatio_data();
    void cancelledOrUnacceptableAnswerGivesTheDerivedRatio();
    void newDocumentAsksAgain();
    void noSecondQuestionWhileOneIsOpen();
};

namespace {

// The 0 stored as ratio is what makes gearRatio() turn to the type and the prompt; with the
// fixture's own 4.0 nothing would be asked.
QSharedPointer<LoadMatrixJson> olderFirmwareMatrix(const QString &gearmotorType)
{
    QJsonObject o = TestFixtures::loadMatrix();
    o.insert(QStringLiteral("gear-ratio"), 0);
    o.insert(QStringLiteral("gearmotor-type"), gearmotorType);
    return QSharedPointer<LoadMatrixJson>::create(o);
}

} // namespace

// A group is exactly four digits with no further digit beside it, read as tenths: 0125 gives 12.5.
// If several match, the last one counts, so 0040 and 1200 give 120.0. Without a usable group the
// ratio is 1.0 and fromType is false.
void TestGearRatio::derivedFromType_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<bool>("fromType");

    QTest::newRow("0040") << "KG35-0040-KS056M" << 4.0 << true;
    QTest::newRow("0125") << "KG48-0125" << 12.5 << true;
    QTest::newRow("last of two groups") << "KG0040X1200Y" << 120.0 << true;
    QTest::newRow("five digits are no group") << "KG12345" << 1.0 << false;
    QTest::newRow("three digits are no group") << "KG-125-KS" << 1.0 << false;
    // The group matches in form, but a ratio of 0 is unusable, so the fallback of 1.0 applies as
    // if there were no group.
    QTest::newRow("0000 gives no ratio") << "KG-0000" << 1.0 << false;
    QTest::newRow("empty") << "" << 1.0 << false;
    QTest::newRow("group at both ends") << "2500" << 250.0 << true;
}

void TestGearRatio::derivedFromType()
{
    QFETCH(QString, type);
    const DerivedGearRatio derived = deriveGearRatio(type);
    QTEST(derived.ratio, "ratio");
    QTEST(derived.fromType, "fromType");

    // The question offers the same.
    ScriptedPrompt prompt;
    // No answer is queued here, so the matrix has to end up with the derived ratio itself.
    const auto lm = olderFirmwareMatrix(type);
    QTEST(lm->gearRatio(), "ratio");
    QCOMPARE(prompt.gearRatioRequests.size(), 1);
    QTEST(prompt.gearRatioRequests.first().derivedRatio, "ratio");
    QTEST(prompt.gearRatioRequests.first().fromType, "fromType");
}

void TestGearRatio::ratioInTheFileAsksNothing()
{
    ScriptedPrompt prompt;
    LoadMatrixJson lm(TestFixtures::loadMatrix());
    QCOMPARE(lm.gearRatio(), 4.0);
    QVERIFY(prompt.gearRatioRequests.isEmpty());
}

void TestGearRatio::confirmedRatioIsStoredAndKept()
{
    ScriptedPrompt prompt;
    // 4.5 differs from the 4.0 that the type yields, so the checks below can tell the confirmed
    // ratio from the derived one.
    prompt.gearRatios.enqueue({true, 4.5});
    const auto lm = olderFirmwareMatrix(QStringLiteral("KG35-0040-KS056M"));
    QCOMPARE(lm->gearRatio(), 4.5);
    QCOMPARE(lm->gearRatio(), 4.5);
    QCOMPARE(prompt.gearRatioRequests.size(), 1);
    QCOMPARE(lm->settingsJson().value("m_userDefinedGearRatio").toDouble(), 4.5);

    // Saved and reopened: the stored ratio answers.
    LoadMatrixJson reopened(lm->json());
    // The settings carry the confirmed ratio over to the new object; the request count staying at
    // 1 shows that it was not asked for again.
    reopened.setSettings(lm->settingsJson());
    QCOMPARE(reopened.gearRatio(), 4.5);
    QCOMPARE(prompt.gearRatioRequests.size(), 1);
}

void TestGearRatio::cancelledOrUnacceptableAnswerGivesTheDerivedRatio_data()
{
    QTest::addColumn<bool>("accept");
    QTest::addColumn<double>("answer");
    QTest::newRow("cancelled") << false << 0.0;
    // Accepted answers just outside the range of 1 to 2500 named by the rows are treated like a
    // cancelled question.
    QTest::newRow("below 1") << true << 0.5;
    QTest::newRow("above 2500") << true << 3000.0;
}

void TestGearRatio::cancelledOrUnacceptableAnswerGivesTheDerivedRatio()
{
    QFETCH(bool, accept);
    QFETCH(double, answer);
    ScriptedPrompt prompt;
    prompt.gearRatios.enqueue({accept, answer});
    const auto lm = olderFirmwareMatrix(QStringLiteral("KG35-0080"));
    QCOMPARE(lm->gearRatio(), 8.0);
    QCOMPARE(lm->gearRatio(), 8.0);
    QCOMPARE(prompt.gearRatioRequests.size(), 1);
    QVERIFY(!lm->askGearRatio());
    // -1.0 marks that no ratio was confirmed; the derived 8.0 is not stored as if the user had
    // chosen it.
    QCOMPARE(lm->settingsJson().value("m_userDefinedGearRatio").toDouble(), -1.0);

    // Reopened from a project the question comes again: whether to ask is not stored.
    LoadMatrixJson reopened(lm->json());
    reopened.setSettings(lm->settingsJson());
    QCOMPARE(reopened.gearRatio(), 8.0);
    QCOMPARE(prompt.gearRatioRequests.size(), 2);
}

void TestGearRatio::newDocumentAsksAgain()
{
    ScriptedPrompt prompt;
    prompt.gearRatios.enqueue({true, 6.0});
    const auto lm = olderFirmwareMatrix(QStringLiteral("KG35-0080"));
    QCOMPARE(lm->gearRatio(), 6.0);
    // The inner matrix only supplies its JSON and is never asked for a ratio, so it adds no
    // request. Replacing the document drops the confirmed 6.0, and as no second answer is queued,
    // 0160 gives 16.0.
    lm->setJson(olderFirmwareMatrix(QStringLiteral("KG35-0160"))->json());
    QCOMPARE(lm->gearRatio(), 16.0);
    QCOMPARE(prompt.gearRatioRequests.size(), 2);
    QCOMPARE(prompt.gearRatioRequests.last().derivedRatio, 16.0);
}

namespace {

// Answers by asking another matrix for its ratio, as a dialog's event loop might.
class NestingPrompt : public ScriptedPrompt
{
public:
    // Must be set before the first question, since confirmGearRatio() uses it unchecked.
    QSharedPointer<LoadMatrixJson> other;
    double nestedAnswer = 0;
    bool confirmGearRatio(GearRatioRequest &request) override
    {
        // Runs before the base class handles the outer request, so that question is still open
        // when the other matrix needs its ratio.
        nestedAnswer = other->gearRatio();
        return ScriptedPrompt::confirmGearRatio(request);
    }
};

} // namespace

void TestGearRatio::noSecondQuestionWhileOneIsOpen()
{
    NestingPrompt prompt;
    prompt.other = olderFirmwareMatrix(QStringLiteral("KG-0250"));
    // Only the outer question may take an answer: it gets 3.0, and 7.0 stays queued because the
    // nested call falls back to 0250, that is 25.0.
    prompt.gearRatios.enqueue({true, 3.0});
    prompt.gearRatios.enqueue({true, 7.0});
    const auto lm = olderFirmwareMatrix(QStringLiteral("KG-0040"));
    QCOMPARE(lm->gearRatio(), 3.0);
    QCOMPARE(prompt.nestedAnswer, 25.0);  // derived, without a question
    QCOMPARE(prompt.gearRatioRequests.size(), 1);
    // The other matrix was not asked, so it still may be.
    QVERIFY(prompt.other->askGearRatio());
}

QTEST_GUILESS_MAIN(TestGearRatio)
#include "tst_gearratio.moc"
