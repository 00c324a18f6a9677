package com.velstra.lumaro;

/** What a test asks of the game it drives: called on the frame thread between two frames. */
public final class LumaroProbe {
    static {
        System.loadLibrary("lumaro");
    }

    private LumaroProbe() {}

    /** The harness's dump of the game's state, as JSON text. */
    public static native String nativeDump();

    /** The class name of the screen in front; "" when there is none. */
    public static native String nativeScene();
}
