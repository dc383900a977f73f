package tesso.standin;

import java.lang.reflect.Field;
import java.lang.reflect.InvocationTargetException;
import java.lang.reflect.Method;
import java.lang.reflect.Modifier;
import java.util.ArrayList;
import java.util.List;

/**
 * Calls the library's native exports from Java, as the application does: the native method of a
 * stand-in class, on the class (static) or on its current instance, with arguments given as text and
 * parsed to the method's parameter types. A missing export surfaces as the JVM's UnsatisfiedLinkError.
 */
public final class Exports {
    private static int threadCount = 0;

    private Exports() {}

    /**
     * Loads a native library for the stand-in classes. Called from Java so that the library belongs
     * to the class loader of the stand-ins, whose native methods it then serves.
     */
    public static void loadLibrary(String path) {
        System.load(path);
    }

    /** Runs the native method on the calling thread; returns its result as text ("" for void). */
    public static String call(String className, String method, String[] args) throws Throwable {
        Method m = nativeMethod(Class.forName(className), method, args.length);
        Object target = null;
        if (!Modifier.isStatic(m.getModifiers())) {
            target = Services.current(className);
            if (target == null) throw new IllegalStateException("no " + className + " object created");
        }
        Class<?>[] types = m.getParameterTypes();
        Object[] values = new Object[args.length];
        for (int i = 0; i < args.length; i++) values[i] = parse(types[i], args[i]);
        m.setAccessible(true);
        try {
            Object result = m.invoke(target, values);
            return m.getReturnType() == void.class ? "" : CallLog.format(result);
        } catch (InvocationTargetException e) {
            throw e.getCause();
        }
    }

    /** Runs the native method on a new Java thread and waits for it to end. */
    public static String callOnNewThread(String className, String method, String[] args) throws Throwable {
        String[] result = new String[1];
        Throwable[] failure = new Throwable[1];
        Thread thread = new Thread(() -> {
            try {
                result[0] = call(className, method, args);
            } catch (Throwable t) {
                failure[0] = t;
            }
        }, "java-caller-" + nextThreadNumber());
        thread.start();
        thread.join();
        if (failure[0] != null) throw failure[0];
        return result[0];
    }

    /** The class a variant stands in for, in JNI form ("a/b/C"), or null for a stand-in itself. */
    public static String standsFor(String className) throws Exception {
        try {
            Field f = Class.forName(className).getDeclaredField("STANDS_FOR");
            return (String) f.get(null);
        } catch (NoSuchFieldException e) {
            return null;
        }
    }

    /** The native methods a class declares, each as "name" then its JNI signature. */
    public static String[] nativeMethods(String className) throws Exception {
        List<String> out = new ArrayList<>();
        for (Method m : Class.forName(className).getDeclaredMethods()) {
            if (!Modifier.isNative(m.getModifiers())) continue;
            out.add(m.getName());
            out.add(signature(m));
        }
        return out.toArray(new String[0]);
    }

    static String signature(Method m) {
        StringBuilder sb = new StringBuilder("(");
        for (Class<?> p : m.getParameterTypes()) sb.append(descriptor(p));
        return sb.append(')').append(descriptor(m.getReturnType())).toString();
    }

    static String descriptor(Class<?> c) {
        if (c.isArray()) return c.getName().replace('.', '/');
        if (c == void.class) return "V";
        if (c == boolean.class) return "Z";
        if (c == byte.class) return "B";
        if (c == char.class) return "C";
        if (c == short.class) return "S";
        if (c == int.class) return "I";
        if (c == long.class) return "J";
        if (c == float.class) return "F";
        if (c == double.class) return "D";
        return "L" + c.getName().replace('.', '/') + ";";
    }

    private static Method nativeMethod(Class<?> type, String name, int arity) {
        for (Method m : type.getDeclaredMethods()) {
            if (Modifier.isNative(m.getModifiers()) && m.getName().equals(name)
                    && m.getParameterCount() == arity) {
                return m;
            }
        }
        throw new IllegalArgumentException("no native " + name + " with " + arity + " arguments in " + type.getName());
    }

    private static Object parse(Class<?> type, String text) {
        if (type == String.class) return CallLog.NULL.equals(text) ? null : text;
        String t = text.trim();
        if (type == int.class) return Integer.parseInt(t);
        if (type == long.class) return Long.parseLong(t);
        if (type == float.class) return Float.parseFloat(t);
        if (type == double.class) return Double.parseDouble(t);
        if (type == boolean.class) {
            if (t.equals("true") || t.equals("1")) return true;
            if (t.equals("false") || t.equals("0")) return false;
        }
        throw new IllegalArgumentException("cannot pass \"" + text + "\" as " + type.getName());
    }

    private static synchronized int nextThreadNumber() {
        return ++threadCount;
    }
}
