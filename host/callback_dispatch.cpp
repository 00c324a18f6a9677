/*
 * Runs a host callback from its name and a list of variant values. One static table pairs each
 * name and descriptor with a function that unpacks the values into the typed call. Delivery finds
 * the row by name, checks the values against its descriptor and only then runs that function, so
 * the unpacking has no checks of its own. The public list of callbacks is built from the same
 * table and cannot drift from it.
 */
#include "host/host_callbacks.h"

#include <algorithm>
#include <limits>

namespace {

using Args = std::vector<HostValue>;

// The descriptor and the function must agree on the number and kinds of arguments: the check reads
// only the descriptor, while the function indexes the values by itself.
struct CallbackEntry {
    HostMethod method;
    void (*deliver)(const Args& args);
};

// Relies on argumentsMatch having passed: the index is not checked, and std::get throws
// std::bad_variant_access on another alternative.
long long integerAt(const Args& args, std::size_t i) {
    return std::get<long long>(args[i]);
}
int intAt(const Args& args, std::size_t i) {
    return static_cast<int>(integerAt(args, i));
}
const std::string& bytesAt(const Args& args, std::size_t i) {
    return std::get<std::string>(args[i]);
}

const std::vector<CallbackEntry>& entries() {
    static const std::vector<CallbackEntry> table = {
        {{"setCountryLang", "([B[B)V"}, [](const Args& a) { setCountryLang(bytesAt(a, 0), bytesAt(a, 1)); }},
        {{"setMyMoney", "(J)V"}, [](const Args& a) { setMyMoney(integerAt(a, 0)); }},
        {{"setChargePrices", "([B)V"}, [](const Args& a) { setChargePrices(bytesAt(a, 0)); }},
        {{"setGooPlayMessage", "(II)V"}, [](const Args& a) { setGooPlayMessage(intAt(a, 0), intAt(a, 1)); }},
        {{"setCharge", "(I)V"}, [](const Args& a) { setCharge(intAt(a, 0)); }},
        {{"setReward", "(I)V"}, [](const Args& a) { setReward(intAt(a, 0)); }},
        {{"setRewardAd", "(I)V"}, [](const Args& a) { setRewardAd(intAt(a, 0)); }},
        {{"setPushFlag", "(I)V"}, [](const Args& a) { setPushFlag(intAt(a, 0)); }},
        {{"setCoach", "(I)V"}, [](const Args& a) { setCoach(intAt(a, 0)); }},
        {{"bitmapData", "([BI)V"}, [](const Args& a) { bitmapData(bytesAt(a, 0), intAt(a, 1)); }},
        {{"NativeMoreSet",
          "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;II)V"},
         [](const Args& a) {
             NativeMoreSet(bytesAt(a, 0), bytesAt(a, 1), bytesAt(a, 2), bytesAt(a, 3), bytesAt(a, 4), intAt(a, 5),
                           intAt(a, 6));
         }},
        {{"NativeInstallPackage", "(Ljava/lang/String;)V"}, [](const Args& a) { NativeInstallPackage(bytesAt(a, 0)); }},
    };
    return table;
}

bool argumentsMatch(std::string_view signature, const Args& args, std::string& why) {
    std::string kinds = parameterKinds(signature);
    if (kinds.size() != args.size()) {
        why = "expects " + std::to_string(kinds.size()) + " arguments, got " + std::to_string(args.size());
        return false;
    }
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (kinds[i] == 'B') {
            if (!std::holds_alternative<std::string>(args[i])) {
                why = "argument " + std::to_string(i + 1) + " must be a text";
                return false;
            }
            continue;
        }
        if (!std::holds_alternative<long long>(args[i])) {
            why = "argument " + std::to_string(i + 1) + " must be an integer";
            return false;
        }
        long long value = std::get<long long>(args[i]);
        // A 'J' skips this test because it travels as the full long long; for an 'I', 2147483648
        // is refused.
        if (kinds[i] == 'I' && (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())) {
            why = "argument " + std::to_string(i + 1) + " does not fit a 32-bit integer";
            return false;
        }
    }
    return true;
}

} // namespace

std::string parameterKinds(std::string_view signature) {
    std::string kinds;
    // Starts past the '('. In "([BI)V" the '[' adds 'B' and skips the one-letter element type,
    // then 'I' is copied, giving "BI".
    for (std::size_t i = 1; i < signature.size() && signature[i] != ')'; ++i) {
        if (signature[i] == '[') {
            kinds += 'B';
            ++i;
        } else if (signature[i] == 'L') {
            kinds += 'B';
            // Stops on the ';', which the loop then steps over. With no ';' the npos is cut to the
            // size, since adding one to npos would wrap to 0 and start the scan again.
            i = std::min(signature.find(';', i), signature.size());
        } else {
            kinds += signature[i];
        }
    }
    return kinds;
}

const std::vector<HostMethod>& host_callbacks() {
    static const std::vector<HostMethod> methods = [] {
        std::vector<HostMethod> list;
        for (const CallbackEntry& entry : entries()) {
            list.push_back(entry.method);
        }
        return list;
    }();
    return methods;
}

bool deliver_host_callback(const std::string& name, const std::vector<HostValue>& args, std::string* error) {
    // The name alone picks the row and the first match decides, so names must be unique in the
    // table.
    for (const CallbackEntry& entry : entries()) {
        if (entry.method.name != name) {
            continue;
        }
        std::string why;
        if (!argumentsMatch(entry.method.signature, args, why)) {
            if (error != nullptr) {
                *error = name + std::string(entry.method.signature) + ": " + why;
            }
            return false;
        }
        // With a frame poster set, the effect may still be waiting for the frame thread when this
        // returns true.
        entry.deliver(args);
        return true;
    }
    if (error != nullptr) {
        *error = "unknown host callback: " + name;
    }
    return false;
}
