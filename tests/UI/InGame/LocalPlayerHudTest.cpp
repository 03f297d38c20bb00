// The local player's status on the HUD: buffs of display kind 0 and 1 get an icon in their row (a debuff
// without the combo widget's buff line), other kinds none; the combo counter passes the grade of the combo
// table's threshold it crossed and, beyond the table, the top grade again past each multiple of 100; the FP
// gauge changes only with its values. A lure buff walks the player to its caster and a wander buff at random,
// both with the input taken away until the buff is cleared. A buff of effect type 33 shows the skill it grants on
// the quick-slot bar while it runs; a buff from a party mate, or from a mate's summon, sends the auto word 6. The
// stance of a stance class marks the bar's skill keys whose skill changes with it.
#include "GameClient/Action/CMySkillList.h"
#include "GameClient/Core/CGeneral.h"
#include "GameClient/GameObject/Monster/CMonster.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/HitResult.h"
#include "GameClient/Manager/CBoosterEffectManager.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/AchievementToCharacterRecords.h"
#include "GameClient/Manager/COptionManager.h"
#include "GameClient/Manager/CParty.h"
#include "GameClient/UI/Character/QuickSlotDialog_cl.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/InGame/ComboUI_cl.h"
#include "GameClient/Manager/WorldResourceHandler.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/System/ObjectPresentationHost.h"
#include "GameClient/UI/InGame/HeadUpDisplay_cl.h"
#include "Platform/Engine/VisGame_cl.h"
#include "Platform/Engine/VisTimer.h"
#include "Platform/GamePlugin/VCharacterParticleComponent.h"
#include "Platform/GamePlugin/VScopeVisualizer.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/LocalPlayer.h"
#include "tests/Support/LogCapture.h"
#include "tests/Support/TempDir.h"
#include "tests/UI/InGame/InGamePanelFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{
using Testing::InGamePanelFixture;

// These ids tie the tests to the buff rows built in Rows(): 11 has display kind 0, 12 kind 1, 13
// kind 2, 14 and 15 are the forced moves and 16 grants a skill. They must stay distinct, because
// the tests find a buff's slot by its id.
constexpr uint16_t kBuff = 11;
constexpr uint16_t kDebuff = 12;
constexpr uint16_t kHiddenBuff = 13;
constexpr uint16_t kLureBuff = 14;
constexpr uint16_t kWanderBuff = 15;
constexpr uint16_t kExSkillBuff = 16;
constexpr uint16_t kBuffScript = 70;
// Only an id: no test creates an object for it or puts it in the party, so it serves as the
// stranger whose buffs send no auto word.
constexpr uint32_t kCaster = 900;
constexpr uint32_t kPartyMate = 901;
// The id after this one, 903, is taken by the unowned monster in the summon kill test, so a new
// constant must not use it.
constexpr uint32_t kPartyMatesSummon = 902;
constexpr uint32_t kGrantedSkill = 5100;
constexpr uint32_t kStanceSkill = 5200;
constexpr uint32_t kPlainHudSkill = 5300;
constexpr uint32_t kSpecialSlotSkill = 5400;
constexpr uint32_t kFirstBreakSkill = 5401;
constexpr uint32_t kLaterBreakSkill = 5402;
constexpr uint32_t kHudMonsterRow = 60;
constexpr uint16_t kOwnComboEffect = 77;
// A class row naming its own combo effect, and one naming none.
constexpr uint16_t kOwnComboClassRow = 2 * tb_Character_Info::kClassRowStep;
constexpr uint16_t kCommonComboClassRow = 3 * tb_Character_Info::kClassRowStep;

// Base row for all the buffs here. The 5000 ms duration is what the tests meet again in seconds,
// as the icon's total of 5.0 and as the 5.0 hold and wander times, so changing it breaks those
// expectations.
tb_Buff HudBuffRow(uint16_t id, uint8_t displayKind)
{
    tb_Buff row;
    row.id = id;
    row.displayKind = displayKind;
    row.durationMs = 5000;
    row.scriptId = kBuffScript;
    return row;
}

// Keeps display kind 1 from the base row, so such a buff belongs to the debuff row as well. Only
// the effect type, 125 for the lure or 126 for the wander, makes it move the player.
tb_Buff ForcedMoveRow(uint16_t id, uint16_t effectType)
{
    tb_Buff row = HudBuffRow(id, 1);
    row.effectType = effectType;
    return row;
}

tb_Buff ExSkillRow()
{
    // The helper is used only for its effect type parameter: 33 moves nobody. Display kind 2 then
    // keeps the buff out of both icon rows, and statValue1 carries the id of the skill to grant.
    tb_Buff row = ForcedMoveRow(kExSkillBuff, 33);
    row.displayKind = 2;
    row.statValue1 = static_cast<int32_t>(kGrantedSkill);
    row.durationMs = 8000;
    return row;
}

