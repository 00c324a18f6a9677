/*
 * Runs HTTP GET requests one after another on a background thread. HttpClient::get queues a
 * request with the single Worker, whose loop carries it out with perform and gives callback and
 * response to the director for the frame thread. The queue and the busy and stopping flags are
 * shared between threads and used only under the worker's lock. The wake condition announces work
 * or the end of the worker, while idle tells waitIdle and shutdown that a request is finished.
 */
#include "engine/http_client.h"

#include "engine/director.h"

#include <curl/curl.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace eng {

namespace {

struct Request {
    std::string url;
    std::function<void(const HttpResponse&)> onDone;
    HttpLimits limits;
};

struct Body {
    std::vector<std::uint8_t> bytes;
    std::size_t maxBytes = 0;
    bool tooLarge = false;
};

// Called by curl for each piece of the body. The size is checked before the piece is stored, so
// the buffer stays within maxBytes even when the server announced no length: with a limit of 100
// and 90 bytes held, a piece of 20 is refused whole and tooLarge is set.
std::size_t collect(char* data, std::size_t size, std::size_t count, void* user) {
    auto* body = static_cast<Body*>(user);
    std::size_t n = size * count;
    if (body->bytes.size() + n > body->maxBytes) {
        body->tooLarge = true;
        return 0; // makes curl stop with a write error
    }
    body->bytes.insert(body->bytes.end(), data, data + n);
    return n;
}

// Set at exit: a transfer still running is abandoned instead of holding the process up until its timeout.
std::atomic<bool> abandonTransfers{false};

// A result other than 0 makes curl abort the transfer. Curl calls this regularly while it runs,
// also when no data arrives, so the flag takes effect without waiting for the server.
int keepGoing(void*, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return abandonTransfers.load() ? 1 : 0;
}

HttpResponse perform(const Request& r) {
    HttpResponse response;
    CURL* curl = curl_easy_init();
    if (curl == nullptr) {
        response.error = "cannot start a transfer";
        return response;
    }
    Body body;
    body.maxBytes = r.limits.maxBodyBytes;
    // Curl writes into this buffer and into body during the transfer, so both must live until the
    // handle is cleaned up.
    char errorText[CURL_ERROR_SIZE] = {0};
    curl_easy_setopt(curl, CURLOPT_URL, r.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, r.limits.totalTimeoutMs > 0 ? r.limits.totalTimeoutMs : 15000L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS,
                     r.limits.connectTimeoutMs > 0 ? r.limits.connectTimeoutMs : 15000L);
    // An answer that announces a larger body is refused before it is read.
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(r.limits.maxBodyBytes));
    // Keeps curl from using signals for its timeouts, which do not go together with a transfer
    // outside the main thread.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, collect);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    // Progress reports are off by default, and without this line keepGoing would not be called.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, keepGoing);
    CURLcode rc = curl_easy_perform(curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_cleanup(curl);

    // The status is kept for failed transfers too: a 200 whose body passes the limit has status
    // 200, an error text and succeeded false.
    response.status = status;
    if (rc != CURLE_OK) {
        const bool tooLarge = body.tooLarge || rc == CURLE_FILESIZE_EXCEEDED;
        // The size limit is named first, because curl reports a refusal by collect only as a write
        // error.
        response.error = tooLarge ? "answer too large" : (errorText[0] != '\0' ? errorText : curl_easy_strerror(rc));
        return response;
    }
    response.body = std::move(body.bytes);
    // A 404 is a completed transfer: its body is delivered and error stays empty, but succeeded is
    // false.
    response.succeeded = status >= 200 && status < 300;
    return response;
}

// One worker thread takes the requests in order; answers go to the frame thread.
struct Worker {
    std::mutex lock;
    std::condition_variable wake;
    std::condition_variable idle;
    std::deque<Request> queue;
    std::thread thread;
    bool busy = false;
    bool stopping = false;

    ~Worker() {
        {
            std::lock_guard<std::mutex> guard(lock);
            stopping = true;
            queue.clear(); // at exit nobody is left to hear the answers
        }
        // Must be set before the join, or the join would wait for the running transfer to end by
        // itself.
        abandonTransfers = true;
        wake.notify_all();
        if (thread.joinable()) {
            thread.join();
        }
    }

    // Called with the lock held, so two callers cannot both start a thread. Curl's global setup is
    // done before the thread that uses it exists.
    void start() {
        if (!thread.joinable()) {
            curl_global_init(CURL_GLOBAL_DEFAULT);
            thread = std::thread([this] { loop(); });
        }
    }

    void loop() {
        std::unique_lock<std::mutex> guard(lock);
        while (true) {
            wake.wait(guard, [this] { return stopping || !queue.empty(); });
            if (stopping) {
                return;
            }
            Request r = std::move(queue.front());
            queue.pop_front();
            // Set under the same lock as the pop. Otherwise a waiter could see an empty queue and
            // no busy worker while this request is still to be carried out.
            busy = true;
            // The lock is released for the transfer, so that get() can queue more requests without
            // waiting for the network.
            guard.unlock();
            HttpResponse response = perform(r);
            guard.lock();
            if (!stopping) {
                auto onDone = std::move(r.onDone);
                Director::get().runOnFrameThread([onDone = std::move(onDone), response = std::move(response)] {
                    if (onDone) {
                        onDone(response);
                    }
                });
            }
            // Cleared only after the answer was handed to the director, so a waiter that sees the
            // worker idle knows the callback is already queued there.
            busy = false;
            idle.notify_all();
        }
    }
};

Worker& worker() {
    // The director must outlive the worker, which hands it the answers: statics die in reverse order of
    // construction, so the director is made first.
    Director::get();
    static Worker w;
    return w;
}

} // namespace

HttpClient& HttpClient::get() {
    static HttpClient instance;
    return instance;
}

void HttpClient::get(const std::string& url, std::function<void(const HttpResponse&)> onDone, long timeoutSeconds) {
    HttpLimits limits;
    if (timeoutSeconds > 0) {
        // The one value limits both phases: 5 seconds gives 5000 ms to connect and 5000 ms in
        // total. Zero or less keeps the defaults of HttpLimits.
        limits.connectTimeoutMs = limits.totalTimeoutMs = timeoutSeconds * 1000;
    }
    get(url, std::move(onDone), limits);
}

void HttpClient::get(const std::string& url, std::function<void(const HttpResponse&)> onDone,
                     const HttpLimits& limits) {
    Worker& w = worker();
    {
        std::lock_guard<std::mutex> guard(w.lock);
        w.start();
        w.queue.push_back({url, std::move(onDone), limits});
    }
    w.wake.notify_one();
}

bool HttpClient::waitIdle(std::chrono::milliseconds limit) {
    Worker& w = worker();
    std::unique_lock<std::mutex> guard(w.lock);
    return w.idle.wait_for(guard, limit, [&w] { return w.queue.empty() && !w.busy; });
}

// Waits without a time limit of its own and does not stop the thread; later requests are still
// accepted.
void HttpClient::shutdown() {
    Worker& w = worker();
    std::unique_lock<std::mutex> guard(w.lock);
    w.idle.wait(guard, [&w] { return w.queue.empty() && !w.busy; });
}

} // namespace eng
