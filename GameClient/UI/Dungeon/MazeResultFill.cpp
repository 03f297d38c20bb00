// The maze result's fill: the reward boxes and their buttons, the points and bonuses, the district progress of
// the finished maze, the random bonus list, the hidden reward and the ranking lists.
#include "GameClient/UI/Dungeon/MazeResultDialog_cl.h"

#include <algorithm>

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/Manager/CSharePointManager.h"
#include "GameClient/Manager/WorldResourceHandler.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/ChatToCustomizeRecords.h"
#include "GameClient/Table/Records/CutsceneToLoadingRecords.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/Table/Records/MakeToModeRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "GameClient/UI/Tooltip/ToolTip_cl.h"
#include "Platform/OS/TextConvert.h"

namespace
{
// The limit BoundedText gets for the reward boxes' text; the lists build theirs through
// ResultListIconAndText without a limit.
constexpr size_t kResultItemTextLength = 63;
constexpr uint8_t kResultDailyMazeKind = 2;
constexpr uint16_t kResultPlaceText = 731;

// An item's icon path (narrow) and "<name> X <count>"; both empty without the item's rows.
struct ResultIconAndText
{
    std::string icon;
    std::u16string text;
};
// Goes from the item's row to its script row, which holds both the icon name and the item name. An
// item named "Ore" with count 3 gives "Ore X 3". The id is tested before the cast, since a
// negative one would turn into a huge unsigned id.
ResultIconAndText ResultItemIconAndText(int32_t itemId, int32_t count)
{
    const GameTableManager* tables = GameTableManager::GetInstance();
    const tb_Item* item = tables && itemId > 0 ? tables->GetItem(static_cast<uint32_t>(itemId)) : nullptr;
    const tb_item_script* script = item ? tables->Find<tb_item_script>(item->Item_Script_ID) : nullptr;
    if (!script) return {};
    return {OS::Utf16ToUtf8(script->iconName) + ".png",
            BoundedText(script->itemName + u" X " + DecimalText(count), kResultItemTextLength)};
}

// The wide form of the lists: the icon name with ".png" and the name, " X " and the count; false without rows.
bool ResultListIconAndText(int32_t itemId, int32_t count, std::u16string& icon, std::u16string& text)
{
    // The same two-step lookup as for the boxes, but the icon name stays UTF-16. On false neither
    // output has been written, so a caller must not use them.
    const GameTableManager* tables = GameTableManager::GetInstance();
    const tb_Item* item = tables && itemId > 0 ? tables->GetItem(static_cast<uint32_t>(itemId)) : nullptr;
    const tb_item_script* script = item ? tables->Find<tb_item_script>(item->Item_Script_ID) : nullptr;
    if (!script) return false;
    icon = script->iconName + u".png";
    text = script->itemName + u" X " + DecimalText(count);
    return true;
}

// Looks the id up before asking for the text, so an id without a row yields an empty string.
std::u16string ResultTextIfAny(uint16_t id)
{
    GameTableManager* tables = GameTableManager::GetInstance();
    return tables && tables->FindUIString(id) ? GetUIString(id) : std::u16string();
}
} // namespace

// Works on what SetMazeIds, SetResultData and SetSharePoints have stored, so those calls come
// first. The place, time, rank and progress part is left out when the gate portal id is 0. Of the
// steps here, SetConsiderationItems alone changes the dialog's own state, the enabled flags of the
// two options.
void MazeResultDialog_cl::FillResult()
{
    SetConsiderationItems();
    SetPoints();
    if (m_gatePortalId > 0) SetCondition();
    SetRandomBonusList();
    SetHiddenReward();
    HideHudForResult();
}

