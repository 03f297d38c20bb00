#pragma once
// Dialog type 43 of the in-game panel (movie "rewardwindow"). The window itself grows with its feature; the panel creates it and gives it its movie.
// A reward is shown as a title, its goods and titles, its items in order and the kind of reward. The window keeps
// what it was given until it is reset, so that the same item given twice is shown once with both counts.
#include <cstdint>
#include <string>
#include <vector>

#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"

class RewardPopupDialog_cl : public UIObjectOf<RewardPopupDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kClassName = "RewardPopupDialog_cl";
    static constexpr int32_t kDialogType = 43;
    static constexpr DialogSlot kSlot{{u"rewardwindow"},
                                      {},
                                      DialogSlot::kCursor | DialogSlot::kEscape | DialogSlot::kAliveOnly,
                                      DialogSlot::kOnDemand};
    // The kind of a completed collection's reward.
    static constexpr int32_t kSoulMetryReward = 3;
    // The kind of what a used package item gave.
    static constexpr int32_t kItemUseReward = 5;
    static constexpr int32_t kItemEntry = 1;
    static constexpr int32_t kOtherEntry = 2;

    struct Entry
    {
        int32_t kind = kItemEntry;
        int32_t id = 0;
        int32_t count = 0;
        bool operator==(const Entry&) const = default;
    };
    struct Goods
    {
        int64_t exp = 0;
        int64_t gold = 0;
        int64_t bp = 0;
        int64_t ether = 0;
        bool operator==(const Goods&) const = default;
    };
    struct TitlePair
    {
        int32_t first = 0;
        int32_t second = 0;
        bool operator==(const TitlePair&) const = default;
    };

    void Reset();
    // The title is shown as "[" + title + "]".
    void SetTitle(const std::u16string& title, int32_t value);
    // Adds the amounts to the totals; the title pair is kept when either id is set.
    void AddGoods(const Goods& goods, int32_t firstTitleId, int32_t secondTitleId);
    // An id of 0 and a count of 0 or less are skipped; the same item id adds to its entry.
    void AddItemReward(int32_t itemId, int32_t count);
    void AddOtherReward(int32_t id);
    void ShowRewards(int32_t kind);

    // The item id of the box whose rewards come next.
    void SetSourceItem(int32_t itemId) { m_sourceItem = itemId; }
    int32_t GetSourceItem() const { return m_sourceItem; }
    const std::u16string& GetTitle() const { return m_title; }
    const Goods& GetGoods() const { return m_goods; }
    const std::vector<TitlePair>& GetTitlePairs() const { return m_titlePairs; }
    const std::vector<Entry>& GetEntries() const { return m_entries; }
    int32_t GetShownKind() const { return m_shownKind; }

private:
    std::u16string m_title;
    int32_t m_value = 0;
    int32_t m_shownKind = -1;
    int32_t m_sourceItem = 0;
    Goods m_goods;
    std::vector<TitlePair> m_titlePairs;
    std::vector<Entry> m_entries;
};
