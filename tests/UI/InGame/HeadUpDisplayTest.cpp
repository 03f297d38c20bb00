// The head-up display over the program's in-game panel, its two movies loaded into the game container: the own
// character's frame sends HP once per change and warns at low HP, the class, EXP and endurance gauges follow
// their rules, monster target plates are made once per object and follow escorts and bosses, the buff rows
// refresh their sweeps at 10 and 5 seconds, and the world markers carry their keys and social-item times.
#include "GameClient/Core/CGeneral.h"
#include "GameClient/GameObject/Monster/CMonster.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Character/GameMessage.h"
#include "GameClient/Manager/COptionManager.h"
#include "GameClient/System/ContentsHost.h"
#include "GameClient/System/ObjectPresentationHost.h"
#include "GameClient/UI/InGame/EntityHeadUpDisplayMgr.h"
#include "GameClient/UI/InGame/HeadUpDisplay_cl.h"
#include "GameClient/UI/InGame/HudOptionSwitches.h"
#include "GameClient/UI/InGame/IHudSoundHost.h"
#include "GameClient/UI/Widgets/VUserInterfaceScaleformPanelManager.h"
#include "GameClient/UI/Widgets/VUserInterfaceUpdater.h"
#include "Platform/Engine/VisCallbackManager.h"
#include "Platform/Engine/VisContextCamera.h"
#include "Platform/Engine/VisRenderContext.h"
#include "Platform/GamePlugin/VGamePlugInSceneManager.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/LocalPlayer.h"
#include "tests/UI/InGame/InGamePanelFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Testing::InGamePanelFixture;
using Texts = std::vector<std::string>;

// Rows 60 to 63 are keys of the table rows that Rows() builds, while 501 to 504 are ids of the
// objects the tests create. Monster() takes the object id first and the row second, and both are
// uint32_t, so a swap would compile. Row 63 is the same key in three tables: monster, monster name
// and helper.
constexpr uint32_t kPlatePlainRow = 60;
constexpr uint32_t kPlateBossRow = 61;
constexpr uint32_t kPlateEscortRow = 62;
constexpr uint32_t kCompanionRow = 63;
constexpr uint16_t kPlateBuffScript = 70;
constexpr uint32_t kPlateMonster = 501;
constexpr uint32_t kPlateSecondMonster = 502;
constexpr uint32_t kPlateBoss = 503;
constexpr uint32_t kPlateEscort = 504;

// Sets just the id, the duration and the script. The script id names the single buff script row of
// Rows(), so a buff made here has an icon to look up; the other columns keep the defaults of
// tb_Buff.
tb_Buff BuffRow(uint16_t id, uint32_t durationMs)
{
    tb_Buff row;
    row.id = id;
    row.durationMs = durationMs;
    row.scriptId = kPlateBuffScript;
    return row;
}

// The sounds the HUD asks for, each as "<what> <name> <variant>".
class RecordingSoundHost : public IHudSoundHost
{
public:
    // Both directions of the flag leave an entry, so a repeated "on" would show up as a second
    // string and fail an exact comparison.
    void SetExhaustionSound(bool on) override { sounds.push_back(on ? "exhaustion on" : "exhaustion off"); }
    void PlayActSound(const std::string& name, int32_t variant) override
    {
        sounds.push_back("play " + name + " " + std::to_string(variant));
    }
    void StopActSound(const std::string& name) override { sounds.push_back("stop " + name); }
    void PlayEventOnPlayer(const std::string& project, const std::string& event) override
    {
        sounds.push_back("event " + project + " " + event);
    }
    // Entries stand in call order across all four functions, so a test can compare the whole
    // sequence. The host is installed at the end of SetUp, so sounds asked for while the panel
    // activates are not in the list.
    std::vector<std::string> sounds;
};