// An attitude of 1 means the skill changes with the stance, 0 that it does not; the stance test
// puts one of each on the bar.
tb_Skill HudSkillRow(uint32_t id, uint8_t attitude)
{
    tb_Skill row;
    row.id = id;
    row.attitudeFlag = attitude;
    return row;
}

// Slot kind and rank together select the banner text: the two special B rows differ only in rank,
// 1 against 2, and get different texts.
tb_Skill SpecialSlotRow(uint32_t id, uint8_t slotKind, uint8_t rank)
{
    tb_Skill row;
    row.id = id;
    row.slotKind = slotKind;
    row.rank = rank;
    return row;
}

tb_Combo_Buff ComboRow(uint16_t threshold, uint8_t grade)
{
    // The row's id is itself the combo count to reach, and the first value of f2_3 is the grade
    // handed to the widget. ComboRow(50, 2) therefore reads as grade 2 from a count of 50.
    tb_Combo_Buff row;
    row.id = threshold;
    row.f2_3 = {grade, 1};
    return row;
}

// Joins the panel fixture with a local player. The player is made by the member initialisers, so
// it already exists when SetUp activates the panel; the widgets can be looked up only after that.
class LocalPlayerHudTest : public InGamePanelFixture
{
protected:
    // The child movies are registered ahead of Activate so that the widgets find them when the
    // panel comes up. The fatal assertions matter here: if a widget or its Flash root is missing,
    // GoogleTest skips the test body instead of running it on a null pointer, while TearDown still
    // runs.
    void SetUp() override
    {
        InGamePanelFixture::SetUp();
        for (const char* child : {"hotkey", "HpState", "combo"})
            movies.RegisterMovieScript(std::string(child) + ".gfx", Testing::SampleMovie(child));
        Activate();
        PumpAndUpdate();
        hud = panel->Find<HeadUpDisplay_cl>();
        ASSERT_NE(hud, nullptr);
        comboWidget = panel->Find<ComboUI_cl>();
        ASSERT_NE(comboWidget, nullptr);
        ASSERT_TRUE(comboWidget->HasFlashRoot());
        auto* bar = panel->Find<QuickSlotDialog_cl>();
        ASSERT_NE(bar, nullptr);
        ASSERT_TRUE(bar->HasFlashRoot());
    }
    void TearDown() override
    {
        // Party, options and skill list are singletons that outlive the fixture, so whatever a
        // test put there is taken out again before the next one starts.
        CParty::GetInstance().DeleteParty();
        WriteChatOptions("");
        CMySkillList::GetInstance().QuickRow(0) = {};
        CMySkillList::GetInstance().QuickRow(1) = {};
        // From here on the player reference must not be used. The removed entities are freed while
        // the panel fixture is still up, which is why the base TearDown comes last.
        objects.DestroyMyPlayer();
        Vision::Game.FreeRemovedEntities();
        InGamePanelFixture::TearDown();
    }
    // The first arguments of the combo widget's calls of the function; the own frame has a buff line of its own.
    std::vector<int32_t> ComboCalls(const std::string& function) const
    {
        // Collects from the whole call log in call order, so results are cumulative over a test. A
        // call without arguments is entered as 0 rather than dropped, so an unexpected call still
        // makes the vector non-empty.
        std::vector<int32_t> firstArgs;
        for (const auto& call : Container()->InvocationsOn(ComboUI_cl::kRootClip))
            if (call.function == function) firstArgs.push_back(call.args.empty() ? 0 : call.args[0].GetInt());
        return firstArgs;
    }
    void WriteChatOptions(const std::string& keys)
    {
        general.m_iAccountKey = 1234; // the per-user file is the account's
        // The file name is derived from the account key, so the key has to be set first. The
        // caller's keys land directly under the chat section and each needs its own line end; an
        // empty string leaves the section without keys.
        userData.Write("UserData/" + general.GetUserOptionFileName(general.m_iAccountKey),
                       "[Option Info]\nOPTFile Version=212\n[Chat Option]\n" + keys);
        // The file holds chat options only: the keys it would unbind stay as they were.
        const CKeyOption keptKeys = COptionManager::GetInstance().GetKeyOption();
        // keptKeys is a copy by value made before this read. A reference would follow the live
        // options and leave nothing to restore afterwards.
        COptionManager::GetInstance().ReadUserOptionFile(general);
        COptionManager::GetInstance().GetKeyOption() = keptKeys;
    }
    // Static because the tables member is initialised from it while the fixture is still under
    // construction, when later members do not exist yet.
    static Testing::CharacterTableRows Rows()
    {
        tb_Buff_Script script;
        // The buff rows reach their icon through this id: each has scriptId 70, so all of them
        // share the one icon name the tests look for.
        script.id = kBuffScript;
        script.name = u"Might";
        script.iconName = u"Icon/Buff/Might";
        Testing::CharacterTableRows rows;
        rows.buffs = {HudBuffRow(kBuff, 0),          HudBuffRow(kDebuff, 1),          HudBuffRow(kHiddenBuff, 2),
                      ForcedMoveRow(kLureBuff, 125), ForcedMoveRow(kWanderBuff, 126), ExSkillRow()};
        rows.skills = {SpecialSlotRow(kGrantedSkill, CMySkillList::kSlotKindListed, 1), HudSkillRow(kStanceSkill, 1),
                       HudSkillRow(kPlainHudSkill, 0),
                       SpecialSlotRow(kSpecialSlotSkill, CMySkillList::kSlotKindSpecialA, 1),
                       SpecialSlotRow(kFirstBreakSkill, CMySkillList::kSlotKindSpecialB, 1),
                       SpecialSlotRow(kLaterBreakSkill, CMySkillList::kSlotKindSpecialB, 2)};
        rows.monsters = {Testing::MonsterRow(kHudMonsterRow)};
        rows.buffScripts = {script};
        // Two thresholds, 10 and 50, make 50 the end of the table and grade 2 the top grade. The
        // expected grades in the combo tests follow from these numbers.
        rows.comboBuffs = {ComboRow(10, 1), ComboRow(50, 2)};
        tb_Character_Info ownCombo;
        ownCombo.id = kOwnComboClassRow;
        ownCombo.comboEffectId = kOwnComboEffect;
        tb_Character_Info commonCombo;
        commonCombo.id = kCommonComboClassRow;
        rows.characters = {ownCombo, commonCombo};
        tb_ResVFX effect{};
        effect.id = kOwnComboEffect;
        // Written without an extension; the particle is expected under the same path with .xml
        // added.
        effect.fileName = u"FXs/Character/Eff_Combo_Own";
        effect.animationName = u"0";
        effect.boneName = u"0";
        rows.effects = {effect};
        return rows;
    }

