// The target frame: up to three frames of the movers the player fights, slot 0 for monsters of grades 2 and 3,
// slot 1 for grades 4 and 5, slot 2 for the rest (0 and 2 never together); HP of living targets at most once per
// 0.2 s, an HP of 0 always; a frame cleared 3 s after its mover left or 5 s after its last refresh; buffs shown
// once each, the rest of a kind shown again when one goes.
#include "GameClient/GameObject/Monster/CMonster.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/IObjectPresentationHost.h"
#include "GameClient/GameObject/ObjectIdentity.h"
#include "GameClient/System/ObjectPresentationHost.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/UI/InGame/HeadUpDisplay_cl.h"
#include "GameClient/UI/InGame/TargetUI_cl.h"
#include "Platform/Engine/VisMessage.h"
#include "Platform/Engine/VisTimer.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/LocalPlayer.h"
#include "tests/UI/InGame/InGamePanelFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace
{
using Testing::InGamePanelFixture;

// Table ids of the monster rows that TargetFrameRows() builds. A test chooses the slot it wants by
// the id it hands to Monster().
constexpr uint32_t kFrameNormal = 201;
constexpr uint32_t kFrameElite = 202;     // grade 2: slot 0
constexpr uint32_t kFrameBoss = 204;      // grade 4: slot 1
constexpr uint32_t kFrameBreakable = 205; // kind 1: no frame
// Kind 7 with grade 0. The grade alone would mean slot 2, but the slot test expects no frame for
// this kind.
constexpr uint32_t kFrameKindSeven = 207;
// Rows whose frame type overrides the grade's slot (1 and 3: the boss frame; 2: the elite frame).
constexpr uint32_t kFrameTypeBoss = 211;
// Grade 0 with frame type 2, so the row goes to slot 0 where its grade alone would give slot 2.
constexpr uint32_t kFrameTypeElite = 212;
constexpr uint32_t kFrameTypeThree = 213;
constexpr uint32_t kFrameBossTypeElite = 214; // grade 4 with frame type 2: stays in the boss frame
// Stored in the first half of f111_112 and expected again as argument 3 of "SetHp".
constexpr uint16_t kFramePlateValue = 777;
// The last digit matters: the icon name is made from it, so buff 31 gets "icon1".
constexpr uint16_t kFrameBuffA = 31;
constexpr uint16_t kFrameBuffB = 32;
constexpr uint16_t kFrameBuffC = 33;
constexpr uint16_t kFrameHiddenBuff = 34; // its icon starts with '0'

// Builds the rows behind every id above. The fixture loads them while it is constructed, so they
// are in place before SetUp() creates the panel.
Testing::CharacterTableRows TargetFrameRows()
{
    Testing::CharacterTableRows rows;
    // The arguments are id, kind and grade. These rows leave f111_112 as MonsterRow() sets it, so
    // the kind or the grade decides their slot.
    rows.monsters = {Testing::MonsterRow(kFrameNormal, 0, 0), Testing::MonsterRow(kFrameElite, 0, 2),
                     Testing::MonsterRow(kFrameBoss, 0, 4), Testing::MonsterRow(kFrameBreakable, CMonster::kKindBreakable, 0),
                     Testing::MonsterRow(kFrameKindSeven, 7, 0)};
    // Each tuple holds id, grade and frame type. The last one pairs grade 4 with type 2 to show
    // that type 2 does not pull a boss out of slot 1.
    for (const auto& [id, grade, frameType] : {std::tuple{kFrameTypeBoss, 0, 1}, std::tuple{kFrameTypeElite, 0, 2},
                                               std::tuple{kFrameTypeThree, 0, 3}, std::tuple{kFrameBossTypeElite, 4, 2}})
    {
        tb_Monster row = Testing::MonsterRow(id, 0, static_cast<uint8_t>(grade));
        // The pair holds the plate value first and the frame type second; swapping them would
        // change both the slot and the number sent with the HP.
        row.f111_112 = {kFramePlateValue, static_cast<uint16_t>(frameType)};
        rows.monsters.push_back(row);
    }
    // Each buff points to a script of the same id, so a test can tell from the buff id alone which
    // icon to expect.
    for (uint16_t id : {kFrameBuffA, kFrameBuffB, kFrameBuffC, kFrameHiddenBuff})
    {
        tb_Buff buff;
        buff.id = id;
        buff.scriptId = id;
        // Comes back as 12000.0 in argument 3 of "BuffCoolStart".
        buff.durationMs = 12000;
        rows.buffs.push_back(buff);
        tb_Buff_Script script;
        script.id = id;
        // For id 31, 31 % 10 is 1 and the name becomes "icon1"; the movie is then sent
        // "icon1.png", so the extension must not be part of the row. The hidden buff gets the bare
        // "0".
        script.iconName = id == kFrameHiddenBuff ? u"0" : u"icon" + std::u16string(1, char16_t(u'0' + id % 10));
        rows.buffScripts.push_back(script);
    }
    return rows;
}

// Runs the target frame inside a real panel and judges it by the calls recorded on its movie. Time
// has two sources here: the HP throttle counts the seconds given to frame->Update(), while the
// expiry of a frame goes by the engine timer.
class TargetFrameTest : public InGamePanelFixture
{
protected:
    void SetUp() override
    {
        InGamePanelFixture::SetUp();
        // Registered before Activate(), so that the movie can be found when the panel brings up
        // the widget; HasFlashRoot() below confirms that it was.
        movies.RegisterMovieScript("target.gfx", Testing::SampleMovie("target"));
        // A fixed start well above 0. Advance() adds to it, so the expiry tests count from a known
        // time.
        Vision::GetTimer()->SetTime(50.0f);
        Activate();
        PumpAndUpdate();
        frame = panel->Find<TargetUI_cl>();
        ASSERT_NE(frame, nullptr);
        ASSERT_TRUE(frame->HasFlashRoot());
    }
    void TearDown() override
    {
        // The movers go first, while the panel and its frame still exist; the base fixture takes
        // those down afterwards.
        objects.DeleteAll();
        InGamePanelFixture::TearDown();
    }
    // Creates a monster at the origin with a maximum HP of 100. The maximum is set before the HP.
    // An hp of 0 does not by itself set the dead status here, and the result is null when creation
    // fails.
    CMonster* Monster(uint32_t id, uint32_t table, float hp = 100.0f)
    {
        CMonster* monster = objects.CreateMonster(hkvVec3(), id, table, "", "");
        if (monster)
        {
            monster->Stats().SetMaxHP(100.0f);
            monster->SetHP(hp);
        }
        return monster;
    }
    // Gathers the calls of one name made on the frame's root clip, over all movies, in the order
    // recorded. Nothing clears the record between steps, so the sizes are totals for the test so
    // far, and the vector is a fresh copy each time.
    std::vector<ScaleformInvocation> Calls(const char* function) const
    {
        std::vector<ScaleformInvocation> calls;
        for (VScaleformMovieInstance* movie : movies.GetMovies())
            for (const ScaleformInvocation& call : movie->InvocationsOn(TargetUI_cl::kRootClip))
                if (call.function == function) calls.push_back(call);
        return calls;
    }
    // The throttle runs out (the widget's frame step with more than 0.2 s).
    void PassThrottle() { frame->Update(0.25f); }
    // Moves the engine timer alone. It does not run the throttle out; PassThrottle() does that.
    void Advance(float seconds) { Vision::GetTimer()->SetTime(Vision::GetTimer()->GetTime() + seconds); }

    // Declared before objects, so it is built first and destroyed last: the rows outlive the
    // monsters made from them.
    const Testing::CharacterTables tables{TargetFrameRows()};
    CObjectMng objects;
    TargetUI_cl* frame = nullptr;
};

// Walks all the rows with a new monster each time. Earlier monsters stay alive and keep their
// frames until a later case needs the slot, as row 211 does with the one 204 holds.
TEST_F(TargetFrameTest, EachMoverTakesTheSlotOfItsGradeAndSomeGetNone)
{
    struct Case
    {
        uint32_t table;
        int32_t slot; // -1: no frame
    };
    const Case cases[] = {{kFrameNormal, 2},       {kFrameElite, 0},    {kFrameBoss, 1},
                          {kFrameBreakable, -1},   {kFrameKindSeven, -1}, {kFrameTypeBoss, 1},
                          {kFrameTypeElite, 0},    {kFrameTypeThree, 1},  {kFrameBossTypeElite, 1}};
    uint32_t id = 500;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.table);
        CMonster* monster = Monster(++id, c.table);
        ASSERT_NE(monster, nullptr);
        // Gives every case a fresh throttle, so none depends on the HP sent for the one before.
        PassThrottle();
        // The true lets the monster replace whoever holds its slot; slot 1 alone is used by four
        // of the cases.
        frame->SetTargetMover(monster, true);
        EXPECT_EQ(frame->IsTargetShown(static_cast<int32_t>(id)), c.slot >= 0);
        if (c.slot >= 0)
        {
            EXPECT_EQ(frame->GetSlot(c.slot).targetId, static_cast<int32_t>(id));
        }
    }
    // A dead monster gets no frame either.
    CMonster* dead = Monster(++id, kFrameNormal, 0.0f);
    // The monster has both an HP of 0 and the dead status, so the check does not tell which of the
    // two keeps the frame away.
    dead->SetStatus(OBJ_STATUS_DIE);
    frame->SetTargetMover(dead, true);
    EXPECT_FALSE(frame->IsTargetShown(static_cast<int32_t>(id)));
}

