#pragma once
// Dialog type 5 of the in-game panel (movie "shop"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include <cstdint>

#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"

class ShopDialog_cl : public UIObjectOf<ShopDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr int32_t kDialogType = 5;

    // The shop's item-action modes: 1 repair, 2 decomposition.
    static constexpr int32_t kModeRepair = 1;
    static constexpr int32_t kModeDecomposition = 2;

    static constexpr const char* kClassName = "ShopDialog_cl";
    int32_t GetMode() const { return m_mode; }
    void SetMode(int32_t mode) { m_mode = mode; }
    // Leaves the repair or decomposition mode.
    void EndRepairMode() { m_mode = 0; }
    // The object id of the NPC whose shop is open; a repair at the shop names it.
    int32_t GetNpcObjectId() const { return m_npcObjectId; }
    void SetNpcObjectId(int32_t id) { m_npcObjectId = id; }
    // Shows the shop's items again with the purchase counts they are limited by.
    void RefreshItemList();

private:
    int32_t m_mode = 0;
    int32_t m_npcObjectId = 0;
};
