package com.velstra.lumaro.util;

/** The host's more-games class: it tells the game its catalogue settings and the apps installed. */
public final class MoreManager {
    private MoreManager() {}

    public static native void NativeMoreSet(String storeKey, String pictureType, String country, String ownId,
            String extra, int orientation, int firstOffer);
    public static native void NativeInstallPackage(String packageId);
}
