#pragma once
// HUD widget 1 of the in-game panel (movie "minimap"): the map around the local player and its frame, the
// "MinimapPanel" clip with the icon filter check boxes, the map name and the channel menu. Of its layers it keeps
// the entities that have an icon, as the map data manager tells it, whether each layer is shown, and the icons
// that show only for a while (a spawn box's, for 3 seconds of maze time). It is a map view: once the movie hands
// over its "MiniMap" clip, every layer that draws icons gets an icon cache over its layer clip, and each view
// refresh hands the caches the entities of the shown layers.
#include <array>
#include <climits>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "GameClient/UI/Framework/MovieCallback.h"
#include "GameClient/UI/Framework/QuillmarshUIBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/Map/MapIconLists.h"
#include "GameClient/UI/Map/MapIconRequest.h"
#include "GameClient/UI/Map/VUserInterfaceMapViewBase.h"

struct STChannelListInfo;
class VUserInterfaceMapIconCache;

class MiniMapControl_cl : public UIObjectOf<MiniMapControl_cl, QuillmarshUIBase_cl>, public VUserInterfaceMapViewBase
{
public:
    static constexpr const char* kMapClip = "MiniMap";
    // Clips attached per refill of a layer's pool.
    static constexpr int32_t kIconRefillCount = 10;
    // Event boxes and arrows are flags; everything else follows its game object.
    static std::unique_ptr<VUserInterfaceMapEntity> MakeEntity(int32_t layer, uint32_t objectId);

    static constexpr int32_t kWidgetIndex = 1;
    static constexpr float kSpawnBoxIconSeconds = 3.0f;
    static constexpr size_t kLayerCount = 22;
    static constexpr const char* kPanelClip = "MinimapPanel";
    // The view is refreshed at most this often (seconds).
    static constexpr float kRefreshInterval = 0.04f;

    static constexpr const char* kClassName = "MiniMapControl_cl";
    static const MovieCallbackRows<MiniMapControl_cl> kCallbacks;
    MiniMapControl_cl();
    ~MiniMapControl_cl() override;
    void Initialize() override;
    void Update(float timeDelta) override;
    void UnregisterCallbacks() override;
    // The frame's clip gets its check-box names and states once the movie hands it over.
    void OnValueRegistered(const char* name) override;
    // Drops every icon that shows only for a while (their icons stay until cleared).
    void ClearAll() override;

    MapIconLists& GetMapIcons() { return m_icons; }
    const MapIconLists& GetMapIcons() const { return m_icons; }

    // A monster spawn box's icon, in the spawn layer by its event id; it goes after 3 seconds of maze time.
    void AddSpawnBoxIcon(uint32_t boxId);
    // On every world or maze change: the timed icons are forgotten and the layers of the old world's boxes,
    // quests, arrows and league members emptied.
    void ResetMapIcons();
    // When the in-game panel deactivates: the icons of the world's objects, boxes, quests and arrows go; the
    // party's and the social items' stay.
    void ClearMapLayersOnDeactivate();
    size_t GetTimedIconCount() const { return m_timedIcons.size(); }

