#pragma once
// Dialog type 49 of the in-game panel (movie "regionalmovement", map clip "RegionalMovement", root clip
// "RegionalMovementPanel"): the travel map a transport NPC opens, the map picture of the zone with the player's
// marker and a button per destination. A click asks to confirm the fare and then asks the server for the ride
// (a transport of kind 0) or the district transport (any other kind) from the NPC the player talks to.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"
#include "GameClient/UI/Map/MapEntityList.h"
#include "GameClient/UI/Map/MapIconRequest.h"
#include "GameClient/UI/Map/VUserInterfaceMapIconCache.h"
#include "GameClient/UI/Map/VUserInterfaceWholeMapView.h"
#include "Platform/Engine/hkvVec3.h"
#include "Platform/UIRuntime/VScaleformValue.h"

class CNpc;
struct tb_NPC;
struct tb_Transport_Info;

class RegionalMovementDialog_cl : public UIObjectOf<RegionalMovementDialog_cl, QuillmarshDialogBase_cl>,
                                  public VUserInterfaceWholeMapView
{
public:
    static constexpr const char* kClassName = "RegionalMovementDialog_cl";
    static constexpr const char* kRootClip = "RegionalMovementPanel";
    static constexpr const char* kLoadCallback = "onLoadRegionalMovementPanel";
    static constexpr const char* kMapClip = "RegionalMovement";
    static constexpr int32_t kDialogType = 49;
    static constexpr DialogSlot kSlot{{u"regionalmovement"},
                                      {"RegionalMovement"},
                                      DialogSlot::kCursor | DialogSlot::kHoldCursor,
                                      DialogSlot::kOnDemand};
    static constexpr size_t kLayerSlots = 22;
    static constexpr int32_t kButtonLayer = 9;
    static constexpr int32_t kDistrictButtonLayer = 19;
    static constexpr int32_t kFirstDistrictButtonLayer = 20;
    static constexpr uint16_t kConfirmBox = 21400;
    static constexpr uint16_t kBlockingBox = 60292;
    static constexpr size_t kTextLength = 79;
    // The customer-grade benefit that lowers travel fares.
    static constexpr int32_t kTravelDiscountKind = 6;
    static const MovieCallbackRows<RegionalMovementDialog_cl> kCallbacks;

    // The travel buttons of the open map; they outlive the movie.
    static MapEntityList& TravelButtonList();

    void Update(float timeDelta) override;
    void UnregisterCallbacks() override;
    bool OnEscapeEvent() override;
    void Open(VTypedObject* arg) override;
    void Close() override;

    // Closes the map through the in-game panel while it is set up and shown.
    void CloseTravelMap();
    void LoadMapPath(const std::string& path) const;
    // The destination chosen by its district-transport key: the confirmation with fare and destination name.
    void RequestTravel(uint16_t destinationKey);
    // What the confirmation sends: the ride for a transport of kind 0, else the district transport.
    void SendTravel(const tb_Transport_Info& transport, uint16_t transportId) const;
    // The transport id of the first slot of the source row that leads to the destination key; 0 for none.
    static uint16_t FindTransportId(uint16_t sourceKey, uint16_t destinationKey);

    bool IsSetUp() const { return m_setUp; }
    bool IsShown() const { return m_shown; }
    // The NPC the map was opened at while it is in the world; null once it has left.
    CNpc* GetNpc() const;
    bool IsDistrictButtonSeen() const { return m_districtButtonSeen != 0; }
    const std::u16string& GetRegionalTextA() const { return m_regionalTextA; }
    const std::u16string& GetRegionalTextB() const { return m_regionalTextB; }
    VUserInterfaceMapIconCache* GetIconCache(int32_t layer) const;

    bool IsIconDataEnabled() const override { return false; }
    // The pad's buttons over the travel buttons, only while the pad is in use: laid out anew while the panel is in
    // its UI mode, and the map's pad panel made the current one.
    void RegisterGamePadButtons() const;
    void RefreshGamePadButtons() override { RegisterGamePadButtons(); }
    static constexpr const char* kPadPanel = "RegionalMovement";

private:
    void _OnIconClick(const VOnExternalInterfaceCall& call);
    void SetUp();
    void ShowMap();
    void RefreshButtons(uint64_t now);
    // (RegionalMovementButtons.cpp)
    void BuildTravelButtons();
    void AddTravelButtonOf(const tb_NPC& npc, const hkvVec3& position);
    void AddTravelButton(const tb_NPC& npc, size_t slot, const hkvVec3& position);
    static int32_t TravelButtonLayerOf(const tb_NPC& npc);

    VScaleformValue m_player;
    VScaleformValue m_buttonLayer;
    std::array<std::unique_ptr<VUserInterfaceMapIconCache>, kLayerSlots> m_iconCaches;
    std::u16string m_regionalTextA;
    std::u16string m_regionalTextB;
    float m_lastPlayerYaw = 0.0f;
    float m_lastCameraYaw = 0.0f;
    // The NPC the map was opened at, by object id (0: none): it may leave sight while the map or its box is open.
    uint32_t m_npcId = 0;
    std::vector<hkvVec3> m_travelPositions;
    uint8_t m_districtButtonSeen = 0;
    bool m_setUp = false;
    bool m_shown = false;
    MapIconRequests m_buttonRequests;
    MapIconRequests m_districtRequests;
};
