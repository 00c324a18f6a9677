/*
 * Checks the queue that holds reports back for a number of ticks. countDown() passes one tick and
 * deliver() hands over what is due from the front, stopping at the first report still waiting, so
 * order is kept even when a later one is due sooner.
 */
#include "table/due_reports.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(DueReportsTest, DeliversWhatIsDueInOrderIncludingWhatTheArrivalsAdd) {
    DueReports<int> reports;
    std::vector<int> arrived;
    reports.add(1, 0);
    reports.add(2, 1);
    reports.add(3, 0); // due, but behind one still waiting
    reports.deliver([&](int report) {
        arrived.push_back(report);
        if (report == 1)
            reports.add(4, 0); // behind the waiting one too
    });
    EXPECT_EQ(arrived, (std::vector<int>{1}));

    // The queue now holds 2, 3 and 4; this tick makes 2 due and frees the two behind it.
    reports.countDown();
    reports.deliver([&](int report) {
        arrived.push_back(report);
        if (report == 4)
            reports.add(5, 0); // added while delivering: arrives in the same delivery
    });
    EXPECT_EQ(arrived, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_TRUE(reports.empty());
}

TEST(DueReportsTest, WaitsTheTicksItWasGiven) {
    DueReports<int> reports;
    int arrivals = 0;
    reports.add(7, 2);
    // The wait goes from 2 to 1 to 0, so the report arrives on tick 2; tick 3 shows that it does
    // not arrive again.
    for (int tick = 1; tick <= 3; ++tick) {
        reports.countDown();
        reports.deliver([&](int) { ++arrivals; });
        EXPECT_EQ(arrivals, tick >= 2 ? 1 : 0) << "tick " << tick;
    }
    EXPECT_TRUE(reports.empty());
}

} // namespace
