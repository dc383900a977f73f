// One step of the novice guide, a row of "config/guidance_2_cfg.csv": how the
// step is shown (its guide way), the wait before it shows, the dialogue, the
// highlight over the target node, the tapping hand and its tappable area.
// NoviceGuideManager owns the records; the overlay (NoviceGuideLayer) plays
// them and posts the finished one as the object of "novice_guidance".
#pragma once

#include <string>
#include <vector>

#include "TessoFramework/ConfigBase.h"
#include "platform/core/Types.h"

class NoviceGuide : public ConfigBase {
public:
    // How a step is shown and what completes it.
    enum Way {
        kWayConversation = 1,          // dialogue over a dark screen; a tap anywhere
        kWayConversationHole = 2,      // dialogue, dark screen with a hole; a tap anywhere
        kWayConversationHoleHand = 3,  // the same with the hand; a tap in the area at the hand
        kWayHand = 4,                  // the hand only; a tap in the area at the hand
        kWayInvisible = 5,             // nothing shown; a tap anywhere
    };

    NoviceGuide() = default;
    ~NoviceGuide() override = default;

    // Fills the step from data row `row`. A missing cell reads as "", a
    // number cell that holds none as 0; a pair cell without exactly one ","
    // keeps its default, and so do an empty placement and hand scale. A hand
    // scale that is not above 0 is logged and read as 1.
    void initFromParser(tessoFramework::CSVParse* parser, int row) override;

    int getId() const { return _id; }
    int getGuideWay() const { return _guideWay; }
    // The node names of the path to the target, first name first.
    std::vector<std::string> getTargetName() const { return _targetName; }
    float getDelayDescTime() const { return _delayDescTime; }
    std::string getHighlightShap() const { return _highlightShap; }
    engine::Size getHighlightShapScale() const { return _highlightScale; }
    engine::Vec2 getHighlightOffset() const { return _highlightOffset; }
    engine::Size getEventLayerSize() const { return _eventLayerSize; }
    engine::Vec2 getEventLayerOffset() const { return _eventLayerOffset; }
    std::string getDescription() const { return _description; }
    std::string getDescLayout() const { return _descLayout; }
    engine::Vec2 getDescOffsetPos() const { return _descOffsetPos; }
    engine::Vec2 getClickOffsetPos() const { return _clickOffsetPos; }
    float getHandClickScale() const { return _handClickScale; }

private:
    int _id = -1;
    int _guideWay = 0;
    std::vector<std::string> _targetName;
    [[maybe_unused]] float _delayClickTime = 0;  // read from the table; nothing waits on it
    float _delayDescTime = 0;
    std::string _highlightShap;
    engine::Size _highlightScale;
    engine::Vec2 _highlightOffset;
    engine::Size _eventLayerSize;
    engine::Vec2 _eventLayerOffset;
    std::string _description;
    std::string _descLayout = "C";
    engine::Vec2 _descOffsetPos;
    engine::Vec2 _clickOffsetPos;
    float _handClickScale = 1.0f;
};
