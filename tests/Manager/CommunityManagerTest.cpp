// The community manager's lists: the friend list sorts without case and the block list with it, blocking ends a
// friendship, recommendations leave out friends and blocked users, recruits go to their class's list (a class
// without one is skipped), the recruit page gets the entries asked for, and an offline entry says so.
#include "GameClient/Manager/CCommunityManager.h"
#include "GameClient/Manager/COptionManager.h"
#include "GameClient/Network/Records/CommunityRecords.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Fields left unset keep the record's own defaults, so a friend made here carries no location.
// State 1 is one of the states that CommunityStateAsksConfirm answers with false.
STFriendInfo Friend(int32_t id, const std::u16string& name, uint8_t state = 1)
{
    STFriendInfo record;
    record.characterId = id;
    record.name = name;
    record.relationState = state;
    return record;
}

// Works for any entry type with a UTF-16 name. The order of the list is kept, so one comparison
// checks both which entries are there and how they are sorted.
template <class Entry> std::vector<std::u16string> Names(const std::vector<Entry>& list)
{
    std::vector<std::u16string> names;
    for (const Entry& entry : list)
        names.push_back(entry.name);
    return names;
}

class CommunityManagerTest : public testing::Test
{
protected:
    // The managers are process-wide instances, so whatever a test leaves in them would reach the
    // next one. The services have to be replaced as well: the recruit test installs lambdas that
    // hold references to its own local variables.
    void TearDown() override
    {
        community.Clear();
        community.SetServices({});
        COptionManager::GetInstance().GetGameOption().m_byFriendRequestRecv = 1;
    }
    CCommunityManager& community = CCommunityManager::GetInstance();
};

TEST_F(CommunityManagerTest, FriendsSortWithoutCaseAndBlocksWithCase)
{
    community.ReceiveFriendList({Friend(1, u"b"), Friend(2, u"A"), Friend(3, u"c")});
    EXPECT_EQ(Names(community.GetFriendList()), (std::vector<std::u16string>{u"A", u"b", u"c"}));
    community.ReceiveBlockList({STBlockInfo{1, u"b", 0}, STBlockInfo{2, u"A", 0}, STBlockInfo{3, u"c", 0}});
    EXPECT_EQ(Names(community.GetBlockList()), (std::vector<std::u16string>{u"A", u"b", u"c"}));

    // This round tells the two orders apart, as the first gives A, b, c either way. Ignoring case,
    // a comes before B; by character code B (66) comes before a (97). The expected lists also show
    // that a received list replaces the one before.
    community.ReceiveFriendList({Friend(4, u"B"), Friend(5, u"a")});
    EXPECT_EQ(Names(community.GetFriendList()), (std::vector<std::u16string>{u"a", u"B"}));
    community.ReceiveBlockList({STBlockInfo{5, u"a", 0}, STBlockInfo{4, u"B", 0}});
    EXPECT_EQ(Names(community.GetBlockList()), (std::vector<std::u16string>{u"B", u"a"}));
    EXPECT_TRUE(community.IsBlockListLoaded());
}

TEST_F(CommunityManagerTest, BlockingRemovesTheFriendEvenWhenTheCharacterIsBlockedAlready)
{
    // The block has to exist before AddBlock is called, so that the call takes its "already
    // blocked" path. That path returns false and still has to drop the friend added in between.
    community.ReceiveBlockList({STBlockInfo{7, u"Wren", 0}});
    community.AddFriend(Friend(7, u"Wren"));
    EXPECT_FALSE(community.AddBlock(STBlockInfo{7, u"Wren", 2})) << "blocked already";
    EXPECT_EQ(community.FindFriend(7), nullptr);
    // Being blocked is enough not to be a stranger. Once the block is deleted too, character 7 is
    // in neither list and the answer changes.
    EXPECT_FALSE(community.IsStranger(7));
    EXPECT_TRUE(community.DeleteBlock(u"Wren"));
    EXPECT_FALSE(community.DeleteBlock(u"wren")) << "names compare exactly";
    EXPECT_TRUE(community.IsStranger(7));
}

TEST_F(CommunityManagerTest, RecommendationsLeaveOutFriendsAndBlockedUsers)
{
    community.AddFriend(Friend(1, u"Ash"));
    community.ReceiveBlockList({STBlockInfo{2, u"Cai", 0}});
    community.ReceiveRecommendList(
        {STRecommendInfo{.name = u"Ash", .characterId = 1}, STRecommendInfo{.name = u"Cai", .characterId = 2},
         STRecommendInfo{.name = u"Wren", .characterId = 3}, STRecommendInfo{.name = u"Rowan", .characterId = 4}});
    // The remaining entries keep the order in which they were received; unlike friends and blocks
    // they are not sorted by name.
    EXPECT_EQ(Names(community.GetRecommendList()), (std::vector<std::u16string>{u"Wren", u"Rowan"}));
    EXPECT_TRUE(community.HaveRecommendationsChanged());
    // The flag is lowered here so that the later check proves a new change rather than the one
    // from receiving the list.
    community.ClearRecommendationsChanged();
    community.AddFriend(Friend(3, u"Wren"));
    community.RemoveRecommended();
    EXPECT_EQ(Names(community.GetRecommendList()), (std::vector<std::u16string>{u"Rowan"}));
    EXPECT_TRUE(community.HaveRecommendationsChanged());
    EXPECT_TRUE(community.WereRecommendationsPurged());
}

