// Where a widget sits in its parent during the layout pass: four margins and
// an alignment to an edge, a corner or the centre of the parent. Set from the
// layout file; screens move widgets together with their margins.
#pragma once

#include "platform/core/Ref.h"

namespace engine {
namespace ui {

struct Margin {
    float left = 0, top = 0, right = 0, bottom = 0;
    constexpr Margin() = default;
    constexpr Margin(float l, float t, float r, float b) : left(l), top(t), right(r), bottom(b) {}
    bool operator==(const Margin& o) const {
        return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
    }
    bool operator!=(const Margin& o) const { return !(*this == o); }
};

class LayoutParameter : public Ref {
public:
    // NONE leaves the position as authored; the others place the widget's
    // edges at the margins from the named parent edges (a centred axis
    // ignores the margins on that axis).
    enum class RelativeAlign {
        NONE,
        PARENT_TOP_LEFT,
        PARENT_TOP_CENTER_HORIZONTAL,
        PARENT_TOP_RIGHT,
        PARENT_LEFT_CENTER_VERTICAL,
        CENTER_IN_PARENT,
        PARENT_RIGHT_CENTER_VERTICAL,
        PARENT_LEFT_BOTTOM,
        PARENT_BOTTOM_CENTER_HORIZONTAL,
        PARENT_RIGHT_BOTTOM,
    };

    static LayoutParameter* create();
    bool init() { return true; }

    void setMargin(const Margin& margin) { _margin = margin; }
    const Margin& getMargin() const { return _margin; }
    void setAlign(RelativeAlign align) { _align = align; }
    RelativeAlign getAlign() const { return _align; }

private:
    Margin _margin;
    RelativeAlign _align = RelativeAlign::NONE;
};

}  // namespace ui
}  // namespace engine