    // The order of these members counts, since C++ constructs them as declared and destroys them
    // in reverse: general takes the path of userData, and the tables are in place before the
    // object manager and the player are made.
    Testing::TempDir userData;
    CGeneral general{userData.Path()};
    const Testing::CharacterTables tables{Rows()};
    CObjectMng objects;
    // The player's id is 7, so a buff cast by 7 in the tests is one the player gave itself. The
    // name "me" turns up in the kill message.
    CMyPlayer& player = Testing::MakeLocalPlayer(objects, 7, "me");
    HeadUpDisplay_cl* hud = nullptr;
    ComboUI_cl* comboWidget = nullptr;
};

TEST_F(LocalPlayerHudTest, OnlyBuffsOfDisplayKindZeroAndOneGetAnIconAndOnlyBuffsTheComboLine)
{
    player.SetBuffStatus(kHiddenBuff, 7, 1);
    EXPECT_TRUE(hud->GetBuffIcons(0).empty());
    EXPECT_TRUE(hud->GetBuffIcons(1).empty()) << "display kind 2 shows no icon";
    player.SetBuffStatus(kDebuff, 7, 1);
    ASSERT_EQ(hud->GetBuffIcons(1).size(), 1u);
    EXPECT_EQ(hud->GetBuffIcons(1)[0].iconName, "Icon/Buff/Might");
    // The total is the row's 5000 ms in seconds.
    EXPECT_EQ(hud->GetBuffIcons(1)[0].total, 5.0f);
    // SetBuffTime works on a slot, not on a buff id, so the slot is looked up first; a negative
    // result means the player does not carry the buff.
    const int32_t debuffSlot = player.FindBuffStatus(kDebuff);
    ASSERT_GE(debuffSlot, 0);
    player.SetBuffTime(static_cast<int16_t>(debuffSlot), 3.0f, 2);
    EXPECT_EQ(hud->GetBuffIcons(1)[0].count, 2);
    // This has to come before kBuff is given, because ComboCalls reads the entire log and would
    // then find that buff's line.
    EXPECT_TRUE(ComboCalls("AddBuff").empty()) << "a debuff has no combo buff line";
    player.SetBuffStatus(kBuff, 7, 1);
    const int32_t buffSlot = player.FindBuffStatus(kBuff);
    ASSERT_GE(buffSlot, 0);
    player.SetBuffTime(static_cast<int16_t>(buffSlot), 3.0f, 1);
    EXPECT_EQ(ComboCalls("AddBuff"), (std::vector<int32_t>{kBuff}));
    player.ClearBuffStatus(kDebuff, 0);
    // The debuff row empties while the other row keeps its icon, so clearing takes out just the
    // buff named and not every icon.
    EXPECT_TRUE(hud->GetBuffIcons(1).empty());
    EXPECT_EQ(hud->GetBuffIcons(0).size(), 1u);
}

