package com.velstra.lumaro;

import com.velstra.lumaro.shell.ShellHost;

/**
 * The host class the game library calls: every host method is a static method found by name and descriptor,
 * and the host's callbacks into the game are its static natives. On the phone this is the activity; here each
 * call goes to the shell's host, which logs it and answers as a phone's host would.
 */
public final class LumaroActivity {
    static {
        System.loadLibrary("lumaro");
    }

    private static volatile ShellHost host = new ShellHost();

    private LumaroActivity() {}

    /** The host the game's calls go to from now on. */
    public static void useHost(ShellHost chosen) {
        host = chosen;
    }

    public static ShellHost host() {
        return host;
    }

    // The host's callbacks; they may come from any thread.
    public static native void setCountryLang(byte[] language, byte[] locale);
    public static native void setMyMoney(long balance);
    public static native void setChargePrices(byte[] prices);
    public static native void setGooPlayMessage(int kind, int value);
    public static native void setCharge(int chips);
    public static native void setReward(int chips);
    public static native void setRewardAd(int chips);
    public static native void setPushFlag(int flag);
    public static native void setCoach(int on);
    public static native void bitmapData(byte[] picture, int length);

    // The game's calls, made on the frame thread.
    public static void doMyMoney(long balance) { host.called("doMyMoney", balance); }
    public static void doGradeChange(byte grade) { host.called("doGradeChange", grade); }
    public static void doLogin() { host.called("doLogin"); }
    public static void doLogout() { host.called("doLogout"); }
    public static void doLeaderboards() { host.called("doLeaderboards"); }
    public static void doAchievement() { host.called("doAchievement"); }
    public static void doTitle() { host.called("doTitle"); }
    public static void doCharge(int product) { host.called("doCharge", product); }
    public static void doReward(String userId) { host.called("doReward", userId); }
    public static void doGameCall(String packageId) { host.called("doGameCall", packageId); }
    public static void doHomepageCall() { host.called("doHomepageCall"); }
    public static void doFacebookVelstra() { host.called("doFacebookVelstra"); }
    public static void doYoutubeVelstra() { host.called("doYoutubeVelstra"); }
    public static void doEtcLink() { host.called("doEtcLink"); }
    public static void doBlackjack(byte a, byte b) { host.called("doBlackjack", a, b); }
    public static void doBaccaratResult(byte a, byte b) { host.called("doBaccaratResult", a, b); }
    public static void doVideoPokerResult(byte a, byte b) { host.called("doVideoPokerResult", a, b); }
    public static void doRouletteResult(byte result) { host.called("doRouletteResult", result); }
    public static void doSlotmachineResult(byte result) { host.called("doSlotmachineResult", result); }
    public static void doBannerAdOff() { host.called("doBannerAdOff"); }
    public static void doMiddleAdOn() { host.called("doMiddleAdOn"); }
    public static void doMiddleAdOff() { host.called("doMiddleAdOff"); }
    public static void doFullAdOn() { host.called("doFullAdOn"); }
    public static void doRewardAdOn() { host.called("doRewardAdOn"); }
    public static void doExit() { host.called("doExit"); }
    public static void doCaptureScreen(int x, int y, int w, int h, int pw, int ph) { host.called("doCaptureScreen", x, y, w, h, pw, ph); }
    public static void ump_consentRequest() { host.called("ump_consentRequest"); }
    public static boolean ump_getConsentProcessEnd() { return host.asked("ump_getConsentProcessEnd"); }
    public static boolean ump_getConsentOn() { return host.asked("ump_getConsentOn"); }
    public static void ump_showPrivacyOptions() { host.called("ump_showPrivacyOptions"); }
}