// Fixture with a local player, table rows and an activated panel. Much of what the tests touch is
// process-wide (option switches, game options, blur, sound host, render context), so SetUp and
// TearDown put back what they can, and a test that changes anything else restores it itself.
class HeadUpDisplayTest : public InGamePanelFixture
{
protected:
    // The order matters: texts and movie scripts have to be in place before Activate(), the HUD
    // can be looked up after the first pump, and the shared options are reset last, so every test
    // body starts from the same defaults.
    void SetUp() override
    {
        InGamePanelFixture::SetUp();
        // Templates by text id; the expected strings below are these with their slots filled. For
        // example 8200 with level 0 and "Wolf" gives "Lv.0 Wolf", and 28267 with 1 and 2 gives "1h
        // 2m".
        uiStrings = {{726, u"{0} gold"}, {727, u"{0} EXP"}, {8200, u"Lv.{0} {1}"}, {28267, u"{0}h {1}m"}, {28268, u"{0}m"}, {28269, u"{0}s"},
                     {20401, u"ending"},     {465, u"broken"}};
        uiText.Load();
        // The plates the container makes on "NewCreateMonterTarget", there from the start for the ids the tests use.
        ScaleformMovieScript container = ContainerScript();
        // The boss 503 is left out, as its test expects no plate. A test that plates a further id
        // needs its clip here, or Plate() has nothing to read for it.
        for (uint32_t id : {kPlateMonster, kPlateSecondMonster, kPlateEscort})
            container.Clip("InGamePanel.m_mcMonsterTargetDisplayLayer.monterTarget_" + std::to_string(id));
        movies.RegisterMovieScript(GetMovieFolder() + "GameContainer.gfx", container);
        for (const char* child : {"HpState", "crosshair"})
            movies.RegisterMovieScript(std::string(child) + ".gfx", Testing::SampleMovie(child));
        Activate();
        PumpAndUpdate();
        // The pointer is borrowed from the panel. The fatal checks that follow keep a test body
        // from running with a null HUD or before the HP movie is in place.
        hud = panel->Find<HeadUpDisplay_cl>();
        ASSERT_NE(hud, nullptr);
        ASSERT_TRUE(hud->HasMovieValue(HeadUpDisplay_cl::kHpStateClip));
        GetHudOptionSwitches() = {};
        COptionManager::GetInstance().GetGameOption().SetDefault();
        // The scene manager outlives the fixtures: a test before may have left the low-health blur shown.
        VGamePlugInSceneManager::GetInstance().ShowCriticalShotedBlur(false, 0);
        // The sound host is a static of the HUD class, so the earlier one is kept here and given
        // back in TearDown.
        previousSounds = HeadUpDisplay_cl::GetSoundHost();
        HeadUpDisplay_cl::SetSoundHost(&soundHost);
    }
    void TearDown() override
    {
        // soundHost is a member of this fixture, and the static pointer would outlive it if it
        // were not replaced here.
        HeadUpDisplay_cl::SetSoundHost(previousSounds);
        VGamePlugInSceneManager::GetInstance().ShowCriticalShotedBlur(false, 0);
        GetHudOptionSwitches() = {};
        // From here on the player reference must not be used.
        objects.DestroyMyPlayer();
        InGamePanelFixture::TearDown();
    }
    // Static because it runs in the initialiser of the tables member, before the rest of the
    // fixture exists. The plain and the boss row differ just in the last argument, 1 against 4;
    // the escort row differs from the plain one in its kind.
    static Testing::CharacterTableRows Rows()
    {
        Testing::CharacterTableRows rows;
        rows.monsters = {Testing::MonsterRow(kPlatePlainRow, 0, 1), Testing::MonsterRow(kPlateBossRow, 0, 4),
                         Testing::MonsterRow(kPlateEscortRow, CMonster::kKindEscort, 1)};
        tb_Buff_Script script;
        script.id = kPlateBuffScript;
        script.iconName = u"Icon/Buff/Might";
        rows.buffScripts = {script};
        // A companion's name takes two steps: the monster row 63 points with nameScriptId to the
        // name row 63, "Reed Sprite". Its icon comes from the helper row instead, so the gain
        // notice test needs all three rows.
        tb_Monster companionMonster = Testing::MonsterRow(kCompanionRow);
        companionMonster.nameScriptId = kCompanionRow;
        rows.monsters.push_back(companionMonster);
        tb_Monster_script companionName;
        companionName.id = kCompanionRow;
        companionName.name = u"Reed Sprite";
        rows.monsterNames = {companionName};
        tb_Helper companion;
        companion.id = kCompanionRow;
        companion.listIcon = u"Icon/Helper/Sprite";
        rows.helpers = {companion};
        return rows;
    }
    // Makes a monster named "Wolf" at the origin, with a maximum of 300 HP. The maximum is set
    // first, so the HP a test asks for, 120 at most, is below it from the start. The result is
    // null when the object manager makes none, so callers check it.
    CMonster* Monster(uint32_t id, uint32_t row, float hp)
    {
        CMonster* monster = objects.CreateMonster(hkvVec3(), id, row, "Wolf", nullptr);
        if (monster)
        {
            monster->Stats().SetMaxHP(300.0f);
            monster->SetHP(hp);
        }
        return monster;
    }
    // Reads a member straight from the plate's clip in the container movie, so it shows what the
    // movie holds and not what the HUD remembers. The value comes back as a list of one text, in
    // the same form as call arguments: 120 reads "120", a flag reads "true" or "false".
    Texts Plate(uint32_t id, const char* member) const
    {
        VScaleformValue value;
        // For id 501 and "CurHp" the path ends in "monterTarget_501.CurHp". The spelling has to
        // match the clips that SetUp registers.
        Container()->GetVariable(("InGamePanel.m_mcMonsterTargetDisplayLayer.monterTarget_" + std::to_string(id) + "." +
                                  member).c_str(),
                                 value);
        return ArgumentTexts({value});
    }

    // Members are built in the order they are declared: the tables are loaded first, then the
    // object manager exists, then the player is made inside it. Moving player above objects would
    // use a manager that is not yet constructed.
    const Testing::CharacterTables tables{Rows()};
    CObjectMng objects;
    CMyPlayer& player = Testing::MakeLocalPlayer(objects, 7, "me");
    HeadUpDisplay_cl* hud = nullptr;
    RecordingSoundHost soundHost;
    IHudSoundHost* previousSounds = nullptr;
};

// The comparison covers the pair, not the HP alone: 80/100 is sent, the repeat is dropped, and
// 80/120 is sent again because its maximum differs.
TEST_F(HeadUpDisplayTest, TheSameHpTwiceSendsOneSetHpAndEachChangeItsPair)
{
    // Activation may already have sent HP, so the test counts from here and not from zero.
    const size_t before = Calls("HpState", "SetHp").size();
    hud->SetHp(80, 100);
    hud->SetHp(80, 100);
    hud->SetHp(80, 120);
    const auto calls = Calls("HpState", "SetHp", 0);
    ASSERT_EQ(calls.size(), before + 2);
    EXPECT_EQ(calls[before], (Texts{"80", "100"}));
    EXPECT_EQ(calls[before + 1], (Texts{"80", "120"}));
}

