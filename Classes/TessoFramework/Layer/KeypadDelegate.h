// What a layer answers when the back key reaches it (KeypadDispatchCenter).
#pragma once

class KeypadDelegate {
public:
    virtual ~KeypadDelegate() = default;
    // True when the layer handled the key, which then goes no further down.
    virtual bool onBackKeyDown() { return false; }
};
