// The in-game option dialog over its scripted movie in the program's in-game panel: opening takes the baselines,
// live changes reach the option model (and the sounds that play) at once, apply saves only what changed, cancel
// and close put the baselines back, and the pages show and store what their controls name.
#include "GameClient/Core/CGeneral.h"
#include "GameClient/Core/Testing.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Manager/CCommunityManager.h"
#include "GameClient/Manager/CHelperDatacontroller.h"
#include "GameClient/Manager/COptionManager.h"
#include "GameClient/Manager/WorldResourceHandler.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/CutsceneToLoadingRecords.h"
#include "GameClient/Table/Records/MakeToModeRecords.h"
#include "GameClient/UI/Character/SkillDialog_cl.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/Framework/ISoundVolumeControl.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/Map/MiniMapControl_cl.h"
#include "GameClient/UI/Option/OptionDialog_cl.h"
#include "Platform/OS/Testing.h"
#include "tests/Support/LocalPlayer.h"
#include "tests/Support/LogCapture.h"
#include "tests/Support/PeerSocket.h"
#include "tests/Support/TableFiles.h"
#include "tests/Support/TempDir.h"
#include "tests/UI/InGame/InGamePanelFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace
{
using Testing::InGamePanelFixture;

constexpr int32_t kOptionDialog = OptionDialog_cl::kDialogType;
constexpr const char* kRoot = OptionDialog_cl::kRootClip;
// Serves both as the id of the maze row and as the current world id, so that the dialog finds the
// row for the world the player is in.
constexpr uint16_t kRestrictedMaze = 10001;
// The option file before any save. Comparing the whole text proves that nothing was written, and
// as it has no [Game Option] section, finding none after a save proves that page was not stored.
constexpr const char* kCommonFile = "[Option Info]\r\nOPTFile Version=212\r\n";
constexpr const char* kBarClip = "QuickSlot";
constexpr const char* kMenuClip = "QuickMenuThis";

// What the dialog asked of the sound system, in order.
class RecordingSound : public ISoundVolumeControl
{
public:
    // The mute flags go through the same float parameter as the volumes, so true is recorded as
    // 1.00 and false as 0.00.
    void SetMuteEffects(bool mute) override { Add("muteEffects", mute); }
    void SetEffectVolume(float volume) override { Add("effects", volume); }
    void SetMuteVoices(bool mute) override { Add("muteVoices", mute); }
    void SetVoiceVolume(float volume) override { Add("voices", volume); }
    void SetMuteEnvironment(bool mute) override { Add("muteEnvironment", mute); }
    void SetEnvironmentVolume(float volume) override { Add("environment", volume); }
    void SetMuteBGM(bool mute) override { Add("muteBGM", mute); }
    void SetBGMVolume(float volume) override { Add("bgm", volume); }
    void PlayWorldBGM() override { calls.push_back("playWorldBGM"); }

    // Two decimals keep the expected texts independent of float rounding: 0.8 times 0.3 is
    // recorded as 0.24.
    void Add(const char* name, float value)
    {
        char text[64];
        std::snprintf(text, sizeof(text), "%s %.2f", name, value);
        calls.emplace_back(text);
    }
    std::vector<std::string> calls;
};

// Runs the real dialog against the shared COptionManager. The options are global, so the fixture
// copies them before a test and writes them back afterwards; a test may therefore change them
// freely. Movie callbacks are imitated with Call, and the results are read from the recorded movie
// calls, the option model, the sound recorder, the option file and the messages sent to the peer.
class OptionDialogTest : public InGamePanelFixture
{
protected:
    void SetUp() override
    {
        InGamePanelFixture::SetUp();
        // The dialog and the windows that name keys: the hot-key bar, the skill window's three tabs, the quick menu.
        for (const char* movie : {"optionSetting", "hotkey", "skill", "quickmenu"})
            movies.RegisterMovieScript(std::string(movie) + ".gfx", Testing::SampleMovie(movie));
        GeneralTesting::UseInstance(&general);
        // Must come before the sound values below are forced, or TearDown would restore the test's
        // values. The order of the list has to match the members of SavedOptions.
        saved = {options.GetControlOption(), options.GetGameOption(), options.GetGraphicOption(),
                 options.GetSoundOption(),   options.GetKeyOption(),  options.GetChatOption()};
        // With the master and all other channels on at 80, a channel is heard at 0.8 times 0.8,
        // the 0.64 that several tests expect.
        CSoundOption& sound = options.GetSoundOption();
        for (int32_t channel = 0; channel < CSoundOption::kChannelCount; ++channel)
        {
            sound.SetOn(channel, true);
            sound.SetVolume(channel, 80);
        }
        // While this flag is set, an audible music channel starts the world music instead of
        // setting its volume, which would change the recorded calls.
        options.SetMusicNotStarted(false);
        // A stored preset that names the stored details, as the option files keep it.
        options.GetGraphicOption().DetectPreset();
        options.BuildOptionItemTable();
        root.Write("UserData/GameCommonOption.ini", kCommonFile);
        ISoundVolumeControl::Install(&sound_);
        // Text 61 is the title the dialog sends at its first opening, and row 49346 is the box
        // that asks before a language change.
        uiText.texts[61] = u"Options";
        uiText.popups[49346] = Testing::PopUpRow(49346, 2);
        uiText.Load();
        ASSERT_TRUE(ConnectPeer());
        Activate();
        PumpAndUpdate();
    }
    void TearDown() override
    {
        // Closing puts the dialog's baselines back into the options, so it has to happen before
        // the saved options are restored; the other way round it would overwrite them.
        if (Dialog(kOptionDialog)->IsOpen()) panel->Toggle(kOptionDialog, nullptr);
        // The recorder is a member of the test and dies with it, so the global pointer is cleared
        // once the closing dialog has no more use for it.
        ISoundVolumeControl::Install(nullptr);
        options.GetControlOption() = saved.control;
        options.GetGameOption() = saved.game;
        options.GetGraphicOption() = saved.graphic;
        options.GetSoundOption() = saved.sound;
        options.GetKeyOption() = saved.keys;
        options.GetChatOption() = saved.chat;
        CPacketParser::GetInstance().SetInMaze(0);
        WorldResourceHandler& world = WorldResourceHandler::GetInstance();
        world.m_zoneKind = 0;
        world.m_currentWorldId = 0;
        OS::Testing::ResetDesktop();
        // The resolution lists depend on the display size, so they are rebuilt after the desktop
        // is reset.
        options.BuildResolutionLists();
        options.SetMusicNotStarted(false);
        GeneralTesting::UseInstance(nullptr);
        // The item table is shared too. Rebuilding it here, with the test's CGeneral already
        // withdrawn, keeps items that a test enabled from showing in the next one.
        options.BuildOptionItemTable();
        InGamePanelFixture::TearDown();
    }

    // The panel loads the movie the first time and opens the dialog in its update.
    OptionDialog_cl& Open()
    {
        panel->Toggle(kOptionDialog, nullptr);
        PumpAndUpdate();
        auto* dialog = panel->Find<OptionDialog_cl>();
        EXPECT_TRUE(dialog && dialog->IsOpen());
        return *dialog;
    }
    // Stands in for the movie's script calling the game. It does not look whether the dialog is
    // open, which lets a test send callbacks to a closed one.
    void Call(const char* method, const std::vector<ScaleformScriptArg>& args = {})
    {
        Container()->CallExternal(method, args);
    }
    std::string CommonFile() const { return root.Read("UserData/GameCommonOption.ini"); }
    std::vector<Testing::PeerMessage> Sent() { return Testing::SentBeforeMarker(socket, Peer()); }
    // Counts the messages whose main and sub number both match; other traffic in the list is
    // ignored.
    static size_t CountOf(const std::vector<Testing::PeerMessage>& sent, uint8_t main, uint8_t sub)
    {
        size_t count = 0;
        for (const auto& message : sent)
            count += message.Main() == main && message.Sub() == sub ? 1 : 0;
        return count;
    }

    // Full copies by value, in the order in which SetUp lists them.
    struct SavedOptions
    {
        CControlOption control;
        CGameOption game;
        CGraphicOption graphic;
        CSoundOption sound;
        CKeyOption keys;
        CChattingOption chat;
    };
    Testing::TempDir root;
    // Built from the path of root, so root must stay declared above it: members are initialised in
    // declaration order.
    CGeneral general{root.Path()};
    COptionManager& options = COptionManager::GetInstance();
    SavedOptions saved;
    RecordingSound sound_;
};

TEST_F(OptionDialogTest, OpeningShowsEveryPageWithAllTabsAndTheFixedTextsOnlyOnce)
{
    Open();
    EXPECT_EQ(Calls(kRoot, "SetTitle"), (std::vector<std::vector<std::string>>{{"Options", "true"}}));
    EXPECT_EQ(Calls(kRoot, "SetTabButtonEnable").back(),
              (std::vector<std::string>{"true", "true", "true", "true", "true", "true"}));
    EXPECT_EQ(Calls(kRoot, "SetSelectTab").back(), (std::vector<std::string>{"1"}));
    EXPECT_EQ(Calls(kRoot, "SetSoundSettingSlider").size(), 5u);
    // One full showing of the game page makes 27 of these calls. The test of the control couplings
    // relies on this number to find an entry in the latest showing.
    EXPECT_EQ(Calls(kRoot, "SetGameSettingDropdownMenu").size(), 27u);
    EXPECT_EQ(Calls(kRoot, "SetGraphicSettingDropdownMenu").size(), 11u);
    EXPECT_EQ(Calls(kRoot, "SetChattingSettingMacroInput").size(), 19u);

    // The tab is chosen before closing and expected after reopening, so the dialog has to keep it
    // across the close.
    Call("OptionSettingTab", {4});
    panel->Toggle(kOptionDialog, nullptr);
    Open();
    EXPECT_EQ(Calls(kRoot, "SetTitle").size(), 1u) << "the fixed texts go at the first opening only";
    EXPECT_EQ(Calls(kRoot, "SetSelectTab").back(), (std::vector<std::string>{"4"})) << "the last tab again";
}

TEST_F(OptionDialogTest, ALiveVolumeChangeIsHeardAtOnceAndCancelRestoresAndAppliesItAgain)
{
    Open();
    sound_.calls.clear();
    Call("onSoundSettingSliderChange", {CSoundOption::kBackground, 30});
    EXPECT_EQ(options.GetSoundOption().GetVolume(CSoundOption::kBackground), 30) << "live in the option model";
    // Background is at 30 and the master at 80, so 0.3 times 0.8 gives 0.24. The channel is
    // unmuted before its volume is set.
    EXPECT_EQ(sound_.calls, (std::vector<std::string>{"muteBGM 0.00", "bgm 0.24"})) << "30% of 80%";

    sound_.calls.clear();
    Call("onCancelClick");
    EXPECT_FALSE(Dialog(kOptionDialog)->IsOpen());
    EXPECT_EQ(options.GetSoundOption().GetVolume(CSoundOption::kBackground), 80);
    ASSERT_FALSE(sound_.calls.empty());
    // Only the last call is compared, since cancelling may apply other channels as well. The
    // restored 80 under a master of 80 gives 0.64.
    EXPECT_EQ(sound_.calls.back(), "bgm 0.64") << "the sound system follows the restored value";
    EXPECT_EQ(CommonFile(), kCommonFile) << "nothing saved";
}

TEST_F(OptionDialogTest, ApplyTwiceSavesOnceAndOnlyTheChangedPage)
{
    Open();
    Call("onSoundSettingSliderChange", {CSoundOption::kEffect, 55});
    Testing::LogCapture& log = CaptureLog();
    Call("onApplyClick");
    // The first apply makes the saved values the new baseline, so the second finds no difference
    // and logs no save.
    Call("onApplyClick");
    const auto lines = log.Lines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& line)
                            { return line.starts_with("OptionDialog_cl::ApplyChanges>> saved("); }),
              1);
    // The number in the log is the page: 4 is sound, and 6 in the chat test is the chat page.
    EXPECT_TRUE(log.Contains("OptionDialog_cl::ApplyChanges>> saved(4)"));
    EXPECT_NE(CommonFile().find("EFF SOUND VOL=55"), std::string::npos) << CommonFile();
    EXPECT_EQ(CommonFile().find("[Game Option]"), std::string::npos) << "only the sound options";
    EXPECT_TRUE(Dialog(kOptionDialog)->IsOpen()) << "apply leaves the dialog open";

    // Cancel goes back to the baseline of the last apply, so 55 stays and not the 80 from before
    // the dialog opened.
    Call("onCancelClick");
    EXPECT_EQ(options.GetSoundOption().GetVolume(CSoundOption::kEffect), 55) << "applied values stay";
}

