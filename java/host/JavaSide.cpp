/*
 * Starts one JVM inside the host process and drives it over JNI. start() comes first: it loads the
 * JVM library, creates the machine, keeps the single JavaSide in gSide and has it load the native
 * libraries. Calls into Java then follow one pattern: take this thread's env(), open a LocalFrame,
 * find a static method with supportMethod(), call it, clear a Java exception and copy the answer
 * out before the frame closes. createService() goes through bindVariant() first, which ties a
 * variant's native methods to exports found in the loaded libraries. Failures come back as false,
 * 0, null or an empty list.
 */
#include "java/host/JavaSide.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <set>

#include "platform/core/Log.h"
#include "platform/jni/JniMethod.h"
#include "platform/jni/JniString.h"

#ifndef TESSO_JAVA_CLASSPATH_DEFAULT
// An empty class path fails classPathExists(), so a build that defines none runs without a Java
// side unless the environment names one.
#define TESSO_JAVA_CLASSPATH_DEFAULT ""
#endif
#ifndef TESSO_GAME_LIBRARY_DEFAULT
#define TESSO_GAME_LIBRARY_DEFAULT ""
#endif
#ifndef TESSO_JVM_LIBRARY_DEFAULT
#define TESSO_JVM_LIBRARY_DEFAULT "libjvm.so"
#endif

