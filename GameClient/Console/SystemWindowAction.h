#pragma once
// The developer console command "SystemWindow": "coupon" and "webnotice" open or close the coupon input and the web
// notice through the in-game panel, as the game's scripts and menus do; without arguments it logs
// "SystemWindow>> coupon(<0|1>) webnotice(<0|1>) page(<id>) address(<address>) namechange(<0|1>) mode(<mode>)
// reward(<0|1>)", the web notice's address without its query, or "SystemWindow>> none" without the in-game panel.
#include <memory>

#include "Platform/Engine/VAction.h"

class SystemWindowAction : public VAction
{
public:
    static std::unique_ptr<VAction> Create() { return std::make_unique<SystemWindowAction>(); }
    bool Do(const VArgList& args) override;
};
