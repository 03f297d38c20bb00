#pragma once
// The game plug-in's manager of the loaded world: the event boxes that a scene batch places (with their
// lists sorted by id per box type), the collision notification raised when the player's position enters or
// leaves a box, the batch-layer-change and query notifications, the render-loop lock, the scene tick, and the
// world's gates (each an entity with its box) with the one gate a camera has made see-through.
//
// A batch file is a text of ours, one box per line ("#" starts a comment):
//   box <type> <id> <minX> <minY> <minZ> <maxX> <maxY> <maxZ> [key=value ...]
// keys: effect, jump, map, target, gui, showgui, uistring, kind, function, cutscene, yaw; a sector box (type 7)
// also: sectortype, title, sectorportal, generate (its generate id) and layers (its layer bitmask). The box's
// position is its centre; yaw is the first rotation component. A monster spawn box whose monsters the server
// spawns is one line of its own:
//   spawnbox <id> <x> <y> <z> [key=<the object key its monsters take>]
#include <array>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Engine/VColorRef.h"
#include "Platform/Engine/VisParticle.h"
#include "Platform/Engine/VisCallback.h"
#include "Platform/Engine/hkvAlignedBBox.h"
#include "Platform/GamePlugin/VEventBox.h"
#include "Platform/GamePlugin/VMonsterSpawnBox.h"
#include "Platform/GamePlugin/VWayPoint.h"

class CMover;
class VisBaseEntity_cl;

class VEventObjectCallData : public IVisCallbackDataObject_cl
{
public:
    VEventObjectCallData(VisCallback_cl* sender, VEventBox* object, bool enter)
        : IVisCallbackDataObject_cl(sender), m_object(object), m_enter(enter)
    {
    }
    VEventBox* GetEventObject() const { return m_object; }
    bool IsEnter() const { return m_enter; }

private:
    VEventBox* m_object;
    bool m_enter;
};

class VBatchLayerChange_cl : public IVisCallbackDataObject_cl
{
public:
    VBatchLayerChange_cl(VisCallback_cl* sender, int32_t layer) : IVisCallbackDataObject_cl(sender), m_layer(layer) {}
    int32_t m_layer;
};

// The plug-in asks whether the world plays as a maze; the handler writes the answer.
class VGamePlugInQueryData : public IVisCallbackDataObject_cl
{
public:
    explicit VGamePlugInQueryData(VisCallback_cl* sender) : IVisCallbackDataObject_cl(sender) {}
    uint8_t m_answer = 0;
};

class VGamePlugInSceneManager
{
public:
    struct BatchRequest
    {
        std::string path;
        int32_t layer = 0;
        int32_t mask = 0;
    };

    static VGamePlugInSceneManager& GetInstance();
    // The equipment slot type of a tb_Item_Classify slot kind (CEquipItem::ItemTableIDToItemType); 255 for none.
    static uint8_t GenerateCItemType(uint8_t kind);

    // Replaces the boxes with the batch's; 0 when the file is missing or holds a malformed line (then no box).
    int32_t LoadBatch(const char* path, int32_t layer, int32_t mask);
    const std::vector<BatchRequest>& GetBatchRequests() const { return m_batchRequests; }

    VEventBox* AddEventBox(std::unique_ptr<VEventBox> box);
    void ClearEventBoxes();
    // A count of the boxes added and of the clearings of the list, one for every manager so that a manager made in
    // another's place cannot repeat an earlier value: a box found before is still the one its id finds while the
    // count stands.
    static uint32_t GetBoxListChanges() { return s_boxListChanges; }
    // The boxes of one box type in ascending id order.
    std::vector<VEventBox*> GetSortedEventBoxes(int32_t type) const;
    VEventBox* FindEventBox(int32_t id) const;
    // The last box of the list with the id, for the look-ups where a later box of the same id wins.
    VEventBox* FindLastEventBox(int32_t id) const;
    // Every box of the list with the id, in list order.
    std::vector<VEventBox*> FindEventBoxes(int32_t id) const;
    // Whether one of the boxes of the box type contains the position.
    bool IsInsideEventBox(int32_t type, const hkvVec3& position) const;
    int32_t GetEventObjectCount() const { return static_cast<int32_t>(m_boxes.size()); }

    // Monster spawn boxes (event box list 1), in ascending id order.
    VMonsterSpawnBox* AddMonsterSpawnBox(std::unique_ptr<VMonsterSpawnBox> box);
    std::vector<VMonsterSpawnBox*> GetSortedMonsterSpawnBoxes() const;
    // The monster spawn box of the id; null when no spawn box has it.
    VMonsterSpawnBox* SearchMonsterSpawnBoxID(int32_t id) const;

    // The scene's event points (waypoints among them); a batch's points replace the loaded ones.
    VEventPoint* AddEventPoint(std::unique_ptr<VEventPoint> point);
    // The event point of the id; null when none has it.
    VEventPoint* SearchEventPointID(int32_t id) const;
    void ClearEventPoints() { m_eventPoints.clear(); }