// The elite fills slot 0 and the boss slot 1. The normal monster then takes slot 2, which empties
// slot 0, and the elite's return empties slot 2 again.
TEST_F(TargetFrameTest, SlotsZeroAndTwoTakeOverFromEachOtherWhileSlotOneStays)
{
    CMonster* elite = Monster(11, kFrameElite);
    CMonster* normal = Monster(12, kFrameNormal);
    CMonster* boss = Monster(13, kFrameBoss);
    frame->SetTargetMover(elite, false);
    PassThrottle();
    frame->SetTargetMover(boss, false);
    PassThrottle();
    // True although the elite is still shown: a frame in slot 0 does not block a candidate for
    // slot 2.
    EXPECT_TRUE(frame->CanShowTarget(normal));
    frame->SetTargetMover(normal, false); // its own slot is empty: no replace needed
    EXPECT_FALSE(frame->IsTargetShown(11));
    EXPECT_TRUE(frame->IsTargetShown(12));
    EXPECT_TRUE(frame->IsTargetShown(13));
    PassThrottle();
    // Works without the replace flag, because slot 0 was emptied when the normal monster came in.
    frame->SetTargetMover(elite, false);
    EXPECT_TRUE(frame->IsTargetShown(11));
    EXPECT_FALSE(frame->IsTargetShown(12));
}