TEST_F(LocalPlayerHudTest, LureAndWanderBuffsHoldThePlayerUntilTheyAreCleared)
{
    player.SetBuffStatus(kLureBuff, kCaster, 1);
    EXPECT_EQ(player.ForcedMove().IsApproaching(), 1);
    EXPECT_EQ(player.ForcedMove().GetApproachTargetID(), kCaster) << "the lure walks the player to its caster";
    // The hold time comes from the row's duration alone: 5000 ms gives 5.0 s, with no SetBuffTime
    // call in between.
    EXPECT_FLOAT_EQ(player.ForcedMove().GetApproachHoldTime(), 5.0f);
    EXPECT_FALSE(player.InputLock().IsInputEnabled());
    player.ClearBuffStatus(kLureBuff, 0);
    EXPECT_EQ(player.ForcedMove().IsApproaching(), 0);
    EXPECT_TRUE(player.InputLock().IsInputEnabled());

    // The lure is already cleared and the input back, so the lock seen below can only come from
    // the wander buff.
    player.SetBuffStatus(kWanderBuff, kCaster, 1);
    EXPECT_EQ(player.ForcedMove().IsWandering(), 1);
    EXPECT_FLOAT_EQ(player.ForcedMove().GetWanderTime(), 5.0f);
    EXPECT_FALSE(player.InputLock().IsInputEnabled());
    player.ClearBuffStatus(kWanderBuff, 0);
    EXPECT_EQ(player.ForcedMove().IsWandering(), 0);
    EXPECT_TRUE(player.InputLock().IsInputEnabled());
}

TEST_F(LocalPlayerHudTest, TheComboPassesTheGradeItCrossedAndBeyondTheTableTheTopGradePastEachHundred)
{
    // Each entry lists all grades sent so far, so the steps depend on their order. 5 is below the
    // first threshold; 12 crosses 10 and sends 1; 30 crosses nothing; 50 meets its threshold
    // exactly and sends 2; 99 adds nothing; 101 passes 100 and repeats 2; 150 lies short of 200
    // and stays silent.
    const struct
    {
        int32_t count;
        std::vector<int32_t> grades;
    } kSteps[] = {{5, {}}, {12, {1}}, {30, {1}}, {50, {1, 2}}, {99, {1, 2}}, {101, {1, 2, 2}}, {150, {1, 2, 2}}};
    // The attack result reaches the count through the player's virtual.
    CPlayer& asPlayer = player;
    for (const auto& step : kSteps)
    {
        SCOPED_TRACE(step.count);
        asPlayer.SetComboCount(static_cast<uint16_t>(step.count));
        EXPECT_EQ(ComboCalls("SetGrade"), step.grades);
    }
    // The widget sends the count in its own frame step: the last one given.
    Vision::GetTimer()->SetTime(Vision::GetTimer()->GetTime() + ComboUI_cl::kPushInterval);
    // The frame step passed is zero, so the push interval is measured on the Vision clock moved on
    // above. Seven counts were given, yet a single SetCombo with 150 goes out.
    comboWidget->Update(0.0f);
    EXPECT_EQ(ComboCalls("SetCombo"), std::vector<int32_t>{150});
    EXPECT_EQ(player.Combo().GetHighest(), 150);
}

// With the developers' scope visualizer on, each buff given and taken is told in the chat, after what a buff tells
// there of itself.
TEST_F(LocalPlayerHudTest, WithTheScopeVisualizerOnBuffsGivenAndTakenAreToldInTheChat)
{
    ChattingDialog_cl* chat = panel->Find<ChattingDialog_cl>();
    ASSERT_NE(chat, nullptr);
    // Runs the change and returns just the chat lines added by it, found by comparing the line
    // count before and after. Earlier lines therefore do not disturb an expectation.
    const auto toldBy = [chat](auto change)
    {
        const size_t before = chat->GetLines().size();
        change();
        std::vector<std::u16string> told;
        for (size_t i = before; i < chat->GetLines().size(); ++i) told.push_back(chat->GetLines()[i].text);
        return told;
    };
    // Taken with the visualizer off, this is the baseline of what the buff says by itself. The
    // buff is cleared on the next line so that it can be given anew, and the later expectation is
    // this baseline plus one line ending in the buff's id, 11.
    const std::vector<std::u16string> quiet = toldBy([&] { player.SetBuffStatus(kBuff, kCaster, 0); });
    EXPECT_TRUE(toldBy([&] { player.ClearBuffStatus(kBuff, 0); }).empty()) << "the visualizer is off";
    VScopeVisualizer::EnableScopeVisualizer(true, 0);
    std::vector<std::u16string> given = quiet;
    given.push_back(u"버프 등록 : 11");
    EXPECT_EQ(toldBy([&] { player.SetBuffStatus(kBuff, kCaster, 0); }), given);
    EXPECT_EQ(toldBy([&] { player.ClearBuffStatus(kBuff, 0); }), std::vector<std::u16string>{u"버프 삭제 : 11"});
    // The switch is static and would stay on for later tests. The one fatal assertion stands
    // before it is turned on, so this line is always reached.
    VScopeVisualizer::EnableScopeVisualizer(false, 0);
}

