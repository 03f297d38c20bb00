// The server's buff, hit-point and stat corrections in the play scene: a buff for a player not made yet waits for
// its creation, a refresh keeps its slot, a hidden buff stays out of the force frame, a buff's end and replacement
// leave it, hit points show their amount (the local player's also as the HUD gauge's percentage) and a stat list's rise of the hit points shows the heal it made; a forced
// motion carries its hit status only for hit motions, a defence type needs a positive value, and the super-armour
// gauge is kept as it comes, and a part gauge keeps at most its maximum.
#include "GameClient/GameObject/Monster/CMonster.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Manager/CForceMgr.h"
#include "GameClient/Network/Records/BattleRecords.h"
#include "GameClient/Network/Records/CharacterRecords.h"
#include "GameClient/Network/Records/MovementRecords.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "Platform/Engine/VActionManager.h"
#include "Platform/Engine/VisGame_cl.h"
#include "Platform/UIRuntime/ScaleformMovieScript.h"
#include "Platform/UIRuntime/VScaleformManager.h"
#include "Platform/UIRuntime/VScaleformMovieInstance.h"
#include "tests/Scene/DeliverReceived.h"
#include "tests/Scene/PlaySceneFixture.h"
#include "tests/Support/LogCapture.h"

#include <gtest/gtest.h>

#include <limits>

#include <cstdint>
#include <utility>
#include <vector>

namespace
{
using Testing::Payload;

// The numbers a character was asked to show: amount and kind.
using ShownNumbers = std::vector<std::pair<int32_t, uint8_t>>;

// Notes each requested number before handing it to the base class, so a test can compare amounts,
// kinds and their order while the normal display code still runs.
class NumberedMonster : public CMonster
{
    V_DECLARE_DYNCREATE(NumberedMonster)

public:
    void ShowDamageNumber(int32_t amount, uint8_t hitKind, int32_t showWord) override
    {
        shown.emplace_back(amount, hitKind);
        CMonster::ShowDamageNumber(amount, hitKind, showWord);
    }
    ShownNumbers shown;
};
// Registers the class with the engine under its name, which lets Monster() create it through
// CreateEntity with a string.
V_IMPLEMENT_DYNCREATE(NumberedMonster, CMonster, &Vision::GetEngineModule())

constexpr uint16_t kShownBuff = 31;
// Its table row has iconShown 0, while the other two buffs have 1; that flag decides whether the
// force frame gets the buff.
constexpr uint16_t kIconlessBuff = 32;
constexpr uint16_t kOtherShownBuff = 33;
constexpr uint32_t kUnmadePlayer = 300;
constexpr uint32_t kFighter = 301;
constexpr uint32_t kMonster = 400;
constexpr uint32_t kForce = 77;

// Group and script take the buff's own id, so the rows share neither. The 12 s duration differs
// from the times the tests send, so a remaining time of 8 or 3 s must come from the message.
tb_Buff BuffOf(uint16_t id, uint8_t iconShown)
{
    tb_Buff row;
    row.id = id;
    row.groupId = id;
    row.scriptId = id;
    row.durationMs = 12000;
    row.maxStack = 5;
    row.iconShown = iconShown;
    return row;
}

// A record for the pending list, from which the scene makes the player later; until then no mover
// with this id exists.
STCharInfoEx NearPlayer(uint32_t id)
{
    STCharInfoEx record;
    record.charId = id;
    record.base.classId = 1;
    record.base.name = u"Near";
    record.position.position = {0.0f, 100.0f, 0.0f};
    return record;
}

class PlaySceneBuffMessagesTest : public Testing::PlaySceneFixture
{
protected:
    void SetUp() override
    {
        PlaySceneFixture::SetUp();
        // The base fixture's tables are destroyed before the new ones are built. Assigning the new
        // pointer alone would construct the second set while the first still existed.
        characterTables.reset();
        Testing::CharacterTableRows rows = Testing::WeaponItemRows(kWeaponItem);
        rows.buffs = {BuffOf(kShownBuff, 1), BuffOf(kIconlessBuff, 0), BuffOf(kOtherShownBuff, 1)};
        // The force keeps only a buff whose script row exists.
        for (const tb_Buff& buff : rows.buffs)
        {
            tb_Buff_Script script{};
            script.id = buff.scriptId;
            rows.buffScripts.push_back(script);
        }
        characterTables = std::make_unique<Testing::CharacterTables>(rows);
    }
    void TearDown() override
    {
        // The force manager is a singleton too; a force set by one test would otherwise still be
        // there in the next.
        CForceMgr::GetInstance().Clear();
        PlaySceneFixture::TearDown();
    }
    // Returns null when creation fails, so callers assert on the result. The id is set on the
    // player as well, since the messages address it by kFighter.
    CPlayer* Fighter()
    {
        CPlayer* fighter = objects->CreatePlayer(hkvVec3(0, 100, 0), "Fighter", 1, kFighter, false, 0).GetPtr();
        if (fighter) fighter->SetID(kFighter);
        return fighter;
    }
    // Starts at 100 of 1000 hit points, the base from which the tests work out their heals and
    // losses. Null means the engine did not create an entity of the registered class.
    NumberedMonster* Monster()
    {
        auto* monster = dynamic_cast<NumberedMonster*>(Vision::Game.CreateEntity("NumberedMonster", hkvVec3(0, 50, 0)));
        if (!monster) return nullptr;
        monster->SetID(kMonster);
        monster->Stats().SetMaxHP(1000.0f);
        monster->SetHP(100.0f);
        // Messages carry just an id, so the monster has to be entered in the object manager under
        // it to be found.
        objects->AppendEntity(kMonster, monster);
        return monster;
    }
    // FindBuffStatus gives a negative index for a buff the mover lacks, and it is passed on
    // unchecked; callers assert that the slot is not null before reading it.
    static const tagBUFF_STATE* SlotOf(const CMoverEx& mover, uint16_t buffId)
    {
        return mover.GetBuffSlot(mover.FindBuffStatus(buffId));
    }
    // Builds the buff message without sending it; the caller has to call Deliver.
    static Payload BuffSet(uint32_t mover, uint16_t buff, float seconds, uint8_t stack, uint8_t shown)
    {
        return Payload(6, 20, STBuffSetInfo{mover, buff, seconds, stack, 0, shown});
    }
};

TEST_F(PlaySceneBuffMessagesTest, APendingPlayersBuffAppliesAtItsCreation)
{
    // The order matters: the player is queued, the buff arrives while no mover exists, and the
    // creation step then applies it. The 8 s and the stack of 2 must reach the made player
    // unchanged.
    objects->AddPendingPlayer(NearPlayer(kUnmadePlayer));
    BuffSet(kUnmadePlayer, kShownBuff, 8.0f, 2, 1).Deliver();
    ASSERT_EQ(objects->GetPendingPlayers().front().buffs.size(), 1u);
    objects->ProcessPendingPlayers(1.0f);
    CPlayer* made = objects->GetPlayer(kUnmadePlayer);
    ASSERT_NE(made, nullptr);
    const tagBUFF_STATE* slot = SlotOf(*made, kShownBuff);
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->remainTime, 8.0f);
    EXPECT_EQ(slot->stackCount, 2);
}

