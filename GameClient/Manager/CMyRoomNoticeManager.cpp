/*
 * Stores the notice-board records as copies, so the caller's record is no longer needed after a
 * call. Lists grow by appending, favourites are keyed by valueA, and the own post and ranks sit in
 * single members. Init and Clear both reset everything through Release.
 */
#include "GameClient/Manager/CMyRoomNoticeManager.h"

#include <algorithm>

void CMyRoomNoticeManager::Init()
{
    Clear();
}

void CMyRoomNoticeManager::Clear()
{
    // Release empties only the containers; the single records and the loaded flag must be reset
    // here, or they would outlive the character.
    Release();
    m_myPost = STMyRoomBoardPost{};
    m_myFirstRank = STMyRoomRankLine{};
    m_mySecondRank = STMyRoomRankLine{};
    m_rankingLoaded = false;
}

void CMyRoomNoticeManager::Release()
{
    m_posts.clear();
    m_favorites.clear();
    m_firstRanking.clear();
    m_secondRanking.clear();
}

void CMyRoomNoticeManager::AddBoardPost(const STMyRoomBoardPost* post)
{
    if (post) m_posts.push_back(*post);
}

void CMyRoomNoticeManager::SetMyBoardPost(const STMyRoomBoardPost* post)
{
    if (!post) return;
    m_myPost = *post;
    // Post value 0 identifies the writer; a page without that writer stays unchanged.
    const int32_t writer = post->postValues[0];
    const auto same = std::find_if(m_posts.begin(), m_posts.end(), [writer](const STMyRoomBoardPost& listed)
                                   { return listed.postValues[0] == writer; });
    if (same != m_posts.end()) *same = *post;
}

void CMyRoomNoticeManager::SetFavorite(const STMyRoomFavoriteInfo* record)
{
    // A second record with the same valueA overwrites the first.
    if (record) m_favorites[record->valueA] = *record;
}

const STMyRoomFavoriteInfo* CMyRoomNoticeManager::GetFavorite(int32_t id) const
{
    const auto found = m_favorites.find(id);
    return found == m_favorites.end() ? nullptr : &found->second;
}

void CMyRoomNoticeManager::AddFirstRankEntry(const STMyRoomRankLine* record)
{
    if (record) m_firstRanking.push_back(*record);
}

void CMyRoomNoticeManager::AddSecondRankEntry(const STMyRoomRankLine* record)
{
    if (record) m_secondRanking.push_back(*record);
}

void CMyRoomNoticeManager::SetMyRankEntries(const STMyRoomRankLine* first, const STMyRoomRankLine* second)
{
    if (first) m_myFirstRank = *first;
    if (second) m_mySecondRank = *second;
}
