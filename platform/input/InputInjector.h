// Feeds player input into the running game as the device would: touches at
// world points, taps on named nodes, drags over frame time, keys and
// accelerometer readings. Tests and the runner's tap, drag and back commands
// use it; game code never does.
//
// Everything is delivered synchronously through the director's event
// dispatcher. A tap is a touch down and up at one point within the same
// instant (no frame passes); a drag steps frames while the finger moves.
#pragma once

#include <functional>
#include <string>

#include "platform/core/Types.h"
#include "platform/input/Keyboard.h"

namespace engine {

class Node;

class InputInjector {
public:
    // Touch sequence; touchBegan returns the new touch's id.
    static int touchBegan(const Vec2& world);
    static void touchMoved(int id, const Vec2& world);
    static void touchEnded(int id, const Vec2& world);
    static void touchCancelled(int id);

    static void tap(const Vec2& world);
    // The topmost node of that name in the running scene that is visible
    // with all its ancestors, or null.
    static Node* findTapTarget(const std::string& name);
    // World point at the centre of the node's content.
    static Vec2 centreOf(const Node* node);
    // Taps the centre of findTapTarget(name); false (with a log line) when
    // there is none.
    static bool tapNode(const std::string& name);

    // Finger down at `from`, then one move per frame of `frame` seconds along
    // the straight line for `seconds` (at least one frame), ending on `to`,
    // then up. `stepFrame` advances one frame (the director's by default).
    static void drag(const Vec2& from, const Vec2& to, float seconds, float frame = 1.0f / 60.0f,
                     const std::function<void(float)>& stepFrame = nullptr);

    static void keyPressed(KeyCode code);
    static void keyReleased(KeyCode code);
    // Back key down and up.
    static void backKey();

    // False when the accelerometer is off (the reading is dropped).
    static bool accelerate(double x, double y, double z);
};

}  // namespace engine
