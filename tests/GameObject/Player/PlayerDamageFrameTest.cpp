// A player's and a monster's damage frame on the targets of the attack-target arrays: the battle music near the
// local player, the hit sound once a time step, the new target, the slow-downs, the record card's skills, the missing
// attack event; and the offline end skill of a buff.
#include "GameClient/Action/AttackJudgmentTrigger.h"
#include "GameClient/Action/CMySkillList.h"
#include "GameClient/Action/VActionResourceManager.h"
#include "GameClient/Action/VAnimationInfo.h"
#include "GameClient/Action/eActionBufferKind.h"
#include "GameClient/Core/CGeneral.h"
#include "GameClient/GameObject/World/CAkashicObject.h"
#include "GameClient/GameObject/Monster/CMonster.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/Manager/CParty.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/System/CircumstancesHandler.h"
#include "GameClient/System/GameWorldManager.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/AchievementToCharacterRecords.h"
#include "Platform/Engine/VChunkFile.h"
#include "Platform/Engine/VisFile.h"
#include "Platform/Engine/VisGame_cl.h"
#include "Platform/Engine/VisResourceSystem_cl.h"
#include "Platform/Engine/VisTimer.h"
#include "Platform/GamePlugin/AnimationTriggerDetectorComponent.h"
#include "Platform/GamePlugin/AttackTargets.h"
#include "Platform/GamePlugin/tagACTION_BUFFER.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/LocalPlayer.h"
#include "tests/Support/LogCapture.h"
#include "tests/Support/PeerSocket.h"
#include "tests/Support/TempDir.h"
#include "tools/ActionData/ActionDataFileWriter.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <filesystem>

