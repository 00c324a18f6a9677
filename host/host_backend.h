#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// The host application seen from the game: static methods called by name and type descriptor, the way the
// phone's native-method interface finds them. A backend answers whether it has a method and runs a call; the
// phone bridge, the desktop host and test recorders implement it.

// One argument or result. Integers of every width ("B", "I", "J") travel as long long, byte arrays and strings
// ("[B", "Ljava/lang/String;") as std::string, "Z" as bool.
using HostValue = std::variant<long long, double, std::string, bool>;

struct HostMethod {
    std::string_view name;
    std::string_view signature; // type descriptor, e.g. "(J)V"
};

// One call as made, for logs and recordings.
struct HostCall {
    std::string name;
    std::string signature;
    std::vector<HostValue> args;
    bool operator==(const HostCall&) const = default;
};

// The host class whose static methods are called.
inline constexpr std::string_view kHostClassName = "com/velstra/lumaro/LumaroActivity";

class HostBackend {
public:
    virtual ~HostBackend() = default;
    // Whether the host has this method with this descriptor; asked before every call.
    virtual bool has(std::string_view name, std::string_view signature) = 0;
    // Runs a call the backend has. Returns the result of a non-void method ("()Z" gives a bool), else nothing.
    virtual std::optional<HostValue> call(std::string_view name, std::string_view signature,
                                          const std::vector<HostValue>& args) = 0;
};

// Every host method the game calls, in the order of the host table.
const std::vector<HostMethod>& host_methods();

// The backend in use; none by default, and then every call is skipped. Safe to call from any thread.
void set_host_backend(std::shared_ptr<HostBackend> backend);
std::shared_ptr<HostBackend> host_backend();

// Calls a method by name and descriptor. Skipped (nothing returned) when there is no backend or the backend
// lacks the method.
std::optional<HostValue> host_call(std::string_view name, std::string_view signature,
                                   const std::vector<HostValue>& args = {});
