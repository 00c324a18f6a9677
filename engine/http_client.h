#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace eng {

struct HttpResponse {
    bool succeeded = false; // transport worked and the status is 2xx
    long status = 0;        // 0 when no answer arrived
    std::vector<std::uint8_t> body;
    std::string error; // transport error text, if any
};

// HTTP GET through libcurl on a worker thread; the callback runs on the frame thread.
class HttpClient {
public:
    static HttpClient& get();
    void get(const std::string& url, std::function<void(const HttpResponse&)> onDone, long timeoutSeconds = 15);
    // Waits for the worker to finish what it has (shutdown and tests).
    void shutdown();
};

} // namespace eng