// The pending record keeps whole seconds: a time beyond 32 bits stands at their end, one that is no number is none.
TEST_F(PlaySceneBuffMessagesTest, APendingPlayersBuffTimeBeyondWholeSecondsIsCutToTheirEnd)
{
    objects->AddPendingPlayer(NearPlayer(kUnmadePlayer));
    // The seconds pass through a 32-bit whole number. Its largest value, 2147483647, has no exact
    // float and reads back as 2147483648; 7.9 loses its fraction and becomes 7; not-a-number
    // becomes 0.
    const struct
    {
        float seconds;
        float kept;
    } cases[] = {{1.66e35f, 2147483648.0f},
                 {-1e20f, -2147483648.0f},
                 {std::numeric_limits<float>::quiet_NaN(), 0.0f},
                 {7.9f, 7.0f}};
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.seconds);
        BuffSet(kUnmadePlayer, kShownBuff, test.seconds, 1, 1).Deliver();
        // The same buff is sent in each round, yet the list stays at one entry: a repeat
        // overwrites the waiting buff instead of adding a second.
        ASSERT_EQ(objects->GetPendingPlayers().front().buffs.size(), 1u);
        EXPECT_EQ(objects->GetPendingPlayers().front().buffs[0].remaining, test.kept);
    }
}

