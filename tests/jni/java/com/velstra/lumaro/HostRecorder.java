package com.velstra.lumaro;

import java.util.ArrayList;
import java.util.List;

/**
 * What the test host saw and how it answers. Every host call and every callback the host made is kept in
 * order, with the Java types its arguments arrived in, and written as one JSON object a line at the end.
 */
final class HostRecorder {
    private static final List<String> records = new ArrayList<>();
    private static HostScenario scenario = new HostScenario();

    private HostRecorder() {}

    static void use(HostScenario chosen) {
        scenario = chosen;
    }

    /** A void host method was called. */
    static void call(String name, Object... args) {
        record("call", name, descriptor(args, "V"), args);
        scenario.called(name, args);
    }

    /** A boolean host query was called; the scenario answers it. */
    static boolean query(String name) {
        record("call", name, "()Z", new Object[0]);
        return scenario.answer(name);
    }

    /** The throwing variant's host methods: recorded, then they fail. */
    static void callThenThrow(String name, Object... args) {
        call(name, args);
        throw new IllegalStateException("the host failed in " + name);
    }

    static boolean queryThenThrow(String name) {
        query(name);
        throw new IllegalStateException("the host failed in " + name);
    }

    /** A callback the host is about to make into the game. */
    static void callback(String name, String signature, Object... args) {
        record("callback", name, signature, args);
    }

    /** Every record so far, one a line. */
    static synchronized String text() {
        StringBuilder out = new StringBuilder();
        for (String line : records) {
            out.append(line).append('\n');
        }
        return out.toString();
    }

    /** Whether a live thread of the virtual machine bears this name. */
    static boolean threadRunning(String name) {
        return Thread.getAllStackTraces().keySet().stream().anyMatch(t -> t.getName().equals(name));
    }

    private static synchronized void record(String dir, String name, String signature, Object[] args) {
        StringBuilder line = new StringBuilder();
        line.append("{\"dir\":\"").append(dir).append("\",\"name\":\"").append(name).append("\",\"sig\":\"")
                .append(signature).append("\",\"threadId\":").append(Thread.currentThread().getId())
                .append(",\"thread\":");
        quote(line, Thread.currentThread().getName());
        line.append(",\"args\":[");
        for (int i = 0; i < args.length; ++i) {
            if (i > 0) {
                line.append(',');
            }
            value(line, args[i]);
        }
        line.append("]}");
        records.add(line.toString());
    }

    private static String descriptor(Object[] args, String result) {
        StringBuilder d = new StringBuilder("(");
        for (Object arg : args) {
            if (arg instanceof Byte) {
                d.append('B');
            } else if (arg instanceof Integer) {
                d.append('I');
            } else if (arg instanceof Long) {
                d.append('J');
            } else if (arg instanceof String) {
                d.append("Ljava/lang/String;");
            } else {
                d.append('?');
            }
        }
        return d.append(')').append(result).toString();
    }

    private static void value(StringBuilder out, Object arg) {
        if (arg == null) {
            out.append("null");
        } else if (arg instanceof Number) {
            out.append(arg);
        } else if (arg instanceof byte[]) {
            byte[] bytes = (byte[]) arg;
            out.append("{\"bytes\":").append(bytes.length).append('}');
        } else {
            quote(out, arg.toString());
        }
    }

    private static void quote(StringBuilder out, String text) {
        out.append('"');
        for (char c : text.toCharArray()) {
            if (c == '"' || c == '\\') {
                out.append('\\').append(c);
            } else if (c < 0x20 || c > 0x7E) {
                out.append(String.format("\\u%04x", (int) c));
            } else {
                out.append(c);
            }
        }
        out.append('"');
    }
}
