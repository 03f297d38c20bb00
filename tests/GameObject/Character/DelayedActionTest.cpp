// A character's delayed actions: the order and timing of its queue as the think drains it, and what the kinds
// of the character base do with their arguments and triggers.
#include "GameClient/Action/ActionTriggerKinds.h"
#include "GameClient/Action/AttackJudgmentTrigger.h"
#include "GameClient/Action/eActionBufferKind.h"
#include "GameClient/Camera/CLogicCamera_cl.h"
#include "GameClient/Camera/CameraShake.h"
#include "GameClient/GameObject/Monster/CMonster.h"
#include "GameClient/GameObject/Character/CMoverEx.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/GameObject/HitResult.h"
#include "GameClient/Manager/COptionManager.h"
#include "Platform/Engine/VisGame_cl.h"
#include "Platform/Engine/VisTimer.h"
#include "Platform/GamePlugin/AnimationTriggerDetectorComponent.h"
#include "tests/Support/CharacterTables.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <optional>
#include <vector>

namespace
{
// A character that notes the kinds it carries out, the hits it reacts to and the user commands it runs.
class RecordingMover : public CMoverEx
{
public:
    // The kind is noted before the base runs, so the list also holds kinds that the base answers
    // with 0.
    int32_t ActionBufferProcess(tagACTION_BUFFER& entry) override
    {
        processed.push_back(entry.nKind);
        return CMoverEx::ActionBufferProcess(entry);
    }
    // The base reaction is not run. The hit is copied because the reference is not known to
    // outlive the call, and the tests read it after the entry is done.
    void DamageReaction(HitResult& hit) override { lastHit = hit; }
    // Passes the command on to the base after noting it, so a test can check both the arguments
    // and their effect, such as the turn speed.
    void ProcessUserCommand(int32_t command, int32_t a, int32_t b) override
    {
        commands.push_back({command, a, b});
        CMoverEx::ProcessUserCommand(command, a, b);
    }
    // Skill and yaw are read during the call because the damage frame sets them just for the
    // action: a test that looked afterwards would find the character's own values again.
    void ActionProcess(int16_t index) override
    {
        actions.push_back({index, GetCurSkillTableIdx(), GetYaw()});
        // As the next stage of an action does when the damage frame ends the current one.
        if (clearQueueInAction) ClearActionBuffer();
    }
    // When set, the queue is emptied from inside the work of an entry that came from it.
    bool clearQueueInAction = false;

    struct Command
    {
        int32_t command, a, b;
        bool operator==(const Command&) const = default;
    };
    struct Action
    {
        int16_t index;
        uint32_t skill;
        float yaw;
        bool operator==(const Action&) const = default;
    };
    std::vector<uint8_t> processed;
    // Empty until a hit arrives, which tells a missing reaction from one whose fields are zero.
    std::optional<HitResult> lastHit;
    std::vector<Command> commands;
    std::vector<Action> actions;
};

// Arguments are appended by the caller afterwards. Tests that pass the entry straight to
// ActionBufferProcess use a delay of -1, as no queue times it. The entry holds a bare pointer to
// the trigger, so the trigger must live until the entry has been carried out.
tagACTION_BUFFER DelayedEntry(uint8_t kind, float delay, ActionTrigger* trigger = nullptr)
{
    tagACTION_BUFFER entry;
    entry.nKind = kind;
    entry.fDelay = delay;
    entry.pTrigger = trigger;
    return entry;
}

class DelayedActionTest : public ::testing::Test
{
protected:
    // The game and its timer are global and outlive the fixture, so entities or a time step left
    // here would reach the next test.
    void TearDown() override
    {
        objects.DeleteAll();
        Vision::Game.FreeRemovedEntities();
        Vision::GetTimer()->SetTimeDifference(0.0f);
    }
    // One frame: the step has to be set before the think, which takes the elapsed time from the
    // global timer.
    void Think(float dt)
    {
        Vision::GetTimer()->SetTimeDifference(dt);
        mover.ThinkFunction();
    }

