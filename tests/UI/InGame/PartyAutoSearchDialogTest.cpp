// The automatic party matching's wait window over its shipped movie: the maze's line, the countdown's text, the
// cancel button of each mode, the matched window that closes itself 15 s after its countdown without leaving the
// matching, the cancel that asks first when others are matched, and the leaving that only a waiting window's
// closing sends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Manager/CPartyMatchingManager.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Network/Records/PartyRecords.h"
#include "GameClient/System/PartyMatchingHost.h"
#include "GameClient/Table/Records/MakeToModeRecords.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/Party/PartyAutoSearchDialog_cl.h"
#include "Platform/Engine/VisTimer.h"
#include "tests/Support/LocalPlayer.h"
#include "tests/Support/PeerSocket.h"
#include "tests/UI/InGame/DialogFixture.h"

// A namespace of its own: the unity build compiles this file beside the other party tests.
namespace PartyAutoSearchDialogTests
{
using Texts = std::vector<std::string>;
constexpr const char* kWaitClip = PartyAutoSearchDialog_cl::kRootClip;
// The local player's id; the matched list marks the row that carries it.
constexpr uint32_t kOwnId = 42;

// Each case starts with a connected peer, a local player and the window already open as the
// matching manager's view. Entry messages go through the manager to the window, the test hands the
// window its time through Frame, and the results are read from the calls recorded on the movie and
// from the messages the peer received. The manager is a singleton, so its members and view must be
// removed again before the next case.
class PartyAutoSearchDialogTest : public Testing::DialogFixture<PartyAutoSearchDialog_cl>
{
protected:
    void SetUp() override
    {
        DialogFixture::SetUp();
        // The panel's own frames pass no time, whatever frame an earlier test left the engine's timer on: the
        // window's time is what the test hands it.
        Vision::GetTimer()->SetTimeDifference(0.0f);
        const std::pair<uint16_t, const char16_t*> texts[] = {{769, u"sec"}, {31061, u"Cancel"},
                                                               {31064, u"Matched"}, {90, u"Sure?"}, {91, u"Yes"},
                                                               {92, u"No"}};
        // The strings have to be in place before Load(), which hands them to the text table.
        for (const auto& [id, text] : texts) uiStrings[id] = text;
        // A question with two buttons, "Yes" and "No"; AnswerCurrent(true) presses the first and
        // AnswerCurrent(false) the second.
        popups[20004] = Testing::PopUpRow(20004, 2, 90, 90, {91, 92});
        uiText.Load();
        ASSERT_TRUE(ConnectPeer());
        // The view is attached before the window opens and before any entry message, so what the
        // manager receives reaches the window.
        matching.SetView(&PartyMatchingHost::GetInstance());
        window = Open();
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(window->IsOpen());
    }
    void TearDown() override
    {
        // The manager outlives the fixture: members left in it would count as matched in the next
        // case, and the view is detached before the player and the panel go.
        matching.ClearMatchedMembers();
        matching.SetView(nullptr);
        objects.DeleteAll();
        objects.DestroyMyPlayer();
        DialogFixture::TearDown();
    }
    // The matching's entry message as the handler hands it over: the players matched and the seconds to wait.
    void Enter(std::vector<uint32_t> ids, int32_t seconds)
    {
        STPartyMatchingEnterInfo record;
        // Ids beyond the record's fixed member array are dropped. The players share one name and
        // level, so their rows differ in the own mark alone.
        for (size_t i = 0; i < ids.size() && i < record.members.size(); ++i)
        {
            record.members[i].charId = ids[i];
            record.members[i].name = u"Ria";
            record.members[i].level = 20;
        }
        // The waiting time travels in this field: an entry of 30 makes the window count down from
        // 30 s.
        record.value2 = seconds;
        matching.ReceiveMatchingEnter(record);
    }
    Texts Last(const std::string& function) const
    {
        const auto calls = Calls(kWaitClip, function);
        // Without a call the placeholder makes the comparison fail with a readable text, where
        // back() on an empty list would be undefined.
        return calls.empty() ? Texts{"(not called)"} : calls.back();
    }
    // How many matching exits went out up to now (behind the shared marker).
    size_t ExitsSent()
    {
        // Each call counts what went out since the previous one, which is why the cancelling case
        // reads 1, then 0, then 1 again. Main 18 with sub 49 is the matching exit.
        size_t exits = 0;
        for (const auto& message : Testing::SentBeforeMarker(socket, Peer()))
            exits += message.Main() == 18 && message.Sub() == 49 ? 1 : 0;
        return exits;
    }
    void Frame(float seconds)
    {
        // The window is given the seconds directly. The panel's frame that follows runs on a timer
        // step of 0, so the same time is not counted twice.
        window->Update(seconds);
        PumpAndUpdate();
    }

