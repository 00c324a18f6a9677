package com.velstra.lumaro.shell;

import com.velstra.lumaro.LumaroActivity;
import com.velstra.lumaro.LumaroNative;

import java.awt.Dimension;
import java.awt.event.ComponentAdapter;
import java.awt.event.ComponentEvent;
import java.awt.event.KeyAdapter;
import java.awt.event.KeyEvent;
import java.awt.event.MouseAdapter;
import java.awt.event.MouseEvent;
import java.awt.event.WindowAdapter;
import java.awt.event.WindowEvent;
import java.io.FileNotFoundException;
import java.io.FileOutputStream;
import java.io.PrintStream;
import java.nio.file.Files;
import java.nio.file.Path;

import javax.swing.JFrame;
import javax.swing.SwingUtilities;
import javax.swing.WindowConstants;

/**
 * The game in a desktop window, driven as a phone activity drives it: the window's inside is the surface (of
 * any size; the game is stretched over it), the mouse is the finger, Escape is the back key, H turns the coach
 * on and off, minimising the window sends the game to the background and restoring it brings it back. The frames run on their own
 * render thread; the input comes from the window's event thread.
 */
public final class ShellMain {
    private ShellMain() {}

    public static void main(String[] args) throws Exception {
        ShellOptions options;
        try {
            options = ShellOptions.parse(args, null);
        } catch (IllegalArgumentException e) {
            System.err.println("lumaro-shell: " + e.getMessage());
            System.exit(2);
            return;
        }
        ShellHost host = new ShellHost(logStream(options.hostLog));
        LumaroActivity.useHost(host);
        Files.createDirectories(Path.of(options.dataDir));
        SwingUtilities.invokeAndWait(() -> open(options, host));
    }

    private static PrintStream logStream(String file) throws FileNotFoundException {
        return file.isEmpty() ? System.err : new PrintStream(new FileOutputStream(file), true);
    }

    // On the event thread.
    private static void open(ShellOptions options, ShellHost host) {
        JFrame window = new JFrame("Lumaro");
        window.setDefaultCloseOperation(WindowConstants.DO_NOTHING_ON_CLOSE);
        FrameView view = new FrameView();
        view.setPreferredSize(new Dimension(options.width, options.height));
        window.setContentPane(view);
        window.pack();
        window.setLocationRelativeTo(null);

        RenderThread render = new RenderThread(new GameLoop(host), options, view, view.getWidth(), view.getHeight(),
                status -> SwingUtilities.invokeLater(() -> {
                    window.dispose();
                    System.exit(status);
                }));

        MouseAdapter finger = new MouseAdapter() {
            private boolean down;

            @Override
            public void mousePressed(MouseEvent e) {
                if (e.getButton() == MouseEvent.BUTTON1 && !down) {
                    down = true;
                    touch(LumaroNative.TOUCH_DOWN, e);
                }
            }

            @Override
            public void mouseDragged(MouseEvent e) {
                if (down) {
                    touch(LumaroNative.TOUCH_MOVE, e);
                }
            }

            @Override
            public void mouseReleased(MouseEvent e) {
                if (e.getButton() == MouseEvent.BUTTON1 && down) {
                    down = false;
                    touch(LumaroNative.TOUCH_UP, e);
                }
            }

            // The view's size is the surface's: a point of the view is a pixel of the surface.
            private void touch(int phase, MouseEvent e) {
                LumaroNative.nativeTouch(phase, 0, e.getX(), e.getY());
            }
        };
        view.addMouseListener(finger);
        view.addMouseMotionListener(finger);
        view.addComponentListener(new ComponentAdapter() {
            @Override
            public void componentResized(ComponentEvent e) {
                render.requestSize(view.getWidth(), view.getHeight());
            }
        });
        window.addKeyListener(new KeyAdapter() {
            private boolean coach;

            @Override
            public void keyPressed(KeyEvent e) {
                if (e.getKeyCode() == KeyEvent.VK_ESCAPE || e.getKeyCode() == KeyEvent.VK_BACK_SPACE) {
                    LumaroNative.nativeBackKey();
                } else if (e.getKeyCode() == KeyEvent.VK_H) {
                    // The host's own setting, as a phone's settings screen would send it.
                    coach = !coach;
                    LumaroActivity.setCoach(coach ? 1 : 0);
                }
            }
        });
        window.addWindowListener(new WindowAdapter() {
            @Override
            public void windowIconified(WindowEvent e) {
                LumaroNative.nativePause();
                render.setPaused(true);
            }

            @Override
            public void windowDeiconified(WindowEvent e) {
                LumaroNative.nativeResume();
                render.setPaused(false);
            }

            @Override
            public void windowClosing(WindowEvent e) {
                render.requestStop();
            }
        });
        window.setVisible(true);
        render.start();
    }
}
