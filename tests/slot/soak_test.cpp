// Random play at an instant view (slot/rules/slot_soak.h): every chip accounted for after every step, and
// the machine always comes back to spinning. LUMARO_SLOT_SOAK_SPINS sets the length.

#include "slot/rules/slot_soak.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

std::int64_t soak_spins() {
    if (const char* text = std::getenv("LUMARO_SLOT_SOAK_SPINS"))
        return std::atoll(text);
#if defined(__SANITIZE_ADDRESS__)
    return 20000; // the sanitizers' build runs every test too, several times slower
#else
    return 100000;
#endif
}

TEST(SlotSoak, RandomPlayAccountsForEveryChipAndNeverSticks) {
    for (unsigned seed : {1u, 2u}) {
        SlotSoak soak(seed);
        ASSERT_TRUE(soak.run(soak_spins() / 2)) << soak.why();
        EXPECT_GT(soak.visits(), 1) << "seed " << seed << ": the machine was never left";
        EXPECT_GT(soak.wins(), 0) << "seed " << seed;
    }
}

} // namespace
