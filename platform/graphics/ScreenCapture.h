// Pictures of what the screen shows: a scene drawn at the frame size in
// pixels, through the view's design-resolution mapping. The runner's `shot`
// command saves one; tests look at screens with it.
#pragma once

#include <string>

namespace engine {

class Image;
class Scene;

// The scene as the frame shows it (autoreleased). The frame is the director's
// view's, else the default frame size. Without a scene the picture is
// fully transparent.
Image* captureScene(Scene* scene);
Image* captureRunningScene();
// Saves the running scene's picture as a PNG (with alpha) at `path`, taken
// as given; false with a log line on failure.
bool saveRunningSceneShot(const std::string& path);

}  // namespace engine
