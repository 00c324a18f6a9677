#pragma once

#include <cstddef>
#include <cstdint>

// Each fuzz target defines this. libFuzzer calls it with generated inputs; in ordinary builds the replay
// program calls it with every file of the target's corpus, so the corpora run as tests everywhere.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