// Every change of target reaches the local player through the mover's virtual, as lock-on and the link roll do,
// and goes on to what it rides.
TEST_F(LocalPlayerHudTest, ANewTargetGoesOnToTheRiddenMonster)
{
    player.RideMonster(hkvVec3(), 600, kHudMonsterRow, 1.0f, 0.1f, nullptr, false);
    CMonster* mount = player.GetRideMonster();
    ASSERT_NE(mount, nullptr);
    CMover& mover = player;
    mover.SetTargetID(31);
    EXPECT_EQ(player.GetTargetID(), 31u);
    EXPECT_EQ(mount->GetTargetID(), 31u);
    // Giving the mount a target of its own makes the repeat visible: were 31 passed on although
    // the player already has it, the mount would fall back from 32 to 31.
    mount->SetTargetID(32);
    mover.SetTargetID(31);
    EXPECT_EQ(mount->GetTargetID(), 32u) << "the same target again changes nothing";
}

// In player-versus-player areas the player's own frame follows its gauge: its break, its return and its amount.
TEST_F(LocalPlayerHudTest, TheSuperArmourGaugeShowsOnTheOwnFrameInPlayerVersusPlayerAreasOnly)
{
    player.SetMaxSuperArmorGage(200.0f);
    // Matches by prefix to catch every gauge function. An amount is spelled with std::to_string,
    // which prints six decimals, hence 0.25 as "0.250000"; a call without arguments would show as
    // -1.
    const auto calls = [&]
    {
        std::vector<std::string> names;
        for (const auto& call : Container()->Invocations())
            if (call.function.rfind("SetSuperArmorGauge", 0) == 0)
                names.push_back(call.function == "SetSuperArmorGaugeAmount"
                                    ? "Amount " + std::to_string(call.args.empty() ? -1.0 : call.args[0].GetNumber())
                                    : call.function);
        return names;
    };
    CMover& mover = player;
    mover.SetCurSuperArmorGage(100.0f);
    EXPECT_TRUE(calls().empty()) << "outside player-versus-player areas";
    // The value is stored even where nothing is drawn, so the gauge starts from 100 when the world
    // changes below.
    EXPECT_EQ(player.GetCurSuperArmorGage(), 100.0f);
    WorldResourceHandler& world = WorldResourceHandler::GetInstance();
    const auto worldBefore = world.m_currentWorldId;
    world.m_currentWorldId = 20005;
    // With a maximum of 200 the three values give 0, 0.25 and 0.75. Falling from 100 to 0 sends
    // the break ahead of the amount, rising from 0 to 50 sends the return first, and going from 50
    // to 150 sends the amount alone.
    mover.SetCurSuperArmorGage(0.0f);
    mover.SetCurSuperArmorGage(50.0f);
    mover.SetCurSuperArmorGage(150.0f);
    // The world id belongs to a singleton and is put back before the checks, so a failed
    // expectation cannot leave later tests in this world.
    world.m_currentWorldId = worldBefore;
    EXPECT_EQ(calls(), (std::vector<std::string>{"SetSuperArmorGaugeBreak", "Amount 0.000000", "SetSuperArmorGaugeOn",
                                                 "Amount 0.250000", "Amount 0.750000"}));
    EXPECT_EQ(player.GetCurSuperArmorGage(), 150.0f);
}

// A special skill newly learnt is announced on the quick-slot bar with the text of its slot kind and rank.
TEST_F(LocalPlayerHudTest, ANewSpecialSkillShowsItsBannerOnTheQuickSlotBar)
{
    uiStrings[5050] = u"special slot";
    uiStrings[5051] = u"first break";
    uiStrings[5053] = u"further break";
    // The strings are loaded only after all three entries are set, so that the banner texts can be
    // found.
    uiText.Load();
    CMySkillList& skills = CMySkillList::GetInstance();
    skills.SetInGamePanel(panel);
    auto* bar = panel->Find<QuickSlotDialog_cl>();
    ASSERT_NE(bar, nullptr);
    const auto banners = [&]
    {
        std::vector<std::u16string> texts;
        for (const auto& call : Container()->Invocations())
            if (call.function == "OpenBreakUnlock" && call.args.size() == 3) texts.push_back(call.args[2].GetStringW());
        return texts;
    };
    // Binding the panel drew the bar once, its break button with it; the banners count from here.
    const size_t enabledBefore = CountCalls("BreakSkillEnabled");
    skills.NotifySpecialSkill(static_cast<int32_t>(kPlainHudSkill));
    EXPECT_TRUE(banners().empty()) << "no special slot";
    for (const uint32_t skill : {kSpecialSlotSkill, kFirstBreakSkill, kLaterBreakSkill})
        skills.NotifySpecialSkill(static_cast<int32_t>(skill));
    EXPECT_EQ(banners(), (std::vector<std::u16string>{u"special slot", u"first break", u"further break"}));
    // One refresh for each of the three special skills. The count was taken before the plain skill
    // was announced, so this also shows that the plain one refreshed nothing.
    EXPECT_EQ(CountCalls("BreakSkillEnabled") - enabledBefore, 3u);
    EXPECT_TRUE(bar->IsBreakUnlockOpen());
    bar->CloseBreakUnlock();
    bar->CloseBreakUnlock();
    EXPECT_EQ(CountCalls("CloseBreakUnlock"), 1u) << "only an open banner is closed";
    // The skill list outlives the test's panel, so the pointer must be taken back before the panel
    // goes.
    skills.SetInGamePanel(nullptr);
}

