// The travel map's buttons: one for each travel NPC of the zone, found in the loaded world's monster spawn boxes
// and in the table of transport NPC places, labelled with its destination and fare; a destination the player may
// not travel to yet (level, episode, achievement) gets no button.
#include "GameClient/UI/Map/RegionalMovementDialog_cl.h"

#include "GameClient/Core/CGeneral.h"
#include "GameClient/Core/GeneralServices.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/World/CNpc.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Manager/AchievementProgressManager.h"
#include "GameClient/Manager/CCustomerGradeMgr.h"
#include "GameClient/Manager/COptionManager.h"
#include "GameClient/Manager/CQuestMgr.h"
#include "GameClient/Manager/WorldResourceHandler.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/TableRecords.h"
#include "GameClient/Table/TableView.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Map/CMapDataManager.h"
#include "GameClient/UI/Map/MapDataEntry.h"
#include "GameClient/UI/Map/RegionalMovementAdapters.h"
#include "GameClient/UI/Widgets/VScaleformGamePadManager.h"
#include "Platform/GamePlugin/VGamePlugInSceneManager.h"

#include <memory>

namespace
{
// A spawn slot of this type names an NPC, not a monster.
constexpr int32_t kNpcSpawnSlot = 1;
constexpr size_t kNpcSpawnSlots = 3;
constexpr uint16_t kFareText = 21402;
constexpr const char16_t* kUnknownDestination = u"anybody";

const tb_NPC* FindNpcRow(uint32_t id)
{
    const GameTableManager* tables = GameTableManager::GetInstance();
    return tables ? tables->FindNpc(id) : nullptr;
}

// Whether the player may be offered the transport: its level, episode and achievement, when it asks one.
bool MayTravelBy(const CMyPlayer& me, const tb_Transport_Info& transport)
{
    if (transport.requiredLevel != 0 && transport.requiredLevel > me.GetLevel()) return false;
    if (transport.requiredEpisodeId != 0 && CQuestMgr::GetInstance().IsCompleteEpisode(transport.requiredEpisodeId) == 0)
        return false;
    return transport.requiredAchievementId == 0 ||
           AchievementProgressManager::GetInstance().IsRewarded(static_cast<int32_t>(transport.requiredAchievementId));
}

// The destination district's name over the fare; the name alone when the ride is free.
std::u16string TravelButtonLabel(const tb_District_Transport& destination, int32_t fare)
{
    GameTableManager* tables = GameTableManager::GetInstance();
    const tb_district* district = tables ? tables->GetDistrict(static_cast<int16_t>(destination.districtId)) : nullptr;
    const tb_UI_String* name = district && tables ? tables->FindUIString(district->nameTextId) : nullptr;
    if (!name) return kUnknownDestination;
    const std::u16string districtName(name->text);
    if (fare == 0) return BoundedText(districtName, RegionalMovementDialog_cl::kTextLength);
    char16_t label[512];
    if (const tb_UI_String* fareWord = tables->FindUIString(kFareText))
        WideFormat512(label, u"%s\n%s%d", districtName.c_str(), std::u16string(fareWord->text).c_str(), fare);
    else
        WideFormat512(label, u"%s\n%d", districtName.c_str(), fare);
    return BoundedText(label, RegionalMovementDialog_cl::kTextLength);
}
} // namespace

void RegionalMovementDialog_cl::BuildTravelButtons()
{
    for (const VMonsterSpawnBox* box : VGamePlugInSceneManager::GetInstance().GetSortedMonsterSpawnBoxes())
        for (size_t slot = 0; slot < kNpcSpawnSlots; ++slot)
        {
            const VMonsterSpawnBox::Slot& spawn = box->GetSlot(static_cast<int32_t>(slot));
            if (spawn.boxType != kNpcSpawnSlot) continue;
            if (const tb_NPC* npc = FindNpcRow(spawn.monsterId)) AddTravelButtonOf(*npc, box->GetPosition());
        }
    const WorldResourceHandler& world = WorldResourceHandler::GetInstance();
    const GameTableManager* tables = GameTableManager::GetInstance();
    if (!tables) return;
    for (const tb_Transport_NPC_Pos& place : tables->GetTable<tb_Transport_NPC_Pos>())
    {
        if (place.zoneId != world.m_currentWorldId || place.zoneKind != world.m_zoneKind) continue;
        const hkvVec3 position(static_cast<float>(place.position[0]), static_cast<float>(place.position[1]),
                               static_cast<float>(place.position[2]));
        if (const tb_NPC* npc = FindNpcRow(place.npcId)) AddTravelButtonOf(*npc, position);
    }
}

