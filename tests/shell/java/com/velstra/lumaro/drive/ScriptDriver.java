package com.velstra.lumaro.drive;

import com.velstra.lumaro.LumaroActivity;
import com.velstra.lumaro.LumaroNative;
import com.velstra.lumaro.LumaroProbe;
import com.velstra.lumaro.shell.FramePictures;
import com.velstra.lumaro.shell.GameLoop;
import com.velstra.lumaro.shell.ShellHost;
import com.velstra.lumaro.shell.ShellOptions;

import java.io.FileOutputStream;
import java.io.IOException;
import java.io.PrintStream;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.List;
import java.util.concurrent.CountDownLatch;

import javax.imageio.ImageIO;

/**
 * Plays a harness play script through the LumaroNative natives, as a phone's host would: the game runs on a
 * render thread of its own into a direct buffer of the surface's size, and the script's touches, back keys,
 * pauses and host callbacks come from this (the main) thread. Coordinates in the script are design points
 * (480 x 800, origin at the bottom left), sent as pixels of the surface (origin at the top left). Flags: those
 * of the shell (ShellOptions), then
 *   --script FILE   the play script
 *   --free          the frames run without pause while the script waits for them (by default the render
 *                   thread runs exactly the frames the script asks for, as the harness does)
 * Besides the harness's commands: `resize W H` (a new surface size), `host-threads THREADS TIMES CALLBACK
 * ARGS...` (the callback from THREADS threads at once, TIMES each, while frames run). In the background the
 * frames still run, as a host that keeps asking for them: the game draws its scene as it stands.
 * Exit status as the harness's: 0 ok, 1 an expect- line failed, 2 a bad flag or script, 3 no game or a file
 * not written.
 */
public final class ScriptDriver {
    private static final double FRAME_SECONDS = 1.0 / 60;
    private static final int DESIGN_WIDTH = 480;
    private static final int DESIGN_HEIGHT = 800;

    private final FrameThread frames;
    private final GameLoop loop;
    private volatile int width;
    private volatile int height;
    private int status;

    private ScriptDriver(FrameThread frames, GameLoop loop, int width, int height) {
        this.frames = frames;
        this.loop = loop;
        this.width = width;
        this.height = height;
    }

    public static void main(String[] args) throws Exception {
        String[] script = {null};
        boolean[] free = {false};
        ShellOptions options;
        List<ScriptLine> lines;
        try {
            options = ShellOptions.parse(args, (all, at) -> {
                if (all[at].equals("--free")) {
                    free[0] = true;
                    return 1;
                }
                if (all[at].equals("--script") && at + 1 < all.length) {
                    script[0] = all[at + 1];
                    return 2;
                }
                return 0;
            });
            if (script[0] == null) {
                throw new IllegalArgumentException("--script FILE is needed");
            }
            lines = ScriptLine.parse(Files.readString(Path.of(script[0]), StandardCharsets.UTF_8));
        } catch (IllegalArgumentException | IOException e) {
            System.err.println("drive: " + e.getMessage());
            System.exit(2);
            return;
        }
        PrintStream log = options.hostLog.isEmpty() ? System.err
                : new PrintStream(new FileOutputStream(options.hostLog), true, StandardCharsets.UTF_8);
        ShellHost host = new ShellHost(log);
        LumaroActivity.useHost(host);
        GameLoop loop = new GameLoop(host);
        FrameThread frames = new FrameThread(loop, free[0]);
        frames.start();
        boolean created = frames.between(() -> loop.create(options.dataDir, options.resourceDir, options.language,
                options.width, options.height, options.clockStartSeconds));
        if (!created) {
            System.err.println("drive: the game did not start");
            System.exit(3);
        }
        ScriptDriver driver = new ScriptDriver(frames, loop, options.width, options.height);
        int status = driver.play(lines);
        frames.between(() -> {
            loop.destroy();
            return null;
        });
        frames.finish();
        frames.join();
        System.exit(status);
    }

    private int play(List<ScriptLine> lines) throws InterruptedException {
        // The first frame after the start, as the harness draws one before its script.
        boolean running = frames.frames(1);
        for (ScriptLine line : lines) {
            if (!running) {
                break;
            }
            try {
                running = run(line);
            } catch (IllegalArgumentException e) {
                System.err.println("drive: " + e.getMessage());
                return 2;
            }
        }
        return status;
    }