// The first "SetHp" comes from choosing the target. After the throttle has run out, 80 is sent, 60
// is skipped, and 0 passes although the throttle is still running.
TEST_F(TargetFrameTest, TwoHpMessagesWithin02sShowOnlyTheFirstAndAnHpOf0IsAlwaysShown)
{
    CMonster* monster = Monster(21, kFrameNormal);
    frame->SetTargetMover(monster, true);
    ASSERT_EQ(Calls("SetHp").size(), 1u);
    PassThrottle();
    monster->SetHP(80.0f);
    frame->UpdateTargetHp(monster);
    monster->SetHP(60.0f);
    frame->UpdateTargetHp(monster);
    ASSERT_EQ(Calls("SetHp").size(), 2u) << "the second within 0.2 s is skipped";
    EXPECT_EQ(Calls("SetHp").back().args[4].GetNumber(), 80.0);
    // Just 0.1 s have passed since the 80 was sent, so the HP of 60 is still held back.
    frame->Update(0.1f);
    frame->UpdateTargetHp(monster);
    EXPECT_EQ(Calls("SetHp").size(), 2u);
    monster->SetHP(0.0f);
    frame->UpdateTargetHp(monster);
    ASSERT_EQ(Calls("SetHp").size(), 3u) << "an HP of 0 is always shown";
    // A copy, not a reference: the vector that Calls() returns is gone at the end of the
    // statement.
    const ScaleformInvocation last = Calls("SetHp").back();
    // The arguments checked here are 0 the slot, 1 the target's id, 4 the HP, 5 the maximum HP, 6
    // whether it is a player and 7 whether the HP is shown as text.
    EXPECT_EQ(last.args[0].GetInt(), 2);
    EXPECT_EQ(last.args[1].GetUInt(), 21u);
    EXPECT_EQ(last.args[4].GetNumber(), 0.0);
    EXPECT_EQ(last.args[5].GetNumber(), 100.0);
    EXPECT_FALSE(last.args[6].GetBool()) << "a monster is no player";
    EXPECT_FALSE(last.args[7].GetBool()) << "the HUD shows no HP text";
}