namespace
{
constexpr uint32_t kDamageSkill = 3201;
constexpr uint32_t kRecordCardSkill = 3202;
constexpr uint32_t kMonsterRow = 100;
constexpr uint32_t kLocalId = 90;
constexpr uint32_t kMemberId = 91;
// Written into the judgment and read back from the target's queued hit sound, which shows that the
// value travels the whole way.
constexpr int32_t kMaterial = 3107;
// The number the action data gives the first judgment of its first action.
constexpr int32_t kJudgment = 1;
// The grabbing judgment stands second in the action, hence the 2.
constexpr int32_t kGrabJudgment = 2;
// The number the action data gives the judgment without hits, the third of "Attack01".
constexpr int16_t kTurnJudgment = 3;

// Two rows are enough: a plain skill for the ordinary hits, and one of kind 2 that sends the
// damage frame looking for a record card's object.
std::vector<tb_Skill> Skills()
{
    tb_Skill plain;
    plain.id = kDamageSkill;
    plain.maxTarget = 5; // at most five targets a judgment
    tb_Skill card;
    card.id = kRecordCardSkill;
    card.skillKind = 2;
    return {plain, card};
}

// The attack judgment of "Attack01": a hit sound's material, a slow-down of type 1 for 0.4 s at rate 0.5 on the
// target and a freeze of 0.2 s on the attacker.
VSmartPtr<ActionTrigger> Judgment()
{
    // The raw pointer is handed to the smart pointer at the return, which owns it from then on.
    auto* judgment = new AttackJudgmentTrigger;
    judgment->m_eKind = eTRIGGER_ATTACK_JUDGMENT;
    judgment->m_fEnd = 1.0f;
    judgment->m_fScopeRange = 300.0f;
    judgment->m_fScopeHeight = 300.0f;
    judgment->m_fScopeAngle = 360.0f;
    judgment->m_fDamageRate = 1.0f;
    // The hit's settings sit in an array by position: the sound's material at 1, the slow-down's
    // type, time and rate at 12 to 14, and the attacker's freeze at 15.
    judgment->m_aValue[1] = kMaterial;
    judgment->m_aValue[12] = 1;
    // The array holds 32-bit integers, so a float goes in by its bit pattern. A plain conversion
    // would cut 0.4 down to 0.
    judgment->m_aValue[13] = std::bit_cast<int32_t>(0.4f);
    judgment->m_aValue[14] = std::bit_cast<int32_t>(0.5f);
    judgment->m_aValue[15] = std::bit_cast<int32_t>(0.2f);
    return VSmartPtr<ActionTrigger>(judgment);
}

// A judgment without hits: its attack event only turns the attacker.
VSmartPtr<ActionTrigger> TurnJudgment()
{
    auto* judgment = new AttackJudgmentTrigger;
    judgment->m_eKind = eTRIGGER_ATTACK_JUDGMENT;
    judgment->m_fEnd = 1.0f;
    // Hit level 0 is what makes this a judgment without hits.
    judgment->m_nHitLevel = 0;
    return VSmartPtr<ActionTrigger>(judgment);
}

// A grabbing judgment that holds the player it hits at the attacker's "Jaw" bone.
VSmartPtr<ActionTrigger> GrabJudgment()
{
    auto* judgment = new AttackJudgmentTrigger;
    judgment->m_eKind = eTRIGGER_ATTACK_JUDGMENT;
    judgment->m_fEnd = 1.0f;
    // Type 7 is what makes the judgment a grab. The bone to hold the victim at is named in the
    // second text.
    judgment->m_nJudgmentType = 7;
    std::strncpy(judgment->m_aText[1].sz, "Jaw", sizeof judgment->m_aText[1].sz - 1);
    return VSmartPtr<ActionTrigger>(judgment);
}

// SetUp writes an action data file with the three judgments into a temporary directory and arms
// the attackers with it. A test then fills the global attack-target arrays, runs a damage frame
// and reads the result from the target's action buffer, the slow times and the music intensities.
// The timer, the party, the music state and the target arrays are global, so TearDown resets the
// first ones a later test depends on, and Targets clears the arrays before filling them.
class PlayerDamageFrameTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The directory has to be known before a mover is armed, because the detector finds its
        // action data by a path relative to it.
        Vision::File.AddDataDirectory(root.Path());
        Vision::ResourceSystem.RegisterResourceManager(&manager, VColorRef());
        VAnimationInfo attack;
        std::strncpy(attack.m_szName, "Attack01", sizeof attack.m_szName - 1);
        attack.m_fDuration = 1.0f;
        // The order matters: the judgments are numbered from 1 by their place here, which is what
        // kJudgment, kGrabJudgment and kTurnJudgment rely on.
        attack.m_aTriggers = {Judgment(), GrabJudgment(), TurnJudgment()};
        ActionDataFile data;
        data.actions = {attack};
        // The directories are created first, since the file is saved into them.
        std::filesystem::create_directories(root.File("Character/ActionData"));
        VChunkFile file;
        file.BeginWriting();
        WriteActionDataFile(file, data);
        ASSERT_TRUE(file.SaveAs(root.File("Character/ActionData/Test.adf")));
        me = &Testing::MakeLocalPlayer(objects, kLocalId);
        // The member is armed as it is made, so the action data must already be saved by now.
        member = Attacker(kMemberId);
        // Being in the party is what lets this player's hits on a monster stir the local player's
        // battle music.
        CParty::GetInstance().AddMember(SPartyInfo{.entry = 1, .memberId = kMemberId});
        monster = objects.CreateMonster(hkvVec3(0.0f, 50.0f, 0.0f), 500, kMonsterRow, nullptr, nullptr);
        ASSERT_NE(monster, nullptr);
        // Without a music cue no hit raises an intensity, so the cue is on for all tests but the
        // case that turns it off.
        circumstances().SetMusicCueMode(1);
        // The time stands still until a test moves it, so two frames in a row fall into the same
        // time step.
        Vision::GetTimer()->SetTime(10.0f);
    }
    void TearDown() override
    {
        // The music state, the party and the test-client switch belong to singletons. Left as a
        // test set them, they would change the outcome of later tests.
        circumstances().SetMusicCueMode(0);
        circumstances().SetSituation(CircumstancesHandler::kSituationNormal);
        circumstances().ResetBattleIntensities();
        CParty::GetInstance().DeleteParty();
        CGeneral::GetInstance()->m_iTestClient = 0;
        objects.DeleteAll();
        objects.DestroyMyPlayer();
        Vision::Game.FreeRemovedEntities();
        // The resource system was given the address of a fixture member, so it must let go of it
        // before that member is destroyed.
        Vision::ResourceSystem.UnregisterResourceManager(&manager);
        manager.UnloadAll();
        Vision::File.RemoveDataDirectory(root.Path());
    }

    static CircumstancesHandler& circumstances() { return GameWorldManager::GetInstance().GetCircumstancesHandler(); }

    // A player playing "Attack01" of the test action data.
    VSmartPtr<CPlayer> Attacker(uint32_t id)
    {
        // This player is not made by the object manager. The smart pointer returned here is what
        // keeps it alive.
        VSmartPtr<CPlayer> player = new CPlayer();
        player->InitPlayer(id, u"Someone", 1);
        Arm(*player);
        return player;
    }
    static void Arm(CMoverEx& mover)
    {
        // A detector the mover already has is taken off first, so that a lookup by type finds the
        // one with the test's action data.
        mover.RemoveComponent(mover.GetComponentOfType<AnimationTriggerDetectorComponent>());
        // The name carries backslashes and no extension, and still leads to the file saved as
        // Character/ActionData/Test.adf.
        auto* detector = new AnimationTriggerDetectorComponent("Character\\ActionData\\Test");
        // Selects "Attack01", the one action in the file, so that its three judgments can be found
        // by number.
        detector->RefreshEvents("Attack01");
        mover.AddComponent(detector);
    }
    static void Targets(std::initializer_list<uint32_t> ids)
    {
        // Clearing first keeps targets of an earlier call from staying behind a shorter list. With
        // an empty list, clearing is all that happens.
        CMySkillList::ClearAttackTargetArrays();
        int32_t at = 0;
        for (const uint32_t id : ids)
            CMySkillList::SetAttackTarget(at++, id, 0, 0);
    }
    // Counts the hit sounds still waiting in the mover's action buffer. Nothing in these tests
    // runs the queue down, so the count adds up over the frames.
    static int32_t HitSounds(CMover& mover)
    {
        int32_t sounds = 0;
        ActionBufferQueue& queue = mover.GetActionBuffer();
        // The queue is a ring read from its head. The sum is an int, and the cast brings it back
        // to a byte: head 250 and i 10 give index 4.
        for (uint8_t i = 0; i < queue.GetCount(); ++i)
            if (queue.GetEntry(static_cast<uint8_t>(queue.GetHead() + i)).nKind == ACT_HIT_SOUND) ++sounds;
        return sounds;
    }

    Testing::TempDir root;
    const Testing::CharacterTables tables{{.monsters = {Testing::MonsterRow(kMonsterRow)}, .skills = Skills()}};
    VActionResourceManager manager;
    CObjectMng objects;
    CPlayer* me = nullptr;
    VSmartPtr<CPlayer> member;
    CMonster* monster = nullptr;
    Testing::LogCapture log;
};

