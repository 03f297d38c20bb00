#pragma once
// The process-wide world manager. A world is a district or a maze; the manager prepares the client for a
// change, hands the engine scene to the world resource handler and, when the engine reports it loaded,
// finishes the world (scene batch, portal names, test-client placement, navigation mesh, object reset, scene
// script). It also turns the player's collisions with event boxes into requests and script calls, answers
// ground queries, keeps the view anchor, plays the world's music and runs its per-frame update.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "GameClient/Table/KeptRecord.h"
#include "Platform/Engine/Fwd.h"
#include "Platform/GamePlugin/LogicTimer.h"
#include "Platform/Engine/VRefCounter.h"
#include "Platform/Engine/VisCallback.h"
#include "Platform/Engine/VisContextCamera.h"
#include "Platform/Engine/hkvVec3.h"

class CircumstancesHandler;
class DataDirectoryRegistrar;
class VEventBox;
struct tb_Maze_Info;
struct tb_district;

// The data of the safe-area notification: whether the player entered (1) or left (0) a safe area.
class VSafeAreaInOutDataObject_cl : public IVisCallbackDataObject_cl
{
public:
    VSafeAreaInOutDataObject_cl(VisCallback_cl* sender, int32_t entered)
        : IVisCallbackDataObject_cl(sender), m_entered(entered)
    {
    }
    int32_t m_entered;
};

class GameWorldManager : public IVisCallbackHandler_cl
{
public:
    enum LoadState : int32_t
    {
        kLoadNone = 0,
        kLoading = 1,
        kSceneLoaded = 2,
        kLoadRefused = 3
    };
    enum WorldKind : int32_t
    {
        kDistrict = 0,
        kMaze = 1
    };
    static constexpr float kPortalNameHeight = 160.0f;
    static constexpr float kNoGround = -10000.0f;
    static constexpr float kLowestGround = -999.0f;
    // The maze type of the tutorial maze, whose boxes report the tutorial's stages, and of the my rooms.
    static constexpr int32_t kTutorialMazeType = 1;
    static constexpr int32_t kMyRoomMazeType = 6;

    static GameWorldManager& GetInstance();
    ~GameWorldManager() override;

    void Init(void* sceneManager);
    void DeInit();
    void AddDataDirectories();

    bool ChangeWorld(int32_t districtId);
    bool ChangeMaze(int32_t mazeId);
    void OnHandleCallback(IVisCallbackDataObject_cl* data) override;

    // Ground queries and the view anchor.
    bool GetGroundHeight(hkvVec3& position, float range) const;
    float GetGroundZ(float x, float y, float z, float range) const;
    bool GetGroundMaterial(hkvVec3& position, int32_t& materialId) const;
    void HoldViewAnchor();
    void ReleaseViewAnchor();

    // Music and the per-frame update.
    const char16_t* GetWorldBGMName() const;
    void PlayWorldBGM();
    void Update(float dt);
    void UpdateTimers(float dt);
    void UpdateUnityEventStepCount();

    void SetLastSettingPosition(const hkvVec3& position);
    const hkvVec3& GetLastSettingPosition() const { return m_lastSettingPosition; }
    float GetStartYaw() const { return m_startYaw; }
    void SetStartYaw(float yaw) { m_startYaw = yaw; }
    int32_t GetLoadState() const { return m_loadState; }
    bool IsLoading() const { return m_loadState == kLoading; }
    bool IsSceneLoaded() const { return m_loadState == kSceneLoaded; }
    // The rows of the world being entered or current, looked up at each call: the tables may be reloaded
    // while a world is set, and a kept row would then point into the freed table.
    const tb_district* GetDistrictRow() const;
    const tb_Maze_Info* GetMazeRow() const;
    // The row of the last maze entered, kept when a district is entered after it; null before any maze.
    const tb_Maze_Info* GetLastMazeRow() const;
    // The maze type of the current world; 0 in a district or without a maze row.
    int32_t GetCurrentMazeType() const;
    // Whether a maze of that maze type is the current world.
    bool IsInMazeOfType(int32_t mazeType) const;
    int32_t GetCurrentPortalBoxId() const { return m_currentPortalBoxId; }
    // Whether the local player stands inside event box 1001 of the maze (mazes of kinds 5 and 11 ask it).
    bool IsInsideBox1001() const { return m_insideBox1001; }
    void SetInsideBox1001(bool inside) { m_insideBox1001 = inside; }
    int32_t GetUnityEventStepCount() const { return m_unityEvent[2]; }
    // The two sides' points of the unity contest, as the server last reported them.
    void SetUnityPoints(int32_t first, int32_t second);
    int32_t GetUnityPoint(int32_t side) const { return side == 0 ? m_unityEvent[0] : m_unityEvent[1]; }
    std::array<int32_t, 5>& GetUnityEventState() { return m_unityEvent; }
    bool IsInitialized() const { return m_initialized; }
    bool IsViewAnchorHeld() const { return m_viewAnchorHeld; }
    // Whether music is inaudible (both sound switches on with a volume above 0 makes it audible).
    static bool IsMusicInaudible() { return s_musicInaudible; }
    int32_t GetMusicMode() const;

    // Process-wide world state.
    static int32_t s_currentWorldId;
    static int32_t s_currentWorldKind;
    static int32_t s_previousWorldKind;
    static int32_t s_mazeType5;

    // Raised with VSafeAreaInOutDataObject_cl when the player enters or leaves a safe area.
    static VisCallback_cl OnSafeAreaInOut;

    // The battle situation of the current district's music; lives as long as the manager.
    CircumstancesHandler& GetCircumstancesHandler() { return *m_circumstances; }

private:
    friend class KeptInstance<GameWorldManager>;
    GameWorldManager();
    void OnDistrictLoadedComplete();
    void OnMazeLoadedComplete();
    void FinishBatch();
    void AddPortalNameDisplays();
    void PlaceTestClientPlayer();
    void RunSceneScript(const std::string& name);
    void FinishWorld();
    bool StartWorldChange(int32_t kind, int32_t id);

    // Event boxes and portal boxes (GameWorldManagerBoxes.cpp).
    void OnEventBoxCollision(VEventBox* box, bool enter);
    void OnLuaFunctionBox(VEventBox& box);
    void OnSafeAreaBox(bool enter);
    void OnLeavePortalBox(VEventBox& box);
    void OnEnterPortalBox(VEventBox* box);
    void OnEnterPortalGUIBox(VEventBox& box);
    bool PassesWeaponStep() const;
    void HoldPortalBox(const VEventBox& box);

    std::unique_ptr<DataDirectoryRegistrar> m_registrar;
    std::unique_ptr<CircumstancesHandler> m_circumstances;
    VSmartPtr<VisContextCamera_cl> m_contextCamera;
    bool m_viewAnchorHeld = false;
    static constexpr int32_t kNoRow = -1;
    int32_t m_mazeId = kNoRow;
    // The row of m_mazeId: every character asks for the maze's kind each frame.
    mutable KeptRecord<tb_Maze_Info> m_mazeRow;
    int32_t m_lastMazeId = kNoRow;
    int32_t m_districtId = kNoRow;
    hkvVec3 m_lastSettingPosition;
    float m_startYaw = 0.0f;
    int32_t m_loadState = kLoadNone;
    // The portal box of effect type 0 last entered or left, kept by id: boxes go with their batch.
    int32_t m_currentPortalBoxId = -1;
    bool m_insideBox1001 = false;
    std::array<int32_t, 5> m_unityEvent{};
    LogicTimer m_noticeTimer;
    bool m_initialized = false;

    static bool s_musicInaudible;
};
