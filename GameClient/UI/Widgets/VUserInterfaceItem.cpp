/*
 * Keeps a copy of an item record beside its table rows and turns both into what the movie's cell
 * shows. Init binds the rows, UpdateSlotInfo sends the cell's whole state, and smaller calls send
 * a limit, cool-down or compare mark alone. BuildSlotData settles on one usage limit: the level
 * and class check comes first, a cursor or filter rule overrides it, and the slot's own marks
 * override both. Cool-down times are in engine milliseconds.
 */
#include "GameClient/UI/Widgets/VUserInterfaceItem.h"

#include <algorithm>

#include "GameClient/GameObject/Player/LocalPlayerView.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/AchievementToCharacterRecords.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/Table/Records/RandomGetToSpeechRecords.h"
#include "GameClient/Table/Records/StatusToWorldEventRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Framework/QuillmarshPanelBase_cl.h"
#include "GameClient/UI/Framework/UIManager.h"
#include "GameClient/UI/Framework/VUserInterfaceHandler.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "Platform/Engine/VisTimer.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/OS/WinFormat.h"
#include "Platform/UIRuntime/VScaleformMovieInstance.h"

namespace
{
constexpr uint8_t kConditionDestroyed = 2;
constexpr double kDimmedAlpha = 0.4;

// Filter kinds 3, 6 and 7 refuse an item kept in any other container kind.
bool InInventoryTab(int32_t containerKind)
{
    return containerKind == 2 || containerKind == 4 || containerKind == 13;
}

// Engine time in milliseconds; false without an engine timer.
bool EngineTimeMs(float& out)
{
    const IVTimer* timer = Vision::GetTimer();
    if (!timer) return false;
    out = timer->GetTime() * 1000.0f;
    return true;
}

// The member values of the cell record, in the order the movie reads them.
struct CellRecord
{
    // UpdateSlotInfo fills this struct by position, so a member added or moved here has to be
    // matched in both of its initialiser lists.
    int32_t group;
    int32_t index;
    bool show;
    std::string url;
    int32_t count;
    int32_t grade;
    int32_t limit;
    bool destroyed;
    double alpha;
    bool resetCoolTime;
    int32_t compare;
};

VScaleformValue BuildCellObject(VScaleformMovieInstance& movie, const CellRecord& cell)
{
    VScaleformValue record;
    if (!movie.CreateObject(record)) return record;
    // The movie finds the values by these member names, so a renamed one would no longer reach it.
    record.SetMember("nType", VScaleformValue(cell.group));
    record.SetMember("nIndex", VScaleformValue(cell.index));
    record.SetMember("bShow", VScaleformValue(cell.show));
    record.SetMember("strUrl", VScaleformValue(cell.url));
    record.SetMember("nCount", VScaleformValue(cell.count));
    record.SetMember("nGrade", VScaleformValue(cell.grade));
    record.SetMember("nLimitType", VScaleformValue(cell.limit));
    record.SetMember("bDestroy", VScaleformValue(cell.destroyed));
    record.SetMember("nAlpha", VScaleformValue(cell.alpha));
    record.SetMember("bResetCooltime", VScaleformValue(cell.resetCoolTime));
    record.SetMember("nCompareType", VScaleformValue(cell.compare));
    return record;
}
} // namespace

