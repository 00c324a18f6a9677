/*
 * Provides the host used by the tests: it answers whether a method exists, keeps a list of the
 * calls it receives and returns prepared answers. has() and call() work independently, so call()
 * records even a method listed as missing; leaving it out is up to the caller.
 */
#pragma once

#include "host/host_backend.h"

#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

// A host that has every method of the game's table except the ones named missing, records each call and answers
// "()Z" queries from a table (false when not set).
class RecordingBackend : public HostBackend {
public:
    std::set<std::string> missing;
    std::map<std::string, HostValue> answers;

    bool has(std::string_view name, std::string_view signature) override {
        // Checked before the table, so a test can take away a method the table does list.
        if (missing.count(std::string(name)) != 0) {
            return false;
        }
        for (const HostMethod& method : host_methods()) {
            if (method.name == name && method.signature == signature) {
                return true;
            }
        }
        return false;
    }

    std::optional<HostValue> call(std::string_view name, std::string_view signature,
                                  const std::vector<HostValue>& args) override {
        std::lock_guard<std::mutex> lock(lock_);
        calls_.push_back({std::string(name), std::string(signature), args});
        // A prepared answer wins over the default and is returned whatever its type, which lets a
        // test feed a query a wrong one.
        auto answer = answers.find(std::string(name));
        if (answer != answers.end()) {
            return answer->second;
        }
        if (signature == "()Z") {
            return HostValue(false);
        }
        return std::nullopt;
    }

    // Returns a copy taken under the lock, so the caller can walk it while other threads add
    // calls.
    std::vector<HostCall> calls() const {
        std::lock_guard<std::mutex> lock(lock_);
        return calls_;
    }

    std::vector<HostCall> callsNamed(const std::string& name) const {
        std::vector<HostCall> found;
        // Goes through calls() without locking here, because the mutex is not recursive.
        for (const HostCall& call : calls()) {
            if (call.name == name) {
                found.push_back(call);
            }
        }
        return found;
    }

private:
    mutable std::mutex lock_;
    std::vector<HostCall> calls_;
};
