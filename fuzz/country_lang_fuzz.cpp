#include "fuzz_target.h"
#include "host/languages.h"

#include <cstdlib>
#include <string_view>

// The input is the language code, a NUL, then the locale text (as the host's two byte arrays).
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t split = input.find('\0');
    const std::string_view code = input.substr(0, split);
    const std::string_view locale = split == std::string_view::npos ? std::string_view() : input.substr(split + 1);
    const std::int8_t language = language_for(code, locale);
    if (language < 0 || language > 15)
        std::abort();
    return 0;
}