bool VUserInterfaceItem::Init(int32_t slotGroup, int32_t slotIndex, int32_t extraPosition, const STItemInfo& item,
                              int32_t containerKind, bool checkLimits)
{
    m_slotGroup = slotGroup;
    m_slotIndex = slotIndex;
    m_extraPosition = extraPosition;
    m_slotFlags &= ~kSlotEmpty;
    m_mainSlot = true;
    m_item = item;
    m_containerKind = containerKind;
    m_inUse = 0;
    // The rows are dropped before the lookups, so a failed rebinding cannot pair the new record
    // with the old item's rows.
    m_itemRow = nullptr;
    m_classifyRow = nullptr;
    m_scriptRow = nullptr;

    const GameTableManager& tables = *GameTableManager::GetInstance();
    m_itemRow = tables.GetItem(static_cast<uint32_t>(item.itemId));
    if (!m_itemRow)
    {
        CDebugLog::GetInstance()->ShowLog(0, "VUserInterfaceItem::Init>> Wrong Item ID:%d", item.itemId);
        return false;
    }
    m_classifyRow = tables.FindItemClassify(m_itemRow->Item_Classify);
    if (!m_classifyRow)
    {
        CDebugLog::GetInstance()->ShowLog(0, "VUserInterfaceItem::Init>> Wrong Item Classify ID:%d",
                                          static_cast<int32_t>(m_itemRow->Item_Classify));
        return false;
    }
    // A missing script row does not fail Init; the cell is then drawn with an empty icon url.
    m_scriptRow = tables.Find<tb_item_script>(m_itemRow->Item_Script_ID);
    m_available = 1;
    m_dialogMark = 0;
    // Written straight to the member, so nothing goes to the movie here; the next UpdateSlotInfo
    // sends the limit with the rest of the cell.
    m_limitType = kLimitNone;
    if (checkLimits) m_limitType = LevelAndClassLimit();
    return true;
}

void VUserInterfaceItem::UpdateSlotInfo(bool show, int32_t variant)
{
    const QuillmarshPanelBase_cl* inGame = GetInGamePanel();
    // These early returns come before any flag changes, so a slot that could not be drawn keeps
    // its former shown state.
    if (!inGame || m_slotIndex < 0) return;
    const VScaleformValue iconManager = GetIconManagerValue();
    VScaleformMovieInstance* movie = inGame->GetMovieInstance();
    if (iconManager.IsUndefined() || !movie) return;

    // The record for hiding: zero values at full alpha. It asks the movie to reset the cool-down
    // only when the slot is empty, so hiding an occupied slot does not request that.
    CellRecord cell{m_slotGroup, m_slotIndex, false, {}, 0, 0, 0, false, 1.0, IsEmpty(), 0};
    if (show)
    {
        m_itemFlags |= kItemShown;
        m_slotFlags |= kSlotShown;
        // The pointer leads into a buffer shared by all slots; the cell record takes its own copy
        // of the text.
        const char* url = GetIconUrl(variant);
        // The grade is sent one higher than in the table, so grade 0 becomes 1 and 0 is left to
        // mean no item row. A dimmed or material mark lowers alpha to 0.4.
        cell = {m_slotGroup,
                m_slotIndex,
                true,
                url ? url : "",
                m_item.count,
                m_itemRow ? m_itemRow->grade + 1 : 0,
                m_limitType,
                m_item.condition == kConditionDestroyed,
                (m_itemFlags & (kItemDimmed | kItemMaterial)) ? kDimmedAlpha : 1.0,
                false,
                m_compareMark};
    }
    else
    {
        m_itemFlags &= ~kItemShown;
        m_slotFlags &= ~kSlotShown;
    }
    const VScaleformValue record = BuildCellObject(*movie, cell);

    VScaleformValue list, group, element;
    // The cell's own element at s_aSlotList[group][index] is preferred. If any step of that path
    // is missing, the same record goes to the icon manager's UpdateSlotInfo instead.
    if (iconManager.GetMember("s_aSlotList", list) && list.GetElement(static_cast<uint32_t>(m_slotGroup), group) &&
        group.GetElement(static_cast<uint32_t>(m_slotIndex), element) && !element.IsUndefined())
    {
        element.Apply("SetSlotInfo", VScaleformValueArg{record});
        // An upgrade level of 7 is shown as "+7"; level 0 sends no text.
        if (show && m_item.upgradeLevel != 0)
            element.Apply("SetSkillCount", VScaleformValueArg{VScaleformValue(OS::Format("+%d", m_item.upgradeLevel))});
        return;
    }
    iconManager.Apply("UpdateSlotInfo", VScaleformValueArg{record});
}

