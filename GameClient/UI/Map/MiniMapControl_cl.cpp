#include "GameClient/UI/Map/MiniMapControl_cl.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

#include "GameClient/Camera/CLogicCamera_cl.h"
#include "GameClient/GameObject/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Manager/COptionManager.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Network/Records/WorldRecords.h"
#include "GameClient/System/CGeneral.h"
#include "GameClient/System/GameWorldManager.h"
#include "GameClient/System/SceneManager.h"
#include "GameClient/UI/Exchange/ExchangeDialog_cl.h"
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIManager.h"
#include "GameClient/UI/Framework/UIText.h"
#include "GameClient/UI/InGame/HeadUpDisplay_cl.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Inventory/EquipmentDialog_cl.h"
#include "GameClient/UI/Map/CMapDataManager.h"
#include "GameClient/UI/Map/MinimapAdapters.h"
#include "GameClient/UI/Map/VUserInterfaceMapIconChangeObject.h"
#include "GameClient/UI/Map/VUserInterfaceMapIconCompassObject.h"
#include "GameClient/UI/Map/VUserInterfaceMapIconFactoryBase.h"
#include "GameClient/UI/Map/VUserInterfaceMapIconFlag.h"
#include "GameClient/UI/Map/VUserInterfaceMapIconLeaguePlayer.h"
#include "GameClient/UI/Map/VUserInterfaceMapIconNPC.h"
#include "GameClient/UI/Map/VUserInterfaceMapIconPlayer.h"
#include "GameClient/UI/Map/VUserInterfaceMapIconPortalFlag.h"
#include "GameClient/UI/Map/WorldMapDialog_cl.h"
#include "Platform/Engine/VisTimer.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/GamePlugin/CMover.h"
#include "Platform/OS/TextConvert.h"
#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"