// Message 1/2 carries the options to the server. The two halves differ only in the page that
// changed: chat is saved without it, while a game page change sends it once.
TEST_F(OptionDialogTest, ACommitOfTheChatPageAloneSendsNoOptionUpdate)
{
    Open();
    Call("onChattingSettingSliderChange", {0, 40});
    Testing::LogCapture& log = CaptureLog();
    Call("onConfirmClick");
    EXPECT_TRUE(log.Contains("OptionDialog_cl::ApplyChanges>> saved(6)"));
    EXPECT_EQ(CountOf(Sent(), 1, 2), 0u);

    // Confirming has closed the dialog, so the toggle inside Open opens it again; after an apply
    // the same call would close it.
    Open();
    Call("onGameSettingDropdownMenuChange", {24, 1});
    Call("onConfirmClick");
    EXPECT_EQ(CountOf(Sent(), 1, 2), 1u) << "a game page change sends the server's copy";
}

// Graphic options differ from the sound ones: edits stay in a working copy inside the dialog until
// they are applied, so closing has nothing to undo in the option model.
TEST_F(OptionDialogTest, AGraphicEditThenCloseLeavesTheGraphicOptionsUntouched)
{
    const CGraphicOption before = options.GetGraphicOption();
    OptionDialog_cl& dialog = Open();
    Call("onGraphicSettingSliderChange", {0, before.m_iBrightness + 7});
    Call("onGraphicSettingDropdownMenuChange", {3, 1});
    EXPECT_EQ(dialog.GetGraphicWorkingCopy().m_iBrightness, before.m_iBrightness + 7);
    EXPECT_EQ(options.GetGraphicOption(), before) << "the working copy only";
    panel->Toggle(kOptionDialog, nullptr);
    EXPECT_EQ(options.GetGraphicOption(), before);
    Open();
    // The dialog object outlives the close, and opening copies the stored options over the
    // abandoned edit. The brightness that was 7 higher is back at its old value.
    EXPECT_EQ(dialog.GetGraphicWorkingCopy(), before) << "the next opening shows the stored values";
}