TEST_F(TargetFrameTest, TheThrottleRunsOutOnItsOwnClockWhateverHpWasShownMeanwhile)
{
    // The panel's frames may have run the clock already (by the frame time an earlier test left): one step past
    // the throttle's time starts it over.
    frame->Update(0.21f);
    CMonster* monster = Monster(22, kFrameNormal);
    frame->SetTargetMover(monster, true);
    // Leaves the clock at 0.15 s, still inside the throttle, so the HP of 0 below really has to
    // break through.
    frame->Update(0.15f);
    monster->SetHP(0.0f);
    frame->UpdateTargetHp(monster); // an HP of 0 goes out through the throttle
    ASSERT_EQ(Calls("SetHp").size(), 2u);
    frame->Update(0.1f); // 0.25 s since the clock last started
    EXPECT_FALSE(frame->IsHpThrottled());
    monster->SetHP(40.0f);
    frame->UpdateTargetHp(monster);
    EXPECT_EQ(Calls("SetHp").size(), 3u) << "the forced HP did not start the 0.2 s again";
}

TEST_F(TargetFrameTest, TheHpCarriesTheMonstersTableValueAndAPlayerHasNone)
{
    // This row is used because it carries a plate value; the plain rows 201 to 207 are given none
    // here.
    CMonster* monster = Monster(23, kFrameTypeElite);
    ASSERT_NE(monster, nullptr);
    EXPECT_EQ(monster->GetTargetPlateValue(), kFramePlateValue) << "taken from the row at creation";
    frame->SetTargetMover(monster, true);
    ASSERT_EQ(Calls("SetHp").size(), 1u);
    EXPECT_EQ(Calls("SetHp")[0].args[3].GetNumber(), 777.0);
    VSmartPtr<CPlayer> other = objects.CreatePlayer(hkvVec3(), "Other", 1, 24, false, 0);
    ASSERT_NE(other, nullptr);
    PassThrottle();
    frame->SetTargetMover(other.GetPtr(), true);
    ASSERT_EQ(Calls("SetHp").size(), 2u);
    // The same argument is 0 for a player, who has no monster row to take a value from.
    EXPECT_EQ(Calls("SetHp")[1].args[3].GetNumber(), 0.0);
}

// Sides are judged by nation against the local player, which is why this test creates one. Nation
// 3 covers a monster, another player and the local player itself; the monster of nation 4 is the
// counter-check.
TEST_F(TargetFrameTest, NothingTheLocalPlayerCountsAsItsOwnSideGetsAFrame)
{
    CMyPlayer& me = Testing::MakeLocalPlayer(objects, 7, "me");
    me.SetNation(3);
    CMonster* friendly = Monster(31, kFrameNormal);
    friendly->SetNation(3);
    CMonster* foe = Monster(32, kFrameNormal);
    foe->SetNation(4);
    VSmartPtr<CPlayer> companion = objects.CreatePlayer(hkvVec3(), "Companion", 1, 33, false, 0);
    ASSERT_NE(companion, nullptr);
    companion->SetNation(3);
    for (CMoverEx* mover : {static_cast<CMoverEx*>(friendly), static_cast<CMoverEx*>(companion.GetPtr()),
                            static_cast<CMoverEx*>(&me)})
    {
        // Even with the replace flag no frame appears, so the side is checked whatever the caller
        // asks for.
        frame->SetTargetMover(mover, true);
        EXPECT_FALSE(frame->IsTargetShown(static_cast<int32_t>(mover->GetID())));
        EXPECT_FALSE(frame->CanShowTarget(mover));
    }
    frame->SetTargetMover(foe, true);
    EXPECT_TRUE(frame->IsTargetShown(32));
    objects.DestroyMyPlayer();
}

TEST_F(TargetFrameTest, TheFrameShowsHpAsTextWhenTheHudsPlatesDo)
{
    HeadUpDisplay_cl* hud = panel->Find<HeadUpDisplay_cl>();
    ASSERT_NE(hud, nullptr);
    hud->SetShowHpText(true);
    frame->SetTargetMover(Monster(21, kFrameNormal), true);
    // Can be switched off before the check, since the recorded call keeps the flag it was sent
    // with.
    hud->SetShowHpText(false);
    ASSERT_EQ(Calls("SetHp").size(), 1u);
    EXPECT_TRUE(Calls("SetHp").back().args[7].GetBool());
}

