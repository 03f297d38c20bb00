/*
 * Lets the player register an attack or defence support orb at an NPC, follow its running time and
 * collect the reward when it is ready. The registration itself lives in the companion store, and
 * the window draws from there. Opening the window asks the server for the current state;
 * OnSupportInfo stores the answer and sets the orb line, the buttons and the information text.
 * Clicks send a request only after a confirmation, and the replies to register and reward ask for
 * the state again instead of changing it locally. Running times are judged by a clock that must be
 * supplied through SetServerClock.
 */
#include "GameClient/UI/Helper/HelperRegisterDialog_cl.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/World/CNpc.h"
#include "GameClient/Manager/CHelperDatacontroller.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Network/Records/HelperRecords.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/CutsceneToLoadingRecords.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/Framework/IUISoundPlayer.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "GameClient/UI/Tooltip/ToolTip_cl.h"
#include "Platform/OS/Clock.h"
#include "Platform/OS/TextConvert.h"
#include "Platform/UIRuntime/VScaleformValueArg.h"

namespace
{
constexpr const char* kRewardSound = "Button_Reward";
constexpr int32_t kRewardSoundKind = 4;
// The order is that of the arguments to SetText, so entries must not be rearranged without
// changing the movie.
constexpr uint16_t kRegisterTexts[] = {21516, 21517, 21518, 21519, 21520, 21515, 21523, 21540};
constexpr uint16_t kRegisterOpenText = 21547;
constexpr uint16_t kRegisterClosedText = 21549;
constexpr uint16_t kAttackOrbValueText = 21524;
constexpr uint16_t kDefenceOrbValueText = 21525;
constexpr uint16_t kOrbRunsUntilText = 21526;
constexpr uint16_t kOrbRewardReadyText = 21527;
constexpr uint16_t kOrbEndedText = 21528;
constexpr uint16_t kOrbEndDateText = 2219;
constexpr uint16_t kNoRewardRoomLine = 21552;
constexpr uint16_t kRegisterOkText = 1;
constexpr uint32_t kRegisterAttackOrbItem = 379910101;
constexpr uint32_t kRegisterDefenceOrbItem = 379910102;
constexpr uint8_t kHelperRewardRow = 1;
constexpr int32_t kSupportChatChannel = 7;
constexpr int32_t kSupportChatColour = 4;
constexpr const char* kRegisterWindowSound = "Window_Normal";

// Kept as a static inside the function, so it exists from the first use on, whatever order other
// statics are initialised in. It is empty until SetServerClock fills it.
std::function<int64_t()>& RegisterServerClock()
{
    static std::function<int64_t()> clock;
    return clock;
}

int64_t RegisterNow()
{
    // Calling an empty std::function would throw, hence the test. With time 0, an orb that has an
    // end time counts as still running.
    return RegisterServerClock() ? RegisterServerClock()() : 0;
}

// Refers to the store's record, so after SetSupportInfo the next call already sees the new
// registration.
const CHelperDatacontroller::HelperSupportInfo& OwnRegistration()
{
    return CHelperDatacontroller::GetInstance().GetSupportInfo();
}

CQMSocket& RegisterSocket()
{
    return CPacketParser::GetInstance().GetSocket();
}

std::u16string RegisterNumber(int64_t value)
{
    return OS::Utf8ToUtf16(std::to_string(value));
}

// Nothing runs: no orb, or one whose end has passed (or was never set) and whose reward is not ready.
bool MayRegister(const CHelperDatacontroller::HelperSupportInfo& info, int64_t now)
{
    // With an unready orb ending at 1000, registering is still refused at 1000 and allowed from
    // 1001. A ready reward blocks it however late it is, until the reward has been collected.
    return info.state == 0 || (!info.rewardReady && (info.endTime == 0 || info.endTime < now));
}

std::u16string OrbEndText(int64_t endTime)
{
    OS::SystemTime local;
    const bool known = OS::TryToLocalTime(endTime, local);
    // If the time can't be converted, the fallbacks are shown instead of the fields of local: 0
    // for the date parts and -1 for hour and minute.
    const auto part = [known](int64_t value, int64_t fallback) { return RegisterNumber(known ? value : fallback); };
    return GetUIString(kOrbRunsUntilText) +
           FormatUIString(kOrbEndDateText, {part(local.year, 0), part(local.month, 0), part(local.day, 0),
                                            part(local.hour, -1), part(local.minute, -1)});
}

// The inventory kind a reward item goes to, by its classify tab; -1 for none counted.
int32_t RewardKindOf(uint8_t tab)
{
    // HasRewardRoom counts exactly the kinds 2, 4 and 13. A new result added here needs an entry
    // there too, or items of that kind are left out of the room check.
    switch (tab)
    {
    case 0: return 2;
    case 2: return 4;
    case 13: return 13;
    default: return -1;
    }
}
} // namespace

