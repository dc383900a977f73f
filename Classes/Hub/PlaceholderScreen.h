// The base of the screens that stand in for those still to land (the chapter
// maps, the stage popup, the dress-up screen): a screen that records the
// arguments it was opened with and shows them in its text "txt_args" as
// "<name>(a, b, ...)", so tests and runner scripts can see where the game went.
#pragma once

#include <string>
#include <vector>

#include "TessoFramework/Layer/StudioLayer.h"

namespace engine { class Scene; }

class PlaceholderScreen : public StudioLayer {
public:
    static constexpr const char* kArgsText = "txt_args";

    const std::vector<int>& getArguments() const { return _arguments; }
    // The text "txt_args" shows.
    std::string getArgumentsText() const;

protected:
    PlaceholderScreen();
    ~PlaceholderScreen() override;
    // Records the arguments and shows them; false only when the layer cannot initialise.
    bool initWithArguments(const std::string& name, std::vector<int> arguments);

    // An autoreleased screen of kind T (a friend of T) showing the
    // arguments; null when it cannot initialise.
    template <class T>
    static T* createPlaceholder(const std::string& name, std::vector<int> arguments) {
        T* screen = new T();
        if (!screen->initWithArguments(name, std::move(arguments))) {
            delete screen;
            return nullptr;
        }
        screen->autorelease();
        return screen;
    }
    // A new ClickEffectScene holding the screen (empty when it is null).
    static engine::Scene* wrapInScene(PlaceholderScreen* screen);

private:
    std::string _name;
    std::vector<int> _arguments;
};
