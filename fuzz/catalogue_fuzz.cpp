#include "fuzz_target.h"
#include "promo/more_catalogue.h"

#include <cstdlib>
#include <string_view>

// A catalogue answer from a server we do not control, read as both kinds of catalogue.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (const auto main = parse_main_catalogue(text))
        (void)category_address(*main, "com.velstra.lumaro");
    if (const auto category = parse_category_catalogue(text)) {
        if (category->rate && (*category->rate < 0 || *category->rate > 100))
            std::abort();
        (void)is_app_denied(category->denyAppIds, "com.velstra.lumaro");
        for (const CatalogueApp& app : category->packages)
            (void)split_catalogue_list(app.aosAllow, '|');
    }
    return 0;
}
