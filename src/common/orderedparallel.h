#pragma once

#include <algorithm>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

// Runs work(i) for every i from 0 to count - 1 on up to `threads` worker threads and hands
// each result to take(i, result) on the calling thread, in the order of i, as soon as it
// and every one before it is there. The taker takes every result that is there at once;
// meanwhile the workers finish at most `window` more. What waits to be taken (at most twice
// the window) stays bounded however large count is.
//
// `threadScope`, when given, is called once on each worker thread before its first work
// item; what it returns lives until the thread ends (per-thread resources, such as a
// database connection). With one thread (or one item) everything runs on the calling
// thread, in order, within one such scope.
template <typename Result>
void forEachInOrder(std::size_t count, int threads, std::size_t window, const std::function<Result(std::size_t)> &work,
                    const std::function<void(std::size_t, Result &&)> &take,
                    const std::function<std::shared_ptr<void>()> &threadScope = {})
{
    const std::size_t workers = std::min<std::size_t>(std::size_t(std::max(threads, 1)), count);
    if (workers <= 1) {
        const std::shared_ptr<void> scope = threadScope ? threadScope() : nullptr;
        for (std::size_t i = 0; i < count; ++i)
            take(i, work(i));
        return;
    }
    window = std::max(window, workers);
    std::vector<std::optional<Result>> results(window);
    std::mutex mutex;
    std::condition_variable resultReady;
    std::condition_variable roomMade;
    std::size_t next = 0;   // the next item a worker takes up
    std::size_t taken = 0;  // items handed to take() so far

    auto worker = [&] {
        const std::shared_ptr<void> scope = threadScope ? threadScope() : nullptr;
        for (;;) {
            std::size_t i = 0;
            {
                std::unique_lock<std::mutex> lock(mutex);
                roomMade.wait(lock, [&] { return next >= count || next < taken + window; });
                if (next >= count)
                    return;
                i = next++;
            }
            Result result = work(i);
            bool awaited = false;
            {
                const std::lock_guard<std::mutex> lock(mutex);
                results[i % window] = std::move(result);
                awaited = i == taken;
            }
            // Only the result the taker waits for wakes it; it then takes every one that
            // follows and is there.
            if (awaited)
                resultReady.notify_one();
        }
    };
    std::vector<std::thread> pool;
    pool.reserve(workers);
    for (std::size_t t = 0; t < workers; ++t)
        pool.emplace_back(worker);
    std::vector<Result> batch;
    while (taken < count) {
        const std::size_t first = taken;
        {
            std::unique_lock<std::mutex> lock(mutex);
            resultReady.wait(lock, [&] { return results[taken % window].has_value(); });
            while (taken < count && results[taken % window].has_value()) {
                std::optional<Result> &slot = results[taken % window];
                batch.push_back(std::move(*slot));
                slot.reset();
                ++taken;
            }
        }
        roomMade.notify_all();
        for (std::size_t k = 0; k < batch.size(); ++k)
            take(first + k, std::move(batch[k]));
        batch.clear();
    }
    for (std::thread &t : pool)
        t.join();
}
