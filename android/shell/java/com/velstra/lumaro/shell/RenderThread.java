package com.velstra.lumaro.shell;

import com.velstra.lumaro.LumaroNative;

import java.util.function.IntConsumer;

/**
 * The frame loop of the shell's window, on a thread of its own as a phone's render thread: 60 frames a
 * second into the surface, each handed to the view. While the window is minimised it runs no frames; a new
 * window size reaches the game before the next frame.
 */
final class RenderThread extends Thread {
    private static final long FRAME_NANOS = 1_000_000_000L / 60;

    private final GameLoop loop;
    private final ShellOptions options;
    private final FrameView view;
    private final IntConsumer onEnd;
    private int wantedWidth;
    private int wantedHeight;
    private boolean paused;
    private boolean stopping;

    /**
     * The game is created on this thread at the surface's first size; onEnd runs on it with the exit status
     * once the game has ended or the run was stopped (3 when the game did not start).
     */
    RenderThread(GameLoop loop, ShellOptions options, FrameView view, int width, int height, IntConsumer onEnd) {
        super("lumaro-render");
        this.loop = loop;
        this.options = options;
        this.view = view;
        this.onEnd = onEnd;
        wantedWidth = width;
        wantedHeight = height;
    }

    synchronized void requestSize(int width, int height) {
        if (width > 0 && height > 0) {
            wantedWidth = width;
            wantedHeight = height;
        }
    }

    synchronized void setPaused(boolean pause) {
        paused = pause;
        notifyAll();
    }

    synchronized void requestStop() {
        stopping = true;
        notifyAll();
    }

    @Override
    public void run() {
        int firstWidth;
        int firstHeight;
        synchronized (this) {
            firstWidth = wantedWidth;
            firstHeight = wantedHeight;
        }
        if (!loop.create(options.dataDir, options.resourceDir, options.language, firstWidth, firstHeight,
                options.clockStartSeconds)) {
            System.err.println("lumaro-shell: the game did not start");
            onEnd.accept(3);
            return;
        }
        long due = System.nanoTime();
        while (true) {
            int width;
            int height;
            synchronized (this) {
                while (paused && !stopping) {
                    try {
                        wait();
                    } catch (InterruptedException e) {
                        stopping = true;
                    }
                    due = System.nanoTime();
                }
                if (stopping) {
                    break;
                }
                width = wantedWidth;
                height = wantedHeight;
            }
            if (width != loop.width() || height != loop.height()) {
                loop.resize(width, height);
            }
            int result = loop.frame();
            if (result == LumaroNative.FRAME_GAME_ENDED || loop.host().exitRequested()) {
                break;
            }
            if (result == LumaroNative.FRAME_GOES_ON) {
                view.show(loop.pixels(), loop.width(), loop.height());
            }
            due += FRAME_NANOS;
            long wait = due - System.nanoTime();
            if (wait > 0) {
                try {
                    Thread.sleep(wait / 1_000_000, (int) (wait % 1_000_000));
                } catch (InterruptedException e) {
                    break;
                }
            } else if (wait < -FRAME_NANOS * 15) {
                due = System.nanoTime(); // far behind: count again from now
            }
        }
        loop.destroy();
        onEnd.accept(0);
    }
}
