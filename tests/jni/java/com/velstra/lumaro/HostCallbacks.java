package com.velstra.lumaro;

import com.velstra.lumaro.util.MoreManager;

/** The host's callbacks into the game, each recorded as it is made. */
final class HostCallbacks {
    private HostCallbacks() {}

    static void setCountryLang(byte[] language, byte[] locale) {
        HostRecorder.callback("setCountryLang", "([B[B)V", language, locale);
        LumaroActivity.setCountryLang(language, locale);
    }

    static void setMyMoney(long balance) {
        HostRecorder.callback("setMyMoney", "(J)V", balance);
        LumaroActivity.setMyMoney(balance);
    }

    static void setChargePrices(byte[] prices) {
        HostRecorder.callback("setChargePrices", "([B)V", (Object) prices);
        LumaroActivity.setChargePrices(prices);
    }

    static void setGooPlayMessage(int kind, int value) {
        HostRecorder.callback("setGooPlayMessage", "(II)V", kind, value);
        LumaroActivity.setGooPlayMessage(kind, value);
    }

    static void setCharge(int chips) {
        HostRecorder.callback("setCharge", "(I)V", chips);
        LumaroActivity.setCharge(chips);
    }

    static void setReward(int chips) {
        HostRecorder.callback("setReward", "(I)V", chips);
        LumaroActivity.setReward(chips);
    }

    static void setRewardAd(int chips) {
        HostRecorder.callback("setRewardAd", "(I)V", chips);
        LumaroActivity.setRewardAd(chips);
    }

    static void setPushFlag(int flag) {
        HostRecorder.callback("setPushFlag", "(I)V", flag);
        LumaroActivity.setPushFlag(flag);
    }

    static void setCoach(int on) {
        HostRecorder.callback("setCoach", "(I)V", on);
        LumaroActivity.setCoach(on);
    }

    static void bitmapData(byte[] picture, int length) {
        HostRecorder.callback("bitmapData", "([BI)V", picture, length);
        LumaroActivity.bitmapData(picture, length);
    }

    static void nativeMoreSet(String storeKey, String pictureType, String country, String ownId, String extra,
            int orientation, int firstOffer) {
        HostRecorder.callback("NativeMoreSet", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;"
                + "Ljava/lang/String;Ljava/lang/String;II)V", storeKey, pictureType, country, ownId, extra,
                orientation, firstOffer);
        MoreManager.NativeMoreSet(storeKey, pictureType, country, ownId, extra, orientation, firstOffer);
    }

    static void nativeInstallPackage(String packageId) {
        HostRecorder.callback("NativeInstallPackage", "(Ljava/lang/String;)V", packageId);
        MoreManager.NativeInstallPackage(packageId);
    }
}
