#pragma once
// The developer console command "ItemEnhance": opens an enhancement window the way its service does, while the
// NPC talk and the item use that hand the player to them are not in the program yet:
//   "ItemEnhance upgrade <npc table id>", "ItemEnhance option <npc table id>" and "ItemEnhance soulstone <npc
//   table id>" open the upgrade, the option-change and the soul stone window for the NPC of that row in sight;
//   "ItemEnhance restore <kind> <slot>" and "ItemEnhance unseal <kind> <slot>" open the restore and the unseal
//   window with the inventory item at that place as their material.
// Each logs "ItemEnhance>> <window> open(<0|1>)", or "ItemEnhance>> none" when it finds no window, NPC or item.
#include <memory>

#include "Platform/Engine/VAction.h"

class ItemEnhanceAction : public VAction
{
public:
    static std::unique_ptr<VAction> Create() { return std::make_unique<ItemEnhanceAction>(); }
    bool Do(const VArgList& args) override;
};
