package com.velstra.lumaro.drive;

import java.util.ArrayList;
import java.util.List;

/**
 * One line of a play script in the harness's form: a command and its words; blanks separate words, double
 * quotes keep blanks (and "#") inside one, with \" and \\ for a quote and a backslash; "#" starts a comment.
 */
record ScriptLine(int number, String command, List<String> words) {
    static List<ScriptLine> parse(String text) {
        List<ScriptLine> lines = new ArrayList<>();
        String[] rows = text.split("\n", -1);
        for (int i = 0; i < rows.length; ++i) {
            List<String> words = words(rows[i], i + 1);
            if (!words.isEmpty()) {
                lines.add(new ScriptLine(i + 1, words.get(0), words.subList(1, words.size())));
            }
        }
        return lines;
    }

    String word(int i) {
        if (i >= words.size()) {
            throw new IllegalArgumentException("line " + number + ": " + command + " needs more words");
        }
        return words.get(i);
    }

    double number(int i) {
        try {
            return Double.parseDouble(word(i));
        } catch (NumberFormatException e) {
            throw new IllegalArgumentException("line " + number + ": " + word(i) + " is not a number");
        }
    }

    int integer(int i) {
        try {
            return Integer.parseInt(word(i));
        } catch (NumberFormatException e) {
            throw new IllegalArgumentException("line " + number + ": " + word(i) + " is not an integer");
        }
    }

    private static List<String> words(String row, int number) {
        List<String> words = new ArrayList<>();
        int i = 0;
        while (i < row.length()) {
            char c = row.charAt(i);
            if (c == ' ' || c == '\t' || c == '\r') {
                ++i;
                continue;
            }
            if (c == '#') {
                break;
            }
            StringBuilder word = new StringBuilder();
            boolean quoted = false;
            for (; i < row.length(); ++i) {
                c = row.charAt(i);
                if (quoted) {
                    if (c == '\\' && i + 1 < row.length() && (row.charAt(i + 1) == '"' || row.charAt(i + 1) == '\\')) {
                        word.append(row.charAt(++i));
                    } else if (c == '"') {
                        quoted = false;
                    } else {
                        word.append(c);
                    }
                } else if (c == ' ' || c == '\t' || c == '\r' || c == '#') {
                    break;
                } else if (c == '"') {
                    quoted = true;
                } else {
                    word.append(c);
                }
            }
            if (quoted) {
                throw new IllegalArgumentException("line " + number + ": unterminated quote");
            }
            words.add(word.toString());
        }
        return words;
    }
}