void VUserInterfaceItem::SetLimitType(int32_t limit)
{
    VUserInterfaceSlot::SetLimitType(limit);
    const VScaleformValue iconManager = GetIconManagerValue();
    if (!iconManager.IsUndefined())
        iconManager.Apply("SetLimitEffect", VScaleformValueArg{m_slotGroup, m_slotIndex, limit});
}

bool VUserInterfaceItem::SlotCoolStart(float lengthMs, float elapsedMs, bool skipMovie)
{
    if (m_slotGroup == -1 || m_slotIndex == -1) return false;
    // Nothing is left to wait for, as with length 5000 and elapsed 5000, so the stored times and
    // the movie's cell are reset and the call reports false.
    if (lengthMs - elapsedMs <= 0.0f)
    {
        m_coolLength = 0.0f;
        m_coolEnd = 0.0f;
        SlotCoolReset();
        return false;
    }
    const VScaleformValue iconManager = GetIconManagerValue();
    if (iconManager.IsUndefined()) return false;
    m_coolLength = lengthMs;
    bool started = true;
    // With skipMovie the times are still recorded, but the movie is not told to start.
    if (!skipMovie)
        started = iconManager.Apply("SlotCoolStart", VScaleformValueArg{m_slotGroup, m_slotIndex, lengthMs, elapsedMs});
    float now = 0.0f;
    // At time 20000, a length of 5000 with 1200 elapsed ends at 23800, leaving 3800 to wait. The
    // end moves only if the movie accepted the start and a timer exists.
    if (started && EngineTimeMs(now)) m_coolEnd = now + lengthMs - elapsedMs;
    return started;
}

void VUserInterfaceItem::SlotCoolReset()
{
    const VScaleformValue iconManager = GetIconManagerValue();
    if (!iconManager.IsUndefined()) iconManager.Apply("SlotCoolReset", VScaleformValueArg{m_slotGroup, m_slotIndex});
}

float VUserInterfaceItem::GetRemainingCoolTime() const
{
    float now = 0.0f;
    if (!EngineTimeMs(now)) return 0.0f;
    // An end already passed gives 0, never a negative time; so does a missing timer.
    return std::max(0.0f, m_coolEnd - now);
}

void VUserInterfaceItem::SetCompareMark(int32_t mark)
{
    // Stored before the icon manager is checked, so a mark the movie could not take now goes out
    // with the next shown UpdateSlotInfo.
    m_compareMark = mark;
    const VScaleformValue iconManager = GetIconManagerValue();
    if (!iconManager.IsUndefined())
        iconManager.Apply("SetSlotCompareMark", VScaleformValueArg{m_slotGroup, m_slotIndex, mark});
}

// Only the slot's data changes; the movie shows the copied item after a later UpdateSlotInfo.
void VUserInterfaceItem::CopyFrom(const VUserInterfaceItem& other)
{
    m_itemFlags = other.m_itemFlags;
    m_itemRow = other.m_itemRow;
    m_classifyRow = other.m_classifyRow;
    m_scriptRow = other.m_scriptRow;
    // The rolled stat values and the title stay with the cell's own record.
    const STItemInfo kept = m_item;
    m_item = other.m_item;
    m_item.attack = kept.attack;
    m_item.defence = kept.defence;
    m_item.titleValueId = kept.titleValueId;
    m_containerKind = other.m_containerKind;
    m_coolEnd = other.m_coolEnd;
    m_coolLength = other.m_coolLength;
    m_inUse = other.m_inUse;
}

