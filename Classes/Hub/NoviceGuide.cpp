#include "Hub/NoviceGuide.h"

#include <cmath>

#include "Items/TableCells.h"
#include "TessoFramework/Util/GameUtils.h"
#include "platform/core/Log.h"
#include "platform/files/Value.h"

namespace {

// A real cell; not a number (or not finite): 0.
float readReal(const std::string& text) {
    const float value = engine::Value(text).asFloat();
    return std::isfinite(value) ? value : 0.0f;
}

// The two parts of a pair cell, or false when "," does not cut it in exactly two.
bool splitPair(const std::string& cell, std::string& first, std::string& second) {
    std::string text = cell;
    const std::vector<std::string> parts = GameUtils::split(text, ",");
    if (parts.size() != 2) return false;
    first = parts[0];
    second = parts[1];
    return true;
}

// Pairs of whole numbers: a value such as "12.5" reads as 12.
void readIntPair(const std::string& cell, float& x, float& y) {
    std::string a, b;
    if (!splitPair(cell, a, b)) return;
    x = static_cast<float>(ConfigBase::stringToInt(a));
    y = static_cast<float>(ConfigBase::stringToInt(b));
}

void readRealPair(const std::string& cell, float& x, float& y) {
    std::string a, b;
    if (!splitPair(cell, a, b)) return;
    x = readReal(a);
    y = readReal(b);
}

}  // namespace

void NoviceGuide::initFromParser(tessoFramework::CSVParse* parser, int row) {
    using tablecells::readInt;
    using tablecells::readText;
    _id = readInt(parser, row, "steps");
    _guideWay = readInt(parser, row, "guidance_event");
    _delayClickTime = readReal(readText(parser, row, "delay_click_time"));
    _delayDescTime = readReal(readText(parser, row, "delay_desc_time"));
    _description = readText(parser, row, "desc");
    // An empty placement or hand scale keeps its default.
    const std::string layout = readText(parser, row, "desc_layout");
    if (!layout.empty()) _descLayout = layout;
    _highlightShap = readText(parser, row, "highlight_shap");
    const std::string handScale = readText(parser, row, "hand_click_scale");
    if (!handScale.empty()) _handClickScale = readReal(handScale);
    // A hand of no size could neither be seen nor tapped.
    if (_handClickScale <= 0) {
        engine::log("NoviceGuide: step %d has the hand scale \"%s\"; 1 is used", _id, handScale.c_str());
        _handClickScale = 1.0f;
    }
    readIntPair(readText(parser, row, "desc_layout_offset_pos"), _descOffsetPos.x, _descOffsetPos.y);
    readIntPair(readText(parser, row, "click_offset_pos"), _clickOffsetPos.x, _clickOffsetPos.y);
    readIntPair(readText(parser, row, "event_layer_size"), _eventLayerSize.width, _eventLayerSize.height);
    readIntPair(readText(parser, row, "event_layer_offset"), _eventLayerOffset.x, _eventLayerOffset.y);
    readRealPair(readText(parser, row, "highlight_scale"), _highlightScale.width, _highlightScale.height);
    readRealPair(readText(parser, row, "highlight_offset"), _highlightOffset.x, _highlightOffset.y);

    std::string path = readText(parser, row, "target_node_name");
    if (!path.empty()) _targetName = GameUtils::split(path, "/");
}
