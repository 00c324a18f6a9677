#pragma once

#include "engine/director.h"

#include <string>
#include <vector>

// What the frames cost, grouped by what was on screen: the update (input, timers, actions, scene changes)
// and the drawing of each frame, in milliseconds of the steady clock.
class FrameTimings {
public:
    struct Stats {
        double min = 0, median = 0, p95 = 0;
    };
    struct Group {
        std::string label;
        std::vector<double> updateMs;
        std::vector<double> drawMs;
        Stats update() const;
        Stats draw() const;
        Stats total() const;
    };

    void add(const std::string& label, double updateMs, double drawMs);
    // In the order the labels first appeared.
    const std::vector<Group>& groups() const { return groups_; }
    const Group* find(const std::string& label) const;
    // One line per label: frames, then min / median / 95th percentile of the update, the drawing and both.
    std::string report() const;

private:
    std::vector<Group> groups_;
};

// min / median / 95th percentile (nearest rank) of the samples; zeros when there are none.
FrameTimings::Stats frame_stats(std::vector<double> samples);

// Times the drawing inside each frame on the steady clock.
class DrawStopwatch : public eng::FrameProbe {
public:
    void drawBegan() override;
    void drawEnded() override;
    // The drawing since the last call, in seconds.
    double takeDrawSeconds();

private:
    double began_ = 0;
    double drawSeconds_ = 0;
};