const char* VUserInterfaceItem::GetIconUrl(int32_t variant) const
{
    // One buffer serves all slots, so a call on any slot overwrites the text an earlier call
    // returned.
    static std::string s_url;
    if (!m_scriptRow) return nullptr;
    const TableText* name = &m_scriptRow->iconName;
    // Variants count from 1: variant 1 takes texts[0], while 0, a negative number or one past the
    // end keeps the normal icon.
    if (variant > 0 && static_cast<size_t>(variant) <= m_scriptRow->texts.size())
        name = &m_scriptRow->texts[variant - 1];
    s_url = OS::Format("%s.png", WideToStdString(name->c_str()).c_str());
    return s_url.c_str();
}

void VUserInterfaceItem::BuildSlotData(int32_t filterKind, uint32_t filterId)
{
    // The cursor and filter rules read the item row unchecked, so they depend on this test.
    if (IsEmpty() || !m_itemRow || !m_classifyRow || !LocalPlayerView::Exists()) return;
    // The slot's marks are tested afterwards and replace this result: dragged wins over in use,
    // and in use over unavailable. An item in use that is also above the player's level therefore
    // shows kLimitInUse.
    int32_t limit = ApplyActionRules(LevelAndClassLimit(), filterKind, filterId);
    if (m_itemFlags & kItemDragged)
        limit = kLimitDragged;
    else if (m_inUse)
        limit = kLimitInUse;
    else if (m_available == 0)
        limit = kLimitUnavailable;
    SetLimitType(limit);
}

int32_t VUserInterfaceItem::LevelAndClassLimit() const
{
    if (!m_itemRow || !m_classifyRow || !LocalPlayerView::Exists()) return kLimitNone;
    const int32_t level = LocalPlayerView::Level();
    const int32_t classId = LocalPlayerView::ClassId();
    // These two item types are exempt from both the level and the class check.
    if (m_classifyRow->itemType == 28 || m_classifyRow->itemType == 25) return kLimitNone;
    const int32_t requiredClass = m_itemRow->classId;
    // A required class of 0 admits every class.
    const bool otherClass = requiredClass != 0 && requiredClass != classId;
    if (level < m_itemRow->requiredLevel) return otherClass ? kLimitLevelAndClass : kLimitLevel;
    // Classes 100 to 199 waive the class check, but only once the level is met. With required
    // class 150 and level 20, a class 3 player gets kLimitLevelAndClass at level 10 and no limit
    // at level 20.
    if (requiredClass >= 100 && requiredClass <= 199) return kLimitNone;
    return otherClass ? kLimitClass : kLimitNone;
}

int32_t VUserInterfaceItem::ApplyActionRules(int32_t limit, int32_t filterKind, uint32_t filterId) const
{
    const int32_t cursorType = UIManager::GetInstance().GetInputHandler().GetCursorType();
    // Cursor types 1 to 14 use only the cursor rule, and other types only the filter rule. A block
    // replaces the level or class limit; otherwise that limit passes through unchanged.
    const bool blocked = (cursorType >= 1 && cursorType <= 14) ? CursorRuleBlocks(cursorType, filterKind)
                                                               : FilterRuleBlocks(filterKind, filterId);
    return blocked ? kLimitNotTarget : limit;
}

bool VUserInterfaceItem::CursorRuleBlocks(int32_t cursorType, int32_t filterKind) const
{
    const tb_Item& row = *m_itemRow;
    // Cursor types work in pairs: 1 and 2 give case 1, 3 and 4 give case 2, and 13 and 14 reach
    // the default.
    switch ((cursorType + 1) / 2)
    {
    case 1: // disassemble
        return row.f52 == 0;
    case 2: // repair
        // Blocks an item already at full durability as well as a destroyed one.
        return row.maxDurability == m_item.durability || m_item.condition == kConditionDestroyed;
    case 3: // sell
    {
        // Sale kinds other than 1, 3, 6 and 7 are not blocked. Those four pass only under filter
        // kind 8, with a second sale price and without a positive period value of kind 4.
        const uint8_t saleKind = row.f17_19[0];
        if (saleKind != 1 && saleKind != 3 && saleKind != 6 && saleKind != 7) return false;
        if (filterKind != 8) return true;
        return row.secondSalePrice == 0 || (row.periodKind == 4 && row.periodValue > 0);
    }
    case 4: // seal
        return m_item.unsealCount == 0 || m_item.unsealState != 0;
    case 5: // restore
        return m_item.restoreCount == 0;
    case 6: // build-up
        return m_item.upgradeCount == 0;
    default: // synthesis
        // Only an item that has a record row can be used for synthesis.
        return GameTableManager::GetInstance()->FindAkashicRecords(static_cast<uint32_t>(m_item.itemId)) == nullptr;
    }
}

