// The analytics events the game reports: a name and a value, optionally with parameters, plus timed
// events measured in whole seconds. Forwards to the application's analytics object (AnalyticsJNI);
// called on the engine thread.
#pragma once

#include <cstdint>
#include <map>
#include <string>

class RXAnalysis {
public:
    static RXAnalysis* getInstance();
    virtual ~RXAnalysis() = default;

    void sendEvent(std::string eventName, std::string value);
    void sendEvent(std::string eventName, std::string value, std::map<std::string, std::string> parameters);
    void sendAdjustEvent(std::string token);
    void setDebugMode(bool debug);
    bool getDebugMode();
    void endSession();

    // One start time serves every name: overlapping timed events measure from the later begin, and
    // an end without a begin measures from the epoch.
    void beginEvent(const std::string& eventName);
    void endEvent(const std::string& eventName);

    static int64_t currentTimeMillis();

    // Back to no timed event begun (tests).
    static void resetForTesting() { sStartSeconds = 0; }

private:
    RXAnalysis() = default;
    static int64_t sStartSeconds;
};