// The strings are the names the movie calls, so their spelling has to stay as it is, even where it
// is unusual.
const MovieCallbackRows<HelperRegisterDialog_cl> HelperRegisterDialog_cl::kCallbacks = {
    {"onClickRegisterAttackOrb", MovieCallback<HelperRegisterDialog_cl>::kAnyArgs,
     &HelperRegisterDialog_cl::OnClickRegisterAttackOrb},
    {"onClickRegisterDeffenceOrb", MovieCallback<HelperRegisterDialog_cl>::kAnyArgs,
     &HelperRegisterDialog_cl::OnClickRegisterDeffenceOrb},
    {"onClickHelperRegisterReward", MovieCallback<HelperRegisterDialog_cl>::kAnyArgs,
     &HelperRegisterDialog_cl::OnClickHelperRegisterReward},
};

void HelperRegisterDialog_cl::SetServerClock(std::function<int64_t()> clock)
{
    RegisterServerClock() = std::move(clock);
}

void HelperRegisterDialog_cl::Open(VTypedObject* arg)
{
    UIObjectOf::Open(arg);
    // The argument may be null or something other than an NPC; the cast then gives null and the
    // window opens without marking one.
    if (CNpc* npc = dynamic_cast<CNpc*>(arg))
    {
        npc->SetServiceType(kDialogType);
        m_npcObjectId = npc->GetID();
    }
    // The fixed labels and the tooltip are set at the first opening only; the flag keeps later
    // openings from repeating the work.
    if (!(GetRuntimeFlags() & kRuntimeFirstOpenDone))
    {
        if (InGamePanel_cl* panel = GetInGamePanel()) SetToolTip(panel->Find<ToolTip_cl>());
        SetRuntimeFlags(GetRuntimeFlags() | kRuntimeFirstOpenDone);
        std::vector<VScaleformValue> texts;
        for (uint16_t textId : kRegisterTexts) texts.emplace_back(GetUIString(textId));
        InvokeRoot("SetText", VScaleformValueArg(std::move(texts)));
    }
    // Sent at every opening, because the orb line and the buttons are set only when the reply
    // reaches OnSupportInfo.
    RegisterSocket().send_eSUB_CMD_HELPER_SUPPORT_INFO();
    if (IUISoundPlayer* sound = IUISoundPlayer::Get()) sound->PlayButtonSound(kRegisterWindowSound, 2);
}

// The NPC may have left the world while the window was open: it is looked up by its id, and a gone one is skipped.
void HelperRegisterDialog_cl::Close()
{
    UIObjectOf::Close();
    const CObjectMng* objects = CObjectMng::GetInstance();
    if (CNpc* npc = objects && m_npcObjectId != 0 ? objects->GetNpc(m_npcObjectId) : nullptr) npc->ClearServiceMark();
    if (IUISoundPlayer* sound = IUISoundPlayer::Get()) sound->PlayButtonSound(kRegisterWindowSound, 3);
}