TEST_F(OptionDialogTest, InAMazeOfType1TheDialogOpensOnTheGraphicTabWithGameKeysAndChatDisabled)
{
    Testing::TempDir tables;
    Testing::WriteEmptyTables(tables);
    tb_Maze_Info maze{};
    // The restriction needs the whole set: a maze row of kind 1 under the current world's id, and
    // the zone and packet parser state set below to being in a maze.
    maze.id = kRestrictedMaze;
    maze.kind = 1;
    Testing::WriteTable<tb_Maze_Info>(tables, "tb_Maze_Info", {maze});
    ASSERT_TRUE(GameTableManager::GetInstance()->LoadAll(Testing::TableRoot(tables)));
    CPacketParser::GetInstance().SetInMaze(1);
    WorldResourceHandler& world = WorldResourceHandler::GetInstance();
    world.m_zoneKind = 1;
    world.m_currentWorldId = kRestrictedMaze;
    Open();
    // The flags stand for tabs 1 to 6 in order, so tabs 2, 5 and 6 are off.
    EXPECT_EQ(Calls(kRoot, "SetTabButtonEnable").back(),
              (std::vector<std::string>{"true", "false", "true", "true", "false", "false"}));
    // A first opening normally selects tab 1. Here it is 3, although tab 1 is enabled as well.
    EXPECT_EQ(Calls(kRoot, "SetSelectTab").back(), (std::vector<std::string>{"3"}));
}

// The 10 and 29 in the name are two single actions, not a range. Being listed and being editable
// are separate: enabling an item brings its row into the list, but these rows still arrive with
// bEnable false.
TEST_F(OptionDialogTest, TheKeyRowsOfActions10_29And69To74AreShownButNotEditable)
{
    // Returns the action and its editable flag for each row of the latest key page. The loop
    // overwrites array with every InitKeySettingInput call, so after a second opening the newer
    // list wins.
    const auto keyRows = [&]
    {
        VScaleformValue array;
        for (const auto& call : Container()->InvocationsOn(kRoot))
            if (call.function == "InitKeySettingInput") array = call.args[0];
        std::vector<std::pair<int32_t, bool>> rows;
        for (uint32_t i = 0; i < array.GetArraySize(); ++i)
        {
            VScaleformValue row, index, enabled;
            EXPECT_TRUE(array.GetElement(i, row));
            row.GetMember("Index", index);
            row.GetMember("bEnable", enabled);
            rows.emplace_back(index.GetInt(), enabled.GetBool());
        }
        return rows;
    };
    Open();
    // Without the feature switches 0 and 1 the items 32, 33, 50 and 51 are left out too.
    EXPECT_EQ(keyRows().size(), 63u) << "the disabled items are not listed";
    panel->Toggle(kOptionDialog, nullptr);
    // The first argument is the item's group, and it differs here: 0 for action 10, 2 for action
    // 29 and 5 for 69 to 74.
    options.SetOptionItemEnabled(0, 10, true);
    options.SetOptionItemEnabled(2, 29, true);
    for (int32_t id = 69; id <= 74; ++id)
        options.SetOptionItemEnabled(5, id, true);
    // The rows are built on opening, so the items enabled above show up only after the dialog is
    // opened again.
    Open();
    std::vector<int32_t> readOnly;
    for (const auto& [action, editable] : keyRows())
        if (!editable) readOnly.push_back(action);
    EXPECT_EQ(readOnly, (std::vector<int32_t>{10, 29, 69, 70, 71, 72, 73, 74}));
}

TEST_F(OptionDialogTest, ControlChangesFollowTheirCouplings)
{
    Open();
    CControlOption& control = options.GetControlOption();
    // Starts at off, so that the 1 expected below can only come from the coupling.
    control.m_byEvadeAfterDash = 0;
    // The entries of this drop-down run against the stored value: entry 0 stores 1 (on) and entry
    // 1 stores 0 (off).
    Call("onCameraSettingDropdownMenuChange", {2, 0});
    EXPECT_EQ(control.m_byEvadeFromMoveKey, 1);
    EXPECT_EQ(control.m_byEvadeAfterDash, 1) << "evading from the move keys forces the dash evade on";
    // Argument 3 is the enabled flag. The dash evade cannot be changed while evading from the move
    // keys holds it on, and is freed again when that is switched off.
    EXPECT_EQ(Calls(kRoot, "SetCameraSettingDropdownMenu").back()[3], "false");
    Call("onCameraSettingDropdownMenuChange", {2, 1});
    EXPECT_EQ(control.m_byEvadeAfterDash, 1) << "switching it off leaves the dash evade";
    EXPECT_EQ(Calls(kRoot, "SetCameraSettingDropdownMenu").back()[3], "true");

    options.GetGameOption().m_iAkashicModeChange = 0;
    // Entry 0 makes the pad drive the game, which is stored as 0. That choice also forces the
    // akashic mode change to 1.
    Call("onCameraSettingDropdownMenuChange", {0, 0});
    EXPECT_EQ(options.GetUseGamePad(), 0);
    EXPECT_EQ(options.GetGameOption().m_iAkashicModeChange, 1);
    const auto game = Calls(kRoot, "SetGameSettingDropdownMenu");
    // The page is shown again as a whole, so the last 27 calls belong to the newest showing and 13
    // is the entry within it. With 54 calls recorded this reads call 40.
    EXPECT_EQ(game[game.size() - 27 + 13][3], "false") << "the akashic drop-down while the pad drives the game";

    const int32_t whisper = options.GetGameOption().m_iWhisperMsgRecv;
    // Entry 1 stores 0 for the automatic pick-up. The whisper setting is compared as a neighbour
    // that must not be written along with it.
    Call("onGameSettingDropdownMenuChange", {24, 1});
    EXPECT_EQ(options.GetGameOption().m_byAutoPickUp, 0);
    EXPECT_EQ(options.GetGameOption().m_iWhisperMsgRecv, whisper) << "a change writes only its own control";

    const CControlOption before = control;
    Call("onModeSettingModeChange");
    Call("onModeSettingModeOptionChange", {1, true});
    EXPECT_EQ(control, before) << "the mode buttons change nothing";
}

