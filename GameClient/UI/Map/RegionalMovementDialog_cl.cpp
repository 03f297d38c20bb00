/*
 * Runs the travel map dialog from opening to the travel request. Open prepares the movie once,
 * remembers the NPC by id and has the buttons built; Update then moves the player marker and hands
 * the buttons to per-layer icon caches. A click passes through RequestTravel, which checks the
 * route and asks for confirmation, and SendTravel sends the packet. The button entities live in
 * one static list that is emptied on opening and on teardown, so nothing may keep pointers to them
 * across either.
 */
#include "GameClient/UI/Map/RegionalMovementDialog_cl.h"

#include "GameClient/Camera/CLogicCamera_cl.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/World/CNpc.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Manager/CCustomerGradeMgr.h"
#include "GameClient/Manager/CForceMgr.h"
#include "GameClient/Manager/COptionManager.h"
#include "GameClient/Manager/WorldResourceHandler.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/TableRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Framework/IUISoundPlayer.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Map/CMapDataManager.h"
#include "GameClient/UI/Map/RegionalMovementAdapters.h"
#include "GameClient/UI/Map/VUserInterfaceMapIconButton.h"
#include "GameClient/UI/Map/VUserInterfaceMapIconFactoryBase.h"
#include "Platform/Engine/VisTimer.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/GamePlugin/CMover.h"
#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"

namespace
{
// The world resource handler's zone kinds.
constexpr int32_t kTravelDistrictZone = 0;
constexpr int32_t kTravelMazeZone = 1;
// Ties a button layer to the movie symbol drawn on it. The layer number is also the index into
// m_iconCaches, which SetUp uses unchecked, so each one must lie below kLayerSlots.
struct TravelButtonLayerRow
{
    int32_t layer;
    const char* symbol;
};
// UnregisterCallbacks walks this same table to find the clips by symbol name, so a layer added
// here is both created and torn down.
constexpr TravelButtonLayerRow kTravelButtonLayers[] = {
    {RegionalMovementDialog_cl::kButtonLayer, "button_icon"},
    {RegionalMovementDialog_cl::kDistrictButtonLayer, "button_district"},
    {RegionalMovementDialog_cl::kFirstDistrictButtonLayer, "button_district_first"},
};
constexpr int32_t kTravelButtonRefill = 5;
constexpr uint16_t kRegionalTextA = 708;
constexpr uint16_t kRegionalTextB = 49619;
constexpr uint8_t kRideKind = 0;
constexpr int32_t kTravelSoundOpen = 2;
constexpr int32_t kTravelConfirmButton = 0;

// Missing tables and a missing row both give an empty string, so callers can show the result
// without a check.
std::u16string TravelText(uint16_t id)
{
    GameTableManager* tables = GameTableManager::GetInstance();
    const tb_UI_String* row = tables ? tables->FindUIString(id) : nullptr;
    return row ? std::u16string(row->text) : std::u16string();
}

// The name of the district a district-transport row stands in; empty without the district or its text.
std::u16string TravelDestinationName(const tb_District_Transport& destination)
{
    GameTableManager* tables = GameTableManager::GetInstance();
    const tb_district* district = tables ? tables->GetDistrict(static_cast<int16_t>(destination.districtId)) : nullptr;
    return district ? TravelText(district->nameTextId) : std::u16string();
}

// The zone kind decides which table m_currentWorldId is read against: a district row for kind 0,
// the current maze row for kind 1. Other kinds, and a row that cannot be found, give an empty
// name.
std::u16string TravelZoneName()
{
    const WorldResourceHandler& world = WorldResourceHandler::GetInstance();
    GameTableManager* tables = GameTableManager::GetInstance();
    if (world.m_zoneKind == kTravelDistrictZone)
    {
        CDebugLog::GetInstance()->ShowLog(1, "GetSceneFile>> District Scene Index =  %d", world.m_currentWorldId);
        const tb_district* district =
            tables ? tables->GetDistrict(static_cast<int16_t>(world.m_currentWorldId)) : nullptr;
        return district ? TravelText(district->nameTextId) : std::u16string();
    }
    if (world.m_zoneKind == kTravelMazeZone)
    {
        CDebugLog::GetInstance()->ShowLog(1, "GetSceneFile>> Maze Scene Index =  %d", world.m_currentWorldId);
        const tb_Maze_Info* maze = world.GetCurrentMazeRow();
        return maze ? GetUIString(maze->nameTextId) : std::u16string();
    }
    return {};
}
} // namespace

using RegionalMovementRow = MovieCallback<RegionalMovementDialog_cl>;
// The icon click is declared with one argument, the one _OnIconClick reads as Arg(0).
const MovieCallbackRows<RegionalMovementDialog_cl> RegionalMovementDialog_cl::kCallbacks = {
    RegionalMovementRow::Load("onLoadRegionalMovement", kMapClip),
    RegionalMovementRow::Ignored("registerRegionalMovementView"),
    {"onRegionalMovementIconClick", 1, &RegionalMovementDialog_cl::_OnIconClick},
};

