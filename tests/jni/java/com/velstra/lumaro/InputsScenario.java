package com.velstra.lumaro;

import java.nio.charset.StandardCharsets;

/**
 * Callbacks with the host's odd inputs, made on the frame thread when the game first makes a given host
 * call (the logo's doTitle unless told otherwise). The calls are written
 *   name,value,value;name,value,...
 * with the values null, empty, s:TEXT (its UTF-8 bytes or the text), x:HEX (bytes), png:WxH (a PNG of that
 * size), len / len+N / len-N (the length of the call's byte array, moved by N) and whole numbers.
 */
final class InputsScenario extends HostScenario {
    private final String calls;
    private final String trigger;
    private boolean delivered;

    InputsScenario(String calls, String trigger) {
        this.calls = calls;
        this.trigger = trigger;
    }

    @Override
    void called(String name, Object[] args) {
        super.called(name, args);
        if (!delivered && name.equals(trigger)) {
            delivered = true;
            for (String call : calls.split(";")) {
                if (!call.isEmpty()) {
                    deliver(call.split(",", -1));
                }
            }
        }
    }

    private static void deliver(String[] f) {
        switch (f[0]) {
            case "setCountryLang" -> HostCallbacks.setCountryLang(bytes(f[1]), bytes(f[2]));
            case "setMyMoney" -> HostCallbacks.setMyMoney(Long.parseLong(f[1]));
            case "setChargePrices" -> HostCallbacks.setChargePrices(bytes(f[1]));
            case "setGooPlayMessage" -> HostCallbacks.setGooPlayMessage(Integer.parseInt(f[1]), Integer.parseInt(f[2]));
            case "setCharge" -> HostCallbacks.setCharge(Integer.parseInt(f[1]));
            case "setReward" -> HostCallbacks.setReward(Integer.parseInt(f[1]));
            case "setRewardAd" -> HostCallbacks.setRewardAd(Integer.parseInt(f[1]));
            case "setPushFlag" -> HostCallbacks.setPushFlag(Integer.parseInt(f[1]));
            case "setCoach" -> HostCallbacks.setCoach(Integer.parseInt(f[1]));
            case "bitmapData" -> {
                byte[] picture = bytes(f[1]);
                HostCallbacks.bitmapData(picture, length(f[2], picture));
            }
            case "NativeMoreSet" -> HostCallbacks.nativeMoreSet(text(f[1]), text(f[2]), text(f[3]), text(f[4]),
                    text(f[5]), Integer.parseInt(f[6]), Integer.parseInt(f[7]));
            case "NativeInstallPackage" -> HostCallbacks.nativeInstallPackage(text(f[1]));
            default -> throw new IllegalArgumentException("no host callback " + f[0]);
        }
    }

    private static byte[] bytes(String value) {
        if (value.equals("null")) {
            return null;
        }
        if (value.equals("empty")) {
            return new byte[0];
        }
        if (value.startsWith("s:")) {
            return value.substring(2).getBytes(StandardCharsets.UTF_8);
        }
        if (value.startsWith("x:")) {
            String hex = value.substring(2);
            byte[] out = new byte[hex.length() / 2];
            for (int i = 0; i < out.length; ++i) {
                out[i] = (byte) Integer.parseInt(hex.substring(2 * i, 2 * i + 2), 16);
            }
            return out;
        }
        if (value.startsWith("png:")) {
            String[] size = value.substring(4).split("x");
            return png(Integer.parseInt(size[0]), Integer.parseInt(size[1]));
        }
        throw new IllegalArgumentException("not a byte array: " + value);
    }

    private static String text(String value) {
        if (value.equals("null")) {
            return null;
        }
        if (value.equals("empty")) {
            return "";
        }
        if (value.startsWith("s:")) {
            return value.substring(2);
        }
        throw new IllegalArgumentException("not a text: " + value);
    }

    private static int length(String value, byte[] array) {
        if (value.startsWith("len")) {
            int base = array == null ? 0 : array.length;
            return value.length() == 3 ? base : base + Integer.parseInt(value.substring(3));
        }
        return Integer.parseInt(value);
    }
}
