/*
 * Holds the registered application and the settings the host reports for it. The settings are
 * file-level rather than members, so they can be set before an application is constructed and they
 * outlast it.
 */
#include "platform/core/Application.h"

#include "platform/core/Log.h"

namespace engine {
namespace {
Application* gApplication = nullptr;
GLContextAttrs gAttrs;
Application::Platform gPlatform = Application::Platform::OS_ANDROID;
std::string gLanguage = "zh";
}  // namespace

Application::Application() {
    if (gApplication) log("Application: a second application replaces the running one");
    gApplication = this;
}

Application::~Application() {
    // Only the registered application clears the pointer, so destroying a replaced one leaves its
    // successor registered.
    if (gApplication == this) gApplication = nullptr;
}

Application* Application::getInstance() { return gApplication; }

void Application::setGLContextAttrs(const GLContextAttrs& attrs) { gAttrs = attrs; }
GLContextAttrs Application::getGLContextAttrs() { return gAttrs; }
void Application::setTargetPlatform(Platform platform) { gPlatform = platform; }
Application::Platform Application::getTargetPlatform() const { return gPlatform; }
void Application::setDeviceLanguageCode(const std::string& code) { gLanguage = code; }
std::string Application::getCurrentLanguageCode() const { return gLanguage; }

bool Application::run() {
    // Runs first so that attributes set here are in place when the launch callback reads them.
    initGLContextAttrs();
    return applicationDidFinishLaunching();
}

}  // namespace engine
