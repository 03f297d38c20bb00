// The share-point page: the district and maze rows the share-point manager gives, their claims, the reward
// pop-up of a share entry's five steps with its item tooltips, and the Enter key that confirms the pop-up.
#include "GameClient/UI/Character/AchievementDialog_cl.h"

#include "GameClient/Manager/CSharePointManager.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/CutsceneToLoadingRecords.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"
#include "Platform/UIRuntime/VScaleformMovieInstance.h"
#include "Platform/UIRuntime/VScaleformValueArg.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace
{
// These two values go into the claim request unchanged as its kind, so they are part of the
// protocol with the server and cannot be renumbered on this side alone.
constexpr int32_t kDistrictClaim = 0;
constexpr int32_t kMazeClaim = 1;
constexpr uint16_t kPopupTitleText = 49339;
constexpr uint16_t kPopupStepText = 49340;
// Reward kinds other than these two give an empty step in the pop-up.
constexpr uint8_t kItemRewardKind = 1;
constexpr uint8_t kQuestRewardKind = 2;

// Returns an unset value when there is no panel or movie. The two methods that add rows test
// HasPanelMovie first, so they have a real object to fill.
VScaleformValue NewShareObject()
{
    VScaleformValue object;
    InGamePanel_cl* panel = GetInGamePanel();
    if (VScaleformMovieInstance* movie = panel ? panel->GetMovieInstance() : nullptr) movie->CreateObject(object);
    return object;
}

bool HasPanelMovie()
{
    InGamePanel_cl* panel = GetInGamePanel();
    return panel && panel->GetMovieInstance();
}

// The pop-up's five values of one step: icon, grade frame, step text, count and item id; empty without an item
// to show.
void AppendStepValues(const tb_DS_Point& row, size_t step, std::vector<VScaleformValue>& values)
{
    // Writes five placeholders instead of nothing. The movie receives one flat argument list, so a
    // step that added fewer values would shift those of the steps after it.
    const auto empty = [&values]
    {
        values.insert(values.end(), {VScaleformValue(std::u16string{}), VScaleformValue(std::u16string{}),
                                     VScaleformValue(std::u16string{}), VScaleformValue(0), VScaleformValue(0)});
    };
    const uint32_t rewardId = row.rewardIds[step];
    const uint8_t kind = row.rewardKinds[step];
    if (rewardId == 0 || (kind != kItemRewardKind && kind != kQuestRewardKind)) return empty();
    // Passing false makes a quest reward without an item for the player's class resolve to 0,
    // which ends as an empty step. The achievement list passes true and keeps the raw id instead.
    const uint32_t itemId = AchievementDialog_cl::ResolveRewardItem(kind, rewardId, false);
    GameTableManager* tables = GameTableManager::GetInstance();
    const tb_Item* item = itemId != 0 ? tables->GetItem(itemId) : nullptr;
    const tb_item_script* script = item ? tables->FindItemScript(item->Item_Script_ID) : nullptr;
    // Covers an id of 0, an item without a record and an item without a script row in one test, so
    // nothing below reads a null pointer.
    if (!script) return empty();
    // Steps count from 0 in the table and from 1 in the text, so the first one is labelled with 1.
    // The item id goes last and is the argument a tooltip lookup needs.
    values.insert(values.end(),
                  {VScaleformValue(std::u16string(script->iconName) + u".png"),
                   VScaleformValue(GetSlotMaskIconPath(item->grade)),
                   VScaleformValue(FormatUIStringNumber(kPopupStepText, static_cast<int32_t>(step) + 1)),
                   VScaleformValue(static_cast<int32_t>(row.rewardCounts[step])),
                   VScaleformValue(static_cast<int32_t>(itemId))});
}
} // namespace

// Clears what the movie shows; the two bound share arrays are not emptied by this call.
void AchievementDialog_cl::ClearShareList() const
{
    InvokeMovie(kShareListClip, "ClearList", VScaleformValueArg{});
}

// Appends one row to the bound main list without searching for the same id. The movie is not told
// until UpdateShareLists, so a batch of rows costs one redraw.
void AchievementDialog_cl::AddShareMainEntry(const ShareMainEntry& entry) const
{
    if (GetMovieValue(kShareListClip).IsUndefined() || !HasPanelMovie()) return;
    VScaleformValue row = NewShareObject();
    row.SetMember("strSeason", VScaleformValue(entry.season));
    row.SetMember("strName", VScaleformValue(entry.name));
    row.SetMember("nProgress", VScaleformValue(entry.progress));
    row.SetMember("nBtnIndex", VScaleformValue(entry.buttonState));
    row.SetMember("nId", VScaleformValue(entry.sharePointId));
    row.SetMember("strProgress", VScaleformValue(entry.progressText));
    if (m_shareMainList.IsArray()) m_shareMainList.PushBack(row);
}

void AchievementDialog_cl::AddShareSubEntry(const ShareSubEntry& entry) const
{
    if (GetMovieValue(kShareListClip).IsUndefined() || !HasPanelMovie()) return;
    VScaleformValue row = NewShareObject();
    row.SetMember("nIndex", VScaleformValue(entry.districtIndex));
    row.SetMember("strName", VScaleformValue(entry.name));
    // A step past the end is shown as the last one: step 6 of 5 gives level 5.
    row.SetMember("nLevel", VScaleformValue(std::min(entry.step, entry.stepCount)));
    // The movie reads the percentage from two members, so both have to be set from the same value.
    row.SetMember("nPer", VScaleformValue(entry.percent));
    row.SetMember("nProgress", VScaleformValue(entry.percent));
    row.SetMember("nBtnIndex", VScaleformValue(entry.buttonState));
    row.SetMember("nId", VScaleformValue(entry.sharePointId));
    row.SetMember("strProgress", VScaleformValue(entry.percentText));
    if (m_shareSubList.IsArray()) m_shareSubList.PushBack(row);
}

