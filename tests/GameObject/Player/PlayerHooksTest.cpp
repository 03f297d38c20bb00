// A player's own steps and hooks: the class resources shared by every player of a class, the abilities set at
// creation, the arena's enemies, dying and reviving, the combo counts, the delayed actions that wait, the level-up
// flash, the reaction-skill windows, evade, roll and dash, gestures, picking, the class stance, footsteps and the
// cut-scene double's animations.
#include "GameClient/Core/CGeneral.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/GameObject/Player/PlayerClassResources.h"
#include "GameClient/GameObject/EntityAnimation.h"
#include "GameClient/GameObject/IObjectPresentationHost.h"
#include "GameClient/GameObject/Character/MeshAttachmentManager.h"
#include "GameClient/GameObject/Character/MotionType.h"
#include "GameClient/GameObject/ObjectIdentity.h"
#include "GameClient/Manager/CParty.h"
#include "GameClient/Manager/WorldResourceHandler.h"
#include "GameClient/Network/Records/CharacterRecords.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/System/GameWorldManager.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/MakeToModeRecords.h"
#include "GameClient/Table/TableRecords.h"
#include "Platform/Engine/VDynamicMesh.h"
#include "Platform/Engine/VisAnimConfig_cl.h"
#include "Platform/Engine/VisBaseEntity_cl.h"
#include "Platform/Engine/VisFile.h"
#include "Platform/Engine/VisTimer.h"
#include "Platform/GamePlugin/CEquipItem.h"
#include "Platform/GamePlugin/VCharacterParticleComponent.h"
#include "Platform/GamePlugin/VEventBox.h"
#include "Platform/GamePlugin/VGamePlugInSceneManager.h"
#include "Platform/GamePlugin/tagACTION_BUFFER.h"
#include "Platform/OS/Random.h"
#include "Platform/Physics/VisCollisionToolkit.h"
#include "Platform/Sound/VFmodEvent.h"
#include "Platform/Sound/VFmodManager.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/LocalPlayer.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
using Testing::kWarriorRow;
constexpr uint16_t kClosedClassRow = 2000;
constexpr uint16_t kClassBodyPart = 501;
constexpr uint16_t kClassHeadPart = 502;
constexpr uint16_t kSingleGesture = 7;
constexpr uint16_t kLoopGesture = 8;
constexpr uint8_t kStepSoundRow = 3;
constexpr uint8_t kStepDustRow = 4;
constexpr uint16_t kWarriorHitEffect = 123;
constexpr uint16_t kWarriorOverheadHeight = 185;

tb_Character_Parts ClassPart(uint16_t id, const std::u16string& model, const std::u16string& animation)
{
    tb_Character_Parts row;
    row.id = id;
    row.modelFile = model;
    row.animationFile = animation;
    return row;
}

// The rows below use mode 1 with the first name alone for a gesture that becomes one motion, and
// mode 2 with a start, a loop and an end name for a looping gesture.
tb_Gesture Gesture(uint16_t id, uint32_t mode, std::array<std::u16string, 3> names)
{
    tb_Gesture row;
    row.id = id;
    row.playMode = mode;
    for (size_t i = 0; i < names.size(); ++i)
        row.animationNames[i] = names[i];
    return row;
}

// The rows refer to one another by id: the warrior names its body and head parts, its step sound
// row and its dust row. An id changed on one side has to change on the other, or the lookups in
// the tests below find nothing.
Testing::CharacterTableRows HookRows()
{
    tb_Character_Info warrior;
    warrior.id = kWarriorRow;
    warrior.classOpen = 1;
    // Part numbers count from 1 in the lookups: the body is asked for as part 1 and the head as
    // part 2. A 0 means that the slot has no part, which the preload test reads back as an empty
    // mesh for part 3.
    warrior.defaultParts = {kClassBodyPart, kClassHeadPart, 0, 0, 0, 0, 0, 0, 0};
    warrior.cutsceneModel = u"Char/Double";
    warrior.linkEffectScale = 1.5f;
    warrior.linkEffectOffsetZ = 40;
    warrior.overheadHeight = kWarriorOverheadHeight;
    warrior.defaultHitEffectId = kWarriorHitEffect;
    warrior.footstepSoundRow = kStepSoundRow;
    warrior.footstepEffectRow = kStepDustRow;
    // classOpen is left unset although the row names a body part that exists. The empty mesh
    // expected for class 2 therefore comes from the class being closed and not from a missing
    // part.
    tb_Character_Info closed;
    closed.id = kClosedClassRow;
    closed.defaultParts = {kClassBodyPart, 0, 0, 0, 0, 0, 0, 0, 0};
    Testing::CharacterTableRows rows;
    rows.characters = {warrior, closed};
    rows.characterParts = {ClassPart(kClassBodyPart, u"Char/Body", u"Char/BodyAnim"),
                           ClassPart(kClassHeadPart, u"Char/Head", u"Char/HeadAnim")};
    rows.gestures = {Gesture(kSingleGesture, 1, {u"B_Stand", u"", u""}),
                     Gesture(kLoopGesture, 2, {u"G_Start", u"G_Loop", u"G_End"})};
    tb_SFX_GroundMaterial step;
    step.id = kStepSoundRow;
    step.soundEvent = u"PC/Step";
    // The footstep test reads this value back as the volume of the step's sound.
    step.f3 = 0.7f;
    rows.groundSounds = {step};
    tb_VFX_GroundMaterial dust;
    dust.id = kStepDustRow;
    // Index 8 is the ninth entry, the highest one that a ground material number reaches after the
    // cap checked in the footstep test.
    dust.effectFiles[8] = u"FXs/Dust9.vpfx";
    rows.groundEffects = {dust};
    return rows;
}

