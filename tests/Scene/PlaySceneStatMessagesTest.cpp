// The server's stat messages in the play scene: stat lists and base stats of a mover, the local player's single
// stat and experience, and the kick-out's text.
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/ObjectIdentity.h"
#include "GameClient/Manager/CBattleOperationManager.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/Records/CharacterRecords.h"
#include "GameClient/Scene/KickOutText.h"
#include "GameClient/Table/Records/CutsceneToLoadingRecords.h"
#include "GameClient/Table/Records/MonsterToRandomChangeRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/Inventory/EquipmentDialog_cl.h"
#include "GameClient/UI/ItemEnhance/BroachDialog_cl.h"
#include "GameClient/UI/ItemEnhance/SoulStoneManagementDialog_cl.h"
#include "GameClient/System/SceneManager.h"
#include "GameClient/Scene/PlayScene.h"
#include "GameClient/UI/Inventory/BankDialog_cl.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/InGame/TargetUI_cl.h"
#include "GameClient/UI/SystemHelp/CHelpPopupManager.h"
#include "Platform/Engine/VisTimer.h"
#include "Platform/UIRuntime/ScaleformCall.h"
#include "Platform/UIRuntime/ScaleformMovieScript.h"
#include "Platform/UIRuntime/VScaleformManager.h"
#include "Platform/UIRuntime/VScaleformMovieInstance.h"
#include "tests/Scene/DeliverReceived.h"
#include "tests/Scene/PlaySceneFixture.h"
#include "tests/Support/LogCapture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace
{
using Testing::Payload;

// Delivers stat, experience, level, grade, motion, death and revival messages to the play scene
// and checks what they leave on the player, in the chat, in the log and in the dialogs. The tests
// mostly take one path: set the player's state, note a count or the last chat line, deliver a
// Payload and compare. SetUp replaces the text table with templates that print the bare values, so
// a chat line can be compared exactly. Managers shared between tests, such as those of the help
// pop-ups and the kill feed, are reset by the tests that read them. The kick-out texts at the end
// need no scene.
class PlaySceneStatMessagesTest : public Testing::PlaySceneFixture
{
protected:
    // The chat's combat and acquisition lines need its movie; each kind's text here shows just its values.
    void SetUp() override
    {
        PlaySceneFixture::SetUp();
        ShowChatLines();
        characterTables->ReplaceTable("tb_UI_String",
                                      std::vector<tb_UI_String>{{676, 0, u"{0}"},
                                                                {683, 0, u"{0}"},
                                                                {35107, 0, u"{0}"},
                                                                {35109, 0, u"{0}"},
                                                                {35112, 0, u"{0} {1}"}});
    }
    uint32_t Me() const { return player->GetID(); }
    // A missing dialog and a chat without lines both give an empty string, so a test that expects
    // text fails in either case.
    std::u16string LastChatLine() const
    {
        const ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>();
        return chat && !chat->GetLines().empty() ? chat->GetLines().back().text : std::u16string();
    }
};

TEST_F(PlaySceneStatMessagesTest, AnIndexPastTheStatsIsLoggedAndSkippedWhileTheRestOfTheListApplies)
{
    Testing::LogCapture& log = CaptureLog();
    // Each entry is a value followed by its stat index. Index 76 is still accepted and 77 is not;
    // the valid entry for stat 5 stands after the bad one to show that the loop goes on instead of
    // stopping there.
    Payload(3, 52, STStatListInfo{1, Me(), {{5.0f, 76}, {9.0f, 77}, {3.0f, 5}}}).Deliver();
    EXPECT_EQ(player->Stats().Get(76), 5.0f);
    EXPECT_EQ(player->Stats().Get(5), 3.0f);
    EXPECT_TRUE(log.Contains("Wrong Stat index >> 77 : 9.00"));
}

// Players die in mazes only.
constexpr uint16_t kDeathMaze = 20001;
constexpr uint16_t kStatQuietMaze = 20005;
// The help pop-up a level rise of the local player shows once.
constexpr int32_t kLevelUpHelpPopup = 301;

TEST_F(PlaySceneStatMessagesTest, HitPointsOfZeroKillALivingMoverWithoutADeathMessage)
{
    EnterMaze(kDeathMaze, 1);
    // The player has to be alive first, otherwise the death status checked below could come from
    // an earlier state.
    player->SetHP(100.0f);
    ASSERT_FALSE(player->IsStatus(OBJ_STATUS_DEATH | OBJ_STATUS_DIE));
    Testing::LogCapture& log = CaptureLog();
    // Stat 1 is the hit points. No death message (3, 65) is delivered, so the death can only come
    // from the value 0 in this list.
    Payload(3, 52, STStatListInfo{1, Me(), {{0.0f, 1}}}).Deliver();
    EXPECT_TRUE(player->IsStatus(OBJ_STATUS_DEATH | OBJ_STATUS_DIE));
    EXPECT_EQ(player->GetHP(), 0.0f);
    EXPECT_TRUE(log.Contains("Yet died that stat is hp 0>> " + player->GetName() + "(" + std::to_string(Me()) + ")"));
}

TEST_F(PlaySceneStatMessagesTest, AStatListOfAnUnknownMoverChangesNothingAndSaysWhose)
{
    Testing::LogCapture& log = CaptureLog();
    Payload(3, 52, STStatListInfo{0, Me() + 999, {{7.0f, 5}}}).Deliver();
    // The space after the id belongs to the expected text and marks where the number ends, so a
    // longer id that begins with the same digits does not match.
    EXPECT_TRUE(log.Contains("Wrong Stat User[CHARACTER_UPDATE_STAT_LIST] >> " + std::to_string(Me() + 999) + " "));
    Payload(3, 81, STOriginStatInfo{Me() + 999, {{7.0f, 5}}}).Deliver();
    EXPECT_TRUE(log.Contains("Wrong Stat User[CHARACTER_UPDATE_ORIGIN_STAT] >> " + std::to_string(Me() + 999) + " "));
}

TEST_F(PlaySceneStatMessagesTest, AStatListOfThePlayerTheLocalPlayerTargetsRefreshesTheTargetFrame)
{
    constexpr uint32_t kTargeted = 302;
    CPlayer* other = objects->CreatePlayer(hkvVec3(0, 100, 0), "Targeted", 1, kTargeted, false, 0).GetPtr();
    ASSERT_NE(other, nullptr);
    other->SetID(kTargeted);
    other->SetNation(7); // not the local player's own side, which gets no frame
    other->Stats().SetMaxHP(800.0f);
    TargetUI_cl* frame = FindDialog<TargetUI_cl>();
    ASSERT_NE(frame, nullptr);
    // Showing the target stamps its slot with the timer's time. The 10 set here is the value that
    // the first case expects to find unchanged.
    Vision::GetTimer()->SetTime(10.0f);
    frame->SetTargetMover(other, false);
    ASSERT_TRUE(frame->IsTargetShown(static_cast<int32_t>(kTargeted)));
    frame->Update(1.0f); // the HP throttle has run out
    // Finds the slot by the target's id. The -1 for a missing slot equals no expected time, so a
    // frame that lost its target fails the comparison.
    const auto refreshedAt = [&] {
        for (int32_t slot = 0; slot < TargetUI_cl::kSlotCount; ++slot)
            if (frame->GetSlot(slot).targetId == static_cast<int32_t>(kTargeted)) return frame->GetSlot(slot).lastRefresh;
        return -1.0f;
    };
    struct Case
    {
        const char* name;
        uint32_t target;
        float time;
        float refreshed;
    };
    // Both cases deliver the same HP change and differ only in whom the local player targets. With
    // target 0 the stamp stays at 10 although the timer says 20; with target 302 it moves to 30.
    const Case cases[] = {{"not the local player's target", 0, 20.0f, 10.0f}, {"the target", kTargeted, 30.0f, 30.0f}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        player->SetTargetID(c.target);
        Vision::GetTimer()->SetTime(c.time);
        Payload(3, 52, STStatListInfo{1, kTargeted, {{650.0f, 1}}}).Deliver();
        EXPECT_FLOAT_EQ(refreshedAt(), c.refreshed);
    }
}

// The stats' option rows: HP (1) and attack (5) ask for a chat line, the critical rate (6) as a percentage;
// defence (7) asks for none.
std::vector<tb_Option_String> StatOptionRows()
{
    // The numbers follow the stat index: stat 5 has row 205 and the name text 35205. The second
    // column asks for the chat line, and the 1 in the last pair makes the value a percentage.
    return {{201, 1, 0, 35201, {0, 0}}, {205, 1, 0, 35205, {0, 0}}, {206, 1, 0, 35206, {1, 0}},
            {207, 0, 0, 35207, {0, 0}}};
}

TEST_F(PlaySceneStatMessagesTest, TheLocalPlayersStatChangesPostTheirChatLinesOnceTheSceneRunsItsFrames)
{
    characterTables->ReplaceTable("tb_Option_String", StatOptionRows());
    // This replaces the table from SetUp. Text 35107 takes the amount of an HP gain, and 35108
    // takes a stat's name and its new value.
    characterTables->ReplaceTable("tb_UI_String", std::vector<tb_UI_String>{{35201, 0, u"HP"},
                                                                            {35205, 0, u"Attack"},
                                                                            {35206, 0, u"Critical"},
                                                                            {35207, 0, u"Defence"},
                                                                            {35107, 0, u"+{0}"},
                                                                            {35108, 0, u"{0}={1}"}});
    // The starting point of the first HP case: 130 - 100 gives the "+30".
    player->Stats().Set(1, 100.0f);
    const auto lines = [this] { return FindDialog<ChattingDialog_cl>()->GetLines().size(); };
    const size_t before = lines();
    Payload(3, 52, STStatListInfo{0, Me(), {{5.0f, 5}}}).Deliver();
    EXPECT_EQ(lines(), before) << "a list that arrives before the scene's first frame posts no line";
    // The first frame is what counts, not the time that passes, so a step of 0 is enough to open
    // the way for stat lines.
    scene.DoUpdateScene(0.0f);
    ASSERT_TRUE(scene.IsWorldUpdated());
    struct Case
    {
        const char* name;
        STStatListInfo list;
        std::vector<std::u16string> posted;
    };
    // The order matters, because the cases share one player: the 90 of the second is a loss only
    // because the first left 130. The leading 0 in a list lets it post lines and a 1 keeps it
    // silent. Values are printed with two decimals, so 12.5 becomes "12.50"; the -4 is shown as
    // "0.00".
    const Case cases[] = {
        {"a gain of HP shows the gain", {0, Me(), {{130.0f, 1}}}, {u"+30"}},
        {"a loss of HP shows nothing", {0, Me(), {{90.0f, 1}}}, {}},
        {"a stat with its new value, a percentage, and a negative value as 0",
         {0, Me(), {{12.5f, 5}, {3.25f, 6}, {-4.0f, 5}}},
         {u"Attack=12.50", u"Critical=3.25%", u"Attack=0.00"}},
        {"a stat whose row asks for no line", {0, Me(), {{8.0f, 7}}}, {}},
        {"a silent list", {1, Me(), {{20.0f, 5}}}, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Lines from this index on were posted by this case's delivery, so earlier cases do not
        // show up in the comparison.
        const size_t from = lines();
        Payload(3, 52, c.list).Deliver();
        std::vector<std::u16string> posted;
        for (size_t i = from; i < lines(); ++i)
            posted.push_back(FindDialog<ChattingDialog_cl>()->GetLines()[i].text);
        EXPECT_EQ(posted, c.posted);
    }
    EnterMaze(kStatQuietMaze, 1);
    const size_t inMaze = lines();
    // The same kind of list posted "Attack=..." before the maze was entered. Here only the line is
    // held back; the new value 30 is still stored.
    Payload(3, 52, STStatListInfo{0, Me(), {{30.0f, 5}}}).Deliver();
    EXPECT_EQ(lines(), inMaze) << "a maze of kind 1 posts no stat lines";
    EXPECT_EQ(player->Stats().Get(5), 30.0f);
}

TEST_F(PlaySceneStatMessagesTest, AnHpChangeRefreshesThePlayersOverheadGauges)
{
    player->Stats().SetMaxHP(200.0f);
    // Both gauges start full, so a gauge that is not refreshed stays at 1 and fails. The expected
    // value is 50 / 200 = 0.25.
    player->SetHeadUpGauges(1.0f, 1.0f);
    Payload(3, 52, STStatListInfo{1, Me(), {{50.0f, 1}}}).Deliver();
    EXPECT_FLOAT_EQ(player->NamePlate().GetHeadUpGauges()[0], 0.25f);
}

TEST_F(PlaySceneStatMessagesTest, BaseStatsAreKeptApartFromTheCurrentOnes)
{
    player->Stats().Set(5, 1.0f);
    // Index 80 lies past the last stat, 76, and must not disturb the base value stored before it.
    // The current value of stat 5 was set to 1 so that a base value written to the wrong place
    // would show.
    Payload(3, 81, STOriginStatInfo{Me(), {{42.0f, 5}, {1.0f, 80}}}).Deliver();
    EXPECT_EQ(player->Stats().GetBase(5), 42.0f);
    EXPECT_EQ(player->Stats().Get(5), 1.0f);
}

TEST_F(PlaySceneStatMessagesTest, ASingleStatOfTheLocalPlayerIsStoredAndItsZeroHitPointsKill)
{
    EnterMaze(kDeathMaze, 1);
    player->SetHP(50.0f);
    // This message carries no mover id, just a value and a stat index, so it applies to the local
    // player.
    Payload(3, 53, STStatEntry{12.5f, 20}).Deliver();
    EXPECT_EQ(player->Stats().Get(20), 12.5f);
    Testing::LogCapture& log = CaptureLog();
    Payload(3, 53, STStatEntry{0.0f, 1}).Deliver();
    EXPECT_TRUE(player->IsStatus(OBJ_STATUS_DEATH | OBJ_STATUS_DIE));
    // The "(2)" tells this path apart from the stat list's, which logs the same sentence without
    // it.
    EXPECT_TRUE(log.Contains("Yet died that stat is hp 0(2)>> " + player->GetName() + "(" + std::to_string(Me()) + ")"));
}

TEST_F(PlaySceneStatMessagesTest, TheChatShowsTheGainWithItsBonusApartAndTheTotalIsKept)
{
    struct Case
    {
        int32_t gained;
        int32_t bonus;
        std::u16string line;
    };
    // The gain in the message already includes the bonus: 100 with a bonus of 30 is shown as 70
    // and (+30). No template in SetUp has brackets, so they come from the code that builds the
    // line. Without a bonus the gain stands alone.
    const Case cases[] = {{100, 30, u"70 (+30)"}, {100, 0, u"100"}};
    for (const Case& test : cases)
    {
        Payload(3, 55, STExperienceInfo{5000, test.gained, test.bonus}).Deliver();
        EXPECT_EQ(LastChatLine(), test.line);
    }
    // Two messages each said 5000 and the result is 5000, not 10000: the total is replaced, while
    // the gain serves only the chat line.
    EXPECT_EQ(player->ScriptValues().GetExp(), 5000u);
    const std::u16string before = LastChatLine();
    Payload(3, 55, STExperienceInfo{6000, 0, 0}).Deliver();
    EXPECT_EQ(LastChatLine(), before) << "no gain, no line";
    EXPECT_EQ(player->ScriptValues().GetExp(), 6000u);
}

TEST_F(PlaySceneStatMessagesTest, ALevelAndAnEchelonAreKeptAndAGradeOnlyWhileThePlaySceneRuns)
{
    EXPECT_FALSE(player->TimedEffects().IsLevelUpPending());
    Payload(3, 54, STPlayerByteInfo{Me(), 7}).Deliver();
    EXPECT_EQ(player->GetLevel(), 7);
    EXPECT_TRUE(player->TimedEffects().IsLevelUpPending()) << "the rise raises the level-up effect's flag";
    EXPECT_EQ(LastChatLine(), player->GetNameW() + u" 7");
    Payload(3, 83, STPlayerByteInfo{Me(), 3}).Deliver();
    EXPECT_EQ(player->NamePlate().GetEchelon(), 3);
    const uint8_t grade = player->GetPromotionLevel();
    // One above the present grade, so that a message that was applied by mistake would be seen.
    Payload(3, 7, STPlayerByteInfo{Me(), static_cast<uint8_t>(grade + 1)}).Deliver();
    EXPECT_EQ(player->GetPromotionLevel(), grade) << "the scene under test is not the scene manager's current one";
}

// The scene manager's current scene carries the play scene's name: the grade handler runs only then.
class CurrentPlaySceneName : public SceneInterface
{
public:
    // The name handed to the base class is the part that matters. The overrides do no work, so
    // making this scene current leaves the scene under test undisturbed.
    CurrentPlaySceneName() : SceneInterface(PlayScene::kName, 0) {}
    int32_t ActivateScene() override { return 0; }
    int32_t DeactivateScene() override { return 0; }
    int32_t QueryScene(int32_t) override { return 0; }
    void DoUpdateScene(float) override {}
    int32_t RenderScene() override { return 0; }
};

// The local player's grade rise shows in the three windows that draw her class: each is given her class plus 6
// times the new grade.
TEST_F(PlaySceneStatMessagesTest, TheOwnGradeRiseGivesTheThreeClassWindowsTheClassPlusSixTimesTheGrade)
{
    SceneManager& scenes = SceneManager::GetInstance();
    scenes.Init();
    auto* current = new CurrentPlaySceneName;
    scenes.AddScene(PlayScene::kName, current);
    // The grade handler asks the scene manager for the current scene, so the transit must have
    // succeeded before the message is delivered.
    ASSERT_EQ(scenes.TransitScene(current), 0);
    struct Window
    {
        QuillmarshUIBase_cl* dialog;
        const char* movie;
        const char* clip;
        const char* function;
        // Filled by the loop below once the movie is loaded; the table gives only the first four
        // members.
        VScaleformMovieInstance* instance = nullptr;
    };
    // The three windows receive the same number, but each through its own function on its own root
    // clip.
    Window windows[] = {
        {FindDialog<SoulStoneManagementDialog_cl>(), "soulstone", SoulStoneManagementDialog_cl::kRootClip,
         "SetMyCharacter"},
        {FindDialog<EquipmentDialog_cl>(), "equip", EquipmentDialog_cl::kRootClip, "SetEquipClass"},
        {FindDialog<BroachDialog_cl>(), "brooch", BroachDialog_cl::kRootClip, "SetCharacterShadowType"},
    };
    VScaleformManager& movies = VScaleformManager::GlobalManager();
    for (Window& w : windows)
    {
        ASSERT_NE(w.dialog, nullptr) << w.movie;
        // The movie has to be registered under its file name before LoadMovie can find it.
        const std::string file = std::string(w.movie) + ".gfx";
        movies.RegisterMovieScript(file, Testing::SampleMovie(w.movie));
        w.instance = movies.LoadMovie(file.c_str());
        ASSERT_NE(w.instance, nullptr) << w.movie;
        VScaleformValue clip;
        ASSERT_TRUE(w.instance->GetVariable(w.clip, clip)) << w.movie;
        // Gives the dialog the clip of the instance just loaded, so its calls are recorded where
        // the test reads them.
        w.dialog->StoreDictionaryValue(w.clip, clip);
    }
    const auto grade = static_cast<uint8_t>(player->GetPromotionLevel() + 1);
    Payload(3, 7, STPlayerByteInfo{Me(), grade}).Deliver();
    EXPECT_EQ(player->GetPromotionLevel(), grade);
    // For example, class 1 at grade 1 is shown as 1 + 6 * 1 = 7. The grade is the new one, so the
    // windows must be told after the player has taken it.
    const int32_t shown = player->GetClassId() + 6 * grade;
    // The whole list of calls is compared, so a second call to the same clip fails as well as a
    // missing one.
    for (const Window& w : windows)
        EXPECT_EQ(w.instance->InvocationsOn(w.clip), (std::vector<ScaleformInvocation>{{w.function, {shown}}}))
            << w.movie;
    // Ends what Init began on the shared scene manager. The test that expects a grade to be
    // ignored relies on no scene with this name being current.
    scenes.Deinit();
}

TEST_F(PlaySceneStatMessagesTest, EchelonExperienceIsKeptItsGainShownAndAPromotionSeenInTheWorldGivesTheEchelon)
{
    struct Case
    {
        const char* name;
        STEchelonExperienceInfo message;
        bool panelCurrent;
        std::u16string line;
        uint8_t echelon;
    };
    // A message holds the echelon, the total experience, the gain, the bonus and a promotion mark.
    // The cases build on each other: the last one changes neither line nor echelon, so "100" and 3
    // are what the second case left, though its message says 50 and 4.
    const Case cases[] = {
        {"a gain with its bonus", {2, 4000, 100, 30, 0}, true, u"70 (+30)", 2},
        {"a promotion while the world's panel shows", {3, 4100, 100, 0, 1}, true, u"100", 3},
        {"a promotion behind another panel: the chat has no movie to show the gain", {4, 4200, 50, 0, 1}, false,
         u"100", 3},
    };
    // Matches the first message, which has no promotion mark and so must leave the echelon at 2.
    player->SetEchelon(2);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A null current panel stands for the world's panel not being the one that shows.
        SetCurrentPanel(c.panelCurrent ? panel.GetPtr() : nullptr);
        if (c.panelCurrent) ShowChatLines();
        Payload(3, 82, c.message).Deliver();
        // The total is kept in every case, including the one without the world's panel, where the
        // chat line and the promotion are left out.
        EXPECT_EQ(CPacketParser::GetInstance().GetMyCharInfo().echelonValue, c.message.experience);
        EXPECT_EQ(LastChatLine(), c.line);
        EXPECT_EQ(player->NamePlate().GetEchelon(), c.echelon);
    }
    const std::u16string before = LastChatLine();
    Payload(3, 82, STEchelonExperienceInfo{3, 4300, 0, 0, 0}).Deliver();
    EXPECT_EQ(LastChatLine(), before) << "no gain, no line";
}

// The container's root clip defines the echelon-up notice, whose calls the test reads.
std::vector<std::vector<std::u16string>> ClassUpCalls(const InGamePanel_cl& panel)
{
    std::vector<std::vector<std::u16string>> calls;
    const VScaleformMovieInstance* movie =
        VScaleformManager::GlobalManager().GetMovieInstanceByFileName(panel.GetMovieFilePath());
    // A missing movie gives the same empty list as a movie without a notice. The last check of the
    // test below expects a call and so shows that the movie was there.
    if (!movie) return calls;
    for (const ScaleformInvocation& call : movie->InvocationsOn(InGamePanel_cl::kRootClip))
    {
        // The root clip receives other calls too, and these must not count as notices.
        if (call.function != "SetClassUp") continue;
        std::vector<std::u16string> texts;
        for (const VScaleformValue& arg : call.args)
            texts.push_back(arg.GetStringW());
        calls.push_back(texts);
    }
    return calls;
}

TEST_F(PlaySceneStatMessagesTest, AnEchelonPromotionToTheSecondOrLaterShowsTheNoticeOfTheOldAndTheNewEchelon)
{
    // The panel current over the shipped container, which shows the notice.
    ShowChatLines();
    // Rows exist for echelons 1 and 2 only, which is why the promotion to 3 below finds none. Each
    // row has two text ids and the name from which the notice forms its picture's file name.
    characterTables->ReplaceTable("tb_Echelon", std::vector<tb_Echelon>{{1, {35301, 35302}, u"Rank_1", u"", 0},
                                                                        {2, {35303, 35304}, u"Rank_2", u"", 0}});
    characterTables->ReplaceTable("tb_UI_String", std::vector<tb_UI_String>{{35301, 0, u"Novice"},
                                                                            {35302, 0, u"First"},
                                                                            {35303, 0, u"Adept"},
                                                                            {35304, 0, u"Second"}});
    player->SetEchelon(0);
    Payload(3, 82, STEchelonExperienceInfo{1, 10, 0, 0, 1}).Deliver();
    EXPECT_TRUE(ClassUpCalls(*panel).empty()) << "the first echelon has no notice";
    Payload(3, 82, STEchelonExperienceInfo{3, 20, 0, 0, 1}).Deliver();
    EXPECT_TRUE(ClassUpCalls(*panel).empty()) << "an echelon without its row has none";
    // The echelon is set back so that the next promotion starts from a player without one.
    player->SetEchelon(0);
    Payload(3, 82, STEchelonExperienceInfo{2, 30, 0, 0, 1}).Deliver();
    // Exactly one notice with six texts: picture and two names of the old echelon, then the same
    // of the new one. The old echelon is 0, which has no row, so row 1 takes its place and gives
    // "Rank_1.png", "Novice" and "First".
    const std::vector<std::vector<std::u16string>> expected{
        {u"Rank_1.png", u"Novice", u"First", u"Rank_2.png", u"Adept", u"Second"}};
    EXPECT_EQ(ClassUpCalls(*panel), expected) << "a player without an echelon stood in the first";
}

TEST_F(PlaySceneStatMessagesTest, ADeathInAnArenaMazeGoesToTheKillFeedWhenBothPlayersAreThere)
{
    constexpr uint32_t kKiller = 304;
    CBattleOperationManager& battle = CBattleOperationManager::GetInstance();
    // Kill lines outlive a scene in the shared manager, and the counts below start from none.
    battle.Reset();
    struct Case
    {
        const char* name;
        uint16_t maze;
        uint8_t kind;
        uint32_t killer;
        size_t lines;
    };
    // A line needs both a maze of kind 12 and a known killer. The first case fails the kind and
    // the second the killer, since no player with the id 305 is created.
    const Case cases[] = {
        {"a maze of another kind", 20002, 3, kKiller, 0},
        {"an arena maze whose killer is not there", 20003, 12, kKiller + 1, 0},
        {"an arena maze", 20004, 12, kKiller, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EnterMaze(c.maze, c.kind);
        // Looked up after each maze entry, so the killer is present in every maze without being
        // created twice.
        if (!objects->GetPlayer(kKiller))
        {
            CPlayer* killer = objects->CreatePlayer(hkvVec3(0, 100, 0), "Killer", 1, kKiller, false, 0).GetPtr();
            ASSERT_NE(killer, nullptr);
            killer->SetID(kKiller);
        }
        Payload(3, 65, STPlayerDeathInfo{Me(), c.killer, 0}).Deliver();
        // The count runs over all the cases and is not reset between them: 0, 0, then 1. It is an
        // ASSERT because back() below must not be called on an empty list.
        ASSERT_EQ(battle.GetKillLines().size(), c.lines);
    }
    EXPECT_EQ(battle.GetKillLines().back().killerId, kKiller) << "the killer first";
    EXPECT_EQ(battle.GetKillLines().back().victimId, Me());
    battle.Reset();
}

TEST_F(PlaySceneStatMessagesTest, OnlyTheLocalPlayersOwnLevelRedrawsTheStatusWindowsCharacter)
{
    constexpr uint32_t kOtherLevelled = 303;
    CPlayer* other = objects->CreatePlayer(hkvVec3(0, 100, 0), "Levelled", 1, kOtherLevelled, false, 0).GetPtr();
    ASSERT_NE(other, nullptr);
    other->SetID(kOtherLevelled);
    struct Case
    {
        const char* name;
        uint32_t playerId;
        bool redrawn;
    };
    // The other player comes first on purpose. A pop-up once shown stays marked as shown, so in
    // the reverse order the check that expects none would fail.
    const Case cases[] = {{"another player", kOtherLevelled, false}, {"the local player", Me(), true}};
    // The manager remembers a shown pop-up beyond the test, so it is reset here for this test's
    // checks and again at the end for later tests.
    CHelpPopupManager::GetInstance().Reset();
    InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    const BankDialog_cl* bank = FindDialog<BankDialog_cl>();
    ASSERT_NE(inventory, nullptr);
    ASSERT_NE(bank, nullptr);
    inventory->SetVisible(true); // the bag redraws only while it shows
    ASSERT_FALSE(inventory->IsRefreshPending());
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Testing::LogCapture& log = CaptureLog();
        // The counter never starts over between the cases, so each one compares the difference: 0
        // for the other player and 1 for the local one.
        const int32_t bankRefreshes = bank->GetPageRefreshCount();
        Payload(3, 54, STPlayerByteInfo{c.playerId, 9}).Deliver();
        EXPECT_EQ(log.Contains("StatusDialog_cl::ShowCharacter"), c.redrawn);
        EXPECT_EQ(CHelpPopupManager::GetInstance().WasShown(kLevelUpHelpPopup), c.redrawn)
            << "the own rise shows its help pop-up once";
        // The slots that ask for a level show anew whether they may be used.
        EXPECT_EQ(inventory->IsRefreshPending(), c.redrawn);
        EXPECT_EQ(bank->GetPageRefreshCount() - bankRefreshes, c.redrawn ? 1 : 0);
    }
    CHelpPopupManager::GetInstance().Reset();
    // The other player's level is stored like the local one's; only the redraws and the pop-up are
    // left out for it.
    EXPECT_EQ(other->GetLevel(), 9);
}

TEST_F(PlaySceneStatMessagesTest, OnlyAHitMotionCarriesItsHitStatus)
{
    struct Case
    {
        int16_t motion;
        int16_t expectedStatus;
    };
    // Each motion is sent with the status at the same place in the array below. 16 stores its 3,
    // and 22 sends 4 but leaves the 3. Then 15 stores its 5, and 14 sends 6 but leaves the 5. An
    // expected status may therefore be the one from the round before, so the order must stay.
    const Case cases[] = {{16, 3}, {22, 3}, {15, 5}, {14, 5}};
    const int16_t statuses[] = {3, 4, 5, 6};
    for (size_t i = 0; i < std::size(cases); ++i)
    {
        Payload(3, 70, STSetMotionInfo{Me(), cases[i].motion, statuses[i]}).Deliver();
        EXPECT_EQ(player->GetHitStatus(), cases[i].expectedStatus) << "motion " << cases[i].motion;
    }
}

TEST_F(PlaySceneStatMessagesTest, ARevivalInPlacePutsTheLocalPlayerWhereTheServerSaysAndItLivesAgain)
{
    EnterMaze(kDeathMaze, 1);
    // The single-stat message with zero hit points is used here as the means to kill; the maze
    // entered above is needed for it.
    Payload(3, 53, STStatEntry{0.0f, 1}).Deliver();
    ASSERT_TRUE(player->IsStatus(OBJ_STATUS_DEATH | OBJ_STATUS_DIE));
    player->SetMovePosition(500.0f, 500.0f);
    // True shows that a move is under way, which gives the false after the revival its meaning.
    ASSERT_TRUE(player->CheckMoveTick(0));
    const size_t channelAsks = CountRequests(241, 1);
    // The position lies far from the pending move's goal of 500, 500, so the coordinates below can
    // only come from this message.
    Payload(3, 68, STReviveInfo{Me(), 0, 2, {30.0f, -40.0f, 5.0f}, 90.0f}).Deliver();
    EXPECT_FALSE(player->IsStatus(OBJ_STATUS_DEATH | OBJ_STATUS_DIE));
    EXPECT_FLOAT_EQ(player->GetPosition().x, 30.0f);
    EXPECT_FLOAT_EQ(player->GetPosition().y, -40.0f);
    EXPECT_FALSE(player->CheckMoveTick(0)) << "the move it made before its death is forgotten";
    EXPECT_EQ(CountRequests(241, 1), channelAsks + 1) << "the area it stands in asks for its channels";
    // The player is already alive and the message carries another kind, 0 instead of 2, yet the
    // channels are asked for once more. The total is counted from the same start, hence + 2.
    Payload(3, 68, STReviveInfo{Me(), 0, 0, {}, 0.0f}).Deliver();
    EXPECT_EQ(CountRequests(241, 1), channelAsks + 2) << "every revival of the local player refreshes the area";
}

TEST(KickOutTextTest, AReasonGivesItsTextTheServersOwnOrTheUnknownTextWithTheReason)
{
    struct Case
    {
        int32_t reason;
        std::u16string carried;
        std::u16string shown;
    };
    // Reason 0 has a fixed text and ignores what the server sent, and 33 has its own text too.
    // Reason 6 shows the server's text as it is. The other two add the reason in brackets: 9 to
    // the server's "Bye", and 5, which came without a text, to the unknown text. The expected
    // texts are fetched by id, so the cases do not depend on the wording in the table.
    const Case cases[] = {
        {0, u"ignored", GetUIString(49614)},
        {33, u"", GetUIString(50024)},
        {6, u"Server closing", u"Server closing"},
        {5, u"", GetUIString(49613) + u"-[5]"},
        {9, u"Bye", u"Bye-[9]"},
    };
    for (const Case& test : cases)
        EXPECT_EQ(KickOutText(test.reason, test.carried), test.shown) << "reason " << test.reason;
}
} // namespace
