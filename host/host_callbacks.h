#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "host/host_backend.h"

// The host's calls into the game. They may arrive on any host thread. Each one that changes the player state is
// carried over to the frame thread through the frame poster and applied there between two frames, except the
// credits of chips while the game is in the background, which are applied at once (host/host_credits.h); the
// message queue is thread-safe and is touched at once. With no poster set (unit tests) every effect applies at
// once.
// Byte arrays and strings arrive as std::string (any bytes, zeros included).

// The app plugs in the engine's frame-thread queue (Director::runOnFrameThread); its frames start in the
// foreground.
void host_set_frame_poster(std::function<void(std::function<void()>)> post);

// Where a captured screen picture goes (the screen-capture manager of the app): called on the frame thread with
// the encoded bytes. Without a receiver the picture is dropped.
void host_set_bitmap_receiver(std::function<void(std::vector<std::uint8_t>)> receive);

// The more-games catalogue's receivers, called on the frame thread: the host's settings (NativeMoreSet) and
// each app the host finds installed (NativeInstallPackage). Without receivers both are dropped.
struct MoreGamesSettings {
    std::string storeKey;    // "AOS_PACKAGE" or "iOS_APPID"
    std::string pictureType; // "webp" or "png"
    std::string country;
    std::string ownId;
    std::string extra; // the fifth text, which the catalogue does not read
    int orientation = 0;
    int noFirstOffer = 0;
};
void host_set_more_games_receivers(std::function<void(const MoreGamesSettings&)> settings,
                                   std::function<void(const std::string&)> installed);

// Selects the language from the code and locale (host/languages.h) and empties the message queue.
void setCountryLang(const std::string& languageCode, const std::string& localeText);
// A balance restored from the cloud save: ex_lCloudMoney.
void setMyMoney(long long cloudBalance);
// Six price captions separated by "|" into ex_szChargeMoney; an empty text is ignored.
void setChargePrices(const std::string& priceText);
// Appends (low 8 bits of kind, low 8 bits of value) to the message queue.
void setGooPlayMessage(int kind, int value);
// A purchase: ex_cCharge = 1, balance += chips, saved and reported.
void setCharge(int chips);
// A reward: ex_nRewardMoney = chips; credited, saved and reported only when above 0.
void setReward(int chips);
// A rewarded video: ex_nRewardAdMoney = chips; credited, saved and reported only when above 0.
void setRewardAd(int chips);
// ex_cPushflag = low 8 bits of flag.
void setPushFlag(int flag);
// Turns the coach on (any value but 0) or off (state/coach_setting.h).
void setCoach(int on);
// A captured screen picture: when length is above 0, the first length bytes (at most the array) are handed to the
// bitmap receiver.
void bitmapData(const std::string& bytes, int length);

// The host's more-games class: its settings, and one installed package id per call.
void NativeMoreSet(const std::string& storeKey, const std::string& pictureType, const std::string& country,
                   const std::string& ownId, const std::string& extra, int orientation, int noFirstOffer);
void NativeInstallPackage(const std::string& packageId);

// Every callback by name and descriptor ("([B[B)V", "(J)V", ...), for hosts that replay or script them.
const std::vector<HostMethod>& host_callbacks();
// The parameter types of a descriptor such as "([BI)V": 'I' and 'J' integers, 'B' for a byte array or a string
// ("Ljava/lang/String;"), both of which travel as text.
std::string parameterKinds(std::string_view signature);
// Delivers a callback by name with arguments of its descriptor's types (integers as long long, byte arrays as
// std::string). False, with a reason in *error when given, for an unknown name or wrong arguments.
bool deliver_host_callback(const std::string& name, const std::vector<HostValue>& args, std::string* error = nullptr);
