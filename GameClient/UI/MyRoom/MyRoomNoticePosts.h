#pragma once
// How the notice board reads the board records: a post's first text is its author's name (31 characters), the
// second its text (20); its first four numbers are the owner's account id, a second id, the recommendations and
// the favourites. A ranking line's five numbers are the owner, the rank, the previous rank, the score and a value;
// its byte tells, in the player's own previous line, that the reward was taken. A favourite's two numbers are the
// owner and its value. Posts, rankings and favourites are known by their owner's account id.
#include <cstdint>
#include <string>

#include "GameClient/Network/Records/CommunityRecords.h"

namespace MyRoomNoticePosts
{
// The account id of the logged-in player.
uint32_t AccountId();
inline uint32_t Owner(const STMyRoomBoardPost& post) { return static_cast<uint32_t>(post.postValues[0]); }
inline int32_t RecommendCount(const STMyRoomBoardPost& post) { return post.postValues[2]; }
inline int32_t FavoriteCount(const STMyRoomBoardPost& post) { return post.postValues[3]; }
inline const std::u16string& AuthorName(const STMyRoomBoardPost& post) { return post.postText; }
inline const std::u16string& Text(const STMyRoomBoardPost& post) { return post.postName; }
// An empty record (owner 0) is nobody's post.
inline bool IsOwn(const STMyRoomBoardPost& post) { return Owner(post) != 0 && Owner(post) == AccountId(); }
// The player's own post of the store; null while the store holds none of this account.
const STMyRoomBoardPost* OwnPost();

inline uint32_t RankOwner(const STMyRoomRankLine& line) { return static_cast<uint32_t>(line.values[0]); }
inline int32_t Rank(const STMyRoomRankLine& line) { return line.values[1]; }
inline int32_t PreviousRank(const STMyRoomRankLine& line) { return line.values[2]; }
inline int32_t Score(const STMyRoomRankLine& line) { return line.values[3]; }
inline int32_t RankValue(const STMyRoomRankLine& line) { return line.values[4]; }
inline bool RewardTaken(const STMyRoomRankLine& line) { return line.flag != 0; }

inline uint32_t FavoriteOwner(const STMyRoomFavoriteInfo& room) { return static_cast<uint32_t>(room.valueA); }

// One error line naming the function and the value.
void Log(const char* format, int32_t value);
} // namespace MyRoomNoticePosts