// The limit is inclusive: 35 of 100 warns and 36 of 100 does not. A maximum of 0 has no share to
// compute and has to count as no warning, although its HP is 0 as well.
TEST_F(HeadUpDisplayTest, TheLowHpBlurShowsAtThirtyFivePercentWithTheOptionAndNeverForTheDeadOrAZeroMaximum)
{
    struct Case
    {
        uint32_t hp;
        uint32_t maxHp;
        uint8_t option;
        bool dead;
        bool blur;
    };
    const Case cases[] = {{35, 100, 1, false, true}, {36, 100, 1, false, false}, {35, 100, 0, false, false},
                          {1, 100, 1, true, false},  {0, 0, 1, false, false},    {100, 100, 1, false, false}};
    VGamePlugInSceneManager& scene = VGamePlugInSceneManager::GetInstance();
    for (const Case& c : cases)
    {
        // The blur lives in the scene manager and would carry over from the case before.
        scene.ShowCriticalShotedBlur(false, 0);
        // A full 999/999 in between makes sure that the case's own pair is a change; SetHp drops a
        // pair equal to the last one, and a dropped call would test nothing.
        hud->SetHp(999, 999);
        GetHudOptionSwitches().lowHpWarning = c.option;
        // Status 2 is death in these tests. It stays on the player from case to case, so each case
        // sets or clears it before its HP is sent.
        if (c.dead)
            player.SetStatus(2);
        else
            player.ClearStatus(2);
        hud->SetHp(c.hp, c.maxHp);
        // Blur type 0 is the one that counts as the low HP warning, so the check is for equality
        // with 0. The option is printed through int because a uint8_t would be streamed as a
        // character.
        EXPECT_EQ(scene.GetCriticalShotedBlurType() == 0, c.blur) << c.hp << "/" << c.maxHp << " option " << int{c.option}
                                                                  << (c.dead ? " dead" : "");
    }
    player.ClearStatus(2);
}

// Three HP changes give two sounds. 30 of 100 switches the sound on, 20 of 100 is still low and
// adds nothing, and 1 of 100 on a dead player switches it off although the HP is lower than ever.
TEST_F(HeadUpDisplayTest, TheExhaustionSoundGoesWithTheBlurAndDeathEndsBoth)
{
    hud->SetHp(30, 100);
    hud->SetHp(20, 100);
    player.SetStatus(2);
    hud->SetHp(1, 100);
    player.ClearStatus(2);
    EXPECT_EQ(soundHost.sounds, (std::vector<std::string>{"exhaustion on", "exhaustion off"}));
}

// The second argument of EndInteractionGauge decides: true just stops the start sound, false stops
// it and then plays the end sound. The second end comes with no gauge running and still sends its
// stop, so the stop does not depend on a running gauge.
TEST_F(HeadUpDisplayTest, TheInteractionGaugeRestartsItsStartSoundAndEndsQuietlyOrWithItsEndSound)
{
    hud->StartInteractionGauge(3100);
    hud->EndInteractionGauge(false, true);
    hud->EndInteractionGauge(false, false);
    EXPECT_EQ(soundHost.sounds,
              (std::vector<std::string>{"play Interaction_Gage_Start 5", "stop Interaction_Gage_Start",
                                        "stop Interaction_Gage_Start", "play Interaction_Gage_End 4"}));
}

// Class 3 with promotion 1 is picture 9, sent as one number ahead of the level and the name. The
// call with a null name must return without a movie call, so the list holds one entry.
TEST_F(HeadUpDisplayTest, TheFrameShowsTheClassAndItsPromotionAsOnePictureNumber)
{
    hud->SetMyCharacter(3, 1, 40, u"Rowan");
    hud->SetMyCharacter(3, 1, 40, nullptr);
    EXPECT_EQ(Calls("HpState", "SetMyCharacter"), (std::vector<Texts>{{"9", "40", "Rowan"}}));
}

// HP goes through the same updater as the panel's other orders. If it went directly to the movie
// while an order waits, it would overtake that order.
TEST_F(HeadUpDisplayTest, HpWaitsBehindThePanelsQueuedOrders)
{
    VUserInterfaceUpdater* updater = panel->GetUpdater();
    ASSERT_NE(updater, nullptr);
    const size_t before = Calls("HpState", "SetHp").size();
    // Nothing pumps the panel after this, so the order is still waiting when SetHp comes.
    updater->AddVisibleOrder(HeadUpDisplay_cl::kCrossHairClip, hud, 1);
    hud->SetHp(50, 100);
    EXPECT_EQ(Calls("HpState", "SetHp").size(), before) << "queued while an order waits";
    EXPECT_TRUE(updater->HasOrders());
}

// The message passes from the mover through the installed presentation host to the HUD, and the
// cross-hair changes with the next pump. That is why each message is followed by PumpAndUpdate()
// before the clip is read.
TEST_F(HeadUpDisplayTest, APerformanceHidesTheCrossHairAndItsEndShowsItAgain)
{
    ObjectPresentationHost presentation;
    IObjectPresentationHost::Install(&presentation);
    CMoverEx mover;
    const auto crossHairShown = [&]
    {
        // A missing clip gives a value that is no display object; asking for that first makes it
        // read as not shown.
        const VScaleformValue clip = hud->GetMovieValue(HeadUpDisplay_cl::kCrossHairClip);
        return clip.IsDisplayObject() && clip.GetDisplayVisible();
    };
    ASSERT_TRUE(crossHairShown());
    // The message carries the address of its flag, not the flag itself, so both bytes are locals
    // that live until the end of the test.
    const uint8_t hide = 0;
    const uint8_t show = 1;
    mover.MessageFunction(GAME_MSG_PERFORMANCETRAVELER, reinterpret_cast<intptr_t>(&hide), 0);
    PumpAndUpdate();
    EXPECT_FALSE(crossHairShown());
    mover.MessageFunction(GAME_MSG_PERFORMANCETRAVELER, reinterpret_cast<intptr_t>(&show), 0);
    PumpAndUpdate();
    EXPECT_TRUE(crossHairShown());
    // The installed host is a local of this test, so the global pointer to it is cleared before it
    // goes out of scope.
    IObjectPresentationHost::Install(nullptr);
}

// Movie numbers arrive as floating point, while the removal list holds int32_t keys. 12.9 becomes
// 12, so the fraction is cut off and not rounded.
TEST_F(HeadUpDisplayTest, ASpeechBubbleRemovalKeepsTheKeyAsAWholeNumber)
{
    Container()->CallExternal("onSpeechBubbleRemove", {ScaleformScriptArg(12.9)});
    EXPECT_EQ(hud->GetSpeechBubbleRemovals(), (std::vector<int32_t>{12}));
}