TEST_F(OptionDialogTest, TheScreenshotFormatStoresOneForAnyNonZeroValue)
{
    Open();
    // The value is a double because script numbers are. The 2 shows that the number is not stored
    // as it comes, and the -3 that the test is for non-zero and not for positive.
    const struct
    {
        double value;
        int32_t stored;
    } cases[] = {{0, 0}, {1, 1}, {2, 1}, {-3, 1}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.value);
        Call("onGameSettingRadioBtnSettingChange", {c.value});
        EXPECT_EQ(options.GetGameOption().m_iScreenshotExt, c.stored);
    }
}

TEST_F(OptionDialogTest, TheLanguageChangesOnlyAfterThePlayerConfirms)
{
    Open();
    // The drop-down entry is an index into the language list, not the language itself: entry 1
    // leads to list[1], which is 5. The current 4 makes the change visible.
    general.m_aiLanguageList[1] = 5;
    options.GetGameOption().m_iLanguageIndex = 4;
    Call("onGameSettingDropdownMenuChange", {26, 1});
    EXPECT_EQ(options.GetGameOption().m_iLanguageIndex, 4) << "not before the box is answered";
    MessageBoxDialog_cl* box = GetMessageBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->GetCurrentBoxId(), 49346);
    box->AnswerCurrent(false);
    EXPECT_EQ(options.GetGameOption().m_iLanguageIndex, 4) << "any other button changes nothing";

    // The refused answer leaves nothing pending, so the change has to be asked for again before it
    // can be accepted.
    Call("onGameSettingDropdownMenuChange", {26, 1});
    box->AnswerCurrent(true);
    EXPECT_EQ(options.GetGameOption().m_iLanguageIndex, 5);
}

TEST_F(OptionDialogTest, AChatMacroWithABannedWordIsRefusedAndTheFieldShowsTheStoredText)
{
    Testing::TempDir tables;
    Testing::WriteEmptyTables(tables);
    tb_ChattingFilter filter{};
    filter.id = 1;
    // The typed text holds this word only as a part of "grimey", so the refusal shows that the
    // filter looks inside words.
    filter.word = u"grime";
    Testing::WriteTable<tb_ChattingFilter>(tables, "tb_ChattingFilter", {filter});
    ASSERT_TRUE(GameTableManager::GetInstance()->LoadAll(Testing::TableRoot(tables)));
    uiText.texts[49600] = u"Notice";
    uiText.texts[49620] = u"That word may not be used.";
    uiText.Load();
    // The chat dialog keeps its own list of banned words taken from the table, so it is built
    // after the table is loaded. The option dialog relies on that list.
    FindDialog<ChattingDialog_cl>()->BuildSlangList();
    Open();
    CChattingOption& chat = options.GetChatOption();
    chat.SetMacroMessage(0, u"hello");
    ASSERT_NE(Dialog(ChattingDialog_cl::kDialogType), nullptr);
    // Macro entries follow nine other entries on this page, so entry 9 is macro 0 in the option
    // model.
    Call("OnChattingSettingMacroInput", {9, "so grimey"});
    EXPECT_EQ(chat.GetMacroMessage(0), u"hello") << "nothing stored";
    MessageBoxDialog_cl* box = GetMessageBox();
    ASSERT_NE(box, nullptr);
    // The box carries -1 here, in contrast to the row number 49346 of the language box.
    EXPECT_EQ(box->GetCurrentBoxId(), -1);
    box->AnswerCurrent(true);
    // The field still holds the refused text in the movie, so the dialog sends the stored "hello"
    // to it again.
    EXPECT_EQ(Calls(kRoot, "SetChattingSettingMacroInput").back(),
              (std::vector<std::string>{"9", "", "hello", "true"}));

    Call("OnChattingSettingMacroInput", {9, "clean words"});
    EXPECT_EQ(chat.GetMacroMessage(0), u"clean words");
    // Index 8 is a call of the first showing, whose entries start at 0; it is the last entry
    // before the macros.
    EXPECT_EQ(Calls(kRoot, "SetChattingSettingMacroInput")[8].back(), "false") << "entry 8 is not editable";
}

// The movie stays loaded after the dialog closes, so its callbacks can still arrive. At that point
// no baseline guards the options and a change would stay, which is why the dialog ignores them.
TEST_F(OptionDialogTest, CallbacksWhileClosedChangeNothing)
{
    Open();
    panel->Toggle(kOptionDialog, nullptr);
    const CSoundOption before = options.GetSoundOption();
    Call("onSoundSettingSliderChange", {0, 10});
    Call("onSoundSettingCheckToggle", {1, false});
    EXPECT_EQ(options.GetSoundOption(), before);
}
} // namespace

