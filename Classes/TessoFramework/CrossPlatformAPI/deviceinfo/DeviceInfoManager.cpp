/*
 * Passes each question about the display notch straight on to the DeviceInfoManagerJNI singleton
 * and keeps no state itself, so every answer is fetched afresh and the callback is stored in the
 * bridge.
 */
#include "TessoFramework/CrossPlatformAPI/deviceinfo/DeviceInfoManager.h"

#include "TessoFramework/CrossPlatformAPI/deviceinfo/DeviceInfoManagerJNI.h"

DeviceInfoManager* DeviceInfoManager::getInstance() {
    static DeviceInfoManager* instance = new DeviceInfoManager();
    return instance;
}

int DeviceInfoManager::getNotchHeight() { return DeviceInfoManagerJNI::getInstance()->getNotchHeight(); }

bool DeviceInfoManager::isNotchObtained() { return DeviceInfoManagerJNI::getInstance()->isNotchObtained(); }

void DeviceInfoManager::setNotchObtainCallback(std::function<void()> callback) {
    DeviceInfoManagerJNI::getInstance()->setNotchObtainCallback(std::move(callback));
}