// The grade's effect is the one the class row names; a row naming none plays the common link effect.
TEST_F(LocalPlayerHudTest, AComboGradePlaysTheEffectTheClassRowNamesElseTheCommonOne)
{
    // The particles a character made from its record carries; the stand-alone player is given them here.
    if (!player.GetComponentOfType<VCharacterParticleComponent>())
        player.AddComponent(new VCharacterParticleComponent(""));
    // Lists the effect files the player carries at the moment, not those just started, so a caller
    // has to compare two lists.
    const auto particles = [this]
    {
        std::vector<std::string> files;
        if (const auto* component = player.GetComponentOfType<VCharacterParticleComponent>())
            for (const auto& [handle, particle] : component->GetExtraParticles())
                files.push_back(particle.effectFile);
        return files;
    };
    const struct
    {
        uint16_t classRow;
        const char* effect;
    } kCases[] = {{kOwnComboClassRow, "FXs/Character/Eff_Combo_Own.xml"},
                  {kCommonComboClassRow, "FXs/Common/Eff_DMG_Soul_01.xml"}};
    for (const auto& step : kCases)
    {
        SCOPED_TRACE(step.classRow);
        player.SetCharacterInfo(GameTableManager::GetInstance()->FindCharacterInfo(step.classRow));
        const std::vector<std::string> before = particles();
        // Going back to 0 makes 12 cross the threshold of 10 again. Without it the second case
        // would go from 12 to 12, pass no threshold and play nothing.
        player.SetComboCount(0);
        player.SetComboCount(12);
        std::vector<std::string> played = particles();
        // Takes out one entry for each file present before, not every entry of that name, so an
        // effect played a second time would still remain in the list.
        for (const std::string& file : before)
            if (const auto kept = std::find(played.begin(), played.end(), file); kept != played.end()) played.erase(kept);
        EXPECT_EQ(played, std::vector<std::string>{step.effect});
    }
}

TEST_F(LocalPlayerHudTest, ACountGivenToThePlayerAsAnyPlayerKeepsItAndShowsItOnTheComboWidget)
{
    CPlayer& asPlayer = player;
    asPlayer.SetComboCount(12);
    // The drop from 12 to 5 comes before the widget's next frame step, so 12 is never sent as a
    // count. The grade sent for 12 stays the only one, and the highest count keeps 12.
    asPlayer.SetComboCount(5);
    Vision::GetTimer()->SetTime(Vision::GetTimer()->GetTime() + ComboUI_cl::kPushInterval);
    comboWidget->Update(0.0f);
    EXPECT_EQ(ComboCalls("SetCombo"), std::vector<int32_t>{5}) << "the widget shows the last count";
    EXPECT_EQ(ComboCalls("SetGrade"), std::vector<int32_t>{1});
    EXPECT_EQ(asPlayer.Combo().GetComboCount(), 5);
    EXPECT_EQ(asPlayer.Combo().GetHighest(), 12);
}

TEST_F(LocalPlayerHudTest, UnchangedFpValuesAskForNoGaugeUpdate)
{
    player.Status().Fp().SetFPInfo(10, 5, 0, 1);
    EXPECT_EQ(player.Status().Fp().IsChanged(), 1);
    player.UpdateFPGauge();
    EXPECT_EQ(player.Status().Fp().IsChanged(), 0);
    EXPECT_EQ(CountCalls("SetFPGage"), 1u);
    // The same four values again leave the changed flag at 0, which the gauge update had reset; a
    // flag raised here would ask for a needless redraw.
    player.Status().Fp().SetFPInfo(10, 5, 0, 1);
    EXPECT_EQ(player.Status().Fp().IsChanged(), 0);
}

