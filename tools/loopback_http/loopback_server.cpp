/*
 * Listens on a loopback port and gives each accepted connection its own thread, which reads one
 * request head, records its path, looks up an answer and writes it back before closing. The
 * listening thread starts in the constructor, and stop() ends it before joining the connection
 * threads. One mutex guards the answer table, the folder, the request log and the stop flag,
 * because callers may change or read them while connections are being served.
 */
#include "tools/loopback_http/loopback_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace loopback {

namespace {

const char* reason(int status) {
    switch (status) {
        case 200:
            return "OK";
        case 301:
            return "Moved Permanently";
        case 302:
            return "Found";
        case 404:
            return "Not Found";
        case 500:
            return "Internal Server Error";
        default:
            return "Status";
    }
}

bool endsWith(const std::string& text, const std::string& suffix) {
    // The size test comes first because the unsigned subtraction would wrap for a text shorter
    // than the suffix.
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

std::string contentType(const std::string& path) {
    if (endsWith(path, ".json")) {
        return "application/json";
    }
    if (endsWith(path, ".webp")) {
        return "image/webp";
    }
    if (endsWith(path, ".png")) {
        return "image/png";
    }
    return "application/octet-stream";
}

// The peer may hang up in the middle (a client that stops reading past its size limit): no SIGPIPE.
void sendAll(int fd, const std::string& data) {
    std::size_t sent = 0;
    // send() may take only part of the data, so the loop goes on from the first unsent byte. An
    // error drops the rest silently.
    while (sent < data.size()) {
        ssize_t n = ::send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) {
            return;
        }
        sent += std::size_t(n);
    }
}

// The request line's path, without a query; "" when the request is not a GET.
std::string requestPath(const std::string& request) {
    if (request.rfind("GET ", 0) != 0) {
        return "";
    }
    // The target runs from index 4 to the next space: "GET /a.json?v=2 HTTP/1.1" gives
    // "/a.json?v=2", and the next line cuts it to "/a.json". With no second space the length is
    // still huge, so the rest of the text is taken.
    std::string target = request.substr(4, request.find(' ', 4) - 4);
    return target.substr(0, target.find('?'));
}

std::string replaceAll(std::string text, const std::string& from, const std::string& to) {
    // The search resumes after the inserted text, so a replacement that contains `from` is not
    // expanded again. `from` must not be empty.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

} // namespace

Server::Server(int port) {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd_ < 0) {
        return;
    }
    int yes = 1;
    ::setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(static_cast<std::uint16_t>(port));
    socklen_t len = sizeof addr;
    // getsockname() overwrites addr with the port really bound, which is the only way to learn it
    // when port 0 was asked for.
    if (::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(fd_, 16) != 0 ||
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
        ::close(fd_);
        // listening() reads this -1 as failure, and stop() then has no socket to close.
        fd_ = -1;
        return;
    }
    port_ = ntohs(addr.sin_port);
    // Started last, since the new thread reads fd_ and its answers use port_, both without the
    // lock.
    acceptor_ = std::thread([this] { acceptLoop(); });
}

Server::~Server() {
    stop();
}

std::string Server::base() const {
    return "http://127.0.0.1:" + std::to_string(port_);
}

void Server::answer(const std::string& path, Answer answer) {
    std::lock_guard<std::mutex> guard(lock_);
    // A second answer for the same path replaces the first. Requests are matched without their
    // query, so a key containing '?' is never found.
    answers_[path] = std::move(answer);
}

void Server::serveFolder(std::filesystem::path folder) {
    std::lock_guard<std::mutex> guard(lock_);
    folder_ = std::move(folder);
}

int Server::requestCount(const std::string& path) const {
    std::lock_guard<std::mutex> guard(lock_);
    // Requests that are not GETs are logged as "", so asking for "" counts those.
    return static_cast<int>(std::count(requests_.begin(), requests_.end(), path));
}

std::vector<std::string> Server::requests() const {
    std::lock_guard<std::mutex> guard(lock_);
    return requests_;
}