// The test never calls SetHp itself: the values can reach the movie just through the callback
// fired here. The last call is compared because activation may have sent earlier ones.
TEST_F(HeadUpDisplayTest, EveryFrameAfterTheSceneUpdateTheFrameFollowsTheLocalPlayer)
{
    player.Stats().SetMaxHP(200.0f);
    player.SetHP(150.0f);
    Vision::Callbacks.OnUpdateSceneFinished.TriggerCallbacks();
    EXPECT_EQ(Calls("HpState", "SetHp").back(), (Texts{"150", "200"}));
}

// The HUD's lifetime drives two registrations, its own at the end of the scene update and the
// panel manager's at its beginning. Both have to go in Deinitialize, or the callback would reach a
// HUD that is no longer up.
TEST_F(HeadUpDisplayTest, WhileTheHudIsUpTheWorldSpacePanelsAndTheHudFollowEveryFrame)
{
    VUserInterfaceScaleformPanelManager& panels = VUserInterfaceScaleformPanelManager::GetInstance();
    EXPECT_TRUE(Vision::Callbacks.OnUpdateSceneBegin.IsRegistered(&panels));
    EXPECT_TRUE(Vision::Callbacks.OnUpdateSceneFinished.IsRegistered(hud));
    hud->Deinitialize();
    EXPECT_FALSE(Vision::Callbacks.OnUpdateSceneBegin.IsRegistered(&panels));
    EXPECT_FALSE(Vision::Callbacks.OnUpdateSceneFinished.IsRegistered(hud));
    // Brings the HUD back up, so TearDown meets the state that SetUp left.
    hud->Initialize();
}

// An entry is keyed by the object id, so the second hit finds the first one's entry and makes no
// plate call. With 120 HP the monster is alive, hence no call for a black plate.
TEST_F(HeadUpDisplayTest, TwoHitsOnOneMonsterMakeOneEntryAndOnePlate)
{
    ASSERT_NE(Monster(kPlateMonster, kPlatePlainRow, 120.0f), nullptr);
    hud->CreateMonsterTarget(kPlateMonster, false, false);
    hud->CreateMonsterTarget(kPlateMonster, false, false);
    ASSERT_EQ(hud->GetMonsterTargets().size(), 1u);
    EXPECT_EQ(Calls("InGamePanel", "NewCreateMonterTarget"), (std::vector<Texts>{{"501"}}));
    EXPECT_EQ(Plate(kPlateMonster, "CurHp"), (Texts{"120"}));
    EXPECT_EQ(Plate(kPlateMonster, "MaxHp"), (Texts{"300"}));
    EXPECT_EQ(Plate(kPlateMonster, "CharName"), (Texts{"Lv.0 Wolf"}));
    EXPECT_EQ(Plate(kPlateMonster, "IsEscort"), (Texts{"false"}));
    EXPECT_TRUE(Calls("InGamePanel", "SetMonsterTargetBlack").empty());
}

TEST_F(HeadUpDisplayTest, AMonsterWithoutHpIsPlatedBlackAndWithTheNameOptionOnItsNameIsEmpty)
{
    // With this option at 1 a plain monster's name is sent as empty text. SetDefault() in the next
    // SetUp takes the option back.
    COptionManager::GetInstance().GetGameOption().m_iMonsterNameShow = 1;
    ASSERT_NE(Monster(kPlateMonster, kPlatePlainRow, 0.0f), nullptr);
    ASSERT_NE(Monster(kPlateEscort, kPlateEscortRow, 10.0f), nullptr);
    hud->CreateMonsterTarget(kPlateMonster, false, false);
    // The second argument marks the target as an escort, which overrides the name option and shows
    // the HP bar. Its 10 HP also keep it out of the black call, which is made for the monster with
    // 0 HP alone.
    hud->CreateMonsterTarget(kPlateEscort, true, false);
    EXPECT_EQ(Calls("InGamePanel", "SetMonsterTargetBlack"), (std::vector<Texts>{{"501", "true"}}));
    EXPECT_EQ(Plate(kPlateMonster, "CharName"), (Texts{""}));
    EXPECT_EQ(Plate(kPlateEscort, "CharName"), (Texts{"Lv.0 Wolf"})) << "an escort keeps its name";
    EXPECT_EQ(Plate(kPlateEscort, "ShowHpBar"), (Texts{"true"}));
    EXPECT_EQ(Plate(kPlateEscort, "TargetType"), (Texts{"1"}));
}

// A boss is tracked in the list, but the container is never told of it, so dropping the entry must
// not send a removal for a plate that was not made.
TEST_F(HeadUpDisplayTest, ABossHasAnEntryWithoutAPlateAndLosesItWithoutARemoval)
{
    CMonster* boss = Monster(kPlateBoss, kPlateBossRow, 100.0f);
    ASSERT_NE(boss, nullptr);
    hud->CreateMonsterTarget(kPlateBoss, false, false);
    EXPECT_TRUE(hud->HasMonsterTarget(kPlateBoss));
    EXPECT_TRUE(Calls("InGamePanel", "NewCreateMonterTarget").empty());
    // The HP stays at 100, so it is the status and not the HP that ends the entry, and it does so
    // in UpdateMonsterTargets, not at once.
    boss->SetStatus(2);
    hud->UpdateMonsterTargets();
    EXPECT_FALSE(hud->HasMonsterTarget(kPlateBoss)) << "the dead lose their entry on the next pass";
    EXPECT_TRUE(Calls("InGamePanel", "RemoveMonsterTarget").empty());
}