    CObjectMng objects;
    RecordingMover mover;
};

TEST_F(DelayedActionTest, OnlyTheOldestEntryIsTestedSoEntriesRunInPushOrder)
{
    mover.AddActionBuffer(DelayedEntry(ACT_TRAJECTORY_ON, 0.2f));
    mover.AddActionBuffer(DelayedEntry(ACT_TRAJECTORY_OFF, 0.1f));
    Think(0.15f);
    EXPECT_TRUE(mover.processed.empty()) << "the second is due but waits behind the first";
    // 0.25 s have now passed since both were pushed, so one think runs both. If the second delay
    // began only when the first entry left, it would stand at 0.05 of 0.1 s and still wait.
    Think(0.1f);
    EXPECT_EQ(mover.processed, (std::vector<uint8_t>{ACT_TRAJECTORY_ON, ACT_TRAJECTORY_OFF}));
    EXPECT_EQ(mover.GetActionBuffer().GetCount(), 0);
}

TEST_F(DelayedActionTest, AnEntryWithoutDelayWaitsForTheNextElapsedTime)
{
    mover.AddActionBuffer(DelayedEntry(ACT_TRAJECTORY_ON, 0.0f));
    // A frame in which no time passes does not run the entry, even though its delay is zero.
    Think(0.0f);
    EXPECT_TRUE(mover.processed.empty());
    Think(0.016f);
    EXPECT_EQ(mover.processed, (std::vector<uint8_t>{ACT_TRAJECTORY_ON}));
}

TEST_F(DelayedActionTest, TheDelaysRunOnTheCharactersOwnClock)
{
    mover.SetSpeedFactor(0.5f);
    mover.AddActionBuffer(DelayedEntry(ACT_TRAJECTORY_ON, 0.1f));
    Think(0.15f);
    EXPECT_TRUE(mover.processed.empty()) << "0.15 s at half speed is 0.075 s of the character's time";
    // Adds 0.05 s of the character's time, 0.125 s in total, which passes the delay of 0.1 s.
    // Measured in plain time the entry would already have run in the first think.
    Think(0.1f);
    EXPECT_EQ(mover.processed.size(), 1u);
}

TEST_F(DelayedActionTest, AHitEntryCarriesTheWhole86ByteRecordToTheHitReaction)
{
    // The record as the server sends it: little-endian, packed.
    uint8_t bytes[86] = {};
    // Writes as many bytes as the argument's type has, so the types are spelled out: a plain 5
    // would be an int and cover four bytes. memcpy also allows offsets such as 62 that are not
    // aligned for a float.
    const auto put = [&bytes](size_t offset, auto value) { std::memcpy(bytes + offset, &value, sizeof value); };
    // Four different bytes, so a swapped or shifted read would give another number.
    put(0, uint32_t{0x01020304});
    put(4, uint8_t{5});
    put(7, uint8_t{HitResult::kFlagCritical});
    put(8, int32_t{-1234});
    put(16, 90.5f);
    // The vector's x is at 20 and its z at 28; y, at 24, stays zero.
    put(20, 3.0f);
    put(28, 40.0f);
    put(32, uint32_t{0x1FF});
    put(61, uint8_t{2});
    put(62, 12.5f);
    put(79, uint8_t{1});
    put(81, 99.5f);
    // The last byte of the record, index 85 of 86, which a copy that is one byte short would miss.
    put(85, uint8_t{7});
    tagACTION_BUFFER entry = DelayedEntry(ACT_DAMAGE, -1.0f);
    ASSERT_TRUE(entry.AppendBytes(bytes, sizeof bytes));
    // nLength is the end while appending and the read position while processing, so it goes back
    // to 0 before the entry is handed over directly.
    entry.nLength = 0;

    EXPECT_EQ(mover.ActionBufferProcess(entry), 1);
    ASSERT_TRUE(mover.lastHit.has_value());
    const HitResult hit = *mover.lastHit;
    EXPECT_EQ(hit.dwAttackerID, 0x01020304u);
    EXPECT_EQ(hit.byReactionType, 5);
    EXPECT_EQ(hit.byDamageFlag, HitResult::kFlagCritical);
    EXPECT_EQ(hit.nDamage, -1234);
    EXPECT_EQ(hit.fHitYaw, 90.5f);
    EXPECT_EQ(hit.vExtraMove[0], 3.0f);
    EXPECT_EQ(hit.vExtraMove[2], 40.0f);
    EXPECT_EQ(hit.dwBattleMaterialID, 0x1FFu);
    EXPECT_EQ(hit.byDefenceType, 2);
    // The cast passes a copy, since EXPECT_EQ takes references and this field lies at offset 62 of
    // a packed record, where a float is not aligned.
    EXPECT_EQ(static_cast<float>(hit.fCurSuperArmorGage), 12.5f);
    EXPECT_EQ(hit.byReactionGate, 1);
    EXPECT_EQ(static_cast<float>(hit.fShownDamage), 99.5f);
    EXPECT_EQ(hit.byHitPart, 7);
    EXPECT_EQ(static_cast<int>(entry.nLength), 86) << "the read position moved past the record";
}

TEST_F(DelayedActionTest, KindsThisClassLeavesToTheCharacterClassesAnswerZero)
{
    // The braces turn enumerators and plain numbers into one type, which the list needs. 255 is
    // the highest value the one-byte kind can hold.
    for (const int kind : {int{ACT_BUFF_CANCEL}, int{ACT_DELAY_DAMAGE}, int{ACT_UI_INIT}, int{ACT_SCREEN_BLUR},
                           int{ACT_MOVING_INPUT}, 51, 255})
    {
        SCOPED_TRACE(int(kind));
        tagACTION_BUFFER entry = DelayedEntry(static_cast<uint8_t>(kind), -1.0f);
        EXPECT_EQ(mover.ActionBufferProcess(entry), 0);
    }
}

TEST_F(DelayedActionTest, TheDamageFrameRunsTheActionWithItsSkillAndYawAndBuildsTheScope)
{
    // The row for skill 3101 is built in place by the lambda, and the tables stay alive until the
    // test ends, past both frames.
    const Testing::CharacterTables tables{{.skills = {[]
                                                      {
                                                          tb_Skill skill;
                                                          skill.id = 3101;
                                                          return skill;
                                                      }()}}};
    // The detector collects the scope requests that are checked at the end, so it has to be
    // attached before the first frame runs.
    mover.AddComponent(new AnimationTriggerDetectorComponent("Character\\ActionData\\Test"));
    mover.SetCurSkillTableIdx(7);
    mover.SetDestYawMode(30.0f, 1);
    AttackJudgmentTrigger judgment;
    judgment.m_fScopeRange = 250.0f;
    // The arguments are appended in the order the handler reads them; 4 arrives as the action
    // index, 3101 as the skill and the float as the yaw. Each call builds a new entry because
    // processing moves the read position.
    const auto frame = [&](float yaw)
    {
        tagACTION_BUFFER entry = DelayedEntry(ACT_DAMAGE_FRAME, -1.0f, &judgment);
        entry.AppendInt16(4);
        entry.AppendInt32(3101);
        entry.AppendByte(0);
        entry.AppendByte(2);
        entry.AppendFloat(yaw);
        entry.nLength = 0;
        return mover.ActionBufferProcess(entry);
    };
    EXPECT_EQ(frame(120.0f), 1);
    EXPECT_EQ(frame(-1000.0f), 1);
    // The second row also shows that the 120 of the first frame did not stay on the character.
    EXPECT_EQ(mover.actions, (std::vector<RecordingMover::Action>{{4, 3101, 120.0f}, {4, 3101, 30.0f}}))
        << "the given yaw, then the character's own for -1000";
    EXPECT_EQ(mover.GetCurSkillTableIdx(), 7) << "the character's own skill comes back";
    EXPECT_EQ(mover.GetYaw(), 30.0f);
    const auto& scopes = mover.GetComponentOfType<AnimationTriggerDetectorComponent>()->GetScopeRequests();
    // One request for each of the two frames.
    ASSERT_EQ(scopes.size(), 2u);
    EXPECT_EQ(scopes[0].trigger, &judgment);
    EXPECT_EQ(scopes[0].range, 250.0f);
    EXPECT_FALSE(scopes[0].atBone);
}

TEST_F(DelayedActionTest, ADueEntryWhoseWorkClearsTheQueueIsStillCarriedOutWhole)
{
    mover.AddComponent(new AnimationTriggerDetectorComponent("Character\\ActionData\\Test"));
    mover.clearQueueInAction = true;
    AttackJudgmentTrigger judgment;
    judgment.m_fScopeRange = 120.0f;
    // This entry goes through the queue, so it keeps its appended length; the tests that call
    // ActionBufferProcess themselves rewind it first.
    tagACTION_BUFFER entry = DelayedEntry(ACT_DAMAGE_FRAME, 0.0f, &judgment);
    entry.AppendInt16(2);
    entry.AppendInt32(0);
    entry.AppendByte(1);
    entry.AppendByte(1);
    entry.AppendFloat(-1000.0f);
    mover.AddActionBuffer(entry);
    // The action empties the queue before the scope is built. Work that still read the entry from
    // its queue slot at that point would lose the trigger, and the checks on trigger and range
    // below would not hold.
    Think(0.016f);
    ASSERT_EQ(mover.actions.size(), 1u);
    const auto& scopes = mover.GetComponentOfType<AnimationTriggerDetectorComponent>()->GetScopeRequests();
    ASSERT_EQ(scopes.size(), 1u) << "the attack judgment builds its scope after the action cleared the queue";
    EXPECT_EQ(scopes[0].trigger, &judgment);
    EXPECT_EQ(scopes[0].range, 120.0f);
}

TEST_F(DelayedActionTest, AUserDataEntryRunsTheTriggersCommandWithItsValueAndDuration)
{
    UserDataTrigger trigger;
    // The first value becomes the command and the second its first argument.
    trigger.m_aValue = {18, 360};
    trigger.m_fStart = 0.25f;
    trigger.m_fEnd = 1.0f;
    tagACTION_BUFFER entry = DelayedEntry(ACT_USER_DATA, -1.0f, &trigger);
    EXPECT_EQ(mover.ActionBufferProcess(entry), 1);
    // The duration is 1.0 - 0.25 = 0.75 s and travels as the bit pattern of the float in an
    // integer argument; converting the number instead would give 0.
    EXPECT_EQ(mover.commands, (std::vector<RecordingMover::Command>{{18, 360, std::bit_cast<int32_t>(0.75f)}}));
    EXPECT_EQ(mover.Turn().GetSpeed(), 360.0f);
}

class CameraShakeEntryTest : public DelayedActionTest
{
protected:
    void SetUp() override
    {
        camera = CLogicCamera_cl::CreateMainCamera();
        // The player is made at the default position and the character is moved along x, so x
        // serves as the distance in the cases below.
        ASSERT_NE(objects.CreateStandAlonePlayer(hkvVec3(), "me"), nullptr);
        shake = camera->GetModifierAs<CameraShake>(CAMERA_MODIFIER_SHAKE);
        ASSERT_NE(shake, nullptr);
        // In order: period, amplitude, near distance and far distance.
        trigger.m_fValue = {0.05f, 10.0f, 100.0f, 300.0f};
        trigger.m_aValue = {CameraShake::kAxisZ};
        trigger.m_fStart = 0.5f;
        trigger.m_fEnd = 1.25f;
    }
    // The option belongs to a singleton and one test turns it off, so it is turned on again here.
    // The shake pointer comes from the camera and is not used after the camera is removed.
    void TearDown() override
    {
        COptionManager::GetInstance().SetCameraShake(1);
        CLogicCamera_cl::RemoveMainCamera();
        DelayedActionTest::TearDown();
    }
    // The amplitude the entry starts, or -1 when it starts no shake.
    float ShakeAt(float distance)
    {
        mover.SetPosition(hkvVec3(distance, 0.0f, 0.0f));
        // -1 is no amplitude a trigger here can give, so it survives only if the entry starts
        // nothing. Clearing the duration as well keeps the shake of an earlier call out of the
        // result.
        shake->m_fAmplitude = -1.0f;
        shake->m_fDuration = 0.0f;
        tagACTION_BUFFER entry = DelayedEntry(ACT_CAMERA_VIBRATE, -1.0f, &trigger);
        // The entry counts as carried out even when no shake starts.
        EXPECT_EQ(mover.ActionBufferProcess(entry), 1);
        return shake->m_fAmplitude;
    }

