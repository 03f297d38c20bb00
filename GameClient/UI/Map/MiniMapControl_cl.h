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
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "GameClient/UI/Framework/MovieCallback.h"
#include "GameClient/UI/Framework/QuillmarshUIBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"
#include "GameClient/UI/Map/MapIconLists.h"
#include "GameClient/UI/Map/MapIconRequest.h"
#include "GameClient/UI/Map/VUserInterfaceMapViewBase.h"
#include "Platform/Engine/VisCallback.h"
#include "Platform/Engine/hkvVec3.h"

struct tb_Maze_Info;
struct MapDataEntry;
struct STChannelListInfo;
class VUserInterfaceMapIconCache;
class IMiniMapSectorHost;

class MiniMapControl_cl : public UIObjectOf<MiniMapControl_cl, QuillmarshUIBase_cl>,
                          public VUserInterfaceMapViewBase,
                          public IVisCallbackHandler_cl
{
public:
    static constexpr const char* kMapClip = "MiniMap";
    // Clips attached per refill of a layer's pool.
    static constexpr int32_t kIconRefillCount = 10;
    // Event boxes and arrows are flags; everything else follows its game object.
    static std::unique_ptr<VUserInterfaceMapEntity> MakeEntity(int32_t layer, uint32_t objectId);

    static constexpr int32_t kWidgetIndex = 1;

    static constexpr DialogSlot kSlot{{u"minimap"}, {"MinimapPanel", "HelpAlarm"}, 0, DialogSlot::kWithContainer};
    static constexpr float kSpawnBoxIconSeconds = 3.0f;
    static constexpr size_t kLayerCount = 22;
    static constexpr const char* kPanelClip = "MinimapPanel";
    static constexpr const char* kHelpAlarmClip = "HelpAlarm";
    // The view is refreshed at most this often (seconds).
    static constexpr float kRefreshInterval = 0.04f;
    // A redraw at least this often (seconds), changed or not.
    static constexpr float kRedrawInterval = 0.033f;
    // Outside this square around the centre an entity of a layer with arrows is drawn at the edge.
    static constexpr float kArrowSquare = 100.0f;
    static constexpr float kNoArrowSquare = 120.0f;
    // Each help hint shows this long, with the pause between two hints.
    static constexpr float kTalkBoxSeconds = 5.0f;
    static constexpr float kTalkBoxPause = 0.5f;
    // The world-mode event's map, which the district alarm leads to.
    static constexpr int32_t kEventMazeId = 30031;

    static constexpr const char* kClassName = "MiniMapControl_cl";
    static const MovieCallbackRows<MiniMapControl_cl> kCallbacks;
    MiniMapControl_cl();
    ~MiniMapControl_cl() override;
    // Besides the defaults, the minimap starts hearing of the maze's sector changes (when start-up has installed
    // the sectors); Deinitialize stops it.
    void Initialize() override;
    void Deinitialize() override;
    void Update(float timeDelta) override;
    // A sector left: each listed portal that stands in the left sector's box and leads into the sector the
    // player is now in shows frame 4 and its effect is switched on.
    void OnHandleCallback(IVisCallbackDataObject_cl* data) override;
    void UnregisterCallbacks() override;
    // The frame's clip gets its check-box names and states once the movie hands it over.
    void OnValueRegistered(const char* name) override;
    // Drops every icon that shows only for a while (their icons stay until cleared).
    void ClearAll() override;
    // Only the frame shows or hides; the map itself stays.
    void SetVisible(bool show) override;

    // The map data of the scene just entered (its map-data name from the district's or maze's row) and the
    // pictures of the entries that hold the local player; nothing before the movie has handed over its map clip.
    void LoadSceneMap(const std::u16string& sceneName);
    // The map-data name of the current district's or maze's row; empty without one.
    static std::u16string CurrentSceneMapName();
    // Whether the world loaded is a maze.
    static bool IsMazeLoaded();
    // The id of the district or maze loaded.
    static int32_t CurrentWorldId();
    // Every frame: the minimap picture follows the player into the entry whose box holds it; while neither the
    // player nor the map data moved since it found nothing to do, it does not look.
    void RefreshMapArea();
    // The frame shows the current district's or maze's name, and the channel menu is judged again.
    void SetMapName();
    // The episode line of the maze of that row, or none (a district's).
    void SetEpisode(const tb_Maze_Info* row);
    // Whether the channel menu may be used (in a district, while no item process runs); the movie hears of a
    // change only, and of the first state.
    void RefreshChanelEnabled();
    // Whether the current world and the local player allow a channel change, the item process aside.
    static bool IsChanelChangeAllowed();
    // The name the frame shows.
    const std::u16string& GetMapName() const { return m_mapName; }
    // The episode line as last shown: its two texts.
    const std::array<std::u16string, 2>& GetEpisodeLine() const { return m_episodeLine; }
    float GetPlayerHeading() const { return m_playerHeading; }

    // The help alarm below the map: its count and the talk box that shows each queued hint for 5 seconds, with
    // half a second between two hints. Help id 0 shows the queue's front again.
    void SetHelpAlarm(bool visible, int32_t count, int32_t helpId);
    void SetHelpAlarmCount(int32_t count) const;
    void SetHelpAlarmText(int32_t helpId) const;
    void ResetHelpAlarmQueue();
    bool IsHelpTalkBoxShown() const { return m_talkBoxShown; }
    const std::deque<int32_t>& GetHelpQueue() const { return m_helpQueue; }
    // The district alarm of the world-mode event and the raid alarm.
    void SetVisibleDistrictAlarm(bool visible) const;
    void SetDistrictAlarm(const std::u16string& text) const;
    void SetVisibleRaidAlarm(bool visible) const;
    void SetRaidAlarmText(const std::u16string& text) const;
    void SetVisibleRaidAlarmText(bool visible) const;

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
    // The party search's portals: the non-zero GUI id of every listed portal box whose icon shows no used or
    // closed state (frames 2, 4 and 6), appended in the layer's order.
    void CollectPortalGuiIds(std::vector<int32_t>& guiIds) const;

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
    // A week group's alarm on the alarm column; the group id comes first in every call to the movie.
    void SetVisibleWeeklyMissionAlarm(bool visible, int32_t groupId, const std::u16string& groupName) const;
    void SetVisibleWeeklyMissionAlarmText(int32_t groupId, bool visible) const;
    void SetWeeklyMissionAlarmText(int32_t groupId, const std::u16string& text) const;
    void SetWeeklyMissionAlarmBtnText(int32_t groupId, const std::u16string& text) const;
    void SetWeeklyMissionAlarmCount(int32_t groupId, int32_t count) const;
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
    // What the layer's icon cache was last handed; empty for a layer out of range.
    const MapIconRequests& GetLayerRequests(int32_t layer) const;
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
    // The centre, the radius and the transform of the view, then, when anything changed, the layers' requests,
    // the clips turned and every cache driven with its layer's requests. A redraw that finds what the last one read
    // as it left it would draw the same icons, and only turns the clips.
    void RefreshView();
    // Everything a redraw reads that keeps a count where it is set, or that is read here at once.
    struct RedrawInputs
    {
        Scaleform::Render::Point center;
        float heading = 0.0f;
        float cameraYaw = 0.0f;
        float mapScale = 0.0f;
        float registeredRadius = 0.0f;
        bool compassLocked = false;
        std::array<bool, kLayerCount> layerShown{};
        uint32_t layerChanges = 0;
        // Positions, visibility and presence in the engine; what the object manager files; the monsters' rows; the
        // hunting quests' targets; the NPCs' quest marks; the current minimap entry; the scene's event boxes; the
        // maze's sectors, through the host installed.
        uint32_t placements = 0;
        uint32_t filings = 0;
        uint32_t monsterRows = 0;
        uint32_t questTargets = 0;
        uint32_t questMarks = 0;
        uint32_t mapData = 0;
        uint32_t eventBoxes = 0;
        const IMiniMapSectorHost* sectorHost = nullptr;
        uint32_t sectors = 0;
        // The object manager finds the local player by its id, which is set after it is filed.
        uint32_t myPlayerId = 0;
        int32_t worldKind = 0;
        uint8_t mazeKind = 0;
        bool operator==(const RedrawInputs&) const = default;
    };
    RedrawInputs ReadRedrawInputs() const;
    // The collections whose inputs keep no count run at every due redraw; what they change shows in the icon lists'
    // count.
    void RunUncountedCollections();
    void Redraw();
    void ReadMapClips();
    void LoadPicture(const MapDataEntry& entry) const;
    // Only when the clips last turned with other numbers, or not since they were read.
    void TurnClips();
    // False when an entity could not be given an icon or an icon is left fading in or out.
    bool DriveIconCaches();
    // The layer refresh: each shown layer's entities as requests, things outside the view at its edge with
    // an arrow where the layer has arrows.
    void RefreshLayers();
    struct Placement
    {
        bool keepAll = false;
        bool arrows = false;
        int32_t companionLayer = 0;
        // The layer's collection: which of its entities this refresh shows; all without one.
        bool (MiniMapControl_cl::*collect)(const VUserInterfaceMapEntity&) const = nullptr;
        // The layer's final rule, after the first placement (whose result it is told) of each entity.
        void (MiniMapControl_cl::*finalRule)(VUserInterfaceMapEntity&, int32_t layer, bool inView) = nullptr;
        // The layer reads what keeps no count of its changes (the party's and the force's members, a member's state
        // and name on its icon, a social item's id), so that a redraw over any of its entities is due again at the
        // next refresh.
        bool readsUncounted = false;
    };
    bool IsShownPartyEntity(const VUserInterfaceMapEntity& entity) const;
    // In a maze whose things are parted by sectors: a mover only in the player's sector, a portal or a spawn box
    // by the maze's kind; everything outside mazes.
    static bool IsInPlayersSector(const VUserInterfaceMapEntity& entity, int32_t layer);
    // A live mover shows while it is visible or only hidden by the visibility limit.
    bool IsMinimapEligible(const VUserInterfaceMapEntity& entity);
    void CollectLeagueMembers();
    // In a maze: an interaction object whose row is of kind 1 or 2, or whose box is done, has no flag; every other
    // one has one.
    void CollectQuestObjects();
    // Each NPC whose quest icon names an episode of the layer's kind gets a mark, the others' marks go; only when
    // the NPCs' quest marks or the layer's icons changed since the layer's last collection.
    void CollectQuestTargets(int32_t layer);
    void BuildLayer(int32_t layer, const Placement& placement);
    bool PlaceEntity(VUserInterfaceMapEntity& entity, int32_t layer, const Placement& placement);
    Scaleform::Render::Point FindEdgePoint(const Scaleform::Render::Point& entity) const;
    void ApplyMonsterRules(VUserInterfaceMapEntity& entity, int32_t layer, bool inView);
    void ApplyMazePortalRules(VUserInterfaceMapEntity& entity, int32_t layer, bool inView);
    void ApplyQuestTargetRules(VUserInterfaceMapEntity& entity, int32_t layer, bool inView);
    void DropWithArrow(const VUserInterfaceMapEntity& entity, int32_t layer);
    MapIconRequests& RequestsOf(int32_t layer) { return m_layerRequests[static_cast<size_t>(layer)]; }
    void RunHelpTalkBox(float timeDelta);
    void SetUpHelpAlarm();
    // Whether a call on the alarm clip reaches it.
    bool HasHelpAlarm() const { return HasMovieValue(kHelpAlarmClip); }

    void _OnRegisterView(const VOnExternalInterfaceCall& call);
    void _OnZoom(const VOnExternalInterfaceCall& call);
    void _OnLockCompass(const VOnExternalInterfaceCall& call);
    void _OnCheckClick(const VOnExternalInterfaceCall& call);
    void _OnScroll(const VOnExternalInterfaceCall& call);
    void _OnChannelMenuChange(const VOnExternalInterfaceCall& call);
    void _OnTotalMapButtonClick(const VOnExternalInterfaceCall& call);
    void _OnClickAlarm(const VOnExternalInterfaceCall& call);
    void _OnClickDailyMissionAlarm(const VOnExternalInterfaceCall& call);
    void _OnClickWeeklyMissionAlarm(const VOnExternalInterfaceCall& call);
    void _OnClickDistrictAlarm(const VOnExternalInterfaceCall& call);
    void _OnOverDistrictAlarm(const VOnExternalInterfaceCall& call);
    void _OnOutDistrictAlarm(const VOnExternalInterfaceCall& call);

    MapIconLists m_icons{{MapIconLayer_Party, MapIconLayer_League, MapIconLayer_Portal, MapIconLayer_Npc,
                          MapIconLayer_Monster, MapIconLayer_NpcProtect, MapIconLayer_Arrow, MapIconLayer_QuestMain,
                          MapIconLayer_QuestSub, MapIconLayer_QuestObject, MapIconLayer_QuestLink, MapIconLayer_Spawn,
                          MapIconLayer_EnemyPlayer, MapIconLayer_QuestHelper, MapIconLayer_Social,
                          MapIconLayer_QuestRepeat},
                         &MiniMapControl_cl::MakeEntity};
    std::array<std::unique_ptr<VUserInterfaceMapIconCache>, kLayerCount> m_iconCaches;
    std::array<MapIconRequests, kLayerCount> m_layerRequests;
    // What a quest layer's last collection saw: the NPCs' quest-mark changes and the layer's own, by their counts.
    struct QuestMarksSeen
    {
        uint32_t npcMarks = 0;
        uint32_t layerChanges = 0;
        bool operator==(const QuestMarksSeen&) const = default;
    };
    std::array<std::optional<QuestMarksSeen>, kLayerCount> m_questMarksSeen;
    // The clips of the map clip that turn with the player and the camera, kept from set-up.
    VScaleformValue m_playerClip;
    VScaleformValue m_cameraClip;
    VScaleformValue m_pictureClip;
    VScaleformValue m_compassClip;
    Scaleform::Render::Matrix2x4 m_viewMatrix;
    // What the clips were last turned with: a redraw with the same numbers leaves them as they stand.
    struct TurnedWith
    {
        Scaleform::Render::Point center;
        float cameraYaw = 0.0f;
        float heading = 0.0f;
        float mapScale = 0.0f;
        bool compassLocked = false;
        bool operator==(const TurnedWith&) const = default;
    };
    std::optional<TurnedWith> m_turnedWith;
    // Where the player stood, and the map data's count, when the area last asked for nothing to be done.
    struct AreaAsked
    {
        hkvVec3 position;
        uint32_t mapData = 0;
        bool operator==(const AreaAsked&) const = default;
    };
    std::optional<AreaAsked> m_areaAtRest;
    // What the last redraw read; none when it read something that keeps no count, or since the caches were made
    // or went.
    std::optional<RedrawInputs> m_drawnWith;
    bool m_readUncounted = false;
    Scaleform::Render::Point m_center;
    float m_viewRadius = 0.0f;
    float m_playerHeading = 0.0f;
    float m_cameraYaw = 0.0f;
    float m_lastRedrawTime = 0.0f;
    bool m_talkBoxShown = false;
    bool m_nextTextPending = false;
    float m_talkBoxTimer = 0.0f;
    float m_talkBoxPeriod = kTalkBoxSeconds;
    std::deque<int32_t> m_helpQueue;
    std::u16string m_mapName;
    std::array<std::u16string, 2> m_episodeLine;
    // -1 until the menu's state has been sent, then 0 or 1.
    int32_t m_chanelMenuEnabled = -1;
    std::vector<TimedIcon> m_timedIcons;
    // The callback the minimap hears sector changes on, while it does.
    VisCallback_cl* m_sectorEvents = nullptr;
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
