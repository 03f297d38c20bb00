#include "GameClient/UI/Dungeon/MazeResultDialog_cl.h"

#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Framework/IUISoundPlayer.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/OS/TextConvert.h"
#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"

#include <algorithm>

namespace
{
// A reward box's price: its key item and how many of them.
struct Option
{
    int32_t keyItem = 0;
    int32_t keyCount = 0;
};

// The reward record as the message carries it: after the nine values, three pairs hold the base reward's count
// with the first option's key item, the key count with the first option's reward item, and the reward count
// with the hidden reward's item; the last nine pairs are the second option's key, its won item and the seven
// entries of the bonus box.
Option FirstOptionKey(const STMazeRewardInfo& reward)
{
    return {reward.rewardItems[0].value, reward.rewardItems[1].shortValue};
}

Option SecondOptionKey(const STMazeRewardInfo& reward)
{
    return {reward.bonusEntries[0].value, reward.bonusEntries[0].shortValue};
}

// The purchase answer that shows the bought reward.
constexpr uint8_t kRewardShown = 1;

bool HasFirstOptionReward(const STMazeRewardInfo& reward)
{
    return reward.rewardItems[1].value > 0 && reward.rewardItems[2].shortValue > 0;
}

constexpr size_t kFirstBonusEntry = 2;
bool HasBonusItem(const STMazeRewardInfo& reward)
{
    return std::any_of(reward.bonusEntries.begin() + kFirstBonusEntry, reward.bonusEntries.end(),
                       [](const STIntShortPair& entry) { return entry.value > 0; });
}
} // namespace

const MovieCallbackRows<MazeResultDialog_cl> MazeResultDialog_cl::kCallbacks = {
    {"onClickBuyItem", 1, &MazeResultDialog_cl::OnClickBuyItem},
    {"onClickCloseBtn", MovieCallback<MazeResultDialog_cl>::kAnyArgs, &MazeResultDialog_cl::_OnClickCloseBtn},
};

void MazeResultDialog_cl::SetMazeIds(uint16_t gatePortalId, uint16_t mazeId)
{
    m_gatePortalId = gatePortalId;
    m_mazeId = mazeId;
}

void MazeResultDialog_cl::SetResultData(const STMazeRewardInfo* reward, int32_t hours, int32_t minutes,
                                        int32_t seconds, const std::u16string& difficultyName)
{
    if (!reward) return;
    m_reward = *reward;
    m_hours = hours;
    m_minutes = minutes;
    m_seconds = seconds;
    m_difficultyName = difficultyName.substr(0, kDifficultyNameLimit);
    m_purchasePending = false;
}

void MazeResultDialog_cl::ShowRewardItem(uint8_t result)
{
    m_purchasePending = false;
    if (result != kRewardShown) return;
    const int32_t itemId = m_reward.rewardItems[1].value;
    const GameTableManager* tables = GameTableManager::GetInstance();
    const tb_Item* row = tables ? tables->GetItem(static_cast<uint32_t>(itemId)) : nullptr;
    const tb_item_script* script = row ? tables->Find<tb_item_script>(row->Item_Script_ID) : nullptr;
    if (!script)
    {
        CDebugLog::GetInstance()->ShowLog(2, "MazeResultDialog_cl::ShowRewardItem: no item %d", itemId);
        return;
    }
    m_shownRewardIcon = script->iconName + u".png";
    m_shownRewardText = script->itemName + u" X " + DecimalText(m_reward.rewardItems[2].shortValue);
    InvokeRoot("ShowRewardItem", VScaleformValueArg{VScaleformValue(m_shownRewardIcon), VScaleformValue(m_shownRewardText)});
    CDebugLog::GetInstance()->ShowLog(2, "MazeResultDialog_cl::ShowRewardItem(%s)",
                                      OS::Utf16ToUtf8(m_shownRewardText).c_str());
}

void MazeResultDialog_cl::SetPartyResult(MemberResult result)
{
    if (m_partyResults.size() < kPartyResultLimit) m_partyResults.push_back(std::move(result));
}

void MazeResultDialog_cl::SetForceResult(MemberResult result)
{
    if (m_forceResults.size() < kForceResultLimit) m_forceResults.push_back(std::move(result));
}

void MazeResultDialog_cl::Rank(std::vector<MemberResult>& results)
{
    std::vector<MemberResult*> order;
    for (MemberResult& result : results)
        order.push_back(&result);
    std::stable_sort(order.begin(), order.end(),
                     [](const MemberResult* a, const MemberResult* b) { return a->score > b->score; });
    for (size_t i = 0; i < order.size(); ++i)
        order[i]->rank = static_cast<int32_t>(i);
}

void MazeResultDialog_cl::DeleteResult()
{
    if (!IsOpen()) return;
    InvokeMovie(kRootClip, "SetResultDelete", VScaleformValueArg());
}

void MazeResultDialog_cl::CloseMazeResultUI()
{
    if (CObjectMng* objects = CObjectMng::GetInstance(); objects && objects->GetMyPlayer())
        objects->GetMyPlayer()->EndWinPose();
    // The panel closes it, so that its cursor mode goes with it.
    if (InGamePanel_cl* panel = GetInGamePanel(); panel && IsOpen()) panel->Toggle(kDialogType, nullptr);
    m_gatePortalId = 0;
    m_mazeId = 0;
    m_hours = m_minutes = m_seconds = 0;
    m_purchasePending = false;
    if (m_closedHandler) m_closedHandler();
}

void MazeResultDialog_cl::OnClickBuyItem(const VOnExternalInterfaceCall& call)
{
    const int32_t option = call.Arg(0).GetInt();
    if (m_purchasePending) return;
    const bool first = option == kFirstOption;
    if (first ? !HasFirstOptionReward(m_reward) : !HasBonusItem(m_reward)) return;
    const InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    if (!inventory) return;
    if (IUISoundPlayer* sound = IUISoundPlayer::Get()) sound->PlayButtonSound(first ? "Cash_Key_Use" : "Cash_Key_Use_2", 4);
    const Option used = first ? FirstOptionKey(m_reward) : SecondOptionKey(m_reward);
    const Option other = first ? SecondOptionKey(m_reward) : FirstOptionKey(m_reward);
    // The keys left after this purchase decide whether the other box can still be bought.
    const bool otherStillAffordable = inventory->GetItemCount(used.keyItem) - used.keyCount >= other.keyCount;
    const size_t otherIndex = first ? 1 : 0;
    m_optionEnabled[otherIndex] = m_optionEnabled[otherIndex] && otherStillAffordable;
    m_optionEnabled[first ? 0 : 1] = false;
    InvokeRoot("SetConsiderationButtonEnabled", VScaleformValueArg{m_optionEnabled[0], m_optionEnabled[1]});
    m_purchasePending = true;
    CPacketParser::ClientSocket().send_eSUB_CMD_ITEM_MAZE_REWARD_ITEM(static_cast<uint8_t>(option));
}