// Call after a batch of added rows; the methods that add them only push into the arrays. Changes
// to a single row go through the Change methods and do not need this.
void AchievementDialog_cl::UpdateShareLists() const
{
    InvokeMovie(kShareListClip, "UpdateMainList", VScaleformValueArg{});
    InvokeMovie(kShareListClip, "UpdateSubList", VScaleformValueArg{});
}

// Edits a shown row through the movie by its share-point id, without touching the bound array. The
// values are positional, so the order here has to match the movie's function.
void AchievementDialog_cl::ChangeShareMainEntry(const ShareMainEntry& entry) const
{
    InvokeMovie(kShareListClip, "SelectedChangeMainList",
                VScaleformValueArg{VScaleformValue(entry.season), VScaleformValue(entry.name),
                                   VScaleformValue(entry.progress), VScaleformValue(entry.buttonState),
                                   VScaleformValue(entry.sharePointId), VScaleformValue(entry.progressText)});
}

// Sends seven values to the share clip's "SelectedChangeList". The achievement clip has a function
// of the same name that takes four, so the two calls are not interchangeable. The second text is
// sent here but is not part of a newly added row.
void AchievementDialog_cl::ChangeShareSubEntry(const ShareSubEntry& entry) const
{
    InvokeMovie(kShareListClip, "SelectedChangeList",
                VScaleformValueArg{VScaleformValue(entry.name), VScaleformValue(entry.secondText),
                                   VScaleformValue(std::min(entry.step, entry.stepCount)),
                                   VScaleformValue(entry.percent), VScaleformValue(entry.percentText),
                                   VScaleformValue(entry.buttonState), VScaleformValue(entry.sharePointId)});
}

// Only a share entry the manager holds is claimed; the reply updates its row.
void AchievementDialog_cl::ClaimShareReward(int32_t kind, const VOnExternalInterfaceCall& call) const
{
    const int32_t sharePointId = call.Arg(0).GetInt();
    // Stops ids the manager does not know before a packet is sent. No row is changed here, so the
    // page keeps its old state until the reply.
    if (!CSharePointManager::GetInstance().HasSharePoint(sharePointId)) return;
    CPacketParser::GetInstance().GetSocket().send_eSUB_CMD_CHARACTER_GET_REWARD_SHARE_POINT(kind, sharePointId);
}

void AchievementDialog_cl::OnClickShareDistrict(const VOnExternalInterfaceCall& call)
{
    ClaimShareReward(kDistrictClaim, call);
}

void AchievementDialog_cl::OnClickShareMaze(const VOnExternalInterfaceCall& call)
{
    ClaimShareReward(kMazeClaim, call);
}

void AchievementDialog_cl::OnShareRewardClick(const VOnExternalInterfaceCall& call)
{
    ShowShareRewardPopup(static_cast<uint16_t>(call.Arg(0).GetInt()));
}

// Always 26 values: the title, then five per step.
void AchievementDialog_cl::ShowShareRewardPopup(uint16_t sharePointId) const
{
    const tb_DS_Point* row = GameTableManager::GetInstance()->GetDSPoint(sharePointId);
    // Checks the row and the root clip before any values are built; if either is missing, the
    // pop-up keeps its previous state.
    if (!row || GetMovieValue(kRootClip).IsUndefined()) return;
    const std::u16string name = GetUIString(row->nameTextId);
    // The title must be the first value, as the steps are appended behind it: 1 + 5 steps * 5
    // values = 26.
    std::vector<VScaleformValue> values{VScaleformValue(FormatUIStringText(kPopupTitleText, name.c_str()))};
    for (size_t step = 0; step < row->rewardIds.size(); ++step)
        AppendStepValues(*row, step, values);
    // The contents are sent before the pop-up is made visible, so it does not appear with the
    // previous entry's rewards. The vector is moved from and must not be used afterwards.
    InvokeRoot("SetRewardPopup", VScaleformValueArg(std::move(values)));
    InvokeRoot("SetRewardPopupVisible", VScaleformValueArg{VScaleformValue(true)});
}

void AchievementDialog_cl::OnOverRewardItem(const VOnExternalInterfaceCall& call)
{
    // The callback is registered for any number of arguments, so the count is checked here before
    // the first one is read.
    if (call.m_iArgCount < 1) return;
    const tb_Item* item = GameTableManager::GetInstance()->GetItem(call.Arg(0).GetUInt());
    if (!item) return;
    // Set only once an item is found and cleared by OnOutRewardItem, so the flag follows the hover
    // over a real reward.
    SetRuntimeFlags(GetRuntimeFlags() | kRuntimeRewardItemHovered);
    OpenToolTip(*item, nullptr, nullptr, nullptr, nullptr, 0);
}

void AchievementDialog_cl::OnOutRewardItem(const VOnExternalInterfaceCall&)
{
    SetRuntimeFlags(GetRuntimeFlags() & ~kRuntimeRewardItemHovered);
    CloseToolTip();
}

// Taken only while the reward pop-up shows.
bool AchievementDialog_cl::OnEnterEvent()
{
    if (!IsOpen()) return false;
    // Visibility is read from the movie rather than kept in a member, so the answer stays right
    // when the movie hides the pop-up by itself. The type is checked first, because the member may
    // be missing or not a boolean.
    VScaleformValue visible;
    const VScaleformValue root = GetMovieValue(kRootClip);
    if (!root.GetMember("RewardPopUp.visible", visible) || !visible.IsBool() || !visible.GetBool()) return false;
    // Hands the confirmation to the movie, as its own OK button would; no claim is sent from this
    // method.
    InvokeRoot("DispatchRewardOkEvent");
    return true;
}