void MazeResultDialog_cl::SetConsiderationItems()
{
    const STMazeRewardInfo& r = m_reward;
    // An item and its count do not share a pair here. The base item's id is rewardValues[8] and
    // its count sits in rewardItems[0]; the first option's item id is in rewardItems[1] and its
    // count in rewardItems[2]. The other halves hold the first option's key: its id in
    // rewardItems[0].value and the number needed in rewardItems[1].shortValue. Reading a pair as
    // "item and its count" would mix up two rewards.
    const int32_t baseItem = r.rewardValues[8];
    const int32_t baseCount = r.rewardItems[0].shortValue;
    const int32_t firstReward = r.rewardItems[1].value;
    const int32_t firstRewardCount = r.rewardItems[2].shortValue;
    // An id or count of zero or less leaves icon and text empty, and the movie still gets both
    // arguments in their places.
    const ResultIconAndText base = baseItem > 0 && baseCount > 0 ? ResultItemIconAndText(baseItem, baseCount) : ResultIconAndText{};
    const ResultIconAndText first =
        firstReward > 0 && firstRewardCount > 0 ? ResultItemIconAndText(firstReward, firstRewardCount) : ResultIconAndText{};
    // Read from the manager at the time of the fill, while m_bonusFlag is the copy stored with the
    // result; that copy picks text 499 or 491.
    const uint8_t accountBonus = CSharePointManager::GetInstance().GetExtraEntryFlag();
    InvokeRoot("SetConsiderationItem",
               VScaleformValueArg{GetUIString(21004), GetUIString(49003), GetUIString(m_bonusFlag ? 499 : 491),
                                  base.icon, base.text, first.icon, first.text, GetUIString(492),
                                  static_cast<int32_t>(r.rewardItems[1].shortValue), GetUIString(494),
                                  static_cast<int32_t>(r.bonusEntries[0].shortValue), GetUIString(498),
                                  accountBonus != 0});
    // Both options start disabled and stay so without an inventory dialog. An option is enabled
    // when the bag holds at least the needed keys: with 2 needed, 1 gives false and 2 gives true.
    m_optionEnabled = {};
    if (const InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>())
    {
        if (firstReward > 0)
            m_optionEnabled[0] = inventory->GetItemCount(r.rewardItems[0].value) >= r.rewardItems[1].shortValue;
        if (HasBonusItem(r))
            m_optionEnabled[1] = inventory->GetItemCount(r.bonusEntries[0].value) >= r.bonusEntries[0].shortValue;
    }
    InvokeRoot("SetConsiderationButtonEnabled", VScaleformValueArg{m_optionEnabled[0], m_optionEnabled[1]});
}

void MazeResultDialog_cl::SetPoints() const
{
    const auto& v = m_reward.rewardValues;
    // The record's points 1 to 7 follow its third score.
    const auto point = [&v](size_t n) { return VScaleformValue(v[n]); };
    // The order of the points is that of the movie's arguments, not of the record, so 5 to 7 come
    // first and 3 stands before 2. Index 0 goes out with SetScore and index 8 is the base item's
    // id.
    InvokeRoot("SetMazePoint", VScaleformValueArg{GetUIString(495), GetUIString(470), point(5), point(6), point(7),
                                                  GetUIString(482), point(1), point(3), point(2), point(4)});
    InvokeRoot("SetMazeBonus", VScaleformValueArg{GetUIString(486), GetUIString(487), GetUIString(488),
                                                  GetUIString(485), false, false, m_bonusFlag != 0, false});
}

void MazeResultDialog_cl::SetCondition() const
{
    const GameTableManager* tables = GameTableManager::GetInstance();
    // Stays 0 when the portal has no row, and an empty name is then sent. The maze kind decides
    // which table the portal id belongs to, so the id alone is not enough to find the name.
    uint16_t nameId = 0;
    if (WorldResourceHandler::GetInstance().GetMazeKind() == kResultDailyMazeKind)
    {
        if (const tb_DailyMaze_Portal* daily = tables->Find<tb_DailyMaze_Portal>(m_gatePortalId))
            nameId = daily->NameTextId();
    }
    else if (const tb_Maze_Portal* portal = tables->Find<tb_Maze_Portal>(m_gatePortalId))
    {
        nameId = portal->nameTextId;
    }
    InvokeRoot("SetConditionText",
               VScaleformValueArg{ResultTextIfAny(471), nameId != 0 ? GetUIString(nameId) : std::u16string(), GetUIString(7003)});
    // Below one hour the text takes two values: 0 h 12 min 5 s fills 473 with "12" and "5". From
    // one hour on, 472 takes three, as in "1", "2" and "5".
    const std::u16string clearTime =
        m_hours < 1 ? FormatUIString(473, {DecimalText(m_minutes), DecimalText(m_seconds)})
                    : FormatUIString(472, {DecimalText(m_hours), DecimalText(m_minutes), DecimalText(m_seconds)});
    InvokeRoot("SetScore", VScaleformValueArg{m_reward.values[0], m_reward.values[1], clearTime, m_difficultyName,
                                              m_reward.rewardValues[0]});
    InvokeRoot("SetRank", VScaleformValueArg{static_cast<int32_t>(m_reward.resultKind)});
    const tb_Maze_Info* maze = m_mazeId >= 1 ? tables->GetMazeInfo(m_mazeId) : nullptr;
    const int32_t progressGroup = maze ? maze->ClearGroup() : 0;
    const CSharePointManager& sharePoints = CSharePointManager::GetInstance();
    double percentBefore = 0.0;
    double percentAfter = 0.0;
    int32_t stepBefore = 0;
    int32_t stepAfter = 0;
    // Both point totals are run through the same entry, so the gauge can move from the old state
    // to the new. Without an entry for the maze's group all four values stay 0 and are still sent.
    // With a last step of 5, a computed step of 6 is sent as 5.
    if (const CSharePointManager::MazeSharePoint* entry = sharePoints.FindRewardEntry(progressGroup))
    {
        const CSharePointManager::Step before = sharePoints.CalcStep(entry->sharePointId, m_previousSharePoints);
        const CSharePointManager::Step after = sharePoints.CalcStep(entry->sharePointId, m_sharePoints);
        percentBefore = before.percent;
        percentAfter = after.percent;
        // The gauge never shows a step past the progress's last.
        stepBefore = std::min(before.step, after.lastStep);
        stepAfter = std::min(after.step, after.lastStep);
    }
    InvokeRoot("SetConditionGage", VScaleformValueArg{percentBefore, percentAfter, stepBefore, stepAfter});
}

