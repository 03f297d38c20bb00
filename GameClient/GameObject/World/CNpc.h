#pragma once
// A non-player character: a quest giver, a shop or service keeper, or a switch in a maze. What is built of it
// yet is what the world and the mouse need: its tb_NPC row, its switch state, the service flags of the
// dialogs it opened, its highlight (which sets the HUD's cross-hair) and its reaction to a click.
#include <cstdint>

#include "GameClient/GameObject/Character/CMoverEx.h"
#include "Platform/Engine/VRefCounter.h"

#include <string>

struct tb_NPC;
class VisParticleEffect_cl;

class CNpc : public CMoverEx
{
    V_DECLARE_DYNCREATE(CNpc)

public:
    // Service flags: a service dialog, or the NPC talk dialog, was opened from this NPC.
    static constexpr uint32_t kServiceDialogOpened = 0x1;
    static constexpr uint32_t kTalkDialogOpened = 0x2;
    static constexpr uint8_t kInteractionNpcKind = 1;
    static constexpr uint8_t kObjectTypeNpc = 3;
    static constexpr float kServiceRange = 300.0f;
    static constexpr int32_t kTalkDialogType = 13;
    // An NPC in motion class 3 is busy: a pick does not talk to it.
    static constexpr int32_t kBusyMotionClass = 3;
    static constexpr int32_t kPersonalTradeDialogType = 31;

    // An NPC farther than this from where it was placed, before it ever moved, is put back.
    static constexpr float kDisplacementLimit = 100.0f;
    static constexpr float kQuestIconHeight = 50.0f;
    // The row's collision byte for an NPC that others walk through.
    static constexpr uint8_t kNoCollision = 2;

    // The NPC's plate: the HUD's overhead display of list kind 0 keyed by its id, with the NPC's texts.
    static constexpr int32_t kPlateList = 0;
    static constexpr int32_t kPlateTextKind = 3;
    // The height the plate floats at above the NPC.
    static constexpr float kPlateHeight = 160.0f;
    // Base parts and item types of the NPC's model parts: the body (of the base parts' body item type), and the two
    // parts beside it.
    static constexpr uint8_t kBodyPart = 3;
    static constexpr uint8_t kFourthPart = 4;
    static constexpr uint8_t kFourthItemType = 6;
    static constexpr uint8_t kFifthPart = 5;
    static constexpr uint8_t kFifthItemType = 11;

    CNpc();
    ~CNpc() override;

    // The object's id, row id and name (bounded by the wide name buffer), then what the row says: the boxes
    // that concern the NPC, its plate when the in-game panel is there, its visibility and quest icon, and its
    // waypoint follower.
    void InitialObjectInfo(uint32_t objectId, int32_t tableId, const char* name) override;
    // The body from the row's parts row, and its fourth and fifth parts when the row names them.
    void LoadParts();
    // The base part from its tb_NPC_Parts row: the body becomes the NPC's mesh, any other part an entity of its
    // own that the mouse can pick; false without the row.
    bool ChangeNpcPart(uint32_t partsId, uint8_t basePart, uint8_t itemType);
    // The turn, then the target is let go once the NPC faces where it wanted to.
    void UpdateTurn(float dt) override;

    // Stand, idle and walk of the normal and battle poses after the common animations.
    int32_t RegisterAnimations() override;
    // The frame: back to its place when displaced, shown or hidden, the dialogs it opened closed when the local
    // player walks away, the quest icon kept over it.
    void ThinkFunction() override;
    // Walk and run hand the NPC's physics to its character controller.
    void ChangeMotion(MotionType motion, int32_t reset, int32_t mode) override;
    // A stopped NPC collides again (its frame takes collision away again from one its row lets others pass).
    void StopMoving() override;

    // Leaving the world closes the dialogs opened from the NPC.
    void DeInitFunction() override;

    void SetNpcRow(const tb_NPC* row) { m_pNpcRow = row; }
    const tb_NPC* GetNpcRow() const { return m_pNpcRow; }
    // The row's kind (1 for interaction NPCs) and its service value (not 0 when the NPC can be talked to);
    // 0 without a row.
    uint8_t GetNpcKind() const;
    // The service the player picked in the NPC's talk: its function kind and its parameter (a shop's id).
    void SetCurrentFunction(uint8_t kind, uint32_t parameter)
    {
        m_currentFunctionKind = kind;
        m_currentFunctionParameter = parameter;
    }
    uint8_t GetCurrentFunctionKind() const { return m_currentFunctionKind; }
    uint32_t GetCurrentFunctionParameter() const { return m_currentFunctionParameter; }
    uint32_t GetServiceValue() const;

    uint8_t GetSwitchEnable() const { return m_bySwitchEnable; }
    void SetSwitchEnable(uint8_t enable) { m_bySwitchEnable = enable; }
    uint8_t GetSwitchStatus() const { return m_bySwitchStatus; }
    // Stores the switch status and reports it to the scene script's "OnTriggerSectorEvent" (the NPC's id, 1,
    // the NPC, the status), also when it did not change; without a scene script only the status changes.
    void SetSwitchStatus(bool on);
    uint32_t GetServiceFlags() const { return m_uServiceFlags; }
    bool HasServiceFlag(uint32_t flag) const { return (m_uServiceFlags & flag) != 0; }
    // A dialog opened from this NPC; it is closed again when the player walks away.
    void SetServiceType(int32_t dialogType);
    int32_t GetServiceType() const { return m_iServiceType; }
    // The NPC's talk is open (the NPC talk dialog sets and clears it).
    void SetTalkOpen(bool open) { m_uServiceFlags = open ? m_uServiceFlags | kTalkDialogOpened : m_uServiceFlags & ~kTalkDialogOpened; }
    // The dialog opened from this NPC was closed by the player: walking away closes nothing any more.
    void ClearServiceMark() { m_uServiceFlags &= ~kServiceDialogOpened; }
    // The district-transport row of the place a transport NPC stands for (0: none); the travel map starts there.
    // The district-transport key of the place the NPC's travel service stands for; 0 without one.
    uint16_t GetTravelKey() const;
    // The mouse may pick the NPC (scripts switch it off).
    bool IsClickable() const { return m_byClickable != 0; }
    void SetClickable(bool clickable) { m_byClickable = clickable ? 1 : 0; }

