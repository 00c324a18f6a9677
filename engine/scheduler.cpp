/*
 * Calls timer callbacks and node updates once per pass, all timers before any update. The lists
 * give the running order, while the maps by target answer look-ups. Callbacks may change the
 * schedule while it runs, so a pass walks copies of the lists, removed entries are only flagged,
 * and compact() drops them at the end. The pass number keeps entries set up during a pass from
 * running before the next one.
 */
#include "engine/scheduler.h"

#include <algorithm>

namespace eng {

bool Scheduler::canRun(const Node* target) {
    return target->isRunning() && !target->paused_;
}

Scheduler::Timer* Scheduler::find(const Node* target, const std::string& key) const {
    auto it = timersByTarget_.find(target);
    if (it == timersByTarget_.end()) {
        return nullptr;
    }
    for (const auto& timer : it->second) {
        if (timer->key == key) {
            return timer.get();
        }
    }
    return nullptr;
}

// Scheduling a key the node already has reuses its Timer: it keeps its place in the order, but
// takes the new settings and starts counting afresh.
void Scheduler::schedule(Node* target, TimerCallback cb, const std::string& key, float interval, unsigned repeat,
                         float delay) {
    if (target == nullptr || !cb) {
        return;
    }
    Timer* timer = find(target, key);
    if (timer == nullptr) {
        auto created = std::make_shared<Timer>();
        created->target = target;
        created->key = key;
        timers_.push_back(created);
        timersByTarget_[target].push_back(created);
        timer = created.get();
    }
    // A running callback keeps its own copy of the old function alive (see runTimer).
    timer->callback = std::make_shared<TimerCallback>(std::move(cb));
    timer->interval = std::max(0.0f, interval);
    timer->delay = std::max(0.0f, delay);
    // Counts the firings after the first: a repeat of 2 fires three times.
    timer->repeat = repeat;
    timer->elapsed = 0;
    timer->fired = 0;
    timer->waitingForDelay = timer->delay > 0;
    timer->startPass = pass_;
    // Tells a runTimer loop that is inside this timer's callback to stop, as its state is no
    // longer the one it started with.
    ++timer->generation;
}

// The look-up entry goes at once, so scheduling the same key again, even within the pass, creates
// a new Timer.
void Scheduler::removeTimer(const std::shared_ptr<Timer>& timer) {
    if (timer->removed) {
        return;
    }
    timer->removed = true;
    auto it = timersByTarget_.find(timer->target);
    if (it != timersByTarget_.end()) {
        std::erase(it->second, timer);
        if (it->second.empty()) {
            timersByTarget_.erase(it);
        }
    }
    needsCompact_ = true;
    if (!inPass_) {
        compact();
    }
}

void Scheduler::unschedule(Node* target, const std::string& key) {
    auto it = timersByTarget_.find(target);
    if (it == timersByTarget_.end()) {
        return;
    }
    for (const auto& timer : it->second) {
        if (timer->key == key) {
            removeTimer(std::shared_ptr<Timer>(timer)); // copy: removeTimer erases from the list we walk
            return;
        }
    }
}

bool Scheduler::isScheduled(const Node* target, const std::string& key) const {
    return find(target, key) != nullptr;
}

void Scheduler::unscheduleTimersForTarget(Node* target) {
    auto it = timersByTarget_.find(target);
    if (it == timersByTarget_.end()) {
        return;
    }
    // A copy, because removeTimer erases from this list and finally the map entry that holds it.
    const auto timers = it->second;
    for (const auto& timer : timers) {
        removeTimer(timer);
    }
}

void Scheduler::unscheduleAllForTarget(Node* target) {
    unscheduleTimersForTarget(target);
    unscheduleUpdate(target);
}

void Scheduler::scheduleUpdate(Node* target) {
    if (target == nullptr || updateByTarget_.contains(target)) {
        return;
    }
    auto entry = std::make_shared<UpdateEntry>();
    entry->target = target;
    entry->startPass = pass_;
    updates_.push_back(entry);
    updateByTarget_.emplace(target, entry);
}

void Scheduler::unscheduleUpdate(Node* target) {
    auto it = updateByTarget_.find(target);
    if (it == updateByTarget_.end()) {
        return;
    }
    it->second->removed = true;
    updateByTarget_.erase(it);
    needsCompact_ = true;
    if (!inPass_) {
        compact();
    }
}

bool Scheduler::isUpdateScheduled(const Node* target) const {
    return updateByTarget_.contains(target);
}

void Scheduler::runTimer(const std::shared_ptr<Timer>& timer, float dt) {
    // Returning before dt is added means that a paused node's timers stand still and later resume
    // where they stopped.
    if (timer->removed || timer->startPass == pass_ || !canRun(timer->target)) {
        return;
    }
    const std::uint64_t generation = timer->generation;
    timer->elapsed += dt;
    // Catches up on a long frame: interval 0.5 with dt 1.2 fires twice, passing 0.5 each time, and
    // carries 0.2 over.
    while (!timer->removed && timer->generation == generation) {
        const double threshold = timer->waitingForDelay ? timer->delay : timer->interval;
        // Subtracting a threshold of about zero would never end the loop, so such a timer hands
        // over all its elapsed time in one firing and leaves.
        const bool everyFrame = threshold <= Epsilon;
        if (!everyFrame && timer->elapsed < threshold - Epsilon) {
            break;
        }
        const double passed = everyFrame ? timer->elapsed : threshold;
        timer->elapsed = everyFrame ? 0 : timer->elapsed - threshold;
        timer->waitingForDelay = false;
        ++timer->fired;
        const bool last = timer->repeat != RepeatForever && timer->fired > timer->repeat;

        // The callback may unschedule or reschedule this timer, or remove (even destroy) its node.
        std::shared_ptr<TimerCallback> callback = timer->callback;
        Node* target = timer->target;
        // The callback may drop the last other reference; this one keeps the node alive until
        // canRun has looked at it below.
        target->retain();
        (*callback)(static_cast<float>(passed));
        // If the callback rescheduled the timer on its last firing, the new schedule must survive,
        // so it is not removed.
        const bool untouched = !timer->removed && timer->generation == generation;
        if (last && untouched) {
            removeTimer(timer);
        }
        const bool stillRunnable = untouched && canRun(target);
        target->release();
        if (everyFrame || !stillRunnable) {
            break;
        }
    }
}

void Scheduler::update(float dt) {
    ++pass_;
    inPass_ = true;
    const auto timers = timers_;
    for (const auto& timer : timers) {
        runTimer(timer, dt);
    }
    // Copied after the timers ran, so it can hold updates they added; the startPass test makes
    // those wait for the next pass.
    const auto updates = updates_;
    for (const auto& entry : updates) {
        if (entry->removed || entry->startPass == pass_ || !canRun(entry->target)) {
            continue;
        }
        Node* target = entry->target;
        target->retain();
        target->update(dt);
        target->release();
    }
    inPass_ = false;
    compact();
}

void Scheduler::compact() {
    if (!needsCompact_) {
        return;
    }
    std::erase_if(timers_, [](const auto& t) { return t->removed; });
    std::erase_if(updates_, [](const auto& u) { return u->removed; });
    needsCompact_ = false;
}

void Scheduler::clear() {
    // A running pass still holds these entries in its copies; the flag is what stops it from
    // calling them.
    for (auto& timer : timers_) {
        timer->removed = true;
    }
    for (auto& entry : updates_) {
        entry->removed = true;
    }
    timers_.clear();
    timersByTarget_.clear();
    updates_.clear();
    updateByTarget_.clear();
    needsCompact_ = false;
}

} // namespace eng
