#pragma once
// The script helper: one object through which scripts, and a few places of the program, reach services of no
// single game object. What is built of it yet: delayed behaviours of placed world objects carried by panel
// timers, the script's message box and chat line, leaving the maze, and the collision filter of static meshes.
#include <cstdint>
#include <list>
#include <string>

class VisStaticMeshInstance_cl;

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

class VGameHelper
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
    // Holds the play scene's screen covered, then asks the server to leave the maze.
    void ExitMaze();

    // The physics group filter of a static mesh: layer 20, 24 or 25 for the kinds 1 to 3 (0 for another
    // kind) while enabled; disabled, layer 20 in a sub-system that does not collide with itself.
    static uint32_t StaticMeshCollisionFilter(int32_t kind, bool enable);
    void SetCollision_StaticMesh(VisStaticMeshInstance_cl* mesh, int32_t kind, bool enable);
    // -1 for no mesh.
    int32_t GetStaticSubMeshCount(const VisStaticMeshInstance_cl* mesh) const;

private:
    std::list<ObjectBehavior> m_behaviors;
};

// The helper, or null before it was built.
VGameHelper* GetGameHelper();