    CObjectMng objects;
    // Declared after the object manager because members are initialised in order of declaration
    // and the player is made inside it.
    CMyPlayer& player = Testing::MakeLocalPlayer(objects, kOwnId, "Rowan");
    CPartyMatchingManager& matching = CPartyMatchingManager::GetInstance();
    PartyAutoSearchDialog_cl* window = nullptr;
};

TEST_F(PartyAutoSearchDialogTest, TheTimeShowsMinutesAndUnpaddedSecondsWithTheSecondsLabel)
{
    struct Case
    {
        float seconds;
        const char* text;
    };
    // 75 s is one minute and 15 s, and 65 s gives "1:5" without a leading zero. 9.7 s shows as 9:
    // the fraction is cut off, not rounded.
    for (const Case& c : {Case{75.0f, "1:15 sec"}, Case{65.0f, "1:5 sec"}, Case{9.7f, "0:9 sec"}, Case{0.0f, "0:0 sec"}})
    {
        SCOPED_TRACE(c.text);
        window->SetTime(c.seconds, false);
        EXPECT_EQ(Last("SetTime"), (Texts{c.text}));
    }
    uiStrings.erase(769);
    uiText.Load();
    window->SetTime(65.0f, false);
    EXPECT_EQ(Last("SetTime"), (Texts{"1:5"})) << "no label without its text";
}

TEST_F(PartyAutoSearchDialogTest, TheMazeLineShowsTheNumberTheSecondTextAndTheDifficultyOnlyWhenAllThreeExist)
{
    const std::pair<uint16_t, const char16_t*> texts[] = {
        {31048, u"Episode"}, {735, u"Normal"}, {736, u"Hard"}, {737, u"Hell"}, {5001, u"Reed Cellar"}, {5002, u"Flooded"}};
    for (const auto& [id, text] : texts) uiStrings[id] = text;
    uiText.Load();
    struct Case
    {
        uint8_t difficulty;
        uint16_t nameText;
        uint16_t secondText;
        Texts shown;
    };
    // Difficulty 0, 1 and 2 take texts 735, 736 and 737. Difficulty 3 has no text and neither has
    // 5099, so either one drops the whole second line, while a missing name leaves just the name
    // empty.
    const Case cases[] = {
        {1, 5001, 5002, {"Reed Cellar", "Episode 3. Flooded - Hard"}},
        {0, 5001, 5002, {"Reed Cellar", "Episode 3. Flooded - Normal"}},
        {2, 5099, 5002, {"", "Episode 3. Flooded - Hell"}},
        {3, 5001, 5002, {"Reed Cellar", ""}},
        {1, 5001, 5099, {"Reed Cellar", ""}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.difficulty) + "/" + std::to_string(c.secondText));
        tb_Maze_Info maze{};
        maze.id = 20300;
        maze.difficulty = c.difficulty;
        maze.f16_17[0] = 3; // the maze's number
        maze.nameTextId = c.nameText;
        maze.textId28 = c.secondText;
        window->SetMazeName(&maze);
        EXPECT_EQ(Last("SetMazeName"), c.shown);
    }
    uiStrings.erase(31048);
    uiText.Load();
    // Difficulty 0 still has its text and both ids exist, so the erased label is all that is
    // missing here.
    tb_Maze_Info maze{};
    maze.nameTextId = 5001;
    maze.textId28 = 5002;
    window->SetMazeName(&maze);
    EXPECT_EQ(Last("SetMazeName"), (Texts{"Reed Cellar", ""})) << "no line without the number's label";
    // Counted because the last recorded call would look the same whether or not the null maze
    // caused another.
    const size_t before = CountCalls("SetMazeName");
    window->SetMazeName(nullptr);
    EXPECT_EQ(CountCalls("SetMazeName"), before) << "nothing without a maze";
}

TEST_F(PartyAutoSearchDialogTest, TheEntryStartsTheCountdownAndListsTheMatchedPlayersWithTheOwnRowMarked)
{
    Enter({kOwnId, 9}, 30);
    EXPECT_TRUE(window->IsCountdownRunning());
    EXPECT_EQ(window->GetCancelButtonMode(), PartyAutoSearchDialog_cl::kModeWaiting);
    EXPECT_EQ(Last("SetDis"), (Texts{"Cancel"}));
    EXPECT_EQ(Last("cancelBtnEnable"), (Texts{"true"}));
    const auto rows = Calls(kWaitClip, "SetList");
    ASSERT_EQ(rows.size(), 2u);
    // The fifth value marks the own row: true for id 42, false for id 9.
    EXPECT_EQ(rows[0], (Texts{"", "20", "Ria", "0", "true", "false"}));
    EXPECT_EQ(rows[1], (Texts{"", "20", "Ria", "0", "false", "false"}));
    // 30 s less 1.5 s leaves 28.5 s, shown as 28.
    Frame(1.5f);
    EXPECT_EQ(Last("SetTime"), (Texts{"0:28 sec"}));
    window->SetCancelButton(7);
    EXPECT_EQ(window->GetCancelButtonMode(), PartyAutoSearchDialog_cl::kModeWaiting) << "an unknown mode is ignored";
}

