#pragma once
// The developer console command "ItemEnhance": opens an NPC's enhancement window the way his service does, for the
// services that no sample NPC offers in a free service slot of his talk:
//   "ItemEnhance option <npc table id>", "ItemEnhance soulstone <npc table id>", "ItemEnhance production <npc
//   table id>" and "ItemEnhance recordcard <npc table id>" open the option-change, the soul stone, the production
//   and the record-card window for the NPC of that row in sight.
// (The restore and unseal windows open by the use of their item.)
// Each logs "ItemEnhance>> <window> open(<0|1>)", or "ItemEnhance>> none" when it finds no window or NPC.
#include <memory>

#include "Platform/Engine/VAction.h"

class ItemEnhanceAction : public VAction
{
public:
    static std::unique_ptr<VAction> Create() { return std::make_unique<ItemEnhanceAction>(); }
    bool Do(const VArgList& args) override;
};
