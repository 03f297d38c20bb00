#pragma once
// The developer console command "SoundState": logs the music that plays and the sound options, as
// "SoundState>> bgm(<name>) volume(<v>) muted(<0|1>) master(<on>,<percent>) bg(<on>,<percent>)", with
// bgm(none) while no music plays.
#include <memory>

#include "Platform/Engine/VAction.h"

class SoundStateAction : public VAction
{
public:
    static std::unique_ptr<VAction> Create() { return std::make_unique<SoundStateAction>(); }
    bool Do(const VArgList& args) override;
};