namespace
{
TEST_F(OptionDialogTest, TheSoundSwitchesAndVolumesReachThePlayingSoundsAtOnce)
{
    Open();
    // The steps run in this order on the same options, and each starts from what the one before
    // left. The master volume set to 50 gives 0.5 times 0.8, or 0.40, because the channels are
    // still at 80. A later step raises the music to 100 while it is off, so only the mute is sent.
    // Channels are 0 to 4, with 0 as the master, so 5 is out of range.
    const struct
    {
        const char* name;
        const char* callback;
        int32_t channel;
        int32_t value;
        std::vector<std::string> heard;
    } steps[] = {
        {"the effect channel off mutes the effects", "onSoundSettingCheckToggle", 1, 0, {"muteEffects 1.00"}},
        {"and on unmutes them", "onSoundSettingCheckToggle", 1, 1, {"muteEffects 0.00"}},
        {"the master off mutes every channel",
         "onSoundSettingCheckToggle",
         0,
         0,
         {"muteEffects 1.00", "muteVoices 1.00", "muteBGM 1.00", "muteEnvironment 1.00"}},
        {"the master on restores the channels that are on",
         "onSoundSettingCheckToggle",
         0,
         1,
         {"muteEffects 0.00", "effects 0.64", "muteVoices 0.00", "voices 0.64", "muteBGM 0.00", "bgm 0.64",
          "muteEnvironment 0.00", "environment 0.64"}},
        {"the master volume sets every channel",
         "onSoundSettingSliderChange",
         0,
         50,
         {"muteBGM 0.00", "bgm 0.40", "effects 0.40", "voices 0.40", "environment 0.40"}},
        {"the music switched off is muted", "onSoundSettingCheckToggle", 4, 0, {"muteBGM 1.00"}},
        {"raising its volume keeps it muted", "onSoundSettingSliderChange", 4, 100, {"muteBGM 1.00"}},
        {"a channel outside the five changes nothing", "onSoundSettingSliderChange", 5, 10, {}},
    };
    for (const auto& step : steps)
    {
        SCOPED_TRACE(step.name);
        // Cleared for each step, so that the comparison covers this callback alone, including the
        // case where nothing may be heard.
        sound_.calls.clear();
        // The two callbacks take different argument types: the check box sends a bool and the
        // slider a number.
        if (std::string(step.callback) == "onSoundSettingCheckToggle")
            Call(step.callback, {step.channel, step.value != 0});
        else
            Call(step.callback, {step.channel, step.value});
        EXPECT_EQ(sound_.calls, step.heard);
    }
}

TEST_F(OptionDialogTest, MusicTheWorldHasNotStartedYetStartsOnceItBecomesAudible)
{
    Open();
    options.SetMusicNotStarted(true);
    sound_.calls.clear();
    // Channel 4 at 60 under an enabled master is audible. The waiting music is then started in
    // place of the usual volume call.
    Call("onSoundSettingSliderChange", {4, 60});
    EXPECT_EQ(sound_.calls, (std::vector<std::string>{"muteBGM 0.00", "playWorldBGM"}));
    // The flag is cleared with the start, so the next volume change does not start the music over.
    EXPECT_FALSE(options.IsMusicNotStarted());
}

TEST_F(OptionDialogTest, TheGraphicScreenModeChoosesItsResolutionOnTheWorkingCopy)
{
    // The display size has to be set before the lists are built, or the desktop's 1600 x 900 might
    // not be found in them.
    OS::Testing::SetPrimaryDisplaySize(1600, 900);
    options.BuildResolutionLists();
    // A size that matches no mode, set before opening so that the working copy takes it over.
    options.GetGraphicOption().m_iScreenWidth = 1000;
    options.GetGraphicOption().m_iScreenHeight = 700;
    OptionDialog_cl& dialog = Open();
    ASSERT_TRUE(options.GetSupportedList().empty());
    const int32_t desktop = options.FindModeIndex(1600, 900);
    ASSERT_GE(desktop, 0);

    Call("onGraphicSettingDropdownMenuChange", {0, 1});
    EXPECT_EQ(dialog.GetGraphicWorkingCopy().m_iResolutionIndex, desktop) << "borderless takes the desktop size";
    // Reads the call before the last: the resolution, drop-down 1, is selected first and one more
    // selection follows it.
    EXPECT_EQ(Calls(kRoot, "SelectedGraphicSettingDropdownMenu").rbegin()[1],
              (std::vector<std::string>{"1", std::to_string(desktop)}));

    Call("onGraphicSettingDropdownMenuChange", {0, 2});
    // This mode looks for the stored size among the modes. As there is no match, the index falls
    // back to 0 and not to a negative one.
    EXPECT_EQ(dialog.GetGraphicWorkingCopy().m_iResolutionIndex, 0) << "1000 x 700 is no display mode";
    // Choosing a resolution fills in the width and height as well, so the index and the size agree
    // again.
    Call("onGraphicSettingDropdownMenuChange", {1, desktop});
    EXPECT_EQ(dialog.GetGraphicWorkingCopy().m_iScreenWidth, 1600);
    EXPECT_EQ(dialog.GetGraphicWorkingCopy().m_iScreenHeight, 900);
    EXPECT_EQ(options.GetGraphicOption().m_iScreenWidth, 1000) << "the stored options wait for apply";

    Call("onGraphicSettingDropdownMenuChange", {8, 0});
    // SetUp calls DetectPreset for its effect on the options, so here it runs on a copy and leaves
    // the dialog's working copy as it is.
    CGraphicOption low = dialog.GetGraphicWorkingCopy();
    EXPECT_EQ(low.DetectPreset(), 0) << "the preset's details";
    EXPECT_EQ(Calls(kRoot, "SelectedGraphicSettingDropdownMenu").back(), (std::vector<std::string>{"8", "0"}));
}

TEST_F(OptionDialogTest, TheScreenshotFolderChangesOnlyForAPickedFolderOfItsOwn)
{
    Open();
    options.GetGameOption().m_strScreenShotPath = "C:/Shots";
    const size_t shown = Calls(kRoot, "SetGameSettingFilePath").size();
    // No folder is queued for this click, which the fake desktop answers like a cancelled browser.
    // The two clicks below have one queued each.
    Call("onGameSettingFilepathBtnClick");
    EXPECT_EQ(options.GetGameOption().m_strScreenShotPath, "C:/Shots") << "cancelled";
    OS::Testing::QueueFolderChoice("C:/Shots");
    Call("onGameSettingFilepathBtnClick");
    EXPECT_EQ(Calls(kRoot, "SetGameSettingFilePath").size(), shown) << "the same folder changes nothing";
    OS::Testing::QueueFolderChoice("D:/Pictures");
    Call("onGameSettingFilepathBtnClick");
    EXPECT_EQ(options.GetGameOption().m_strScreenShotPath, "D:/Pictures");
    EXPECT_EQ(Calls(kRoot, "SetGameSettingFilePath").back()[1], "D:/Pictures");
    // One title per click shows that the browser opened all three times, also where nothing
    // changed.
    EXPECT_EQ(OS::Testing::TakeFolderBrowserTitles().size(), 3u);
}

TEST_F(OptionDialogTest, TheColourPickerSamplesTheScreenAndAChosenColourIsStored)
{
    Open();
    OS::Testing::SetPixelUnderCursor(0x123456);
    Call("onColorPickerClick");
    // The sampled colour 0x123456 goes to the movie with its top byte filled, as 0xFF123456 in
    // decimal.
    EXPECT_EQ(Calls(kRoot, "SetColorPickerColor").back(), (std::vector<std::string>{std::to_string(0xFF123456u)}));
    Call("onColorPickerConfirmClick", {3, 0x00FF00u});
    EXPECT_EQ(options.GetChatOption().GetColor(3), 0x00FF00u);
    // The chosen colour goes out as it came, without the top byte of the sample: 0x00FF00 is
    // 65280.
    EXPECT_EQ(Calls(kRoot, "onChattingSettingColorUpdate").back(), (std::vector<std::string>{"3", "65280"}));
    Call("onColorPickerConfirmClick", {12, 0x0000FFu});
    EXPECT_EQ(Calls(kRoot, "onChattingSettingColorUpdate").size(), 1u) << "entry 12 is no colour";
    OS::Testing::SetPixelUnderCursor(0);
}

TEST_F(OptionDialogTest, AnAcceptedCaptureShowsTheNewBindingOnItsPage)
{
    OptionDialog_cl& dialog = Open();
    const size_t keyRows = Calls(kRoot, "SetKeySettingInput").size();
    // The first argument is the page and the second the action. A keyboard binding is shown for
    // page 5 and a pad binding for page 2.
    dialog.ShowKeyboardBinding(5, 70, u"F9");
    const auto row = Calls(kRoot, "SetKeySettingInput").back();
    ASSERT_EQ(row.size(), 5u);
    EXPECT_EQ(row[0], "70");
    EXPECT_EQ(row[2], "F9");
    EXPECT_EQ(row[4], "false") << "action 70 is not editable";
    dialog.ShowPadBinding(2, 77, u"A");
    EXPECT_EQ(Calls(kRoot, "SetGameSettingInput").back()[2], "A");
    dialog.ShowKeyboardBinding(3, 1, u"F1");
    // Neither this null text nor the page 3 above adds a row, so the count is one higher than
    // before, from the F9 alone.
    dialog.ShowKeyboardBinding(5, 1, nullptr);
    EXPECT_EQ(Calls(kRoot, "SetKeySettingInput").size(), keyRows + 1) << "another page or no text shows nothing";
}
} // namespace