TEST_F(PlayerDamageFrameTest, APartyMembersHitOnAMonsterStirsTheBattleMusicWithin3000Units)
{
    struct Case
    {
        const char* name;
        float distance;
        bool local;
        float intensity;
    };
    // The range includes its end: 3000 still counts and 3001 no longer does.
    const Case cases[] = {
        {"the local player", 0.0f, true, 6.0f},
        {"a party member at 3000", 3000.0f, false, 6.0f},
        {"a party member at 3001", 3001.0f, false, 0.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Without the reset the 6 of the case before would still stand when the last case expects
        // 0.
        circumstances().ResetBattleIntensities();
        member->SetPosition(hkvVec3(c.distance, 0.0f, 0.0f));
        CPlayer& attacker = c.local ? *me : *member;
        // SetUp arms the party member but not the local player, which would otherwise have no
        // attack event to find.
        if (c.local) Arm(attacker);
        Targets({monster->GetID()});
        // The 1 after the judgment goes with the single id in the target arrays. The test without
        // targets passes 0 there.
        attacker.ApplySkillDamageFrame(kDamageSkill, kJudgment, 1, attacker.GetPosition(), 0.0f, 0, 0);
        EXPECT_FLOAT_EQ(circumstances().GetBattleIntensity(CircumstancesHandler::kBattleMonsters), c.intensity);
        EXPECT_FLOAT_EQ(circumstances().GetBattleIntensity(CircumstancesHandler::kBattlePlayers), 0.0f);
    }
}

TEST_F(PlayerDamageFrameTest, AHitOnTheLocalPlayerStirsThePlayerBattleUnlessBoundOrWithoutAMusicCue)
{
    // The stranger is in no party and stands 9000 units off. Neither matters when the local player
    // is the one who is hit.
    VSmartPtr<CPlayer> stranger = Attacker(95);
    stranger->SetPosition(hkvVec3(9000.0f, 0.0f, 0.0f));
    struct Case
    {
        const char* name;
        int32_t cueMode;
        int32_t situation;
        float intensity;
    };
    const Case cases[] = {
        {"a music cue", 1, CircumstancesHandler::kSituationNormal, 6.0f},
        {"bound", 1, CircumstancesHandler::kSituationBound, 0.0f},
        {"in a safe area", 1, CircumstancesHandler::kSituationSafeArea, 0.0f},
        {"no music cue", 0, CircumstancesHandler::kSituationNormal, 0.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The intensities, the cue and the situation are all set anew, so a case does not depend
        // on the one before it.
        circumstances().ResetBattleIntensities();
        circumstances().SetMusicCueMode(c.cueMode);
        circumstances().SetSituation(c.situation);
        Targets({kLocalId});
        stranger->ApplySkillDamageFrame(kDamageSkill, kJudgment, 1, stranger->GetPosition(), 0.0f, 0, 0);
        EXPECT_FLOAT_EQ(circumstances().GetBattleIntensity(CircumstancesHandler::kBattlePlayers), c.intensity);
    }
}

TEST_F(PlayerDamageFrameTest, TheFirstTargetHearsTheHitOnceATimeStepAndBecomesTheAttackersTarget)
{
    Targets({monster->GetID()});
    member->ApplySkillDamageFrame(kDamageSkill, kJudgment, 1, member->GetPosition(), 0.0f, 0, 0);
    ASSERT_EQ(HitSounds(*monster), 1);
    uint8_t at = 0;
    tagACTION_BUFFER* sound = monster->GetActionBuffer().FindKind(ACT_HIT_SOUND, at);
    ASSERT_NE(sound, nullptr);
    int32_t material = 0;
    sound->nLength = 0; // read from the start, as the queue does when the entry falls due
    ASSERT_TRUE(sound->ReadInt32(material));
    EXPECT_EQ(material, kMaterial);
    EXPECT_EQ(member->GetTargetID(), monster->GetID());
    // The timer still says 10.0, so the second frame must add no sound. At 10.5 the third one
    // does.
    member->ApplySkillDamageFrame(kDamageSkill, kJudgment, 1, member->GetPosition(), 0.0f, 0, 0);
    EXPECT_EQ(HitSounds(*monster), 1) << "the same time step";
    Vision::GetTimer()->SetTime(10.5f);
    member->ApplySkillDamageFrame(kDamageSkill, kJudgment, 1, member->GetPosition(), 0.0f, 0, 0);
    EXPECT_EQ(HitSounds(*monster), 2);
}

TEST_F(PlayerDamageFrameTest, AnImmuneTargetIsNotTakenAsTheNewTarget)
{
    // Defense type 3 makes the monster immune. The rest matches the test before, where the same
    // hit did make it the target.
    monster->SetDefenseType(3);
    Targets({monster->GetID()});
    member->ApplySkillDamageFrame(kDamageSkill, kJudgment, 1, member->GetPosition(), 0.0f, 0, 0);
    EXPECT_NE(member->GetTargetID(), monster->GetID());
}

TEST_F(PlayerDamageFrameTest, AHitSlowsTheTargetAndFreezesTheAttacker)
{
    Targets({monster->GetID()});
    member->ApplySkillDamageFrame(kDamageSkill, kJudgment, 1, member->GetPosition(), 0.0f, 0, 0);
    EXPECT_FLOAT_EQ(monster->GetSlowTime(), 0.4f * 1.0f) << "slow type 1 keeps the whole time";
    EXPECT_FLOAT_EQ(monster->GetSlowRate(), 0.5f);
    // The attacker's 0.2 comes from its own entry in the judgment and has nothing to do with the
    // target's 0.4.
    EXPECT_FLOAT_EQ(member->GetSlowTime(), 0.2f);
}

TEST_F(PlayerDamageFrameTest, AFrameWithoutTargetsFreezesNobody)
{
    Targets({});
    // The judgment still carries its 0.2 s freeze, but with nobody hit it must not be applied.
    member->ApplySkillDamageFrame(kDamageSkill, kJudgment, 0, member->GetPosition(), 0.0f, 0, 0);
    EXPECT_FLOAT_EQ(member->GetSlowTime(), 0.0f);
}

TEST_F(PlayerDamageFrameTest, AMissingEventOrRecordCardIsLoggedAndAppliesNothing)
{
    Targets({monster->GetID()});
    // The action has three judgments, so number 4 finds none.
    member->ApplySkillDamageFrame(kDamageSkill, 4, 1, member->GetPosition(), 0.0f, 0, 0);
    EXPECT_TRUE(log.Contains("ApplySkillDamageFrame>> ActionEvent not found. (4)"));
    // A skill of kind 2 needs a record card's object. None exists here, and the log names the
    // skill and the number that was looked for.
    member->ApplySkillDamageFrame(kRecordCardSkill, 0, 1, member->GetPosition(), 0.0f, 0, 0);
    EXPECT_TRUE(log.Contains("Not found akashic object! (3202 / 0)"));
    EXPECT_EQ(HitSounds(*monster), 0);
    member->ApplySkillDamageFrame(9999, 0, 1, member->GetPosition(), 0.0f, 0, 0);
    EXPECT_EQ(HitSounds(*monster), 0) << "a skill without its row";
}

TEST_F(PlayerDamageFrameTest, ABuffsEndSkillIsJudgedHereOnlyOffline)
{
    const auto* judgment = member->ActionData().GetAttackEvent(*member, 0);
    ASSERT_NE(judgment, nullptr);
    Targets({monster->GetID()});
    // The test-client switch is off, so the call must end without judging anything. The target set
    // above has to survive it.
    member->ClearBuffProcess(kDamageSkill, judgment, monster->GetPosition());
    EXPECT_EQ(HitSounds(*monster), 0) << "the server's business online";
    EXPECT_EQ(g_dwAttackTarget[0], monster->GetID()) << "the arrays are left alone";
}
} // namespace

namespace
{
TEST_F(PlayerDamageFrameTest, OfflineABuffsEndSkillHitsTheMonstersAroundAndTheirFirstBecomesTheTarget)
{
    // The test client has no server to judge the hit, so the client does it itself from here on.
    CGeneral::GetInstance()->m_iTestClient = 1;
    const auto* judgment = member->ActionData().GetAttackEvent(*member, 0);
    ASSERT_NE(judgment, nullptr);
    // Attacker and monster share one place, well inside the judgment's range of 300, while the
    // local player is moved far outside it.
    member->SetPosition(monster->GetPosition());
    me->SetPosition(hkvVec3(5000.0f, 0.0f, 0.0f));
    // Targets is not called in this test: the judgment has to find the monster and enter it in the
    // arrays before the damage frame runs.
    member->ClearBuffProcess(kDamageSkill, judgment, monster->GetPosition());
    EXPECT_EQ(g_dwAttackTarget[0], monster->GetID());
    EXPECT_EQ(member->GetTargetID(), monster->GetID());
    // One monster was hit, so the combo counts 1.
    EXPECT_EQ(member->Cast().GetComboCount(), 1);
    EXPECT_EQ(HitSounds(*monster), 1) << "the damage frame ran";
}
} // namespace

namespace
{
TEST_F(PlayerDamageFrameTest, AMonstersHitOnTheLocalPlayerIsHeardAfterTheHitTimeAndStirsTheMonsterBattle)
{
    // A monster made by the manager lacks the test's action data until it is armed here.
    Arm(*monster);
    Targets({kLocalId});
    monster->ApplySkillDamageFrame(kDamageSkill, kJudgment, 1, monster->GetPosition(), 0.0f, 0, 0);
    uint8_t at = 0;
    const tagACTION_BUFFER* sound = me->GetActionBuffer().FindKind(ACT_HIT_SOUND, at);
    ASSERT_NE(sound, nullptr);
    EXPECT_GE(float{sound->fDelay}, 0.0f); // copied out: the entry is packed
    // The local player is the target as in the stranger's case, but the attacker is a monster, so
    // the hit counts for the battle with monsters.
    EXPECT_FLOAT_EQ(circumstances().GetBattleIntensity(CircumstancesHandler::kBattleMonsters), 6.0f);
    EXPECT_FLOAT_EQ(me->GetSlowTime(), 0.4f);
    EXPECT_FLOAT_EQ(monster->GetSlowTime(), 0.2f) << "the monster's freeze";
}

TEST_F(PlayerDamageFrameTest, AMonstersFrameWithoutItsRowEventOrOwnerIsLoggedAndEnds)
{
    Arm(*monster);
    Targets({kLocalId});
    // The judgment number is a good one, so the missing skill row alone ends the frame. The next
    // call turns this round, with a known skill and the unknown event 7.
    monster->ApplySkillDamageFrame(9999, kJudgment, 1, monster->GetPosition(), 0.0f, 0, 0);
    EXPECT_TRUE(log.Contains("ApplySkillDamageFrame>> Not found skill table. (9999)"));
    monster->ApplySkillDamageFrame(kDamageSkill, 7, 1, monster->GetPosition(), 0.0f, 0, 0);
    EXPECT_TRUE(log.Contains("ApplySkillDamageFrame>> Not found action event. (7)"));
    EXPECT_EQ(HitSounds(*me), 0);
}

TEST_F(PlayerDamageFrameTest, AGrabbingJudgmentHoldsThePlayerItHitsAndStunsIt)
{
    // The model is written into the data directory first, because SetMesh reads it from there.
    root.Write("Character/Held.model", "bone Spine 0 0 100\n");
    ASSERT_TRUE(me->SetMesh("Character/Held.model"));
    Arm(*monster);
    Targets({kLocalId});
    // The ordinary judgment comes first to show that a grab depends on the judgment's type and not
    // on any hit by a monster.
    monster->ApplySkillDamageFrame(kDamageSkill, kJudgment, 1, monster->GetPosition(), 0.0f, 0, 0);
    EXPECT_EQ(monster->Grab().GetAttachVictim(), nullptr) << "an ordinary judgment grabs nobody";
    monster->ApplySkillDamageFrame(kDamageSkill, kGrabJudgment, 1, monster->GetPosition(), 0.0f, 0, 0);
    // The hold is kept on both sides, the attacker knowing its victim and the victim its attacker.
    // Releasing it from the victim must clear the attacker's side too.
    EXPECT_EQ(monster->Grab().GetAttachVictim(), me);
    EXPECT_EQ(me->Grab().GetAttachAttacker(), monster);
    EXPECT_TRUE(me->Grab().IsInGrab());
    EXPECT_EQ(me->GetMotionType(), eMotion_Stun);
    me->Grab().ReleaseAttachToAttacker();
    EXPECT_EQ(monster->Grab().GetAttachVictim(), nullptr);
}

TEST_F(PlayerDamageFrameTest, ACardSummonsHitLandsForItsOwnerAndWithoutAnOwnerNothingHappens)
{
    // The summon starts without an owner. It is armed and has a target, so the owner is all that
    // is missing for the first frame.
    VSmartPtr<CAkashicObject> summon = new CAkashicObject();
    Arm(*summon);
    Targets({monster->GetID()});
    summon->ApplySkillDamageFrame(kDamageSkill, kJudgment, 1, summon->GetPosition(), 0.0f, 0, 0);
    EXPECT_EQ(HitSounds(*monster), 0) << "a summon whose owner has gone";
    EXPECT_FLOAT_EQ(monster->GetSlowTime(), 0.0f);

    // The owner is named by id. From here on the summon's hits land for the local player.
    summon->Summons().SetRecordCardHolderID(kLocalId);
    summon->ApplySkillDamageFrame(kDamageSkill, 7, 1, summon->GetPosition(), 0.0f, 0, 0);
    EXPECT_TRUE(log.Contains("ApplySkillDamageFrame>> Not found action event. (7)"));
    summon->ApplySkillDamageFrame(kDamageSkill, kJudgment, 1, summon->GetPosition(), 0.0f, 0, 0);
    // The time has not moved since the frame without an owner, so that frame cannot have used up
    // the step's one sound.
    EXPECT_EQ(HitSounds(*monster), 1);
    EXPECT_FLOAT_EQ(monster->GetSlowTime(), 0.4f);
    EXPECT_FLOAT_EQ(summon->GetSlowTime(), 0.2f) << "the summon's freeze";
    summon->ApplySkillDamageFrame(kDamageSkill, kJudgment, 1, summon->GetPosition(), 0.0f, 0, 0);
    EXPECT_EQ(HitSounds(*monster), 1) << "the same time step";
}
} // namespace

namespace
{
TEST_F(PlayerDamageFrameTest, OfflineACardSummonsOwnAttackEventHitsForItsOwnerAndAComboCardCountsTheHits)
{
    // Offline the summon's own attack event finds its targets itself, so this test does not call
    // Targets either.
    CGeneral::GetInstance()->m_iTestClient = 1;
    VSmartPtr<CAkashicObject> summon = new CAkashicObject();
    Arm(*summon);
    summon->SetPosition(monster->GetPosition());
    me->SetPosition(hkvVec3(5000.0f, 0.0f, 0.0f));
    // ActionProcess is given a judgment number alone. The skill it hits with comes from the
    // current action set here.
    summon->CurrentAction().SetCurAction(GameTableManager::GetInstance()->FindSkill(kDamageSkill));
    tb_Akashic_Records record;
    record.f6_10[0] = 1;
    record.f19 = 1;
    summon->SetRecord(&record);
    // Nothing may happen without an owner, although the summon stands on the monster with its
    // skill and record set.
    summon->ActionProcess(kJudgment);
    EXPECT_EQ(HitSounds(*monster), 0) << "a summon whose owner has gone";

    summon->Summons().SetRecordCardHolderID(kLocalId);
    summon->ActionProcess(kJudgment);
    EXPECT_EQ(g_dwAttackTarget[0], monster->GetID());
    EXPECT_EQ(summon->GetTargetID(), monster->GetID());
    EXPECT_EQ(me->Cast().GetComboCount(), 1) << "a combo card's hit counts for the local player";
    // The sound of this hit shows again that the call without an owner left the time step unused.
    EXPECT_EQ(HitSounds(*monster), 1) << "the summon's own damage frame ran";

    const auto* judgment = summon->ActionData().GetAttackEvent(*summon, 0);
    ASSERT_NE(judgment, nullptr);
    summon->ClearBuffProcess(0, judgment, monster->GetPosition());
    EXPECT_EQ(me->Cast().GetComboCount(), 1) << "no skill, no judgment";
    // The combo is checked here and not the sound, as the time step has already had its hit sound.
    // It goes from 1 to 2.
    summon->ClearBuffProcess(kDamageSkill, judgment, monster->GetPosition());
    EXPECT_EQ(me->Cast().GetComboCount(), 2) << "a buff's end skill is judged at its place and hits for the owner too";
}
} // namespace

namespace
{
// Online, the local player's own attack event without hits tells the server only of a turn: once per new yaw,
// and not when the server already heard that yaw from the last attack turn or the last movement report.
class LocalPlayerTurnReportTest : public PlayerDamageFrameTest
{
protected:
    void SetUp() override
    {
        // The base builds the players and the action data first, and the connection is then added
        // on top.
        PlayerDamageFrameTest::SetUp();
        CGeneral::GetInstance()->m_iTestClient = 0;
        // The packet parser's socket is shared by the whole program. It is joined to the test's
        // peer so that what the client sends can be read back.
        ASSERT_TRUE(Testing::ConnectToPeer(CPacketParser::GetInstance().GetSocket(), peer));
    }
    void TearDown() override
    {
        // The shared socket is given back while the peer, a member of this fixture, still exists.
        Testing::GiveBackSocket(CPacketParser::GetInstance().GetSocket());
        PlayerDamageFrameTest::TearDown();
    }
    // Counts the turn messages, main 6 and sub 71, sent since the last call. The cases rely on a
    // read message not being counted again, as they expect 0 right after a 1.
    size_t TurnReports()
    {
        size_t turns = 0;
        CQMSocket& socket = CPacketParser::GetInstance().GetSocket();
        for (const Testing::PeerMessage& message : Testing::SentBeforeMarker(socket, peer))
            turns += message.Main() == 6 && message.Sub() == 71 ? 1 : 0;
        return turns;
    }
    Testing::ProtocolPeer peer;
};

TEST_F(LocalPlayerTurnReportTest, AnAttackTurnIsReportedOnlyForAYawNeitherTheLastTurnNorTheLastMoveReportTold)
{
    // The base fixture keeps the local player as a CPlayer pointer. The cast holds because
    // MakeLocalPlayer made a CMyPlayer.
    auto& player = static_cast<CMyPlayer&>(*me);
    Arm(player);
    player.SetCurSkillTableIdx(kDamageSkill);
    struct Case
    {
        const char* name;
        float yaw;
        int16_t movementYaw;
        size_t turns;
    };
    // The movement report last told the server of yaw 90 (its stop report).
    const Case cases[] = {
        {"facing the way the player last moved", 90.4f, 90, 0},
        {"turned away from it", 135.0f, 90, 1},
        {"the same yaw again", 135.7f, 90, 0},
        {"back to the moved yaw", 90.0f, 90, 0},
        {"a new yaw after a new stop report", 200.0f, 200, 0},
        {"a yaw neither told", 10.0f, 200, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The movement's yaw is set before the event, since the event compares the player's new
        // yaw with it.
        player.MoveReport().SentStop(c.movementYaw, 0);
        player.SetOrientationYaw(c.yaw);
        // The event counts as handled whether or not a report goes out, so the result is true in
        // all cases.
        EXPECT_TRUE(player.ProcessAttackEvent(kTurnJudgment));
        EXPECT_EQ(TurnReports(), c.turns);
    }
    player.SetCurSkillTableIdx(0);
}
} // namespace
