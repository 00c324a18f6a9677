#pragma once

#include "host/host_backend.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// A host that has every method and records every call; a query left unanswered reads as false.
class RecordingHost : public HostBackend {
public:
    bool has(std::string_view, std::string_view) override { return true; }
    std::optional<HostValue> call(std::string_view name, std::string_view signature,
                                  const std::vector<HostValue>& args) override {
        calls.push_back({std::string(name), std::string(signature), args});
        return std::nullopt;
    }
    int count(std::string_view name) const {
        return static_cast<int>(
            std::count_if(calls.begin(), calls.end(), [&](const HostCall& c) { return c.name == name; }));
    }
    // The first argument of every call of that name, in order.
    std::vector<long long> firstArgs(std::string_view name) const {
        std::vector<long long> values;
        for (const HostCall& c : calls)
            if (c.name == name && !c.args.empty())
                values.push_back(std::get<long long>(c.args[0]));
        return values;
    }

    std::vector<HostCall> calls;
};
