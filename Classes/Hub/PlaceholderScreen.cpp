/*
 * Builds a labelled screen from a name and a list of numbers, and can put it in a click-effect
 * scene. Initialisation stores both values first, because the label's text is composed from those
 * fields.
 */
#include "Hub/PlaceholderScreen.h"

#include "TessoFramework/Launch/ScreenMetrics.h"
#include "TessoFramework/Scene/ClickEffectScene.h"
#include "platform/layout/ActionTimeline.h"
#include "platform/ui/Text.h"

namespace {
constexpr float kArgsFontSize = 28;
}

PlaceholderScreen::PlaceholderScreen() = default;
PlaceholderScreen::~PlaceholderScreen() = default;

bool PlaceholderScreen::initWithArguments(const std::string& name, std::vector<int> arguments) {
    if (!CFLayer::init()) return false;
    _name = name;
    _arguments = std::move(arguments);
    auto* text = engine::ui::Text::create(getArgumentsText(), "", kArgsFontSize);
    text->setName(kArgsText);
    text->setPosition(engine::Vec2(tessoFramework::SCREEN_SIZE.width / 2, tessoFramework::SCREEN_SIZE.height * 0.8f));
    addChild(text);
    return true;
}

std::string PlaceholderScreen::getArgumentsText() const {
    std::string text = _name + "(";
    // The separator goes before each number except the first: name "Map" with 3 and 7 gives
    // "Map(3, 7)", and an empty list gives "Map()".
    for (size_t i = 0; i < _arguments.size(); ++i) text += (i ? ", " : "") + std::to_string(_arguments[i]);
    return text + ")";
}

engine::Scene* PlaceholderScreen::wrapInScene(PlaceholderScreen* screen) {
    engine::Scene* scene = ClickEffectScene::create();
    if (screen) scene->addChild(screen);
    return scene;
}
