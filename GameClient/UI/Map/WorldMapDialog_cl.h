#pragma once
// Dialog type 20 of the in-game panel (movie "totalmap", map clip "WorldMap", root clip "WorldMapPanel"): the whole
// map of the current district, or of a maze of kind 5 or 11, with the player's marker, the camera's direction and
// ten icon layers (party, NPCs, portals, four kinds of quest marks, quest links, social items, bosses). It is a
// map view: each layer draws through its own icon cache, and the map data manager tells it the entities.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"
#include "GameClient/UI/Map/MapIconLists.h"
#include "GameClient/UI/Map/MapIconRequest.h"
#include "GameClient/UI/Map/VUserInterfaceMapIconCache.h"
#include "GameClient/UI/Map/VUserInterfaceWholeMapView.h"
#include "Platform/UIRuntime/VScaleformValue.h"

class CNpc;

class WorldMapDialog_cl : public UIObjectOf<WorldMapDialog_cl, QuillmarshDialogBase_cl>,
                          public VUserInterfaceWholeMapView
{
public:
    static constexpr int32_t kDialogType = 20;
    static constexpr DialogSlot kSlot{{u"totalmap"},
                                      {"WorldMap"},
                                      DialogSlot::kCursor | DialogSlot::kEscape | DialogSlot::kHideNpcTalk,
                                      DialogSlot::kOnDemand};
    static constexpr const char* kClassName = "WorldMapDialog_cl";
    static constexpr const char* kRootClip = "WorldMapPanel";
    static constexpr const char* kLoadCallback = "onLoadTotalMapPanel";
    static constexpr const char* kMapClip = "WorldMap";
    static constexpr size_t kLayerSlots = 22;
    static constexpr uint16_t kTitleText = 10201;
    static constexpr uint16_t kNormalText = 10211;
    static constexpr uint16_t kAlphaText = 10212;
    static const MovieCallbackRows<WorldMapDialog_cl> kCallbacks;

    // Event boxes and quest marks are flags; everything else follows its game object.
    static std::unique_ptr<VUserInterfaceMapEntity> MakeEntity(int32_t layer, uint32_t objectId);

    void OnValueRegistered(const char* name) override;
    void Update(float timeDelta) override;
    void UnregisterCallbacks() override;
    void Open(VTypedObject* arg) override;
    void Close() override;

    void SetTotalMapText(uint16_t textA, uint16_t textB) const;
    void LoadMapPath(const std::string& path) const;
    void SetAlphaMode(bool on);

    // An NPC with its row: a new entity each time, its frame the row's map-icon type and its label the service
    // text before its name.
    void AddNpcIcon(const CNpc& npc);
    MapIconLists& GetMapIcons() { return m_icons; }
    const MapIconLists& GetMapIcons() const { return m_icons; }
    // When the in-game panel deactivates and at teardown: every layer's icons go.
    void ClearAllMapIcons();

    // The requests of one layer for this frame, the player being at `center`.
    void BuildLayerRequests(int32_t layer, MapIconRequests& requests) const;
    void BuildQuestLayerRequests(int32_t layer, const MapIconRequests& npcRequests, MapIconRequests& requests,
                                 const Scaleform::Render::Point& center);
    // The quest kind of a quest-mark layer: main 0, sub 1, repeat 2, helper 3; -1 for other layers.
    static int32_t QuestKindOfLayer(int32_t layer);

    VUserInterfaceMapIconCache* GetIconCache(int32_t layer) const;
    bool IsShown() const { return m_isShown; }
    bool IsAlphaMode() const { return m_alphaMode; }
    float GetRegisteredMapScale() const { return m_mapScale; }
    float GetLastPlayerYaw() const { return m_lastPlayerYaw; }

    bool IsIconDataEnabled() const override { return true; }

private:
    void _OnRegisterView(const VOnExternalInterfaceCall& call);
    void _OnIconOver(const VOnExternalInterfaceCall& call);
    void _OnClickAlphaButton(const VOnExternalInterfaceCall& call);
    void SetUpMapClip();
    void DestroyIconCaches();
    void RemoveIconClips();
    void PlaceMarkers(const Scaleform::Render::Point& pos, float playerYaw, float cameraYaw) const;
    void RefreshLayer(int32_t layer, uint64_t now, const MapIconRequests& requests);

    VScaleformValue m_player;
    VScaleformValue m_cameraDirection;
    std::array<VScaleformValue, 9> m_layerClips;
    std::array<std::unique_ptr<VUserInterfaceMapIconCache>, kLayerSlots> m_iconCaches;
    float m_mapScale = 1.0f;
    float m_lastPlayerYaw = 0.0f;
    float m_lastCameraYaw = 0.0f;
    bool m_forceRefresh = true;
    bool m_isShown = false;
    bool m_alphaMode = false;
    bool m_textsSent = false;
    MapIconLists m_icons{{MapIconLayer_Party, MapIconLayer_Portal, MapIconLayer_Npc, MapIconLayer_Monster,
                          MapIconLayer_QuestMain, MapIconLayer_QuestSub, MapIconLayer_QuestLink,
                          MapIconLayer_QuestHelper, MapIconLayer_Social, MapIconLayer_QuestRepeat},
                         &WorldMapDialog_cl::MakeEntity};
};