TEST_F(HeadUpDisplayTest, AnOnScreenMonsterWithoutAPlateClipStillFollowsItsHpInItsEntry)
{
    // No clip is registered for 505, so writes to its plate find nothing while the entry goes on
    // living.
    constexpr uint32_t kUnclippedMonster = 505;
    VisRenderContext_cl* context = VisRenderContext_cl::GetMainRenderContext();
    context->SetSize(1920, 1080);
    context->GetCamera()->SetPosition(hkvVec3());
    context->GetCamera()->SetRotationMatrix(hkvMat3());
    CMonster* monster = Monster(kUnclippedMonster, kPlatePlainRow, 100.0f);
    ASSERT_NE(monster, nullptr);
    // With this camera, positive Y lies ahead, so 500 along it is on screen; the gain notice test
    // uses -500 for a place behind the camera.
    monster->SetPosition(hkvVec3(0.0f, 500.0f, 0.0f));
    hud->CreateMonsterTarget(kUnclippedMonster, false, false);
    // Changed after the entry was made with 100, so a cached 60 can come from the update pass
    // alone.
    monster->SetHP(60.0f);
    hud->UpdateMonsterTargets();
    // The main render context is shared, so its size goes back to 0 by 0, and this happens before
    // the checks that could end the test.
    context->SetSize(0, 0);
    ASSERT_TRUE(hud->HasMonsterTarget(kUnclippedMonster));
    EXPECT_EQ(hud->GetMonsterTargets().back().cachedHp, 60);
}

// A plate at rest costs no movie calls; what moves or changes is written again, and only that.
TEST_F(HeadUpDisplayTest, APlateIsWrittenAgainOnlyWhenItsPlaceAlphaOrHpChanges)
{
    VisRenderContext_cl* context = VisRenderContext_cl::GetMainRenderContext();
    context->SetSize(1920, 1080);
    context->GetCamera()->SetPosition(hkvVec3());
    context->GetCamera()->SetRotationMatrix(hkvMat3());
    CMonster* monster = Monster(kPlateMonster, kPlatePlainRow, 100.0f);
    ASSERT_NE(monster, nullptr);
    monster->SetPosition(hkvVec3(0.0f, 500.0f, 0.0f));
    hud->CreateMonsterTarget(kPlateMonster, false, false);
    hud->UpdateMonsterTargets();
    // The first pass has placed the plate. Its X must differ from -1, since -1 is the mark used
    // below for "not written".
    const Texts placedX = Plate(kPlateMonster, "PosX");
    ASSERT_NE(placedX, (Texts{"-1"}));
    const std::string clip = "InGamePanel.m_mcMonsterTargetDisplayLayer.monterTarget_" + std::to_string(kPlateMonster);
    // The marks are written into the movie behind the HUD's back. The HUD compares with its own
    // remembered values, so a mark stays until the HUD has a reason to write that member again.
    for (const char* member : {"PosX", "PosY", "alpha", "CurHp"})
        Container()->SetVariable((clip + "." + member).c_str(), VScaleformValue(-1.0));
    hud->UpdateMonsterTargets();
    EXPECT_EQ(Plate(kPlateMonster, "PosX"), (Texts{"-1"})) << "nothing changed, nothing written";
    EXPECT_EQ(Plate(kPlateMonster, "CurHp"), (Texts{"-1"}));
    monster->SetHP(60.0f);
    hud->UpdateMonsterTargets();
    EXPECT_EQ(Plate(kPlateMonster, "CurHp"), (Texts{"60"}));
    EXPECT_EQ(Plate(kPlateMonster, "PosX"), (Texts{"-1"})) << "the HP alone changed";
    // A step of 40 sideways changes both the place on the screen and the distance to the player,
    // so position and alpha are both due.
    monster->SetPosition(hkvVec3(40.0f, 500.0f, 0.0f));
    hud->UpdateMonsterTargets();
    context->SetSize(0, 0);
    EXPECT_NE(Plate(kPlateMonster, "PosX"), (Texts{"-1"}));
    EXPECT_NE(Plate(kPlateMonster, "PosX"), placedX);
    EXPECT_NE(Plate(kPlateMonster, "alpha"), (Texts{"-1"})) << "its distance to the player changed";
}

// Three clears are covered. Keeping escorts with one present removes plate 501 and its entry and
// leaves 504. A full clear empties the list, escort included.
TEST_F(HeadUpDisplayTest, ClearingWhileKeepingEscortsKeepsOnlyTheEscortsEntryAndPlate)
{
    ASSERT_NE(Monster(kPlateMonster, kPlatePlainRow, 10.0f), nullptr);
    ASSERT_NE(Monster(kPlateEscort, kPlateEscortRow, 10.0f), nullptr);
    hud->CreateMonsterTarget(kPlateMonster, false, false);
    hud->CreateMonsterTarget(kPlateEscort, true, false);
    hud->ClearMonsterTargets(true);
    EXPECT_EQ(Calls("InGamePanel", "RemoveMonsterTarget"), (std::vector<Texts>{{"501"}}));
    ASSERT_EQ(hud->GetMonsterTargets().size(), 1u) << "the others' entries go with their plates";
    EXPECT_EQ(hud->GetMonsterTargets()[0].objectId, kPlateEscort);
    hud->CreateMonsterTarget(kPlateMonster, false, false);
    // The three calls are 501, 504 and 501 again. If the entry of 501 had outlived its plate, the
    // third would be missing, since a known id makes no new plate.
    EXPECT_EQ(Calls("InGamePanel", "NewCreateMonterTarget").size(), 3u) << "so the monster can be plated again";
    hud->ClearMonsterTargets(false);
    EXPECT_TRUE(hud->GetMonsterTargets().empty());

    hud->CreateMonsterTarget(kPlateMonster, false, false);
    hud->ClearMonsterTargets(true);
    EXPECT_TRUE(hud->GetMonsterTargets().empty()) << "without an escort the list empties";
}