int32_t HelperRegisterDialog_cl::GetSupportState() const
{
    return OwnRegistration().state;
}

void HelperRegisterDialog_cl::OnSupportInfo(const STHelperSupportInfo& info)
{
    // Has to come first: everything below reads the registration back from the store, not from the
    // message.
    CHelperDatacontroller::GetInstance().SetSupportInfo(&info);
    RefreshOrbInfo();
    // One result drives both the register button and the information text, so they can't
    // contradict each other. While an unready orb runs, both buttons are off; once its reward is
    // ready, only the reward button is on.
    const bool may = MayRegister(OwnRegistration(), RegisterNow());
    InvokeRoot("SetEnableRegisterOrbButton", VScaleformValueArg{may});
    InvokeRoot("SetEnableRewardButton", VScaleformValueArg{OwnRegistration().rewardReady});
    InvokeRoot("SetInfomationText",
               VScaleformValueArg{VScaleformValue(GetUIString(may ? kRegisterOpenText : kRegisterClosedText))});
}

void HelperRegisterDialog_cl::RefreshOrbInfo() const
{
    const CHelperDatacontroller::HelperSupportInfo& info = OwnRegistration();
    // Without a registered orb the movie gets the call with no arguments instead of empty texts.
    if (info.state == 0)
    {
        InvokeRoot("SetOrbInfo");
        return;
    }
    GameTableManager* tables = GameTableManager::GetInstance();
    // State 1 is the attack orb and every other non-zero state is shown as the defence orb. The
    // value text further down makes the same distinction.
    const tb_Item* item = tables ? tables->GetItem(info.state == 1 ? kRegisterAttackOrbItem : kRegisterDefenceOrbItem)
                                 : nullptr;
    const tb_item_script* script = item ? tables->FindItemScript(item->Item_Script_ID) : nullptr;
    // The extension is added only when a script row was found, so a missing row gives an empty
    // icon name and not a bare ".png".
    const std::u16string icon = script ? std::u16string(script->iconName) + u".png" : std::u16string();
    const std::u16string name = script ? std::u16string(script->itemName) : std::u16string();
    const std::u16string value = FormatUIString(info.state == 1 ? kAttackOrbValueText : kDefenceOrbValueText,
                                                {RegisterNumber(static_cast<int64_t>(info.value))});
    const int64_t now = RegisterNow();
    std::u16string text;
    // Taking now as 1000: an unready orb that ended at 900 shows the ended text, a ready one that
    // ended at 900 shows the reward text, and one ending at 1200 shows its end date. An unready
    // orb ending exactly at 1000 still shows the date.
    if (!info.rewardReady && (info.endTime == 0 || info.endTime < now))
        text = GetUIString(kOrbEndedText);
    else if (info.rewardReady && now >= info.endTime)
        text = GetUIString(kOrbRewardReadyText);
    else
        text = OrbEndText(info.endTime);
    // The last value tells the movie whether the end still lies in the future, independently of
    // the text chosen above.
    InvokeRoot("SetOrbInfo", VScaleformValueArg{VScaleformValue(icon), VScaleformValue(name), VScaleformValue(value),
                                                VScaleformValue(text), VScaleformValue(info.endTime > now)});
}

void HelperRegisterDialog_cl::OnSupportRegister()
{
    // Nothing is drawn from the confirmation itself; the new registration arrives with the answer
    // to this request.
    RegisterSocket().send_eSUB_CMD_HELPER_SUPPORT_INFO();
}

void HelperRegisterDialog_cl::OnSupportReward()
{
    // Asking again brings the state after the reward, which also updates the two buttons.
    RegisterSocket().send_eSUB_CMD_HELPER_SUPPORT_INFO();
    if (IUISoundPlayer* sound = IUISoundPlayer::Get()) sound->PlayActSound(kRewardSound, kRewardSoundKind);
}

