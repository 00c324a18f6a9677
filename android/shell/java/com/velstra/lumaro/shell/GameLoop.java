package com.velstra.lumaro.shell;

import com.velstra.lumaro.LumaroNative;

import java.nio.ByteBuffer;

/**
 * The game on one thread, the frame thread: created, given a surface, run frame by frame into a direct
 * buffer of the surface's size, resized and destroyed, all from the thread that owns this object. Before each
 * frame the host's answers that are due reach the game; after it the host sees the pixels (for its captures).
 */
public final class GameLoop {
    private final ShellHost host;
    private ByteBuffer pixels;
    private int width;
    private int height;
    private long framesDone;
    private boolean created;

    public GameLoop(ShellHost host) {
        this.host = host;
    }

    /** False when the library would not start the game (it says why on standard error). */
    public boolean create(String dataDir, String resourceDir, String language, int widthPx, int heightPx,
            long clockStartSeconds) {
        if (!LumaroNative.nativeCreate(dataDir, resourceDir, language, widthPx, heightPx, clockStartSeconds)) {
            return false;
        }
        created = true;
        allocate(widthPx, heightPx);
        host.start();
        return true;
    }

    /** One frame: LumaroNative.FRAME_GOES_ON, FRAME_GAME_ENDED, or FRAME_NOT_DRAWN. */
    public int frame() {
        host.deliverDue(framesDone);
        int result = LumaroNative.nativeFrame(pixels);
        if (result != LumaroNative.FRAME_NOT_DRAWN) {
            ++framesDone;
            host.frameDrawn(pixels, width, height);
        }
        return result;
    }

    /** The surface takes a new size: drawn at it from the next frame on. */
    public void resize(int widthPx, int heightPx) {
        LumaroNative.nativeResize(widthPx, heightPx);
        allocate(widthPx, heightPx);
    }

    public void destroy() {
        if (created) {
            LumaroNative.nativeDestroy();
            created = false;
        }
    }

    /** The last frame drawn, rows from the top, R, G, B, A. */
    public ByteBuffer pixels() {
        return pixels;
    }

    public int width() {
        return width;
    }

    public int height() {
        return height;
    }

    public ShellHost host() {
        return host;
    }

    public long framesDone() {
        return framesDone;
    }

    private void allocate(int widthPx, int heightPx) {
        width = widthPx;
        height = heightPx;
        pixels = ByteBuffer.allocateDirect(widthPx * heightPx * 4);
    }
}
