#include "fuzz_target.h"
#include "host/charge_prices.h"

#include <cstdlib>
#include <cstring>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    char slots[6][16];
    std::memset(slots, 'x', sizeof slots);
    parse_charge_prices(std::string_view(reinterpret_cast<const char*>(data), size), slots);
    // Every caption the shop shows must stay a terminated string inside its slot.
    for (const auto& slot : slots)
        if (std::memchr(slot, 0, sizeof slot) == nullptr)
            std::abort();
    return 0;
}