namespace
{
constexpr int32_t kMaxZoomStep = 4;
constexpr float kMaxMapScale = 3.0f;
// The frame around the map is not part of the view.
constexpr float kViewFrame = 15.0f;
// The check boxes' names: party, league, quests, portals, NPCs; each name at most 79 characters.
constexpr uint16_t kCheckBoxNames[] = {851, 852, 853, 855, 856};
constexpr size_t kCheckBoxNameLimit = 79;
constexpr int32_t kQuestLayers[] = {MapIconLayer_QuestMain, MapIconLayer_QuestSub, MapIconLayer_QuestHelper,
                                    MapIconLayer_QuestRepeat};

// Emptied on a world change, in this order.
constexpr int32_t kWorldLayers[] = {MapIconLayer_Arrow,       MapIconLayer_QuestMain,   MapIconLayer_QuestSub,
                                    MapIconLayer_QuestHelper, MapIconLayer_QuestRepeat, MapIconLayer_QuestObject,
                                    MapIconLayer_QuestLink,   MapIconLayer_Spawn,       MapIconLayer_EnemyPlayer,
                                    MapIconLayer_League};
// Emptied when the in-game panel deactivates, in this order.
constexpr int32_t kDeactivationLayers[] = {MapIconLayer_Monster,   MapIconLayer_Npc,         MapIconLayer_Portal,
                                           MapIconLayer_NpcProtect, MapIconLayer_Arrow,      MapIconLayer_QuestMain,
                                           MapIconLayer_QuestSub,  MapIconLayer_QuestHelper, MapIconLayer_QuestRepeat,
                                           MapIconLayer_QuestObject, MapIconLayer_QuestLink, MapIconLayer_Spawn,
                                           MapIconLayer_EnemyPlayer};

// Each layer that draws icons: its icon clip symbol, the layer clip the clips are attached to and the icon kind.
struct IconLayerRow
{
    int32_t layer;
    const char* symbol;
    const char* layerClip;
    std::unique_ptr<VUserInterfaceMapIconCache::Factory> (*factory)(const VScaleformValue& container,
                                                                     const char* symbol);
};

template <class Icon>
std::unique_ptr<VUserInterfaceMapIconCache::Factory> FactoryOf(const VScaleformValue& container, const char* symbol)
{
    return std::make_unique<VUserInterfaceMapIconFactoryBase<Icon>>(container, symbol,
                                                                   MiniMapControl_cl::kIconRefillCount);
}

constexpr IconLayerRow kIconLayers[] = {
    {MapIconLayer_Party, "party_icon", "icons_party_layer", &FactoryOf<VUserInterfaceMapIconPlayer>},
    {MapIconLayer_League, "party_icon", "icons_party_layer", &FactoryOf<VUserInterfaceMapIconLeaguePlayer>},
    {MapIconLayer_Portal, "potal_icon", "icons_potal_layer", &FactoryOf<VUserInterfaceMapIconPortalFlag>},
    {MapIconLayer_Npc, "NPC_icon", "icons_NPC_layer", &FactoryOf<VUserInterfaceMapIconNPC>},
    {MapIconLayer_Monster, "monster_icon", "icons_monster_layer", &FactoryOf<VUserInterfaceMapIconChangeObject>},
    {MapIconLayer_NpcProtect, "NPCProtect_icon", "icons_NPCProtect_layer", &FactoryOf<VUserInterfaceMapIconNPC>},
    {MapIconLayer_Arrow, "arrow_icon", "icons_arrow_layer", &FactoryOf<VUserInterfaceMapIconCompassObject>},
    {MapIconLayer_QuestMain, "questMain_icon", "icons_questMain_layer", &FactoryOf<VUserInterfaceMapIconChangeObject>},
    {MapIconLayer_QuestSub, "questSub_icon", "icons_questSub_layer", &FactoryOf<VUserInterfaceMapIconChangeObject>},
    {MapIconLayer_QuestObject, "questObject_icon", "icons_questObject_layer", &FactoryOf<VUserInterfaceMapIconFlag>},
    {MapIconLayer_QuestLink, "questLink_icon", "icons_questLink_layer", &FactoryOf<VUserInterfaceMapIconFlag>},
    {MapIconLayer_Spawn, "spawn_icon", "icons_spawn_layer", &FactoryOf<VUserInterfaceMapIconFlag>},
    {MapIconLayer_EnemyPlayer, "enemyPC_icon", "icons_enemyPC_layer", &FactoryOf<VUserInterfaceMapIconPlayer>},
    {MapIconLayer_QuestHelper, "questHelper_icon", "icons_questHelp_layer",
     &FactoryOf<VUserInterfaceMapIconChangeObject>},
    {MapIconLayer_Social, "social_icon", "icons_NPC_layer", &FactoryOf<VUserInterfaceMapIconFlag>},
    {MapIconLayer_QuestRepeat, "questRepeat_icon", "icons_questRepeat_layer",
     &FactoryOf<VUserInterfaceMapIconChangeObject>},
};

// The layer clips and the symbols of the clips attached to them, which teardown removes.
struct LayerClipRow
{
    const char* layerClip;
    const char* symbol;
};
constexpr LayerClipRow kLayerClips[] = {
    {"icons_monster_layer", "monster_icon"},       {"icons_party_layer", "party_icon"},
    {"icons_NPC_layer", "NPC_icon"},               {"icons_questNPC_layer", "questNPC_icon"},
    {"icons_potal_layer", "potal_icon"},           {"icons_NPCProtect_layer", "NPCProtect_icon"},
    {"icons_arrow_layer", "arrow_icon"},           {"icons_questMain_layer", "questMain_icon"},
    {"icons_questSub_layer", "questSub_icon"},     {"icons_questHelp_layer", "questHelper_icon"},
    {"icons_questRepeat_layer", "questRepeat_icon"}, {"icons_questObject_layer", "questObject_icon"},
    {"icons_questLink_layer", "questLink_icon"},   {"icons_spawn_layer", "spawn_icon"},
    {"icons_enemyPC_layer", "enemyPC_icon"}};

// The caches are driven in this order, the edge arrows last.
constexpr int32_t kRefreshOrder[] = {MapIconLayer_Party,       MapIconLayer_League,      MapIconLayer_Social,
                                     MapIconLayer_Monster,     MapIconLayer_Npc,         MapIconLayer_Portal,
                                     MapIconLayer_QuestMain,   MapIconLayer_QuestSub,    MapIconLayer_QuestHelper,
                                     MapIconLayer_QuestRepeat, MapIconLayer_NpcProtect,  MapIconLayer_EnemyPlayer,
                                     MapIconLayer_Spawn,       MapIconLayer_QuestObject, MapIconLayer_QuestLink,
                                     MapIconLayer_Arrow};
constexpr int32_t kMinimapFlagLayers[] = {MapIconLayer_Portal, MapIconLayer_Arrow, MapIconLayer_QuestObject,
                                   MapIconLayer_QuestLink, MapIconLayer_Spawn};
constexpr float kDegreesToRadians = 0.017453292519943295f;

// Nothing of the map runs while the loading scene shows or before a district or maze has finished loading.
bool IsWorldShown()
{
    return !SceneManager::GetInstance().IsCurrentScene("LoadingScene") && CGeneral::GetInstance()->m_iWorldReady != 0;
}

void ClosePanelDialogIfOpen(InGamePanel_cl& panel, int32_t type)
{
    const auto* dialog = panel.DialogOfType(type);
    if (dialog && dialog->IsOpen()) panel.Toggle(type, nullptr);
}
} // namespace