    private boolean run(ScriptLine line) throws InterruptedException {
        switch (line.command()) {
            case "wait" -> {
                return frames.frames(Math.round(line.number(0) / FRAME_SECONDS));
            }
            case "tap" -> {
                touch(LumaroNative.TOUCH_DOWN, line);
                if (!frames.frames(1)) {
                    return false;
                }
                touch(LumaroNative.TOUCH_UP, line);
                return frames.frames(1);
            }
            case "touch-down" -> touch(LumaroNative.TOUCH_DOWN, line);
            case "touch-move" -> touch(LumaroNative.TOUCH_MOVE, line);
            case "touch-up" -> touch(LumaroNative.TOUCH_UP, line);
            case "back" -> LumaroNative.nativeBackKey();
            case "background" -> {
                LumaroNative.nativePause();
                return true;
            }
            case "foreground" -> {
                LumaroNative.nativeResume();
                return true;
            }
            case "host" -> {
                Thread hostThread = new Thread(HostCallback.of(line, 0), "host");
                hostThread.start();
                hostThread.join();
                return true;
            }
            case "host-threads" -> {
                return fromThreads(line.integer(0), line.integer(1), HostCallback.of(line, 2));
            }
            case "screenshot" -> {
                write(line.word(0), () -> ImageIO.write(FramePictures.image(loop.pixels(), loop.width(),
                        loop.height()), "png", Path.of(line.word(0)).toFile()));
                return true;
            }
            case "dump" -> {
                write(line.word(0), () -> {
                    Files.writeString(Path.of(line.word(0)), LumaroProbe.nativeDump() + "\n", StandardCharsets.UTF_8);
                    return true;
                });
                return true;
            }
            case "expect-scene" -> {
                String scene = frames.between(LumaroProbe::nativeScene);
                if (!scene.equals(line.word(0))) {
                    System.err.println("drive: script line " + line.number() + ": expected scene " + line.word(0)
                            + ", the running scene is " + (scene.isEmpty() ? "(none)" : scene));
                    status = 1;
                }
                return true;
            }
            case "resize" -> {
                int w = line.integer(0);
                int h = line.integer(1);
                frames.between(() -> {
                    loop.resize(w, h);
                    return null;
                });
                width = w;
                height = h;
                return true;
            }
            case "timing-label" -> {
                return true;
            }
            case "quit" -> {
                return false;
            }
            default -> throw new IllegalArgumentException("line " + line.number() + ": no command " + line.command());
        }
        return frames.frames(1);
    }

    private void touch(int phase, ScriptLine line) {
        float x = (float) (line.number(0) * width / DESIGN_WIDTH);
        float y = (float) ((DESIGN_HEIGHT - line.number(1)) * height / DESIGN_HEIGHT);
        LumaroNative.nativeTouch(phase, 0, x, y);
    }

    // Every thread makes its calls as soon as all have started; frames run until the last one is done.
    private boolean fromThreads(int threads, int times, Runnable callback) throws InterruptedException {
        CountDownLatch go = new CountDownLatch(1);
        List<Thread> senders = new ArrayList<>();
        for (int t = 0; t < threads; ++t) {
            Thread sender = new Thread(() -> {
                try {
                    go.await();
                } catch (InterruptedException e) {
                    return;
                }
                for (int i = 0; i < times; ++i) {
                    callback.run();
                }
            }, "host-" + t);
            sender.start();
            senders.add(sender);
        }
        go.countDown();
        boolean running = true;
        for (Thread sender : senders) {
            while (sender.isAlive() && running) {
                running = frames.frames(1);
            }
            sender.join();
        }
        return running;
    }

    private interface Writer {
        boolean write() throws IOException;
    }

    private void write(String file, Writer writer) {
        boolean written;
        try {
            written = frames.between(() -> {
                Path parent = Path.of(file).toAbsolutePath().getParent();
                if (parent != null) {
                    Files.createDirectories(parent);
                }
                return writer.write();
            });
        } catch (IllegalStateException e) {
            written = false;
        }
        if (!written) {
            System.err.println("drive: cannot write " + file);
            status = 3;
        }
    }
}
