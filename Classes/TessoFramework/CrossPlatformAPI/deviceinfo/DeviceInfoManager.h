// What the game knows of the device from the application side: the height of the display notch,
// which arrives asynchronously. Forwards to DeviceInfoManagerJNI.
#pragma once

#include <functional>

class DeviceInfoManager {
public:
    static DeviceInfoManager* getInstance();
    virtual ~DeviceInfoManager() = default;

    // Screen pixels; 0 until known.
    int getNotchHeight();
    bool isNotchObtained();
    // The one callback run on the engine thread when the height arrives; replaces an earlier one.
    void setNotchObtainCallback(std::function<void()> callback);

private:
    DeviceInfoManager() = default;
};