// Gives each test its own tables, temporary data directory and object manager, while the managers
// reached through GetInstance and the static world kind are shared by the whole process. SetUp and
// TearDown put that shared state back, because a world kind, a party, an event box or an offline
// flag left behind would change the outcome of the tests that follow. A test starts in a district
// and calls EnterMaze when it needs a maze.
class PlayerHooksTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The class resources load once per process: an earlier test's world load may have loaded them.
        PlayerClassResources::ReleaseCharacterClassResources();
        // The two parts are given different files on purpose. The body has a plain and a _District
        // animation file, so the world kind decides which one is used. The head has just an .xml
        // list without a district variant, so it has animations in a maze and none in a district.
        files.Write("Char/Body.model", "surface skin\n");
        files.Write("Char/BodyAnim.Anim", "");
        files.Write("Char/BodyAnim_District.Anim", "");
        files.Write("Char/HeadAnim.xml", "");
        files.Write("Char/Double.model", "surface body\n");
        // The table rows hold relative names such as Char/Body, which are found through this
        // directory. The registration is global, so TearDown takes it out again before the
        // temporary directory member is destroyed.
        Vision::File.AddDataDirectory(files.Path());
        CGeneral::GetInstance()->m_uiOpenClassBits = 0;
        GameWorldManager::s_currentWorldKind = GameWorldManager::kDistrict;
    }
    void TearDown() override
    {
        PlayerClassResources::ReleaseCharacterClassResources();
        Vision::File.RemoveDataDirectory(files.Path());
        CGeneral::GetInstance()->m_uiOpenClassBits = 0;
        CGeneral::GetInstance()->m_iTestClient = 0;
        GameWorldManager::s_currentWorldKind = 0;
        WorldResourceHandler::GetInstance().m_mazeKind = 0;
        VGamePlugInSceneManager::GetInstance().Reset();
        CParty::GetInstance().DeleteParty();
        objects.SetPvPFlag(0);
        objects.DeleteAll();
        objects.DestroyMyPlayer();
    }

    // Ids count up from 501, so several players in one test stay distinct. The warrior's row is
    // set whatever the class id, which means that Player(3) and Player(4) also carry a row. A test
    // that needs a player without one passes nullptr to SetCharacterInfo afterwards or builds the
    // CPlayer itself.
    VSmartPtr<CPlayer> Player(uint8_t classId = 1)
    {
        VSmartPtr<CPlayer> player = new CPlayer();
        player->InitPlayer(++m_nextId, u"Someone", classId);
        player->SetCharacterInfo(GameTableManager::GetInstance()->FindCharacterInfo(kWarriorRow));
        player->RegisterAnimations();
        return player;
    }

    // The current maze is kept in several places that have to agree: the row in the maze table,
    // the world kind and the resource handler's maze kind. The row is replaced before ChangeMaze
    // is given its id. The id stays 30001 on repeated calls, so a test can go through several maze
    // kinds one after another.
    void EnterMaze(int32_t mazeType)
    {
        tables.ReplaceTable("tb_Maze_Info",
                            std::vector<tb_Maze_Info>{{.id = kMazeId, .kind = static_cast<uint8_t>(mazeType)}});
        GameWorldManager::GetInstance().ChangeMaze(kMazeId);
        GameWorldManager::s_currentWorldKind = GameWorldManager::kMaze;
        WorldResourceHandler::GetInstance().m_mazeKind = mazeType;
    }

    // Members are built in this order and destroyed in reverse, so the tables and the files
    // outlive the object manager and the players it holds.
    Testing::CharacterTables tables{HookRows()};
    Testing::TempDir files;
    CObjectMng objects;
    static constexpr uint16_t kMazeId = 30001;
    uint32_t m_nextId = 500;
};

TEST_F(PlayerHooksTest, TheClassResourcesLoadOncePerProcessByTheWorldKindAndAgainAfterTheRelease)
{
    // This preload runs in the district that SetUp chose, so the _District animation file must win
    // for the body although the plain one exists as well.
    ASSERT_TRUE(PlayerClassResources::PreloadCharacterClassResources(false));
    const PlayerClassResources::ClassPartResources body = PlayerClassResources::GetClassPartResources(1, 1);
    EXPECT_EQ(body.mesh, "Char/Body.model");
    EXPECT_EQ(body.animations, "Char/BodyAnim_District.Anim");
    // The transition name is built from the model name Char/Body and not from the animation name
    // Char/BodyAnim. No such file is written by the fixture, so the name is expected without the
    // file being there.
    EXPECT_EQ(body.transitions, "Char/Body_District.vTransition");
    const PlayerClassResources::ClassPartResources head = PlayerClassResources::GetClassPartResources(1, 2);
    EXPECT_EQ(head.animations, "") << "no district animations and no list of that name";
    EXPECT_EQ(head.transitions, "") << "no transition table without a set";
    EXPECT_EQ(PlayerClassResources::GetClassPartResources(1, 3).mesh, "") << "a part id of 0";
    EXPECT_EQ(PlayerClassResources::GetClassPartResources(2, 1).mesh, "") << "a closed class";

    // The world changes between the two preloads so that a second load would show: in a maze it
    // would pick Char/BodyAnim.Anim. The district name still being there proves that the first
    // result was kept, and that a release is needed before a new world kind takes effect.
    EnterMaze(6);
    ASSERT_TRUE(PlayerClassResources::PreloadCharacterClassResources(false));
    EXPECT_EQ(PlayerClassResources::GetClassPartResources(1, 1).animations, "Char/BodyAnim_District.Anim")
        << "the second preload loads nothing";

    PlayerClassResources::ReleaseCharacterClassResources();
    EXPECT_FALSE(PlayerClassResources::AreClassResourcesPreloaded());
    EXPECT_EQ(PlayerClassResources::GetClassPartResources(1, 1).mesh, "");
    PlayerClassResources::PreloadCharacterClassResources(false);
    EXPECT_EQ(PlayerClassResources::GetClassPartResources(1, 1).animations, "Char/BodyAnim.Anim");
    EXPECT_EQ(PlayerClassResources::GetClassPartResources(1, 2).animations, "Char/HeadAnim.xml")
        << "the list of the same name";
    // The head has a set now, so it gets a transition name too. That name carries _District even
    // in a maze, unlike the animation file next to it.
    EXPECT_EQ(PlayerClassResources::GetClassPartResources(1, 2).transitions, "Char/Head_District.vTransition");
}

TEST_F(PlayerHooksTest, AbilitiesStartAtFullRateAndTheOfflineModeGivesTheTestMaximum)
{
    for (const int32_t offline : {0, 1})
    {
        CGeneral::GetInstance()->m_iTestClient = offline;
        VSmartPtr<CPlayer> player = Player();
        // The maximum is set before CalcAbility so that both outcomes can be told apart: online
        // the call leaves the 800 alone, offline it replaces it with 3000.
        player->Stats().SetMaxHP(800.0f);
        player->CalcAbility();
        EXPECT_FLOAT_EQ(player->Stats().GetMoveSpeedRate(), 1.0f);
        EXPECT_FLOAT_EQ(player->Stats().GetAttackSpeedRate(), 1.0f);
        EXPECT_FLOAT_EQ(player->Stats().GetMaxHP(), offline ? 3000.0f : 800.0f);
    }
}