namespace
{
// Each reset works on its own page and is tried on values that differ from the defaults, since a
// reset of default values would prove nothing. One cancel at the end must then undo the resets
// together.
TEST_F(OptionDialogTest, ThePageResetsLoadTheDefaultsOfTheirOwnPageAndCancelRevertsThem)
{
    // Copied before the dialog opens, so these equal the baselines that cancel returns to.
    const CKeyOption keysBefore = options.GetKeyOption();
    const CChattingOption chatBefore = options.GetChatOption();
    OptionDialog_cl& dialog = Open();
    // Puts a key into the model that the reset has to replace. The 212 is the file version also
    // found in kCommonFile.
    root.Write("keys.ini", "[Key Option]\r\nUp Key=Z\r\n");
    options.GetKeyOption().Load(212, root.Path() + "/keys.ini");
    // The language's default key file over the edited keys (the built-in keys without that file).
    CKeyOption defaults = options.GetKeyOption();
    defaults.LoadDefault();
    const size_t keyPages = Calls(kRoot, "InitKeySettingInput").size();
    Call("onKeySettingResetClick");
    // Compares the live options of page 5 with the copy passed in, so false means that the reset
    // gave the same keys as LoadDefault.
    EXPECT_FALSE(options.IsOptionChanged(5, &defaults));
    EXPECT_EQ(Calls(kRoot, "InitKeySettingInput").size(), keyPages + 1) << "the key page is shown again";

    // Level 0 differs from the default level 1, so the reset has something to change.
    options.GetChatOption().SetFontSizeLevel(0);
    Call("onChattingSettingResetClick");
    EXPECT_EQ(options.GetChatOption().GetFontSizeLevel(), 1) << "the level of the default size 10";

    Call("onGraphicSettingDropdownMenuChange", {3, 1});
    Call("onGraphicSettingResetClick");
    // The preset is asked of the option model and not assumed; a width is checked just for preset
    // 0, where 1024 is expected.
    const int32_t preset = options.GetGraphicPreset();
    EXPECT_EQ(dialog.GetGraphicWorkingCopy().m_iGraphicQuality, preset);
    if (preset == 0)
    {
        EXPECT_EQ(dialog.GetGraphicWorkingCopy().m_iScreenWidth, 1024);
    }

    Call("onReSetClick");
    // With the pad the stored value would be 0, as the couplings test shows; 1 means that the pad
    // does not drive the game.
    EXPECT_EQ(options.GetUseGamePad(), 1) << "no pad is connected";

    Call("onCancelClick");
    EXPECT_FALSE(options.IsOptionChanged(5, &keysBefore)) << "cancel reverts the resets like any change";
    EXPECT_FALSE(options.IsOptionChanged(6, &chatBefore));
}
} // namespace

namespace
{
using Texts = std::vector<std::string>;

// Turns each UTF-16 unit into one char, which is right for ASCII text alone. The key names, helper
// texts and letters compared here must stay within that.
std::string Utf8(const std::u16string& text)
{
    return std::string(text.begin(), text.end());
}

// The key texts of the actions, as the option model names them now.
Texts KeyTexts(const COptionManager& options, std::initializer_list<int32_t> actions)
{
    Texts texts;
    for (const int32_t action : actions)
        texts.push_back(action < 0 ? std::string() : Utf8(options.GetKeyText(action)));
    return texts;
}

// Checks what a commit passes on to the rest of the game: the key names on other windows, the
// helper panel, the minimap and the waiting friend requests. It adds known default keys and a play
// scene to the option dialog's fixture, and owns the object manager in which some tests create a
// local player.
class OptionCommitTest : public OptionDialogTest
{
protected:
    void SetUp() override
    {
        OptionDialogTest::SetUp();
        // The names of two keys that the bar shows after its skill keys. The texts have to be
        // loaded again for them to count.
        uiStrings[7007] = u"Ctrl";
        uiStrings[7018] = u"Tab";
        uiText.Load();
        // Tests compare key names, so they start from the defaults. The base SetUp has already
        // saved the keys in use, and TearDown brings those back.
        options.GetKeyOption().SetDefault();
        // The helper controller asks this function whether the play scene runs, and without a yes
        // it refuses every summon state.
        CHelperDatacontroller::GetInstance().SetPlaySceneQuery([] { return true; });
    }
    void TearDown() override
    {
        CHelperDatacontroller::GetInstance().SetPlaySceneQuery(nullptr);
        CHelperDatacontroller::GetInstance().LoadHelperList({});
        CCommunityManager::GetInstance().Clear();
        // Only some tests create a player. It goes before the base fixture takes the panel down.
        if (objects.GetMyPlayer()) objects.DestroyMyPlayer();
        OptionDialogTest::TearDown();
    }
    // Actions 13 (the first skill key) and 45 (the skill window's key) trade keys, as the key page would.
    void SwapSkillKeys()
    {
        // The key and modifier of action 13 are kept first, because the first SetKey overwrites
        // them. The modifier has to travel with its key or the two bindings would mix.
        CKeyOption& keys = options.GetKeyOption();
        const int32_t skillKey = keys.GetKeyCode(13);
        const int32_t skillModifier = keys.GetModifierCode(13);
        keys.SetKey(13, keys.GetKeyCode(45), keys.GetModifierCode(45));
        keys.SetKey(45, skillKey, skillModifier);
    }

