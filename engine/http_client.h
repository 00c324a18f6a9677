#pragma once

#include <chrono>
#include <cstddef>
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

// What one request may take: the time to connect, the time for the whole answer (redirects included) and the
// size of the body, past which the answer is dropped.
struct HttpLimits {
    long connectTimeoutMs = 15000;
    long totalTimeoutMs = 15000;
    std::size_t maxBodyBytes = std::size_t(32) << 20;
};

// HTTP GET through libcurl on a worker thread; the callback runs on the frame thread.
class HttpClient {
public:
    static HttpClient& get();
    // Only http and https addresses are fetched, also after a redirect.
    void get(const std::string& url, std::function<void(const HttpResponse&)> onDone, long timeoutSeconds = 15);
    void get(const std::string& url, std::function<void(const HttpResponse&)> onDone, const HttpLimits& limits);
    // Waits for the worker to finish what it has (shutdown and tests).
    void shutdown();
    // Waits at most `limit` for the worker to finish what it has; true when it has. Headless runs, whose
    // clock runs ahead of the real one, give the network this much real time per frame.
    bool waitIdle(std::chrono::milliseconds limit);
};

} // namespace eng
