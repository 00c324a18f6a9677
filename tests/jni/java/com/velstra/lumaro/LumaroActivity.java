package com.velstra.lumaro;

/**
 * The host class as the game sees it, for tests: every host method records its call with the arguments it
 * received. The variants of the test build are made from this file: one without some methods, one whose
 * methods throw. Each host method stays on one line so that a variant can leave it out.
 */
public final class LumaroActivity {
    static {
        System.loadLibrary("lumaro");
    }

    private LumaroActivity() {}

    // The game, run on the calling thread as the lumaro program; returns its exit status.
    public static native int nativeMain(String[] args);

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

    public static void doMyMoney(long balance) { HostRecorder.call("doMyMoney", balance); }
    public static void doGradeChange(byte grade) { HostRecorder.call("doGradeChange", grade); }
    public static void doLogin() { HostRecorder.call("doLogin"); }
    public static void doLogout() { HostRecorder.call("doLogout"); }
    public static void doLeaderboards() { HostRecorder.call("doLeaderboards"); }
    public static void doAchievement() { HostRecorder.call("doAchievement"); }
    public static void doTitle() { HostRecorder.call("doTitle"); }
    public static void doCharge(int product) { HostRecorder.call("doCharge", product); }
    public static void doReward(String userId) { HostRecorder.call("doReward", userId); }
    public static void doGameCall(String packageId) { HostRecorder.call("doGameCall", packageId); }
    public static void doHomepageCall() { HostRecorder.call("doHomepageCall"); }
    public static void doFacebookVelstra() { HostRecorder.call("doFacebookVelstra"); }
    public static void doYoutubeVelstra() { HostRecorder.call("doYoutubeVelstra"); }
    public static void doEtcLink() { HostRecorder.call("doEtcLink"); }
    public static void doBlackjack(byte a, byte b) { HostRecorder.call("doBlackjack", a, b); }
    public static void doBaccaratResult(byte a, byte b) { HostRecorder.call("doBaccaratResult", a, b); }
    public static void doVideoPokerResult(byte a, byte b) { HostRecorder.call("doVideoPokerResult", a, b); }
    public static void doRouletteResult(byte result) { HostRecorder.call("doRouletteResult", result); }
    public static void doSlotmachineResult(byte result) { HostRecorder.call("doSlotmachineResult", result); }
    public static void doBannerAdOff() { HostRecorder.call("doBannerAdOff"); }
    public static void doMiddleAdOn() { HostRecorder.call("doMiddleAdOn"); }
    public static void doMiddleAdOff() { HostRecorder.call("doMiddleAdOff"); }
    public static void doFullAdOn() { HostRecorder.call("doFullAdOn"); }
    public static void doRewardAdOn() { HostRecorder.call("doRewardAdOn"); }
    public static void doExit() { HostRecorder.call("doExit"); }
    public static void doCaptureScreen(int x, int y, int w, int h, int pw, int ph) { HostRecorder.call("doCaptureScreen", x, y, w, h, pw, ph); }
    public static void ump_consentRequest() { HostRecorder.call("ump_consentRequest"); }
    public static boolean ump_getConsentProcessEnd() { return HostRecorder.query("ump_getConsentProcessEnd"); }
    public static boolean ump_getConsentOn() { return HostRecorder.query("ump_getConsentOn"); }
    public static void ump_showPrivacyOptions() { HostRecorder.call("ump_showPrivacyOptions"); }
}