    // A switch NPC shows the interaction cross-hair while highlighted, any other the talk cross-hair.
    void SetHighlightStatus(bool highlight) override;
    // A left click: a switch NPC asks the server to switch, any other NPC within reach opens its talk.
    void OnPicked(int32_t kind) override;
    // Closes the dialogs opened from this NPC once the player is farther than the service range.
    void CheckServiceDistance(float distance);

    // The quest icon by episode status (2, 3, 5, 6, 7) and the episode's kind (0 main, 1 sub, 2 repeat,
    // 3 hidden, others sub); empty for a status without an icon.
    static std::string QuestIconFile(int32_t status, uint8_t episodeKind);
    // The icon over the NPC for the episode's status; none without its episode row or for a status without one.
    void SetQuestIcon(int32_t status, uint32_t episodeId);
    int32_t GetQuestState() const { return m_iQuestState; }
    uint32_t GetQuestEpisode() const { return m_uQuestEpisode; }
    // A count of the changes to the listed NPCs' quest marks: an icon set, an NPC listed or no longer listed by the
    // object manager. A map's quest layers collect their marks again only when it moved.
    static uint32_t GetQuestMarkChanges() { return s_questMarkChanges; }
    static void NoteQuestMarkChange() { ++s_questMarkChanges; }
    VisParticleEffect_cl* GetQuestIcon() const { return m_spQuestIcon.GetPtr(); }
    const std::string& GetQuestIconFile() const { return m_strQuestIconFile; }
    // The icon's height above the NPC's overhead height: 50 up to 1000 units from the camera, then less
    // towards the visibility distance.
    static float QuestIconOffset(float cameraDistance, float visibilityDistance);
    void SetShow(bool show);
    // The icon for what the quest manager says of the NPC's episodes.
    void RefreshQuestMark();
    // The same for a shown NPC while no cut-scene plays; the reason tells who asks.
    void UpdateQuestIcon(int32_t reason);
    // Shown or hidden by the row's initial state, each of its two episode conditions that holds inverting it,
    // and always shown while it has a quest to talk about or report; the change fades over half a second.
    // A change in a maze is reported to the server with the reason (2 at creation).
    void UpdateQuestVisibility(int32_t reason);
    bool IsShown() const { return m_bNpcVisible != 0; }
    // The NPC moved on its own (a walk or a waypoint): its place is no longer checked.
    bool InitiallyShown() const;
    bool HasNoCollision() const;
    bool HasMoved() const { return m_bHasMoved != 0; }
    // Puts a displaced NPC that never moved back where it was placed; true when it did.
    bool ReturnIfDisplaced();
    // Once a second a standing NPC with a waypoint lets its follower wait or move on; a new waypoint is walked to.
    void UpdateWaypoint(float seconds);
    // Walks to the scene's waypoint of the follower's id; nothing without that point.
    void WalkToWaypoint();
    // A walk that ends on the follower's waypoint begins the wait there at once.
    void OnMoveEnded() override { Movement().Waypoint().OnOwnerArrived(GetPosition()); }
    // Mode 1 turns at once; every other mode but 3 turns too, whether or not the NPC turns instantly.
    void SetDestYawMode(float yaw, uint8_t mode) override;
    // Only the wanted yaw toward the point: the NPC turns to it over the frames that follow.
    void SetDirectionTo(const hkvVec3& point) override;

    // Where the NPC was created, and whether it shows itself (scripts and quests switch it).
    hkvVec3 m_vSpawnPos;
    uint8_t m_bNpcVisible = 1;
    int32_t m_iWaypointID = 0;

private:
    const tb_NPC* m_pNpcRow = nullptr;
    uint8_t m_bySwitchEnable = 0;
    uint8_t m_bySwitchStatus = 0;
    uint32_t m_uServiceFlags = 0;
    int32_t m_iServiceType = 0;
    uint8_t m_currentFunctionKind = 0;
    uint32_t m_currentFunctionParameter = 0;
    uint8_t m_byClickable = 1;
    int32_t m_iQuestState = 0;
    uint32_t m_uQuestEpisode = 0;
    static inline uint32_t s_questMarkChanges = 0;
    VSmartPtr<VisParticleEffect_cl> m_spQuestIcon;
    std::string m_strQuestIconFile;
    uint8_t m_bHasMoved = 0;
    float m_fWaypointClock = 0.0f;

    // The icon shown and placed by the camera's distance while the NPC shows.
    void UpdateQuestIconPlace();
    // The plate with the row's name and title lines; none without either text row or without the panel.
    void CreateNamePlate();
    // The mouse no longer picks the fourth and fifth parts.
    void ReleasePartEntities();
};
