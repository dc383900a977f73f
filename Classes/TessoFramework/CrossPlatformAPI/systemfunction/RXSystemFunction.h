// The game's facade for the device's system functions: a small object made on the stack for one
// call that forwards to SystemFunctionManager, plus saving a picture to the device album.
#pragma once

#include <functional>
#include <string>

namespace engine { class Image; }

enum class NewsBlastMode { Default = 0 };

class RXSystemFunction {
public:
    RXSystemFunction() = default;
    virtual ~RXSystemFunction() = default;

    virtual void sendEmail(const std::string& subject, const std::string& body);
    virtual void sendEmailAndFilePic(const std::string& subject, const std::string& body, const std::string& file);
    virtual void popAlertDialog(const std::string& title, const std::string& message);
    virtual bool checkNetworkAvailable();
    virtual bool isTablet();
    // Writes the image as "<storage>/<folder>/<ms>.png" (a name no earlier save used), stores the
    // path under "ShareAndroid" once the file is written, runs the callback with whether it was, and
    // refreshes the gallery. Refused (callback false) unless the storage path is an absolute,
    // existing directory.
    virtual void saveToAlbum(const engine::Image* image, std::function<void(bool)> callback, const std::string& folder);
    virtual int listAssetFiles(const std::string& folder);
    virtual void showMoreGame();
    virtual void showPrivacy();
    virtual void showOfficalWebsite() {}
    virtual void showNewsBlast(NewsBlastMode mode);
    // Shows nothing (the game has no toasts).
    virtual void makeToast(const std::string& /*text*/) {}
    virtual void refreshDCIM(const std::string& path);
    virtual void rateUs();
    virtual void goToStoreAndRateUs();
    virtual void rating();
    virtual void go2MarketDetail(std::function<void()> callback);
    virtual void contactUs();
    virtual float densityScale();
    virtual void setMultipleTouchEnabled(bool enabled);
    virtual bool isMultipleTouchEnabled();
    virtual std::string getAppVersionString();

    std::string getSDCardPath();
};
