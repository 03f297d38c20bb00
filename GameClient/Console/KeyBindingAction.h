#pragma once
// The developer console command "KeyBinding": with an action number it starts capturing a new key for that
// action of the key options, as the option dialog's key slot does, and the next released key binds (or opens
// the box that says why not); "KeyBinding <action> pad" does the same with the pad's buttons, which bind once
// let go. "KeyBinding <action> text" logs "KeyBinding>> <action> <key text>", "KeyBinding <action> padtext"
// "KeyBinding>> <action> pad <pad text>"; without arguments it logs the capture, "KeyBinding>> kind(..)
// action(..) pad(..) waiting(..)".
#include <memory>

#include "Platform/Engine/VAction.h"

class KeyBindingAction : public VAction
{
public:
    static std::unique_ptr<VAction> Create() { return std::make_unique<KeyBindingAction>(); }
    bool Do(const VArgList& args) override;
};