namespace standin {
namespace {

// Guards gSide and gStartTried. start() holds it for the whole start, so get() on another thread
// waits until the libraries have been loaded.
std::mutex gStartMutex;
JavaSide* gSide = nullptr;
// Set on the first attempt, whatever comes of it: a failed start is not repeated, and later
// callers get null even with other options.
bool gStartTried = false;

std::mutex gBoundMutex;
// Names of the variant classes whose natives are registered, guarded by gBoundMutex. The
// registration belongs to the Java class, not to an object, so reset() leaves this set alone.
std::set<std::string> gBoundVariants;

constexpr const char* kExports = "tesso/standin/Exports";
constexpr const char* kServices = "tesso/standin/Services";
constexpr const char* kCallLog = "tesso/standin/CallLog";
constexpr const char* kAnswers = "tesso/standin/Answers";
constexpr const char* kPendingReports = "tesso/standin/PendingReports";

// Detaches a thread from the JVM when the thread ends. env() fills in vm only for threads it
// attached itself, so the thread that created the JVM and Java's own threads are left as they are.
struct AttachedThread {
    JavaVM* vm = nullptr;
    ~AttachedThread() {
        if (vm) vm->DetachCurrentThread();
    }
};
thread_local AttachedThread tAttached;

// Local references made by one host call are dropped when it returns, whatever thread it runs on.
class LocalFrame {
public:
    // A null env counts as a frame that was not pushed, so callers can pass on the result of env()
    // and test ok() once for both failures. The 64 is the number of local references the frame
    // must have room for.
    explicit LocalFrame(JNIEnv* env) : _env(env), _pushed(env && env->PushLocalFrame(64) == JNI_OK) {}
    ~LocalFrame() {
        // Every local reference made since the push dies here, so results have to be copied into
        // C++ values before the frame goes out of scope.
        if (_pushed) _env->PopLocalFrame(nullptr);
    }
    bool ok() const { return _pushed; }

private:
    JNIEnv* _env;
    bool _pushed;
};

// A variable that is set but empty wins over the fallback: TESSO_GAME_LIBRARY="" means no game
// library, not the build's default.
std::string envOr(const char* name, const char* fallback) {
    const char* value = std::getenv(name);
    return value ? value : fallback;
}

// Each entry of the colon-separated list must be readable; one missing jar rejects the whole path,
// as does an empty entry.
bool classPathExists(const std::string& classPath) {
    if (classPath.empty()) return false;
    size_t start = 0;
    // The <= lets a trailing colon be seen: for "a.jar:" start becomes 6, equal to the size, the
    // last entry is empty and the path is refused.
    while (start <= classPath.size()) {
        const size_t end = classPath.find(':', start);
        const std::string entry = classPath.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (entry.empty() || access(entry.c_str(), R_OK) != 0) return false;
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return true;
}

// The JNI short name of a class or method: '/' and '.' become '_', '_' becomes "_1", and other
// characters outside [A-Za-z0-9] "_0xxxx".
std::string mangle(const std::string& name) {
    std::string out;
    for (unsigned char c : name) {
        if (c == '/' || c == '.') {
            out += '_';
        } else if (c == '_') {
            out += "_1";
        } else if (c == ';') {
            out += "_2";
        } else if (c == '[') {
            out += "_3";
        } else if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) {
            out += static_cast<char>(c);
        } else {
            // The escape takes six characters and the terminating zero, which fits in 8.
            char buffer[8];
            std::snprintf(buffer, sizeof buffer, "_0%04x", c);
            out += buffer;
        }
    }
    return out;
}

jobjectArray newStringArray(JNIEnv* env, const std::vector<std::string>& values) {
    jclass stringClass = env->FindClass("java/lang/String");
    if (!stringClass) return nullptr;
    jobjectArray array = env->NewObjectArray(static_cast<jsize>(values.size()), stringClass, nullptr);
    if (!array) return nullptr;
    for (size_t i = 0; i < values.size(); ++i) {
        jstring value = engine::jni::newString(env, values[i]);
        env->SetObjectArrayElement(array, static_cast<jsize>(i), value);
        // Dropped inside the loop, since the array holds its own reference; a long list would
        // otherwise outgrow the caller's frame.
        env->DeleteLocalRef(value);
    }
    return array;
}

// A null array gives an empty list, while a null element becomes the text kNull, so positions are
// kept and a null stays distinct from an empty string.
std::vector<std::string> toStrings(JNIEnv* env, jobjectArray array) {
    std::vector<std::string> out;
    if (!array) return out;
    const jsize n = env->GetArrayLength(array);
    for (jsize i = 0; i < n; ++i) {
        auto value = static_cast<jstring>(env->GetObjectArrayElement(array, i));
        out.push_back(value ? engine::jni::toStdString(env, value) : std::string(kNull));
        env->DeleteLocalRef(value);
    }
    return out;
}

// Looks up a static method of a support class; logs when the stand-in jar does not match the host.
jmethodID supportMethod(JNIEnv* env, const char* className, const char* name, const char* signature,
                        jclass& type) {
    // A native thread with no Java code on its stack searches the system class loader here, which
    // is why the support classes must be on the JVM's class path. The reference in `type` belongs
    // to the caller's frame.
    type = env->FindClass(className);
    if (!type) {
        engine::jni::clearException(env, className);
        return nullptr;
    }
    jmethodID method = env->GetStaticMethodID(type, name, signature);
    // A failed lookup leaves a Java exception pending, and most JNI functions may not be called
    // until it is cleared.
    if (!method) engine::jni::clearException(env, name);
    return method;
}

}  // namespace

JavaSide::Options JavaSide::Options::defaults() {
    Options options;
    options.classPath = envOr("TESSO_JAVA_CLASSPATH", TESSO_JAVA_CLASSPATH_DEFAULT);
    const std::string library = envOr("TESSO_GAME_LIBRARY", TESSO_GAME_LIBRARY_DEFAULT);
    if (!library.empty()) options.nativeLibraries.push_back(library);
    options.jvmLibrary = envOr("TESSO_JVM_LIBRARY", TESSO_JVM_LIBRARY_DEFAULT);
    options.assetsDir = envOr("TESSO_ASSETS", "");
    // Only the exact text "1" turns the checks on; "true" or "yes" leaves them off.
    options.checkJni = envOr("TESSO_CHECK_JNI", "") == "1";
    return options;
}

JavaSide* JavaSide::start(const Options& options) {
    std::lock_guard<std::mutex> lock(gStartMutex);
    if (gStartTried) return gSide;
    gStartTried = true;

    if (!classPathExists(options.classPath)) {
        engine::log("no Java side: class path '%s' not found", options.classPath.c_str());
        return nullptr;
    }
    // The options aim at a small, quick-starting machine: serial collector, first-level compiler
    // only and no performance data file.
    std::vector<std::string> texts = {
        "-Djava.class.path=" + options.classPath,
        "-Xrs",  // the host process keeps its own handlers for Ctrl-C and termination
        "-Xmx128m",
        "-XX:+UseSerialGC",
        "-XX:TieredStopAtLevel=1",
        "-XX:-UsePerfData",
        "-Dfile.encoding=UTF-8",
    };
    if (!options.assetsDir.empty()) texts.push_back("-Dtesso.assets=" + options.assetsDir);
    if (options.checkJni) texts.push_back("-Xcheck:jni");
    std::vector<JavaVMOption> vmOptions;
    // JavaVMOption keeps a bare pointer into each string. All texts must be in place before this
    // loop, because a later push_back could move them, and they must live until the JVM has been
    // created.
    for (std::string& text : texts) vmOptions.push_back(JavaVMOption{text.data(), nullptr});

    JavaVMInitArgs args{};
    args.version = JNI_VERSION_1_8;
    args.nOptions = static_cast<jint>(vmOptions.size());
    args.options = vmOptions.data();
    // An option the JVM does not know makes the start fail instead of being skipped.
    args.ignoreUnrecognized = JNI_FALSE;
    // The JVM library is loaded here, not linked: a process without a Java
    // side never maps it. It stays loaded for the life of the process.
    void* jvm = dlopen(options.jvmLibrary.c_str(), RTLD_NOW | RTLD_GLOBAL);
    using CreateJavaVM = jint (*)(JavaVM**, void**, void*);
    // A library that does not open and one without the entry point both leave `create` null and
    // share the report below.
    auto create = jvm ? reinterpret_cast<CreateJavaVM>(dlsym(jvm, "JNI_CreateJavaVM")) : nullptr;
    if (!create) {
        const char* why = dlerror();
        engine::log("no Java side: cannot load the JVM library '%s' (%s)", options.jvmLibrary.c_str(),
                    why ? why : "no JNI_CreateJavaVM");
        return nullptr;
    }
    JavaVM* vm = nullptr;
    JNIEnv* env = nullptr;
    const jint created = create(&vm, reinterpret_cast<void**>(&env), &args);
    if (created != JNI_OK) {
        engine::log("no Java side: the JVM did not start (error %d)", static_cast<int>(created));
        return nullptr;
    }

    // Created once and kept for the life of the process, so pointers handed out by start() and
    // get() stay valid.
    gSide = new JavaSide(vm);
    // A library that fails to load does not undo the start: the side is still returned, and the
    // path is absent from loadedLibraries().
    for (const std::string& path : options.nativeLibraries) gSide->loadLibrary(env, path);
    return gSide;
}

JavaSide* JavaSide::get() {
    std::lock_guard<std::mutex> lock(gStartMutex);
    return gSide;
}

JavaSide::JavaSide(JavaVM* vm) : _vm(vm) {}

// The pointer is valid only on the thread that asked, so each operation fetches it anew instead of
// storing it.
JNIEnv* JavaSide::env() const {
    JNIEnv* env = nullptr;
    const jint state = _vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
    if (state == JNI_OK) return env;
    JavaVMAttachArgs args{JNI_VERSION_1_6, const_cast<char*>("host-native"), nullptr};
    // Only a detached thread is attached; any other state, such as an unsupported version, is
    // reported as a failure. Attaching as a daemon keeps the thread from holding up the JVM's
    // shutdown.
    if (state != JNI_EDETACHED || _vm->AttachCurrentThreadAsDaemon(reinterpret_cast<void**>(&env), &args) != JNI_OK) {
        engine::log("java side: could not attach the thread");
        return nullptr;
    }
    // From here on the thread's exit detaches it, through AttachedThread.
    tAttached.vm = _vm;
    return env;
}

// Loads through Java's own loader and not with a plain dlopen, since the JVM resolves native
// methods by name only in libraries it loaded itself.
bool JavaSide::loadLibrary(JNIEnv* env, const std::string& path) {
    LocalFrame frame(env);
    jclass type;
    jmethodID load = supportMethod(env, kExports, "loadLibrary", "(Ljava/lang/String;)V", type);
    if (!load) return false;
    jstring text = engine::jni::newString(env, path);
    env->CallStaticVoidMethod(type, load, text);
    if (engine::jni::clearException(env, ("loading " + path).c_str())) return false;
    // The JVM opened it already, so this finds the same copy.
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
    // Keeping the handle also holds the library in memory, so addresses given to RegisterNatives
    // stay valid. Without a handle the path is still listed, but findExport() cannot search it.
    if (handle) _libraries.push_back(handle);
    _loadedPaths.push_back(path);
    return true;
}

// Searches in load order, so the first library that has the symbol wins.
void* JavaSide::findExport(const std::string& symbol) const {
    for (void* handle : _libraries) {
        if (void* address = dlsym(handle, symbol.c_str())) return address;
    }
    return nullptr;
}

// Makes a variant's native methods callable. The JVM would look for exports named after the
// variant, which do not exist under that name, so the exports of the class it stands for are
// looked up and registered by hand. Must run before an object of the class is created; a true
// answer also covers classes that need no binding.
bool JavaSide::bindVariant(JNIEnv* env, const std::string& className) {
    {
        std::lock_guard<std::mutex> lock(gBoundMutex);
        if (gBoundVariants.count(className)) return true;
    }
    jclass exports;
    jmethodID standsFor = supportMethod(env, kExports, "standsFor", "(Ljava/lang/String;)Ljava/lang/String;", exports);
    jmethodID nativeMethods =
        supportMethod(env, kExports, "nativeMethods", "(Ljava/lang/String;)[Ljava/lang/String;", exports);
    if (!standsFor || !nativeMethods) return false;
    jstring name = engine::jni::newString(env, className);
    auto real = static_cast<jstring>(env->CallStaticObjectMethod(exports, standsFor, name));
    if (engine::jni::clearException(env, ("finding " + className).c_str())) return false;
    if (!real) return true;  // a stand-in itself: the JVM binds its natives by name
    const std::string realClass = engine::jni::toStdString(env, real);
    auto list = static_cast<jobjectArray>(env->CallStaticObjectMethod(exports, nativeMethods, name));
    if (engine::jni::clearException(env, "listing native methods")) return false;
    const std::vector<std::string> natives = toStrings(env, list);

    std::vector<JNINativeMethod> methods;
    // The list is flat, name then signature: four entries give two methods, at i = 0 and i = 2. An
    // odd last entry is ignored.
    for (size_t i = 0; i + 1 < natives.size(); i += 2) {
        const std::string symbol = "Java_" + mangle(realClass) + "_" + mangle(natives[i]);
        void* address = findExport(symbol);
        if (!address) continue;  // left unbound: calling it fails as the real class's would
        // The method entries point into `natives`, which therefore has to stay unchanged until
        // RegisterNatives has returned.
        methods.push_back(JNINativeMethod{const_cast<char*>(natives[i].c_str()),
                                          const_cast<char*>(natives[i + 1].c_str()), address});
    }
    // FindClass wants slashes where the class names used here have dots:
    // "tesso.standin.variants.X" becomes "tesso/standin/variants/X".
    std::string path = className;
    for (char& c : path) {
        if (c == '.') c = '/';
    }
    jclass variantClass = env->FindClass(path.c_str());
    if (!variantClass) {
        engine::jni::clearException(env, ("finding " + className).c_str());
        return false;
    }
    // When no export was found there is nothing to register, and the variant still counts as
    // bound.
    if (!methods.empty() && env->RegisterNatives(variantClass, methods.data(), static_cast<jint>(methods.size())) != 0) {
        engine::jni::clearException(env, ("binding " + className).c_str());
        return false;
    }
    std::lock_guard<std::mutex> lock(gBoundMutex);
    // Recorded only after success, so a failed binding is tried again by the next createService().
    gBoundVariants.insert(className);
    return true;
}

bool JavaSide::createService(const std::string& className) {
    JNIEnv* env = this->env();
    LocalFrame frame(env);
    // The natives have to be bound first, because code run while the object is created could
    // already call them.
    if (!frame.ok() || !bindVariant(env, className)) return false;
    jclass type;
    jmethodID create = supportMethod(env, kServices, "create", "(Ljava/lang/String;)Ljava/lang/Object;", type);
    if (!create) return false;
    env->CallStaticObjectMethod(type, create, engine::jni::newString(env, className));
    return !engine::jni::clearException(env, ("creating " + className).c_str());
}

// `result` is written only on success; after a failure it keeps what the caller put there.
bool JavaSide::initService(const std::string& className, std::string* result) {
    JNIEnv* env = this->env();
    LocalFrame frame(env);
    if (!frame.ok()) return false;
    jclass type;
    jmethodID init = supportMethod(env, kServices, "init", "(Ljava/lang/String;)Ljava/lang/String;", type);
    if (!init) return false;
    auto answer = static_cast<jstring>(env->CallStaticObjectMethod(type, init, engine::jni::newString(env, className)));
    if (engine::jni::clearException(env, ("native init of " + className).c_str())) return false;
    if (result) *result = engine::jni::toStdString(env, answer);
    return true;
}

int JavaSide::startServices() {
    JNIEnv* env = this->env();
    LocalFrame frame(env);
    if (!frame.ok()) return 0;
    jclass type;
    jmethodID startAll = supportMethod(env, kServices, "startAll", "()I", type);
    if (!startAll) return 0;
    const jint ran = env->CallStaticIntMethod(type, startAll);
    // A method that threw has no usable return value, so the count is dropped and 0 answered, the
    // same as when nothing ran.
    return engine::jni::clearException(env, "starting the services") ? 0 : static_cast<int>(ran);
}

bool JavaSide::callExport(const std::string& className, const std::string& method,
                          const std::vector<std::string>& args, JavaThread thread, std::string* result) {
    JNIEnv* env = this->env();
    LocalFrame frame(env);
    if (!frame.ok()) return false;
    jclass type;
    // Both helpers take the same three arguments and answer a string, so one signature serves for
    // either thread choice.
    const char* helper = thread == JavaThread::New ? "callOnNewThread" : "call";
    jmethodID call = supportMethod(env, kExports, helper,
                                   "(Ljava/lang/String;Ljava/lang/String;[Ljava/lang/String;)Ljava/lang/String;", type);
    if (!call) return false;
    auto answer = static_cast<jstring>(env->CallStaticObjectMethod(
        type, call, engine::jni::newString(env, className), engine::jni::newString(env, method),
        newStringArray(env, args)));
    // Checked before the answer is read, as a call that threw leaves nothing to convert.
    if (engine::jni::clearException(env, (className + "." + method).c_str())) return false;
    if (result) *result = engine::jni::toStdString(env, answer);
    return true;
}

void JavaSide::setAnswer(const std::string& service, const std::string& key, const std::string& value) {
    JNIEnv* env = this->env();
    LocalFrame frame(env);
    if (!frame.ok()) return;
    jclass type;
    jmethodID set = supportMethod(env, kAnswers, "set", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V", type);
    if (!set) return;
    env->CallStaticVoidMethod(type, set, engine::jni::newString(env, service), engine::jni::newString(env, key),
                              engine::jni::newString(env, value));
    engine::jni::clearException(env, "setting an answer");
}

// Each step stands alone: if one class or method is missing or throws, the error is cleared and
// the remaining steps still run. The JVM, the loaded libraries and the variant bindings stay.
void JavaSide::reset() {
    JNIEnv* env = this->env();
    LocalFrame frame(env);
    if (!frame.ok()) return;
    const struct {
        const char* className;
        const char* method;
    } steps[] = {{kCallLog, "clear"}, {kAnswers, "resetToDefaults"}, {kPendingReports, "clear"}, {kServices, "forgetAll"}};
    for (const auto& step : steps) {
        jclass type;
        jmethodID method = supportMethod(env, step.className, step.method, "()V", type);
        if (!method) continue;
        env->CallStaticVoidMethod(type, method);
        engine::jni::clearException(env, step.method);
    }
}

// Reads a snapshot of the whole log and filters it on this side; the log itself is not cleared by
// this function.
std::vector<RecordedCall> JavaSide::calls(const std::string& service) const {
    std::vector<RecordedCall> out;
    JNIEnv* env = this->env();
    LocalFrame frame(env);
    if (!frame.ok()) return out;
    jclass type;
    jmethodID snapshot = supportMethod(env, kCallLog, "snapshot", "()[[Ljava/lang/String;", type);
    if (!snapshot) return out;
    auto rows = static_cast<jobjectArray>(env->CallStaticObjectMethod(type, snapshot));
    if (engine::jni::clearException(env, "reading the recorded calls") || !rows) return out;
    const jsize n = env->GetArrayLength(rows);
    for (jsize i = 0; i < n; ++i) {
        auto row = static_cast<jobjectArray>(env->GetObjectArrayElement(rows, i));
        std::vector<std::string> fields = toStrings(env, row);
        // One row reference is released per turn, so the number of live references does not grow
        // with the length of the log.
        env->DeleteLocalRef(row);
        // The first three fields are service, method and thread, and the rest are arguments: a row
        // of five gives two arguments, a row of three none. Shorter rows are skipped, which also
        // keeps begin() + 3 within range.
        if (fields.size() < 3 || (!service.empty() && fields[0] != service)) continue;
        RecordedCall call{fields[0], fields[1], fields[2], {fields.begin() + 3, fields.end()}};
        out.push_back(std::move(call));
    }
    return out;
}

// Empties only the call log; scripted answers, pending reports and service objects remain, unlike
// after reset().
void JavaSide::clearCalls() {
    JNIEnv* env = this->env();
    LocalFrame frame(env);
    if (!frame.ok()) return;
    jclass type;
    jmethodID clear = supportMethod(env, kCallLog, "clear", "()V", type);
    if (!clear) return;
    env->CallStaticVoidMethod(type, clear);
    engine::jni::clearException(env, "clearing the recorded calls");
}

std::vector<std::string> JavaSide::pendingReports() const {
    JNIEnv* env = this->env();
    LocalFrame frame(env);
    if (!frame.ok()) return {};
    jclass type;
    jmethodID describe = supportMethod(env, kPendingReports, "describe", "()[Ljava/lang/String;", type);
    if (!describe) return {};
    auto list = static_cast<jobjectArray>(env->CallStaticObjectMethod(type, describe));
    if (engine::jni::clearException(env, "listing the pending reports")) return {};
    // The strings are copied before the frame's destructor runs, so the Java array is still valid
    // while it is read.
    return toStrings(env, list);
}

int JavaSide::deliverPendingReports() {
    JNIEnv* env = this->env();
    LocalFrame frame(env);
    if (!frame.ok()) return 0;
    jclass type;
    jmethodID deliver = supportMethod(env, kPendingReports, "deliver", "()I", type);
    if (!deliver) return 0;
    const jint delivered = env->CallStaticIntMethod(type, deliver);
    // If delivery throws, 0 is answered even though some reports may already have arrived.
    return engine::jni::clearException(env, "delivering the pending reports") ? 0 : static_cast<int>(delivered);
}

}  // namespace standin
