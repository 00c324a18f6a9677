/*
 * Answers the game's calls to its host application and sends callbacks back into the game. call()
 * logs a request and then returns a value at once, queues an answer with answerLater() or just
 * reports it. deliverDue() later takes the answers whose time has come and passes them to
 * deliverCallback(), which runs them on a thread of its own. Captures and the end of the program
 * are posted to the frame thread instead. The queue is guarded by pendingLock_, and its times are
 * those of the engine clock.
 */
#include "desktop/desktop_host.h"

#include "desktop/frame_capture.h"
#include "engine/clock.h"
#include "engine/director.h"
#include "host/host_callbacks.h"
#include "host/messages.h"

#include <algorithm>
#include <iostream>
#include <thread>

namespace {

// Gives 0 both for a missing argument and for one of another type, so a caller cannot tell either
// from a real 0.
long long integerArg(const std::vector<HostValue>& args, std::size_t i) {
    if (i < args.size()) {
        if (const auto* value = std::get_if<long long>(&args[i])) {
            return *value;
        }
    }
    return 0;
}

std::string textArg(const std::vector<HostValue>& args, std::size_t i) {
    if (i < args.size()) {
        if (const auto* value = std::get_if<std::string>(&args[i])) {
            return *value;
        }
    }
    return "";
}

std::string_view callbackSignature(std::string_view name) {
    for (const HostMethod& method : host_callbacks()) {
        if (method.name == name) {
            return method.signature;
        }
    }
    return "";
}

// Arguments are built one by one: lists of variants copied from braces trip the optimiser's
// uninitialised-use warning.
std::vector<HostValue> integers(std::initializer_list<long long> values) {
    std::vector<HostValue> args;
    for (long long v : values) {
        args.emplace_back(std::in_place_type<long long>, v);
    }
    return args;
}

std::vector<HostValue> texts(std::initializer_list<std::string> values) {
    std::vector<HostValue> args;
    for (const std::string& v : values) {
        args.emplace_back(std::in_place_type<std::string>, v);
    }
    return args;
}

} // namespace

DesktopHost::DesktopHost(DesktopHostSettings settings, std::shared_ptr<HostLog> log)
    : settings_(std::move(settings)), log_(log ? std::move(log) : std::make_shared<HostLog>()) {}

bool DesktopHost::has(std::string_view name, std::string_view signature) {
    // The settings win over the method table: a name listed as missing is denied whatever its
    // signature.
    if (settings_.missing.count(std::string(name)) != 0) {
        return false;
    }
    const std::vector<HostMethod>& methods = host_methods();
    return std::any_of(methods.begin(), methods.end(),
                       [&](const HostMethod& method) { return method.name == name && method.signature == signature; });
}

std::optional<HostValue> DesktopHost::call(std::string_view name, std::string_view signature,
                                           const std::vector<HostValue>& args) {
    // Logged before any handling, so requests that are refused or merely reported show up in the
    // log too.
    log_->record("call", name, signature, args);
    if (name == "ump_getConsentProcessEnd") {
        return std::optional<HostValue>(std::in_place, std::in_place_type<bool>,
                                        true); // the desktop asks for no consent
    }
    if (name == "ump_getConsentOn") {
        return std::optional<HostValue>(std::in_place, std::in_place_type<bool>, settings_.privacyOptions);
    }
    if (name == "doCharge") {
        const long long product = integerArg(args, 0);
        // Checked before indexing: with six products, 0 to 5 are valid, and anything else queues
        // no answer.
        if (product < 0 || product >= static_cast<long long>(settings_.products.size())) {
            std::cerr << "[host] there is no product " << product << "\n";
            return std::nullopt;
        }
        // Product 2, for example, queues setCharge with 1000000 chips, half a second ahead with
        // the default settings.
        answerLater(settings_.creditDelaySeconds, "setCharge", integers({settings_.products[product].chips}));
    } else if (name == "doRewardAdOn") {
        if (settings_.simulateRewardedVideos) {
            answerLater(settings_.creditDelaySeconds, "setRewardAd", integers({settings_.rewardedVideoChips}));
        } else {
            std::cerr << "[host] a rewarded video is offered; nobody watches it here (--host-rewards plays one)\n";
        }
    } else if (name == "doLogin" || name == "doLogout") {
        // Even a delay of 0 goes through the queue, so the game gets its answer from a later
        // deliverDue() and not from inside this call.
        answerLater(0, "setGooPlayMessage", integers({kMsgSignIn, name == "doLogin" ? 1 : 0}));
    } else if (name == "doCaptureScreen") {
        const int x = static_cast<int>(integerArg(args, 0));
        const int y = static_cast<int>(integerArg(args, 1));
        const int w = static_cast<int>(integerArg(args, 2));
        const int h = static_cast<int>(integerArg(args, 3));
        // The pixels belong to the frame thread; the capture runs there after the frame is drawn.
        eng::Director::get().runOnFrameThread([this, x, y, w, h] { captureAndAnswer(x, y, w, h); });
    } else if (name == "doExit") {
        // The flag is set on whichever thread made the call, hence atomic; the director is ended
        // on the frame thread.
        exitRequested_ = true;
        eng::Director::get().runOnFrameThread([] { eng::Director::get().end(); });
    } else if (name == "doGameCall") {
        std::cerr << "[host] store page of " << textArg(args, 0) << "\n";
    } else if (name == "doHomepageCall") {
        std::cerr << "[host] the maker's home page\n";
    } else if (name == "doFacebookVelstra") {
        std::cerr << "[host] the maker's social page\n";
    } else if (name == "doYoutubeVelstra") {
        std::cerr << "[host] the maker's video channel\n";
    } else if (name == "doEtcLink") {
        std::cerr << "[host] the extra link\n";
    } else if (name == "doReward") {
        std::cerr << "[host] customer service for user " << textArg(args, 0) << "\n";
    }
    return std::nullopt;
}

