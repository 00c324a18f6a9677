#pragma once

#include <cstdint>
#include <string>

// The game's calls to the host, one per host method, each fire-and-forget: a method the host lacks is skipped
// and a "()Z" query then answers false.

void doMyMoney(long long balance);                     // "(J)V" after every save of the balance
void doGradeChange(std::int8_t grade);                 // "(B)V" the grade rose
void doLogin();                                        // "()V"
void doLogout();                                       // "()V"
void doLeaderboards();                                 // "()V"
void doAchievement();                                  // "()V"
void doTitle();                                        // "()V" the logo or title screen is created
void doCharge(int product);                            // "(I)V" shop product 0-5
void doReward(const std::string& userId);              // "(Ljava/lang/String;)V" the shown part of the user id
void doGameCall(const std::string& packageId);         // "(Ljava/lang/String;)V" open a store page
void doHomepageCall();                                 // "()V"
void doFacebookVelstra();                              // "()V"
void doYoutubeVelstra();                               // "()V"
void doEtcLink();                                      // "()V"
void doBlackjack(std::int8_t a, std::int8_t b);        // "(BB)V"
void doBaccaratResult(std::int8_t a, std::int8_t b);   // "(BB)V"
void doVideoPokerResult(std::int8_t a, std::int8_t b); // "(BB)V"
void doRouletteResult(std::int8_t result);             // "(B)V"
void doSlotmachineResult(std::int8_t result);          // "(B)V"
void doBannerAdOff();                                  // "()V"
void doMiddleAdOn();                                   // "()V"
void doMiddleAdOff();                                  // "()V"
void doFullAdOn();                                     // "()V"
void doRewardAdOn();                                   // "()V"
void doExit();                                         // "()V"
// "(IIIIII)V": the rectangle in device pixels, then its width and height in design points.
void doCaptureScreen(int x, int y, int width, int height, int pointWidth, int pointHeight);
void ump_consentRequest();       // "()V"
bool ump_getConsentProcessEnd(); // "()Z" false while the consent process runs
bool ump_getConsentOn();         // "()Z" whether to offer the privacy-options button
void ump_showPrivacyOptions();   // "()V"
