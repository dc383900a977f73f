package tesso.standin;

import java.util.ArrayList;
import java.util.List;
import java.util.Map;
import java.util.TreeMap;

/**
 * Every call the library makes into a stand-in, in order. The host reads it for tests: each row is
 * service, method, calling thread's name, then the arguments as text.
 */
public final class CallLog {
    /** How a null argument or answer is written, so it stays distinct from the empty text. */
    public static final String NULL = "(null)";

    private static final List<String[]> calls = new ArrayList<>();

    private CallLog() {}

    public static synchronized void record(String service, String method, Object... args) {
        String[] row = new String[3 + args.length];
        row[0] = service;
        row[1] = method;
        row[2] = Thread.currentThread().getName();
        for (int i = 0; i < args.length; i++) row[3 + i] = format(args[i]);
        calls.add(row);
    }

    public static synchronized String[][] snapshot() {
        return calls.toArray(new String[0][]);
    }

    public static synchronized void clear() {
        calls.clear();
    }

    // Maps are written in key order: a HashMap's own order would make the text depend on hashing.
    static String format(Object value) {
        if (value == null) return NULL;
        if (value instanceof Map) return new TreeMap<>((Map<?, ?>) value).toString();
        return String.valueOf(value);
    }
}