    // Whether the line between two points was unblocked by the world's geometry in the last frame.
    bool CheckMoverVisibleLastFrame(const hkvVec3& from, const hkvVec3& to) const;
    // Whether the entity was drawn in the last frame: the headless engine draws every entity shown in a view.
    bool WasVisibleLastFrame(const VisBaseEntity_cl* entity) const;
    // The scene's own shadow choice for a mover outside the blob-shadow mazes. The stand-in's scene has no
    // shadow casters to choose from; it counts the checks.
    void CheckMoverShadow(const CMover* mover);
    int32_t GetMoverShadowCheckCount() const { return m_moverShadowChecks; }

    // Raises the collision notification for the box.
    void FireCollision(VEventBox* box, bool enter);
    // Moves the watched position: boxes it enters or leaves raise the collision notification.
    void Tick(float dt, const hkvVec3& position);
    const hkvVec3& GetLastTickPosition() const { return m_lastTickPosition; }
    int32_t GetTickCount() const { return m_tickCount; }

    // Gates: the nearest gate whose box the segment from..to meets, with the point where it meets it; null when
    // none does. Adding a gate again moves its box; removing it also forgets it as the target gate.
    void AddCollisionGate(VisBaseEntity_cl* gate, const hkvAlignedBBox& box);
    void RemoveCollisionGate(VisBaseEntity_cl* gate);
    VisBaseEntity_cl* CollisionGateEntity(const hkvVec3& from, const hkvVec3& to, hkvVec3& hitPoint) const;
    VisBaseEntity_cl* GetTargetGate() const { return m_targetGate; }
    void SetTargetGate(VisBaseEntity_cl* gate) { m_targetGate = gate; }

    // The manager's state bits; with bit 2 set, characters test no event boxes.
    uint32_t GetState() const { return m_state; }
    void SetState(uint32_t state) { m_state = state; }

    // Entities drawn with the fake HDR look; an entity about to be disposed is forgotten first.
    void AddFakeHDREntity(VisBaseEntity_cl* entity);
    void DeleteFakeHDREntity(VisBaseEntity_cl* entity);
    bool IsFakeHDREntity(const VisBaseEntity_cl* entity) const;
    // The fake HDR glow of the scene (on by default); a full-screen video switches it off while it plays.
    void SetVisibleFakeHDR(bool visible) { m_fakeHDRVisible = visible; }
    bool IsFakeHDRVisible() const { return m_fakeHDRVisible; }
    // Entities drawn with motion blur (strength and fade time) and with the custom rim lighting (strength).
    void AddMotionBlurEntity(VisBaseEntity_cl* entity, float strength, float fadeTime);
    void DeleteMotionBlurEntity(VisBaseEntity_cl* entity);
    bool IsMotionBlurEntity(const VisBaseEntity_cl* entity) const;
    float GetMotionBlurStrength(const VisBaseEntity_cl* entity) const;
    void AddRimLightEntity(VisBaseEntity_cl* entity, float strength);
    void DeleteRimLightEntity(VisBaseEntity_cl* entity);
    bool IsRimLightEntity(const VisBaseEntity_cl* entity) const;

    // The batch layers shown (bit 0 the base layer, bit n + 1 layer n; -1 every layer).
    void SetVisibleLayerBitmask(int32_t mask) { m_visibleLayerBitmask = mask; }
    int32_t GetVisibleLayerBitmask() const { return m_visibleLayerBitmask; }

    void SetRenderLoopLock(bool lock) { m_renderLoopLock = lock; }
    bool GetRenderLoopLock() const { return m_renderLoopLock; }

    // Screen effects of the plug-in, recorded: the critical-shot blur (its type is 0 while it shows, -1
    // otherwise), the screen blur's last animation kind (1 in, 2 out) with its duration, and whether a cinematic
    // runs between the begin and the end notice.
    void ShowCriticalShotedBlur(bool show, int32_t kind);
    int32_t GetCriticalShotedBlurType() const { return m_criticalBlurShown ? 0 : -1; }
    void ShowScreenBlur(int32_t kind, float duration);
    // The depth-of-field post effect behind a full-screen window: its three parameters and whether it shows
    // (recorded).
    void SetParamPostProcessDepthOfField(float nearBlur, float focus, float farBlur)
    {
        m_depthOfFieldParams = {nearBlur, focus, farBlur};
    }
    void ShowPostProcessDepthOfField(bool show) { m_depthOfFieldShown = show; }
    bool IsDepthOfFieldShown() const { return m_depthOfFieldShown; }
    const std::array<float, 3>& GetDepthOfFieldParams() const { return m_depthOfFieldParams; }
    int32_t GetScreenBlurKind() const { return m_screenBlurKind; }
    float GetScreenBlurDuration() const { return m_screenBlurDuration; }
    // The radial blur: its time is set first, then it shows for that time (recorded: how often it was shown).
    void SetRadialBlurMaxTime(float seconds) { m_radialBlurTime = seconds; }
    void ShowRadialBlur() { ++m_radialBlurShows; }
    float GetRadialBlurMaxTime() const { return m_radialBlurTime; }
    int32_t GetRadialBlurShowCount() const { return m_radialBlurShows; }
    // A mover drawn with motion blur at the plug-in's own strength (1) and fade time (0.5 s).
    void AddMotionBlurMover(CMover* mover);
    // The screen focusing, recorded: its last mode (1 starts, 2 ends) with its fade time, and the entities in
    // focus (by engine id) with their strength and colour; ending it lets the entities go.
    struct ScreenFocus
    {
        uint64_t entityId = 0;
        float strength = 0.0f;
        VColorRef colour;
    };
    void ShowScreenFocusing(int32_t mode, float fadeTime);
    void AddScreenFocusing(const VisBaseEntity_cl* entity, float strength, VColorRef colour);
    int32_t GetScreenFocusingMode() const { return m_screenFocusMode; }
    const std::vector<ScreenFocus>& GetScreenFocusEntities() const { return m_screenFocus; }
    void BeginCinematic() { m_cinematic = true; }
    void EndCinematic() { m_cinematic = false; }
    bool IsCinematic() const { return m_cinematic; }