TEST_F(PlayerHooksTest, InAnArenaFightEveryOtherPlayerButAPartyMemberIsAnEnemy)
{
    CPlayer& me = Testing::MakeLocalPlayer(objects, 90);
    VSmartPtr<CPlayer> member = Player();
    VSmartPtr<CPlayer> stranger = Player();
    // The ids given by Player() are replaced because the party knows its members by id: 91 is
    // added to the party below, 92 is not.
    member->SetID(91);
    stranger->SetID(92);
    EXPECT_FALSE(me.IsEnemy(stranger.GetPtr())) << "the same nation outside an arena";
    EXPECT_TRUE(me.IsAlly(stranger.GetPtr()));
    // The maze kind and the PvP flag are both set before the checks. The same stranger was an ally
    // a moment ago, so the change comes from the arena and not from the player.
    EnterMaze(5);
    objects.SetPvPFlag(1);
    // The local player is entered in the party next to the member, so that both belong to the same
    // one when enemies are told apart.
    CParty::GetInstance().AddMember(SPartyInfo{.entry = 1, .memberId = 90});
    CParty::GetInstance().AddMember(SPartyInfo{.entry = 1, .memberId = 91});
    EXPECT_TRUE(me.IsEnemy(stranger.GetPtr()));
    EXPECT_FALSE(me.IsAlly(stranger.GetPtr()));
    EXPECT_FALSE(me.IsEnemy(member.GetPtr()));
    // The local player passes through the same arena rule and must not count as its own enemy.
    EXPECT_FALSE(me.IsEnemy(&me));
    EXPECT_TRUE(me.IsAlly(&me));
}

TEST_F(PlayerHooksTest, APlayerDiesOnlyInMazesAndRevivesWithFullHealth)
{
    VSmartPtr<CPlayer> player = Player();
    CEquipItem& equip = player->CreateEquip();
    // The item in slot 5 is there for its accessory animation, which has to follow its wearer:
    // ACC_Death while dead and ACC_Active again after the revival.
    ASSERT_TRUE(equip.SetEquipItem(5, CItem(5, 131000001)));
    CItem& ring = *equip.GetEquipItem(5);
    ASSERT_TRUE(equip.IsEquip(5));
    ring.ChangeAccAnimation("ACC_Active");
    player->Stats().SetMaxHP(900.0f);
    player->SetHP(100.0f);
    // The first call is made in the district and must change nothing. The 100 health points stay,
    // so the later fall to 0 is known to come from the second call in the maze.
    player->Die(eMotion_None, 0);
    EXPECT_FALSE(player->IsStatus(OBJ_STATUS_DIE)) << "outside mazes";
    EXPECT_FLOAT_EQ(player->Stats().GetHP(), 100.0f);

    EnterMaze(3);
    player->Die(eMotion_None, 0);
    EXPECT_TRUE(player->IsStatus(OBJ_STATUS_DIE));
    EXPECT_FLOAT_EQ(player->Stats().GetHP(), 0.0f);
    EXPECT_EQ(ring.GetAccAnimation(), "ACC_Death");

    // The run status is set on the dead player so that its survival can be checked: Revive has to
    // clear the death bit alone and not the whole status word.
    player->SetStatus(OBJ_STATUS_RUN);
    player->Revive();
    EXPECT_FALSE(player->IsStatus(OBJ_STATUS_DIE));
    EXPECT_TRUE(player->IsStatus(OBJ_STATUS_RUN)) << "revival keeps the run";
    // Health returns to the maximum of 900, not to the 100 the player had before it died.
    EXPECT_FLOAT_EQ(player->Stats().GetHP(), 900.0f);
    EXPECT_EQ(ring.GetAccAnimation(), "ACC_Active");
}

// Counts the map icons the players ask to be shown again.
class MapIconHost : public IObjectPresentationHost
{
public:
    void ApplyShadowOption(VisBaseEntity_cl&) override {}
    void ShowTarget(uint32_t) override {}
    void RemoveTarget(uint32_t) override {}
    void RemoveMapIcon(const CMoverEx&) override {}
    void AddMapIcon(const CMoverEx& object) override { added.push_back(object.GetID()); }
    void CloseSocialItemWindow() override {}
    bool IsWorldPanelCurrent() const override { return false; }
    void ShowCrossHair(bool) override {}
    void SetPerformanceRendering(bool) override {}
    void RefreshQuickSlotBattleMode() override {}
    // The ids are kept in the order of the calls, repeats included, so a second request for the
    // same player would fail the comparison with a single 91.
    std::vector<uint32_t> added;
};

TEST_F(PlayerHooksTest, ARevivedPlayerAsksTheMapForItsIconAgain)
{
    MapIconHost host;
    // The installed host is an object on this test's stack, so it has to be taken out again before
    // the test returns. An assertion that leaves the test early must not be put between the two
    // Install calls.
    IObjectPresentationHost::Install(&host);
    VSmartPtr<CPlayer> player = Player();
    player->SetID(91);
    player->Revive();
    EXPECT_EQ(host.added, (std::vector<uint32_t>{91})) << "the death took it";
    IObjectPresentationHost::Install(nullptr);
}

TEST_F(PlayerHooksTest, ARevivedPlayerReportsItsNextDeathAgain)
{
    VSmartPtr<CPlayer> player = Player();
    // MarkRealDieSent answers true when the report had not been made yet. The call is also part of
    // the setup, since Revive needs a mark that it can clear.
    ASSERT_TRUE(player->Death().MarkRealDieSent()) << "the first death is reported";
    player->Revive();
    EXPECT_FALSE(player->Death().IsRealDieSent());
    EXPECT_TRUE(player->Death().MarkRealDieSent()) << "and so is the death after the revival";
}

TEST_F(PlayerHooksTest, TheHighestComboOnlyRisesAndRollingRefusesAttacks)
{
    VSmartPtr<CPlayer> player = Player();
    // The drop from 7 to 3 separates the two counters: the current count follows it down while the
    // highest stays at 7. The 9 further down then lifts the highest again.
    player->SetComboCount(7);
    player->SetComboCount(3);
    EXPECT_EQ(player->Combo().GetComboCount(), 3);
    EXPECT_EQ(player->Combo().GetHighest(), 7);
    player->SetComboCount(9);
    EXPECT_EQ(player->Combo().GetHighest(), 9);

    player->StartRoll(2);
    ASSERT_EQ(player->GetMotionType(), eMotion_Roll);
    EXPECT_EQ(player->MotionState().GetEvadeDirection(), 2);
    EXPECT_FALSE(player->IsCanAttack());
}

