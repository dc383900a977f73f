// A text held by reference count, so a notice can carry it as its object
// (NotificationCenter::postNotification(name, RefText::create(text))): an
// observer reads it during the post, and the centre keeps it alive until the
// post returns even when the poster lets go first.
#pragma once

#include <string>

#include "platform/core/Ref.h"

namespace engine {

class RefText : public Ref {
public:
    // Autoreleased: it lives until the end of the frame unless retained.
    static RefText* create(const std::string& text);

    const std::string& getText() const { return _text; }

private:
    explicit RefText(std::string text) : _text(std::move(text)) {}

    std::string _text;
};

}  // namespace engine
