package com.velstra.lumaro.drive;

import com.velstra.lumaro.LumaroActivity;
import com.velstra.lumaro.LumaroNative;
import com.velstra.lumaro.LumaroProbe;
import com.velstra.lumaro.shell.ShellHost;
import com.velstra.lumaro.shell.ShellOptions;

import java.io.OutputStream;
import java.io.PrintStream;
import java.nio.ByteBuffer;

/**
 * Every native given what a careless or hostile host might give it: calls before create and after destroy,
 * a second create, bad buffers and sizes, touches at places that are no numbers, a second finger and phases
 * that do not exist. Runs on one thread (the frame thread is this one), prints each check that fails and
 * exits 1 if any did. The save folder must start the game on the title screen (no daily bonus).
 */
public final class BadInputs {
    private static final int WIDTH = 480;
    private static final int HEIGHT = 800;
    private static int failures;

    private BadInputs() {}

    public static void main(String[] args) {
        ShellOptions options = ShellOptions.parse(args, null);
        LumaroActivity.useHost(new ShellHost(new PrintStream(OutputStream.nullOutputStream())));
        ByteBuffer frame = ByteBuffer.allocateDirect(WIDTH * HEIGHT * 4);

        everyNativeDoesNothing(frame, "before create");

        for (int[] size : new int[][] {{0, HEIGHT}, {-1, HEIGHT}, {9000, HEIGHT}, {WIDTH, 0}, {WIDTH, -1},
                {WIDTH, 9000}}) {
            check(!create(options, size[0], size[1]), "a surface of " + size[0] + " x " + size[1] + " is refused");
        }
        check(!LumaroNative.nativeCreate(null, options.resourceDir, "en", WIDTH, HEIGHT, options.clockStartSeconds),
                "no data folder is refused");
        check(!LumaroNative.nativeCreate(options.dataDir, options.resourceDir, null, WIDTH, HEIGHT,
                options.clockStartSeconds), "no language is refused");
        check(LumaroNative.nativeFrame(frame) == LumaroNative.FRAME_NOT_DRAWN, "no game after refused creates");

        check(create(options, WIDTH, HEIGHT), "the game starts");
        check(!create(options, WIDTH, HEIGHT), "a second create while a game runs is refused");

        check(LumaroNative.nativeFrame(null) == LumaroNative.FRAME_NOT_DRAWN, "a null buffer is not drawn into");
        check(LumaroNative.nativeFrame(ByteBuffer.allocate(WIDTH * HEIGHT * 4)) == LumaroNative.FRAME_NOT_DRAWN,
                "a heap buffer is not drawn into");
        ByteBuffer shortBuffer = ByteBuffer.allocateDirect(WIDTH * HEIGHT * 4 - 1);
        check(LumaroNative.nativeFrame(shortBuffer) == LumaroNative.FRAME_NOT_DRAWN,
                "a buffer one byte short is not drawn into");
        check(LumaroNative.nativeFrame(frame) == LumaroNative.FRAME_GOES_ON, "a right buffer is drawn into");

        for (int[] size : new int[][] {{0, 0}, {-1, HEIGHT}, {WIDTH, -1}, {9000, HEIGHT}, {WIDTH, 9000}}) {
            LumaroNative.nativeResize(size[0], size[1]);
        }
        check(frames(frame, 1), "refused resizes leave the surface at 480 x 800");

        check(framesUntil(frame, "TitleLayer", 600), "the title screen comes up");
        // The title's start button lies at (240, 300) in design points: (240, 500) from the top left.
        float[][] nowhere = {{Float.NaN, 500}, {240, Float.NaN}, {Float.POSITIVE_INFINITY, 500},
                {240, Float.NEGATIVE_INFINITY}};
        for (float[] place : nowhere) {
            LumaroNative.nativeTouch(LumaroNative.TOUCH_DOWN, 0, place[0], place[1]);
            frames(frame, 1);
            LumaroNative.nativeTouch(LumaroNative.TOUCH_UP, 0, 240, 500);
            frames(frame, 1);
        }
        check(framesStay(frame, "TitleLayer", 60), "touches that begin at no number press nothing");

        // While the first finger rests on an empty corner, a second one taps the start button.
        LumaroNative.nativeTouch(LumaroNative.TOUCH_DOWN, 0, 5, 795);
        frames(frame, 1);
        LumaroNative.nativeTouch(LumaroNative.TOUCH_DOWN, 1, 240, 500);
        frames(frame, 1);
        LumaroNative.nativeTouch(LumaroNative.TOUCH_UP, 1, 240, 500);
        frames(frame, 1);
        LumaroNative.nativeTouch(LumaroNative.TOUCH_UP, 0, 5, 795);
        check(framesStay(frame, "TitleLayer", 60), "a finger that is not the first presses nothing");

        LumaroNative.nativeTouch(-1, 0, 240, 500);
        LumaroNative.nativeTouch(4, 0, 240, 500);
        LumaroNative.nativeTouch(Integer.MAX_VALUE, 0, 240, 500);
        check(framesStay(frame, "TitleLayer", 30), "phases that do not exist do nothing");

        // The first finger plays while a second comes and goes elsewhere.
        LumaroNative.nativeTouch(LumaroNative.TOUCH_DOWN, 0, 240, 500);
        frames(frame, 1);
        LumaroNative.nativeTouch(LumaroNative.TOUCH_DOWN, 1, 10, 10);
        LumaroNative.nativeTouch(LumaroNative.TOUCH_UP, 1, 10, 10);
        frames(frame, 1);
        LumaroNative.nativeTouch(LumaroNative.TOUCH_UP, 0, 240, 500);
        check(framesUntil(frame, "SelectLayer", 60), "the first finger still presses the start button");

        LumaroNative.nativeDestroy();
        everyNativeDoesNothing(frame, "after destroy");

        check(create(options, WIDTH, HEIGHT), "a game starts again after destroy");
        check(frames(frame, 30), "and runs");
        LumaroNative.nativeDestroy();

        if (failures > 0) {
            System.err.println("bad inputs: " + failures + " checks failed");
            System.exit(1);
        }
        System.out.println("bad inputs: every check held");
        System.exit(0);
    }