    // Whether the layer's icons are drawn (the frame's check boxes switch them); false for a layer out of range.
    bool IsLayerShown(int32_t layer) const;
    // The check boxes show the layers' states: party, league, quests, portals, NPCs.
    void UpdateCheckBoxes() const;
    // The channel menu marks that channel; one the server's list lacks marks the first entry.
    // The channel menu: per channel of the list, in its order, the name "CH. n" and the channel's state.
    void SetChanelMenu(const STChannelListInfo& list) const;
    void SetChanelSelect(int32_t channel) const;
    // The daily-mission alarm: its button, its talk box with the text, and the event missions' mark.
    void SetDailyMissionAlarmVisible(bool visible) const;
    void SetDailyMissionTalkBoxVisible(bool visible) const;
    void SetDailyMissionAlarmText(const std::u16string& text) const;
    void SetDailyMissionEventVisible(bool visible) const;
    // The weekly-mission alarm: its button by the group's name, its text, the button's text and the count.
    void SetVisibleWeeklyMissionAlarm(bool visible, const std::u16string& groupName) const;
    void SetVisibleWeeklyMissionAlarmText(bool visible) const;
    void SetWeeklyMissionAlarmText(const std::u16string& text) const;
    void SetWeeklyMissionAlarmBtnText(const std::u16string& text) const;
    void SetWeeklyMissionAlarmCount(int32_t count) const;
    // The map turns with the camera only while the compass is not locked; a change is redrawn at the next view
    // refresh.
    void LockCompass(bool locked)
    {
        m_compassLocked = locked;
        m_redrawRequested = true;
    }
    bool IsCompassLocked() const { return m_compassLocked; }
    bool IsRedrawRequested() const { return m_redrawRequested; }
    // The map view.
    float GetMapScale() const override { return m_mapScale; }
    bool IsZoomedIn() const override { return m_zoomedIn; }
    void SetZoomedIn(bool zoomedIn) override { m_zoomedIn = zoomedIn; }
    const Scaleform::Render::Matrix2x4& GetMapTransform() const override { return m_viewMatrix; }
    const Scaleform::Render::Point& GetCenterPosition() const override { return m_center; }
    float GetViewRadius() const override { return m_viewRadius; }
    float GetViewRadiusSquared() const override { return m_viewRadius * m_viewRadius; }
    bool IsIconDataEnabled() const override { return false; }
    // The layer's icon cache; null for a layer without icons or while the movie is not set up.
    const VUserInterfaceMapIconCache* GetIconCache(int32_t layer) const;
    int32_t GetZoomStep() const { return m_zoomStep; }
    float GetRegisteredViewRadius() const { return m_registeredRadius; }

private:
    // An icon that goes once its time is up; the spawn box is named by its event id.
    struct TimedIcon
    {
        float elapsed = 0.0f;
        float duration = 0.0f;
        uint32_t boxId = 0;
    };
    void AdvanceTimedIcons(float timeDelta);
    void SetLayerShown(int32_t layer, bool shown);
    void ShowPlayerPosition();
    void CreateIconCaches();
    void DestroyIconCaches();
    // The centre, the radius and the transform of the view, then every cache driven with its layer's entities.
    void RefreshView();
    void CollectRequests(int32_t layer, MapIconRequests& requests) const;

    void _OnRegisterView(const VOnExternalInterfaceCall& call);
    void _OnZoom(const VOnExternalInterfaceCall& call);
    void _OnLockCompass(const VOnExternalInterfaceCall& call);
    void _OnCheckClick(const VOnExternalInterfaceCall& call);
    void _OnScroll(const VOnExternalInterfaceCall& call);
    void _OnChannelMenuChange(const VOnExternalInterfaceCall& call);
    void _OnTotalMapButtonClick(const VOnExternalInterfaceCall& call);

    MapIconLists m_icons{{MapIconLayer_Party, MapIconLayer_League, MapIconLayer_Portal, MapIconLayer_Npc,
                          MapIconLayer_Monster, MapIconLayer_NpcProtect, MapIconLayer_Arrow, MapIconLayer_QuestMain,
                          MapIconLayer_QuestSub, MapIconLayer_QuestObject, MapIconLayer_QuestLink, MapIconLayer_Spawn,
                          MapIconLayer_EnemyPlayer, MapIconLayer_QuestHelper, MapIconLayer_Social,
                          MapIconLayer_QuestRepeat},
                         &MiniMapControl_cl::MakeEntity};
    std::array<std::unique_ptr<VUserInterfaceMapIconCache>, kLayerCount> m_iconCaches;
    MapIconRequests m_requests;
    Scaleform::Render::Matrix2x4 m_viewMatrix;
    Scaleform::Render::Point m_center;
    float m_viewRadius = 0.0f;
    std::vector<TimedIcon> m_timedIcons;
    std::array<bool, kLayerCount> m_layerShown{};
    int32_t m_zoomStep = 0;
    bool m_zoomedIn = false;
    bool m_compassLocked = true;
    bool m_redrawRequested = false;
    float m_mapScale = 1.0f;
    float m_registeredRadius = 128.0f;
    float m_lastRefreshTime = 0.0f;
    // The coordinates the frame shows; none yet, so that the first position is always shown.
    int32_t m_shownX = INT_MAX;
    int32_t m_shownY = INT_MAX;
};
