/*
 * Raises plug-in callbacks at the listener and checks which calls it makes on the game. Raise
 * stamps a data object with its callback and triggers it; the listener, registered in SetUp with
 * RecordingGame as its host, turns the request into host calls. RecordingGame writes those calls
 * as short strings into one list, so comparing the list checks the calls, their arguments and
 * their order at once. Its public switches, started and hasPlayer, let a test steer the listener
 * into its other branches.
 */
#include "GameClient/System/VGamePlugInListener_cl.h"

#include "GameClient/System/IGamePlugInListenerHost.h"
#include "Platform/Engine/VTypedObject.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/GamePlugin/GamePlugInCallbacks.h"
#include "tests/Support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Calls = std::vector<std::string>;

// The game's side of the plug-in requests, recorded in order.
class RecordingGame : public IGamePlugInListenerHost
{
public:
    // The position is left out of the record, so a voice test cannot notice a wrong one. The
    // result tells the listener whether the sound started.
    bool PlayVoiceAt(const std::string& project, const std::string& event, const hkvVec3&) override
    {
        calls.push_back("Voice " + project + "/" + event);
        return started;
    }
    bool PlayEventAt(const std::string& project, const std::string& event, const hkvVec3& position) override
    {
        // The cast drops the fraction, so x = 12.0 is recorded as "12"; y and z are not recorded.
        calls.push_back("Event " + project + "/" + event + " at " + std::to_string(static_cast<int>(position.x)));
        return started;
    }
    void SetDirectingSoundEvent(VTypedObject*, const std::string& event) override
    {
        calls.push_back("Directing " + event);
    }
    void StopEvent(const std::string& event) override { calls.push_back("Stop " + event); }
    // Comes back through ChangeBGM: the listener passes this volume on, and "0.500000" cut to
    // three characters gives the "0.5" in the expected list.
    float GetBGSoundVolume() const override { return 0.5f; }
    void ChangeBGM(const std::string& event, float volume) override
    {
        calls.push_back("BGM " + event + " " + std::to_string(volume).substr(0, 3));
    }
    bool HasLogicCamera() const override { return true; }
    void PlaceCamera(const hkvVec3& eye, const hkvVec3& target) override
    {
        // Records the heights alone, eye first, so 300 and 100 give "Camera 300,100".
        calls.push_back("Camera " + std::to_string(static_cast<int>(eye.z)) + "," +
                        std::to_string(static_cast<int>(target.z)));
    }
    void SetCameraInputEnabled(bool enabled) override { calls.push_back(Switch("CameraInput", enabled)); }
    bool HasInGamePanel() const override { return true; }
    void SetInGamePanelVisible(bool visible) override { calls.push_back(Switch("Panel", visible)); }
    bool HasMyPlayer() const override { return hasPlayer; }
    void StopMyPlayer() override { calls.push_back("StopPlayer"); }
    void SetMyPlayerInputEnabled(bool enabled) override { calls.push_back(Switch("PlayerInput", enabled)); }
    void SetMyPlayerVisible(bool visible) override { calls.push_back(Switch("Player", visible)); }
    void AddAlphaObject(int32_t objectId) override { calls.push_back("Alpha+ " + std::to_string(objectId)); }
    // Compares addresses: the member entity is the one object that counts as an entity, and a
    // VTypedObject made by a test does not.
    bool IsEntity(const VTypedObject* object) const override { return object == &entity; }
    void RemoveAlphaObject(VTypedObject*) override { calls.push_back("Alpha-"); }
    bool HasPhysicsModule() const override { return true; }
    void SetPhysicsPanelFlag(bool set) override { calls.push_back(Switch("PhysicsFlag", set)); }
    void SetMonstersVisible(bool visible) override { calls.push_back(Switch("Monsters", visible)); }
    void HideNpcs() override { calls.push_back("HideNpcs"); }
    void RefreshNpcQuestIcons() override { calls.push_back("NpcQuestIcons"); }
    void SetOtherPlayersVisible(bool visible) override { calls.push_back(Switch("Others", visible)); }
    void UpdateWeaponVisibility(VTypedObject*) override { calls.push_back("Weapon"); }
    void SetBusyCell(int32_t value) override { calls.push_back("Busy " + std::to_string(value)); }
    void MarkDirectionActive(int32_t value) override { calls.push_back("Direction " + std::to_string(value)); }
    void StopDirection(int32_t kind) override { calls.push_back("StopDirection " + std::to_string(kind)); }

    static std::string Switch(const std::string& name, bool on) { return name + (on ? " on" : " off"); }

    // Result of both play calls. While it is false, the listener must not follow up with
    // SetDirectingSoundEvent.
    bool started = true;
    bool hasPlayer = true;
    VTypedObject entity;
    Calls calls;
};

class VGamePlugInListenerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The host is set before the callbacks are registered, so no request can reach a listener
        // without a game behind it.
        listener.SetHost(&game);
        listener.RegisterCallbacks();
        // A configuration built by an earlier test sets the process's log level from its own file.
        CDebugLog::GetInstance()->SetNormalLogLv(1);
    }
    void TearDown() override { CDebugLog::GetInstance()->SetNormalLogLv(m_logLevel); }

    // The data objects are built with a null sender, so the sender is filled in here on every
    // call. That lets a test raise the same object under several callbacks, as it does with alpha;
    // the data type has to be the one the callback's handling expects.
    template <class Data> void Raise(int32_t callback, Data& data)
    {
        data.m_pSender = &VGamePlugInCallbackManager::GetInstance().GetCallback(callback);
        VGamePlugInCallbackManager::GetInstance().GetCallback(callback).TriggerCallbacks(&data);
    }
    void RaiseVisible(uint8_t visible)
    {
        VGamePlugInVisibilityDataObject data(nullptr);
        data.m_bVisible = visible;
        Raise(GamePlugInCallback::kSetGameVisible, data);
    }

    // Read while the fixture is constructed, before SetUp changes the level, so TearDown can put
    // the earlier value back.
    const int32_t m_logLevel = CDebugLog::GetInstance()->GetNormalLogLv();
    // Declared before the listener, so it is destroyed after it and the listener's host pointer
    // stays valid to the end.
    RecordingGame game;
    VGamePlugInListener_cl listener;
};

TEST_F(VGamePlugInListenerTest, HidingAndShowingTheGameWalksEveryPartInOrder)
{
    Testing::LogCapture log;
    // Hiding sets the physics flag and showing clears it, the reverse of the other switches. The
    // player is stopped in both directions.
    RaiseVisible(0);
    EXPECT_EQ(game.calls,
              (Calls{"Panel off", "StopPlayer", "PlayerInput off", "Player off", "PhysicsFlag on", "Monsters off",
                     "HideNpcs", "Others off", "Busy 1", "Direction 3", "CameraInput off"}));
    game.calls.clear();
    RaiseVisible(1);
    EXPECT_EQ(game.calls,
              (Calls{"Panel on", "StopPlayer", "PlayerInput on", "Player on", "PhysicsFlag off", "Monsters on",
                     "NpcQuestIcons", "Others on", "Busy 0", "StopDirection 4", "CameraInput on"}))
        << "NPCs only get their quest icons back";
    // Two lines for two raises; the second belongs to showing the game.
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_NE(log.Lines()[1].find("iID:GAME_MSG_PERFORMANCETRAVELER, bVisible:true"), std::string::npos);
}

TEST_F(VGamePlugInListenerTest, SoundsMusicCameraAndObjects)
{
    VTypedObject component;
    VGamePlugInSoundDataObject voice(nullptr);
    // With m_bVoice set, the request goes to PlayVoiceAt. The sound starts, so the directing
    // component is told the event's name.
    voice.m_szProject = "QM_Project";
    voice.m_szEvent = "Voice/Hello";
    voice.m_bVoice = 1;
    voice.m_pDirectingComponent = &component;
    Raise(GamePlugInCallback::kPlaySound, voice);
    VGamePlugInSoundDataObject effect(nullptr);
    effect.m_szEvent = "Fx/Boom";
    effect.m_vPosition = hkvVec3(12.0f, 0.0f, 0.0f);
    effect.m_pDirectingComponent = &component;
    // From here a play call reports failure. The effect is still recorded as "Event", but no
    // "Directing" follows, although a component is set.
    game.started = false;
    Raise(GamePlugInCallback::kPlaySound, effect);
    // The name is left unset, and the stop request still reaches the game.
    VGamePlugInNameDataObject stop(nullptr);
    Raise(GamePlugInCallback::kStopSound, stop);
    VGamePlugInNameDataObject music(nullptr);
    music.m_szName = "BGM/Town";
    Raise(GamePlugInCallback::kChangeBgm, music);
    VGamePlugInCameraDataObject camera(nullptr);
    camera.m_vPosition = hkvVec3(0.0f, 0.0f, 300.0f);
    camera.m_vTarget = hkvVec3(0.0f, 0.0f, 100.0f);
    Raise(GamePlugInCallback::kPlaceCamera, camera);
    VGamePlugInObjectDataObject alpha(nullptr);
    // Adding hands the game the id 42, while removing hands it the object, so alpha carries both.
    alpha.m_pObject = &game.entity;
    alpha.m_iObjectId = 42;
    Raise(GamePlugInCallback::kAddAlphaObject, alpha);
    Raise(GamePlugInCallback::kRemoveAlphaObject, alpha);
    // component fails IsEntity, so this removal must stop at the listener: the expected list holds
    // a single "Alpha-" for two raises.
    VGamePlugInObjectDataObject notEntity(nullptr);
    notEntity.m_pObject = &component;
    Raise(GamePlugInCallback::kRemoveAlphaObject, notEntity);
    Raise(GamePlugInCallback::kUpdateWeaponVisibility, alpha);

    EXPECT_EQ(game.calls, (Calls{"Voice QM_Project/Voice/Hello", "Directing Voice/Hello", "Event /Fx/Boom at 12",
                                 "Stop ", "BGM BGM/Town 0.5", "Camera 300,100", "Alpha+ 42", "Alpha-", "Weapon"}));

    // Without a player the add request is ignored, and once unregistered the listener no longer
    // receives the weapon request that was recorded above. Either call would leave an entry in the
    // cleared list.
    game.calls.clear();
    game.hasPlayer = false;
    Raise(GamePlugInCallback::kAddAlphaObject, alpha);
    listener.UnregisterCallbacks();
    Raise(GamePlugInCallback::kUpdateWeaponVisibility, alpha);
    EXPECT_TRUE(game.calls.empty());
    EXPECT_FALSE(listener.IsRegistered());
}
} // namespace
