#pragma once

#include "host/host_backend.h"

#include <fstream>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

// The desktop host's record of every call into the host and every callback into the game, one JSON object
// per line: {"t":SECONDS,"dir":"call"|"callback","name":"doMyMoney","sig":"(J)V","args":[100000]}.
// "t" is the engine clock's time since the start of the run. Byte arrays that are text are written as
// strings; binary ones (a captured picture) as "<N bytes>". Safe to use from any thread.
class HostLog {
public:
    HostLog() = default; // records nothing
    // false when the file cannot be opened.
    bool open(const std::string& path);
    bool isOpen() const { return out_.is_open(); }
    // A line could not be written (a full device): the log is incomplete.
    bool writeFailed() const { return failed_; }
    void record(std::string_view dir, std::string_view name, std::string_view signature,
                const std::vector<HostValue>& args);

    // One line as it is written, without the newline (for tests).
    static std::string formatLine(double seconds, std::string_view dir, std::string_view name,
                                  std::string_view signature, const std::vector<HostValue>& args);

private:
    std::mutex lock_;
    std::ofstream out_;
    bool failed_ = false;
};