TEST_F(LocalPlayerHudTest, TheBoosterFpIsShownOnlyWhileAnFpBoosterEffectIsActive)
{
    // Walks the whole log and keeps overwriting, so the last gauge and tooltip win. The -1 remains
    // if no gauge call was made, which tells that apart from a booster amount of 0.
    const auto lastGauge = [&]
    {
        std::pair<int32_t, std::u16string> shown{-1, u""};
        for (const auto& call : Container()->Invocations())
        {
            if (call.function == "SetFPGage" && call.args.size() > 1) shown.first = call.args[1].GetInt();
            if (call.function == "SetFPToolTip" && call.args.size() > 1) shown.second = call.args[1].GetStringW();
        }
        return shown;
    };
    // The third value, 7, is the booster's share. It is stored from the start but drawn as 0 until
    // a booster is active.
    player.Status().Fp().SetFPInfo(10, 5, 7, 0);
    player.UpdateFPGauge();
    EXPECT_EQ(lastGauge().first, 0) << "no booster effect";
    EXPECT_EQ(lastGauge().second.find(u"#00FF00"), std::u16string::npos);
    tb_Booster fpBooster{};
    fpBooster.id = 40;
    fpBooster.effectTypes[0] = 4;
    fpBooster.effectValues[0] = 1.0f;
    // The booster added next refers to row 40, so the row has to be in the table first.
    tables.ReplaceTable<tb_Booster>("tb_Booster", {fpBooster});
    const BoosterInfo active{40, 600};
    CBoosterEffectManager::GetInstance().AddBooster(&active, 0);
    // No new FP values were set since the last update, yet the gauge is sent again: UpdateFPGauge
    // draws whenever it is called and leaves it to its caller to ask for changes.
    player.UpdateFPGauge();
    EXPECT_EQ(lastGauge().first, 7);
    EXPECT_NE(lastGauge().second.find(u"<font color='#00FF00'>"), std::u16string::npos);
    CBoosterEffectManager::GetInstance().Clear();
}
TEST_F(LocalPlayerHudTest, AnExtraSkillBuffShowsItsGrantedSkillOnTheQuickSlotsWhileItRuns)
{
    // The bar shows a granted skill only while it is one of the skill list's extra skills.
    struct Case
    {
        const char* name;
        bool listed;
        std::vector<std::string> shown;
    };
    // The 8000 is the buff row's full duration in milliseconds, not the 6 seconds set below. An
    // unlisted skill gives the same arguments as a cleared one.
    const Case cases[] = {{"an extra skill", true, {"1", "8000", "", ""}},
                          {"a skill outside the extra skills", false, {"0", "0", "", ""}}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CMySkillList::GetInstance().ClearKind9Skills();
        // A learned skill of slot kind 9 is an extra skill.
        if (c.listed) CMySkillList::GetInstance().LearnSkill(static_cast<int32_t>(kGrantedSkill));
        // Drops what learning the skill and the previous case may have logged, since the
        // expectation below compares the complete list of calls.
        Container()->ClearCallLog();
        player.SetBuffStatus(kExSkillBuff, 7, 1);
        const int32_t slot = player.FindBuffStatus(kExSkillBuff);
        ASSERT_GE(slot, 0);
        player.SetBuffTime(static_cast<int16_t>(slot), 6.0f, 1);
        player.ClearBuffStatus(kExSkillBuff, 0);
        // The skill's texts have no script row here: its name and icon stay empty.
        EXPECT_EQ(Calls(QuickSlotDialog_cl::kRootClipName, "SetExSkillState"),
                  (std::vector<std::vector<std::string>>{c.shown, {"0", "0", "", ""}}));
    }
    CMySkillList::GetInstance().ClearKind9Skills();
}

TEST_F(LocalPlayerHudTest, BuffsFromThePartyOrTheSummonsOfMatesSendTheBuffAutoWord)
{
    WriteChatOptions("AutoWordMSG_6=Thanks for the buff\n");
    SPartyInfo mate;
    mate.entry = 1;
    mate.memberId = kPartyMate;
    CParty::GetInstance().AddMember(mate);
    CMonster* summon = objects.CreateMonster(hkvVec3(), kPartyMatesSummon, kHudMonsterRow, "", "");
    ASSERT_NE(summon, nullptr);
    // The owner id is the only link between the summon and the party: the summon itself is not a
    // member, so its buff counts as the mate's through this id.
    summon->Summons().SetOwnerID(kPartyMate);
    struct Case
    {
        const char* name;
        uint32_t caster;
        bool sent;
    };
    const Case cases[] = {{"the player itself", 7, false},
                          {"a stranger", kCaster, false},
                          {"a party mate", kPartyMate, true},
                          {"a mate's summon", kPartyMatesSummon, true}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Testing::LogCapture& log = CaptureLog();
        player.SetBuffStatus(kBuff, c.caster, 1);
        // Clears the buff so that the next case gives it anew instead of repeating one already
        // running.
        player.ClearBuffStatus(kBuff, 0);
        // The doubled backslash makes the test look for a backslash and the letter n as two
        // characters in the log, not for a line break.
        EXPECT_EQ(log.Contains("Send Auto Word Message[6] : Thanks for the buff\\n"), c.sent);
    }
}