void Server::stop() {
    {
        // The lock covers only the flag. Connection threads need the same lock to finish, so
        // holding it during the joins below would deadlock.
        std::lock_guard<std::mutex> guard(lock_);
        if (stopping_) {
            return;
        }
        stopping_ = true;
    }
    stopped_.notify_all();
    if (fd_ >= 0) {
        ::shutdown(fd_, SHUT_RDWR);
        ::close(fd_);
    }
    // No thread exists to join when the constructor failed to listen.
    if (acceptor_.joinable()) {
        acceptor_.join();
    }
    // No new connection starts once the acceptor has ended.
    for (std::thread& connection : connections_) {
        connection.join();
    }
    connections_.clear();
}

void Server::acceptLoop() {
    while (true) {
        int client = ::accept(fd_, nullptr, nullptr);
        // This is also how stop() gets the thread out: shutting the listening socket down makes
        // the blocked accept() fail.
        if (client < 0) {
            return;
        }
        std::lock_guard<std::mutex> guard(lock_);
        if (stopping_) {
            ::close(client);
            return;
        }
        connections_.emplace_back([this, client] { handle(client); });
    }
}

Answer Server::answerFor(const std::string& path) const {
    std::lock_guard<std::mutex> guard(lock_);
    // The table wins over the folder, so a set answer can stand in for a file that exists. The
    // answer is returned by value and is used after the lock is released.
    if (auto it = answers_.find(path); it != answers_.end()) {
        return it->second;
    }
    Answer missing{404, "no such page", {}, false, false};
    if (folder_.empty() || path.empty() || path[0] != '/') {
        return missing;
    }
    // Normalising folds inner ".." parts, so any that remain stand at the front: "/a/../b.png"
    // becomes "b.png", while "/a/../../b.png" becomes "../b.png" and is refused below.
    const std::filesystem::path relative = std::filesystem::path(path.substr(1)).lexically_normal();
    // "/" leaves an empty path, and "//x" leaves the absolute "/x", which would replace folder_
    // when joined to it.
    if (relative.empty() || relative.is_absolute() || *relative.begin() == "..") {
        return missing;
    }
    std::ifstream in(folder_ / relative, std::ios::binary);
    if (!in || std::filesystem::is_directory(folder_ / relative)) {
        return missing;
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    Answer found;
    found.body = bytes.str();
    if (endsWith(path, ".json")) {
        // base() takes no lock, so it can be called while lock_ is held. The replacement precedes
        // the length header, which therefore counts the expanded text.
        found.body = replaceAll(found.body, "@BASE@", base());
    }
    found.headers.emplace_back("Content-Type", contentType(path));
    return found;
}

void Server::handle(int client) {
    // A client that never finishes its request does not hold the server.
    timeval limit{5, 0};
    ::setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    std::string request;
    char buffer[2048];
    while (request.find("\r\n\r\n") == std::string::npos && request.size() < 65536) {
        ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
        if (n <= 0) {
            // A timeout, a hang-up and an error all end the reading, and whatever has arrived is
            // still parsed and logged.
            break;
        }
        request.append(buffer, std::size_t(n));
    }
    const std::string path = requestPath(request);
    {
        std::lock_guard<std::mutex> guard(lock_);
        // Logged before anything is sent, so a client that has its answer is already counted.
        requests_.push_back(path);
    }
    const Answer answer = answerFor(path);
    if (answer.stall) {
        std::unique_lock<std::mutex> guard(lock_);
        // The wait releases lock_, and testing the flag first means a stop() that came earlier is
        // not missed.
        stopped_.wait(guard, [this] { return stopping_; });
        ::close(client);
        return;
    }
    std::string head = "HTTP/1.1 " + std::to_string(answer.status) + " " + reason(answer.status) + "\r\n";
    for (const auto& [name, value] : answer.headers) {
        head += name + ": " + value + "\r\n";
    }
    if (!answer.noLength) {
        head += "Content-Length: " + std::to_string(answer.body.size()) + "\r\n";
    }
    head += "Connection: close\r\n\r\n";
    sendAll(client, head + answer.body);
    ::shutdown(client, SHUT_WR);
    ::close(client);
}

} // namespace loopback