// True means the item is refused. Several cases negate a whole condition, so the part inside the
// brackets lists what an item needs to be accepted.
bool VUserInterfaceItem::FilterRuleBlocks(int32_t filterKind, uint32_t filterId) const
{
    const tb_Item& row = *m_itemRow;
    const tb_Item_Classify* classify = m_classifyRow;
    const bool destroyed = m_item.condition == kConditionDestroyed;
    const bool linkedBlocked = row.periodKind == 4 && row.periodValue > 0;
    // The grade range is the refused one: kind 4 turns away grades 4 to 6 and kind 5 grades 2 and
    // 3. Outside it, an item of use kind 52 must also match a nonzero filterId. Under kind 5,
    // grade 1 with linkedValue 70 passes for filterId 70 or 0, unless linkedBlocked is set.
    const auto gradeRule = [&](int32_t lowGrade, int32_t highGrade)
    {
        if (classify->useKind != 52) return true;
        if (row.grade >= lowGrade && row.grade <= highGrade) return true;
        return (filterId != 0 && filterId != row.linkedValue) || linkedBlocked;
    };
    switch (filterKind)
    {
    case 1:
    {
        const tb_Reinforce* reinforce =
            row.reinforceId ? GameTableManager::GetInstance()->FindReinforce(row.reinforceId) : nullptr;
        // A count maximum of 0 means no count limit; with a maximum of 5, a count of 5 is refused.
        return !reinforce || m_item.upgradeLevel >= reinforce->f2_4[0] || destroyed ||
               (m_item.upgradeCountMax > 0 && m_item.upgradeCount >= m_item.upgradeCountMax);
    }
    case 2:
        return row.f49_51[2] == 0 || destroyed;
    case 3:
        // Takes only destroyed items with restores left: if f65_66[1] is 3, a restore count of 2
        // passes and 3 does not.
        return !(destroyed && m_item.restoreCount < row.f65_66[1] && InInventoryTab(m_containerKind));
    case 4:
        return gradeRule(4, 6);
    case 5:
        return gradeRule(2, 3);
    case 6:
        return !(!destroyed && m_item.sealed != 0 && m_item.unsealCount < row.f65_66[0] && row.f11 != 2 &&
                 InInventoryTab(m_containerKind));
    case 7:
        return !(!destroyed && m_item.sealed != 1 && row.f11 != 2 && InInventoryTab(m_containerKind));
    case 8:
        return row.secondSalePrice == 0;
    case 9:
        // Needs a random option id and a filled first option, and leaves out use kind 51, the one
        // kind that case 11 accepts.
        return row.randomOptionId == 0 || m_item.options[0].kind == 0 || classify->useKind == 51;
    case 10:
        // Accepts grade 3 and up when at least one of the two main stats is nonzero.
        return row.grade < 3 || (row.mainStats[1] == 0 && row.mainStats[4] == 0);
    case 11:
        return !classify || classify->useKind != 51;
    case 12:
        // Accepts item type 16 of kind 3 unless f8 is 1; case 13 takes kind 4 of the same type.
        return !classify || classify->itemType != 16 || classify->kind != 3 || (classify->f8 == 1 && classify->kind == 3);
    case 13:
        return !classify || classify->itemType != 16 || classify->kind != 4;
    default:
        // An unlisted filter kind, 0 included, blocks nothing, so the level and class limit
        // stands.
        return false;
    }
}
