// The bridge to the application's system-function object, which registers itself through
// Java_com_common_android_systemfunction_RXSystemFunction_nativeInit. Until a registration has found
// all 21 methods every operation logs its failure line and answers its failure value. The game uses
// it through the RXSystemFunction facade, on the engine thread.
#pragma once

#include <jni.h>

#include <functional>
#include <string>

#include "TessoFramework/CrossPlatformAPI/jni/JavaServiceObject.h"

class SystemFunctionManager {
public:
    static SystemFunctionManager* getInstance();
    // Deletes the instance; the next getInstance() makes a fresh, unregistered one.
    static void destroy();
    ~SystemFunctionManager();

    bool init(JNIEnv* env, jobject object);
    bool isRegistered() const { return _service.javaObject() != nullptr; }

    void sendEmail(const std::string& subject, const std::string& body);
    void popAlertDialog(const std::string& title, const std::string& message);
    void makeToast(const std::string& text);
    void showMoreGame();
    void showPrivacy();
    void showOfficalWebsite() {}
    // Opens the store page; a non-empty callback replaces the stored one, run by the next rating report.
    void go2MarketDetail(std::function<void()> callback);
    void rating();
    void rateUs();
    void contactUs();
    void sendEmailAndAssetPic(const std::string& subject, const std::string& body, const std::string& asset);
    void sendEmailAndFilePic(const std::string& subject, const std::string& body, const std::string& file);
    std::string getSdCardPath();
    // Unregistered: false for both (a video is not offered without a network the game could see).
    bool checkNetworkAvailable();
    bool isTabletAvailable();
    float densityScale();
    void doNewsBlast();
    void refreshDCIM(const std::string& path);
    int listAssetFiles(const std::string& folder);
    void setMultipleTouchEnabled(bool enabled);
    bool isMultipleTouchEnabled();
    std::string getAppVersionString();
    // The application side's rating report, from any thread: the stored callback runs once, on the
    // engine thread, and is then forgotten.
    void OnRatingResult();

private:
    enum Method {
        kSendMail, kPopAlertDialog, kMakeToast, kShowMoreGame, kShowPrivacy, kRating, kGo2MarketDetail,
        kContactUs, kSendEmailAndAssetPic, kSendEmailAndFilePic, kGetSdCardPath, kCheckNetworkAvailable,
        kIsTabletAvailable, kDensityScale, kRateUs, kNewsBlast, kRefreshDCIM, kListAssetFiles,
        kSetMultipleTouchEnabled, kIsMultipleTouchEnabled, kGetAppVersionString, kMethodCount
    };

    SystemFunctionManager() = default;
    // The environment for a call, or null after logging `failure` while unregistered.
    JNIEnv* ready(const char* failure) const;
    void callVoid(Method method, const char* failure);
    void runRatingCallback();

    JavaServiceObject _service;
    jmethodID _methods[kMethodCount] = {};
    std::function<void()> ratingCallback;
};
