// The notice board's store: a page of posts with the room's own post replacing its writer's copy, favourites kept
// one a room, and the rankings with the flag that spares the board a second request.
#include "GameClient/Manager/CMyRoomNoticeManager.h"

#include <gtest/gtest.h>

namespace
{
// The writer goes into postValues[0], the value by which SetMyBoardPost finds the post to replace;
// the other three stay 0.
STMyRoomBoardPost NoticeBoardPost(int32_t writer, const char16_t* text)
{
    STMyRoomBoardPost post;
    post.postValues = {writer, 0, 0, 0};
    post.postText = text;
    return post;
}

// valueA is the key: SetFavorite, GetFavorite and RemoveFavorite tell entries apart by it, while
// name and flag are only carried along.
STMyRoomFavoriteInfo NoticeFavourite(int32_t owner, const char16_t* name, uint8_t added)
{
    return STMyRoomFavoriteInfo{.valueA = owner, .valueB = 0, .name = name, .flag = added};
}

class MyRoomNoticeManagerTest : public ::testing::Test
{
protected:
    // The board is one instance shared by all tests of the process, so it is emptied before each
    // test and again after it; otherwise the exact sizes checked below would depend on which test
    // ran earlier.
    void SetUp() override { board.Init(); }
    void TearDown() override { board.Init(); }
    CMyRoomNoticeManager& board = CMyRoomNoticeManager::GetInstance();
};

TEST_F(MyRoomNoticeManagerTest, TheRoomPostReplacesOnlyTheFirstPostOfItsWriter)
{
    for (const STMyRoomBoardPost& post : {NoticeBoardPost(5, u"a"), NoticeBoardPost(6, u"b"), NoticeBoardPost(5, u"c")}) board.AddBoardPost(&post);
    // A null post is ignored, so the list still holds three posts below.
    board.AddBoardPost(nullptr);
    const STMyRoomBoardPost own = NoticeBoardPost(5, u"mine");
    // The replacement happens in place: with writers 5, 6, 5 the own post takes index 0, and the
    // count and order do not change.
    board.SetMyBoardPost(&own);
    ASSERT_EQ(board.GetBoardPosts().size(), 3u);
    EXPECT_EQ(board.GetBoardPosts()[0].postText, u"mine");
    EXPECT_EQ(board.GetBoardPosts()[1].postText, u"b");
    EXPECT_EQ(board.GetBoardPosts()[2].postText, u"c") << "only the first match";
    EXPECT_EQ(board.GetMyBoardPost().postText, u"mine");
    board.ClearBoardPosts();
    EXPECT_TRUE(board.GetBoardPosts().empty());
}

TEST_F(MyRoomNoticeManagerTest, AFavouriteIsKeptOnceARoomAndARemovalOfAnUnknownRoomChangesNothing)
{
    const STMyRoomFavoriteInfo first = NoticeFavourite(9, u"Ivy", 1);
    const STMyRoomFavoriteInfo renamed = NoticeFavourite(9, u"Ivy's", 1);
    board.SetFavorite(&first);
    // Owner 9 is already there, so the entry is overwritten with the new name instead of a second
    // one being added.
    board.SetFavorite(&renamed);
    ASSERT_EQ(board.GetFavorites().size(), 1u);
    EXPECT_EQ(board.GetFavorite(9)->name, u"Ivy's");
    board.RemoveFavorite(10);
    EXPECT_TRUE(board.IsFavorite(9));
    EXPECT_FALSE(board.IsFavorite(10));
    board.RemoveFavorite(9);
    // An unknown room gives a null pointer, so a caller has to test the result before reading a
    // name from it.
    EXPECT_EQ(board.GetFavorite(9), nullptr);
}

TEST_F(MyRoomNoticeManagerTest, TheRankingsStayLoadedUntilTheFlagIsCleared)
{
    STMyRoomRankLine line;
    line.values = {9, 1, 0, 0, 0};
    board.AddFirstRankEntry(&line);
    board.AddSecondRankEntry(&line);
    board.AddSecondRankEntry(nullptr);
    // The two pointers are handled apart: the first sets the own rank, the null one leaves its
    // rank at the zeros Init gave it.
    board.SetMyRankEntries(&line, nullptr);
    board.SetRankingLoaded();
    EXPECT_EQ(board.GetFirstRanking().size(), 1u);
    EXPECT_EQ(board.GetSecondRanking().size(), 1u);
    EXPECT_EQ(board.GetMyFirstRank().values[0], 9);
    EXPECT_EQ(board.GetMySecondRank().values[0], 0) << "a null entry leaves the own rank";
    EXPECT_TRUE(board.IsRankingLoaded());
    board.ClearRankingLoaded();
    EXPECT_FALSE(board.IsRankingLoaded());
    board.Init();
    EXPECT_TRUE(board.GetFirstRanking().empty());
}
} // namespace
