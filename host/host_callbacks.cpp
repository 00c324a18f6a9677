/*
 * Takes the host's calls and turns them into changes of the player state, messages, or data for
 * the app's receivers. State changes and receiver calls are wrapped as effects and go through the
 * frame poster; credits take the poster along to host_credit, and messages enter their queue
 * directly. Effects own copies of what they need, since they may run after the host's call has
 * returned. One mutex guards the poster and the receivers.
 */
#include "host/host_callbacks.h"

#include "host/charge_prices.h"
#include "host/host_credits.h"
#include "host/languages.h"
#include "host/messages.h"
#include "state/coach_setting.h"
#include "state/player_state.h"

#include <algorithm>
#include <mutex>
#include <utility>

namespace {

// Held only while a hook is copied or replaced, not while one runs: a hook that sets another hook
// or causes a further callback would otherwise lock this non-recursive mutex twice.
std::mutex g_hooksLock;
std::function<void(std::function<void()>)> g_framePoster;
std::function<void(std::vector<std::uint8_t>)> g_bitmapReceiver;
std::function<void(const MoreGamesSettings&)> g_moreSettingsReceiver;
std::function<void(const std::string&)> g_installedReceiver;

// Runs an effect on the frame thread, or at once when no poster is set.
void onFrameThread(std::function<void()> effect) {
    std::function<void(std::function<void()>)> post;
    {
        std::lock_guard<std::mutex> lock(g_hooksLock);
        post = g_framePoster;
    }
    if (post) {
        post(std::move(effect));
    } else {
        effect();
    }
}

// Hands over the poster instead of posting, because the choice between queueing and crediting at
// once belongs to host_credit; the poster may be empty.
void credit(HostCredit kind, int chips) {
    std::function<void(std::function<void()>)> post;
    {
        std::lock_guard<std::mutex> lock(g_hooksLock);
        post = g_framePoster;
    }
    host_credit(kind, chips, post);
}

} // namespace

void host_set_frame_poster(std::function<void(std::function<void()>)> post) {
    {
        std::lock_guard<std::mutex> lock(g_hooksLock);
        g_framePoster = std::move(post);
    }
    host_credits_enter_foreground(); // a new frame loop starts in the foreground
}

void host_set_bitmap_receiver(std::function<void(std::vector<std::uint8_t>)> receive) {
    std::lock_guard<std::mutex> lock(g_hooksLock);
    g_bitmapReceiver = std::move(receive);
}

void host_set_more_games_receivers(std::function<void(const MoreGamesSettings&)> settings,
                                   std::function<void(const std::string&)> installed) {
    std::lock_guard<std::mutex> lock(g_hooksLock);
    g_moreSettingsReceiver = std::move(settings);
    g_installedReceiver = std::move(installed);
}

void setCountryLang(const std::string& languageCode, const std::string& localeText) {
    std::int8_t language = language_for(languageCode, localeText);
    // The queue is emptied here, in the order of the host's calls, so a sign-in message the host sends right
    // after the language is not lost when the language change reaches the frame thread later.
    clearMessages();
    onFrameThread([language] { ex_cLanguage = language; });
}

void setMyMoney(long long cloudBalance) {
    if (cloudBalance < 0) {
        return; // no balance is below zero; the stored one stays
    }
    onFrameThread([cloudBalance] { ex_lCloudMoney = cloudBalance; });
}

void setChargePrices(const std::string& priceText) {
    if (priceText.empty()) {
        return;
    }
    onFrameThread([priceText] { parse_charge_prices(priceText, ex_szChargeMoney); });
}

void setGooPlayMessage(int kind, int value) {
    // A kind or value of 300 becomes 44, and 200 becomes -56, as the kept byte is signed.
    setMessage(static_cast<std::int8_t>(kind & 0xFF), static_cast<std::int8_t>(value & 0xFF));
}

void setCharge(int chips) {
    credit(HostCredit::Charge, chips);
}

void setReward(int chips) {
    credit(HostCredit::Reward, chips);
}

void setRewardAd(int chips) {
    credit(HostCredit::RewardAd, chips);
}

void setPushFlag(int flag) {
    onFrameThread([flag] { ex_cPushflag = static_cast<std::int8_t>(flag & 0xFF); });
}

void setCoach(int on) {
    // The whole number is tested, not its low byte as in setPushFlag: 256 turns the coach on but
    // would store 0 as a push flag.
    onFrameThread([on] { set_coach_on(on != 0); });
}

void bitmapData(const std::string& bytes, int length) {
    // Tested before the cast below, where a negative length would become a huge count and take the
    // whole array.
    if (length <= 0) {
        return;
    }
    // A length beyond the array is the host's mistake; only the bytes that exist are taken.
    std::size_t count = std::min<std::size_t>(static_cast<std::size_t>(length), bytes.size());
    std::vector<std::uint8_t> picture(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(count));
    // Mutable so that the picture can be moved on to the receiver instead of copied; the effect is
    // therefore good for one run.
    onFrameThread([picture = std::move(picture)]() mutable {
        std::function<void(std::vector<std::uint8_t>)> receive;
        {
            // Looked up when the effect runs, so a receiver set or removed after the host's call
            // still counts.
            std::lock_guard<std::mutex> lock(g_hooksLock);
            receive = g_bitmapReceiver;
        }
        if (receive) {
            receive(std::move(picture));
        }
    });
}

void NativeMoreSet(const std::string& storeKey, const std::string& pictureType, const std::string& country,
                   const std::string& ownId, const std::string& extra, int orientation, int noFirstOffer) {
    // Filled by position: the five texts must follow the order of the struct's fields, as swapping
    // two would still compile.
    MoreGamesSettings settings{storeKey, pictureType, country, ownId, extra, orientation, noFirstOffer};
    onFrameThread([settings = std::move(settings)] {
        std::function<void(const MoreGamesSettings&)> receive;
        {
            std::lock_guard<std::mutex> lock(g_hooksLock);
            receive = g_moreSettingsReceiver;
        }
        if (receive) {
            // The reference is to the effect's own copy, so a receiver that keeps the settings
            // must copy them.
            receive(settings);
        }
    });
}

void NativeInstallPackage(const std::string& packageId) {
    onFrameThread([packageId] {
        std::function<void(const std::string&)> receive;
        {
            std::lock_guard<std::mutex> lock(g_hooksLock);
            receive = g_installedReceiver;
        }
        if (receive) {
            receive(packageId);
        }
    });
}
