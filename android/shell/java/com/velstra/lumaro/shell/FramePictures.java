package com.velstra.lumaro.shell;

import java.awt.image.BufferedImage;
import java.io.ByteArrayOutputStream;
import java.io.IOException;
import java.nio.ByteBuffer;

import javax.imageio.ImageIO;

/** Pictures made from the game's frames: rows from the top, bytes R, G, B, A. */
public final class FramePictures {
    private FramePictures() {}

    /** The part (x, y from the top left) of a frame, clipped to it; null when nothing of it is inside. */
    public static BufferedImage image(ByteBuffer pixels, int width, int height, int x, int y, int w, int h) {
        int left = Math.max(0, x);
        int top = Math.max(0, y);
        int right = Math.min(width, x + w);
        int bottom = Math.min(height, y + h);
        if (right <= left || bottom <= top || pixels.capacity() < (long) width * height * 4) {
            return null;
        }
        BufferedImage image = new BufferedImage(right - left, bottom - top, BufferedImage.TYPE_INT_ARGB);
        int[] row = new int[right - left];
        for (int r = top; r < bottom; ++r) {
            for (int c = left; c < right; ++c) {
                int at = (r * width + c) * 4;
                int red = pixels.get(at) & 0xFF;
                int green = pixels.get(at + 1) & 0xFF;
                int blue = pixels.get(at + 2) & 0xFF;
                int alpha = pixels.get(at + 3) & 0xFF;
                row[c - left] = (alpha << 24) | (red << 16) | (green << 8) | blue;
            }
            image.setRGB(0, r - top, row.length, 1, row, 0, row.length);
        }
        return image;
    }

    public static BufferedImage image(ByteBuffer pixels, int width, int height) {
        return image(pixels, width, height, 0, 0, width, height);
    }

    /** The part as a PNG file's bytes; null when nothing of it is inside the frame. */
    public static byte[] png(ByteBuffer pixels, int width, int height, int x, int y, int w, int h) {
        BufferedImage image = image(pixels, width, height, x, y, w, h);
        if (image == null) {
            return null;
        }
        ByteArrayOutputStream out = new ByteArrayOutputStream();
        try {
            ImageIO.write(image, "png", out);
        } catch (IOException e) {
            return null;
        }
        return out.toByteArray();
    }
}
