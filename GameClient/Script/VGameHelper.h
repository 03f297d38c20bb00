#pragma once
// The script helper: one object through which scripts, and a few places of the program, reach services of no
// single game object. What is built of it yet: delayed behaviours of placed world objects carried by panel
// timers, the script's message box and chat line, leaving the maze and entering the second tutorial, spawn
// boxes, despawning, interaction boxes, the follow camera's distance, height and shake, the background music's
// mute, the collision filter of static meshes, and the play scene's screen fades and mask.
#include "GameClient/GameObject/Character/IScreenFadeHost.h"

#include <cstdint>
#include <list>
#include <string>

class GameCommonScene;
class VColorRef;
class VisBaseEntity_cl;
class VisStaticMeshInstance_cl;
class hkvVec3;
struct VisSurface_cl;

enum BehaviorType_e : int32_t
{
    BT_Play_Object = 1,
    BT_Active_RigidBody = 2,
    BT_Deactive_RigidBody = 3,
    BT_Play_VFX = 4,
    BT_Play_WAVEFMOD = 5,
    BT_Play_EVENTFMOD = 6,
};

// A scheduled behaviour of the world object with the key; the helper keeps it until its timer runs out.
struct ObjectBehavior
{
    int32_t type = 0;
    std::string objectKey;
    std::string parameter;
};

class VGameHelper : public IScreenFadeHost
{
public:
    static constexpr int32_t kMessageBoxId = 9999999;
    static constexpr size_t kMessageBoxLength = 255;
    static constexpr size_t kChatLength = 1023;
    static constexpr int32_t kChatChannel = 7;
    static constexpr int32_t kChatKind = 4;

    VGameHelper();
    virtual ~VGameHelper();
    VGameHelper(const VGameHelper&) = delete;
    VGameHelper& operator=(const VGameHelper&) = delete;

    // The one helper, built at the first request.
    static VGameHelper& Instance();

    // A panel timer named by the hash of the key runs the behaviour after the delay; nothing unless the in-game
    // panel is current.
    void SetObjectBehavior(int32_t type, const char* objectKey, const char* parameter, float delaySeconds);
    // Carries out the behaviour on the world entity of its key and forgets the record; null does nothing.
    void ExecuteObjectBehavior(ObjectBehavior* record);
    // Forgets a behaviour whose timer was removed before it ran out.
    void ForgetObjectBehavior(const ObjectBehavior* record);
    size_t GetScheduledBehaviorCount() const { return m_behaviors.size(); }

    void MessageBox(const char* text);
    void MessageToChat(const char* text);
    // Writes a skill (its id as decimal text) into one set of a skill key and, while the in-game panel exists,
    // lets the quick-slot bar redraw that key; a text that is not a whole number or a place outside the table
    // stores nothing.
    void SetSkillDect(int32_t set, int32_t key, const char* skillText);
    // Holds the play scene's screen covered, then asks the server to leave the maze.
    void ExitMaze();
    // Holds the play scene's screen covered, then asks the server for the second tutorial's map.
    void EnterTutorial2();
    static constexpr int32_t kTutorial2Map = 21112;
    // Asks the server to skip the tutorial of the current map.
    void SkipInTutorial02();

    void SetMuteBGSound(bool mute);
    // A new engine entity of the class ("VisBaseEntity_cl" for null) at the position, with the model and
    // property text when given, and the object key when one is given; null when the engine makes none.
    static constexpr const char* kDefaultEntityClass = "VisBaseEntity_cl";
    // A character flies without gravity, or falls again with its normal gravity; other entities do nothing.
    void SetIgnoreGravity(VisBaseEntity_cl* entity, bool ignore);
    VisBaseEntity_cl* CreateEntity(const hkvVec3& position, const char* className, const char* modelFile,
                                   const char* objectKey, const char* properties);
    // Spawns the first monster (or NPC) of the monster spawn box with the id on the client; an unknown id does
    // nothing.
    void ExecuteSpawnBox(int32_t boxId);
    // The follow camera's distance and height offset, reached smoothly.
    void SetCameraDistance(int32_t distance);
    void SetCameraHeightOffset(int32_t offset);
    // The camera and its target shake by the amplitude, the sign changing every period, for the duration.
    void SetCameraShaking(float duration, float period, float amplitude);
    // Every interaction box with the id, and the interactive object of that id.
    void ShowInteractionBox(int32_t boxId, bool show);
    // The first NPC (or monster) of the table id goes at once without an animation name; with one it dies in
    // the motion of that animation (motion 12 when it has none). False when none of the id is in the world: then
    // none of it is created any more.
    bool DespawnNPC(int32_t tableId, const char* animation);
    bool DespawnMonster(int32_t tableId, const char* animation);
    static constexpr int16_t kDespawnMotion = 12;

    // The physics group filter of a static mesh: layer 20, 24 or 25 for the kinds 1 to 3 (0 for another
    // kind) while enabled; disabled, layer 20 in a sub-system that does not collide with itself.
    static uint32_t StaticMeshCollisionFilter(int32_t kind, bool enable);
    void SetCollision_StaticMesh(VisStaticMeshInstance_cl* mesh, int32_t kind, bool enable);
    // -1 for no mesh.
    int32_t GetStaticSubMeshCount(const VisStaticMeshInstance_cl* mesh) const;
    // The surface of the mesh's submesh; null for no mesh or an index outside 0 to the count less one.
    VisSurface_cl* GetSurfaceByStaticMesh(VisStaticMeshInstance_cl* mesh, int32_t index) const;

    // Screen fades of the play scene; each logs its time and does nothing outside the play scene. The fade's
    // end (half way, for the fade out and in) calls the scene script's "OnHalfFadeInOut". The script's fade is
    // white and keeps nothing on the screen.
    void DoScreenFadeInOut(float time);
    void DoScreenFadeIn(float time, const VColorRef& color, bool keep) override;
    void DoScreenFadeOut(float time, const VColorRef& color, bool keep) override;
    void DoScreenFadeInOut(float time, const VColorRef& color, bool keep) override;
    // Holds the colour over the screen.
    void DoScreenMask(const VColorRef& color);
    // The current fade's kind (0 in, 1 out, 2 out and in), -1 without a play scene.
    int32_t GetScreenFadeType() const;
    // Whether the current fade keeps its end state on the screen.
    bool GetScreenFadeFlag() const;
    bool IsScreenFadeActive() const;
    // The screen back to clear.
    void DoScreenFadeRecovery();
    // The play scene's wait for the script before the maze's result; nothing outside the play scene.
    void SetWaitResult(bool wait);

private:
    // The play scene while it is the current scene, else null.
    static GameCommonScene* CurrentPlayScene();
    // Opaque black over the play scene while the server moves the player.
    static void CoverPlaySceneScreen();
    // A rigid body switched on or off, an effect or a sound event at the entity; other types do nothing.
    static void PlayObjectBehavior(const ObjectBehavior& behavior, VisBaseEntity_cl& entity);

    std::list<ObjectBehavior> m_behaviors;
};

// The helper, or null before it was built.
VGameHelper* GetGameHelper();
