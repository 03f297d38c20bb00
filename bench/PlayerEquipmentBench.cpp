// A player's equipment under item messages: each message loads one item through the player's loading set,
// which clears the slots its cover mask shares with the worn items, rebuilds the worn slot and shows the
// equipment again (the cover-mask loop over all seventeen slots). Every slot is filled once per iteration. And the
// class resources shared by every player: six open classes of six base parts each, loaded and let go again.
#include "GameClient/Core/CGeneral.h"
#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/GameObject/Player/PlayerClassResources.h"
#include "GameClient/GameObject/ObjectIdentity.h"
#include "GameClient/GameObject/Player/PlayerDynamicLoadingSet.h"
#include "GameClient/System/GameWorldManager.h"
#include "GameClient/Table/TableRecords.h"
#include "Platform/Engine/VisFile.h"
#include "Platform/GamePlugin/CEquipItem.h"
#include "Platform/OS/WinFormat.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/TempDir.h"

#include <benchmark/benchmark.h>

namespace
{
constexpr uint32_t kFirstItem = 950000000;

// One item per equipment slot, each covering its own slot and the next one's position.
Testing::CharacterTableRows EquipmentRows()
{
    Testing::CharacterTableRows rows;
    tb_item_model model;
    model.id = 1;
    model.modelName = u"Items/Bench.model";
    model.secondModelName = u"0";
    model.animationName = u"0";
    rows.itemModels = {model};
    for (uint8_t slot = 0; slot < CEquipItem::kSlotCount; ++slot)
    {
        tb_Item item;
        item.id = kFirstItem + slot;
        item.Item_Classify = item.id;
        item.Item_Model_ID = 1;
        std::u16string mask(13, u'0');
        if (slot >= 2) mask[static_cast<size_t>((slot - 2) % 13)] = u'1';
        item.slotCoverMask = mask;
        rows.items.push_back(item);
    }
    return rows;
}

void BM_EquipChangePerItemMessage(benchmark::State& state)
{
    Testing::CharacterTables tables{EquipmentRows()};
    VSmartPtr<CPlayer> player = new CPlayer();
    player->SetType(TYPE_OBJ_PLAYER);
    PlayerDynamicLoadingSet& loading = player->GetDynamicLoadingSet();
    for (auto _ : state)
    {
        for (uint8_t slot = 0; slot < CEquipItem::kSlotCount; ++slot)
            loading.LoadEquip(slot, kFirstItem + slot, slot, 0);
        benchmark::DoNotOptimize(player->GetEquippedItem(16));
    }
    state.SetItemsProcessed(state.iterations() * CEquipItem::kSlotCount);
}
BENCHMARK(BM_EquipChangePerItemMessage);

constexpr int32_t kClasses = 6;
constexpr int32_t kBaseParts = 6;
constexpr uint32_t kFirstPart = 600;

// Class c's base part p is the character part 600 + 10c + p, with its model and district animation set.
Testing::CharacterTableRows ClassRows(const Testing::TempDir& files)
{
    Testing::CharacterTableRows rows;
    for (int32_t classId = 1; classId <= kClasses; ++classId)
    {
        tb_Character_Info row;
        row.id = static_cast<uint16_t>(classId * 1000);
        row.classOpen = 1;
        const auto part = [classId](int32_t basePart) { return kFirstPart + 10 * classId + basePart; };
        // Base parts 1 to 6 are default parts 0, 1, 2, 6, 7 and 3.
        row.defaultParts = {part(1), part(2), part(3), part(6), 0, 0, part(4), part(5), 0};
        rows.characters.push_back(row);
        for (int32_t basePart = 1; basePart <= kBaseParts; ++basePart)
        {
            const std::string name = OS::Format("Class/Part%u", part(basePart));
            files.Write(name + ".model", "surface skin\n");
            files.Write(name + "_District.Anim", "sequence Stand 1.0 loop\n");
            tb_Character_Parts parts;
            parts.id = static_cast<uint16_t>(part(basePart));
            parts.modelFile = std::u16string(name.begin(), name.end());
            parts.animationFile = parts.modelFile;
            rows.characterParts.push_back(parts);
        }
    }
    return rows;
}

void BM_ClassPreloadOfSixClassesOfSixParts(benchmark::State& state)
{
    Testing::TempDir files;
    Testing::CharacterTables tables{ClassRows(files)};
    Vision::File.AddDataDirectory(files.Path());
    CGeneral::GetInstance()->m_uiOpenClassBits = 0;
    GameWorldManager::s_currentWorldKind = GameWorldManager::kDistrict;
    for (auto _ : state)
    {
        PlayerClassResources::PreloadCharacterClassResources(false);
        if (PlayerClassResources::GetClassPartResources(kClasses, kBaseParts).animations.empty())
        {
            state.SkipWithError("the last class's last part was not loaded");
            break;
        }
        PlayerClassResources::ReleaseCharacterClassResources();
    }
    state.SetItemsProcessed(state.iterations() * kClasses * kBaseParts);
    GameWorldManager::s_currentWorldKind = 0;
    CGeneral::GetInstance()->m_uiOpenClassBits = 0;
    Vision::File.RemoveDataDirectory(files.Path());
}
BENCHMARK(BM_ClassPreloadOfSixClassesOfSixParts);
} // namespace
