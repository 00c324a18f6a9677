#pragma once

#include <deque>

// What an instant view owes the rules (a landing, a stop, the end of a turn), in the order the calls that
// started them came: each is due once the ticks it waits have counted down.
template <class Report> class DueReports {
public:
    void add(const Report& report, int ticks) { pending_.push_back({report, ticks}); }
    // Hands every due report to arrive, including those the arrivals add.
    template <class Arrive> void deliver(Arrive arrive) {
        while (!pending_.empty() && pending_.front().ticksLeft <= 0) {
            const Report report = pending_.front().report;
            pending_.pop_front();
            arrive(report);
        }
    }
    void countDown() {
        for (Pending& pending : pending_)
            --pending.ticksLeft;
    }
    bool empty() const { return pending_.empty(); }

private:
    struct Pending {
        Report report;
        int ticksLeft;
    };
    std::deque<Pending> pending_;
};
