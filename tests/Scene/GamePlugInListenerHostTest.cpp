// The plug-in's requests in the running program: the listener of a game scene has the program's host, which
// hands each request to its subsystem (the sound system, the local player, the object manager's characters,
// the configuration's busy cell and the event directing).
#include <gtest/gtest.h>

#include "GameClient/Core/CGeneral.h"
#include "GameClient/GameObject/Monster/CMonster.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/World/CNpc.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Manager/EventDirectionManager.h"
#include "GameClient/Scene/GamePlugInListenerHost.h"
#include "GameClient/Scene/SimpleScene.h"
#include "GameClient/System/GameSoundSystem.h"
#include "Platform/Engine/VisionApp.h"
#include "Platform/GamePlugin/GamePlugInCallbacks.h"
#include "Platform/GamePlugin/VDirectingOfEntityComponent.h"
#include "Platform/Physics/vHavokPhysicsModule.h"
#include "Platform/Sound/VFmodEvent.h"
#include "Platform/Sound/VFmodManager.h"
#include "tests/Scene/SceneTestFixture.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/LogCapture.h"

namespace
{
// These are object ids; the 1 and 201 passed beside them at creation pick the table rows.
constexpr uint32_t kHiddenMonsterId = 11;
constexpr uint32_t kHiddenNpcId = 12;

// The scene is never activated here. Registering its listener's callbacks is enough for a raised
// request to travel from the callback manager through the host to the subsystem.
class GamePlugInListenerHostTest : public Testing::SceneTestFixture
{
protected:
    void SetUp() override
    {
        SceneTestFixture::SetUp();
        GameSoundSystem::GetInstance().Release();
        // The rows must exist before the characters are created, since monster 1 and NPC 201 are
        // made from them.
        tables = std::make_unique<Testing::CharacterTables>(
            Testing::CharacterTableRows{.monsters = {Testing::MonsterRow(1)}, .npcs = {Testing::NpcRow(201)}});
        monster = objects->CreateMonster(hkvVec3(), kHiddenMonsterId, 1, "", "");
        npc = objects->CreateNpc(hkvVec3(), kHiddenNpcId, 201, nullptr);
        scene.GetGamePlugInListener().RegisterCallbacks();
    }
    void TearDown() override
    {
        // The listener is taken off first, so no request reaches the host while the rest is torn
        // down.
        scene.GetGamePlugInListener().UnregisterCallbacks();
        // A test that breaks off while the game is hidden leaves the process-wide directing in its
        // message state, which would spill into the next test.
        EventDirectionManager::GetInstance().StopDirection(EventDirectionManager::kMessageDirection);
        GameSoundSystem::GetInstance().Release();
        SceneTestFixture::TearDown();
        // The tables go last, so that characters taken down by the base teardown still have their
        // rows.
        tables.reset();
    }
    template <class Data> static void Raise(int32_t callback, Data& data)
    {
        // The data objects are built with a null sender; the callback's number fills it in here,
        // so the sender and the triggered callback cannot differ.
        data.m_pSender = &VGamePlugInCallbackManager::GetInstance().GetCallback(callback);
        data.m_pSender->TriggerCallbacks(&data);
    }
    static void RaiseVisible(uint8_t visible)
    {
        VGamePlugInVisibilityDataObject data(nullptr);
        data.m_bVisible = visible;
        Raise(GamePlugInCallback::kSetGameVisible, data);
    }