using MiniMapRow = MovieCallback<MiniMapControl_cl>;
const MovieCallbackRows<MiniMapControl_cl> MiniMapControl_cl::kCallbacks = {
    MiniMapRow::Load("onLoadMap", "MiniMap"),
    MiniMapRow::Load("onLoadMinimap", kPanelClip),
    MiniMapRow::Load("onLoadHelpAlarm", "HelpAlarm"),
    {"registerMiniMapView", MiniMapRow::kAnyArgs, &MiniMapControl_cl::_OnRegisterView},
    {"zoomMiniMapView", 1, &MiniMapControl_cl::_OnZoom},
    MiniMapRow::Ignored("filterFlags"),
    MiniMapRow::Ignored("filterDiamonds"),
    MiniMapRow::Ignored("filterWaypoints"),
    MiniMapRow::Ignored("filterBluePlayers"),
    MiniMapRow::Ignored("filterRedPlayers"),
    {"lockMiniMapCompass", 1, &MiniMapControl_cl::_OnLockCompass},
    {"MinimapCheckClick", 2, &MiniMapControl_cl::_OnCheckClick},
    {"MinimapScroll", 1, &MiniMapControl_cl::_OnScroll},
    {"onChanelMenuChange", 1, &MiniMapControl_cl::_OnChannelMenuChange},
    {"MiniMapTotalMapButtonClick", MiniMapRow::kAnyArgs, &MiniMapControl_cl::_OnTotalMapButtonClick},
};

MiniMapControl_cl::MiniMapControl_cl() = default;

MiniMapControl_cl::~MiniMapControl_cl()
{
    DestroyIconCaches();
}

std::unique_ptr<VUserInterfaceMapEntity> MiniMapControl_cl::MakeEntity(int32_t layer, uint32_t objectId)
{
    if (std::ranges::find(kMinimapFlagLayers, layer) != std::end(kMinimapFlagLayers))
        return std::make_unique<MinimapAdapters::HUDFlagAdapter>(objectId);
    return std::make_unique<MinimapAdapters::HUDEntityAdapter>(objectId);
}

const VUserInterfaceMapIconCache* MiniMapControl_cl::GetIconCache(int32_t layer) const
{
    return layer >= 0 && static_cast<size_t>(layer) < kLayerCount ? m_iconCaches[static_cast<size_t>(layer)].get()
                                                                  : nullptr;
}