    // Shader effects on characters, recorded in call order with the character's unique id: a skill-quarter decal
    // (kind 0), a moving-object effect (1), a custom rim light added (2, which marks the character) or removed (3).
    struct CharacterEffectCall
    {
        int32_t kind = 0;
        uint64_t characterId = 0;
        float valueA = 0.0f;
        float valueB = 0.0f;
        float valueC = 0.0f;
        VColorRef colour;
        uint8_t flag = 0;
    };
    void AddSkillQuarter(CMover* mover, float radius, float time, float fade, VColorRef colour, uint8_t flag, bool);
    void MovementObject(CMover* mover, float a, float b, float c, VColorRef colour, uint8_t flag);
    void AddPostProcessCustomRimLightingMover(CMover* mover, float width, float time, VColorRef colour, float);
    void DeletePostProcessCustomRimLightingMover(CMover* mover);
    const std::vector<CharacterEffectCall>& GetCharacterEffectCalls() const { return m_characterEffects; }
    // The boss death directing: the post-process shown or not, and the characters (by unique id) that take part.
    void ShowBossDeathDirection(bool show);
    bool IsBossDeathDirectionShown() const { return m_bossDirection; }
    void AddBossDepthDirection(CMover* mover);
    // A particle effect made in the darkness is drawn with the characters that take part.
    void AddBossDepthDirection(VisParticleEffect_cl* effect);
    const std::vector<uint64_t>& GetBossDepthDirection() const { return m_bossDirectionMembers; }
    const std::vector<VSmartPtr<VisParticleEffect_cl>>& GetBossDepthDirectionEffects() const
    {
        return m_bossDirectionEffects;
    }

    void Reset();

    VisCallback_cl OnCollisionEventObjectCallBack;
    VisCallback_cl OnBatchLayerChange;
    VisCallback_cl OnQuery;

private:
    bool ParseBatchLine(const std::string& line);
    bool ParseWayPoint(std::istringstream& words);
    bool ParseEscortPoint(std::istringstream& words);
    bool ParseMonsterSpawnBox(std::istringstream& words);

    std::vector<std::unique_ptr<VEventBox>> m_boxes;
    static inline uint32_t s_boxListChanges = 0;
    std::vector<std::unique_ptr<VMonsterSpawnBox>> m_spawnBoxes;
    std::vector<std::unique_ptr<VEventPoint>> m_eventPoints;
    std::vector<int32_t> m_inside; // ids of the boxes the watched position is in
    std::vector<BatchRequest> m_batchRequests;
    hkvVec3 m_lastTickPosition;
    int32_t m_tickCount = 0;
    bool m_renderLoopLock = false;
    int32_t m_visibleLayerBitmask = -1;
    int32_t m_moverShadowChecks = 0;
    uint32_t m_state = 0;
    std::vector<std::pair<VisBaseEntity_cl*, hkvAlignedBBox>> m_gates;
    VisBaseEntity_cl* m_targetGate = nullptr;
    bool m_criticalBlurShown = false;
    int32_t m_screenBlurKind = 0;
    std::array<float, 3> m_depthOfFieldParams{};
    bool m_depthOfFieldShown = false;
    float m_screenBlurDuration = 0.0f;
    float m_radialBlurTime = 0.0f;
    int32_t m_radialBlurShows = 0;
    int32_t m_screenFocusMode = 0;
    float m_screenFocusFadeTime = 0.0f;
    std::vector<ScreenFocus> m_screenFocus;
    bool m_cinematic = false;
    std::vector<VisBaseEntity_cl*> m_fakeHDREntities;
    bool m_fakeHDRVisible = true;
    std::vector<CharacterEffectCall> m_characterEffects;
    bool m_bossDirection = false;
    std::vector<uint64_t> m_bossDirectionMembers;
    std::vector<VSmartPtr<VisParticleEffect_cl>> m_bossDirectionEffects;
    std::vector<std::pair<VisBaseEntity_cl*, float>> m_motionBlurEntities;
    std::vector<std::pair<VisBaseEntity_cl*, float>> m_rimLightEntities;
};
