/*
 * Routes the game's calls to whichever host implementation is installed. One shared pointer holds
 * it; host_call takes its own reference, asks whether the method exists and then runs it. The
 * mutex covers only the pointer, so the calls themselves run unlocked and a backend has to cope
 * with calls from several threads if the game makes them.
 */
#include "host/host_backend.h"

#include <mutex>
#include <utility>

namespace {

std::mutex g_backendLock;
std::shared_ptr<HostBackend> g_backend;

} // namespace

const std::vector<HostMethod>& host_methods() {
    static const std::vector<HostMethod> methods = {
        {"doMyMoney", "(J)V"},
        {"doGradeChange", "(B)V"},
        {"doLogin", "()V"},
        {"doLogout", "()V"},
        {"doLeaderboards", "()V"},
        {"doAchievement", "()V"},
        {"doTitle", "()V"},
        {"doCharge", "(I)V"},
        {"doReward", "(Ljava/lang/String;)V"},
        {"doGameCall", "(Ljava/lang/String;)V"},
        {"doHomepageCall", "()V"},
        {"doFacebookVelstra", "()V"},
        {"doYoutubeVelstra", "()V"},
        {"doEtcLink", "()V"},
        {"doBlackjack", "(BB)V"},
        {"doBaccaratResult", "(BB)V"},
        {"doVideoPokerResult", "(BB)V"},
        {"doRouletteResult", "(B)V"},
        {"doSlotmachineResult", "(B)V"},
        {"doBannerAdOff", "()V"},
        {"doMiddleAdOn", "()V"},
        {"doMiddleAdOff", "()V"},
        {"doFullAdOn", "()V"},
        {"doRewardAdOn", "()V"},
        {"doExit", "()V"},
        {"doCaptureScreen", "(IIIIII)V"},
        {"ump_consentRequest", "()V"},
        {"ump_getConsentProcessEnd", "()Z"},
        {"ump_getConsentOn", "()Z"},
        {"ump_showPrivacyOptions", "()V"},
    };
    return methods;
}

// The assignment drops the old backend while the lock is held. If that was the last reference, its
// destructor runs here and must not call host_backend or set_host_backend, since the mutex is not
// recursive.
void set_host_backend(std::shared_ptr<HostBackend> backend) {
    std::lock_guard<std::mutex> lock(g_backendLock);
    g_backend = std::move(backend);
}

std::shared_ptr<HostBackend> host_backend() {
    std::lock_guard<std::mutex> lock(g_backendLock);
    return g_backend;
}

std::optional<HostValue> host_call(std::string_view name, std::string_view signature,
                                   const std::vector<HostValue>& args) {
    // The backend is held for the call, so replacing it meanwhile from another thread is safe.
    std::shared_ptr<HostBackend> backend = host_backend();
    // Skipped calls and void methods that ran both give an empty result, so callers cannot tell
    // them apart.
    if (!backend || !backend->has(name, signature)) {
        return std::nullopt;
    }
    return backend->call(name, signature, args);
}
