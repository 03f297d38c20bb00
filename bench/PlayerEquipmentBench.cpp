// A player's equipment under item messages: each message loads one item through the player's loading set,
// which clears the slots its cover mask shares with the worn items, rebuilds the worn slot and shows the
// equipment again (the cover-mask loop over all seventeen slots). Every slot is filled once per iteration.
#include "GameClient/GameObject/CPlayer.h"
#include "GameClient/GameObject/ObjectIdentity.h"
#include "GameClient/GameObject/PlayerDynamicLoadingSet.h"
#include "GameClient/Table/TableRecords.h"
#include "Platform/GamePlugin/CEquipItem.h"
#include "tests/Support/CharacterTables.h"

#include <benchmark/benchmark.h>

namespace
{
constexpr uint32_t kFirstItem = 950000000;

// One item per equipment slot, each covering its own slot and the next one's position.
Testing::CharacterTableRows Rows()
{
    Testing::CharacterTableRows rows;
    tb_item_model model;
    model.id = 1;
    model.modelName = u"Items/Bench.model";
    model.secondModelName = u"0";
    model.animationName = u"0";
    rows.itemModels = {model};
    for (uint8_t slot = 0; slot < CPlayer::kEquipSlotCount; ++slot)
    {
        tb_Item item;
        item.id = kFirstItem + slot;
        item.Item_Classify = item.id;
        item.Item_Model_ID = 1;
        item.slotCoverMask = std::u16string(13, u'0');
        if (slot >= 2) item.slotCoverMask[static_cast<size_t>((slot - 2) % 13)] = u'1';
        rows.items.push_back(item);
    }
    return rows;
}

void BM_EquipChangePerItemMessage(benchmark::State& state)
{
    Testing::CharacterTables tables{Rows()};
    VSmartPtr<CPlayer> player = new CPlayer();
    player->SetType(TYPE_OBJ_PLAYER);
    PlayerDynamicLoadingSet& loading = player->GetDynamicLoadingSet();
    for (auto _ : state)
    {
        for (uint8_t slot = 0; slot < CPlayer::kEquipSlotCount; ++slot)
            loading.LoadEquip(slot, kFirstItem + slot, slot, 0);
        benchmark::DoNotOptimize(player->GetEquippedItem(16));
    }
    state.SetItemsProcessed(state.iterations() * CPlayer::kEquipSlotCount);
}
BENCHMARK(BM_EquipChangePerItemMessage);
} // namespace