    CObjectMng objects;
};

TEST_F(OptionCommitTest, ACommitNamesTheNewKeysOnTheBarTheOpenSkillWindowAndTheQuickMenu)
{
    panel->Toggle(SkillDialog_cl::kDialogType, nullptr);
    PumpAndUpdate();
    ASSERT_TRUE(Dialog(SkillDialog_cl::kDialogType)->IsOpen());
    // Both names are taken before the swap, to be found in each other's place afterwards.
    const std::string firstSkillKey = Utf8(options.GetKeyText(13));
    const std::string skillWindowKey = Utf8(options.GetKeyText(45));
    ASSERT_FALSE(firstSkillKey.empty());
    // With equal names the checks would pass without any swap.
    ASSERT_NE(firstSkillKey, skillWindowKey);
    Open();
    // The swap follows the opening because that is when the dialog takes its baseline; done
    // earlier, the commit would see no changed key.
    SwapSkillKeys();
    Call("onApplyClick");

    const Texts bar = KeyTexts(options, {13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27});
    Texts expectedBar = bar;
    // The bar expects 18 names in one call: the 15 actions 13 to 27, then Ctrl, Tab and the key of
    // action 11.
    expectedBar.insert(expectedBar.end(), {"Ctrl", "Tab", Utf8(options.GetKeyText(11))});
    ASSERT_FALSE(Calls(kBarClip, "SetHotKeyName").empty());
    EXPECT_EQ(Calls(kBarClip, "SetHotKeyName").back(), expectedBar);
    EXPECT_EQ(expectedBar[0], skillWindowKey) << "the first skill slot names its new key";

    const Texts skillKeys = KeyTexts(options, {13, 14, 15, 16, 17, 18});
    ASSERT_FALSE(Calls("SkillClass", "SetSkillKeyText").empty());
    EXPECT_EQ(Calls("SkillClass", "SetSkillKeyText").back(), skillKeys);
    // The akashic tab names actions 23 to 27, while the other two tabs share the names of 13 to
    // 18.
    EXPECT_EQ(Calls("SkillAkashic", "SetAkashicKeyText").back(), KeyTexts(options, {23, 24, 25, 26, 27}));
    EXPECT_EQ(Calls("SkillSocial", "SetSocialKeyText").back(), skillKeys);

    ASSERT_FALSE(Calls(kMenuClip, "SetQuickMenuKey").empty());
    const Texts menu = Calls(kMenuClip, "SetQuickMenuKey").back();
    // The list follows the menu's buttons, not the action numbers. The skill window, action 45, is
    // button 3, and buttons 14 and 15 have no key.
    EXPECT_EQ(menu, KeyTexts(options, {42, 44, 43, 45, 46, 48, 53, 47, 49, 50, 51, 56, 52, 54, -1, -1, 57, 58}));
    EXPECT_EQ(menu[3], firstSkillKey) << "the skill window's button names the key it took";
}

TEST_F(OptionCommitTest, TheSkillWindowIsNamedOnlyWhileOpenAndTheQuickMenuOnlyAfterAKeyChange)
{
    Open();
    // Opening may already have named the bar, so the test counts calls from here instead of from
    // zero.
    const size_t barCalls = Calls(kBarClip, "SetHotKeyName").size();
    // The quick menu names its keys once when its movie is first filled; the commits count from there.
    const size_t menuKeys = Calls(kMenuClip, "SetQuickMenuKey").size();
    Call("onSoundSettingSliderChange", {CSoundOption::kEffect, 55});
    Call("onApplyClick");
    EXPECT_EQ(Calls(kBarClip, "SetHotKeyName").size(), barCalls + 1) << "the bar is named at every commit";
    EXPECT_TRUE(Calls("SkillClass", "SetSkillKeyText").empty()) << "the skill window is closed";
    EXPECT_EQ(Calls(kMenuClip, "SetQuickMenuKey").size(), menuKeys) << "no key changed";

    // Now a key differs from the last applied state, which is the condition for the quick menu.
    // The skill window is still closed and gets nothing.
    SwapSkillKeys();
    Call("onApplyClick");
    EXPECT_EQ(Calls(kMenuClip, "SetQuickMenuKey").size(), menuKeys + 1);
    EXPECT_TRUE(Calls("SkillClass", "SetSkillKeyText").empty());
}

TEST_F(OptionCommitTest, TheHelperPanelShowsTheNextHelperWithTheFirstHelpersCoolDown)
{
    Testing::TempDir tables;
    Testing::WriteEmptyTables(tables);
    tb_Helper row{};
    // Only helper 7 gets a table row. The panel takes the icon name from it, so an icon of helper
    // 5 could not be shown by mistake.
    row.id = 7;
    row.listIcon = u"helper_7";
    Testing::WriteTable<tb_Helper>(tables, "tb_Helper", {row});
    ASSERT_TRUE(GameTableManager::GetInstance()->LoadAll(Testing::TableRoot(tables)));
    WorldResourceHandler::GetInstance().m_zoneKind = 1;
    Testing::MakeLocalPlayer(objects, 900);
    CHelperDatacontroller& helpers = CHelperDatacontroller::GetInstance();
    STHelperListInfo list;
    list.helpers.resize(2);
    list.helpers[0].helperId = 5;
    list.helpers[1].helperId = 7;
    helpers.LoadHelperList(list);
    // Sets the clock at which the summon below starts its cool-down.
    helpers.Tick(1000);
    // The player summons helper 5: every own helper cools down, 4 seconds of it run.
    STHelperSummonInfo summon;
    // The id of the local player created above, so the summon counts as the player's own.
    summon.value1 = 900;
    summon.value2 = 5000;
    summon.summon = 1;
    summon.helper.helperId = 5;
    summon.helper.value5 = 1;
    helpers.ReceiveSummon(summon);
    // From 1000 to 5000 the clock moves on by 4000, which leaves 6000 of a cool-down of 10000.
    helpers.Tick(5000);
    // Actions 32 and 33 are the keys the panel shows for summoning and for calling back.
    const std::string summonKey = Utf8(options.GetKeyText(32));
    const std::string recallKey = Utf8(options.GetKeyText(33));

    Open();
    Call("onApplyClick");
    EXPECT_EQ(Calls(kBarClip, "ShowHelperSummonInfo").back(), (Texts{"true"}));
    EXPECT_EQ(Calls(kBarClip, "SetHelperSummonInfo").back(), (Texts{"helper_7.png", summonKey}));
    EXPECT_EQ(Calls(kBarClip, "HelperCoolTimeStart").back(), (Texts{"10000", "6000"}))
        << "the first own helper's cool-down, though helper 7 is the next";
    EXPECT_EQ(Calls(kBarClip, "ShowHelperRecallBtn").back(), (Texts{"true"}));
    EXPECT_EQ(Calls(kBarClip, "SetHelperRecallBtnInfo").back(), (Texts{recallKey}));

    const struct
    {
        const char* name;
        bool playScene;
        int32_t zoneKind;
    } refused[] = {{"not in the play scene", false, 1}, {"in a district", true, 0}};
    // Each case breaks one of the two conditions and keeps the other, so each is shown to be
    // enough to hide the panel.
    for (const auto& c : refused)
    {
        SCOPED_TRACE(c.name);
        // The plus turns both lambdas into plain function pointers. Without it they are two
        // unrelated types and the conditional expression would not compile.
        helpers.SetPlaySceneQuery(c.playScene ? +[] { return true; } : +[] { return false; });
        WorldResourceHandler::GetInstance().m_zoneKind = c.zoneKind;
        EXPECT_EQ(helpers.GetSummonState(7), CHelperDatacontroller::SummonState::kNotInPlay);
        Call("onApplyClick");
        EXPECT_EQ(Calls(kBarClip, "ShowHelperSummonInfo").back(), (Texts{"false"}));
    }
}

// Walks through the states with two helpers: 5 is out, 7 is free, and 8 is not in the list. After
// a summon, 7 cools down as well, though it was not the one summoned.
TEST_F(OptionCommitTest, TheSummonStateRefusesInItsOrder)
{
    WorldResourceHandler::GetInstance().m_zoneKind = 1;
    Testing::MakeLocalPlayer(objects, 900);
    CHelperDatacontroller& helpers = CHelperDatacontroller::GetInstance();
    STHelperListInfo list;
    list.helpers.resize(2);
    list.helpers[0].helperId = 5;
    // A value of 1 here marks the helper as already summoned, which is why FindNextSummonable
    // passes over it and returns 7.
    list.helpers[0].value5 = 1;
    list.helpers[1].helperId = 7;
    helpers.LoadHelperList(list);
    using State = CHelperDatacontroller::SummonState;
    EXPECT_EQ(helpers.GetSummonState(5), State::kAlreadySummoned);
    EXPECT_EQ(helpers.GetSummonState(7), State::kMaySummon);
    EXPECT_EQ(helpers.GetSummonState(8), State::kUnknownHelper);
    ASSERT_NE(helpers.FindNextSummonable(), nullptr);
    EXPECT_EQ(helpers.FindNextSummonable()->info.helperId, 7) << "the first one not summoned";
    STHelperSummonInfo summon;
    summon.value1 = 900;
    summon.value2 = 5000;
    summon.summon = 1;
    summon.helper = list.helpers[0];
    helpers.ReceiveSummon(summon);
    EXPECT_EQ(helpers.GetSummonState(7), State::kCoolingDown);
    // The search skips summoned helpers but does not look at the cool-down. This lets the panel
    // show the next helper together with its remaining time.
    EXPECT_NE(helpers.FindNextSummonable(), nullptr) << "a helper still cooling down is the next all the same";
}

TEST_F(OptionCommitTest, TheMinimapFollowsAChangedRotationOnlyOnceApplied)
{
    auto* minimap = panel->Find<MiniMapControl_cl>();
    ASSERT_NE(minimap, nullptr);
    // Set before the dialog opens, so that the baseline holds a turning map and the 0 below is a
    // change.
    options.GetGameOption().m_iMiniMapRotation = 1;
    minimap->LockCompass(false);
    Open();
    Call("onGameSettingDropdownMenuChange", {16, 0});
    EXPECT_EQ(options.GetGameOption().m_iMiniMapRotation, 0);
    EXPECT_FALSE(minimap->IsCompassLocked()) << "not applied yet";
    Call("onApplyClick");
    EXPECT_TRUE(minimap->IsCompassLocked()) << "north up";
    EXPECT_TRUE(minimap->IsRedrawRequested());

    // Unlocked by hand while the option still says north up. If the next apply touched the
    // minimap, the compass would be locked again.
    minimap->LockCompass(false);
    Call("onSoundSettingSliderChange", {CSoundOption::kEffect, 40});
    Call("onApplyClick");
    EXPECT_FALSE(minimap->IsCompassLocked()) << "an unchanged rotation leaves the minimap alone";
    Call("onGameSettingDropdownMenuChange", {16, 1});
    Call("onApplyClick");
    EXPECT_FALSE(minimap->IsCompassLocked()) << "the map turns with the camera";
}

TEST_F(OptionCommitTest, SwitchingFriendRequestsOffDeclinesEveryWaitingRequest)
{
    CCommunityManager& community = CCommunityManager::GetInstance();
    community.AddFriend(CommunityFriendInfo{.characterId = 31, .name = u"Ash", .relationState = CommunityFriendInfo::kPendingRequest});
    community.AddFriend(CommunityFriendInfo{.characterId = 32, .name = u"Wren", .relationState = CommunityFriendInfo::kFriend});
    community.AddFriend(CommunityFriendInfo{.characterId = 33, .name = u"Cai", .relationState = CommunityFriendInfo::kPendingRequest});
    // The character id decides, so a second entry for 31 is refused even without the other fields.
    EXPECT_FALSE(community.AddFriend(CommunityFriendInfo{.characterId = 31, .name = u"Ash"})) << "listed already";
    options.GetGameOption().m_byFriendRequestRecv = 1;

    Open();
    Call("onApplyClick");
    // Entry 1 stores 0, so this switches friend requests off.
    Call("onGameSettingDropdownMenuChange", {21, 1});
    EXPECT_EQ(options.GetGameOption().m_byFriendRequestRecv, 0);
    Call("onApplyClick");
    EXPECT_EQ(CountOf(Sent(), 25, 19), 0u) << "no local player answers nothing";

    Testing::MakeLocalPlayer(objects, 900);
    // No option has changed since the last apply. The waiting requests are declined all the same,
    // because the commit looks at the stored setting and not at whether it was just switched.
    Call("onApplyClick");
    // Each answer: the local player, the requester, the requester's name and no.
    struct Decline
    {
        uint32_t player = 0;
        uint32_t requester = 0;
        std::u16string name;
        uint8_t answer = 0;
        bool operator==(const Decline&) const = default;
    };
    std::vector<Decline> declines;
    for (const auto& message : Sent())
    {
        if (message.Main() != 25 || message.Sub() != 19) continue;
        Testing::PeerReader fields = message.Reader();
        // The fields are read from the message one after another. Inside braces they are evaluated
        // from left to right, so the order here is the order in the message; in a call with
        // parentheses it would not be fixed.
        Decline decline{fields.U32(), fields.U32(), fields.WStr(), fields.U8()};
        // Checked after all four reads, so a message that is too short fails the test instead of
        // giving a half-filled entry.
        ASSERT_TRUE(fields.Ok());
        declines.push_back(decline);
    }
    // Wren, 32, is a friend already and gets no answer. The other two are answered in the order
    // they were added, each with 0 for no.
    EXPECT_EQ(declines, (std::vector<Decline>{{900, 31, u"Ash", 0}, {900, 33, u"Cai", 0}}))
        << "the two waiting requests only";
    EXPECT_NE(community.FindFriend(31), nullptr) << "the entries stay until the server answers";
}
} // namespace