// In player-versus-player areas a kill by a player's summon is told in the chat under the summoner's name.
TEST_F(LocalPlayerHudTest, AKillByASummonIsToldUnderTheSummonersName)
{
    uiStrings[679] = u"{0} defeated {1}";
    uiText.Load();
    ChattingDialog_cl* chat = panel->Find<ChattingDialog_cl>();
    ASSERT_NE(chat, nullptr);
    VSmartPtr<CPlayer> summoner = objects.CreatePlayer(hkvVec3(), "summoner", 1, kPartyMate, false, 0);
    ASSERT_NE(summoner.GetPtr(), nullptr);
    CMonster* summon = objects.CreateMonster(hkvVec3(), kPartyMatesSummon, kHudMonsterRow, "", "");
    ASSERT_NE(summon, nullptr);
    summon->Summons().SetOwnerID(kPartyMate);
    // Gets no owner id, which is the difference from the summon above and the reason its kill is
    // expected to tell nothing.
    CMonster* wild = objects.CreateMonster(hkvVec3(), kPartyMatesSummon + 1, kHudMonsterRow, "", "");
    ASSERT_NE(wild, nullptr);
    WorldResourceHandler& world = WorldResourceHandler::GetInstance();
    const auto worldBefore = world.m_currentWorldId;
    world.m_currentWorldId = 20005;
    // The player counts as dead before the hit is handled, because the hits below carry only an
    // attacker id and would not bring the death about themselves.
    player.SetStatus(OBJ_STATUS_DEATH);
    const auto toldByKillingBlowOf = [&](uint32_t attacker)
    {
        const size_t before = chat->GetLines().size();
        HitResult hit;
        hit.dwAttackerID = attacker;
        player.DamageReaction(hit);
        std::vector<std::u16string> told;
        for (size_t i = before; i < chat->GetLines().size(); ++i) told.push_back(chat->GetLines()[i].text);
        return told;
    };
    EXPECT_TRUE(toldByKillingBlowOf(wild->GetID()).empty()) << "nobody summoned it";
    // The attacker's id leads to the monster, its owner id to the player named "summoner", who
    // fills {0}; the victim's name "me" fills {1}.
    EXPECT_EQ(toldByKillingBlowOf(summon->GetID()), std::vector<std::u16string>{u"summoner defeated me"});
    world.m_currentWorldId = worldBefore;
    player.ClearStatus(OBJ_STATUS_DEATH);
}

TEST_F(LocalPlayerHudTest, TheStanceOfAStanceClassMarksTheSkillKeysThatChangeWithIt)
{
    CMySkillList::GetInstance().QuickRow(0) = {static_cast<int32_t>(kStanceSkill), 0, 0, 0};
    CMySkillList::GetInstance().QuickRow(1) = {static_cast<int32_t>(kPlainHudSkill), 0, 0, 0};
    player.SetClassId(3);
    player.SetStance(1);
    EXPECT_TRUE(Calls(QuickSlotDialog_cl::kRootClipName, "SetChangeAttitudeConversion").empty()) << "a class without stances";
    player.SetClassId(5);
    // Stance 1 was already given under class 3, where the bar was told nothing; given again after
    // the class change it does reach the bar.
    player.SetStance(1);
    player.SetStance(0);
    // Pairs of key and mark for all six keys. Key 0 holds the stance skill and is marked 2 in the
    // stance and 1 outside it; key 1 holds the plain skill and keeps 0, as do the empty keys. Each
    // stance change sends the whole set, so two changes make twelve calls.
    const std::vector<std::vector<std::string>> inStance = {{"0", "2"}, {"1", "0"}, {"2", "0"},
                                                            {"3", "0"}, {"4", "0"}, {"5", "0"}};
    std::vector<std::vector<std::string>> outOfStance = inStance;
    outOfStance[0][1] = "1";
    std::vector<std::vector<std::string>> both = inStance;
    both.insert(both.end(), outOfStance.begin(), outOfStance.end());
    EXPECT_EQ(Calls(QuickSlotDialog_cl::kRootClipName, "SetChangeAttitudeConversion"), both);
    EXPECT_EQ(Calls(QuickSlotDialog_cl::kRootClipName, "SetPostureType"), (std::vector<std::vector<std::string>>{{"1"}, {"0"}}))
        << "the posture class's panel shows each change";
}
TEST_F(LocalPlayerHudTest, ThePlayersPoseChangeSwitchesTheQuickSlotBarsBattleMode)
{
    ObjectPresentationHost host;
    IObjectPresentationHost::Install(&host);
    // Sets the starting pose directly on the stance, which does not touch the bar, so the two
    // calls expected below come from ChangeBattlePose alone.
    player.Stance().SetBattlePose(0);
    player.ChangeBattlePose(1, 0);
    player.ChangeBattlePose(1, 0);
    CPacketParser::GetInstance().SetInMaze(1);
    player.ChangeBattlePose(0, 0);
    CPacketParser::GetInstance().SetInMaze(0);
    // The installed host is a local object, so the pointer to it is withdrawn before it goes out
    // of scope. The maze flag above is reset for the same kind of reason: the parser is a
    // singleton.
    IObjectPresentationHost::Install(nullptr);
    const std::vector<std::vector<std::string>> modes = {{"false", "true"}, {"true", "false"}};
    EXPECT_EQ(Calls(QuickSlotDialog_cl::kRootClipName, "SetMode"), modes) << "an unchanged pose refreshes nothing";
}
} // namespace
