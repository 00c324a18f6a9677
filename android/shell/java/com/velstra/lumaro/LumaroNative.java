package com.velstra.lumaro;

import java.nio.ByteBuffer;

/**
 * The game library as its host drives it: the host owns the surface and the thread that runs the frames;
 * touches, the back key, pause and resume may come from any thread and are applied on the frame thread
 * before the next frame's events, in the order they came. Every call is harmless before create, after
 * destroy and twice in a row.
 */
public final class LumaroNative {
    static {
        System.loadLibrary("lumaro");
    }

    public static final int TOUCH_DOWN = 0;
    public static final int TOUCH_MOVE = 1;
    public static final int TOUCH_UP = 2;
    public static final int TOUCH_CANCEL = 3;

    /** nativeFrame's answers. */
    public static final int FRAME_GOES_ON = 0;
    public static final int FRAME_GAME_ENDED = 1;
    public static final int FRAME_NOT_DRAWN = -1;

    private LumaroNative() {}

    /**
     * Starts the game with a surface of widthPx x heightPx pixels. clockStartSeconds 0 runs it on the real
     * clock; otherwise on a virtual clock that starts at that Unix time and moves 1/60 s a frame. False (with
     * a message on standard error) when it cannot start or a game already runs.
     */
    public static native boolean nativeCreate(String dataDir, String resourceDir, String language, int widthPx,
            int heightPx, long clockStartSeconds);

    /** The surface took a new size; the next frames are drawn at it. */
    public static native void nativeResize(int widthPx, int heightPx);

    /**
     * Runs and draws one frame into a direct buffer of width x height x 4 bytes (rows from the top; R, G, B, A).
     * FRAME_GOES_ON while the game goes on, FRAME_GAME_ENDED once it has ended, FRAME_NOT_DRAWN for a null,
     * non-direct or too small buffer or when no game runs.
     */
    public static native int nativeFrame(ByteBuffer pixels);

    /** A touch in surface pixels, origin at the top left; only the first pointer plays. */
    public static native void nativeTouch(int phase, int pointerId, float xPx, float yPx);

    public static native void nativeBackKey();

    /** The app goes to the background: the music pauses and frames stop. */
    public static native void nativePause();

    /** The app is back in front. */
    public static native void nativeResume();

    public static native void nativeDestroy();
}
