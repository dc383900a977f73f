/*
 * Turns one JSON entry into a live node by way of a table from kind name to builder function. A
 * builder makes its node with the class's create call, then runs a setter where the matching read
 * on the Fields object returned true, so most absent fields leave the node's own default in place.
 * Trouble is noted with fail() on that same object, often while the builder goes on and still
 * returns a node. The caller therefore has to look at the recorded error as well as at the
 * pointer.
 */
#include "platform/layout/LayoutNodeKinds.h"

#include <map>

#include "platform/effects/ParticleSystemQuad.h"
#include "platform/graphics/LayerColor.h"
#include "platform/graphics/Sprite.h"
#include "platform/labels/Label.h"
#include "platform/labels/LabelAtlas.h"
#include "platform/scene/Layer.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Layout.h"
#include "platform/ui/LoadingBar.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextAtlas.h"
#include "platform/ui/TextField.h"

namespace engine {
namespace layoutfile {
namespace {

// Returns false both for an absent key and for an unknown word, but records a failure for the
// second alone; `out` is untouched in both cases, so the caller's default survives. With kHAlign,
// "middle" gives "'hAlign' is 'middle'; it must be one of center, left, right", the names coming
// in the map's sorted order.
template <class E>
bool choice(Fields& f, const char* key, const std::map<std::string, E>& names, E& out) {
    std::string name;
    if (!f.text(key, name)) return false;
    auto it = names.find(name);
    if (it == names.end()) {
        std::string known;
        for (const auto& entry : names) known += (known.empty() ? "" : ", ") + entry.first;
        f.fail(std::string("'") + key + "' is '" + name + "'; it must be one of " + known);
        return false;
    }
    out = it->second;
    return true;
}

// Words are matched exactly, so "Left" is refused where "left" is accepted.
const std::map<std::string, TextHAlignment> kHAlign = {
    {"left", TextHAlignment::LEFT}, {"center", TextHAlignment::CENTER}, {"right", TextHAlignment::RIGHT}};
const std::map<std::string, TextVAlignment> kVAlign = {
    {"top", TextVAlignment::TOP}, {"center", TextVAlignment::CENTER}, {"bottom", TextVAlignment::BOTTOM}};

// Text fields shared by labels and text widgets.
struct TextStyle {
    std::string text, font;
    float fontSize = 20;
    Color4B color = Color4B::WHITE;
    TextHAlignment h = TextHAlignment::LEFT;
    TextVAlignment v = TextVAlignment::TOP;
    Color4B outlineColor = Color4B::BLACK;
    // Zero means no outline; the builders that draw one ask for a width above 0.
    int outlineWidth = 0;
};

// Starts from the defaults in TextStyle and lets the file override them one by one, so a style is
// usable even when the entry has no text fields at all.
TextStyle readTextStyle(Fields& f) {
    TextStyle s;
    f.text("text", s.text);
    f.text("font", s.font);
    f.number("fontSize", s.fontSize);
    f.color4("textColor", s.color);
    choice(f, "hAlign", kHAlign, s.h);
    choice(f, "vAlign", kVAlign, s.v);
    if (const rapidjson::Value* outline = f.get("outline")) {
        if (!outline->IsObject()) {
            f.fail("'outline' must be an object with 'color' and 'width'");
        } else {
            // The nested object gets a reader and error string of its own, so its messages name
            // the outline; the text is then handed to the outer reader, or the failure would be
            // lost with this local.
            std::string error;
            Fields o(*outline, f.where() + " outline", &error);
            o.color4("color", s.outlineColor);
            // Set before "width" is read: an outline object with just a colour is 1 wide, and
            // "width": 0 switches it off again.
            s.outlineWidth = 1;
            o.integer("width", s.outlineWidth);
            if (!error.empty()) f.fail(error);
        }
    }
    return s;
}

Node* buildNode(Fields&) { return Node::create(); }
Node* buildLayer(Fields&) { return Layer::create(); }

// Without "fillColor" the layer starts with alpha 0, so it is there but paints nothing visible.
Node* buildLayerColor(Fields& f) {
    Color4B color(0, 0, 0, 0);
    f.color4("fillColor", color);
    Size size;
    f.size("size", size);
    return LayerColor::create(color, size.width, size.height);
}

Node* buildSprite(Fields& f) {
    std::string file;
    Sprite* sprite = Sprite::create();
    if (f.text("file", file)) sprite->setTexture(file);
    // One variable serves both flips. That works because each setter runs only after its own read
    // succeeded, so the value of "flipX" cannot reach setFlippedY.
    bool flip = false;
    if (f.flag("flipX", flip)) sprite->setFlippedX(flip);
    if (f.flag("flipY", flip)) sprite->setFlippedY(flip);
    return sprite;
}

// Area and alignment go in at creation, while colour and outline are set on the finished label.
Node* buildLabel(Fields& f) {
    const TextStyle s = readTextStyle(f);
    Size area;
    f.size("dimensions", area);
    Label* label = Label::createWithTTF(s.text, s.font, s.fontSize, area, s.h, s.v);
    label->setTextColor(s.color);
    if (s.outlineWidth > 0) label->enableOutline(s.outlineColor, s.outlineWidth);
    return label;
}

struct AtlasFields {
    std::string text, charMap, startChar = "0";
    int itemWidth = 0, itemHeight = 0;
};

AtlasFields readAtlas(Fields& f) {
    AtlasFields a;
    f.text("text", a.text);
    f.text("charMap", a.charMap);
    f.integer("itemWidth", a.itemWidth);
    f.integer("itemHeight", a.itemHeight);
    f.text("startChar", a.startChar);
    return a;
}

Node* buildLabelAtlas(Fields& f) {
    const AtlasFields a = readAtlas(f);
    // LabelAtlas takes one character code, so just the first byte of "startChar" counts: "A" gives
    // 65. An empty text falls back to '0', and the cast keeps bytes above 127 from becoming
    // negative.
    return LabelAtlas::create(a.text, a.charMap, a.itemWidth, a.itemHeight,
                              a.startChar.empty() ? '0' : static_cast<unsigned char>(a.startChar[0]));
}

// Shared by the plain panel and the scroll view, which is passed here as a Layout. Giving a
// background colour also switches the fill type to SOLID.
void readPanel(Fields& f, ui::Layout* panel) {
    Color3B color;
    if (f.color3("backgroundColor", color)) {
        panel->setBackGroundColorType(ui::Layout::BackGroundColorType::SOLID);
        panel->setBackGroundColor(color);
    }
    int opacity = 255;
    // Clamped before it is narrowed to a byte: 300 becomes 255, where the bare cast would wrap it
    // to 44, and -5 becomes 0.
    if (f.integer("backgroundOpacity", opacity)) panel->setBackGroundColorOpacity(static_cast<uint8_t>(opacity < 0 ? 0 : opacity > 255 ? 255 : opacity));
    std::string image;
    if (f.text("backgroundImage", image)) panel->setBackGroundImage(image);
    bool clipping = false;
    if (f.flag("clipping", clipping)) panel->setClippingEnabled(clipping);
}

Node* buildPanel(Fields& f) {
    ui::Layout* panel = ui::Layout::create();
    readPanel(f, panel);
    return panel;
}

Node* buildScrollView(Fields& f) {
    static const std::map<std::string, ui::ScrollView::Direction> kDirections = {
        {"vertical", ui::ScrollView::Direction::VERTICAL},
        {"horizontal", ui::ScrollView::Direction::HORIZONTAL},
        {"both", ui::ScrollView::Direction::BOTH},
        {"none", ui::ScrollView::Direction::NONE}};
    ui::ScrollView* view = ui::ScrollView::create();
    readPanel(f, view);
    // This start value does not reach the view by itself; with no valid "direction" the setter is
    // skipped and the view keeps its own.
    ui::ScrollView::Direction direction = ui::ScrollView::Direction::VERTICAL;
    if (choice(f, "direction", kDirections, direction)) view->setDirection(direction);
    Size size, inner;
    // The view gets its own size before the inner container gets its, so the container is sized
    // inside a view that already has its extent.
    if (f.size("size", size)) view->setContentSize(size);
    if (f.size("innerSize", inner)) view->setInnerContainerSize(inner);
    bool on = false;
    if (f.flag("bounce", on)) view->setBounceEnabled(on);
    if (f.flag("inertia", on)) view->setInertiaScrollEnabled(on);
    if (f.flag("scrollBar", on)) view->setScrollBarEnabled(on);
    return view;
}

// The caption comes from "title", styled by the shared text fields. Size and colour are set in any
// case, so a button without them gets 20 and white, while the font is set only when one is named.
Node* buildButton(Fields& f) {
    std::string normal, pressed, disabled;
    f.text("normal", normal);
    f.text("pressed", pressed);
    f.text("disabled", disabled);
    ui::Button* button = ui::Button::create(normal, pressed, disabled);
    const TextStyle s = readTextStyle(f);
    std::string title;
    if (f.text("title", title)) button->setTitleText(title);
    if (!s.font.empty()) button->setTitleFontName(s.font);
    button->setTitleFontSize(s.fontSize);
    // Title colours have no alpha here: the fourth component of "textColor" is dropped.
    button->setTitleColor(Color3B(s.color.r, s.color.g, s.color.b));
    bool zoom = false;
    if (f.flag("zoomOnPress", zoom)) button->setPressedActionEnabled(zoom);
    float zoomScale = 0;
    if (f.number("zoomScale", zoomScale)) button->setZoomScale(zoomScale);
    return button;
}

Node* buildCheckBox(Fields& f) {
    std::string back, backSelected, cross, backDisabled, crossDisabled;
    f.text("background", back);
    f.text("backgroundSelected", backSelected);
    f.text("cross", cross);
    f.text("backgroundDisabled", backDisabled);
    f.text("crossDisabled", crossDisabled);
    ui::CheckBox* box = ui::CheckBox::create(back, backSelected, cross, backDisabled, crossDisabled);
    bool selected = false;
    if (f.flag("selected", selected)) box->setSelected(selected);
    return box;
}

Node* buildText(Fields& f) {
    const TextStyle s = readTextStyle(f);
    ui::Text* text = ui::Text::create(s.text, s.font, s.fontSize);
    text->setTextColor(s.color);
    text->setTextHorizontalAlignment(s.h);
    text->setTextVerticalAlignment(s.v);
    if (s.outlineWidth > 0) text->enableOutline(s.outlineColor, s.outlineWidth);
    Size area;
    if (f.size("area", area)) text->setTextAreaSize(area);
    return text;
}

Node* buildTextAtlas(Fields& f) {
    const AtlasFields a = readAtlas(f);
    // Passes the whole "startChar" text, unlike buildLabelAtlas, which cuts it to one character.
    return ui::TextAtlas::create(a.text, a.charMap, a.itemWidth, a.itemHeight, a.startChar);
}

Node* buildImageView(Fields& f) {
    ui::ImageView* image = ui::ImageView::create();
    std::string file;
    if (f.text("file", file)) image->loadTexture(file);
    bool scale9 = false;
    if (f.flag("scale9", scale9)) image->setScale9Enabled(scale9);
    // A widget that adapts to its content takes the picture's size. An entry with a "size" turns
    // that off, so that the size given there can hold; the value itself is not read here.
    if (f.has("size")) image->ignoreContentAdaptWithSize(false);
    return image;
}

Node* buildSlider(Fields& f) {
    ui::Slider* slider = ui::Slider::create();
    std::string file;
    if (f.text("bar", file)) slider->loadBarTexture(file);
    if (f.text("progressBar", file)) slider->loadProgressBarTexture(file);
    if (f.text("ball", file)) slider->loadSlidBallTextureNormal(file);
    int value = 0;
    // The maximum goes first, so that 150 out of 200 arrives at a slider that already has its
    // wider range.
    if (f.integer("maxPercent", value)) slider->setMaxPercent(value);
    if (f.integer("percent", value)) slider->setPercent(value);
    return slider;
}

Node* buildLoadingBar(Fields& f) {
    static const std::map<std::string, ui::LoadingBar::Direction> kDirections = {
        {"left", ui::LoadingBar::Direction::LEFT}, {"right", ui::LoadingBar::Direction::RIGHT}};
    ui::LoadingBar* bar = ui::LoadingBar::create();
    std::string file;
    if (f.text("file", file)) bar->loadTexture(file);
    float percent = 100;
    if (f.number("percent", percent)) bar->setPercent(percent);
    ui::LoadingBar::Direction direction = ui::LoadingBar::Direction::LEFT;
    if (choice(f, "direction", kDirections, direction)) bar->setDirection(direction);
    return bar;
}

Node* buildTextField(Fields& f) {
    const TextStyle s = readTextStyle(f);
    std::string placeholder;
    f.text("placeholder", placeholder);
    ui::TextField* field = ui::TextField::create(placeholder, s.font, s.fontSize);
    field->setTextColor(s.color);
    int maxLength = 0;
    // Zero or a negative number sets no limit.
    if (f.integer("maxLength", maxLength) && maxLength > 0) {
        field->setMaxLengthEnabled(true);
        field->setMaxLength(maxLength);
    }
    // The text goes in last, when any length limit is already in force.
    field->setString(s.text);
    return field;
}

// Unlike a missing picture, missing particle settings are a failure: there is nothing to build
// from, so both paths record an error and return null.
Node* buildParticle(Fields& f) {
    std::string file;
    if (!f.text("file", file)) {
        f.fail("kind 'Particle' needs 'file'");
        return nullptr;
    }
    ParticleSystemQuad* system = ParticleSystemQuad::create(file);
    if (!system) {
        f.fail("no particle settings in '" + file + "'");
        return nullptr;
    }
    float duration = 0;
    // Overrides the duration that came with the settings file, and only when the entry gives one.
    if (f.number("duration", duration)) system->setDuration(duration);
    return system;
}

// Built on the first call, so it does not depend on the order in which global objects are set up,
// and not changed afterwards.
const std::map<std::string, KindBuilder>& kinds() {
    static const std::map<std::string, KindBuilder> table = {
        {"Node", buildNode},           {"Layer", buildLayer},         {"LayerColor", buildLayerColor},
        {"Sprite", buildSprite},       {"Label", buildLabel},         {"LabelAtlas", buildLabelAtlas},
        {"Panel", buildPanel},         {"ScrollView", buildScrollView}, {"Button", buildButton},
        {"CheckBox", buildCheckBox},   {"Text", buildText},           {"TextAtlas", buildTextAtlas},
        {"ImageView", buildImageView}, {"Slider", buildSlider},       {"LoadingBar", buildLoadingBar},
        {"TextField", buildTextField}, {"Particle", buildParticle},
    };
    return table;
}

}  // namespace

// The result points into the static table, so callers may keep it, as the parsed entries do.
// "File" is not in the table and gives null like an unknown word; the parser tests for it
// separately.
const KindBuilder* findKind(const std::string& kind) {
    auto it = kinds().find(kind);
    return it == kinds().end() ? nullptr : &it->second;
}

// "File" is put in by hand because it has no builder; the rest follow in sorted order, as in
// "File, Button, CheckBox, ImageView".
std::string kindNames() {
    std::string names = "File";
    for (const auto& entry : kinds()) names += ", " + entry.first;
    return names;
}

}  // namespace layoutfile
}  // namespace engine
