#pragma once
// The stall shown in place of a player who runs a personal shop. Its object id is that player's; other
// players click it to open the shop, which asks the server for the shop's goods.
#include <cstdint>

#include "GameClient/GameObject/Character/CMoverEx.h"

class CPersonalShopObject : public CMoverEx
{
    V_DECLARE_DYNCREATE(CPersonalShopObject)

public:
    static constexpr int32_t kPersonalTradeDialogType = 31;
    static constexpr float kSelectRange = 300.0f;

    CPersonalShopObject();

    // The stall lives only while a world is loaded.
    void ThinkFunction() override;
    // The stall's own overhead plate (the linked character list, by the owner's id) goes with it.
    void DeInitFunction() override;

    // While highlighted the HUD shows the talk cross-hair.
    void SetHighlightStatus(bool highlight) override;
    // Any button: within reach, and unless it is the local player's own stall or the trade dialog is open or
    // missing, the shop is selected.
    void OnPicked(int32_t kind) override;
};
