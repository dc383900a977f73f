package qm.utils;

import tesso.standin.Answers;
import tesso.standin.CallLog;
import tesso.standin.PendingReports;
import tesso.standin.Services;

/**
 * Stand-in for the application's utility class. The library sends it numbered actions through three
 * static methods; the answers come from the scripted table, and the application's later reports
 * (a reward video's progress, a dialog's answer) come back through the native cppcallback.
 */
public final class QMUtils {
    private static final String SERVICE = Services.QMUTILS;
    private static final int PLAY_REWARD_VIDEO = 51;
    private static final int VIDEO_STARTED = 54;
    private static final int VIDEO_REWARDED = 53;
    private static final int VIDEO_CLOSED = 55;

    private QMUtils() {}

    public static void cpp_actionvoid(int action, String text) {
        CallLog.record(SERVICE, "cpp_actionvoid", action, text);
        if (action == PLAY_REWARD_VIDEO) queueRewardVideo(Answers.text(SERVICE, "rewardVideo"));
    }

    public static void cpp_actionvoid_callback(int action, int param, String text) {
        CallLog.record(SERVICE, "cpp_actionvoid_callback", action, param, text);
        String answer = Answers.text(SERVICE, "dialog#" + action);
        if (answer == null || answer.isEmpty() || answer.equals("none")) return;
        final int code;
        try {
            code = Integer.parseInt(answer.trim());
        } catch (NumberFormatException e) {
            return;
        }
        // The answer goes the general way (its type is the dialog's action), with the caller's param.
        PendingReports.add("cppcallback " + code + " " + action, false,
                () -> cppcallback(code, String.valueOf(param), action));
    }

    public static String cpp_action_retstring(int action, String text) {
        CallLog.record(SERVICE, "cpp_action_retstring", action, text);
        return Answers.text(SERVICE, "cpp_action_retstring#" + action);
    }

    public static native void cppcallback(int code, String text, int type);

    public static native String javaActionRetString(int code);

    // A video that is watched reports started, rewarded and closed; a skipped one misses the reward.
    private static void queueRewardVideo(String outcome) {
        if ("none".equals(outcome)) return;
        PendingReports.add("cppcallback 0 54", false, () -> cppcallback(0, "", VIDEO_STARTED));
        if (!"skipped".equals(outcome)) {
            PendingReports.add("cppcallback 1 53", false, () -> cppcallback(1, "", VIDEO_REWARDED));
        }
        PendingReports.add("cppcallback 0 55", false, () -> cppcallback(0, "", VIDEO_CLOSED));
    }
}