// Both targets are set at the same timer value, as PassThrottle() does not move the timer.
// Counting from there, the boss leaves at 2 s, both frames still stand at 4.9 s, and both are
// cleared at 5 s: reaching the limit is enough.
TEST_F(TargetFrameTest, AFrameIsClearedFiveSecondsAfterItsLastRefreshAndThreeAfterItsMoverLeft)
{
    CMonster* stale = Monster(31, kFrameNormal);
    CMonster* leaving = Monster(32, kFrameBoss);
    frame->SetTargetMover(stale, true);
    PassThrottle();
    frame->SetTargetMover(leaving, true);
    Advance(2.0f);
    frame->RemoveTarget(32);
    // Leaving drops the mover from the slot at once, but the frame stays visible with its id until
    // the 3 s are over.
    EXPECT_EQ(frame->GetSlot(1).mover, nullptr);
    Advance(2.9f);
    frame->ClearExpiredTargets();
    EXPECT_TRUE(frame->IsTargetShown(31));
    EXPECT_TRUE(frame->IsTargetShown(32));
    Advance(0.1f); // 5 s since 31's refresh, 3 s since 32 left
    frame->ClearExpiredTargets();
    EXPECT_FALSE(frame->IsTargetShown(31));
    EXPECT_FALSE(frame->IsTargetShown(32));
    EXPECT_EQ(Calls("SetVisible").back().args[2].GetBool(), false);
}

// Five additions leave three buffs: the second A is a duplicate and the hidden one is not listed.
// Removing B clears the display once and then adds A and C again, in their old order.
TEST_F(TargetFrameTest, ABuffIsShownOnceAndRemovingOneShowsTheRestOfItsKindAgain)
{
    CMonster* monster = Monster(41, kFrameNormal);
    frame->SetTargetMover(monster, true);
    const tb_Buff* a = GameTableManager::GetInstance()->FindBuff(kFrameBuffA);
    const tb_Buff* b = GameTableManager::GetInstance()->FindBuff(kFrameBuffB);
    const tb_Buff* c = GameTableManager::GetInstance()->FindBuff(kFrameBuffC);
    const tb_Buff* hidden = GameTableManager::GetInstance()->FindBuff(kFrameHiddenBuff);
    // Stops the test here if a row is missing, because the pointers are dereferenced below.
    ASSERT_TRUE(a && b && c && hidden);
    frame->AddTargetBuff(41, *a);
    frame->AddTargetBuff(41, *a);
    frame->AddTargetBuff(41, *b);
    frame->AddTargetBuff(41, *c);
    frame->AddTargetBuff(41, *hidden);
    ASSERT_EQ(frame->GetBuffs(2, 0).size(), 3u) << "once each; an icon starting with '0' is not shown";
    EXPECT_EQ(Calls("BuffCoolStart").front().args[3].GetNumber(), 12000.0);
    // The record keeps growing, so the count before the removal marks where the new "AddBuff"
    // calls begin.
    const size_t added = Calls("AddBuff").size();
    frame->RemoveTargetBuff(41, *b);
    std::vector<ScaleformInvocation> again = Calls("AddBuff");
    again.erase(again.begin(), again.begin() + static_cast<std::ptrdiff_t>(added));
    ASSERT_EQ(again.size(), 2u);
    EXPECT_EQ(again[0].args[2].GetInt(), kFrameBuffA);
    EXPECT_EQ(again[1].args[2].GetInt(), kFrameBuffC);
    EXPECT_EQ(again[0].args[3].GetStringW(), u"icon1.png");
    EXPECT_EQ(Calls("ClearBuff").size(), 1u);
}

