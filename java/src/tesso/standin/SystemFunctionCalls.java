package tesso.standin;

import java.io.File;

/**
 * What the system-function object does on the calls that do more than record and answer. The stand-in
 * and its variant both delegate here, so they behave alike wherever the variant has the method.
 */
public final class SystemFunctionCalls extends Recorder {
    public SystemFunctionCalls(String recordAs) {
        super(recordAs, Services.SYSTEM_FUNCTION);
    }

    /** A store visit is reported back later through `ratingReport` unless the test scripted none. */
    public void go2MarketDetail(Runnable ratingReport) {
        record("go2MarketDetail");
        if ("reported".equals(answer("ratingResult"))) {
            PendingReports.add("nativeOnRatingResult", false, ratingReport);
        }
    }

    // The storage exists on a device, so the stand-in makes the folder it names.
    public String getSdCardPath() {
        String path = text("getSdCardPath");
        if (path != null && !path.isEmpty()) new File(path).mkdirs();
        return path;
    }

    // Counts the files of an asset folder, as the application counts its packaged assets, unless a
    // test scripted the count.
    public int listAssetFiles(String folder) {
        String scripted = text("listAssetFiles", folder);
        if (scripted != null && !scripted.isEmpty()) return answerInteger("listAssetFiles");
        String assets = System.getProperty("tesso.assets");
        if (assets == null || folder == null) return 0;
        File[] files = new File(assets, folder).listFiles(File::isFile);
        return files == null ? 0 : files.length;
    }

    public void setMultipleTouchEnabled(boolean enabled) {
        record("setMultipleTouchEnabled", enabled);
        setAnswer("isMultipleTouchEnabled", String.valueOf(enabled));
    }
}