void MiniMapControl_cl::CreateIconCaches()
{
    const VScaleformValue map = GetMovieValue(kMapClip);
    for (const IconLayerRow& row : kIconLayers)
    {
        VScaleformValue container;
        if (!map.GetMember(row.layerClip, container) || !container.IsDisplayObject())
        {
            CDebugLog::GetInstance()->ShowLog(0, "MiniMapControl_cl::CreateIconCaches>> Missing clip(%s)",
                                              row.layerClip);
            continue;
        }
        m_iconCaches[static_cast<size_t>(row.layer)] =
            std::make_unique<VUserInterfaceMapIconCache>(row.factory(container, row.symbol), false, 1.0f, 1.0f);
    }
}

// The caches go first, then every clip they attached, named symbol + n, until the first missing number.
void MiniMapControl_cl::DestroyIconCaches()
{
    for (auto& cache : m_iconCaches)
        cache.reset();
    if (!HasMovieValue(kMapClip)) return;
    const VScaleformValue map = GetMovieValue(kMapClip);
    for (const LayerClipRow& row : kLayerClips)
    {
        VScaleformValue layer;
        if (!map.GetMember(row.layerClip, layer)) continue;
        for (int32_t n = 0;; ++n)
        {
            VScaleformValue clip;
            if (!layer.GetMember(std::string(row.symbol) + std::to_string(n), clip)) break;
            clip.Apply("removeMovieClip");
        }
    }
}

void MiniMapControl_cl::RefreshView()
{
    const CMyPlayer* me = CObjectMng::FindMyPlayer();
    if (!me || !HasMovieValue(kMapClip) || !GetMovieValue(kMapClip).IsDisplayObject()) return;
    const CMapDataManager& maps = CMapDataManager::GetInstance();
    m_center = maps.GetMiniMapData()
                   ? maps.WorldToMapPosition(me->GetPosition(), m_mapScale, MapDataEntry::kTopologyMiniMap)
                   : Scaleform::Render::Point{};
    m_viewRadius = m_registeredRadius / m_mapScale;
    m_viewMatrix = Scaleform::Render::Matrix2x4::Translation(-m_center.x, -m_center.y);
    if (!m_compassLocked)
    {
        const CLogicCamera_cl* camera = CLogicCamera_cl::GetMainCamera();
        const float yaw = camera ? CMover::GetYawFromVector(camera->GetViewDirection()) + 180.0f : 180.0f;
        m_viewMatrix.Append(Scaleform::Render::Matrix2x4::Rotation(yaw * kDegreesToRadians));
    }
    m_redrawRequested = false;
    const uint64_t now = VGLGetTimer();
    for (const int32_t layer : kRefreshOrder)
    {
        VUserInterfaceMapIconCache* cache = m_iconCaches[static_cast<size_t>(layer)].get();
        if (!cache) continue;
        cache->Update(now);
        const bool synchronised = layer == MapIconLayer_Portal || IsLayerShown(layer);
        if (synchronised)
        {
            CollectRequests(layer, m_requests);
            cache->SyncEntities(*this, m_requests);
        }
        cache->ReleaseUnused();
    }
}

// Every entity of a shown layer, with its squared distance from the centre.
void MiniMapControl_cl::CollectRequests(int32_t layer, MapIconRequests& requests) const
{
    requests.clear();
    const MapEntityList* entities = m_icons.GetEntities(layer);
    if (!entities || !IsLayerShown(layer)) return;
    for (const auto& entity : *entities)
    {
        const Scaleform::Render::Point at = entity->GetMapPosition(m_mapScale);
        const float dx = at.x - m_center.x;
        const float dy = at.y - m_center.y;
        requests.push_back({entity.get(), dx * dx + dy * dy});
    }
}

