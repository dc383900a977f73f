package tesso.standin;

import java.util.ArrayList;
import java.util.List;

/**
 * Reports the application sends back later (a video's progress, a dialog's answer, a share result).
 * They wait here until the host delivers them, once per frame in the runner or when a test says so,
 * so the library never sees a report in the middle of its own call.
 */
public final class PendingReports {
    private static final class Report {
        final String what;
        final boolean onOwnThread;
        final Runnable run;

        Report(String what, boolean onOwnThread, Runnable run) {
            this.what = what;
            this.onOwnThread = onOwnThread;
            this.run = run;
        }
    }

    private static final List<Report> queue = new ArrayList<>();
    private static int threadCount = 0;

    private PendingReports() {}

    /** Queues a report; one marked onOwnThread is made from a new Java thread, as a service's callback. */
    public static synchronized void add(String what, boolean onOwnThread, Runnable run) {
        queue.add(new Report(what, onOwnThread, run));
    }

    public static synchronized int count() {
        return queue.size();
    }

    public static synchronized void clear() {
        queue.clear();
    }

    /** What is waiting, in order, for tests. */
    public static synchronized String[] describe() {
        String[] out = new String[queue.size()];
        for (int i = 0; i < out.length; i++) out[i] = queue.get(i).what;
        return out;
    }

    /**
     * Delivers every report queued so far, in order, and returns how many reached the library.
     * Reports queued while delivering wait for the next call.
     */
    public static int deliver() {
        List<Report> batch;
        synchronized (PendingReports.class) {
            batch = new ArrayList<>(queue);
            queue.clear();
        }
        int delivered = 0;
        for (Report report : batch) {
            Throwable failure = report.onOwnThread ? runOnNewThread(report.run) : runHere(report.run);
            if (failure == null) {
                delivered++;
            } else {
                System.err.println("standin: report " + report.what + " failed: " + failure);
            }
        }
        return delivered;
    }

    private static Throwable runHere(Runnable run) {
        try {
            run.run();
            return null;
        } catch (Throwable t) {
            return t;
        }
    }

    private static Throwable runOnNewThread(Runnable run) {
        Throwable[] failure = new Throwable[1];
        Thread thread = new Thread(() -> failure[0] = runHere(run), "standin-report-" + nextThreadNumber());
        thread.start();
        try {
            thread.join();
        } catch (InterruptedException e) {
            return e;
        }
        return failure[0];
    }

    private static synchronized int nextThreadNumber() {
        return ++threadCount;
    }
}
