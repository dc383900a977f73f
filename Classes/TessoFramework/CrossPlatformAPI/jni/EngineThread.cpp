#include "TessoFramework/CrossPlatformAPI/jni/EngineThread.h"

#include "TessoFramework/CrossPlatformAPI/jni/JniLog.h"
#include "platform/core/Director.h"
#include "platform/core/Scheduler.h"

void runOnEngineThread(std::function<void()> task, const char* what) {
    // Never create the director here: this may be a Java thread.
    engine::Director* director = engine::Director::getInstanceIfExists();
    if (!director) {
        JNI_LOG("%s: no engine running, report dropped", what);
        return;
    }
    director->getScheduler()->performFunctionInEngineThread(std::move(task));
}