void MiniMapControl_cl::Initialize()
{
    QuillmarshUIBase_cl::Initialize();
    m_layerShown.fill(true);
    m_compassLocked = !COptionManager::GetInstance().GetGameOption().IsMiniMapTurning();
    m_zoomStep = 0;
    m_zoomedIn = false;
    m_mapScale = 1.0f;
    m_shownX = INT_MAX;
    m_shownY = INT_MAX;
}

void MiniMapControl_cl::Update(float timeDelta)
{
    QuillmarshUIBase_cl::Update(timeDelta);
    if (!IsWorldShown()) return;
    const float now = Vision::GetTimer()->GetTime();
    const bool refreshDue = now - m_lastRefreshTime >= kRefreshInterval;
    if (refreshDue) m_lastRefreshTime = now;
    // The timed icons count maze time only: a spawn box's icon in a district stays until it is cleared.
    if (GameWorldManager::s_currentWorldKind == GameWorldManager::kMaze) AdvanceTimedIcons(timeDelta);
    if (refreshDue)
    {
        RefreshView();
        ShowPlayerPosition();
    }
}

// The frame shows the player's world position in hundreds of units, and only when the whole numbers change.
void MiniMapControl_cl::ShowPlayerPosition()
{
    const CMyPlayer* me = CObjectMng::FindMyPlayer();
    if (!me || !HasMovieValue(kPanelClip)) return;
    const hkvVec3 position = me->GetPosition();
    const auto x = static_cast<int32_t>(position.x * 0.01f);
    const auto y = static_cast<int32_t>(position.y * 0.01f);
    if (x == m_shownX && y == m_shownY) return;
    m_shownX = x;
    m_shownY = y;
    const std::u16string text = OS::Utf8ToUtf16(std::to_string(x) + ", " + std::to_string(y));
    VScaleformValue positionText;
    if (GetMovieValue(kPanelClip).GetMember("positiontxt", positionText) && !positionText.IsUndefined())
        positionText.SetMember("text", VScaleformValue(text));
    else
        InvokeMovie(kPanelClip, "SetMyPosition", VScaleformValueArg{text});
}

// The movie goes: its icons go with it, the party's too.
void MiniMapControl_cl::UnregisterCallbacks()
{
    UIObjectOf::UnregisterCallbacks();
    DestroyIconCaches();
    ClearMapLayersOnDeactivate();
    m_icons.Clear(MapIconLayer_Party);
}

void MiniMapControl_cl::OnValueRegistered(const char* name)
{
    if (std::string_view(name) == kMapClip)
    {
        DestroyIconCaches();
        CreateIconCaches();
        return;
    }
    if (std::string_view(name) != kPanelClip) return;
    VScaleformValueArg names(static_cast<uint32_t>(std::size(kCheckBoxNames)));
    for (uint32_t i = 0; i < std::size(kCheckBoxNames); ++i)
        names.Set(i, VScaleformValue(GetUIString(kCheckBoxNames[i]).substr(0, kCheckBoxNameLimit)));
    InvokeMovie(kPanelClip, "SetCheckBoxName", names);
    UpdateCheckBoxes();
}

void MiniMapControl_cl::ClearAll()
{
    m_timedIcons.clear();
}

void MiniMapControl_cl::AddSpawnBoxIcon(uint32_t boxId)
{
    m_icons.Add(MapIconLayer_Spawn, boxId);
    m_timedIcons.push_back({0.0f, kSpawnBoxIconSeconds, boxId});
}

void MiniMapControl_cl::ResetMapIcons()
{
    m_timedIcons.clear();
    for (const int32_t layer : kWorldLayers)
        m_icons.Clear(layer);
}

void MiniMapControl_cl::ClearMapLayersOnDeactivate()
{
    for (const int32_t layer : kDeactivationLayers)
        m_icons.Clear(layer);
}

bool MiniMapControl_cl::IsLayerShown(int32_t layer) const
{
    return layer >= 0 && static_cast<size_t>(layer) < kLayerCount && m_layerShown[static_cast<size_t>(layer)];
}