// Owns the button entities for the whole class, not for one dialog object. BuildTravelButtons
// fills it and RefreshButtons reads it on each update while the map is shown.
MapEntityList& RegionalMovementDialog_cl::TravelButtonList()
{
    static MapEntityList buttons;
    return buttons;
}

// A layer out of range and a slot SetUp has not filled both give null, which RefreshButtons takes
// as a layer to skip.
VUserInterfaceMapIconCache* RegionalMovementDialog_cl::GetIconCache(int32_t layer) const
{
    return layer >= 0 && static_cast<size_t>(layer) < kLayerSlots ? m_iconCaches[static_cast<size_t>(layer)].get()
                                                                  : nullptr;
}

// Once per movie: a teardown clears the flag, so a movie loaded again is set up again.
void RegionalMovementDialog_cl::SetUp()
{
    m_setUp = true;
    const VScaleformValue map = GetMovieValue(kMapClip);
    map.GetMember("player", m_player);
    map.GetMember("icons_button_layer", m_buttonLayer);
    // Without the layer clip no cache is made; the dialog still opens, but no buttons are drawn.
    if (m_buttonLayer.IsDisplayObject())
        for (const TravelButtonLayerRow& row : kTravelButtonLayers)
            m_iconCaches[static_cast<size_t>(row.layer)] = std::make_unique<VUserInterfaceMapIconCache>(
                std::make_unique<VUserInterfaceMapIconFactoryBase<VUserInterfaceMapIconButton>>(
                    m_buttonLayer, row.symbol, kTravelButtonRefill),
                false, 1.0f, 1.0f);
    m_mapTransform = Scaleform::Render::Matrix2x4();
    m_regionalTextA = BoundedText(TravelText(kRegionalTextA), kTextLength);
    m_regionalTextB = BoundedText(TravelText(kRegionalTextB), kTextLength);
}

void RegionalMovementDialog_cl::Open(VTypedObject* arg)
{
    QuillmarshDialogBase_cl::Open(arg);
    // Must come before the texts are sent below, since SetUp is what fills m_regionalTextA and
    // m_regionalTextB.
    if (!m_setUp) SetUp();
    // Both lists are appended to while buttons are built, so they are emptied together; otherwise
    // buttons from the previous NPC would stay on the map.
    m_travelPositions.clear();
    TravelButtonList().DeleteAll();
    CNpc* npc = dynamic_cast<CNpc*>(arg);
    // Only the id is kept, with 0 for no NPC, so later steps look the NPC up again instead of
    // holding a pointer that could go stale.
    m_npcId = npc ? npc->GetID() : 0;
    if (npc) npc->SetServiceType(kDialogType);
    // Has to be read before ShowMap: building the first district button sets the option to true. A
    // user offered one for the first time thus keeps 0 here and sees the first-time layer during
    // this showing, and gets 1 at the next opening.
    m_districtButtonSeen = COptionManager::GetInstance().IsOpenedCitadel() ? 1 : 0;
    const std::u16string zoneName = TravelZoneName();
    if (m_shown) return;
    m_shown = true;
    if (HasMovieValue(kRootClip))
    {
        InvokeRoot("SetRegionalText",
                   VScaleformValueArg{VScaleformValue(m_regionalTextA), VScaleformValue(m_regionalTextB)});
        InvokeRoot("SetRegionalName", VScaleformValueArg{VScaleformValue(zoneName)});
    }
    ShowMap();
}

void RegionalMovementDialog_cl::ShowMap()
{
    if (const MapDataEntry* entry = CMapDataManager::GetInstance().GetWorldMapData())
        if (const std::string path = entry->GetPicturePath(); !path.empty()) LoadMapPath(path);
    if (IUISoundPlayer* sounds = IUISoundPlayer::Get()) sounds->PlayButtonSound("Window_Map", kTravelSoundOpen);
    // Relies on m_npcId being set already, because routes are looked up from this NPC's travel key
    // and no button is added when GetNpc finds none.
    BuildTravelButtons();
}

CNpc* RegionalMovementDialog_cl::GetNpc() const
{
    const CObjectMng* objects = CObjectMng::GetInstance();
    return objects && m_npcId != 0 ? objects->GetNpc(m_npcId) : nullptr;
}

void RegionalMovementDialog_cl::Close()
{
    QuillmarshDialogBase_cl::Close();
    // The NPC may be gone by now, and its mark is cleared only while it still carries the dialog
    // flag.
    if (CNpc* npc = GetNpc(); npc && npc->HasServiceFlag(CNpc::kServiceDialogOpened)) npc->ClearServiceMark();
    m_shown = false;
}

