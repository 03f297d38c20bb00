#pragma once
// The developer console command "TestDeath": with "TestDeath" of section "Test Info" set in the test-client
// mode, the local player falls dead where it stands (its hit points to 0, its death and the death handling of
// the local player). "TestDeath>> died" follows, or "TestDeath>> refused" when the switch is off.
#include <memory>

#include "Platform/Engine/VAction.h"

class TestDeathAction : public VAction
{
public:
    static std::unique_ptr<VAction> Create() { return std::make_unique<TestDeathAction>(); }
    bool Do(const VArgList& args) override;
};
