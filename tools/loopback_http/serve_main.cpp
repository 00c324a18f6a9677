// lumaro-serve FOLDER [--port N] [--redirect PATH=URL]... [--stall PATH]...
//
// Serves the files of FOLDER on 127.0.0.1 until it is interrupted; the first line on standard output is the
// address, e.g. "http://127.0.0.1:8123/". --redirect answers a path with a redirect to URL, --stall answers
// a path never, so that a hostile server can be played on the desktop too.

#include "tools/loopback_http/loopback_server.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

int usage() {
    std::fprintf(stderr, "usage: lumaro-serve FOLDER [--port N] [--redirect PATH=URL]... [--stall PATH]...\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    std::string folder;
    int port = 0;
    std::vector<std::pair<std::string, loopback::Answer>> answers;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--port" && i + 1 < argc) {
            port = std::atoi(argv[++i]);
        } else if (arg == "--redirect" && i + 1 < argc) {
            const std::string rule = argv[++i];
            const std::size_t eq = rule.find('=');
            if (eq == std::string::npos) {
                return usage();
            }
            loopback::Answer redirect;
            redirect.status = 302;
            redirect.headers.emplace_back("Location", rule.substr(eq + 1));
            answers.emplace_back(rule.substr(0, eq), redirect);
        } else if (arg == "--stall" && i + 1 < argc) {
            loopback::Answer stall;
            stall.stall = true;
            answers.emplace_back(argv[++i], stall);
        } else if (!arg.empty() && arg[0] != '-' && folder.empty()) {
            folder = arg;
        } else {
            return usage();
        }
    }
    if (folder.empty()) {
        return usage();
    }

    // The signals are taken by sigwait below, not by a handler.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    loopback::Server server(port);
    if (!server.listening()) {
        std::fprintf(stderr, "lumaro-serve: cannot listen on 127.0.0.1:%d\n", port);
        return 1;
    }
    server.serveFolder(folder);
    for (auto& [path, answer] : answers) {
        server.answer(path, answer);
    }
    std::printf("%s/\n", server.base().c_str());
    std::fflush(stdout);

    int signal = 0;
    sigwait(&stopSignals, &signal);
    server.stop();
    std::fprintf(stderr, "lumaro-serve: %zu requests served\n", server.requests().size());
    return 0;
}