TEST_F(PlayerHooksTest, DelayedActionsOfKindSixteenWaitAndOthersAreLeftToTheBase)
{
    VSmartPtr<CPlayer> player = Player();
    struct Case
    {
        uint8_t kind;
        int32_t result;
    };
    // Kind 15 lies directly below 16, so a comparison loosened by one would show here, while 99
    // stands for kinds far from it.
    for (const Case c : {Case{16, 1}, Case{15, 0}, Case{99, 0}})
    {
        tagACTION_BUFFER entry;
        entry.nKind = c.kind;
        EXPECT_EQ(player->ActionBufferProcess(entry), c.result) << "kind " << int(c.kind);
    }
}

TEST_F(PlayerHooksTest, LinkEffectsTakeTheClassRowsScaleAndHeight)
{
    VSmartPtr<CPlayer> player = Player();
    EXPECT_FLOAT_EQ(player->GetLinkEffectScale(), 1.5f);
    EXPECT_FLOAT_EQ(player->GetLinkEffectOffsetZ(), 40.0f);
    // Without the row the getters must fall back to neutral values, a scale of 1 and an offset of
    // 0, and not keep the last ones read.
    player->SetCharacterInfo(nullptr);
    EXPECT_FLOAT_EQ(player->GetLinkEffectScale(), 1.0f);
    EXPECT_FLOAT_EQ(player->GetLinkEffectOffsetZ(), 0.0f);
}

TEST_F(PlayerHooksTest, ALevelChangeFlashesWithinHalfASecondAndNotLater)
{
    struct Case
    {
        float after;
        bool flash;
    };
    // The two delays lie on either side of the half second. A level change at 10.0 asked for at
    // 10.4 still flashes, while at 10.6 it is too late.
    for (const Case c : {Case{0.4f, true}, Case{0.6f, false}})
    {
        VSmartPtr<CPlayer> player = Player();
        auto* particles = new VCharacterParticleComponent("FXs\\test.XML");
        player->AddComponent(particles);
        // The clock is set before OnLevelChanged because that call records the moment from which
        // the half second is counted.
        Vision::GetTimer()->SetTime(10.0f);
        player->OnLevelChanged();
        Vision::GetTimer()->SetTime(10.0f + c.after);
        player->PlayLevelUpEffect();
        bool shown = false;
        // All extra particles are searched and compared by file, bone and flag, so the check
        // depends neither on the handle nor on the order in which they are stored.
        for (const auto& [handle, particle] : particles->GetExtraParticles())
            shown = shown || (particle.effectFile == "FXs/Common/FX_LEVELUP01_01.xml" && particle.bone == "" &&
                              particle.onlyBoneTranslation);
        EXPECT_EQ(shown, c.flash) << c.after << " s after";
        // Showing the effect uses up the pending flag. A call that comes too late shows nothing
        // and leaves the flag raised.
        EXPECT_EQ(player->TimedEffects().IsLevelUpPending(), !c.flash);
    }
}

// Overhead displays sit at the class row's overhead height, not at the model's; without a row, at the model's.
TEST_F(PlayerHooksTest, APlayersOverheadHeightIsItsClassRowsAndWithoutARowItsModels)
{
    VSmartPtr<CPlayer> player = Player();
    auto* mesh = new VDynamicMesh("Tall.model");
    // The top of the box is at 230 while the class row says 185, so the value that comes back
    // tells which of the two sources was used.
    mesh->SetBoundingBox(hkvAlignedBBox(hkvVec3(-20.0f, -20.0f, 0.0f), hkvVec3(20.0f, 20.0f, 230.0f)));
    player->SetMesh(mesh);
    EXPECT_FLOAT_EQ(player->GetOverheadHeight(), 185.0f);
    player->SetCharacterInfo(nullptr);
    EXPECT_FLOAT_EQ(player->GetOverheadHeight(), 230.0f);
}

// The level and promotion setters store the value and raise the level-up flag with the moment; a received
// record stores both without it, so a player coming into view does not flash.
TEST_F(PlayerHooksTest, TheLevelAndPromotionSettersRaiseTheLevelUpFlagAndAReceivedRecordDoesNot)
{
    struct Case
    {
        bool promotion;
        uint8_t value;
    };
    // The record below sets level 11 and promotion 1, so each case raises its own value by one and
    // the setter has a real change to store.
    for (const Case c : {Case{false, 12}, Case{true, 2}})
    {
        VSmartPtr<CPlayer> player = Player();
        Vision::GetTimer()->SetTime(20.0f);
        STCharInfoEx record;
        record.level = 11;
        record.base.grade = 1;
        player->ApplyCharInfoStatus(record);
        EXPECT_EQ(player->GetLevel(), 11);
        EXPECT_EQ(player->GetPromotionLevel(), 1);
        EXPECT_FALSE(player->TimedEffects().IsLevelUpPending()) << "a received record raises no flash";
        // The clock moves on from 20.0 between the record and the setter, so the 21.5 checked
        // below can only be the moment of the setter.
        Vision::GetTimer()->SetTime(21.5f);
        if (c.promotion)
            player->SetPromotionLevel(c.value);
        else
            player->SetLevel(c.value);
        EXPECT_EQ(c.promotion ? player->GetPromotionLevel() : player->GetLevel(), c.value);
        EXPECT_TRUE(player->TimedEffects().IsLevelUpPending());
        EXPECT_FLOAT_EQ(player->TimedEffects().GetLevelUpTime(), 21.5f);
    }
}

TEST_F(PlayerHooksTest, AnEchelonRiseFlashesWithTheLevelUpSoundAndEffectAndRedrawsThePlate)
{
    VSmartPtr<CPlayer> player = Player();
    auto* particles = new VCharacterParticleComponent("FXs\\test.XML");
    player->AddComponent(particles);
    // The effect is looked for directly after this call, with no PlayLevelUpEffect and no clock
    // step between. An echelon rise therefore shows it at once, while a level change leaves it
    // pending until it is played.
    player->SetEchelon(3);
    EXPECT_EQ(player->NamePlate().GetEchelon(), 3);
    bool shown = false;
    for (const auto& [handle, particle] : particles->GetExtraParticles())
        shown = shown || (particle.effectFile == "FXs/Common/FX_LEVELUP01_01.xml" && particle.onlyBoneTranslation);
    EXPECT_TRUE(shown) << "the level-up effect follows only the bone's place";
}

