#pragma once

#include "engine/node.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace eng {

// Runs the timers and per-frame updates of nodes. Owned by the Director; nodes reach it through their
// schedule* methods.
//
// Timers fire in the order they were first scheduled. A timer only advances while its node is running
// (in the shown scene) and not paused. Time accumulates exactly across frames: a timer fires when its
// accumulated time reaches the interval (within a small tolerance for float error) and carries the rest.
// A timer scheduled or restarted during a frame's pass starts counting at the next frame.
class Scheduler {
public:
    Scheduler() = default;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    void schedule(Node* target, TimerCallback cb, const std::string& key, float interval, unsigned repeat, float delay);
    void unschedule(Node* target, const std::string& key);
    bool isScheduled(const Node* target, const std::string& key) const;
    void unscheduleAllForTarget(Node* target); // timers and the per-frame update
    void unscheduleTimersForTarget(Node* target);

    void scheduleUpdate(Node* target);
    void unscheduleUpdate(Node* target);
    bool isUpdateScheduled(const Node* target) const;

    // One frame: timers first, then the per-frame updates.
    void update(float dt);
    // Forgets everything (Director::reset).
    void clear();

    // Tolerance that absorbs float error when comparing accumulated time with an interval.
    static constexpr double Epsilon = 1e-4;

private:
    struct Timer {
        Node* target = nullptr;
        std::string key;
        std::shared_ptr<TimerCallback> callback;
        double interval = 0;
        double delay = 0;
        unsigned repeat = 0;
        double elapsed = 0;
        unsigned fired = 0;
        bool waitingForDelay = false;
        bool removed = false;
        std::uint64_t startPass = 0;  // pass during which it was (re)started
        std::uint64_t generation = 0; // bumped on every restart
    };
    struct UpdateEntry {
        Node* target = nullptr;
        bool removed = false;
        std::uint64_t startPass = 0;
    };

    Timer* find(const Node* target, const std::string& key) const;
    void removeTimer(const std::shared_ptr<Timer>& timer);
    void runTimer(const std::shared_ptr<Timer>& timer, float dt);
    void compact();
    static bool canRun(const Node* target);

    std::vector<std::shared_ptr<Timer>> timers_; // in scheduling order
    std::unordered_map<const Node*, std::vector<std::shared_ptr<Timer>>> timersByTarget_;
    std::vector<std::shared_ptr<UpdateEntry>> updates_;
    std::unordered_map<const Node*, std::shared_ptr<UpdateEntry>> updateByTarget_;
    std::uint64_t pass_ = 0;
    bool inPass_ = false;
    bool needsCompact_ = false;
};

} // namespace eng