    private static void everyNativeDoesNothing(ByteBuffer frame, String when) {
        for (int twice = 0; twice < 2; ++twice) {
            LumaroNative.nativeResize(WIDTH, HEIGHT);
            LumaroNative.nativeTouch(LumaroNative.TOUCH_DOWN, 0, 10, 10);
            LumaroNative.nativeTouch(LumaroNative.TOUCH_UP, 0, 10, 10);
            LumaroNative.nativeBackKey();
            LumaroNative.nativePause();
            LumaroNative.nativeResume();
            check(LumaroNative.nativeFrame(frame) == LumaroNative.FRAME_NOT_DRAWN, "no frame is drawn " + when);
            LumaroNative.nativeDestroy();
        }
    }

    private static boolean create(ShellOptions options, int width, int height) {
        return LumaroNative.nativeCreate(options.dataDir, options.resourceDir, options.language, width, height,
                options.clockStartSeconds);
    }

    private static boolean frames(ByteBuffer frame, int count) {
        for (int i = 0; i < count; ++i) {
            if (LumaroNative.nativeFrame(frame) != LumaroNative.FRAME_GOES_ON) {
                return false;
            }
        }
        return true;
    }

    private static boolean framesUntil(ByteBuffer frame, String scene, int most) {
        for (int i = 0; i < most; ++i) {
            if (!frames(frame, 1)) {
                return false;
            }
            if (LumaroProbe.nativeScene().equals(scene)) {
                return true;
            }
        }
        return false;
    }

    private static boolean framesStay(ByteBuffer frame, String scene, int count) {
        for (int i = 0; i < count; ++i) {
            if (!frames(frame, 1) || !LumaroProbe.nativeScene().equals(scene)) {
                return false;
            }
        }
        return true;
    }

    private static void check(boolean held, String what) {
        if (!held) {
            ++failures;
            System.err.println("bad inputs: failed: " + what);
        }
    }
}