TEST_F(PlaySceneBuffMessagesTest, ARefreshKeepsTheSlotAndChangesOnlyTimeStackAndEffect)
{
    CPlayer* fighter = Fighter();
    ASSERT_NE(fighter, nullptr);
    BuffSet(kFighter, kShownBuff, 8.0f, 1, 1).Deliver();
    const int32_t slot = fighter->FindBuffStatus(kShownBuff);
    ASSERT_GE(slot, 0);
    // The second message for the same buff changes 8 s to 3 s and stack 1 to 3. The index stays
    // the same and the count stays 1, so a refresh takes no new slot.
    BuffSet(kFighter, kShownBuff, 3.0f, 3, 0).Deliver();
    EXPECT_EQ(fighter->FindBuffStatus(kShownBuff), slot);
    EXPECT_EQ(fighter->GetBuffSlot(slot)->remainTime, 3.0f);
    EXPECT_EQ(fighter->GetBuffSlot(slot)->stackCount, 3);
    EXPECT_EQ(fighter->GetBuffCount(), 1);
}

TEST_F(PlaySceneBuffMessagesTest, OnlyABuffTheMoverShowsReachesTheForceFrameAndItsEndLeavesIt)
{
    // The force is set before the fighter is created, as membership goes by id and needs no
    // existing mover.
    CForceMgr::GetInstance().SetForce(kForce, {kFighter});
    CPlayer* fighter = Fighter();
    ASSERT_NE(fighter, nullptr);
    // Both messages send shown as 1, so the difference in the force frame comes from the table's
    // iconShown. The iconless buff still occupies a slot on the mover.
    BuffSet(kFighter, kIconlessBuff, 8.0f, 1, 1).Deliver();
    BuffSet(kFighter, kShownBuff, 9.0f, 2, 1).Deliver();
    EXPECT_GE(fighter->FindBuffStatus(kIconlessBuff), 0);
    EXPECT_EQ(CForceMgr::GetInstance().FindBuff(kFighter, kIconlessBuff), nullptr);
    ASSERT_NE(CForceMgr::GetInstance().FindBuff(kFighter, kShownBuff), nullptr);
    EXPECT_EQ(CForceMgr::GetInstance().FindBuff(kFighter, kShownBuff)->overlap, 2);

    // The end has to clear two places, the mover's slot and the force's own copy; a buff left in
    // the second would stay in the frame.
    Payload(6, 21, STBuffClearInfo{kFighter, kShownBuff, 0}).Deliver();
    EXPECT_LT(fighter->FindBuffStatus(kShownBuff), 0);
    EXPECT_EQ(CForceMgr::GetInstance().FindBuff(kFighter, kShownBuff), nullptr);
}

TEST_F(PlaySceneBuffMessagesTest, AReplacedBuffGivesItsPlaceToTheNewOneInTheMoverAndTheForceFrame)
{
    CForceMgr::GetInstance().SetForce(kForce, {kFighter});
    CPlayer* fighter = Fighter();
    ASSERT_NE(fighter, nullptr);
    BuffSet(kFighter, kShownBuff, 8.0f, 1, 1).Deliver();
    // One message names the old buff and the new one with its time and stack. The new one starts
    // with the sent 6 s and 4, not with the 8 s and 1 of the buff it replaces.
    Payload(6, 22, STBuffChangeInfo{kFighter, kShownBuff, kOtherShownBuff, 6.0f, 4, 0}).Deliver();
    EXPECT_LT(fighter->FindBuffStatus(kShownBuff), 0);
    const tagBUFF_STATE* slot = SlotOf(*fighter, kOtherShownBuff);
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->remainTime, 6.0f);
    EXPECT_EQ(slot->stackCount, 4);
    EXPECT_EQ(CForceMgr::GetInstance().FindBuff(kFighter, kShownBuff), nullptr);
    EXPECT_NE(CForceMgr::GetInstance().FindBuff(kFighter, kOtherShownBuff), nullptr);
}

TEST_F(PlaySceneBuffMessagesTest, HitPointsAreSetAndTheirAmountShownAHealingOneNegative)
{
    NumberedMonster* monster = Monster();
    ASSERT_NE(monster, nullptr);
    // The message holds both the amount and the resulting hit points, and the latter are set as
    // sent: 100 less 40 is 60, then a heal of 25, sent as -25, gives 85. Both numbers are shown
    // with kind 2.
    Payload(6, 23, STHpUpdateInfo{kMonster, 0, 40, 60, 0}).Deliver();
    EXPECT_EQ(monster->GetHP(), 60.0f);
    Payload(6, 23, STHpUpdateInfo{kMonster, 0, -25, 85, 0}).Deliver();
    EXPECT_EQ(monster->GetHP(), 85.0f);
    EXPECT_EQ(monster->shown, (ShownNumbers{{40, 2}, {-25, 2}}));
}

