/*
 * Binds the Java device object, asks it about the notch through cached method ids and carries its
 * report over to the engine thread. Until nativeInit has bound the object and a query's id, that
 * query answers 0 or false without calling Java. The height itself is not kept on this side and
 * the report carries no value, so a callback that needs the height has to ask for it with
 * getNotchHeight().
 */
#include "TessoFramework/CrossPlatformAPI/deviceinfo/DeviceInfoManagerJNI.h"

#include "TessoFramework/CrossPlatformAPI/jni/EngineThread.h"
#include "TessoFramework/CrossPlatformAPI/jni/JNIHelper.h"
#include "TessoFramework/CrossPlatformAPI/jni/JniLog.h"
#include "platform/jni/JniMethod.h"

DeviceInfoManagerJNI* DeviceInfoManagerJNI::getInstance() {
    static DeviceInfoManagerJNI* instance = new DeviceInfoManagerJNI();
    return instance;
}

bool DeviceInfoManagerJNI::init(JNIEnv* env, jobject object) {
    jniLog("DeviceInfoManagerJNI::init");
    if (!_service.bind(env, object, "initial JNI DeviceInfo class Failed!", "Cache JNI DeviceInfo jobject Java Failed!")) {
        return false;
    }
    // The order matters when a method is missing: without isNotchObtained the registration answers
    // false, yet the id of getNotchHeight is already set and that query goes on working.
    return _service.bindMethods(env, {
        {&getNotchHeightMethod, "getNotchHeight", "()I", "JNI get Java method getNotchHeight Failed!"},
        {&isNotchObtainedMethod, "isNotchObtained", "()Z", "JNI get Java method isNotchObtained Failed!"},
    });
}

int DeviceInfoManagerJNI::getNotchHeight() {
    if (!_service.javaObject() || !getNotchHeightMethod) return 0;
    JNIEnv* env = JNIHelper::getJNIEnv();
    if (!env) return 0;
    jniLog("JNI Call getNotchHeight!");
    const jint height = env->CallIntMethod(_service.javaObject(), getNotchHeightMethod);
    // After a Java exception the returned number means nothing, and further JNI calls are not
    // allowed while one is pending, so it is cleared before anything else happens.
    if (engine::jni::clearException(env, "YRDeviceInfoManager.getNotchHeight")) return 0;
    if (height < 0) {
        // A cut-out has no negative height: taken as it came, it would move the top bars up.
        JNI_LOG("YRDeviceInfoManager answered the notch height %d; read as no notch", static_cast<int>(height));
        return 0;
    }
    return static_cast<int>(height);
}

bool DeviceInfoManagerJNI::isNotchObtained() {
    if (!_service.javaObject() || !isNotchObtainedMethod) return false;
    JNIEnv* env = JNIHelper::getJNIEnv();
    if (!env) return false;
    jniLog("JNI Call isNotchObtained!");
    const jboolean obtained = env->CallBooleanMethod(_service.javaObject(), isNotchObtainedMethod);
    if (engine::jni::clearException(env, "YRDeviceInfoManager.isNotchObtained")) return false;
    return obtained == JNI_TRUE;
}

void DeviceInfoManagerJNI::setNotchObtainCallback(std::function<void()> callback) {
    // An empty function is accepted and turns the notification off, since the report tests it
    // before calling.
    notchObtainCallback = std::move(callback);
}

void DeviceInfoManagerJNI::onNotchInfoObtained() {
    // The callback moves nodes, which only the engine thread may do; it is read there too, since the
    // engine thread is the one that sets it.
    runOnEngineThread(
        [] {
            // Runs a copy, so a callback that sets another one while running does not destroy the
            // function being executed.
            const std::function<void()> callback = getInstance()->notchObtainCallback;
            if (callback) callback();
        },
        "DeviceInfoManagerJNI::onNotchInfoObtained");
}

void DeviceInfoManagerJNI::resetForTesting() {
    _service.release();
    getNotchHeightMethod = isNotchObtainedMethod = nullptr;
    notchObtainCallback = nullptr;
}

extern "C" JNIEXPORT jboolean JNICALL Java_com_zebrak_device_YRDeviceInfoManager_nativeInit(JNIEnv* env, jobject object) {
    return DeviceInfoManagerJNI::getInstance()->init(env, object) ? JNI_TRUE : JNI_FALSE;
}

extern "C" JNIEXPORT void JNICALL Java_com_zebrak_device_YRDeviceInfoManager_onInfoObtained(JNIEnv* /*env*/,
                                                                                          jobject /*object*/) {
    DeviceInfoManagerJNI::getInstance()->onNotchInfoObtained();
}