    CLogicCamera_cl* camera = nullptr;
    CameraShake* shake = nullptr;
    CameraShakingTrigger trigger;
};

TEST_F(CameraShakeEntryTest, TheAmplitudeIsFullWithinTheNearDistanceHalfWayBetweenAndNoneFromTheFar)
{
    const struct
    {
        // Between 100 and 300 the amplitude falls in a line: at 200 it is 10 * (300 - 200) / (300
        // - 100) = 5. At 300 it would be 0, and no shake is started at all, so -1 remains.
        float distance;
        float amplitude;
    } cases[] = {{50.0f, 10.0f}, {100.0f, 10.0f}, {200.0f, 5.0f}, {300.0f, -1.0f}, {450.0f, -1.0f}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.distance);
        EXPECT_FLOAT_EQ(ShakeAt(c.distance), c.amplitude);
    }
    // The last case started no shake, so one is started again for the remaining fields. The
    // duration is 1.25 - 0.5 = 0.75 s.
    ShakeAt(50.0f);
    EXPECT_EQ(shake->m_fPeriod, 0.05f);
    EXPECT_EQ(shake->m_iAxis, CameraShake::kAxisZ);
    EXPECT_FLOAT_EQ(shake->m_fDuration, 0.75f);
    EXPECT_TRUE(shake->IsShaking());
}

TEST_F(CameraShakeEntryTest, WithoutAFarDistanceBeyondTheNearOneOnlyTheNearDistanceShakes)
{
    // A far distance of 0 lies below the near one of 100 and leaves no range to fade over: full at
    // 100, nothing at 101.
    trigger.m_fValue[3] = 0.0f;
    EXPECT_EQ(ShakeAt(100.0f), 10.0f);
    EXPECT_EQ(ShakeAt(101.0f), -1.0f);
}

TEST_F(CameraShakeEntryTest, NoShakeWithoutANearDistanceOrWithTheOptionOff)
{
    // Without a near distance even distance 0 gives no shake, although the far distance is still
    // 300.
    trigger.m_fValue[2] = 0.0f;
    EXPECT_EQ(ShakeAt(0.0f), -1.0f);
    // The near distance is put back so that the option alone can stop the shake.
    trigger.m_fValue[2] = 100.0f;
    COptionManager::GetInstance().SetCameraShake(0);
    EXPECT_EQ(ShakeAt(0.0f), -1.0f);
}
} // namespace