TEST_F(PlaySceneBuffMessagesTest, TheLocalPlayersHitPointsReachTheHudGaugeAsATruncatedPercentage)
{
    // The gauge is an element of the game container's root clip, which the container registered with the panel.
    constexpr const char* kGauge = "InGamePanel.UserHP";
    // The sample movie is registered before the panel is initialised again, so that the panel
    // loads it and the movie instance can be looked up below.
    Testing::RegisterSampleMovie(panel->GetMovieFilePath(), "GameContainer");
    panel->Deinitialize();
    panel->Initialize();
    // The current panel has its movie loaded.
    SetCurrentPanel(panel.GetPtr());
    VScaleformMovieInstance* movie =
        VScaleformManager::GlobalManager().GetMovieInstanceByFileName(panel->GetMovieFilePath());
    ASSERT_NE(movie, nullptr);
    player->Stats().SetMaxHP(3000.0f);
    // Collects the values of the SetHp calls made on the gauge so far, in call order; other calls
    // on it are left out.
    const auto shown = [&]
    {
        std::vector<int32_t> values;
        for (const ScaleformInvocation& call : movie->InvocationsOn(kGauge))
            if (call.function == "SetHp") values.push_back(call.args[0].GetInt());
        return values;
    };
    // Without a registered root clip the panel cannot address the gauge. The call is dropped, not
    // queued: the list checked at the end holds no 66 in front of the 50.
    Payload(6, 23, STHpUpdateInfo{player->GetID(), 0, 10, 2000, 0}).Deliver();
    EXPECT_TRUE(shown().empty()) << "before the container registered its root clip the call is skipped";
    // Does by hand what the container does on loading: its root clip is stored in the panel's
    // dictionary, and later calls can then reach the gauge.
    VScaleformValue root;
    movie->GetVariable(InGamePanel_cl::kRootClip, root);
    panel->StoreDictionaryValue(InGamePanel_cl::kRootClip, root);

    // Against a maximum of 3000, 1500 gives 50, 1999 gives 66.6 cut to 66, and 0 gives 0.
    for (const int32_t hp : {1500, 1999, 0})
        Payload(6, 23, STHpUpdateInfo{player->GetID(), 0, 10, hp, 0}).Deliver();
    EXPECT_EQ(shown(), (std::vector<int32_t>{50, 66, 0}));
    EXPECT_EQ(player->GetHP(), 0.0f);
}

TEST_F(PlaySceneBuffMessagesTest, AStatListRiseOfTheHitPointsShowsTheTruncatedHealAndAFallShowsNothing)
{
    NumberedMonster* monster = Monster();
    ASSERT_NE(monster, nullptr);
    struct Case
    {
        float hp;
        ShownNumbers shown;
    };
    // Each case starts from the hit points the one before left, so their order matters. From 100
    // to 150.7 is a rise of 50.7, shown as -50; the fall to 120 and the unchanged 120 show
    // nothing; 121.9 is a rise of 1.9, shown as -1. The kind is 3, unlike the 2 of a hit-point
    // message.
    const Case cases[] = {{150.7f, {{-50, 3}}}, {120.0f, {}}, {120.0f, {}}, {121.9f, {{-1, 3}}}};
    for (const Case& test : cases)
    {
        monster->shown.clear();
        Payload(23, 18, STMoverStatListInfo{kMonster, {{test.hp, CharacterStats::kHP}}}).Deliver();
        EXPECT_EQ(monster->GetHP(), test.hp);
        EXPECT_EQ(monster->shown, test.shown) << "to " << test.hp;
    }
}

TEST_F(PlaySceneBuffMessagesTest, AStatListSkipsAnIndexPastTheStatsWithALogAndAppliesTheRest)
{
    NumberedMonster* monster = Monster();
    ASSERT_NE(monster, nullptr);
    Testing::LogCapture& log = CaptureLog();
    // Entries are value first, then index. 76 is the last valid index, and the bad 77 stands in
    // the middle, so the stored stat 5 proves that the list is read on after it.
    Payload(23, 18, STMoverStatListInfo{kMonster, {{5.0f, 76}, {9.0f, 77}, {3.0f, 5}}}).Deliver();
    EXPECT_EQ(monster->Stats().Get(76), 5.0f);
    EXPECT_EQ(monster->Stats().Get(5), 3.0f);
    EXPECT_TRUE(log.Contains("Wrong Stat index >> 77 : 9.00"));
}

