/*
 * Collects named jobs and runs them on a pool of threads that draw from one shared counter. A
 * job's exception becomes a message, and the remaining jobs still run.
 */
#include "tools/assetgen/job_list.h"

#include <atomic>
#include <exception>
#include <mutex>
#include <thread>

namespace assetgen {

void JobList::add(std::string name, std::function<void(OutputDir&)> run) {
    jobs_.push_back({std::move(name), std::move(run)});
}

std::vector<std::string> runJobs(const std::vector<Job>& jobs, OutputDir& out, unsigned threads) {
    std::atomic<std::size_t> next{0};
    std::mutex failuresMutex;
    std::vector<std::string> failures;
    auto worker = [&] {
        // The atomic increment gives each index to just one worker.
        for (std::size_t i = next++; i < jobs.size(); i = next++) {
            try {
                jobs[i].run(out);
            } catch (const std::exception& error) {
                std::lock_guard lock(failuresMutex);
                failures.push_back(jobs[i].name + ": " + error.what());
            }
        }
    };
    std::vector<std::thread> pool;
    // Starts at 1 because the calling thread works too: 4 threads means 3 new ones.
    for (unsigned t = 1; t < threads; ++t) {
        pool.emplace_back(worker);
    }
    worker();
    for (auto& thread : pool) {
        thread.join();
    }
    return failures;
}

} // namespace assetgen