TEST_F(PlayerHooksTest, AReactionWindowStartsItsSkillOnlyWhenArmedAndAlwaysEndsCleared)
{
    struct Case
    {
        size_t window;
        bool armed;
        int32_t chance;
        uint32_t started;
    };
    // Chances of 100 and 0 keep luck out of the result. Window 0 starts its skill when it is armed
    // and the chance succeeds. Window 1 is expected to start its skill although its armed flag is
    // off, so the two windows do not follow the same rule.
    const Case cases[] = {{0, false, 100, 0}, {0, true, 100, 5001}, {0, true, 0, 0}, {1, false, 100, 5001}};
    for (const Case& c : cases)
    {
        VSmartPtr<CPlayer> player = Player();
        player->ReactionSkills().Set(c.window,
                                     {.remaining = 0.5f, .skillId = 5001, .chance = c.chance, .armed = c.armed});
        // With 0.5 seconds on the window, the first step of 0.3 leaves 0.2 and must start nothing,
        // and the second one runs it out. Both timers are called in each round because the case
        // decides which window is filled; the other one is empty and must start nothing.
        player->UpdateReactionSkillTimer(0.3f);
        player->UpdateSecondReactionSkillTimer(0.3f);
        EXPECT_EQ(player->GetCurSkillTableIdx(), 0u) << "still running";
        player->UpdateReactionSkillTimer(0.3f);
        player->UpdateSecondReactionSkillTimer(0.3f);
        EXPECT_EQ(player->GetCurSkillTableIdx(), c.started) << "window " << c.window << " armed " << c.armed;
        // The window has to be empty after it ran out whether or not the skill started, so that
        // later updates cannot start the same skill again.
        EXPECT_EQ(player->ReactionSkills().Get(c.window).skillId, 0u);
        EXPECT_FLOAT_EQ(player->ReactionSkills().Get(c.window).remaining, 0.0f);
    }
}

TEST_F(PlayerHooksTest, AnEvadeSwitchesCollisionOffUntilAnotherMotionEndsIt)
{
    VSmartPtr<CPlayer> player = Player();
    player->StartEvade(3, false);
    EXPECT_EQ(player->GetMotionType(), eMotion_Evade);
    EXPECT_TRUE(player->IsStatus(OBJ_STATUS_EVADE));
    EXPECT_FALSE(player->IsCollisionEnabled());
    EXPECT_EQ(player->MotionState().GetEvadeDirection(), 3);
    // Changing the motion is what ends the evade here: the status goes and collision comes back
    // without a separate call to finish it.
    player->ChangeMotion(eMotion_Stand, 1, 1);
    EXPECT_FALSE(player->IsStatus(OBJ_STATUS_EVADE));
    EXPECT_TRUE(player->IsCollisionEnabled());

    // The second argument selects the special evade, which has a motion type of its own.
    player->StartEvade(1, true);
    EXPECT_EQ(player->GetMotionType(), eMotion_SpecialEvade);
}

TEST_F(PlayerHooksTest, StoppingEndsADashWithItsEndMotion)
{
    VSmartPtr<CPlayer> player = Player();
    player->MotionState().SetDashSpeedOverride(900.0f);
    player->StartDash();
    ASSERT_EQ(player->GetMotionType(), eMotion_DashStart);
    EXPECT_TRUE(player->IsDashing());
    EXPECT_TRUE(player->IsStatus(OBJ_STATUS_DASH));
    player->StopMoving();
    EXPECT_FALSE(player->IsDashing());
    EXPECT_FALSE(player->IsStatus(OBJ_STATUS_DASH));
    // The stop goes into the dash's own end motion and not straight to standing, though the dash
    // flag and the status are already gone by then.
    EXPECT_EQ(player->GetMotionType(), eMotion_DashEnd);
}

TEST_F(PlayerHooksTest, AnEvadeOrARollDropsTheQueuedActionsAndTheHold)
{
    for (const bool roll : {false, true})
    {
        SCOPED_TRACE(roll ? "roll" : "evade");
        VSmartPtr<CPlayer> player = Player();
        // The entry has a delay of one second and no update runs before the roll or evade, so it
        // is still queued when the move begins and its disappearance is the move's doing.
        tagACTION_BUFFER entry;
        entry.nKind = 3;
        entry.fDelay = 1.0f;
        ASSERT_TRUE(player->AddActionBuffer(entry));
        player->Charge().SetTime(1.5f);
        player->SetSlowTime(2.0f, 0.3f);
        if (roll)
            player->StartRoll(2);
        else
            player->StartEvade(2, false);
        EXPECT_EQ(player->GetActionBuffer().GetCount(), 0);
        EXPECT_FLOAT_EQ(player->Charge().GetTime(), 0.0f);
        // A roll raises the evade status as well, so that status alone does not tell a roll from
        // an evade; the motion type does.
        EXPECT_TRUE(player->IsStatus(OBJ_STATUS_EVADE));
        EXPECT_EQ(player->MotionState().GetEvadeDirection(), 2);
        // Only the evade shakes off the slow-down of a hit.
        EXPECT_FLOAT_EQ(player->GetSlowTime(), roll ? 2.0f : 0.0f);
    }
}

TEST_F(PlayerHooksTest, ADashTakesItsBaseSpeedFromTheSpeedQueryAndRunsItsStartForAFewFrames)
{
    VSmartPtr<CPlayer> player = Player();
    // CalcAbility brings the move speed rate to 1, so the override of 900 should arrive unscaled
    // as the dash's base speed.
    player->CalcAbility();
    player->MotionState().SetDashSpeedOverride(900.0f);
    player->StartDash();
    EXPECT_FLOAT_EQ(player->m_fDashTimer, 0.167f);
    EXPECT_FLOAT_EQ(player->m_fDashBaseSpeed, 900.0f) << "the dash speed override at 100 percent";
}

