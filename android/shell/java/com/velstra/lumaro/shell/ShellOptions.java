package com.velstra.lumaro.shell;

import java.net.URISyntaxException;
import java.nio.file.Files;
import java.nio.file.Path;

/**
 * What a run of the shell is given on its command line:
 *   --data-dir DIR      the writable folder of the save files (default $XDG_DATA_HOME/lumaro, else
 *                       ~/.local/share/lumaro, as the desktop game)
 *   --resources DIR     the game's resources (default $LUMARO_RESOURCES, else ../resources beside this jar, as
 *                       in a build folder)
 *   --lang CODE         the device's language, e.g. ko or zh-TW (default en)
 *   --size WxH          the window's first surface size in pixels (default 480x800)
 *   --clock SECONDS     a virtual clock starting at this Unix time, 1/60 s a frame (default the real clock)
 *   --host-log FILE     where the host's log goes (default standard error)
 */
public final class ShellOptions {
    public String dataDir = defaultDataDir();
    public String resourceDir = defaultResourceDir();
    public String language = "en";
    public int width = 480;
    public int height = 800;
    public long clockStartSeconds = 0;
    public String hostLog = "";

    /** Reads the flags it knows; hands any other to `other`, which answers how many arguments it took. */
    public interface OtherFlag {
        int take(String[] args, int at);
    }

    public static ShellOptions parse(String[] args, OtherFlag other) {
        ShellOptions options = new ShellOptions();
        for (int i = 0; i < args.length; ++i) {
            String flag = args[i];
            String value = i + 1 < args.length ? args[i + 1] : null;
            boolean known = true;
            switch (flag) {
                case "--data-dir" -> options.dataDir = need(flag, value);
                case "--resources" -> options.resourceDir = need(flag, value);
                case "--lang" -> options.language = need(flag, value);
                case "--host-log" -> options.hostLog = need(flag, value);
                case "--clock" -> options.clockStartSeconds = Long.parseLong(need(flag, value));
                case "--size" -> {
                    String[] parts = need(flag, value).split("x");
                    if (parts.length != 2) {
                        throw new IllegalArgumentException("--size takes WIDTHxHEIGHT, not " + value);
                    }
                    options.width = Integer.parseInt(parts[0]);
                    options.height = Integer.parseInt(parts[1]);
                }
                default -> known = false;
            }
            if (known) {
                ++i;
                continue;
            }
            int taken = other == null ? 0 : other.take(args, i);
            if (taken == 0) {
                throw new IllegalArgumentException("unknown flag " + flag);
            }
            i += taken - 1;
        }
        if (options.resourceDir.isEmpty()) {
            throw new IllegalArgumentException("the resources folder is needed: --resources DIR");
        }
        return options;
    }

    private static String need(String flag, String value) {
        if (value == null) {
            throw new IllegalArgumentException(flag + " needs a value");
        }
        return value;
    }

    private static String defaultResourceDir() {
        String fromEnvironment = System.getenv("LUMARO_RESOURCES");
        if (fromEnvironment != null && !fromEnvironment.isEmpty()) {
            return fromEnvironment;
        }
        try {
            Path jar = Path.of(ShellOptions.class.getProtectionDomain().getCodeSource().getLocation().toURI());
            Path beside = jar.toAbsolutePath().getParent().resolveSibling("resources");
            return Files.isDirectory(beside) ? beside.toString() : "";
        } catch (URISyntaxException | SecurityException | NullPointerException e) {
            return "";
        }
    }

    private static String defaultDataDir() {
        String xdg = System.getenv("XDG_DATA_HOME");
        Path base = xdg != null && !xdg.isEmpty() ? Path.of(xdg) : Path.of(System.getProperty("user.home"), ".local",
                "share");
        return base.resolve("lumaro").toString();
    }
}
