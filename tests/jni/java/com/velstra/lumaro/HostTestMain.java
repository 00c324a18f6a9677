package com.velstra.lumaro;

import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;

/**
 * Runs the game inside this virtual machine through LumaroActivity.nativeMain with the given program flags,
 * under the host scenario the system properties name, then writes what the host saw:
 *   -Dlumaro.record=FILE     one JSON object a line, the calls and callbacks in order, then the exit status
 *   -Dlumaro.scenario=NAME   play (default), inputs (-Dlumaro.inputs=CALLS, -Dlumaro.inputsAt=METHOD) or
 *                            threads (-Dlumaro.sends=N callbacks per thread)
 * The exit status is the game's.
 */
public final class HostTestMain {
    private HostTestMain() {}

    public static void main(String[] args) throws IOException, InterruptedException {
        HostScenario scenario = switch (System.getProperty("lumaro.scenario", "play")) {
            case "play" -> new HostScenario();
            case "inputs" -> new InputsScenario(System.getProperty("lumaro.inputs", ""),
                    System.getProperty("lumaro.inputsAt", "doTitle"));
            case "threads" -> new ThreadsScenario(Integer.getInteger("lumaro.sends", 40));
            default -> throw new IllegalArgumentException("no scenario " + System.getProperty("lumaro.scenario"));
        };
        HostRecorder.use(scenario);
        int status = LumaroActivity.nativeMain(args);
        scenario.finish();

        String record = System.getProperty("lumaro.record");
        if (record != null) {
            Files.writeString(Path.of(record), HostRecorder.text() + "{\"dir\":\"end\",\"status\":" + status + "}\n",
                    StandardCharsets.UTF_8);
        }
        System.exit(status);
    }
}