TEST_F(PlayerHooksTest, TheSpecialFallGoesOnPastTheTopOfTheCurveFiveTimesAsSteep)
{
    struct Case
    {
        float curveTime;
        float expectedTime;
    };
    // With a power of 700 the curve 700t - 980t² has its top at about 0.357. At 0.2 the player is
    // still rising, so the time jumps ahead to 0.5, where the height is 350 - 245 = 105. At 0.8 it
    // is already falling and the time stays, which gives 560 - 627.2 = -67.2.
    for (const Case& c : {Case{0.2f, 0.5f}, Case{0.8f, 0.8f}})
    {
        SCOPED_TRACE(c.curveTime);
        VSmartPtr<CPlayer> player = Player();
        player->Jump().SetPower(700.0f);
        player->Jump().SetCurveTime(c.curveTime);
        // The factor starts at 1 so that the 5 checked below shows the multiplication. The rise
        // values and the flying move start out set, because the fall has to clear them.
        player->m_fRiseFactor = 1.0f;
        player->m_riseValues = {3.0f, 4.0f};
        player->SetMoveingInFly(1);
        player->StartSpecialFall();
        EXPECT_FLOAT_EQ(player->Jump().GetCurveTime(), c.expectedTime);
        EXPECT_FLOAT_EQ(player->Jump().GetCurveHeight(),
                        700.0f * c.expectedTime - 980.0f * c.expectedTime * c.expectedTime);
        EXPECT_FLOAT_EQ(player->m_fRiseFactor, 5.0f);
        EXPECT_FLOAT_EQ(player->m_riseValues[0], 0.0f);
        EXPECT_FLOAT_EQ(player->m_riseValues[1], 0.0f);
        EXPECT_TRUE(player->TimedEffects().IsSpecialLandingPending());
        EXPECT_FALSE(player->IsMovingInFly());
    }
}

TEST_F(PlayerHooksTest, AStopZeroesTheOfflineMoveCountdownAndDropsTheHungMeshesOutsideMazes)
{
    struct Case
    {
        const char* name;
        int32_t offline;
        int32_t inMaze;
        float countdown;
        bool meshKept;
    };
    // The two effects of a stop depend on different flags. The countdown goes from 2 to 0 when the
    // offline flag is set, and the mesh is dropped when the player is not in a maze.
    const Case cases[] = {{"online district", 0, 0, 2.0f, false},
                          {"offline district", 1, 0, 0.0f, false},
                          {"online maze", 0, 1, 2.0f, true}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CGeneral::GetInstance()->m_iTestClient = c.offline;
        // This is the packet parser's own maze flag. The world kind stays kDistrict in all three
        // cases, so keeping the mesh must follow this flag and not the world kind.
        CPacketParser::GetInstance().SetInMaze(c.inMaze);
        VSmartPtr<CPlayer> player = Player();
        VSmartPtr<VisBaseEntity_cl> mesh = new VisBaseEntity_cl();
        ASSERT_TRUE(MeshAttachmentManager::GetInstance().AttachMesh(player.GetPtr(), 1, hkvVec3(), hkvVec3(), "",
                                                                    mesh.GetPtr()));
        player->m_fMoveCountdown = 2.0f;
        player->StopMoving();
        EXPECT_FLOAT_EQ(player->m_fMoveCountdown, c.countdown);
        EXPECT_EQ(MeshAttachmentManager::GetInstance().GetAttachedMesh(player.GetPtr(), 1) != nullptr, c.meshKept);
        // The maze case leaves its mesh hanging in the shared attachment manager, so it is
        // detached here before the player goes out of scope.
        MeshAttachmentManager::GetInstance().DetachAllMeshes(player.GetPtr(), false);
    }
    // TearDown does not reset this flag, so the test puts it back itself for the ones after it.
    CPacketParser::GetInstance().SetInMaze(0);
}

TEST_F(PlayerHooksTest, APoseChangeUnderThePoseLockWaitsAsThePendingPose)
{
    VSmartPtr<CPlayer> player = Player();
    player->m_bPoseLock = 1;
    // Under the lock the request must not get lost: the pose stays 0 while the 1 is kept as the
    // pending pose.
    player->ChangeBattlePose(1, 0);
    EXPECT_EQ(player->Stance().GetBattlePose(), 0);
    EXPECT_EQ(player->MotionState().GetPendingBattlePose(), 1);
    player->m_bPoseLock = 0;
    // The same request is made again with the lock off and now reaches the stance directly.
    player->ChangeBattlePose(1, 0);
    EXPECT_EQ(player->Stance().GetBattlePose(), 1);
}

TEST_F(PlayerHooksTest, AOneAnimationGestureBecomesTheMotionAndOthersLoop)
{
    VSmartPtr<CPlayer> player = Player();
    player->PlayGesture(kSingleGesture);
    EXPECT_EQ(player->Gesture().GetId(), kSingleGesture);
    // The motion comes from the animation name in the gesture's row: B_Stand is resolved to
    // eMotion_Stand.
    EXPECT_EQ(player->Gesture().GetMotion(), eMotion_Stand);
    EXPECT_EQ(player->Gesture().GetPose(), 1) << "the gesture's pose holds the movement keys";
    player->PlayGesture(999);
    EXPECT_EQ(player->Gesture().GetId(), kSingleGesture) << "a gesture without a row does nothing";
    // The first gesture left the pose raised. It is lowered here so that the 0 checked after the
    // looping gesture means that the loop raised none.
    player->Gesture().ReleasePose();
    player->PlayGesture(kLoopGesture);
    EXPECT_EQ(player->Gesture().GetId(), kLoopGesture);
    EXPECT_EQ(player->Gesture().GetPose(), 0) << "a looping gesture raises no pose";
    // The last animation played is the first of the row's three names; a looping gesture begins
    // with its start and not with the loop itself.
    EXPECT_EQ(player->MotionState().GetPlayedAnimations().back(), "G_Start");
}

TEST_F(PlayerHooksTest, PlayersCanBePickedOutsideMazesInFieldMazesAndInsideAnArenasSafeBox)
{
    VSmartPtr<CPlayer> player = Player();
    EXPECT_TRUE(player->CanBePicked()) << "a district";
    struct Case
    {
        int32_t mazeKind;
        bool inBox;
        bool picked;
    };
    // Kind 6 allows picking without a box, kind 3 refuses it, and kind 5 appears both with and
    // without a box, so there the safe area alone makes the difference. Kind 11 is allowed in the
    // box as well.
    const Case cases[] = {{6, false, true}, {3, false, false}, {5, false, false}, {5, true, true}, {11, true, true}};
    for (const Case& c : cases)
    {
        // The boxes of the case before are dropped first, otherwise a safe area would still be
        // there for a case that expects none.
        VGamePlugInSceneManager::GetInstance().Reset();
        if (c.inBox)
        {
            auto box = std::make_unique<VEventBox>();
            box->m_type = VEventBox::kSafeArea;
            // The box reaches 10 units each way from the origin, where the player, not moved in
            // this test, is expected to stand.
            box->m_box = hkvAlignedBBox(hkvVec3(-10.0f, -10.0f, -10.0f), hkvVec3(10.0f, 10.0f, 10.0f));
            VGamePlugInSceneManager::GetInstance().AddEventBox(std::move(box));
        }
        EnterMaze(c.mazeKind);
        EXPECT_EQ(player->CanBePicked(), c.picked) << "maze kind " << c.mazeKind << " in box " << c.inBox;
    }
}

