package com.velstra.lumaro.drive;

import com.velstra.lumaro.LumaroActivity;

import java.nio.charset.StandardCharsets;
import java.util.List;

/** A script's host line as the host class's callback it names, with its words as the callback's arguments. */
final class HostCallback {
    private HostCallback() {}

    static Runnable of(ScriptLine line, int first) {
        String name = line.word(first);
        List<String> words = line.words().subList(first + 1, line.words().size());
        int needed = switch (name) {
            case "setCountryLang", "setGooPlayMessage" -> 2;
            case "setMyMoney", "setChargePrices", "setCharge", "setReward", "setRewardAd", "setPushFlag", "setCoach" -> 1;
            default -> throw new IllegalArgumentException("line " + line.number() + ": no host callback " + name);
        };
        if (words.size() != needed) {
            throw new IllegalArgumentException("line " + line.number() + ": " + name + " takes " + needed + " words");
        }
        try {
            return switch (name) {
                case "setCountryLang" -> {
                    byte[] code = bytes(words.get(0));
                    byte[] locale = bytes(words.get(1));
                    yield () -> LumaroActivity.setCountryLang(code, locale);
                }
                case "setGooPlayMessage" -> {
                    int kind = Integer.parseInt(words.get(0));
                    int value = Integer.parseInt(words.get(1));
                    yield () -> LumaroActivity.setGooPlayMessage(kind, value);
                }
                case "setMyMoney" -> {
                    long balance = Long.parseLong(words.get(0));
                    yield () -> LumaroActivity.setMyMoney(balance);
                }
                case "setChargePrices" -> {
                    byte[] prices = bytes(words.get(0));
                    yield () -> LumaroActivity.setChargePrices(prices);
                }
                case "setCharge" -> chips(words.get(0), LumaroActivity::setCharge);
                case "setReward" -> chips(words.get(0), LumaroActivity::setReward);
                case "setRewardAd" -> chips(words.get(0), LumaroActivity::setRewardAd);
                case "setCoach" -> chips(words.get(0), LumaroActivity::setCoach);
                default -> chips(words.get(0), LumaroActivity::setPushFlag);
            };
        } catch (NumberFormatException e) {
            throw new IllegalArgumentException("line " + line.number() + ": " + name + " takes integers here");
        }
    }

    private static byte[] bytes(String text) {
        return text.getBytes(StandardCharsets.UTF_8);
    }

    private static Runnable chips(String word, java.util.function.IntConsumer callback) {
        int amount = Integer.parseInt(word);
        return () -> callback.accept(amount);
    }
}
