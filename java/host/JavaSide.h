// The stand-in application side: starts the one JVM of the process with the stand-in Java classes on
// its class path, loads the game library into it (System.load of the very file the program linked,
// so the JVM resolves the library's Java_... exports from the copy the program runs and the library's
// JNI_OnLoad hands the machine to the engine), and then plays the application: it creates the service
// objects and calls their native init, calls the library's exports from Java (on the calling thread
// or a new Java thread), scripts the stand-ins' answers and reads back every call they received.
// Used by the runner and by the JVM tests. The game library itself never links a JVM.
#pragma once

#include <jni.h>

#include <string>
#include <vector>

namespace standin {

// The stand-in classes, named as the stand-ins record them.
namespace service {
inline constexpr const char* kQMUtils = "qm.utils.QMUtils";
inline constexpr const char* kSystemFunction = "com.common.android.systemfunction.RXSystemFunction";
inline constexpr const char* kUmboAds = "com.zebrak.library.umbo.ads.YRAdsManager";
inline constexpr const char* kPelmaAds = "com.zebrak.libpelma.ads.YRAdsManager";
inline constexpr const char* kDeviceInfo = "com.zebrak.device.YRDeviceInfoManager";
inline constexpr const char* kSocialNetwork = "com.common.android.social_network.SocialNetworkCenter";
inline constexpr const char* kAnalytics = "com.zebrak.library.analyticssdk.RXAnalytics";
}  // namespace service

// Variants that each lack one method, for the registration failure paths. Their natives are bound
// to the exports of the class they stand for.
namespace variant {
inline constexpr const char* kSystemFunctionWithoutNewsBlast = "tesso.standin.variants.RXSystemFunctionWithoutNewsBlast";
inline constexpr const char* kUmboAdsWithoutShowRewardedAds = "tesso.standin.variants.YRAdsManagerWithoutShowRewardedAds";
inline constexpr const char* kDeviceInfoWithoutNotchFlag = "tesso.standin.variants.YRDeviceInfoManagerWithoutNotchFlag";
inline constexpr const char* kSocialNetworkWithoutShare = "tesso.standin.variants.SocialNetworkCenterWithoutShare";
inline constexpr const char* kAnalyticsWithoutMapEvent = "tesso.standin.variants.RXAnalyticsWithoutMapEvent";
}  // namespace variant

// How a null Java string is written in recorded arguments and in scripted answers.
inline constexpr const char* kNull = "(null)";

// One call a stand-in received.
struct RecordedCall {
    std::string service;            // the stand-in class, dotted
    std::string method;
    std::string thread;             // Java name of the calling thread
    std::vector<std::string> args;  // as text: numbers in decimal, true/false, maps as {k=v, ...}
};

// Which thread a call of an export runs on.
enum class JavaThread { Calling, New };

class JavaSide {
public:
    struct Options {
        // Class path of the stand-ins; empty or missing means no Java side.
        std::string classPath;
        // Libraries to System.load, in order; their exports serve the stand-ins' native methods.
        std::vector<std::string> nativeLibraries;
        // Folder whose subfolders listAssetFiles counts (the application's assets); may be empty.
        std::string assetsDir;
        // The JVM's JNI checks: misuse of JNI by the library is reported or fatal (tests turn it on).
        bool checkJni = false;

        // The JVM library, loaded when the side starts (never before).
        std::string jvmLibrary;

        // From TESSO_JAVA_CLASSPATH, TESSO_GAME_LIBRARY, TESSO_JVM_LIBRARY, TESSO_ASSETS and
        // TESSO_CHECK_JNI=1 when set, else the build's stand-in jar, game library and JVM library.
        static Options defaults();
    };

    // Starts the JVM once per process; later calls return the running side. Answers null, with one
    // log line "no Java side: ...", when the class path is missing or the JVM does not start; the
    // game then runs without a Java side.
    static JavaSide* start(const Options& options = Options::defaults());
    // The running side, or null.
    static JavaSide* get();

    JavaVM* vm() const { return _vm; }
    // The libraries the JVM loaded, in order.
    const std::vector<std::string>& loadedLibraries() const { return _loadedPaths; }
    // The calling thread's environment, attaching the thread when needed; null when that fails.
    JNIEnv* env() const;

    // Creates an object of a stand-in class (or variant), which becomes that class's current object.
    bool createService(const std::string& className);
    // Calls the current object's native init, as the application does; `result` gets its answer
    // ("true", "false", or "" for a void init).
    bool initService(const std::string& className, std::string* result = nullptr);
    // The application's start-up: creates every service object and calls its native init. Answers
    // how many registrations ran (a missing export is logged and skipped).
    int startServices();

    // Calls the native method `method` of a stand-in class, on the class (static) or its current
    // object, with the arguments as text (parsed to the parameter types; kNull for a null string).
    // False, with one log line, when the export is missing, the object was not created or an argument
    // does not parse. `result` gets the answer as text.
    bool callExport(const std::string& className, const std::string& method, const std::vector<std::string>& args,
                    JavaThread thread = JavaThread::Calling, std::string* result = nullptr);

    // Scripts an answer (see java/README.md for the keys); kNull makes a method answer null.
    void setAnswer(const std::string& service, const std::string& key, const std::string& value);
    // Back to the start: default answers, no recorded calls, no pending reports, no service objects.
    void reset();

    // The calls received so far, in order; only those of one stand-in class when `service` is given.
    std::vector<RecordedCall> calls(const std::string& service = "") const;
    void clearCalls();

    // Reports the application sends back later (video progress, dialog answers, share and rating
    // results), waiting to be delivered.
    std::vector<std::string> pendingReports() const;
    // Delivers them in order (the runner once a frame, tests when they choose); answers how many
    // reached the library.
    int deliverPendingReports();

private:
    explicit JavaSide(JavaVM* vm);
    bool loadLibrary(JNIEnv* env, const std::string& path);
    bool bindVariant(JNIEnv* env, const std::string& className);
    void* findExport(const std::string& symbol) const;

    JavaVM* _vm = nullptr;
    std::vector<void*> _libraries;  // handles of the loaded libraries, for binding variants
    std::vector<std::string> _loadedPaths;
};

}  // namespace standin
