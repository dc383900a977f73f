// Sharing a picture of the dressed character: saved to the "share" album folder, then handed to the
// application's share service. The result code reaches the screen's callback on the engine thread.
#pragma once

#include <functional>

namespace engine { class Image; }

class RXSocialNetwork {
public:
    using ResultCallback = std::function<void(int)>;

    static RXSocialNetwork* getInstance();
    virtual ~RXSocialNetwork() = default;

    virtual ResultCallback getOnSocialNeworkResult() const;
    // A sharing screen sets its handler before sharing and an empty one when done or leaving.
    virtual void setOnSocialNeworkResult(ResultCallback callback);

    void shareWithImage(const engine::Image* image);

private:
    RXSocialNetwork() = default;
    ResultCallback onSocialNeworkResult;
};
