package com.velstra.lumaro.shell;

import java.awt.Graphics;
import java.awt.Transparency;
import java.awt.color.ColorSpace;
import java.awt.image.BufferedImage;
import java.awt.image.ComponentColorModel;
import java.awt.image.DataBuffer;
import java.awt.image.DataBufferByte;
import java.awt.image.Raster;
import java.awt.image.WritableRaster;
import java.nio.ByteBuffer;

import javax.swing.JComponent;

/**
 * Shows the last frame the render thread handed over. The frame's bytes are copied as they are into a picture
 * that reads R, G, B and skips A, so handing over a frame is one bulk copy.
 */
final class FrameView extends JComponent {
    private static final long serialVersionUID = 1L;
    private static final ComponentColorModel RGB = new ComponentColorModel(ColorSpace.getInstance(ColorSpace.CS_sRGB),
            false, false, Transparency.OPAQUE, DataBuffer.TYPE_BYTE);

    private transient BufferedImage shown;
    private transient BufferedImage spare;

    /** On the render thread: copies the frame and asks the window to show it. */
    void show(ByteBuffer pixels, int width, int height) {
        BufferedImage target;
        synchronized (this) {
            target = spare;
            spare = null;
        }
        if (target == null || target.getWidth() != width || target.getHeight() != height) {
            WritableRaster raster = Raster.createInterleavedRaster(DataBuffer.TYPE_BYTE, width, height, width * 4, 4,
                    new int[] {0, 1, 2}, null);
            target = new BufferedImage(RGB, raster, false, null);
        }
        byte[] bytes = ((DataBufferByte) target.getRaster().getDataBuffer()).getData();
        pixels.rewind();
        pixels.get(bytes, 0, width * height * 4);
        synchronized (this) {
            spare = shown;
            shown = target;
        }
        repaint();
    }

    @Override
    protected void paintComponent(Graphics g) {
        synchronized (this) {
            if (shown != null) {
                g.drawImage(shown, 0, 0, getWidth(), getHeight(), null);
            }
        }
    }
}
