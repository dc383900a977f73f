package tesso.standin;

/** What the analytics object does on its calls; the stand-in and its variant both delegate here. */
public final class AnalyticsCalls extends Recorder {
    public AnalyticsCalls(String recordAs) {
        super(recordAs, Services.ANALYTICS);
    }

    public void setDebugMode(boolean debug) {
        record("setDebugMode", debug);
        setAnswer("getDebugMode", String.valueOf(debug));
    }
}