TEST_F(PlayerHooksTest, StanceClassesStartInStanceZeroAndTheOfflineCountdownTogglesIt)
{
    // A class without stances reports kNoStance, which is different from stance 0. Class 4 starts
    // in stance 0, and that does not yet count as being in the class stance; stance 1 does.
    EXPECT_EQ(Player(1)->ClassStance().GetStance(), PlayerClassStance::kNoStance);
    VSmartPtr<CPlayer> player = Player(4);
    EXPECT_EQ(player->ClassStance().GetStance(), 0);
    EXPECT_FALSE(player->ClassStance().IsInClassStance(player->GetClassId()));
    player->ToggleStance();
    EXPECT_EQ(player->ClassStance().GetStance(), 1);
    EXPECT_TRUE(player->ClassStance().IsInClassStance(player->GetClassId()));
    // The fixture's object manager has no local player here, so the request must leave the stance
    // at 1.
    player->ChangeStanceForAction(0, 12);
    EXPECT_EQ(player->ClassStance().GetStance(), 1) << "without a local player";

    CGeneral::GetInstance()->m_iTestClient = 1;
    // The countdown of 0.05 is shorter than the frame of 0.1, so a single ThinkFunction runs it
    // out. The stance toggles from 1 back to 0, and the countdown stops at 0 instead of going on
    // to -0.05.
    player->ClassStance().SetTestCountdown(0.05f);
    Vision::GetTimer()->SetTimeDifference(0.1f);
    player->ThinkFunction();
    EXPECT_EQ(player->ClassStance().GetStance(), 0);
    EXPECT_FLOAT_EQ(player->ClassStance().GetTestCountdown(), 0.0f);
}
TEST_F(PlayerHooksTest, TheCutSceneDoubleIsMadeOnceWithItsClassModelAndNotWithoutTheClassRow)
{
    VSmartPtr<CPlayer> player = Player();
    // Both calls come before the first show, so they must cope with a missing double and must not
    // create one as a side effect.
    player->CutsceneDouble().HideCutsceneDouble();
    player->CutsceneDouble().SetCutsceneDoublePosition(hkvVec3(5.0f, 0.0f, 0.0f));
    EXPECT_EQ(player->CutsceneDouble().GetCutsceneDouble(), nullptr)
        << "hiding or moving a double never shown makes none";
    player->CutsceneDouble().ShowCutsceneDouble(player->GetClassId());
    VisBaseEntity_cl* stand = player->CutsceneDouble().GetCutsceneDouble();
    ASSERT_NE(stand, nullptr);
    ASSERT_NE(stand->GetMesh(), nullptr);
    EXPECT_STREQ(stand->GetMesh()->GetFilename(), "Char/Double.model");
    player->CutsceneDouble().HideCutsceneDouble();
    player->CutsceneDouble().ShowCutsceneDouble(player->GetClassId());
    EXPECT_EQ(player->CutsceneDouble().GetCutsceneDouble(), stand) << "shown twice, made once";
    // The double was hidden just before, so the second show has to make the existing entity
    // visible again and not merely find it.
    EXPECT_NE(stand->GetVisibleBitmask(), 0u);
    player->CutsceneDouble().RemoveCutsceneDouble();

    // The helper gives this player the warrior's row in spite of class 3. No double may appear all
    // the same, so the model has to be looked up by the class id passed in and not taken from the
    // row the player holds.
    VSmartPtr<CPlayer> rowless = Player(3);
    rowless->CutsceneDouble().ShowCutsceneDouble(rowless->GetClassId());
    EXPECT_EQ(rowless->CutsceneDouble().GetCutsceneDouble(), nullptr) << "class 3 has no row";
}

TEST_F(PlayerHooksTest, AStepSoundsByTheGroundMaterialUpToNineAndAnInvisiblePlayerOnlyWhenItsFlagAllows)
{
    VSmartPtr<CPlayer> player = Player();
    // The player is placed 10 units above the surface at height 0, so the sound's height shows
    // that it is played at the ground and not at the player's position.
    player->SetPosition(hkvVec3(0.0f, 0.0f, 10.0f));
    VisCollisionToolkit_cl& ground = VisCollisionToolkit_cl::GetInstance();
    VFmodManager& sounds = VFmodManager::GlobalManager();
    // Old events and surfaces are removed first, so an event found afterwards belongs to this
    // step. The returned pointer has to be used before the next call, which removes the events
    // again.
    auto step = [&](const char* material)
    {
        sounds.RemoveAllEvents();
        ground.ClearSurfaces();
        ground.AddSurface({-50, -50, 50, 50, 0.0f, VisGroundSurface::kMesh, material, 0});
        player->PlayFootstep();
        return sounds.FindEventByKey("PC/Step");
    };
    // The floor parameter is the material number less one, capped at 8: material 1 gives 0,
    // material 4 gives 3, and material 12 would give 11 but is held at 8.
    const std::pair<const char*, int32_t> cases[] = {{"MaterialID(1)", 0}, {"MaterialID(4)", 3}, {"MaterialID(12)", 8}};
    for (const auto& [material, index] : cases)
    {
        SCOPED_TRACE(material);
        const VFmodEvent* sound = step(material);
        ASSERT_NE(sound, nullptr);
        EXPECT_EQ(sound->GetProject(), "Sounds/QM_Project");
        EXPECT_EQ(sound->GetParameter("Mat_Floor"), static_cast<float>(index));
        EXPECT_FLOAT_EQ(sound->GetVolume(), 0.7f);
        EXPECT_FLOAT_EQ(sound->GetPosition().z, 0.0f) << "at the ground under the player";
    }
    EXPECT_EQ(step("no material"), nullptr);
    player->SetStatus(OBJ_STATUS_INVISIBLE);
    EXPECT_EQ(step("MaterialID(2)"), nullptr);
    // The value 4 is tried before 2 because flags are added: in the other order the footstep bit
    // would already be set and the silent step could not be shown.
    player->AddMoverStateFlags(0x4);
    EXPECT_EQ(step("MaterialID(2)"), nullptr) << "the flag word's value 4 is not the footstep bit";
    player->AddMoverStateFlags(0x2);
    EXPECT_NE(step("MaterialID(2)"), nullptr) << "bit 2 of the flag word: footsteps while invisible";
    // The ground surfaces and the sound events live in shared managers that TearDown does not
    // touch, so they are emptied here.
    ground.ClearSurfaces();
    sounds.RemoveAllEvents();
}

