// assetgen OUTPUT_DIR [--only PREFIX]... [--threads N] [--sample-catalogue]
//
// Draws, synthesises and copies every resource the game reads into OUTPUT_DIR and lists them in
// OUTPUT_DIR/manifest.txt. With --only, just the jobs whose main file starts with one of the prefixes run
// and no manifest is written (for looking at a few pictures while drawing them). With --sample-catalogue,
// OUTPUT_DIR gets the sample more-games catalogue instead of the game's resources.

#include "tools/assetgen/catalogue.h"
#include "tools/assetgen/font_faces.h"
#include "tools/assetgen/job_list.h"
#include "tools/assetgen/output_dir.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <thread>
#include <vector>

namespace {

int usage() {
    std::fprintf(stderr, "usage: assetgen OUTPUT_DIR [--only PREFIX]... [--threads N] [--sample-catalogue]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    std::string outputDir;
    std::vector<std::string> only;
    bool sampleCatalogue = false;
    unsigned threads = std::max(1u, std::thread::hardware_concurrency());
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--only" && i + 1 < argc) {
            only.emplace_back(argv[++i]);
        } else if (arg == "--sample-catalogue") {
            sampleCatalogue = true;
        } else if (arg == "--threads" && i + 1 < argc) {
            const int n = std::atoi(argv[++i]);
            if (n < 1) {
                return usage();
            }
            threads = static_cast<unsigned>(n);
        } else if (!arg.empty() && arg[0] != '-' && outputDir.empty()) {
            outputDir = arg;
        } else {
            return usage();
        }
    }
    if (outputDir.empty()) {
        return usage();
    }

    try {
        assetgen::loadFontFaces();
        assetgen::JobList catalogue;
        if (sampleCatalogue) {
            assetgen::addSampleCatalogue(catalogue);
        } else {
            assetgen::addAllJobs(catalogue);
        }
        std::vector<assetgen::Job> jobs;
        for (const auto& job : catalogue.jobs()) {
            const bool wanted = only.empty() || std::any_of(only.begin(), only.end(), [&](const std::string& prefix) {
                                    return job.name.rfind(prefix, 0) == 0;
                                });
            if (wanted) {
                jobs.push_back(job);
            }
        }
        assetgen::OutputDir out(outputDir);
        const auto failures = assetgen::runJobs(jobs, out, threads);
        for (const auto& failure : failures) {
            std::fprintf(stderr, "assetgen: %s\n", failure.c_str());
        }
        if (!failures.empty()) {
            return 1;
        }
        if (only.empty()) {
            out.writeManifest();
        }
        std::printf("assetgen: %zu files in %s\n", out.names().size(), outputDir.c_str());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "assetgen: %s\n", error.what());
        return 1;
    }
    return 0;
}