void MiniMapControl_cl::SetLayerShown(int32_t layer, bool shown)
{
    if (layer >= 0 && static_cast<size_t>(layer) < kLayerCount) m_layerShown[static_cast<size_t>(layer)] = shown;
}

void MiniMapControl_cl::UpdateCheckBoxes() const
{
    const bool quests = IsLayerShown(MapIconLayer_QuestMain) && IsLayerShown(MapIconLayer_QuestSub);
    InvokeMovie(kPanelClip, "SetCheckBoxSelect",
                VScaleformValueArg{IsLayerShown(MapIconLayer_Party), IsLayerShown(MapIconLayer_League), quests,
                                   IsLayerShown(MapIconLayer_Portal), IsLayerShown(MapIconLayer_Npc)});
}

void MiniMapControl_cl::SetDailyMissionAlarmVisible(bool visible) const
{
    InvokeRoot("SetDailyMissionAlarmVisible", VScaleformValueArg{VScaleformValue(visible)});
}

void MiniMapControl_cl::SetDailyMissionTalkBoxVisible(bool visible) const
{
    InvokeRoot("SetDailyMissionTalkBoxVisible", VScaleformValueArg{VScaleformValue(visible)});
}

void MiniMapControl_cl::SetDailyMissionAlarmText(const std::u16string& text) const
{
    InvokeRoot("SetDailyMissionAlarmText", VScaleformValueArg{VScaleformValue(text.c_str())});
}

void MiniMapControl_cl::SetDailyMissionEventVisible(bool visible) const
{
    InvokeRoot("SetDailyMissionEventVisible", VScaleformValueArg{VScaleformValue(visible)});
}

void MiniMapControl_cl::SetVisibleWeeklyMissionAlarm(bool visible, const std::u16string& groupName) const
{
    InvokeRoot("SetVisibleWeeklyMissionAlarm", VScaleformValueArg{VScaleformValue(visible), VScaleformValue(groupName)});
}

void MiniMapControl_cl::SetVisibleWeeklyMissionAlarmText(bool visible) const
{
    InvokeRoot("SetVisibleWeeklyMissionAlarmText", VScaleformValueArg{VScaleformValue(visible)});
}

void MiniMapControl_cl::SetWeeklyMissionAlarmText(const std::u16string& text) const
{
    InvokeRoot("SetWeeklyMissionAlarmText", VScaleformValueArg{VScaleformValue(text)});
}

void MiniMapControl_cl::SetWeeklyMissionAlarmBtnText(const std::u16string& text) const
{
    InvokeRoot("SetWeeklyMissionAlarmBtnText", VScaleformValueArg{VScaleformValue(text)});
}

void MiniMapControl_cl::SetWeeklyMissionAlarmCount(int32_t count) const
{
    InvokeRoot("SetWeeklyMissionAlarmCount", VScaleformValueArg{VScaleformValue(count)});
}

void MiniMapControl_cl::SetChanelMenu(const STChannelListInfo& list) const
{
    VScaleformValue menu;
    if (!SendEventToPanelMovie(menu, true)) return;
    for (const STChannelEntry& entry : list.channels)
    {
        menu.PushBack(VScaleformValue(OS::Utf8ToUtf16("CH. " + std::to_string(entry.channel))));
        menu.PushBack(VScaleformValue(static_cast<int32_t>(entry.channelState)));
    }
    InvokeMovie(kPanelClip, "SetChanelMenu", VScaleformValueArg{menu});
}

void MiniMapControl_cl::SetChanelSelect(int32_t channel) const
{
    const std::vector<uint16_t>& channels = CPacketParser::ClientSocket().GetChannelList();
    const auto found = std::ranges::find(channels, channel);
    const auto index = found == channels.end() ? 0 : static_cast<int32_t>(found - channels.begin());
    InvokeMovie(kPanelClip, "SetChanelSelect", VScaleformValueArg{index});
}

