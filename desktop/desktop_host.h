#pragma once

#include "desktop/host_language.h"
#include "desktop/host_log.h"
#include "host/host_backend.h"

#include <array>
#include <atomic>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

// One product of the desktop host's shop.
struct DesktopProduct {
    int chips;
    const char* price; // the caption sent by setChargePrices
};

struct DesktopHostSettings {
    // Products 0-4 of the shop, then product 5, the out-of-chips screen's special offer.
    std::array<DesktopProduct, 6> products{{
        {100000, "$0.99"},
        {300000, "$1.99"},
        {1000000, "$4.99"},
        {3000000, "$9.99"},
        {10000000, "$19.99"},
        {500000, "$2.99"},
    }};
    int rewardedVideoChips = 10000;
    // A rewarded video is something a player watches: without this the host only reports the offer.
    bool simulateRewardedVideos = false;
    double creditDelaySeconds = 0.5; // purchases and rewarded videos are credited this much later
    bool privacyOptions = false;     // ump_getConsentOn
    std::set<std::string> missing;   // methods the host pretends not to have
};

// The host application on the desktop. Consent ends at once; purchases (and rewarded videos, when simulated)
// are credited half a second (of the engine clock) later through setCharge / setRewardAd; sign-in and sign-out answer
// with message 103; a capture really captures the frame and answers through bitmapData; doExit ends the
// program; links and store pages are only reported. Every callback comes from a host thread, as on the
// phone.
class DesktopHost : public HostBackend {
public:
    DesktopHost(DesktopHostSettings settings, std::shared_ptr<HostLog> log);

    bool has(std::string_view name, std::string_view signature) override;
    std::optional<HostValue> call(std::string_view name, std::string_view signature,
                                  const std::vector<HostValue>& args) override;

    // Delivers a callback into the game from a new host thread and waits for it; logged. False, with the
    // reason, when the name or the arguments are wrong.
    bool deliverCallback(const std::string& name, const std::vector<HostValue>& args, std::string* error = nullptr);
    // What the phone's host sends when the game starts: the language, then the shop's price captions.
    void sendStartCallbacks(const HostLanguage& language);
    // What the phone's more-games class sends when the game starts: the Android store key, WebP pictures,
    // the country of the language, this app's id and the row layout (NativeMoreSet).
    void sendMoreGamesSettings(const HostLanguage& language);
    // Delivers the answers whose time has come. The harness calls it on the frame thread before each frame.
    void deliverDue();
    // Answers still waiting.
    std::size_t pendingCount() const;

    bool exitRequested() const { return exitRequested_; }
    // The six captions joined by "|", as setChargePrices gets them.
    std::string priceText() const;

private:
    struct Pending {
        double due; // engine clock seconds
        std::string name;
        std::vector<HostValue> args;
    };
    void answerLater(double delay, std::string name, std::vector<HostValue> args);
    void captureAndAnswer(int x, int y, int width, int height);

    DesktopHostSettings settings_;
    std::shared_ptr<HostLog> log_;
    mutable std::mutex pendingLock_;
    std::vector<Pending> pending_;
    std::atomic<bool> exitRequested_{false};
};
