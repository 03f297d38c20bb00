// The infinite tower's entrance over its shipped movie: the chapter the progress chooses and the chapters it
// unlocks, a chapter without a name left out of the list, the entries of the first stage against its daily limit,
// the opening replayed once the movie is there, the one request of two clicks and the refusal without a weapon,
// Escape and Space, the entrance sound, and the arena matching's question.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Character/CharacterEquipmentModels.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/Manager/BattleArenaMatchState.h"
#include "GameClient/Manager/CSharePointManager.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Table/Records/CutsceneToLoadingRecords.h"
#include "GameClient/Table/Records/MakeToModeRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/Dungeon/EntranceRules.h"
#include "GameClient/UI/Dungeon/InfiniteTowerEnterUI_cl.h"
#include "GameClient/UI/Framework/IUISoundPlayer.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/LocalPlayer.h"
#include "tests/Support/PeerSocket.h"
#include "tests/UI/InGame/DialogFixture.h"

namespace InfiniteTowerEnterUITests
{
constexpr const char* kRoot = InfiniteTowerEnterUI_cl::kRootClip;
constexpr uint32_t kWeapon = 111000001;
// Ties the two tables together: each chapter names this maze as its first stage, and FirstStage
// builds the row with the same id.
constexpr uint16_t kFirstStageMaze = 30001;
constexpr uint16_t kFirstChapterName = 28301;

// Chapters 1 to 15, each named by its own text, all starting in the same first stage maze.
std::vector<tb_Infinite_Tower> Chapters()
{
    std::vector<tb_Infinite_Tower> rows;
    // The ids start at 1, so chapter n stands at index n - 1 and takes its name from text 28300 +
    // n: chapter 4 uses 28304.
    for (uint16_t id = 1; id <= 15; ++id)
    {
        tb_Infinite_Tower row;
        row.id = id;
        row.f2 = static_cast<uint16_t>(kFirstChapterName + id - 1);
        row.f5_9 = {kFirstStageMaze, 0, 0, 0, 0};
        rows.push_back(row);
    }
    return rows;
}

// Builds the one maze row the entrance reads its entries from. The first two numbers of f9_11 are
// the daily limit and the bonus, and text 46020 is the name shown for the stage.
tb_Maze_Info FirstStage(uint8_t dailyLimit, uint8_t bonusLimit, const std::u16string& sound)
{
    tb_Maze_Info row;
    row.id = kFirstStageMaze;
    row.kind = 7;
    row.f9_11 = {dailyLimit, bonusLimit, 0};
    row.textId30 = 46020;
    row.entranceSoundName = sound;
    return row;
}

// Records event sounds only, as path and variant joined by a slash. The other sounds are
// swallowed, so button clicks do not get into the expected list.
class SoundLog final : public IUISoundPlayer
{
public:
    void PlayButtonSound(const std::string&, int32_t) override {}
    void PlayActSound(const std::string&, int32_t) override {}
    void PlayInSound(const std::string&, int32_t) override {}
    void StopActSound(const std::string&) override {}
    void PlayEventSound(const std::string& path, int32_t variant) override { played.push_back(path + "/" + std::to_string(variant)); }
    std::vector<std::string> played;
};

// Runs the entrance with a local player who wears a weapon, a connected peer that receives its
// requests and a sound player that records. Much of this is set in process-wide places, which
// TearDown puts back.
class InfiniteTowerEnterUITest : public Testing::DialogFixture<InfiniteTowerEnterUI_cl>
{
protected:
    void SetUp() override
    {
        DialogFixture::SetUp();
        tables.ReplaceTable("tb_Infinite_Tower", Chapters());
        tables.ReplaceTable("tb_Maze_Info", std::vector<tb_Maze_Info>{FirstStage(3, 1, u"")});
        for (uint16_t id = 1; id <= 15; ++id)
            uiStrings[static_cast<uint16_t>(kFirstChapterName + id - 1)] = u"Chapter " + DecimalText(id);
        uiStrings[734] = u"Steel Grave";
        uiStrings[8005] = u"{0} enter";
        uiStrings[8006] = u"{0} close";
        uiStrings[744] = u"Entries";
        uiStrings[18700] = u"Unlimited";
        uiStrings[46000] = u"Information";
        uiStrings[46001] = u"Chapter";
        uiStrings[46010] = u"Cleared";
        uiStrings[46020] = u"First stage";
        uiStrings[InfiniteTowerEnterUI_cl::kNoWeaponMessage] = u"Take a weapon first.";
        popups[29102] = Testing::PopUpRow(29102, 2, 1, 1, {1, 1});
        // Loads the texts once all of them are filled in. A test that changes uiStrings later has
        // to call it again.
        uiText.Load();
        ASSERT_TRUE(ConnectPeer());
        player.EquipChange(CharacterEquipmentModels::kWeaponSlot, kWeapon);
        // The progress is read through the fixture at each query, so a test can change it after
        // this point. The lambda holds this, which is why TearDown has to replace the queries
        // before the fixture is gone.
        EntranceRules::SetPlaySceneQueries({.playSceneExists = [] { return true; },
                                            .towerProgress = [this] { return progress; }});
        previousSound = IUISoundPlayer::Get();
        IUISoundPlayer::Install(&sounds);
        entrance = Dialog();
        ASSERT_NE(entrance, nullptr);
    }
    void TearDown() override
    {
        // TearDown also runs when SetUp stopped at a failed assertion, and entrance is still null
        // then.
        if (entrance && entrance->IsOpen()) entrance->SetOpenUI(false, false);
        IUISoundPlayer::Install(previousSound);
        BattleArenaMatchState::GetInstance().SetMatchingPhase(BattleArenaMatchState::kPhaseNone);
        CSharePointManager::GetInstance().SetExtraEntryFlag(0);
        // Drops the lambdas that point into this fixture.
        EntranceRules::SetPlaySceneQueries({});
        objects.DeleteAll();
        objects.DestroyMyPlayer();
        DialogFixture::TearDown();
    }
    // The gate opens the entrance and its movie arrives.
    void OpenAt(int16_t clearedChapter, int16_t entries = 0)
    {
        // Set before the opening, which takes the chosen chapter and the used entries from it.
        progress = {clearedChapter, entries};
        entrance->SetOpenUI(true, true);
        PumpAndUpdate();
        PumpAndUpdate();
        ASSERT_TRUE(entrance->HasFlashRoot());
        ASSERT_TRUE(entrance->IsOpen());
    }
    VScaleformValue ListMember(const std::string& member) const
    {
        VScaleformValue value;
        Container()->GetVariable(std::string(kRoot) + ".MazeInfo.StileList." + member, value);
        return value;
    }
    // The chapter list as "label:locked:index" per entry.
    std::vector<std::string> ChapterList() const
    {
        std::vector<std::string> entries;
        const VScaleformValue provider = ListMember("dataProvider");
        for (uint32_t i = 0; i < provider.GetArraySize(); ++i)
        {
            VScaleformValue entry, label, locked, index;
            provider.GetElement(i, entry);
            entry.GetMember("label", label);
            // The movie's member is called complete, but true marks a locked chapter: with chapter
            // 3 cleared, chapter 4 reads false and chapter 5 reads true.
            entry.GetMember("complete", locked);
            entry.GetMember("index", index);
            entries.push_back(ArgumentTexts({label, locked, index})[0] + ":" + ArgumentTexts({locked})[0] + ":" +
                              ArgumentTexts({index})[0]);
        }
        return entries;
    }
    // Returns the messages of one kind that have reached the peer and uses them up. A call whose
    // result is ignored therefore clears earlier messages before the step under test.
    std::vector<Testing::PeerMessage> Sent(uint8_t main, uint8_t sub)
    {
        return Testing::SentOfKindBeforeMarker(socket, Peer(), main, sub);
    }
    std::vector<std::u16string> ChatTexts() const
    {
        std::vector<std::u16string> texts;
        // Without a chat dialog the list is simply empty, so a test has to check for that before
        // it takes the last line.
        if (const ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>())
            for (const ChatMessageLine& line : chat->GetLines())
                texts.push_back(line.text);
        return texts;
    }