void RegionalMovementDialog_cl::CloseTravelMap()
{
    // The panel call is a toggle, not a one-way close, so it is made only while the map is set up
    // and shown.
    if (!m_setUp || !m_shown) return;
    if (InGamePanel_cl* panel = GetInGamePanel()) panel->Toggle(kDialogType, nullptr);
}

// The result tells whether the dialog was open when the key came, not whether the toggle took
// effect.
bool RegionalMovementDialog_cl::OnEscapeEvent()
{
    if (!IsOpen()) return false;
    CloseTravelMap();
    return true;
}

void RegionalMovementDialog_cl::LoadMapPath(const std::string& path) const
{
    if (HasMovieValue(kMapClip)) InvokeMovie(kMapClip, "LoadMapPath", VScaleformValueArg{VScaleformValue(path)});
}

void RegionalMovementDialog_cl::Update(float timeDelta)
{
    QuillmarshDialogBase_cl::Update(timeDelta);
    const CMyPlayer* me = CObjectMng::FindMyPlayer();
    // While the map is hidden or there is no player, the last position and yaws stay as they were,
    // so the next comparison is against the last update that got past this point.
    if (!m_shown || !me) return;
    const Scaleform::Render::Point pos =
        CMapDataManager::GetInstance().WorldToMapPosition(me->GetPosition(), 1.0f, MapDataEntry::kTopologyMiniMap);
    const CLogicCamera_cl* camera = CLogicCamera_cl::GetMainCamera();
    const float cameraYaw = camera ? CMover::GetYawFromVector(camera->GetViewDirection()) : 0.0f;
    const float playerYaw = me->GetDestYaw();
    const bool changed = !(pos == m_lastPlayerPos) || playerYaw != m_lastPlayerYaw || cameraYaw != m_lastCameraYaw;
    m_lastPlayerPos = pos;
    m_lastPlayerYaw = playerYaw;
    m_lastCameraYaw = cameraYaw;
    const uint64_t now = VGLGetTimer();
    // The marker is touched only after a change. Its rotation runs against the player's yaw with a
    // half turn added: yaw 90 gives -270, the same heading as 90.
    if (changed) m_player.SetDisplayInfo({.x = pos.x, .y = pos.y, .rotation = -(playerYaw + 180.0f)});
    // Runs even when the player stands still, since the buttons do not depend on the player's
    // movement.
    RefreshButtons(now);
}

// A district travel NPC's buttons go to the first-time layer until the user has once been offered one; a button
// whose NPC row has gone is not drawn.
void RegionalMovementDialog_cl::RefreshButtons(uint64_t now)
{
    // The requests hold raw pointers to entities owned by TravelButtonList, which may have been
    // emptied since the last update. Clearing them first keeps old pointers from reaching the
    // caches.
    m_buttonRequests.clear();
    m_districtRequests.clear();
    const GameTableManager* tables = GameTableManager::GetInstance();
    for (const auto& entity : TravelButtonList())
    {
        const auto* button = dynamic_cast<const RegionalMovementAdapters::HUDEntityAdapter*>(entity.get());
        const tb_NPC* npc = button && tables ? tables->FindNpc(button->m_npcId) : nullptr;
        if (!npc) continue;
        (TravelButtonLayerOf(*npc) == kDistrictButtonLayer ? m_districtRequests : m_buttonRequests)
            .push_back({entity.get(), 0.0f});
    }
    // An empty request list skips the sync but still reaches ReleaseUnused, so a layer whose
    // buttons have all gone is still tidied.
    const auto refresh = [now, this](VUserInterfaceMapIconCache* cache, const MapIconRequests& requests)
    {
        if (!cache) return;
        cache->Update(now);
        if (!requests.empty()) cache->SyncEntities(*this, requests);
        cache->ReleaseUnused();
    };
    refresh(GetIconCache(kButtonLayer), m_buttonRequests);
    // One of the two district layers is refreshed, chosen by the flag Open read, so the style
    // stays the same while the map is shown. Testing one cache stands for both, because SetUp
    // fills them together.
    if (GetIconCache(kDistrictButtonLayer))
        refresh(GetIconCache(m_districtButtonSeen == 1 ? kDistrictButtonLayer : kFirstDistrictButtonLayer),
                m_districtRequests);
}

