#include "desktop/script.h"
#include "fuzz_target.h"

#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const ScriptParse parse = parse_script(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz");
    // A script is either refused with a message or every command it holds is whole.
    if (!parse.ok() && !parse.commands.empty() && parse.error.empty())
        std::abort();
    for (const ScriptCommand& command : parse.commands)
        if (command.op == ScriptOp::Wait && !(command.seconds >= 0 && command.seconds <= kMaxWaitSeconds))
            std::abort();
    return 0;
}
