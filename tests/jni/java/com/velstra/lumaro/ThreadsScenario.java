package com.velstra.lumaro;

import java.nio.charset.StandardCharsets;
import java.util.ArrayList;
import java.util.List;

/**
 * Eight host threads call back at once while the logo runs: two buy chips (setCharge), two credit rewarded
 * videos (setRewardAd, every fifth one worth nothing), two send sign-in messages, two change the language.
 * They start when the game asks for consent; the consent process ends once they are all done, so every
 * credit is made before the game leaves the logo.
 */
final class ThreadsScenario extends HostScenario {
    private static final String[][] LANGUAGES = {{"ko", "ko_KR"}, {"ja", "ja_JP"}, {"zh", "zh_TW"}, {"de", "de_DE"}};

    private final int sends;
    private final List<Thread> threads = new ArrayList<>();

    ThreadsScenario(int sends) {
        this.sends = sends;
    }

    @Override
    void called(String name, Object[] args) {
        super.called(name, args);
        if (name.equals("ump_consentRequest") && threads.isEmpty()) {
            for (int t = 0; t < 8; ++t) {
                final int thread = t;
                threads.add(new Thread(() -> send(thread), "host-" + t));
            }
            threads.forEach(Thread::start);
        }
    }

    @Override
    boolean answer(String name) {
        if (name.equals("ump_getConsentProcessEnd")) {
            for (Thread thread : threads) {
                try {
                    thread.join();
                } catch (InterruptedException e) {
                    Thread.currentThread().interrupt();
                    return false;
                }
            }
            return true;
        }
        return super.answer(name);
    }

    private void send(int thread) {
        for (int i = 0; i < sends; ++i) {
            // Every amount differs from every other, so each credit can be told apart in the balance reports.
            int amount = (thread + 1) * 1000 + i;
            switch (thread % 4) {
                case 0 -> HostCallbacks.setCharge(amount);
                case 1 -> HostCallbacks.setRewardAd(i % 5 == 4 ? 0 : amount);
                case 2 -> HostCallbacks.setGooPlayMessage(103, i % 2);
                default -> {
                    String[] language = LANGUAGES[i % LANGUAGES.length];
                    HostCallbacks.setCountryLang(language[0].getBytes(StandardCharsets.US_ASCII),
                            language[1].getBytes(StandardCharsets.US_ASCII));
                }
            }
            if (i % 8 == 7) {
                Thread.yield();
            }
        }
    }
}