bool DesktopHost::deliverCallback(const std::string& name, const std::vector<HostValue>& args, std::string* error) {
    bool delivered = false;
    std::string why;
    // The thread writes delivered and why by reference, and join() makes both readable here. The
    // caller is blocked meanwhile, so a handler that waited for the calling thread would never
    // return.
    std::thread hostThread([&] { delivered = deliver_host_callback(name, args, &why); });
    hostThread.join();
    if (!delivered) {
        if (error != nullptr) {
            *error = why;
        }
        return false;
    }
    // Reached for accepted callbacks only; a rejected one leaves its reason in error but no log
    // entry.
    log_->record("callback", name, callbackSignature(name), args);
    return true;
}

void DesktopHost::sendStartCallbacks(const HostLanguage& language) {
    deliverCallback("setCountryLang", texts({language.code, language.locale}));
    deliverCallback("setChargePrices", texts({priceText()}));
}

void DesktopHost::sendMoreGamesSettings(const HostLanguage& language) {
    std::vector<HostValue> args =
        texts({"AOS_PACKAGE", "webp", host_country(language), "com.velstra.lumaro", "velstra"});
    args.emplace_back(std::in_place_type<long long>, 0LL); // orientation: rows
    args.emplace_back(std::in_place_type<long long>, 0LL); // the first ask may offer the screen
    deliverCallback("NativeMoreSet", args);
}

void DesktopHost::answerLater(double delay, std::string name, std::vector<HostValue> args) {
    std::lock_guard guard(pendingLock_);
    pending_.push_back({eng::Clock::get().monotonicSeconds() + delay, std::move(name), std::move(args)});
}

// Splits the queue under the lock and delivers after releasing it. A handler that calls back into
// the host can reach answerLater(), which takes the same lock on another thread while this one
// waits in join(); holding it here would then hang both. Answers queued during delivery stay for
// the next call.
void DesktopHost::deliverDue() {
    std::vector<Pending> due;
    {
        std::lock_guard guard(pendingLock_);
        // The allowance of 1e-9 below keeps rounding in the sum of time and delay from pushing an
        // answer back to a later call.
        const double now = eng::Clock::get().monotonicSeconds();
        // Kept in the order they were asked for.
        auto firstLater = std::stable_partition(pending_.begin(), pending_.end(),
                                                [now](const Pending& p) { return p.due <= now + 1e-9; });
        due.assign(std::make_move_iterator(pending_.begin()), std::make_move_iterator(firstLater));
        pending_.erase(pending_.begin(), firstLater);
    }
    for (const Pending& answer : due) {
        std::string why;
        if (!deliverCallback(answer.name, answer.args, &why)) {
            std::cerr << "[host] " << why << "\n";
        }
    }
}

std::size_t DesktopHost::pendingCount() const {
    std::lock_guard guard(pendingLock_);
    return pending_.size();
}

std::string DesktopHost::priceText() const {
    std::string text;
    for (std::size_t i = 0; i < settings_.products.size(); ++i) {
        if (i > 0) {
            text += '|';
        }
        text += settings_.products[i].price;
    }
    return text;
}

// Runs on the frame thread. When there is no picture nothing is queued, so the game gets no
// bitmapData for that request.
void DesktopHost::captureAndAnswer(int x, int y, int width, int height) {
    std::vector<std::uint8_t> png = capture_frame_png(x, y, width, height);
    if (png.empty()) {
        std::cerr << "[host] nothing to capture at " << x << "," << y << " " << width << "x" << height << "\n";
        return;
    }
    // The string serves as a byte container: PNG data can hold zero bytes, so the length comes
    // from the string's size and is sent again as the second argument.
    std::vector<HostValue> args = texts({std::string(png.begin(), png.end())});
    args.emplace_back(std::in_place_type<long long>, static_cast<long long>(png.size()));
    answerLater(0, "bitmapData", std::move(args));
}
