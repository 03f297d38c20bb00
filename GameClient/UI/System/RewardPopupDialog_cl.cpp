#include "GameClient/UI/System/RewardPopupDialog_cl.h"

#include <algorithm>

#include "Platform/UIRuntime/VScaleformValue.h"

void RewardPopupDialog_cl::Reset()
{
    m_title.clear();
    m_value = 0;
    m_shownKind = -1;
    m_goods = {};
    m_titlePairs.clear();
    m_entries.clear();
    InvokeRoot("Reset");
}

void RewardPopupDialog_cl::SetTitle(const std::u16string& title, int32_t value)
{
    m_title = u"[" + title + u"]";
    m_value = value;
    InvokeRoot("SetTitle", VScaleformValueArg{VScaleformValue(m_title), VScaleformValue(value)});
}

void RewardPopupDialog_cl::AddGoods(const Goods& goods, int32_t firstTitleId, int32_t secondTitleId)
{
    m_goods.exp += goods.exp;
    m_goods.gold += goods.gold;
    m_goods.bp += goods.bp;
    m_goods.ether += goods.ether;
    if (firstTitleId != 0 || secondTitleId != 0) m_titlePairs.push_back({firstTitleId, secondTitleId});
}

void RewardPopupDialog_cl::AddItemReward(int32_t itemId, int32_t count)
{
    if (itemId == 0 || count <= 0) return;
    const auto same = [itemId](const Entry& entry) { return entry.kind == kItemEntry && entry.id == itemId; };
    if (const auto found = std::find_if(m_entries.begin(), m_entries.end(), same); found != m_entries.end())
        found->count += count;
    else
        m_entries.push_back({kItemEntry, itemId, count});
}

void RewardPopupDialog_cl::AddOtherReward(int32_t id)
{
    m_entries.push_back({kOtherEntry, id, 1});
}

void RewardPopupDialog_cl::ShowRewards(int32_t kind)
{
    m_shownKind = kind;
    for (const Entry& entry : m_entries)
        InvokeRoot("AddItemReward", VScaleformValueArg{VScaleformValue(entry.id), VScaleformValue(entry.count)});
    InvokeRoot("ShowRewards", VScaleformValueArg{VScaleformValue(kind)});
}
