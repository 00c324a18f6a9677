/*
 * Feeds the same raw bytes to the document parser and to the point, size and rectangle parsers,
 * ignoring the results.
 */
#include "engine/plist.h"
#include "fuzz_target.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    (void)eng::parsePlist(text, error);
    (void)eng::parsePlistPoint(text);
    (void)eng::parsePlistSize(text);
    (void)eng::parsePlistRect(text);
    return 0;
}
