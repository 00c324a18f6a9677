package com.velstra.lumaro.drive;

import com.velstra.lumaro.LumaroNative;
import com.velstra.lumaro.shell.GameLoop;

import java.util.ArrayDeque;
import java.util.Queue;
import java.util.concurrent.Callable;
import java.util.concurrent.CompletableFuture;
import java.util.concurrent.ExecutionException;

/**
 * The driver's render thread: the only thread that creates, runs, resizes, reads and destroys the game. In
 * step with the script, it runs the frames it is asked for and no more, so a script plays the same frames as
 * in the harness; running freely, it runs frames without pause while the script's thread waits for them.
 * Work handed to it (a dump, a screenshot, a resize) runs between two frames.
 */
final class FrameThread extends Thread {
    private final GameLoop loop;
    private final boolean free;
    private final Queue<Runnable> work = new ArrayDeque<>();
    private boolean started; // no frame runs before the script's first wait for one (the game is created first)
    private long framesAsked;
    private long framesStarted;
    private long framesDone;
    private boolean ended;
    private boolean stopping;

    FrameThread(GameLoop loop, boolean free) {
        super("lumaro-render");
        this.loop = loop;
        this.free = free;
        setDaemon(true);
    }

    /** Runs `task` on this thread between two frames and gives its result. */
    <T> T between(Callable<T> task) {
        CompletableFuture<T> result = new CompletableFuture<>();
        synchronized (this) {
            work.add(() -> {
                try {
                    result.complete(task.call());
                } catch (Exception | Error e) {
                    result.completeExceptionally(e);
                }
            });
            notifyAll();
        }
        try {
            return result.get();
        } catch (InterruptedException e) {
            Thread.currentThread().interrupt();
            throw new IllegalStateException("interrupted", e);
        } catch (ExecutionException e) {
            throw new IllegalStateException(e.getCause());
        }
    }

    /**
     * Waits until `count` frames that began after this call have run (asking for them when in step), so that
     * input given before the call is in them; false once the game ended.
     */
    synchronized boolean frames(long count) throws InterruptedException {
        long target = framesStarted + count;
        started = true;
        if (!free) {
            framesAsked = target;
        }
        notifyAll();
        while (framesDone < target && !ended) {
            wait();
        }
        return !ended;
    }

    synchronized long framesDone() {
        return framesDone;
    }

    synchronized boolean ended() {
        return ended;
    }

    synchronized void finish() {
        stopping = true;
        notifyAll();
    }

    @Override
    public void run() {
        while (true) {
            Runnable next;
            synchronized (this) {
                while (work.isEmpty() && !stopping
                        && (!started || ended || (!free && framesDone >= framesAsked))) {
                    try {
                        wait();
                    } catch (InterruptedException e) {
                        return;
                    }
                }
                if (stopping && work.isEmpty()) {
                    return;
                }
                next = work.poll();
            }
            if (next != null) {
                next.run();
                continue;
            }
            synchronized (this) {
                ++framesStarted;
            }
            int result = loop.frame();
            synchronized (this) {
                if (result == LumaroNative.FRAME_NOT_DRAWN || result == LumaroNative.FRAME_GAME_ENDED
                        || loop.host().exitRequested()) {
                    ended = true;
                }
                if (result != LumaroNative.FRAME_NOT_DRAWN) {
                    ++framesDone;
                }
                notifyAll();
            }
        }
    }
}