// Lets go of everything tied to the movie. m_buttonLayer is dropped only after the loop, which
// needs it to find the clips, and clearing m_setUp makes the next Open fetch the clips and build
// the caches again.
void RegionalMovementDialog_cl::UnregisterCallbacks()
{
    UIObjectOf::UnregisterCallbacks();
    m_player = VScaleformValue();
    for (auto& cache : m_iconCaches)
        cache.reset();
    // Clips are found by symbol name plus a number counted from 0, and the first missing number
    // ends the search. With button_icon0 and button_icon1 present, both are removed and the miss
    // on button_icon2 moves on to the next symbol. The numbering must therefore have no gaps.
    if (m_buttonLayer.IsObject())
        for (const TravelButtonLayerRow& row : kTravelButtonLayers)
            for (int32_t n = 0;; ++n)
            {
                VScaleformValue clip;
                if (!m_buttonLayer.GetMember(std::string(row.symbol) + std::to_string(n), clip)) break;
                clip.Apply("removeMovieClip");
            }
    m_buttonLayer = VScaleformValue();
    TravelButtonList().DeleteAll();
    m_setUp = false;
}

// Finds the transport that leads from one place to another. The source row's two lists run in
// parallel: with destination keys 12 and 40 and transport ids 7 and 9, asking for 40 gives 9. An
// unknown source and a missing route both give 0.
uint16_t RegionalMovementDialog_cl::FindTransportId(uint16_t sourceKey, uint16_t destinationKey)
{
    GameTableManager* tables = GameTableManager::GetInstance();
    const tb_District_Transport* source = tables ? tables->FindDistrictTransport(sourceKey) : nullptr;
    if (!source) return 0;
    for (size_t slot = 0; slot < source->destinationKeys.size(); ++slot)
        if (source->destinationKeys[slot] == destinationKey) return source->transportIds[slot];
    return 0;
}

void RegionalMovementDialog_cl::_OnIconClick(const VOnExternalInterfaceCall& call)
{
    // The number is taken as a destination key, the same key AddTravelButton gives its entity as
    // id.
    RequestTravel(static_cast<uint16_t>(call.Arg(0).GetInt()));
}

// The NPC's own place, an unknown route or destination, a force that blocks travel and an open pop-up 60292 each
// leave the click without effect.
void RegionalMovementDialog_cl::RequestTravel(uint16_t destinationKey)
{
    const CNpc* npc = GetNpc();
    if (!npc || npc->GetTravelKey() == destinationKey) return;
    GameTableManager* tables = GameTableManager::GetInstance();
    if (!tables || !tables->FindDistrictTransport(npc->GetTravelKey())) return;
    // A missing route comes back as 0 and is not tested by itself; the transport row lookup that
    // follows has to fail for it.
    const uint16_t transportId = FindTransportId(npc->GetTravelKey(), destinationKey);
    const tb_Transport_Info* transport = tables->FindTransportInfo(transportId);
    if (!transport) return;
    // Discounted the same way as the fare on the button label, so the two agree. It serves only as
    // pop-up text: SendTravel passes on the transport id, not the price.
    const int32_t fare =
        CCustomerGradeMgr::GetInstance().ApplyDiscount(kTravelDiscountKind, static_cast<int32_t>(transport->fare));
    const std::u16string fareText = DecimalText(fare);
    const tb_District_Transport* destination = tables->FindDistrictTransport(destinationKey);
    if (!destination) return;
    const std::u16string destinationName = TravelDestinationName(*destination);
    // Asked only once the route and destination are known, so a click that leads nowhere returns
    // before this check.
    if (CForceMgr::GetInstance().CheckActionBlocked(true)) return;
    MessageBoxDialog_cl* box = GetMessageBox();
    if (!box || box->IsOpen(kBlockingBox)) return;
    // The answer comes through a callback that holds this dialog and the transport's table row by
    // pointer, so both must still exist when the player answers.
    box->OpenPopup(
        kConfirmBox, kConfirmBox,
        [this, transport, transportId](int32_t button)
        {
            // The player is looked up again because it may have gone while the pop-up was open.
            // Any other button sends nothing, and the callback returns true in either case.
            if (button == kTravelConfirmButton && CObjectMng::FindMyPlayer()) SendTravel(*transport, transportId);
            return true;
        },
        fareText.c_str(), destinationName.c_str());
}

void RegionalMovementDialog_cl::SendTravel(const tb_Transport_Info& transport, uint16_t transportId) const
{
    CMyPlayer* me = CObjectMng::FindMyPlayer();
    if (!me) return;
    CQMSocket& socket = CPacketParser::GetInstance().GetSocket();
    const auto npcObjectId = static_cast<int32_t>(m_npcId);
    // Kind 0 is requested by transport id and NPC alone. The other kinds also name the destination
    // district and box from the table row.
    if (transport.kind == kRideKind)
    {
        socket.send_eSUB_CMD_MOVE_TRANSPORT_TAKE(*me, static_cast<int16_t>(transportId), npcObjectId);
        return;
    }
    socket.send_eSUB_CMD_WORLD_DISTRICT_TRANSPORT_REQ(transport.destinationDistrictId, transport.destinationBoxId,
                                                      static_cast<int16_t>(transportId), npcObjectId, 0);
}
