package com.velstra.lumaro;

import java.awt.Color;
import java.awt.image.BufferedImage;
import java.io.ByteArrayOutputStream;
import java.io.IOException;
import javax.imageio.ImageIO;

/**
 * How the test host behaves, as a phone's host would: the consent process has ended, no privacy options
 * are offered, and a screen capture is answered a moment later, from a host thread, with a PNG of the
 * asked size. Scenarios change this to drive the game from the host's side.
 */
class HostScenario {
    private Thread captureAnswer;

    void called(String name, Object[] args) {
        if (name.equals("doCaptureScreen")) {
            int width = (Integer) args[2];
            int height = (Integer) args[3];
            captureAnswer = new Thread(() -> {
                byte[] picture = png(width, height);
                HostCallbacks.bitmapData(picture, picture.length);
            }, "host-capture");
            captureAnswer.start();
        }
    }

    boolean answer(String name) {
        return name.equals("ump_getConsentProcessEnd");
    }

    /** Waits for what the host still has under way once the game has ended. */
    void finish() throws InterruptedException {
        if (captureAnswer != null) {
            captureAnswer.join();
        }
    }

    /** A picture of this size: a band of colours, so that its pixels are not all alike. */
    static byte[] png(int width, int height) {
        BufferedImage image = new BufferedImage(Math.max(1, width), Math.max(1, height), BufferedImage.TYPE_INT_ARGB);
        for (int y = 0; y < image.getHeight(); ++y) {
            for (int x = 0; x < image.getWidth(); ++x) {
                image.setRGB(x, y, new Color((x * 255) / image.getWidth(), (y * 255) / image.getHeight(), 128).getRGB());
            }
        }
        ByteArrayOutputStream out = new ByteArrayOutputStream();
        try {
            ImageIO.write(image, "png", out);
        } catch (IOException e) {
            throw new IllegalStateException("cannot encode a PNG", e);
        }
        return out.toByteArray();
    }
}