void MazeResultDialog_cl::SetRandomBonusList() const
{
    if (!HasBonusItem(m_reward) || !GetInGamePanel()) return;
    std::vector<std::u16string> icons;
    std::vector<std::u16string> texts;
    // Starts behind the key and the won item, so only the box's possible contents are listed.
    for (size_t k = kFirstBonusEntry; k < m_reward.bonusEntries.size(); ++k)
    {
        const STIntShortPair& entry = m_reward.bonusEntries[k];
        std::u16string icon;
        std::u16string text;
        // A skipped entry adds to neither list, so icon and text keep matching by index.
        if (entry.value <= 0 || !ResultListIconAndText(entry.value, entry.shortValue, icon, text)) continue;
        icons.push_back(std::move(icon));
        texts.push_back(std::move(text));
    }
    InvokeRoot("SetRandomBonusItemList",
               VScaleformValueArg{ToolTip_cl::MakeTextArray(icons), ToolTip_cl::MakeTextArray(texts)});
}

void MazeResultDialog_cl::SetHiddenReward() const
{
    const int32_t hiddenItem = m_reward.rewardItems[2].value;
    std::u16string icon;
    std::u16string text;
    // The pair's count belongs to the first option's item, so 0 is passed here; only the icon is
    // used, and the text is dropped.
    if (hiddenItem <= 0 || !ResultListIconAndText(hiddenItem, 0, icon, text)) return;
    InvokeRoot("SetHiddenQuestItem",
               VScaleformValueArg{GetUIString(49914), GetUIString(m_reward.rewardFlag == 1 ? 49916 : 49915), icon});
}

// Expects lists already numbered by Rank; a line still at -1 matches no place and is not drawn.
void MazeResultDialog_cl::ShowRanks(const std::vector<MemberResult>& results, bool needsLocalPlayer) const
{
    GameTableManager* tables = GameTableManager::GetInstance();
    CObjectMng* objects = CObjectMng::GetInstance();
    if (!HasFlashRoot() || results.empty() || !tables || !tables->FindUIString(kResultPlaceText) || !objects) return;
    const uint32_t ownId = objects->GetMyPlayerID();
    if (needsLocalPlayer && ownId == UINT32_MAX) return;
    const auto count = static_cast<int32_t>(results.size());
    int32_t localPlace = 0;
    // Sends the lines by ascending place without sorting the stored list: ranks 2, 0, 1 go out as
    // the second, third and first entry.
    for (int32_t place = 0; place < count; ++place)
        for (const MemberResult& result : results)
        {
            if (result.rank != place) continue;
            const CPlayer* character = objects->GetPlayer(result.objectId);
            // A member whose character is not found gets no line, but its place is not given to
            // the next one and the count still includes it.
            if (!character) continue;
            if (result.objectId == ownId) localPlace = place;
            const tb_ClassSelect_Info* info = tables->Find<tb_ClassSelect_Info>(character->GetClassId());
            // The movie gets the place from 0 as an index, while the visible text counts from 1:
            // place 0 reads as 1.
            InvokeRoot("SetPartyRank",
                       VScaleformValueArg{place, result.value, FormatUIString(kResultPlaceText, {DecimalText(place + 1)}),
                                          info ? GetUIString(info->nameTextId) : std::u16string(), result.name, count});
        }
    InvokeRoot("SelectedPartyRank", VScaleformValueArg{localPlace, count});
}
