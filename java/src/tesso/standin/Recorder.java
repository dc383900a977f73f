package tesso.standin;

/**
 * Records one stand-in object's calls and gives its scripted answers, an answer's key being the
 * method's name. A variant records under its own class name but answers from the table of the class
 * it stands for, so a test scripts the real class and its variant alike.
 */
public class Recorder {
    private final String recordAs;
    private final String answersFrom;

    public Recorder(String recordAs, String answersFrom) {
        this.recordAs = recordAs;
        this.answersFrom = answersFrom;
    }

    public void record(String method, Object... args) {
        CallLog.record(recordAs, method, args);
    }

    /** Records the call and answers the text scripted for the method. */
    public String text(String method, Object... args) {
        record(method, args);
        return answer(method);
    }

    public boolean bool(String method, Object... args) {
        record(method, args);
        return Answers.bool(answersFrom, method);
    }

    public int integer(String method, Object... args) {
        record(method, args);
        return Answers.integer(answersFrom, method);
    }

    public float decimal(String method, Object... args) {
        record(method, args);
        return Answers.decimal(answersFrom, method);
    }

    /** The scripted text for a key, without recording a call. */
    public String answer(String key) {
        return Answers.text(answersFrom, key);
    }

    public int answerInteger(String key) {
        return Answers.integer(answersFrom, key);
    }

    /** A setter's value becomes the answer of its getter, as the application keeps it. */
    public void setAnswer(String key, String value) {
        Answers.set(answersFrom, key, value);
    }
}
