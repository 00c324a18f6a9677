/*
 * Collects the update and draw times of frames under a label and condenses them into minimum,
 * median and 95th percentile. DrawStopwatch measures the drawing through the probe calls; its
 * owner takes the sum after a frame and hands it to add(). Samples are kept whole and the
 * statistics are computed anew on request, so memory and the cost of a report grow with the number
 * of frames.
 */
#include "desktop/frame_timing.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <utility>

namespace {

double steadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

} // namespace

FrameTimings::Stats frame_stats(std::vector<double> samples) {
    FrameTimings::Stats s;
    if (samples.empty()) {
        return s;
    }
    // Sorts its own copy, so the caller's samples keep their frame order.
    std::sort(samples.begin(), samples.end());
    const std::size_t n = samples.size();
    s.min = samples.front();
    s.median = n % 2 == 1 ? samples[n / 2] : (samples[n / 2 - 1] + samples[n / 2]) / 2;
    // For 10 samples 9.5 rounds up to rank 10, the largest value; for 30 it is rank 29, index 28.
    const std::size_t rank = static_cast<std::size_t>(std::ceil(0.95 * double(n)));
    s.p95 = samples[std::clamp<std::size_t>(rank, 1, n) - 1];
    return s;
}

FrameTimings::Stats FrameTimings::Group::update() const {
    return frame_stats(updateMs);
}

FrameTimings::Stats FrameTimings::Group::draw() const {
    return frame_stats(drawMs);
}

FrameTimings::Stats FrameTimings::Group::total() const {
    // Summed frame by frame, because the medians of the parts need not add up to the median of the
    // whole. add() keeps both lists equally long.
    std::vector<double> sums(updateMs.size());
    for (std::size_t i = 0; i < sums.size(); ++i) {
        sums[i] = updateMs[i] + drawMs[i];
    }
    return frame_stats(std::move(sums));
}

void FrameTimings::add(const std::string& label, double updateMs, double drawMs) {
    auto it = std::find_if(groups_.begin(), groups_.end(), [&](const Group& g) { return g.label == label; });
    if (it == groups_.end()) {
        groups_.push_back({label, {}, {}});
        it = groups_.end() - 1;
    }
    it->updateMs.push_back(updateMs);
    it->drawMs.push_back(drawMs);
}

const FrameTimings::Group* FrameTimings::find(const std::string& label) const {
    for (const Group& g : groups_) {
        if (g.label == label) {
            return &g;
        }
    }
    return nullptr;
}

std::string FrameTimings::report() const {
    std::string text;
    char line[256];
    std::snprintf(line, sizeof line, "%-40s %6s  %-23s  %-23s  %s\n", "frame cost (ms)", "frames",
                  "update min/median/p95", "draw min/median/p95", "frame median");
    text += line;
    for (const Group& g : groups_) {
        const Stats u = g.update(), d = g.draw(), t = g.total();
        std::snprintf(line, sizeof line, "%-40s %6zu  %6.3f %6.3f %6.3f    %6.3f %6.3f %6.3f    %6.3f\n",
                      g.label.c_str(), g.updateMs.size(), u.min, u.median, u.p95, d.min, d.median, d.p95, t.median);
        text += line;
    }
    return text;
}

void DrawStopwatch::drawBegan() {
    began_ = steadySeconds();
}

void DrawStopwatch::drawEnded() {
    // Adds up, so several drawings between two takes count together.
    drawSeconds_ += steadySeconds() - began_;
}

double DrawStopwatch::takeDrawSeconds() {
    return std::exchange(drawSeconds_, 0.0);
}
