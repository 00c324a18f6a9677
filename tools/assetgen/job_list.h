#pragma once

#include "tools/assetgen/output_dir.h"

#include <functional>
#include <string>
#include <vector>

namespace assetgen {

// One independent piece of work: draws, synthesises or copies one or more files. Jobs share nothing but the
// output folder, so they run on several threads.
struct Job {
    std::string name; // the main file the job writes; the --only filter matches it
    std::function<void(OutputDir&)> run;
};

class JobList {
public:
    void add(std::string name, std::function<void(OutputDir&)> run);
    const std::vector<Job>& jobs() const { return jobs_; }

private:
    std::vector<Job> jobs_;
};

// Runs the jobs on `threads` threads, taken in list order (put the slow ones first). Returns one message per
// failed job.
std::vector<std::string> runJobs(const std::vector<Job>& jobs, OutputDir& out, unsigned threads);

} // namespace assetgen