void MiniMapControl_cl::AdvanceTimedIcons(float timeDelta)
{
    std::erase_if(m_timedIcons, [this, timeDelta](TimedIcon& icon) {
        icon.elapsed += timeDelta;
        if (icon.elapsed < icon.duration) return false;
        m_icons.Remove(MapIconLayer_Spawn, icon.boxId);
        return true;
    });
}

// ---- movie callbacks ----

void MiniMapControl_cl::_OnRegisterView(const VOnExternalInterfaceCall& call)
{
    if (call.m_iArgCount < 2) return;
    m_registeredRadius = static_cast<float>(call.Arg(1).GetNumber()) - kViewFrame;
}

void MiniMapControl_cl::_OnZoom(const VOnExternalInterfaceCall& call)
{
    m_zoomStep = std::clamp(m_zoomStep + call.Arg(0).GetInt(), 0, kMaxZoomStep);
    m_redrawRequested = true;
    m_zoomedIn = m_zoomStep >= 1;
}

void MiniMapControl_cl::_OnLockCompass(const VOnExternalInterfaceCall& call)
{
    LockCompass(call.Arg(0).GetBool());
}

// Box 0 the party, 1 the league, 2 the quests, 3 the portals, 4 the NPCs.
void MiniMapControl_cl::_OnCheckClick(const VOnExternalInterfaceCall& call)
{
    const bool on = call.Arg(1).GetBool();
    switch (call.Arg(0).GetInt())
    {
    case 0: SetLayerShown(MapIconLayer_Party, on); break;
    case 1: SetLayerShown(MapIconLayer_League, on); break;
    case 2:
        for (const int32_t layer : kQuestLayers)
            SetLayerShown(layer, on);
        break;
    case 3: SetLayerShown(MapIconLayer_Portal, on); break;
    case 4: SetLayerShown(MapIconLayer_Npc, on); break;
    default: break;
    }
}

// The wheel's value: 0 is the whole map, every 50 steps one more time as large, at most 3.
void MiniMapControl_cl::_OnScroll(const VOnExternalInterfaceCall& call)
{
    const auto steps = static_cast<int32_t>(std::trunc(call.Arg(0).GetNumber()));
    m_mapScale = std::clamp(static_cast<float>(steps) / 50.0f + 1.0f, 1.0f, kMaxMapScale);
}

// A move to another channel of the server: the player puts its weapon away in a district, the exchange and the
// equipment close, the ground plates go, and the server is asked; its answer moves the player.
void MiniMapControl_cl::_OnChannelMenuChange(const VOnExternalInterfaceCall& call)
{
    const std::vector<uint16_t>& channels = CPacketParser::ClientSocket().GetChannelList();
    const int32_t index = call.Arg(0).GetInt();
    if (index < 0 || static_cast<size_t>(index) >= channels.size()) return;
    if (GameWorldManager::s_currentWorldKind == GameWorldManager::kDistrict)
        if (CMyPlayer* me = CObjectMng::FindMyPlayer()) me->ChangeBattlePose(0, 1);
    if (InGamePanel_cl* panel = GetInGamePanel())
    {
        ClosePanelDialogIfOpen(*panel, ExchangeDialog_cl::kDialogType);
        ClosePanelDialogIfOpen(*panel, EquipmentDialog_cl::kDialogType);
        if (const HeadUpDisplay_cl* hud = panel->Find<HeadUpDisplay_cl>()) hud->RemoveAllDropTarget();
    }
    CPacketParser::ClientSocket().send_eSUB_CMD_CHANNEL_CHANGE(
        static_cast<int16_t>(channels[static_cast<size_t>(index)]));
}

void MiniMapControl_cl::_OnTotalMapButtonClick(const VOnExternalInterfaceCall&)
{
    if (InGamePanel_cl* panel = GetInGamePanel()) panel->Toggle(WorldMapDialog_cl::kDialogType, nullptr);
}