TEST_F(PlaySceneBuffMessagesTest, MessagesForAnUnknownMoverChangeNothing)
{
    NumberedMonster* monster = Monster();
    ASSERT_NE(monster, nullptr);
    // The id one above the monster's belongs to no mover. All three kinds of message must return
    // without touching the monster that does exist.
    Payload(23, 18, STMoverStatListInfo{kMonster + 1, {{500.0f, CharacterStats::kHP}}}).Deliver();
    Payload(6, 23, STHpUpdateInfo{kMonster + 1, 0, 40, 60, 0}).Deliver();
    BuffSet(kMonster + 1, kShownBuff, 8.0f, 1, 1).Deliver();
    EXPECT_EQ(monster->GetHP(), 100.0f);
    EXPECT_TRUE(monster->shown.empty());
    EXPECT_LT(monster->FindBuffStatus(kShownBuff), 0);
}

TEST_F(PlaySceneBuffMessagesTest, OnlyAHitMotionOfTheServerCarriesItsHitStatus)
{
    struct Case
    {
        int16_t motion;
        int16_t sent;
        int16_t expected;
    };
    // The player keeps its hit status between cases, so the order matters. Motion 15 stores 3;
    // motion 14 sends 4 but leaves 3; motion 21 stores 5; motion 22 sends 6 and leaves 5.
    const Case cases[] = {{15, 3, 3}, {14, 4, 3}, {21, 5, 5}, {22, 6, 5}};
    for (const Case& test : cases)
    {
        Payload(23, 51, STSetMotionInfo{player->GetID(), test.motion, test.sent}).Deliver();
        EXPECT_EQ(player->GetHitStatus(), test.expected) << "motion " << test.motion;
    }
}

TEST_F(PlaySceneBuffMessagesTest, ADefenceTypeNeedsAPositiveValueAndEveryCorrectionEscapesDamage)
{
    // A known type and time are set first, so that the message with value 0 can be seen to leave
    // both as they were. It still sets the escape time to 0.5, which therefore does not depend on
    // the value.
    player->SetDefenseType(1, 4.0f);
    Payload(23, 52, STDefenseTypeInfo{player->GetID(), 3, 0.0f}).Deliver();
    EXPECT_EQ(player->GetDefenseType(), 1);
    EXPECT_EQ(player->GetDefenseTime(), 4.0f);
    EXPECT_EQ(player->GetEscapeDamageTime(), 0.5f);
    Payload(23, 52, STDefenseTypeInfo{player->GetID(), 3, 2.5f}).Deliver();
    EXPECT_EQ(player->GetDefenseType(), 3);
    EXPECT_EQ(player->GetDefenseTime(), 2.5f);
}

TEST_F(PlaySceneBuffMessagesTest, TheSuperArmourGaugeIsKeptAsItComesEvenAboveItsMaximum)
{
    NumberedMonster* monster = Monster();
    ASSERT_NE(monster, nullptr);
    // The current value of 120 is above the maximum of 100 and must not be cut, unlike a part
    // gauge.
    Payload(23, 83, STSuperArmorInfo{kMonster, 120.0f, 100.0f}).Deliver();
    EXPECT_EQ(monster->GetCurSuperArmorGage(), 120.0f);
    EXPECT_EQ(monster->GetMaxSuperArmorGage(), 100.0f);
}

TEST_F(PlaySceneBuffMessagesTest, APartGaugeKeepsTheSmallerOfItsCurrentValueAndItsMaximum)
{
    NumberedMonster* monster = Monster();
    ASSERT_NE(monster, nullptr);
    // The numbers come in pairs of current value and maximum, one pair for each part: 150 of 100
    // is cut to 100 for part 0, while 30 of 80 stays 30 for part 1.
    Payload(23, 84, STPartGaugeInfo{kMonster, {150, 100, 30, 80}}).Deliver();
    EXPECT_EQ(monster->BreakableParts().GetPart(0).hp, 100);
    EXPECT_EQ(monster->BreakableParts().GetPart(0).maxHp, 100);
    EXPECT_EQ(monster->BreakableParts().GetPart(1).hp, 30);
    EXPECT_EQ(monster->BreakableParts().GetPart(1).maxHp, 80);
}
} // namespace
