/*
 * Calls the Android start hook with a null argument, then reads the captured log and the engine's
 * singletons to see what the call left behind. A second call checks that the hook can be repeated
 * without replacing the application object.
 */
#include "App/StartHook.h"

#include <gtest/gtest.h>

#include "App/GameLaunchDelegate.h"
#include "platform/core/Application.h"
#include "platform/core/Director.h"
#include "platform/core/Log.h"
#include "support/EngineFixture.h"

class StartHook : public testsupport::EngineTest {};

TEST_F(StartHook, LogsItsNameAndCreatesOnlyTheApplicationObject) {
    engine::LogCapture log;
    tesso_android_app_init(nullptr);

    size_t hookLines = 0;
    for (const engine::LogLine& line : log.lines()) {
        if (line.text != "tesso_android_app_init") continue;
        ++hookLines;
        EXPECT_EQ(line.channel, engine::LogChannel::Android);
        EXPECT_EQ(line.priority, engine::LOG_DEBUG);
        EXPECT_EQ(line.tag, "main");
    }
    EXPECT_EQ(hookLines, 1u);
    auto* app = dynamic_cast<GameLaunchDelegate*>(engine::Application::getInstance());
    // The cast gives null both when no application exists and when it has another type, so one
    // check covers both.
    ASSERT_NE(app, nullptr);
    // Nothing is launched yet: the engine calls the launch afterwards.
    EXPECT_EQ(director()->getOpenGLView(), nullptr);
    EXPECT_EQ(director()->getRunningScene(), nullptr);

    // A repeated start keeps the one application object.
    tesso_android_app_init(nullptr);
    EXPECT_EQ(engine::Application::getInstance(), app);
}