TEST_F(PartyAutoSearchDialogTest, AMatchedWindowDisablesCancelAndClosesItself15SecondsAfterItsCountdownWithoutLeaving)
{
    Enter({kOwnId, 9}, 30);
    window->SetCancelButton(PartyAutoSearchDialog_cl::kModeMatched);
    // With true the window starts counting down from the given time, here 10 s in place of the
    // entry's 30; the text cases pass false and set the text alone.
    window->SetTime(10.0f, true);
    EXPECT_EQ(Last("SetDis"), (Texts{"Matched"}));
    EXPECT_EQ(Last("cancelBtnEnable"), (Texts{"false"}));
    // Called directly, since the button itself is disabled in this mode. The question is still
    // asked, but its confirmation must not close a matched window.
    window->OnClickCancelBtn();
    ASSERT_EQ(GetMessageBox()->GetCurrentBoxId(), 20004) << "others are matched: the player is asked";
    GetMessageBox()->AnswerCurrent(true);
    EXPECT_TRUE(window->IsOpen()) << "a matched window's confirmation does nothing";
    // The countdown of 10 s ends within this frame. The half second left over is not taken from
    // the closing delay, which starts at a full 15 s.
    Frame(10.5f);
    EXPECT_FALSE(window->IsCountdownRunning());
    EXPECT_FLOAT_EQ(window->GetCloseDelay(), 15.0f);
    // 14 s leaves 1 s of the delay, so the window is still open; the next 1.5 s uses it up.
    Frame(14.0f);
    EXPECT_TRUE(window->IsOpen());
    Frame(1.5f);
    EXPECT_FALSE(window->IsOpen());
    EXPECT_EQ(ExitsSent(), 0u) << "the matched party is not left";
    EXPECT_EQ(matching.GetMatchedMemberCount(), 0u) << "closing empties the matched list";
    // Closing also restores the waiting mode, so a later opening does not begin as matched.
    EXPECT_EQ(window->GetCancelButtonMode(), PartyAutoSearchDialog_cl::kModeWaiting);
}

TEST_F(PartyAutoSearchDialogTest, ResetStopsTheCountdownAndTheMatchedStateAndDisablesTheMazeInput)
{
    Enter({kOwnId, 9}, 30);
    window->SetCancelButton(PartyAutoSearchDialog_cl::kModeMatched);
    window->SetTime(0.5f, true);
    Frame(1.0f); // the countdown ends: the matched window would close 15 s later
    ASSERT_GT(window->GetCloseDelay(), 0.0f);
    const size_t before = CountCalls("SetMazeHitDisable");
    // The panel's clearing is what resets the window. It must drop the pending delay too, or the
    // window could still close itself on the old matching's time.
    panel->ClearAll(); // the game server took the player in again
    EXPECT_FALSE(window->IsCountdownRunning());
    EXPECT_EQ(window->GetCancelButtonMode(), PartyAutoSearchDialog_cl::kModeWaiting);
    EXPECT_EQ(window->GetCloseDelay(), 0.0f);
    EXPECT_EQ(CountCalls("SetMazeHitDisable"), before + 1);
    EXPECT_EQ(Calls("SetMazeHitDisable").back(), (Texts{"true"}));
}

TEST_F(PartyAutoSearchDialogTest, CancellingAloneClosesAtOnceAndLeavesWithOthersItAsksFirst)
{
    // The entry lists nobody but the player, so there is no one to ask about and cancelling takes
    // effect at once.
    Enter({kOwnId}, 30);
    window->OnClickCancelBtn();
    EXPECT_FALSE(window->IsOpen());
    EXPECT_EQ(ExitsSent(), 1u);
    EXPECT_EQ(Last("SetTime"), (Texts{"0:0 sec"}));
    ASSERT_NE(Open(), nullptr);
    // The window was closed and its list emptied, so the second half needs a new entry, this time
    // with another player.
    Enter({kOwnId, 9}, 30);
    window->OnClickCancelBtn();
    ASSERT_EQ(GetMessageBox()->GetCurrentBoxId(), 20004);
    EXPECT_TRUE(window->IsOpen());
    GetMessageBox()->AnswerCurrent(false);
    EXPECT_TRUE(window->IsOpen()) << "the second button keeps waiting";
    // The exit of the first half was already counted, so 0 here means that neither the question
    // nor its refusal sent one.
    EXPECT_EQ(ExitsSent(), 0u);
    window->OnClickCancelBtn();
    GetMessageBox()->AnswerCurrent(true);
    EXPECT_FALSE(window->IsOpen());
    EXPECT_EQ(ExitsSent(), 1u);
}
} // namespace PartyAutoSearchDialogTests
