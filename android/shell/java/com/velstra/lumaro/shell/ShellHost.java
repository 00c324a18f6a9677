package com.velstra.lumaro.shell;

import com.velstra.lumaro.LumaroActivity;

import java.io.PrintStream;
import java.nio.ByteBuffer;
import java.nio.charset.StandardCharsets;
import java.util.ArrayList;
import java.util.Iterator;
import java.util.List;

/**
 * The host application of the shell, as a phone's would be, without a store or an account: every call of the
 * game is logged as one JSON object a line; consent ends at once; a purchase is credited through setCharge
 * half a second (30 frames) later; sign-in and sign-out answer with message 103; a screen capture is cut from
 * the frame just drawn and sent back through bitmapData; a rewarded video is only logged; doExit ends the run.
 * The answers are delivered by the frame loop before a frame, so a scripted run is the same every time.
 */
public class ShellHost {
    /** The products of the shop: 0-4, then 5, the out-of-chips screen's offer. */
    static final int[] PRODUCT_CHIPS = {100000, 300000, 1000000, 3000000, 10000000, 500000};
    public static final String PRICES = "$0.99|$1.99|$4.99|$9.99|$19.99|$2.99";
    static final int CREDIT_DELAY_FRAMES = 30;
    static final int MESSAGE_SIGN_IN = 103;

    private record Answer(long dueFrame, Runnable delivery) {}

    private record Capture(int x, int y, int width, int height) {}

    private final PrintStream log;
    private final List<Answer> answers = new ArrayList<>();
    private final List<Capture> captures = new ArrayList<>();
    private long framesDone;
    private volatile boolean exitRequested;

    /** Logs to standard error. */
    public ShellHost() {
        this(System.err);
    }

    public ShellHost(PrintStream log) {
        this.log = log;
    }

    /**
     * What the phone's host sends once the game runs: the shop's price captions. (The device's language went
     * with nativeCreate.)
     */
    public void start() {
        callback("setChargePrices", PRICES);
        LumaroActivity.setChargePrices(PRICES.getBytes(StandardCharsets.UTF_8));
    }

    /** A void host method was called. */
    public void called(String name, Object... args) {
        record("call", name, args);
        switch (name) {
            case "doCharge" -> purchase((Integer) args[0]);
            case "doLogin", "doLogout" -> {
                int signedIn = name.equals("doLogin") ? 1 : 0;
                later(0, "setGooPlayMessage", () -> LumaroActivity.setGooPlayMessage(MESSAGE_SIGN_IN, signedIn),
                        MESSAGE_SIGN_IN, signedIn);
            }
            case "doCaptureScreen" -> {
                synchronized (this) {
                    captures.add(new Capture((Integer) args[0], (Integer) args[1], (Integer) args[2],
                            (Integer) args[3]));
                }
            }
            case "doExit" -> exitRequested = true;
            default -> {
                // Links, store pages, advertisements, leaderboards, rewarded videos: logged only.
            }
        }
    }

    /** A boolean host query: consent has ended, and there are no privacy options to offer. */
    public boolean asked(String name) {
        record("call", name);
        return name.equals("ump_getConsentProcessEnd");
    }

    public boolean exitRequested() {
        return exitRequested;
    }

    /** Before a frame, on the frame thread: the answers whose frame has come, in the order they were asked. */
    public void deliverDue(long framesDoneSoFar) {
        List<Answer> due = new ArrayList<>();
        synchronized (this) {
            framesDone = framesDoneSoFar;
            for (Iterator<Answer> it = answers.iterator(); it.hasNext();) {
                Answer answer = it.next();
                if (answer.dueFrame() <= framesDoneSoFar) {
                    due.add(answer);
                    it.remove();
                }
            }
        }
        for (Answer answer : due) {
            answer.delivery().run();
        }
    }

    /** After a frame was drawn: the captures asked for during it are cut from its pixels. */
    public void frameDrawn(ByteBuffer pixels, int width, int height) {
        List<Capture> asked;
        synchronized (this) {
            if (captures.isEmpty()) {
                return;
            }
            asked = new ArrayList<>(captures);
            captures.clear();
        }
        for (Capture c : asked) {
            // The game gives the rectangle with its origin at the bottom left of the surface.
            byte[] png = FramePictures.png(pixels, width, height, c.x(), height - c.y() - c.height(), c.width(),
                    c.height());
            if (png == null) {
                log.println("{\"dir\":\"note\",\"text\":\"nothing to capture\"}");
                continue;
            }
            later(0, "bitmapData", () -> LumaroActivity.bitmapData(png, png.length), png.length);
        }
    }

    private void purchase(int product) {
        if (product < 0 || product >= PRODUCT_CHIPS.length) {
            log.println("{\"dir\":\"note\",\"text\":\"there is no product " + product + "\"}");
            return;
        }
        int chips = PRODUCT_CHIPS[product];
        later(CREDIT_DELAY_FRAMES, "setCharge", () -> LumaroActivity.setCharge(chips), chips);
    }

    // The answer reaches the game before the frame `delayFrames` after the one being run.
    private void later(int delayFrames, String name, Runnable delivery, Object... args) {
        synchronized (this) {
            answers.add(new Answer(framesDone + 1 + delayFrames, () -> {
                callback(name, args);
                delivery.run();
            }));
        }
    }

    private void callback(String name, Object... args) {
        record("callback", name, args);
    }

    private synchronized void record(String dir, String name, Object... args) {
        StringBuilder line = new StringBuilder();
        line.append("{\"frame\":").append(framesDone).append(",\"dir\":\"").append(dir).append("\",\"name\":\"")
                .append(name).append("\",\"thread\":");
        Json.quote(line, Thread.currentThread().getName());
        line.append(",\"args\":[");
        for (int i = 0; i < args.length; ++i) {
            if (i > 0) {
                line.append(',');
            }
            if (args[i] instanceof Number) {
                line.append(args[i]);
            } else {
                Json.quote(line, String.valueOf(args[i]));
            }
        }
        log.println(line.append("]}"));
    }
}