TEST_F(PlayerHooksTest, APlayersHitEffectIsItsClassRowsAndNoneWithoutTheRow)
{
    EXPECT_EQ(Player()->GetHitVFXID(), kWarriorHitEffect);
    // The player is built by hand because the helper would give it the warrior's row. With class 3
    // and no row the effect id has to be 0.
    VSmartPtr<CPlayer> rowless = new CPlayer();
    rowless->InitPlayer(++m_nextId, u"Nobody", 3);
    EXPECT_EQ(rowless->GetHitVFXID(), 0);
}

TEST_F(PlayerHooksTest, TheDoublePlaysBySequenceNameThenFromTheModelsOwnSetFileThenItsFirstSequence)
{
    // Morph stands first, is a vertex sequence and has no length, so it is easily told from Idle
    // when the last fallback picks the first sequence of the model.
    files.Write("Char/Double.anim", "sequence Morph 0 vertex\nsequence Idle 1.0 loop\n");
    // This replaces the model written by SetUp with one that names its animation set. It has to
    // happen before the double is shown, since that is when the model is needed.
    files.Write("Char/Double.model", "surface body\nanimation Char/Double.anim\n");
    // The file name is the model's name, an underscore and the sequence name. It holds Wave twice,
    // as a skeletal sequence of 2.0 and a vertex one of 0.5, so that one request has to start
    // both.
    files.Write("Char/Double_Wave.anim", "sequence Wave 2.0\nsequence Wave 0.5 vertex\n");
    VSmartPtr<CPlayer> player = Player();
    // A request made before the double exists is dropped, not kept for later: after the show the
    // entity still has no animation config.
    player->CutsceneDouble().PlayCutsceneDoubleAnimation("Idle", true);
    player->CutsceneDouble().ShowCutsceneDouble(player->GetClassId());
    VisBaseEntity_cl* stand = player->CutsceneDouble().GetCutsceneDouble();
    ASSERT_NE(stand, nullptr);
    EXPECT_EQ(stand->GetAnimConfig(), nullptr) << "nothing plays on a double never shown";

    // The name is given in lower case and must still find the sequence Idle.
    player->CutsceneDouble().PlayCutsceneDoubleAnimation("idle", true);
    ASSERT_NE(stand->GetAnimConfig(), nullptr);
    ASSERT_NE(stand->GetAnimConfig()->GetSkeletalInput(), nullptr);
    EXPECT_STREQ(stand->GetAnimConfig()->GetSkeletalInput()->GetSequence()->GetName(), "Idle");
    EXPECT_TRUE(stand->GetAnimConfig()->GetSkeletalInput()->IsLooping());

    // Wave is not in the set the model came with, so its own file is loaded and the set count goes
    // from 1 to 2.
    VisAnimControl_cl* wave = PlayEntityAnimation(stand, "Wave", false);
    ASSERT_EQ(stand->GetMesh()->GetSequenceSetCount(), 2) << "the model's own file for the wave, added once";
    const VisAnimConfig_cl* config = stand->GetAnimConfig();
    ASSERT_NE(config->GetSkeletalInput(), nullptr);
    EXPECT_FLOAT_EQ(config->GetSkeletalInput()->GetSequence()->GetLength(), 2.0f);
    ASSERT_EQ(config->GetVertexControls().size(), 1u);
    // Two controls were started, and the one returned is the vertex control, made after the
    // skeletal one. A caller that wants the skeletal control has to read it from the config.
    EXPECT_EQ(wave, config->GetVertexControls()[0].GetPtr()) << "the last control made";
    // Wave is now found among the loaded sets, so playing it again must not add the file a second
    // time.
    PlayEntityAnimation(stand, "Wave", false);
    EXPECT_EQ(stand->GetMesh()->GetSequenceSetCount(), 2);

    // No set has a sequence Dance and no Char/Double_Dance.anim was written, so the model's first
    // sequence, Morph, is played. As it is a vertex sequence, the skeletal input must end up
    // empty.
    PlayEntityAnimation(stand, "Dance", false);
    // The config is read from the entity again, because the pointer taken for the wave need not be
    // the one in use after another play.
    config = stand->GetAnimConfig();
    EXPECT_EQ(config->GetSkeletalInput(), nullptr);
    ASSERT_EQ(config->GetMorphTargets().size(), 1u) << "the first sequence, a vertex one without length";
    EXPECT_STREQ(config->GetMorphTargets()[0]->GetName(), "Morph");
    player->CutsceneDouble().RemoveCutsceneDouble();
}

TEST_F(PlayerHooksTest, AnotherPlayerFlashesOnlyForTheOwnKindAndTheLocalPlayerWithItsOwnFlag)
{
    constexpr uint32_t kFlash = 0x2;
    constexpr uint32_t kLocalFlash = 0x10;
    VSmartPtr<CPlayer> other = Player();
    // Kind 0 raises nothing on another player and kind 1 raises the flash bit, so the bit seen
    // after the second call comes from the kind.
    other->SetDamageEffect(0);
    EXPECT_EQ(other->GetShaderFlags() & kFlash, 0u);
    other->SetDamageEffect(1);
    EXPECT_NE(other->GetShaderFlags() & kFlash, 0u);
    CMyPlayer& me = Testing::MakeLocalPlayer(objects, 9);
    me.SetDamageEffect(1);
    // The result is masked with both bits, so this checks two things at once: the local player's
    // own bit is set and the one used for other players is not.
    EXPECT_EQ(me.GetShaderFlags() & (kFlash | kLocalFlash), kLocalFlash);
    // The bit left by kind 1 is cleared first, otherwise the 0 expected for kind 2 would say
    // nothing about that kind.
    me.ClearDamageEffect();
    me.SetDamageEffect(2);
    EXPECT_EQ(me.GetShaderFlags() & (kFlash | kLocalFlash), 0u);
}
} // namespace
