#pragma once

#include <condition_variable>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace loopback {

// What the server sends for one path.
struct Answer {
    int status = 200;
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers; // extra header lines, e.g. {"Location", "..."}
    bool stall = false;    // reads the request and then sends nothing until the server stops
    bool noLength = false; // no Content-Length: the body ends when the connection closes
};

// An HTTP/1.1 server on 127.0.0.1 that answers GET requests from a table of paths and, for other paths, from
// the files of a folder. Every connection gets its own thread and is closed after one answer. In served
// ".json" files the text "@BASE@" becomes the server's own address, so a catalogue can name its other files.
class Server {
public:
    // Port 0 takes any free port.
    explicit Server(int port = 0);
    ~Server();
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    bool listening() const { return fd_ >= 0; }
    int port() const { return port_; }
    // "http://127.0.0.1:PORT"
    std::string base() const;

    void answer(const std::string& path, Answer answer);
    void serveFolder(std::filesystem::path folder);

    // How often a path was asked for, and every path asked for in order.
    int requestCount(const std::string& path) const;
    std::vector<std::string> requests() const;

    // Closes the socket, wakes stalled answers and waits for every connection's thread.
    void stop();

private:
    void acceptLoop();
    void handle(int client);
    Answer answerFor(const std::string& path) const;

    int fd_ = -1;
    int port_ = 0;
    mutable std::mutex lock_;
    std::condition_variable stopped_;
    bool stopping_ = false;
    std::map<std::string, Answer> answers_;
    std::filesystem::path folder_;
    std::vector<std::string> requests_;
    std::vector<std::thread> connections_;
    std::thread acceptor_;
};

} // namespace loopback
