/*
 * Serves the drop and pick-up code with inventory answers, chat lines, HUD markers, notices,
 * sounds and effects. Each window is looked up when needed. Its absence is treated according to
 * the question: amounts become unknown, the room checks pass, and lines or markers are dropped
 * silently. The two free functions at the top share the same chat window lookup.
 */
#include "GameClient/System/ContentsHost.h"

#include "GameClient/Core/ParticleEffects.h"
#include "GameClient/GameObject/World/CDropObject.h"
#include "GameClient/System/CUISoundManager.h"
#include "GameClient/System/GameSoundSystem.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/Framework/UIManager.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/HeadUpDisplay_cl.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "GameClient/UI/SystemHelp/CHelpDataManager.h"
#include "GameClient/UI/SystemHelp/CHelpPopupManager.h"
#include "GameClient/UI/SystemHelp/InGameNotices.h"
#include "Platform/OS/TextConvert.h"

namespace
{
// The UI text that PostPickupLine fills with the item's text.
constexpr uint16_t kPickupText = 675;
constexpr int32_t kPickupKind = 8;
constexpr int32_t kPickupChannel = 10;
} // namespace

void PostCreditNotice(uint16_t textId, const std::u16string& npcName, const std::u16string& value)
{
    constexpr int32_t kNoticeChannel = 7;
    constexpr int32_t kNoticeColour = 4;
    // With an empty value only the NPC name is passed, so the UI text must not count on a second
    // argument then.
    const std::u16string text =
        value.empty() ? FormatUIString(textId, {npcName}) : FormatUIString(textId, {npcName, value});
    ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>();
    if (chat && !text.empty()) chat->AddMessage(text, 0, nullptr, kNoticeChannel, kNoticeColour, nullptr);
}

// Lets a caller learn beforehand whether a notice would be shown, since PostCreditNotice drops it
// silently without the window.
bool HasChatWindow()
{
    return FindDialog<ChattingDialog_cl>() != nullptr;
}

ContentsHost& ContentsHost::GetInstance()
{
    static ContentsHost instance;
    return instance;
}

// An empty result means unknown, which is different from holding 0: either there is no inventory
// window, or the id is none of the three currencies.
std::optional<int64_t> ContentsHost::GetHeldAmount(uint32_t currencyId) const
{
    const InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    if (!inventory) return std::nullopt;
    switch (currencyId)
    {
    case CDropObject::kGoldId: return inventory->GetMoney();
    case CDropObject::kSoulVapourId: return inventory->GetSoulPoint();
    case CDropObject::kEtherId: return inventory->GetEther();
    default: return std::nullopt;
    }
}

bool ContentsHost::HasInventory() const
{
    return FindDialog<InventoryDialog_cl>() != nullptr;
}

bool ContentsHost::HasRoom(int32_t tab, int32_t itemId, int32_t count) const
{
    const InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    // Without an inventory window nothing is held back. Otherwise one free slot is enough, and
    // failing that a stack of the same item that takes the count, so a full tab can still have
    // room. A negative index means that no slot was found.
    return !inventory || inventory->FindEmptySlot(tab, 1) >= 0 || inventory->FindStackSlot(tab, itemId, count) >= 0;
}

bool ContentsHost::HasEmptySlots(int32_t tab, int32_t count) const
{
    const InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    // Stacks are not considered here, unlike in HasRoom: the tab has to offer the slots
    // themselves.
    return !inventory || inventory->FindEmptySlot(tab, count) >= 0;
}

void ContentsHost::PostSystemLine(uint16_t textId)
{
    // The text is posted without arguments, hence the count 0 and the null list.
    if (ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>()) chat->AddSystemMessageArgs(textId, 0, nullptr);
}

void ContentsHost::PostPickupLine(const std::u16string& itemText)
{
    if (ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>())
        chat->ReceiveSystemMessage(kPickupKind, kPickupChannel, FormatUIString(kPickupText, {itemText}));
}

void ContentsHost::ShowHelpPopupOnce(int32_t popupId)
{
    CHelpPopupManager::GetInstance().ShowHelpPopupOnce(popupId);
}

void ContentsHost::CompleteHelpAlarm(int32_t alarmId)
{
    CHelpDataManager::GetInstance().CompleteHelpAlarm(alarmId);
}

bool ContentsHost::IsInGamePanelCurrent() const
{
    // The leading :: reaches the free function; without it the method would call itself without
    // end.
    return ::IsInGamePanelCurrent();
}

bool ContentsHost::HasHud() const
{
    // The panel is tested first, so no HUD is searched for without one.
    return GetInGamePanel() && FindDialog<HeadUpDisplay_cl>();
}

// The key given here names the marker in later calls of SetDropTargetPosition and
// RemoveDropTarget.
void ContentsHost::SetDropTarget(int32_t kind, float x, float y, int64_t key)
{
    if (const HeadUpDisplay_cl* hud = FindDialog<HeadUpDisplay_cl>()) hud->SetDropTarget(kind, x, y, key);
}

void ContentsHost::SetDropTargetPosition(int64_t key, float x, float y)
{
    if (const HeadUpDisplay_cl* hud = FindDialog<HeadUpDisplay_cl>()) hud->SetDropTargetPosition(key, x, y);
}

void ContentsHost::RemoveDropTarget(int64_t key)
{
    if (const HeadUpDisplay_cl* hud = FindDialog<HeadUpDisplay_cl>()) hud->RemoveDropTarget(key);
}

// Without a HUD the pop-up is lost; it is not kept for a HUD that appears later.
void ContentsHost::SetDropItemInfo(const std::u16string& icon, const std::u16string& text, float x, float y,
                                         int32_t showTime, int32_t grade, int32_t kind)
{
    // The pick-up pop-up names its icon as a narrow path and its kind as the movie's flag.
    if (const HeadUpDisplay_cl* hud = FindDialog<HeadUpDisplay_cl>())
        hud->SetDropItemInfo(OS::Utf16ToUtf8(icon), text, x, y, showTime, grade, kind != 0);
}

void ContentsHost::SetJackPotInfo(int32_t kind, int32_t grade)
{
    // The notice is drawn on the panel itself, so only the panel has to exist, not the HUD dialog.
    if (const InGamePanel_cl* panel = GetInGamePanel()) InGameNotices::SetJackPotInfo(*panel, kind, grade);
}

void ContentsHost::SetEtherInfo(int32_t total, float x, float y)
{
    if (const InGamePanel_cl* panel = GetInGamePanel()) InGameNotices::SetEtherInfo(*panel, total, x, y);
}

void ContentsHost::PlaySoundEventAt(const char* project, const char* eventName, const hkvVec3& position)
{
    GameSoundSystem::GetInstance().PlayEventAt(project, eventName, position);
}

void ContentsHost::PlayActSound(const std::string& name, int32_t variant)
{
    CUISoundManager::GetInstance().PlayActSound(name, variant);
}

// The body needs the leading ::, because the plain name would find this method, which does not
// take three arguments.
void ContentsHost::CreateParticleEffect(const char* fileName, const hkvVec3& position)
{
    ::CreateParticleEffect(fileName, position, hkvVec3());
}