// The NPC's first travel service, if it has one, makes its button.
void RegionalMovementDialog_cl::AddTravelButtonOf(const tb_NPC& npc, const hkvVec3& position)
{
    for (size_t slot = 0; slot < tb_NPC::kServiceSlots; ++slot)
    {
        if (npc.ServiceKind(slot) != tb_NPC::kTravelService) continue;
        m_travelPositions.push_back(position);
        AddTravelButton(npc, slot, position);
        return;
    }
}

void RegionalMovementDialog_cl::AddTravelButton(const tb_NPC& npc, size_t slot, const hkvVec3& position)
{
    const GameTableManager* tables = GameTableManager::GetInstance();
    const uint16_t destinationKey = npc.ServiceValue(slot);
    const tb_District_Transport* destination = tables ? tables->FindDistrictTransport(destinationKey) : nullptr;
    const CMyPlayer* me = CObjectMng::FindMyPlayer();
    const CNpc* here = GetNpc();
    if (!destination || !me || !here) return;
    const tb_Transport_Info* transport =
        tables->FindTransportInfo(FindTransportId(here->GetTravelKey(), destinationKey));
    if (!transport || !MayTravelBy(*me, *transport)) return;
    const int32_t fare =
        CCustomerGradeMgr::GetInstance().ApplyDiscount(kTravelDiscountKind, static_cast<int32_t>(transport->fare));
    auto button = std::make_unique<RegionalMovementAdapters::HUDEntityAdapter>(destinationKey);
    button->m_label = TravelButtonLabel(*destination, fare);
    button->m_frame = TravelButtonLayerOf(npc);
    button->m_npcId = npc.id;
    button->m_worldPosition = position;
    if (button->m_frame == kDistrictButtonLayer)
    {
        // The first district button this user is ever offered is drawn apart; the option file remembers it.
        COptionManager& options = COptionManager::GetInstance();
        options.SetOpenedCitadel(true);
        if (const CGeneral* general = CGeneral::GetInstance()) options.SaveUserOptions(*general);
    }
    TravelButtonList().Add(std::move(button));
}

int32_t RegionalMovementDialog_cl::TravelButtonLayerOf(const tb_NPC& npc)
{
    return npc.MapIconType() == tb_NPC::kDistrictTravelIcon ? kDistrictButtonLayer : kButtonLayer;
}

void RegionalMovementDialog_cl::RegisterGamePadButtons() const
{
    // The pad buttons sit over the map picture, whose top left corner is here on the stage.
    constexpr float kMapLeft = 600.0f;
    constexpr float kMapTop = 270.0f;
    constexpr float kButtonSize = 30.0f;
    constexpr int32_t kTravelButtons = 0;
    if (COptionManager::GetInstance().GetUseGamePad() != 0) return;
    VScaleformGamePadManager& pad = VScaleformGamePadManager::GlobalManager();
    const InGamePanel_cl* panel = GetInGamePanel();
    if (panel && panel->IsUIMode())
    {
        pad.RemoveButtonGroup(kPadPanel, kTravelButtons);
        for (const hkvVec3& position : m_travelPositions)
        {
            const Scaleform::Render::Point map =
                CMapDataManager::GetInstance().WorldToMapPosition(position, 1.0f, MapDataEntry::kTopologyMiniMap);
            pad.AddButtonGroup(kPadPanel, kTravelButtons, 0, kMapLeft + map.x, kMapTop + map.y, kButtonSize, kButtonSize);
        }
    }
    pad.ActivatePanel(kPadPanel);
}
