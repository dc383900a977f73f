/*
 * Saves a picture to the album and, once that has succeeded, passes its stored path to the Java
 * share service. The share result comes back separately, through the handler kept here.
 */
#include "TessoFramework/CrossPlatformAPI/socialnetwork/RXSocialNetwork.h"

#include "TessoFramework/CrossPlatformAPI/socialnetwork/RXSocialNetworkJNI.h"
#include "TessoFramework/CrossPlatformAPI/systemfunction/RXSystemFunction.h"
#include "platform/storage/UserDefault.h"

RXSocialNetwork* RXSocialNetwork::getInstance() {
    static RXSocialNetwork* instance = new RXSocialNetwork();
    return instance;
}

RXSocialNetwork::ResultCallback RXSocialNetwork::getOnSocialNeworkResult() const { return onSocialNeworkResult; }

void RXSocialNetwork::setOnSocialNeworkResult(ResultCallback callback) { onSocialNeworkResult = std::move(callback); }

void RXSocialNetwork::shareWithImage(const engine::Image* image) {
    RXSystemFunction system;
    system.saveToAlbum(
        image,
        [](bool saved) {
            // A failed save or an empty path ends the share here, without a call to the result
            // handler.
            if (!saved) return;
            const std::string path = engine::UserDefault::getInstance()->getStringForKey("ShareAndroid", "");
            if (!path.empty()) RXSocialNetworkJNI::getInstance()->shareWithImage(path);
        },
        "share");
}
