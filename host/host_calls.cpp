/*
 * Gives each host method a typed function that packs its arguments and hands a name and type
 * descriptor to host_call. Commands go through callVoid and boolean queries through callBool. A
 * backend looks the method up by that pair of strings, so both must match its entry exactly. The
 * compiler does not check them, and a pair the backend lacks is skipped without notice.
 */
#include "host/host_calls.h"

#include "host/host_backend.h"

namespace {

// The result is dropped, so a caller gets no sign of whether the host ran the command.
void callVoid(std::string_view name, std::string_view signature, std::vector<HostValue> args = {}) {
    host_call(name, signature, args);
}

// A query the host lacks, or that answers with anything but a boolean, counts as false.
bool callBool(std::string_view name) {
    std::optional<HostValue> answer = host_call(name, "()Z");
    if (!answer) {
        return false;
    }
    // get_if gives null for another alternative, so an integer 1 is not taken as true.
    const bool* value = std::get_if<bool>(&*answer);
    return value != nullptr && *value;
}

// Going through long long fixes which alternative of HostValue holds the number, whatever the
// width of the argument.
HostValue integer(long long value) {
    return HostValue(value);
}

} // namespace

void doMyMoney(long long balance) {
    callVoid("doMyMoney", "(J)V", {integer(balance)});
}
// Widening keeps the sign: a grade of -1 would travel as -1, not 255.
void doGradeChange(std::int8_t grade) {
    callVoid("doGradeChange", "(B)V", {integer(grade)});
}
void doLogin() {
    callVoid("doLogin", "()V");
}
void doLogout() {
    callVoid("doLogout", "()V");
}
void doLeaderboards() {
    callVoid("doLeaderboards", "()V");
}
void doAchievement() {
    callVoid("doAchievement", "()V");
}
void doTitle() {
    callVoid("doTitle", "()V");
}
void doCharge(int product) {
    callVoid("doCharge", "(I)V", {integer(product)});
}
void doReward(const std::string& userId) {
    callVoid("doReward", "(Ljava/lang/String;)V", {HostValue(userId)});
}
void doGameCall(const std::string& packageId) {
    callVoid("doGameCall", "(Ljava/lang/String;)V", {HostValue(packageId)});
}
void doHomepageCall() {
    callVoid("doHomepageCall", "()V");
}
void doFacebookVelstra() {
    callVoid("doFacebookVelstra", "()V");
}
void doYoutubeVelstra() {
    callVoid("doYoutubeVelstra", "()V");
}
void doEtcLink() {
    callVoid("doEtcLink", "()V");
}
void doBlackjack(std::int8_t a, std::int8_t b) {
    callVoid("doBlackjack", "(BB)V", {integer(a), integer(b)});
}
void doBaccaratResult(std::int8_t a, std::int8_t b) {
    callVoid("doBaccaratResult", "(BB)V", {integer(a), integer(b)});
}
void doVideoPokerResult(std::int8_t a, std::int8_t b) {
    callVoid("doVideoPokerResult", "(BB)V", {integer(a), integer(b)});
}
void doRouletteResult(std::int8_t result) {
    callVoid("doRouletteResult", "(B)V", {integer(result)});
}
void doSlotmachineResult(std::int8_t result) {
    callVoid("doSlotmachineResult", "(B)V", {integer(result)});
}
void doBannerAdOff() {
    callVoid("doBannerAdOff", "()V");
}
void doMiddleAdOn() {
    callVoid("doMiddleAdOn", "()V");
}
void doMiddleAdOff() {
    callVoid("doMiddleAdOff", "()V");
}
void doFullAdOn() {
    callVoid("doFullAdOn", "()V");
}
void doRewardAdOn() {
    callVoid("doRewardAdOn", "()V");
}
void doExit() {
    callVoid("doExit", "()V");
}
// All six values have the same type, so neither the compiler nor the descriptor would notice two
// of them swapped; their order here is the contract.
void doCaptureScreen(int x, int y, int width, int height, int pointWidth, int pointHeight) {
    callVoid("doCaptureScreen", "(IIIIII)V",
             {integer(x), integer(y), integer(width), integer(height), integer(pointWidth), integer(pointHeight)});
}
void ump_consentRequest() {
    callVoid("ump_consentRequest", "()V");
}
// With no backend this is false too, the same answer as a process still running, so a caller
// waiting for true needs another way out.
bool ump_getConsentProcessEnd() {
    return callBool("ump_getConsentProcessEnd");
}
bool ump_getConsentOn() {
    return callBool("ump_getConsentOn");
}
void ump_showPrivacyOptions() {
    callVoid("ump_showPrivacyOptions", "()V");
}