    SimpleScene scene;
    std::unique_ptr<Testing::CharacterTables> tables;
    // Both characters come from the object manager, so the tests use these pointers without
    // deleting them.
    CMonster* monster = nullptr;
    CNpc* npc = nullptr;
};

TEST_F(GamePlugInListenerHostTest, AGameSceneListensThroughTheProgramsHost)
{
    EXPECT_EQ(scene.GetGamePlugInListener().GetHost(), &GamePlugInListenerHost::GetInstance());
}

TEST_F(GamePlugInListenerHostTest, HidingTheGameHidesTheCharactersLocksThePlayerAndMarksTheDirecting)
{
    ASSERT_NE(monster, nullptr);
    ASSERT_NE(npc, nullptr);
    // One request has to reach every subsystem: the characters' visibility, the player's input
    // lock, the busy cell (0 to 1) and the directing, which enters its message state with value 3.
    RaiseVisible(0);
    EXPECT_FALSE(npc->IsShown()) << "the NPCs are hidden";
    EXPECT_EQ(monster->GetVisibleBitmask(), 0u);
    EXPECT_EQ(LocalPlayer().GetVisibleBitmask(), 0u);
    EXPECT_FALSE(LocalPlayer().InputLock().IsInputEnabled());
    EXPECT_EQ(CGeneral::GetInstance()->m_iUserLock, 1) << "the busy cell";
    EXPECT_EQ(EventDirectionManager::GetInstance().GetState(), EventDirectionManager::kMessageDirection);
    EXPECT_EQ(EventDirectionManager::GetInstance().GetValue(), 3);

    // Showing the game undoes it: the input lock opens, the busy cell returns to 0 and the message
    // directing is stopped, which it would not do by itself.
    RaiseVisible(1);
    EXPECT_NE(monster->GetVisibleBitmask(), 0u);
    EXPECT_TRUE(LocalPlayer().InputLock().IsInputEnabled());
    EXPECT_EQ(CGeneral::GetInstance()->m_iUserLock, 0);
    EXPECT_EQ(EventDirectionManager::GetInstance().GetState(), EventDirectionManager::kIdle);
}

// The application's physics module takes the out-game panels' flag while the game is hidden, and drops it
// when the game shows again; without an application there is no module to tell.
TEST_F(GamePlugInListenerHostTest, HidingTheGameSetsThePhysicsModulesPanelFlagWhileTheApplicationRuns)
{
    vHavokPhysicsModule& physics = vHavokPhysicsModule::GetInstance();
    // The physics module can be reached even without an application, so the flag staying false
    // shows that the host looks for the application first.
    RaiseVisible(0);
    EXPECT_FALSE(physics.GetPanelFlag()) << "no application";
    VisionApp_cl application;
    Vision::SetApplication(&application);
    // The game is already hidden, yet the request is carried out again and sets the flag now that
    // an application exists; a repeated hide is not skipped.
    RaiseVisible(0);
    EXPECT_TRUE(physics.GetPanelFlag());
    RaiseVisible(1);
    EXPECT_FALSE(physics.GetPanelFlag());
    // The application is a local object, so the engine's pointer to it is cleared before it goes
    // out of scope.
    Vision::SetApplication(nullptr);
    physics.Reset();
}

TEST_F(GamePlugInListenerHostTest, AVoiceSoundsAtItsPlaceAndAMusicChangePlaysTheNewMusic)
{
    VGamePlugInSoundDataObject voice(nullptr);
    voice.m_szProject = "Sounds/QM_Project";
    voice.m_szEvent = "Voice/Hello";
    voice.m_vPosition = hkvVec3(120.0f, 80.0f, 0.0f);
    voice.m_bVoice = 1;
    Raise(GamePlugInCallback::kPlaySound, voice);
    // The event is found by its name alone, without the project.
    const VFmodEvent* spoken = VFmodManager::GlobalManager().FindEventByKey("Voice/Hello");
    ASSERT_NE(spoken, nullptr);
    EXPECT_TRUE(spoken->IsPlaying());
    EXPECT_EQ(spoken->GetPosition(), hkvVec3(120.0f, 80.0f, 0.0f));

    VGamePlugInNameDataObject music(nullptr);
    music.m_szName = "BGM/Boss";
    Raise(GamePlugInCallback::kChangeBgm, music);
    EXPECT_EQ(GameSoundSystem::GetInstance().GetBGMName(), "BGM/Boss");
    const VFmodEvent* playing = GameSoundSystem::GetInstance().GetBGMEvent();
    ASSERT_NE(playing, nullptr);
    // The sound system keeps the full name "BGM/Boss", while the event itself carries only the
    // last part, "Boss".
    EXPECT_EQ(playing->GetEventName(), "Boss");
    EXPECT_TRUE(playing->IsPlaying());

    VGamePlugInNameDataObject stop(nullptr);
    stop.m_szName = "Voice/Hello";
    Raise(GamePlugInCallback::kStopSound, stop);
    // The pointer is read after the stop, so a stopped event has to stay alive at least this long.
    EXPECT_FALSE(spoken->IsPlaying());
}
// A sound the plug-in starts for an entity's directing belongs to that directing: its component keeps the
// event. An object that is no directing component keeps nothing, and the one log line says so.
TEST_F(GamePlugInListenerHostTest, ASoundStartedForADirectingIsKeptByItsComponent)
{
    VDirectingOfEntityComponent directing;
    VGamePlugInSoundDataObject sound(nullptr);
    sound.m_szProject = "Sounds/QM_Project";
    sound.m_szEvent = "Directing/Statue";
    sound.m_pDirectingComponent = &directing;
    Raise(GamePlugInCallback::kPlaySound, sound);
    const VFmodEvent* started = VFmodManager::GlobalManager().FindEventByKey("Directing/Statue");
    ASSERT_NE(started, nullptr);
    EXPECT_TRUE(started->IsPlaying());
    EXPECT_EQ(directing.GetSoundEvent(), started);

    // A plain typed object passes as the component pointer but is no directing, so the host has to
    // check the type before it stores the event.
    VTypedObject notDirecting;
    Testing::LogCapture& log = CaptureLog();
    sound.m_szEvent = "Directing/Other";
    sound.m_pDirectingComponent = &notDirecting;
    Raise(GamePlugInCallback::kPlaySound, sound);
    EXPECT_TRUE(log.Contains("GamePlugInListenerHost::SetDirectingSoundEvent>> no directing for Directing/Other"));
    // The refused sound must not disturb the first component, which still keeps the event it was
    // given.
    EXPECT_EQ(directing.GetSoundEvent(), started);
}
} // namespace