// Opens the confirmation for one orb kind, with the box id doubling as the id of its text. It does
// nothing while a reward is waiting, so that must be collected before another orb is registered.
void HelperRegisterDialog_cl::AskToRegister(uint16_t boxId, uint8_t orbKind) const
{
    MessageBoxDialog_cl* box = GetMessageBox();
    if (OwnRegistration().rewardReady || !box) return;
    const std::u16string ok = GetUIString(kRegisterOkText);
    box->OpenMessageBox({.text = GetUIString(boxId),
                         .boxId = boxId,
                         .callback =
                             [orbKind](int32_t button)
                         {
                             // Runs later, when the player answers, so it captures only the orb
                             // kind by value and doesn't depend on the dialog object. Only button
                             // 0 sends the request.
                             if (button == 0) RegisterSocket().send_eSUB_CMD_HELPER_SUPPORT_REGISTER(orbKind);
                             return true;
                         },
                         .button1 = ok,
                         .button2 = u"CANCEL"});
}

void HelperRegisterDialog_cl::OnClickRegisterAttackOrb(const VOnExternalInterfaceCall&)
{
    // The kind in the request counts from 0, while the stored state counts from 1: attack is sent
    // as 0 and comes back as state 1.
    AskToRegister(kRegisterAttackBox, 0);
}

void HelperRegisterDialog_cl::OnClickRegisterDeffenceOrb(const VOnExternalInterfaceCall&)
{
    AskToRegister(kRegisterDefenceBox, 1);
}

// Counts how many reward items go to each inventory kind, then asks the inventory window for that
// many free slots per kind. Without a reward row there is nothing to count and the answer is true.
bool HelperRegisterDialog_cl::HasRewardRoom() const
{
    GameTableManager* tables = GameTableManager::GetInstance();
    const tb_Helper_Reward* row = tables ? tables->GetHelperReward(kHelperRewardRow) : nullptr;
    if (!row) return true;
    std::array<std::pair<int32_t, int32_t>, 3> needs{{{2, 0}, {13, 0}, {4, 0}}};
    for (uint32_t itemId : row->f4_6)
    {
        const tb_Item* item = itemId != 0 ? tables->GetItem(itemId) : nullptr;
        const tb_Item_Classify* classify = item ? tables->FindItemClassify(item->Item_Classify) : nullptr;
        // Unused entries with id 0 and items without table rows take up no room in the count.
        if (!classify) continue;
        // A result of -1 matches none of the three kinds, so such an item is left uncounted.
        const int32_t kind = RewardKindOf(classify->inventoryKind);
        for (auto& [needKind, count] : needs)
            if (needKind == kind) ++count;
    }
    const InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    // Two items of kind 2 and one of kind 13 lead to the searches (2, 2) and (13, 1); kind 4 is
    // skipped with count 0. If slots are needed but there is no inventory window, the answer is no
    // room.
    for (const auto& [kind, count] : needs)
        if (count > 0 && (!inventory || inventory->FindEmptySlot(kind, count) < 0)) return false;
    return true;
}

void HelperRegisterDialog_cl::OnClickHelperRegisterReward(const VOnExternalInterfaceCall&)
{
    if (!OwnRegistration().rewardReady) return;
    // Checked before the pop-up opens, so a player with a full bag gets a chat line and no
    // question to confirm.
    if (!HasRewardRoom())
    {
        AddChatLine(GetUIString(kNoRewardRoomLine), kSupportChatChannel, kSupportChatColour);
        return;
    }
    if (MessageBoxDialog_cl* box = GetMessageBox())
        box->OpenPopup(kRewardPopup, kRewardPopup,
                       [](int32_t button)
                       {
                           // Only button 0 requests the reward. The sound and the new state follow
                           // when the reply reaches OnSupportReward.
                           if (button == 0) RegisterSocket().send_eSUB_CMD_HELPER_SUPPORT_REWARD();
                           return true;
                       });
}