// The alpha is 1 minus the distance over 3000, held at 0 from there on: 1500 gives 0.5, and 4500
// would give -0.5 without that lower bound.
TEST_F(HeadUpDisplayTest, APlateFadesWithTheDistanceToTheLocalPlayer)
{
    const std::pair<float, float> cases[] = {{0.0f, 1.0f}, {1500.0f, 0.5f}, {3000.0f, 0.0f}, {4500.0f, 0.0f}};
    for (const auto& [distance, alpha] : cases)
        EXPECT_FLOAT_EQ(HeadUpDisplay_cl::PlateAlphaAtDistance(distance), alpha) << distance;
}

// A unit starts above its bound, not at it: exactly 3600 seconds is still "60m" and exactly 60 is
// "60s". Remainders are dropped, so 3725 seconds, which is 1 hour, 2 minutes and 5 seconds, reads
// "1h 2m".
TEST_F(HeadUpDisplayTest, ATimedPlateShowsHoursAndMinutesMinutesOrSeconds)
{
    const std::pair<float, std::u16string> cases[] = {
        {3725.0f, u"1h 2m"}, {3600.0f, u"60m"}, {61.0f, u"1m"}, {60.0f, u"60s"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(HeadUpDisplay_cl::TimedPlateText(seconds), text) << seconds;
}

TEST_F(HeadUpDisplayTest, ATwelveSecondBuffRefreshesItsSweepOnAdditionAndAtTenAndFiveSeconds)
{
    hud->AddBuffIcon(BuffRow(11, 12000));
    hud->AddBuffIcon(BuffRow(12, 4000));
    // 80 frames of 0.1 second make 8 seconds. Buff 11 has 10 seconds left after 2 and 5 left after
    // 7, so both refreshes fall inside; buff 12 runs out after 4 seconds and starts below both
    // marks.
    for (int frame = 0; frame < 80; ++frame)
    {
        hud->TickBuffTimers(0, 0.1f, true);
    }
    const auto sweeps = Calls("HpState", "BuffCoolStart");
    ASSERT_EQ(sweeps.size(), 4u);
    EXPECT_EQ(sweeps[0], (Texts{"11", "12000", "0", "0"}));
    EXPECT_EQ(sweeps[1], (Texts{"12", "4000", "0", "0"})) << "a short buff only at its addition";
    EXPECT_EQ(sweeps[2][0], "11");
    // The third argument is the elapsed time in milliseconds. The tolerance is one frame, as sums
    // of 0.1f are not exact and the mark may be passed a frame late.
    EXPECT_NEAR(std::stoi(sweeps[2][2]), 2000, 100);
    EXPECT_NEAR(std::stoi(sweeps[3][2]), 7000, 100);
}

TEST_F(HeadUpDisplayTest, RemovingTheMiddleOfThreeBuffsRedrawsTheOtherTwoInOrder)
{
    for (uint16_t id : {21, 22, 23}) hud->AddBuffIcon(BuffRow(id, 20000));
    // One second passes first, so the redraw has to carry 1000 ms elapsed; a redraw that restarted
    // the sweeps would send 0. With 19 of 20 seconds left no refresh is due, so the sweeps counted
    // below come from the redraw.
    hud->TickBuffTimers(0, 1.0f, true);
    const size_t added = Calls("HpState", "AddBuff").size();
    const size_t swept = Calls("HpState", "BuffCoolStart").size();
    // The row passed here is a new temporary, so the icon is found by the row's values and not by
    // its address.
    hud->RemoveBuffIcon(BuffRow(22, 20000));
    EXPECT_EQ(Calls("HpState", "ClearBuff").back(), (Texts{"0"}));
    const auto redrawn = Calls("HpState", "AddBuff");
    ASSERT_EQ(redrawn.size(), added + 2);
    EXPECT_EQ(redrawn[added][0], "21");
    EXPECT_EQ(redrawn[added + 1][0], "23");
    const auto sweeps = Calls("HpState", "BuffCoolStart");
    ASSERT_EQ(sweeps.size(), swept + 2);
    EXPECT_EQ(sweeps[swept], (Texts{"21", "20000", "1000", "0"}));
    EXPECT_EQ(sweeps[swept + 1], (Texts{"23", "20000", "1000", "0"}));
}

// 1234 of 3000 is 41.133 percent, sent as "41.13" next to the two amounts. The repeated value is
// dropped, so the list has one entry.
TEST_F(HeadUpDisplayTest, TheExpGaugeShowsTheShareOfTheLevelsRequiredExpOncePerChange)
{
    tables.ReplaceTable("tb_Levelup_Point", std::vector<tb_Levelup_Point>{{.id = 1, .pointsNeeded = 3000}});
    hud->SetExpGauge(1234);
    hud->SetExpGauge(1234);
    EXPECT_EQ(Calls("InGamePanel", "SetEXPGage"), (std::vector<Texts>{{"1234", "3000", "41.13"}}));
    EXPECT_EQ(HeadUpDisplay_cl::ExpPercentText(5, 0), u"0.00") << "a level that needs nothing gives no inf or NaN";
    // 2999 of 3000 is 99.966 percent; rounding to two places would give 99.97.
    EXPECT_EQ(HeadUpDisplay_cl::ExpPercentText(2999, 3000), u"99.96") << "cut off, not rounded";
    CGeneral& general = *CGeneral::GetInstance();
    // The separator belongs to the shared CGeneral, so it is put back below. The check between
    // does not end the test when it fails, so that line is reached.
    general.m_strDecimalSeparator = u",";
    EXPECT_EQ(HeadUpDisplay_cl::ExpPercentText(1234, 3000), u"41,13") << "the language's decimal separator";
    general.m_strDecimalSeparator = u".";
}

// The first argument of SetSp is the class and selects which movie functions are called; the
// others are the current value and the maximum.
TEST_F(HeadUpDisplayTest, EachClassGaugeSendsItsValuesAndItsGlowByItsOwnRule)
{
    // Class 2 sends the maximum only when it changed.
    hud->SetSp(2, 5, 10);
    hud->SetSp(2, 6, 10);
    EXPECT_EQ(Calls("HpState", "SetGunjazzBullet"), (std::vector<Texts>{{"5"}, {"6"}}));
    EXPECT_EQ(Calls("HpState", "SetGunjazzTotalBullet"), (std::vector<Texts>{{"10"}}));
    // Class 3 glows above 100.
    hud->SetSp(3, 101, 200);
    // 100 itself is dark, so the bound is strict: 101 sends 1 and 100 sends 0.
    hud->SetSp(3, 100, 200);
    EXPECT_EQ(Calls("HpState", "SetMistscytheActivate"), (std::vector<Texts>{{"1"}, {"0"}}));
    // Class 1 glows as it rises, goes dark as it falls, and an empty gauge always says so.
    hud->SetSp(1, 10, 100);
    // Counted after the first value, which may send a glow call of its own; the three calls
    // checked below answer the three changes that follow.
    const size_t before = Calls("HpState", "SetSoulumsowrdActivate").size();
    hud->SetSp(1, 20, 100);
    hud->SetSp(1, 15, 100);
    // The fall from 20 to 15 has already put the glow out, so this call shows that reaching 0
    // sends the dark state without a change of glow.
    hud->SetSp(1, 0, 100);
    const auto glows = Calls("HpState", "SetSoulumsowrdActivate");
    ASSERT_EQ(glows.size(), before + 3);
    EXPECT_EQ(glows[before], (Texts{"1"}));
    EXPECT_EQ(glows[before + 1], (Texts{"0"}));
    EXPECT_EQ(glows[before + 2], (Texts{"0"})) << "even though the gauge was dark";
    // Class 5 has no glow.
    hud->SetSp(5, 1, 10);
    // Value and maximum travel in one call here, so the unchanged maximum of 10 is sent again,
    // unlike for class 2.
    hud->SetSp(5, 2, 10);
    EXPECT_EQ(Calls("HpState", "SetStellawitchSp"), (std::vector<Texts>{{"1", "10"}, {"2", "10"}}));
}

TEST_F(HeadUpDisplayTest, TheWorstWornPieceGivesTheEnduranceGradeAndABrokenOneThePopUp)
{
    struct Case
    {
        std::vector<uint8_t> durabilities;
        int32_t grade;
    };
    // The lowest durability decides, wherever it stands in the list. A 0 gives grade 3, a lowest
    // of 20 gives 2, 80 gives 1 and 81 gives 0, so the step to grade 0 lies between 80 and 81. No
    // worn pieces count as grade 0.
    const Case cases[] = {{{90, 50, 0}, 3}, {{90, 40, 20}, 2}, {{81, 100, 81}, 0}, {{80}, 1}, {{}, 0}};
    for (const Case& c : cases) EXPECT_EQ(HeadUpDisplay_cl::EnduranceGradeOf(c.durabilities), c.grade);
    hud->UpdateEnduranceGrade({90, 50, 0});
    EXPECT_EQ(Calls("HpState", "SetEndureanceGrade").back(), (Texts{"3"}));
    EXPECT_EQ(Calls("HpState", "ShowPopUp").back(), (Texts{"true"}));
}

TEST_F(HeadUpDisplayTest, AMarkerKeyIsItsDecimalTextAndASocialItemShowsItsHoursAndMinutes)
{
    // 2 to the power of 40 does not fit in 32 bits, and a key cut to 32 bits would read "0". The
    // key is the fifth argument.
    hud->SetDropTarget(1, 0.0f, 0.0f, int64_t{1} << 40);
    ASSERT_EQ(Calls("InGamePanel", "SetDropTarget").size(), 1u);
    EXPECT_EQ(Calls("InGamePanel", "SetDropTarget")[0][4], "1099511627776");
    // Kind 3 looks up a social item for its remaining time, and no item 77 exists in this test.
    hud->SetDropTarget(3, 0.0f, 0.0f, 77);
    EXPECT_EQ(Calls("InGamePanel", "SetDropTarget").size(), 1u) << "a missing social item sends nothing";
    EXPECT_EQ(HeadUpDisplay_cl::SocialItemTimeText(59999), u"ending");
    // Times are in milliseconds: 3660000 is 61 minutes, written as hours and minutes with two
    // digits each. 59999 is just short of a minute and takes text 20401 instead.
    EXPECT_EQ(HeadUpDisplay_cl::SocialItemTimeText(3660000), u"01:01");
}
// Seven notices are asked for and three reach the movie. Kind 0 is gold, 1 is EXP and 5 is a
// companion, whose last argument is its id and not an amount; 9 is no known kind.
TEST_F(HeadUpDisplayTest, AGainShowsOverTheCharacterWithItsIconAndTextAndNothingBehindTheCamera)
{
    VisRenderContext_cl* context = VisRenderContext_cl::GetMainRenderContext();
    context->SetSize(1920, 1080);
    context->GetCamera()->SetPosition(hkvVec3());
    context->GetCamera()->SetRotationMatrix(hkvMat3());
    player.SetPosition(hkvVec3(0.0f, 500.0f, 0.0f));
    hud->ShowGainNotice(&player, 0, 250);
    hud->ShowGainNotice(&player, 1, 40);
    hud->ShowGainNotice(&player, 9, 1);
    hud->ShowGainNotice(&player, 5, static_cast<int32_t>(kCompanionRow));
    hud->ShowGainNotice(&player, 5, 999); // no such companion
    // Moves the same character behind the camera, so the place alone decides that this gold notice
    // is dropped, although the first one with the same values was shown.
    player.SetPosition(hkvVec3(0.0f, -500.0f, 0.0f));
    hud->ShowGainNotice(&player, 0, 250);
    hud->ShowGainNotice(nullptr, 0, 250);
    context->SetSize(0, 0);
    const auto notices = Calls("InGamePanel", "SetDropItemInfo");
    ASSERT_EQ(notices.size(), 3u)
        << "an unknown kind or companion, a character behind the camera and none show nothing";
    EXPECT_EQ(notices[0][0], "Icon/Item/Goods/Goods_Gold.png");
    EXPECT_EQ(notices[0][1], "250 gold");
    // The shared tail of a gain notice is 100, a count of 1 and true; the amount is part of the
    // text and not of the count.
    EXPECT_EQ((Texts{notices[0][4], notices[0][5], notices[0][6]}), (Texts{"100", "1", "true"}));
    EXPECT_EQ(notices[1][0], "Icon/Item/Goods/Goods_Exp.png");
    EXPECT_EQ(notices[1][1], "40 EXP");
    // The helper row's icon has no extension, so ".png" is added on the way to the movie.
    EXPECT_EQ((Texts{notices[2][0], notices[2][1], notices[2][5]}), (Texts{"Icon/Helper/Sprite.png", "Reed Sprite", "1"}))
        << "a support companion: its icon and its monster's name";
}
// The contents snapshot's pick-up pop-up goes to the movie as the gain notices do: a narrow icon path and a flag.
TEST_F(HeadUpDisplayTest, APickedUpItemsPopUpNamesItsIconAndItsFlagAsTheMovieTakesThem)
{
    // This icon path already has its extension and arrives unchanged. The 100 and the 3 pass
    // through as numbers, and the final 0 becomes the flag "false", where a gain notice sends
    // "true".
    ContentsHost::GetInstance().SetDropItemInfo(u"Icon/Item/Reed.png", u"Reed", 0.0f, 0.0f, 100, 3, 0);
    const auto pops = Calls("InGamePanel", "SetDropItemInfo");
    ASSERT_EQ(pops.size(), 1u);
    EXPECT_EQ((Texts{pops[0][0], pops[0][1], pops[0][4], pops[0][5], pops[0][6]}),
              (Texts{"Icon/Item/Reed.png", "Reed", "100", "3", "false"}));
}

// The movie's callback reaches the renderer through the container, not through a call on the HUD.
// The renderer is a singleton, so Reset() at the end keeps the ready state out of later tests.
TEST_F(HeadUpDisplayTest, TheStatMoviesLeagueIconCallbackMovesTheOverheadRendererOn)
{
    EntityHeadUpDisplayMgr& renderer = EntityHeadUpDisplayMgr::GetInstance();
    Container()->CallExternal("onLoadLeagueIconComplete", {ScaleformScriptArg(5.0)});
    EXPECT_EQ(renderer.GetState(), EntityHeadUpDisplayMgr::kReady);
    renderer.Reset();
}

// True calls the break function and false the on function, one call each.
TEST_F(HeadUpDisplayTest, TheSuperArmourStateIsTheBreakOrTheOnCall)
{
    hud->SetSuperArmorGaugeState(true);
    hud->SetSuperArmorGaugeState(false);
    EXPECT_EQ(Calls("HpState", "SetSuperArmorGaugeBreak").size(), 1u);
    EXPECT_EQ(Calls("HpState", "SetSuperArmorGaugeOn").size(), 1u);
    EXPECT_TRUE(Calls("HpState", "SetSuperArmorGaugeState").empty()) << "the movie has no such function";
}

// Both kinds of area clear the drop and cultivation markers and set the normal cross-hair. Just
// the fight area then switches the gauge on and fills it to 1; elsewhere the single gauge call is
// the one that hides it.
TEST_F(HeadUpDisplayTest, ThePlaySceneResetShowsAFullSuperArmourGaugeInAFightAreaAndHidesItElsewhere)
{
    const struct
    {
        bool pvp;
        std::vector<Texts> shown;
        size_t onCalls;
        std::vector<Texts> amounts;
    } cases[] = {{true, {{"true"}}, 1, {{"1"}}}, {false, {{"false"}}, 0, {}}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.pvp);
        // The recorded calls pile up over both cases, so each case notes the counts first and then
        // looks at what ResetForPlay added.
        const size_t drops = Calls("InGamePanel", "RemoveAllDropTarget").size();
        const size_t plots = Calls("InGamePanel", "RemoveAllCultivationTarget").size();
        const size_t shows = Calls("HpState", "ShowSuperArmorGauge").size();
        const size_t ons = Calls("HpState", "SetSuperArmorGaugeOn").size();
        const size_t amounts = Calls("HpState", "SetSuperArmorGaugeAmount").size();
        hud->ResetForPlay(c.pvp);
        const auto shown = Calls("HpState", "ShowSuperArmorGauge");
        // Copies the calls after the noted count. Comparing the whole tail also catches a surplus
        // call, which a look at the last one would miss.
        EXPECT_EQ(std::vector<Texts>(shown.begin() + static_cast<std::ptrdiff_t>(shows), shown.end()), c.shown);
        EXPECT_EQ(Calls("HpState", "SetSuperArmorGaugeOn").size() - ons, c.onCalls);
        const auto filled = Calls("HpState", "SetSuperArmorGaugeAmount");
        EXPECT_EQ(std::vector<Texts>(filled.begin() + static_cast<std::ptrdiff_t>(amounts), filled.end()), c.amounts);
        EXPECT_EQ(Calls("InGamePanel", "RemoveAllDropTarget").size(), drops + 1);
        EXPECT_EQ(Calls("InGamePanel", "RemoveAllCultivationTarget").size(), plots + 1);
        EXPECT_EQ(hud->GetCrossHairType(), HeadUpDisplay_cl::kCrossHairNormal);
    }
}
} // namespace