TEST_F(CommunityManagerTest, TheRecruitPageGetsTheListsOrTheLevelsAskedFor)
{
    // One inner vector per addRecruits call, so the number of calls can be checked apart from the
    // entries.
    std::vector<std::vector<CommunityFriendInfo>> added;
    int32_t begun = 0;
    int32_t ended = 0;
    CCommunityManager::Services services;
    services.hasDialog = [] { return true; };
    services.beginRecruits = [&] { ++begun; };
    services.addRecruits = [&](const std::vector<CommunityFriendInfo>& entries) { added.push_back(entries); };
    services.endRecruits = [&] { ++ended; };
    community.SetServices(services);
    // Classes 0 and 7 have no list, so recruits 4 and 5 are dropped on arrival and cannot be found
    // by id.
    community.ReceiveRecruitList({STRecruitInfo{.name = u"W10", .characterId = 1, .level = 10, .classId = 1},
                                  STRecruitInfo{.name = u"W30", .characterId = 2, .level = 30, .classId = 1},
                                  STRecruitInfo{.name = u"M20", .characterId = 3, .level = 20, .classId = 3},
                                  STRecruitInfo{.name = u"X", .characterId = 4, .level = 20, .classId = 0},
                                  STRecruitInfo{.name = u"Y", .characterId = 5, .level = 20, .classId = 7}});
    EXPECT_EQ(community.FindRecruit(4), nullptr);
    EXPECT_EQ(community.FindRecruit(5), nullptr);
    ASSERT_NE(community.FindRecruit(3), nullptr);

    // Class 0 with both levels 0 means no filter: six calls, one per class, and classes without
    // recruits send an empty list.
    community.ShowRecruitList(0, 0, 0);
    ASSERT_EQ(added.size(), 6u) << "each class's list in class order";
    EXPECT_EQ(Names(added[0]), (std::vector<std::u16string>{u"W10", u"W30"}));
    added.clear();
    community.ShowRecruitList(1, 20, 40);
    ASSERT_EQ(added.size(), 1u);
    EXPECT_EQ(Names(added[0]), (std::vector<std::u16string>{u"W30"}));
    added.clear();
    // A level range over all classes gives a single merged call instead of six. X and Y are level
    // 20 too, but were never stored.
    community.ShowRecruitList(0, 15, 25);
    ASSERT_EQ(added.size(), 1u);
    EXPECT_EQ(Names(added[0]), (std::vector<std::u16string>{u"M20"}));
    added.clear();
    community.ShowRecruitList(0, 30, 20);
    EXPECT_TRUE(added.empty()) << "an upper level below the lower shows nothing";
    // Four calls were made but the page was begun and ended three times, so the reversed range
    // does not leave a begin without its end.
    EXPECT_EQ(begun, 3);
    EXPECT_EQ(ended, 3);
}

TEST_F(CommunityManagerTest, AnOfflineEntrySaysSo)
{
    CCommunityManager::Services services;
    // Ids other than 531 give an empty string, so a different text id would fail the check. The
    // service is installed before the friend is added, so that a lookup made while adding already
    // finds it.
    services.text = [](uint16_t id) { return id == 531 ? std::u16string(u"Offline") : std::u16string(); };
    community.SetServices(services);
    community.AddFriend(Friend(1, u"Ash"));
    EXPECT_EQ(community.FindFriend(1)->locationText, u"Offline");
    EXPECT_TRUE(community.FindFriend(1)->locationDetailText.empty());
    EXPECT_EQ(community.FindFriendByName(u"ash"), nullptr) << "exact names";
}

TEST(CommunityStateAsksConfirm, OnlyFriendshipsAndStatesTenAndElevenAreBlockedWithoutAsking)
{
    // The state is widened to int for the message because a uint8_t would be printed as a
    // character.
    for (const uint8_t state : {1, 10, 11})
        EXPECT_FALSE(CommunityStateAsksConfirm(state)) << int{state};
    for (const uint8_t state : {0, 2, 3, 12, 255})
        EXPECT_TRUE(CommunityStateAsksConfirm(state)) << int{state};
}
} // namespace