// The number sent depends on the previous state as well as on the current defence type: type 0
// sends 2 after a guard but 4 after super armour. The steps therefore build on each other and
// cannot be reordered.
TEST_F(TargetFrameTest, TheGuardAndSuperArmourDisplayFollowsTheMoversDefenceType)
{
    CMonster* monster = Monster(51, kFrameNormal);
    monster->SetMaxSuperArmorGage(200.0f);
    monster->SetCurSuperArmorGage(200.0f);
    frame->SetTargetMover(monster, true);
    // Returns all the types sent so far, so a step that sends too much fails just like one that
    // sends too little.
    const auto types = [this]
    {
        std::vector<int32_t> sent;
        for (const ScaleformInvocation& call : Calls("SetGuardArmorType"))
            sent.push_back(call.args[2].GetInt());
        return sent;
    };
    struct Step
    {
        uint8_t defence;
        float armor;
        std::vector<int32_t> types; // every "SetGuardArmorType" so far; the first is the filling's 0
    };
    const Step steps[] = {
        {1, 200.0f, {0, 1}},       // guard
        {0, 200.0f, {0, 1, 2}},    // the guard ends
        {2, 200.0f, {0, 1, 2, 3}}, // super armour
        {0, 0.0f, {0, 1, 2, 3, 4}}, // super armour broken
        {5, 0.0f, {0, 1, 2, 3, 4, 5}},
        {4, 0.0f, {0, 1, 2, 3, 4, 5, 0}},
        {4, 0.0f, {0, 1, 2, 3, 4, 5, 0}}, // no change: nothing sent
    };
    for (const Step& step : steps)
    {
        SCOPED_TRACE(static_cast<int>(step.defence));
        monster->SetDefenseType(step.defence);
        monster->SetCurSuperArmorGage(step.armor);
        frame->UpdateDefenseDisplay();
        EXPECT_EQ(types(), step.types);
    }
    // While super armour shows, its gauge follows in percent, sent on change.
    monster->SetCurSuperArmorGage(200.0f);
    // Entering super armour with a full gauge sends no percentage, neither here nor in the third
    // step above; otherwise the count below would exceed one.
    monster->SetDefenseType(2);
    frame->UpdateDefenseDisplay();
    monster->SetCurSuperArmorGage(150.0f);
    frame->UpdateDefenseDisplay();
    frame->UpdateDefenseDisplay();
    // 150 of 200 gives 75. The second update with the same gauge adds no call.
    ASSERT_EQ(Calls("SetSuperArmorGauge").size(), 1u);
    EXPECT_EQ(Calls("SetSuperArmorGauge").back().args[2].GetInt(), 75);
}

// Part 0 starts at 50 of 200, a rate of 0.25, and part 1 has no HP set. The first filling sends a
// state for both parts; later calls send one only for a part whose state changed.
TEST_F(TargetFrameTest, APartGaugeShowsItsShareAndIsShownOrHiddenAgainOnlyWhenThatChanges)
{
    CMonster* monster = Monster(61, kFrameNormal);
    monster->BreakableParts().SetPartHP(0, 50, 200);
    frame->SetTargetMover(monster, true);
    // The pair lists are compared whole, so they also fix the order in which the parts are sent.
    const auto shown = [this]
    {
        std::vector<std::pair<int32_t, bool>> sent; // (movie part, shown)
        for (const ScaleformInvocation& call : Calls("ShowPartGauge"))
            sent.emplace_back(call.args[1].GetInt(), call.args[2].GetBool());
        return sent;
    };
    // Part 0 is the movie's part 1.
    EXPECT_EQ(shown(), (std::vector<std::pair<int32_t, bool>>{{1, true}, {0, false}}));
    ASSERT_EQ(Calls("SetPartGaugeRate").size(), 1u);
    EXPECT_EQ(Calls("SetPartGaugeRate").back().args[1].GetInt(), 1);
    EXPECT_FLOAT_EQ(static_cast<float>(Calls("SetPartGaugeRate").back().args[2].GetNumber()), 0.25f);

    monster->BreakableParts().SetPartHP(0, 20, 200);
    monster->BreakableParts().SetPartHP(1, 30, 60);
    // The part gauges are refreshed along with the HP, so the throttle is run out first. Part 0 is
    // now at 20 / 200 = 0.1 and part 1 at 30 / 60 = 0.5.
    PassThrottle();
    frame->UpdateTargetHp(monster);
    EXPECT_EQ(shown(), (std::vector<std::pair<int32_t, bool>>{{1, true}, {0, false}, {0, true}}))
        << "only part 1, newly there, is shown again";
    ASSERT_EQ(Calls("SetPartGaugeRate").size(), 3u) << "the rate of each shown part every time";
    EXPECT_FLOAT_EQ(static_cast<float>(Calls("SetPartGaugeRate")[1].args[2].GetNumber()), 0.1f);
    EXPECT_FLOAT_EQ(static_cast<float>(Calls("SetPartGaugeRate")[2].args[2].GetNumber()), 0.5f);
}

