// The match screen's picture windows: a part of a figure's captured picture
// seen through a mask, for the part windows and the result's head pictures.
#pragma once

#include <string>

#include "platform/core/Types.h"

namespace engine {
class Node;
}

// Replaces the holder's child "clipping" by the writable-path picture `file`
// seen through the mask picture, the mask centred on the holder and the
// picture at `offset` from that centre. Nothing for a null holder.
void putPictureInWindow(engine::Node* holder, const char* mask, const std::string& file, const engine::Vec2& offset);
