#pragma once
// The store behind the my-room notice board: the page of posts last received, the character's own post, its
// favourite rooms and the two room rankings with the character's own entry in each. The room messages fill it
// and the board window reads it; it sends nothing and calls no window.
#include "GameClient/Network/Records/CommunityRecords.h"

#include <cstdint>
#include <map>
#include <vector>

class CMyRoomNoticeManager
{
public:
    virtual ~CMyRoomNoticeManager() = default;

    static CMyRoomNoticeManager& GetInstance();

    // Start-up: nothing is stored and the rankings are to be asked for.
    void Init();
    // Shutdown: every post, favourite and ranking entry goes.
    void Release();
    // A new character enters the world: nothing of the last one's board, favourites or rankings stays.
    void Clear();

    // ---- posts ----
    void ClearBoardPosts() { m_posts.clear(); }
    // Null records are ignored.
    void AddBoardPost(const STMyRoomBoardPost* post);
    // The character's own post; the first post of the page by the same writer shows it too.
    void SetMyBoardPost(const STMyRoomBoardPost* post);
    const STMyRoomBoardPost& GetMyBoardPost() const { return m_myPost; }
    const std::vector<STMyRoomBoardPost>& GetBoardPosts() const { return m_posts; }

    // ---- favourite rooms, by the owner's character id ----
    void SetFavorite(const STMyRoomFavoriteInfo* record);
    void RemoveFavorite(int32_t id) { m_favorites.erase(id); }
    void ClearFavorites() { m_favorites.clear(); }
    const STMyRoomFavoriteInfo* GetFavorite(int32_t id) const;
    bool IsFavorite(int32_t id) const { return GetFavorite(id) != nullptr; }
    const std::map<int32_t, STMyRoomFavoriteInfo>& GetFavorites() const { return m_favorites; }

    // ---- rankings ----
    void AddFirstRankEntry(const STMyRoomRankLine* record);
    void AddSecondRankEntry(const STMyRoomRankLine* record);
    void ClearFirstRanking() { m_firstRanking.clear(); }
    void ClearSecondRanking() { m_secondRanking.clear(); }
    // Each record that is not null becomes the character's own entry of its ranking.
    void SetMyRankEntries(const STMyRoomRankLine* first, const STMyRoomRankLine* second);
    const std::vector<STMyRoomRankLine>& GetFirstRanking() const { return m_firstRanking; }
    const std::vector<STMyRoomRankLine>& GetSecondRanking() const { return m_secondRanking; }
    const STMyRoomRankLine& GetMyFirstRank() const { return m_myFirstRank; }
    const STMyRoomRankLine& GetMySecondRank() const { return m_mySecondRank; }
    // Both rankings arrived since the play scene last entered the world: the board shows them without asking.
    void SetRankingLoaded() { m_rankingLoaded = true; }
    void ClearRankingLoaded() { m_rankingLoaded = false; }
    bool IsRankingLoaded() const { return m_rankingLoaded; }

private:
    STMyRoomBoardPost m_myPost;
    std::vector<STMyRoomBoardPost> m_posts;
    std::map<int32_t, STMyRoomFavoriteInfo> m_favorites;
    std::vector<STMyRoomRankLine> m_firstRanking;
    std::vector<STMyRoomRankLine> m_secondRanking;
    STMyRoomRankLine m_myFirstRank;
    STMyRoomRankLine m_mySecondRank;
    bool m_rankingLoaded = false;
};
