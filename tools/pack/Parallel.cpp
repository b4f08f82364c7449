/*
 * Each thread draws the next job number from a shared counter until none is left, and the errors
 * are reported once all threads have ended.
 */
#include "tools/pack/Parallel.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace pack {

void runInParallel(std::size_t count, const std::function<void(std::size_t)>& job) {
    // One slot for each job lets threads store messages without a lock and keeps them in job
    // order.
    std::vector<std::string> errors(count);
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t index = next++; index < count; index = next++) {
            try {
                job(index);
            } catch (const std::exception& error) {
                errors[index] = error.what();
            }
        }
    };
    // hardware_concurrency may return 0, and without a thread no job would run.
    std::vector<std::thread> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (std::thread& worker : workers) worker = std::thread(work);
    for (std::thread& worker : workers) worker.join();

    std::string report;
    for (const std::string& error : errors) {
        if (!error.empty()) report += (report.empty() ? "" : "\n") + error;
    }
    if (!report.empty()) throw std::runtime_error(report);
}

}  // namespace pack
