#pragma once
// The developer console command "MyCharacter": logs what the local player took from its own character record
// (name, level, promotion, hit points, titles, league, echelon, personal shop, authority, hair, skin and eye
// settings, move speed), one line "MyCharacter>> ...", or "MyCharacter>> none" without a local player.
#include <memory>

#include "Platform/Engine/VAction.h"

class MyCharacterAction : public VAction
{
public:
    static std::unique_ptr<VAction> Create() { return std::make_unique<MyCharacterAction>(); }
    bool Do(const VArgList&) override;
};
