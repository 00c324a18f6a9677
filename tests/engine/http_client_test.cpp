/*
 * Tests HttpClient end to end against a small server on the loopback interface. A request is
 * carried out by a worker, and its callback runs later, inside Director::mainLoopStep on the
 * thread that steps the frames. Tests therefore either step frames until the answer arrives, or
 * wait for the worker and then step one frame.
 */
#include "engine/director.h"
#include "engine/http_client.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <optional>
#include <string>
#include <thread>

using namespace eng;

namespace {

// A one-thread HTTP server on 127.0.0.1 answering "/hello" with 200 and a body, "/big" with a large body
// and everything else with 404.
class TinyServer {
public:
    // The socket is already listening when the constructor returns, so a client may connect before
    // the thread reaches accept(); the kernel queues the connection.
    TinyServer() {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        int yes = 1;
        ::setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the kernel pick a free port, which getsockname() reads back for url().
        // Parallel runs then do not collide on a fixed number.
        addr.sin_port = 0;
        ::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        socklen_t len = sizeof addr;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        ::listen(fd_, 8);
        thread_ = std::thread([this] { serve(); });
    }
    ~TinyServer() {
        // The order matters: shutting the socket down wakes a blocked accept() on Linux, serve()
        // returns, and only then can join() finish. Destroying a thread that is still joinable
        // would end the process.
        stop_ = true;
        ::shutdown(fd_, SHUT_RDWR);
        ::close(fd_);
        thread_.join();
    }
    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

private:
    void serve() {
        while (!stop_) {
            int client = ::accept(fd_, nullptr, nullptr);
            if (client < 0) {
                return;
            }
            std::string request;
            char buf[1024];
            // TCP may deliver the request in pieces, so reading goes on until the blank line that
            // ends the headers. A GET has no body to wait for after that.
            while (request.find("\r\n\r\n") == std::string::npos) {
                ssize_t n = ::read(client, buf, sizeof buf);
                if (n <= 0) {
                    break;
                }
                request.append(buf, std::size_t(n));
            }
            // In "GET /hello HTTP/1.1" the path starts at index 4 and the next space is at 10, so
            // 6 characters are taken.
            std::string path = request.substr(4, request.find(' ', 4) - 4);
            std::string status = "404 Not Found", body = "no such page";
            if (path == "/hello") {
                status = "200 OK";
                body = "{\"games\":[1,2,3]}";
            }
            std::string answer = "HTTP/1.1 " + status + "\r\nContent-Length: " + std::to_string(body.size()) +
                                 "\r\nConnection: close\r\n\r\n" + body;
            ::write(client, answer.data(), answer.size());
            ::close(client);
        }
    }
    int fd_ = -1;
    int port_ = 0;
    // Atomic because the destructor sets it on the test's thread while serve() reads it on its
    // own.
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

class Http : public ::testing::Test {
protected:
    void TearDown() override {
        // The client is stopped first, then one frame delivers answers still queued, and only then
        // is the Director reset. The server is a member and outlives this method, so requests in
        // progress can still finish.
        HttpClient::get().shutdown();
        Director::get().mainLoopStep(1.0f / 60);
        Director::get().reset();
    }
    // Runs frames until the answer has arrived (at most about ten seconds).
    std::optional<HttpResponse> fetch(const std::string& url, std::thread::id* calledOn = nullptr) {
        std::optional<HttpResponse> got;
        HttpClient::get().get(url, [&got, calledOn](const HttpResponse& r) {
            got = r;
            if (calledOn != nullptr) {
                *calledOn = std::this_thread::get_id();
            }
        });
        // The sleep leaves the worker time between frames. The loop ends at the first frame that
        // delivers the answer; on a timeout the result is empty, which callers catch with
        // ASSERT_TRUE.
        for (int i = 0; i < 1000 && !got; ++i) {
            Director::get().mainLoopStep(1.0f / 60);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return got;
    }
    TinyServer server_;
};

} // namespace

TEST_F(Http, AnswerWithBodyArrivesOnTheFrameThread) {
    std::thread::id calledOn;
    auto r = fetch(server_.url("/hello"), &calledOn);
    ASSERT_TRUE(r.has_value());
    EXPECT_TRUE(r->succeeded);
    EXPECT_EQ(r->status, 200);
    EXPECT_EQ(std::string(r->body.begin(), r->body.end()), "{\"games\":[1,2,3]}");
    // fetch() steps the frames on this thread, so equal ids prove the callback did not run on the
    // worker.
    EXPECT_EQ(calledOn, std::this_thread::get_id());
}

TEST_F(Http, NotFoundIsAnAnswerButNoSuccess) {
    auto r = fetch(server_.url("/moregame/none.json"));
    ASSERT_TRUE(r.has_value());
    EXPECT_FALSE(r->succeeded);
    EXPECT_EQ(r->status, 404);
    // The error text is kept for transport failures; a 404 is a complete answer and leaves it
    // empty.
    EXPECT_TRUE(r->error.empty());
}

TEST_F(Http, NoServerGivesATransportError) {
    // A port nobody listens on: bind one, note it, close it.
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    int port = ntohs(addr.sin_port);
    ::close(fd);
    auto r = fetch("http://127.0.0.1:" + std::to_string(port) + "/x");
    ASSERT_TRUE(r.has_value());
    EXPECT_FALSE(r->succeeded);
    // Status 0 means no HTTP answer came at all, which tells this case from a 404.
    EXPECT_EQ(r->status, 0);
    EXPECT_FALSE(r->error.empty());
}

TEST_F(Http, OnlyWebAddressesAreFetched) {
    // A refused address still gets its callback, so a caller waiting for an answer is not left
    // hanging.
    for (const char* url : {"file:///etc/hostname", "ftp://127.0.0.1/x", "not a url"}) {
        auto r = fetch(url);
        ASSERT_TRUE(r.has_value()) << url;
        EXPECT_FALSE(r->succeeded) << url;
        EXPECT_TRUE(r->body.empty()) << url;
    }
}

TEST_F(Http, AnswerPastItsSizeLimitIsDropped) {
    // The body is 17 bytes long, so 17 checks that the limit itself is still allowed, while 8 must
    // drop the whole body and not cut it short.
    for (std::size_t limit : {std::size_t(8), std::size_t(17)}) {
        std::optional<HttpResponse> got;
        HttpLimits limits;
        limits.maxBodyBytes = limit;
        HttpClient::get().get(
            server_.url("/hello"), [&got](const HttpResponse& r) { got = r; }, limits);
        // Used here as a wait: the request is finished when it returns, and the next frame
        // delivers the answer. The second pass of the loop also shows that get() works again after
        // a shutdown.
        HttpClient::get().shutdown();
        Director::get().mainLoopStep(1.0f / 60);
        ASSERT_TRUE(got.has_value());
        const bool fits = limit >= 17; // the body is {"games":[1,2,3]}
        EXPECT_EQ(got->succeeded, fits) << limit;
        EXPECT_EQ(got->body.size(), fits ? 17u : 0u) << limit;
        EXPECT_EQ(got->error, fits ? "" : "answer too large") << limit;
    }
}

TEST_F(Http, WaitingForTheWorkerEndsWhenItIsIdle) {
    EXPECT_TRUE(HttpClient::get().waitIdle(std::chrono::milliseconds(0))) << "nothing asked, nothing to wait for";
    std::optional<long> status;
    HttpClient::get().get(server_.url("/hello"), [&status](const HttpResponse& r) { status = r.status; });
    EXPECT_TRUE(HttpClient::get().waitIdle(std::chrono::seconds(10)));
    // Idle speaks of the worker only. The finished answer stays queued until a frame runs.
    EXPECT_FALSE(status.has_value()) << "the answer waits for the frame";
    Director::get().mainLoopStep(1.0f / 60);
    EXPECT_EQ(status, 200);
}

TEST_F(Http, AnswersComeInTheOrderAsked) {
    std::vector<long> order;
    HttpClient::get().get(server_.url("/hello"), [&order](const HttpResponse& r) { order.push_back(r.status); });
    HttpClient::get().get(server_.url("/nope"), [&order](const HttpResponse& r) { order.push_back(r.status); });
    HttpClient::get().shutdown();
    // Both answers are ready by now, so a single frame must deliver both, and the differing
    // statuses reveal their order.
    Director::get().mainLoopStep(1.0f / 60);
    EXPECT_EQ(order, (std::vector<long>{200, 404}));
}