    // Declared before the objects and the player, so the tables exist when he is created and are
    // destroyed after him.
    const Testing::CharacterTables tables{Testing::WeaponItemRows(kWeapon)};
    CObjectMng objects;
    CMyPlayer& player = Testing::MakeLocalPlayer(objects, 42, "Rowan");
    EntranceRules::TowerProgress progress;
    SoundLog sounds;
    IUISoundPlayer* previousSound = nullptr;
    InfiniteTowerEnterUI_cl* entrance = nullptr;
};

TEST_F(InfiniteTowerEnterUITest, TheProgressChoosesTheNextChapterUpToTheLastAndUnlocksTheChaptersUpToIt)
{
    struct Case
    {
        int16_t cleared;
        int16_t chosen;
        std::string firstLocked;
    };
    // The chosen chapter is the cleared one plus 1, but at most 15: 3 gives 4, 14 gives 15, and 20
    // gives 15 too. The first locked chapter is the one after it, and at 15 none is left to lock.
    for (const Case& c : {Case{0, 1, "Chapter 2:true:2"}, Case{3, 4, "Chapter 5:true:5"},
                          Case{14, 15, "(none)"}, Case{20, 15, "(none)"}})
    {
        SCOPED_TRACE(c.cleared);
        OpenAt(c.cleared);
        EXPECT_EQ(entrance->GetSelectedChapterId(), c.chosen);
        const std::vector<std::string> list = ChapterList();
        ASSERT_EQ(list.size(), 15u);
        EXPECT_EQ(list[static_cast<size_t>(c.chosen - 1)],
                  "Chapter " + std::to_string(c.chosen) + ":false:" + std::to_string(c.chosen))
            << "the chosen chapter is open";
        // The entries are in ascending order, so the first locked one marks the border. Together
        // with the open chosen chapter just before it, this fixes where the unlocking ends.
        const auto locked = std::find_if(list.begin(), list.end(),
                                         [](const std::string& entry) { return entry.find(":true:") != std::string::npos; });
        EXPECT_EQ(locked == list.end() ? "(none)" : *locked, c.firstLocked);
        EXPECT_EQ(ArgumentTexts({ListMember("selectedIndex")})[0], std::to_string(c.chosen - 1));
        // Closed again so that the next round goes through a full opening with its own progress.
        entrance->SetOpenUI(false, false);
    }
}

TEST_F(InfiniteTowerEnterUITest, AChapterWithoutANameIsLeftOutAndTheSelectionCountsOnlyListedRows)
{
    // Removes text 28302, the name of chapter 2. The row stays in the table, so only the missing
    // name can keep it out of the list.
    uiStrings.erase(kFirstChapterName + 1);
    uiText.Load();
    OpenAt(3);
    const std::vector<std::string> list = ChapterList();
    ASSERT_EQ(list.size(), 14u);
    // The entry keeps its chapter number 3 although it has moved up to position 1. List position
    // and chapter id are different things, and only the id says which chapter is meant.
    EXPECT_EQ(list[1], "Chapter 3:false:3") << "chapter 2 is not listed";
    EXPECT_EQ(ArgumentTexts({ListMember("selectedIndex")})[0], "2") << "chapter 4 is the third listed row";
}

TEST_F(InfiniteTowerEnterUITest, TheEntriesCountAgainstTheDailyLimitWithTheBonusWhileItIsGiven)
{
    struct Case
    {
        uint8_t daily;
        uint8_t bonus;
        uint8_t flag;
        std::string text;
    };
    // Two entries are used in each case. A limit of 3 with a bonus of 1 gives 4, but only while
    // the flag is set. Without the bonus or the flag it stays 3, and a daily limit of 0 means
    // unlimited, whatever the bonus.
    for (const Case& c : {Case{3, 1, 1, "2 / 4(+1)"}, Case{3, 0, 1, "2 / 3"}, Case{3, 1, 0, "2 / 3"},
                          Case{0, 1, 1, "Unlimited"}})
    {
        SCOPED_TRACE(c.text);
        tables.ReplaceTable("tb_Maze_Info", std::vector<tb_Maze_Info>{FirstStage(c.daily, c.bonus, u"")});
        CSharePointManager::GetInstance().SetExtraEntryFlag(c.flag);
        OpenAt(2, 2);
        EXPECT_EQ(ArrayElement(kRoot, "SetMazeInfo", 2, 0), "First stage");
        EXPECT_EQ(ArrayElement(kRoot, "SetMazeInfo", 2, 1), "Entries");
        EXPECT_EQ(ArrayElement(kRoot, "SetMazeInfo", 3, 1), c.text);
        // With chapter 2 cleared, chapter 3 is the chosen one, so this field deliberately differs
        // from the selection.
        EXPECT_EQ(ArrayElement(kRoot, "SetMazeInfo", 3, 2), "Chapter 2") << "the chapter cleared last";
        entrance->SetOpenUI(false, false);
    }
    // The key names are put into the {0} of texts 8005 and 8006.
    EXPECT_EQ(LastCall("SetText"), (std::vector<std::string>{"Steel Grave", "SPACE enter", "ESC close"}));
}

TEST_F(InfiniteTowerEnterUITest, AnOpeningDuringTheLoadIsReplayedOnceWithTheFirstCallsFlag)
{
    entrance->SetOpenUI(true, true);
    // This second call arrives while the movie is still loading and is dropped. If it replaced the
    // first, the entrance would stay closed once the movie is there.
    entrance->SetOpenUI(false, true);
    EXPECT_FALSE(entrance->IsOpen()) << "nothing shows before the movie";
    PumpAndUpdate();
    PumpAndUpdate();
    ASSERT_TRUE(entrance->HasFlashRoot());
    EXPECT_TRUE(entrance->IsOpen()) << "the first call's open flag is replayed";
    // A single call shows that the openings were not queued up, since two replayed calls would
    // show here as two entries.
    EXPECT_EQ(Calls(kRoot, "SetVisible"), (std::vector<std::vector<std::string>>{{"true"}}));
}

TEST_F(InfiniteTowerEnterUITest, TwoClicksSendOneRequestUntilTheRefusalIsAnswered)
{
    OpenAt(4);
    // Clears what was sent up to here, so the count below covers the two clicks alone.
    Sent(40, 2);
    entrance->OnClickInfiniteMazeEnter();
    // The first click leaves a request pending, and until that is cleared further clicks send
    // nothing.
    entrance->OnClickInfiniteMazeEnter();
    const auto asked = Sent(40, 2);
    ASSERT_EQ(asked.size(), 1u);
    // Chapter 4 is cleared, so the request carries 4 + 1 = 5.
    EXPECT_EQ(asked[0].Reader().U32(), 5u) << "the chosen chapter";
    // Does what the answer to a refused request does: it ends the waiting.
    entrance->ClearWaiting();
    entrance->OnClickInfiniteMazeEnter();
    EXPECT_EQ(Sent(40, 2).size(), 1u) << "the answered refusal lets the next click send";
}

TEST_F(InfiniteTowerEnterUITest, WithoutAWeaponTheChatSaysSoAndNothingIsSent)
{
    OpenAt(0);
    Sent(40, 2);
    // An item id of 0 empties the weapon slot that SetUp filled.
    player.EquipChange(CharacterEquipmentModels::kWeaponSlot, 0);
    entrance->OnClickInfiniteMazeEnter();
    EXPECT_TRUE(Sent(40, 2).empty());
    const std::vector<std::u16string> chat = ChatTexts();
    ASSERT_FALSE(chat.empty());
    EXPECT_EQ(chat.back(), u"Take a weapon first.");
    // The refusal is decided before anything is sent, so no waiting may be left behind that would
    // swallow the next click.
    EXPECT_FALSE(entrance->IsEnterPending());
}

TEST_F(InfiniteTowerEnterUITest, EscapeClosesTheOpenEntranceAndSpaceReachesItsMovieOnlyWhileItShows)
{
    EXPECT_FALSE(entrance->OnEscapeEvent()) << "a closed entrance leaves Escape to the others";
    OpenAt(0);
    entrance->OnKeyUp(159);
    // The count of one call shows that only key code 159 is passed on as Space, while 135 does not
    // reach the movie.
    entrance->OnKeyUp(135);
    EXPECT_EQ(Calls(kRoot, "SpaceKey").size(), 1u);
    // True tells the caller that Escape has been used up. Closed, the same dialog returned false
    // above.
    EXPECT_TRUE(entrance->OnEscapeEvent());
    EXPECT_FALSE(entrance->IsOpen());
    entrance->OnKeyUp(159);
    EXPECT_EQ(Calls(kRoot, "SpaceKey").size(), 1u) << "Space while hidden does nothing";
}

TEST_F(InfiniteTowerEnterUITest, AnEntranceSoundOfTwoCharactersIsNotPlayed)
{
    // A name of two characters counts as no sound, while the longer one is played once, with
    // variant 4. Both go through the same opening, so only the name can make the difference.
    for (const std::u16string& sound : {std::u16string(u"SG"), std::u16string(u"SG_Gate")})
    {
        tables.ReplaceTable("tb_Maze_Info", std::vector<tb_Maze_Info>{FirstStage(3, 1, sound)});
        OpenAt(0);
        entrance->SetOpenUI(false, false);
        EXPECT_TRUE(entrance->GetEntranceSound().empty()) << "closing forgets the sound";
    }
    EXPECT_EQ(sounds.played, (std::vector<std::string>{"SG_Gate/4"}));
}

TEST_F(InfiniteTowerEnterUITest, WhileTheArenaMatchingRunsTheEntranceAsksWhetherToLeaveIt)
{
    // The phase has to be set before the opening, which is when the entrance asks its question.
    BattleArenaMatchState::GetInstance().SetMatchingPhase(BattleArenaMatchState::kPhaseAccepted);
    OpenAt(0);
    MessageBoxDialog_cl* box = GetMessageBox();
    ASSERT_EQ(box->GetCurrentBoxId(), 29102);
    // Clears earlier messages of this kind, so that the one counted below comes from the answer.
    Sent(51, 3);
    box->AnswerCurrent(true);
    EXPECT_EQ(Sent(51, 3).size(), 1u) << "the first button leaves the queue";
    EXPECT_TRUE(entrance->IsOpen()) << "and keeps the entrance";
    entrance->SetOpenUI(false, false);
    // The phase is still set, because nothing here has answered the request to leave, so the
    // second opening asks again and the other answer can be tried.
    OpenAt(0);
    box->AnswerCurrent(false);
    EXPECT_FALSE(entrance->IsOpen()) << "another answer closes it";
    EXPECT_TRUE(Sent(51, 3).empty());
}
} // namespace InfiniteTowerEnterUITests