// Goes through the player's SetTargetID() instead of calling the frame, so the installed host has
// to carry the choice to the panel.
TEST_F(TargetFrameTest, TheLocalPlayersNewTargetTakesItsFrameOverTheShownOne)
{
    ObjectPresentationHost host;
    // The host is a local variable, so it must be uninstalled before the test returns. The checks
    // below are EXPECTs, which do not leave the function; an ASSERT failing here would skip the
    // uninstall and leave a dangling pointer.
    IObjectPresentationHost::Install(&host);
    CMyPlayer& player = Testing::MakeLocalPlayer(objects, 7, "me");
    player.SetNation(3);
    CMonster* first = Monster(81, kFrameNormal);
    // Another nation than the player's, because a mover of the same nation would get no frame.
    first->SetNation(4);
    CMonster* second = Monster(82, kFrameNormal);
    second->SetNation(4);
    player.SetTargetID(81);
    EXPECT_EQ(frame->GetSlot(2).targetId, 81) << "a chosen target shows at once";
    EXPECT_EQ(Calls("SetHp").size(), 1u);
    PassThrottle();
    player.SetTargetID(82);
    EXPECT_EQ(frame->GetSlot(2).targetId, 82) << "the new target replaces the shown one";
    EXPECT_FALSE(frame->IsTargetShown(81));
    PassThrottle();
    player.SetTargetID(kNoObjectID);
    EXPECT_EQ(frame->GetSlot(2).targetId, 82) << "no target leaves the frame to its own clearing";
    // Two calls for two chosen targets: giving up the target sends no HP either.
    EXPECT_EQ(Calls("SetHp").size(), 2u);
    IObjectPresentationHost::Install(nullptr);
}

TEST_F(TargetFrameTest, WithHpTextTheBossFramesSuperArmourIsWrittenAsOutlinedNumbers)
{
    HeadUpDisplay_cl* hud = panel->Find<HeadUpDisplay_cl>();
    ASSERT_NE(hud, nullptr);
    CMonster* elite = Monster(81, kFrameElite);
    CMonster* boss = Monster(82, kFrameBoss);
    for (CMonster* monster : {elite, boss})
    {
        monster->SetMaxSuperArmorGage(300.0f);
        // The half point does not show: the text below reads "150/300".
        monster->SetCurSuperArmorGage(150.5f);
    }
    frame->SetTargetMover(elite, true);
    PassThrottle();
    frame->SetTargetMover(boss, true);
    // Takes away whatever was printed so far, so that the next frame holds just what the following
    // Update() prints.
    Vision::Message.RenderFrame();
    frame->Update(0.01f);
    Vision::Message.RenderFrame();
    EXPECT_TRUE(Vision::Message.GetLastFrameTexts().empty()) << "not without the HP text";

    hud->SetShowHpText(true);
    frame->Update(0.01f);
    Vision::Message.RenderFrame();
    // No video in the tests: half the width is 0. The boss slot's numbers come first.
    using Text = VisMessage_cl::PrintedText;
    // Four black copies, one pixel off diagonally, around the white text at (-19, 62), which is
    // printed last and so lies on top. The whole list is compared: with the boss frame up, the
    // elite's numbers are not printed.
    const std::vector<Text> expected = {
        {-20, 61, "150/300", V_RGBA_BLACK}, {-20, 63, "150/300", V_RGBA_BLACK}, {-18, 61, "150/300", V_RGBA_BLACK},
        {-18, 63, "150/300", V_RGBA_BLACK}, {-19, 62, "150/300", V_RGBA_WHITE}};
    EXPECT_EQ(Vision::Message.GetLastFrameTexts(), expected);

    // Clears the boss frame too, so the elite's numbers get their turn, at a position of their
    // own.
    frame->HideAllTargets();
    PassThrottle();
    frame->SetTargetMover(elite, true);
    frame->Update(0.01f);
    Vision::Message.RenderFrame();
    ASSERT_EQ(Vision::Message.GetLastFrameTexts().size(), 5u);
    EXPECT_EQ(Vision::Message.GetLastFrameTexts().back(), (Text{0, 58, "150/300", V_RGBA_WHITE}));
    hud->SetShowHpText(false);
}
} // namespace
