// The skill tree on the online road into the test maze: the server's whole tree, a learned skill that the skill
// window's class tab shows, a slot value, new points told in the chat, opened decks, deck lists, an edit and
// bonuses, a removal that redraws the whole tree, a reset and a one-line reset.
#include "GameClient/Network/Records/BattleRecords.h"
#include "GameClient/Network/Records/CommonRecords.h"
#include "tests/EndToEnd/OnlineMazeRoad.h"
#include "tests/Support/PeerRecord.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

namespace
{
// The Warrior's slash line of the sample tables (tree entry 0, three levels) and her guard (entry 1).
constexpr int32_t kRoadSlash1 = 1001;
constexpr int32_t kRoadSlash2 = 1002;
constexpr int32_t kRoadGuard = 1101;

STSkillDialogInfo RoadSkillTree(int16_t secondPoints, int16_t freePoints, std::vector<STTwoIntInfo> learned)
{
    STSkillDialogInfo tree;
    tree.windowValues = {secondPoints, freePoints, 3};
    tree.learnedSkills = std::move(learned);
    return tree;
}

using SkillTreeRoadTest = Testing::OnlineMazeRoad;

TEST_F(SkillTreeRoadTest, TheServersSkillTreeReachesTheSkillListAndALearnedSkillShowsInTheSkillWindow)
{
    peer.OnMessage(
        17, 34,
        [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
        {
            STSkillDialogInfo tree = RoadSkillTree(10, 4, {});
            tree.slots = {{0, {kRoadSlash1, 0, 0, 0}}};
            to.Send(6, 112, Testing::PeerRecord(tree));
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            to.Send(6, 113, Testing::PeerRecord(STSkillLearnResultInfo{kRoadSlash1, 0, 0, 1}));
            to.Send(6, 119, Testing::PeerRecord(STTwoIntInfo{kRoadSlash1, 0}));
            to.Send(6, 115, Testing::PeerRecord(STShortPairInfo{20, 9}));
            to.Send(6, 118, Testing::PeerRecord(STShortInfo{3}));
            to.Send(6, 116, Testing::PeerRecord(STSkillSlotList{{{1, {kRoadGuard, 0, 0, 0}}}}));
            to.Send(6, 117, Testing::PeerRecord(STSkillDeckUpdateInfo{1, {{2, {kRoadGuard, kRoadSlash1, 0, 0}}}}));
            to.Send(6, 121, Testing::PeerRecord(STFourShortInfo{{1, 11, 21, 0}}));
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            to.Send(6, 99, Testing::PeerRecord(STIntResult{kRoadSlash1}));
            to.Send(6, 114, Testing::PeerRecord(RoadSkillTree(30, 6, {{kRoadSlash1, 0}})));
            to.Send(6, 122, Testing::PeerRecord(STSkillResetOneInfo{0, 0, kRoadSlash2, 0, 8}));
        });
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/skilltree.txt"));
    const Testing::ConsoleOnFailure console{result};
    Testing::ExpectExit(result, 0);
    Testing::ExpectLog(
        result, {{"waited GameContainer: SetMainSkillCount(0, 1, 3)", "the learned slash at its first of three levels"},
                 {"[chat] 5", "five points gained"},
                 {"[player] GameContainer: SetSkillEnabled(1)", "three decks open, one closed"},
                 {"[player] GameContainer: SetDecDisabled(1)", "the quick-slot bar follows"}});
    // The bar's full redraw draws each key's first deck: the guard (the rising slash) now on key 2.
    Testing::ExpectLog(
        result, {{"[player] GameContainer: HotKeyInit(2, u\"Icon_RisingSlash.png\")", "the edited deck row redraws"},
                 {"waited GameContainer: ResetClassSkill()", "the removal redraws the tree"},
                 {"Points:6/20", "the reset keeps the total and takes its free points"},
                 {"[player] GameContainer: SetSkillPoint(14, 20, ", "the reset's points shown"},
                 {"Points:8/20", "the one-line reset's free points"}});
}
} // namespace
