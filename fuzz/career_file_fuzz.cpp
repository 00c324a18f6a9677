#include "fuzz_target.h"
#include "state/career_format.h"

#include <algorithm>
#include <cstdlib>

// Any bytes as "lumaroCareer.dat": a record is either refused or read whole, and a record read writes back as
// exactly the bytes it came from.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CareerRecord record;
    if (decode_career(data, size, record) != CareerDecode::Ok)
        return 0;
    const std::vector<unsigned char> again = encode_career(record);
    if (again.size() != size || !std::equal(again.begin(), again.end(), data))
        std::abort();
    for (const CareerTableRecord& table : record.tables)
        if (table.chartCount < 0 || table.chartCount > kCareerChartGames)
            std::abort();
    return 0;
}
