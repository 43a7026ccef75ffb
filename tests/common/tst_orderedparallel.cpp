/*
 * Runs forEachInOrder with real threads and watches it from its callbacks. The first test records
 * the order in which results are handed over and how many finished ones pile up; the second
 * follows the per-thread scope object from its making to its release. Counters touched by several
 * threads are atomic, and the final checks run after the call has returned.
 */
#include "common/orderedparallel.h"

#include <QtTest>
#include <atomic>
#include <chrono>
#include <mutex>
#include <set>
#include <thread>

class TestOrderedParallel : public QObject
{
    Q_OBJECT
private slots:
    void resultsInOrderWithinTheWindow_data();
    void resultsInOrderWithinTheWindow();
    void eachThreadKeepsItsScope();
};

void TestOrderedParallel::resultsInOrderWithinTheWindow_data()
{
    QTest::addColumn<int>("threads");
    QTest::addColumn<int>("count");
    QTest::newRow("one thread") << 1 << 50;
    QTest::newRow("more threads than items") << 8 << 3;
    QTest::newRow("many items") << 6 << 400;
}

// Items of uneven length finish out of order; the taker, slower than the workers, still gets
// them in order, and never more than twice the window wait for it.
void TestOrderedParallel::resultsInOrderWithinTheWindow()
{
    QFETCH(int, threads);
    QFETCH(int, count);
    const std::size_t window = 8;
    std::atomic<long> done{0};
    std::atomic<long> taken{0};
    long mostWaiting = 0;
    std::vector<std::size_t> order;
    forEachInOrder<std::size_t>(
        std::size_t(count), threads, window,
        [&](std::size_t i) {
            // 7919 % 5 is 4, so items 0 to 4 sleep 0, 400, 300, 200 and 100 microseconds, and the
            // pattern repeats. Later items thus overtake earlier ones.
            std::this_thread::sleep_for(std::chrono::microseconds((i * 7919) % 5 * 100));
            ++done;
            return i * i;
        },
        [&](std::size_t i, std::size_t &&square) {
            // A failing QCOMPARE leaves only this lambda; the item is then missing from order.
            QCOMPARE(square, i * i);
            order.push_back(i);
            // Read before taken goes up, so the item being handed over still counts as waiting.
            // order and mostWaiting are plain variables and rely on the taker not running on two
            // threads at once.
            mostWaiting = std::max(mostWaiting, done - taken);
            ++taken;
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        });
    QCOMPARE(order.size(), std::size_t(count));
    for (std::size_t i = 0; i < order.size(); ++i)
        QCOMPARE(order[i], i);
    // The larger of window and threads is 8 in each row, so the bound is 16.
    QVERIFY2(mostWaiting <= 2 * long(std::max<std::size_t>(window, std::size_t(threads))),
             qPrintable(QString::number(mostWaiting)));
}

// A per-thread resource is made once on each worker thread, before its first item, and
// lives while the thread works.
void TestOrderedParallel::eachThreadKeepsItsScope()
{
    std::mutex mutex;
    std::set<std::thread::id> scopes;
    std::atomic<int> alive{0};
    std::atomic<bool> workedWithoutScope{false};
    std::atomic<bool> scopeMadeTwice{false};
    // Each thread sees its own copy, so a worker can tell whether the scope was made on it.
    thread_local bool inScope = false;
    forEachInOrder<int>(
        100, 4, 16,
        [&](std::size_t) {
            if (!inScope)
                workedWithoutScope = true;
            return 0;
        },
        [](std::size_t, int &&) {},
        [&]() -> std::shared_ptr<void> {
            {
                const std::lock_guard<std::mutex> lock(mutex);
                if (!scopes.insert(std::this_thread::get_id()).second)
                    scopeMadeTwice = true;
            }
            inScope = true;
            ++alive;
            // The pointer is null, yet the deleter still runs when the last owner lets go, which
            // makes it a scope-end hook.
            return std::shared_ptr<void>(nullptr, [&](void *) {
                inScope = false;
                --alive;
            });
        });
    QVERIFY(!workedWithoutScope);
    QVERIFY(!scopeMadeTwice);
    // Zero here means the scopes were released before forEachInOrder returned.
    QCOMPARE(alive.load(), 0);
    QVERIFY(!scopes.empty() && scopes.size() <= 4);
}

QTEST_GUILESS_MAIN(TestOrderedParallel)
#include "tst_orderedparallel.moc"
