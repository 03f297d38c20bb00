/*
 * Reveals the prizes of a used gacha item one at a time, then as a summary, and lets the player
 * use the same item again. Open starts the effect of the current result. Update drives StepEffect,
 * which hands over to ShowResult when the effect object has finished, or straight to
 * SetPluralResult when there is no object to wait for. From there the movie's calls lead on: the
 * next-result call advances m_currentResult until the list runs out and the summary appears, and
 * skip goes to the summary at once. Close resets the results, the used item and the preview for
 * the next opening.
 */
#include "GameClient/UI/Gacha/GachaResultDialog_cl.h"

#include <array>

#include "GameClient/GameObject/Player/LocalPlayerView.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/AchievementToCharacterRecords.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/Table/Records/RandomGetToSpeechRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Framework/IUISoundPlayer.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/Gacha/GachaRules.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/IconDrag.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "GameClient/UI/Tooltip/ToolTip_cl.h"
#include "GameClient/UI/Widgets/MoverPreviewComponent.h"
#include "Platform/Engine/VisCallbackManager.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"
#include "Platform/UIRuntime/VScaleformMovieInstance.h"
#include "Platform/UIRuntime/VScaleformValueArg.h"

namespace
{
// The movie gets these by position, so the order decides which label a text lands on, not the id.
constexpr std::array<uint16_t, 5> kGachaResultLabelTexts = {45312, 45316, 45314, 45315, 45317};
constexpr uint16_t kGachaCommonResultText = 45309;
constexpr uint16_t kGachaBroochResultText = 45310;
constexpr uint16_t kGachaAkashicResultText = 45311;
constexpr uint8_t kGachaAkashicCategory = 5;
constexpr uint8_t kGachaBroochCategory = 52;
constexpr uint8_t kGachaCategoryOne = 1;
// Brooch grades are shown two below the item grade.
constexpr int32_t kGachaBroochGradeOffset = 2;

void PlayGachaPrizeSound(const char* name)
{
    if (IUISoundPlayer* sounds = IUISoundPlayer::Get()) sounds->PlayActSound(name, GachaRules::kActSoundMode);
}

// A prize's name as the result texts show it.
std::u16string GachaMarkedName(const std::u16string& name)
{
    return u"<font color='#86F457'>[" + name + u"]<font color='#FFFFFF'>";
}

// UseAgain's popup answers arrive later and look the window up again here, instead of holding a
// pointer to a window that may be gone.
GachaResultDialog_cl* FindGachaResult()
{
    return FindDialog<GachaResultDialog_cl>();
}
} // namespace

// Maps the names the movie calls to handlers. The number is 1 only for onSlotOver, the one handler
// that reads an argument.
const MovieCallbackRows<GachaResultDialog_cl> GachaResultDialog_cl::kCallbacks = {
    {"onNextResult", 0, &GachaResultDialog_cl::OnNextResult},
    {"onClickSkip", 0, &GachaResultDialog_cl::OnClickSkip},
    {"onClickUsePlural", 0, &GachaResultDialog_cl::OnClickUsePlural},
    {"onClickUse", 0, &GachaResultDialog_cl::OnClickUse},
    {"onClickCloseResult", 0, &GachaResultDialog_cl::OnClickCloseResult},
    {"onSlotOver", 1, &GachaResultDialog_cl::OnSlotOver},
    {"onSlotOut", 0, &GachaResultDialog_cl::OnSlotOut},
};

GachaResultDialog_cl::GachaResultDialog_cl()
{
    Vision::Callbacks.OnWorldDeInit += this;
}

GachaResultDialog_cl::~GachaResultDialog_cl()
{
    // The window must leave each list it joined, or the list would call a destroyed object. The
    // second was joined only if the window has been opened while that callback was available.
    Vision::Callbacks.OnWorldDeInit -= this;
    if (m_transientCallback) *m_transientCallback -= this;
}

// The panel's transient-close callback is known once start-up has run: the window listens to it from its first
// opening on.
void GachaResultDialog_cl::ListenForTransientClose()
{
    // Joins once only, as Open calls this every time; while the callback is still null the next
    // opening tries again.
    if (m_transientCallback) return;
    m_transientCallback = GachaRules::TransientCloseCallback();
    if (m_transientCallback) *m_transientCallback += this;
}

void GachaResultDialog_cl::Deinitialize()
{
    UIObjectOf::Deinitialize();
    ClearResults();
}

void GachaResultDialog_cl::Update(float timeDelta)
{
    UIObjectOf::Update(timeDelta);
    StepEffect(timeDelta);
}

void GachaResultDialog_cl::OnHandleCallback(IVisCallbackDataObject_cl* data)
{
    if (!data || !IsOpen()) return;
    // The null check keeps data without a sender from matching a callback that was never found.
    const bool closing = data->m_pSender == &Vision::Callbacks.OnWorldDeInit ||
                         (m_transientCallback && data->m_pSender == m_transientCallback);
    if (closing) ForceClose();
}

void GachaResultDialog_cl::CloseThroughPanel()
{
    // Toggle flips the window, so without the IsOpen check this would open a closed one.
    if (InGamePanel_cl* panel = GetInGamePanel(); panel && IsOpen()) panel->Toggle(kDialogType, nullptr);
}

void GachaResultDialog_cl::ForceClose()
{
    // Input is enabled here too, as CloseThroughPanel does nothing when the panel is already gone.
    LocalPlayerView::SetInputEnabled(true);
    CloseThroughPanel();
}

void GachaResultDialog_cl::SetTexts()
{
    VScaleformValueArg texts(static_cast<uint32_t>(kGachaResultLabelTexts.size()));
    for (uint32_t i = 0; i < kGachaResultLabelTexts.size(); ++i)
        texts.Set(i, GetUIString(kGachaResultLabelTexts[i]));
    InvokeRoot("SetText", texts);
}

// The inventory steps aside while the prizes are shown and comes back when the window closes.
void GachaResultDialog_cl::Open(VTypedObject* arg)
{
    UIObjectOf::Open(arg);
    ListenForTransientClose();
    InGamePanel_cl* panel = GetInGamePanel();
    // The flag keeps the tooltip and labels from being sent again on later openings.
    if ((GetRuntimeFlags() & kRuntimeLabelsSent) == 0)
    {
        if (panel) SetToolTip(panel->Find<ToolTip_cl>());
        SetTexts();
        SetRuntimeFlags(GetRuntimeFlags() | kRuntimeLabelsSent);
    }
    // Must precede PlayCurrentResult, whose preview scene draws to the texture registered here.
    RegisterPreviewBitmap();
    if (panel && IsOpenDialog(FindDialog<InventoryDialog_cl>()))
        panel->Toggle(InventoryDialog_cl::kDialogType, nullptr);
    m_lastResultShown = false;
    // Player input stays off until Close or ForceClose turns it on again, so a new way out must
    // pass through one of them.
    LocalPlayerView::SetInputEnabled(false);
    LocalPlayerView::StopMoving();
    PlayCurrentResult();
}

void GachaResultDialog_cl::Close()
{
    UIObjectOf::Close();
    m_effectPlaying = false;
    SetVisibleEffectScene(false);
    StopActSound();
    m_usedItemId = 0;
    m_gachaKind = 0;
    ResetResults();
    DestroyPreviewScene();
    LocalPlayerView::SetInputEnabled(true);
    InGamePanel_cl* panel = GetInGamePanel();
    const InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    // The inventory is toggled only if closed; toggling an open one would close it.
    if (panel && inventory && !inventory->IsOpen()) panel->Toggle(InventoryDialog_cl::kDialogType, nullptr);
}

void GachaResultDialog_cl::StopActSound()
{
    if (m_actSound.empty()) return;
    if (IUISoundPlayer* sounds = IUISoundPlayer::Get()) sounds->StopActSound(m_actSound);
    m_actSound.clear();
}

void GachaResultDialog_cl::ResetResults()
{
    m_effectPlaying = false;
    m_currentResult = 0;
    ClearResults();
    InvokeRoot("Clear");
}

void GachaResultDialog_cl::PlayCurrentResult()
{
    // An empty list or an index past the end plays nothing, so opening without results shows the
    // window without an effect.
    if (m_currentResult < 0 || static_cast<size_t>(m_currentResult) >= m_results.size()) return;
    PlayAct(m_results[static_cast<size_t>(m_currentResult)].grade);
}

void GachaResultDialog_cl::SetUsedGacha(int32_t itemId, int32_t kind)
{
    // Must be set before Open: the kind decides in PlayAct whether an effect object is created,
    // and later which members the summary entries get; the id feeds the ticket and UseAgain.
    m_usedItemId = itemId;
    m_gachaKind = kind;
}

// The used item's own slot on the result screen, with what the player has left of it.
void GachaResultDialog_cl::SetTicket()
{
    GameTableManager* tables = GameTableManager::GetInstance();
    const tb_Item* item = tables ? tables->GetItem(static_cast<uint32_t>(m_usedItemId)) : nullptr;
    // An item without a script record leaves both paths empty, but the count and label are still
    // sent.
    const bool hasText = item && tables->FindItemScript(item->Item_Script_ID);
    const std::u16string icon = hasText ? GachaRules::IconPath(*item) : std::u16string();
    const std::u16string frame = hasText ? GetSlotMaskIconPath(item->grade) : std::u16string();
    int32_t remaining = 0;
    // Without an inventory window the remaining count is sent as 0 while m_pluralCount keeps its
    // last value. That value also gates UseAgain and decides the escape key in OnEscapeEvent.
    if (const InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>())
    {
        remaining = inventory->GetItemCount(m_usedItemId);
        m_pluralCount = GachaRules::PluralCount(m_usedItemId);
    }
    InvokeRoot("SetGachaTicket", VScaleformValueArg{VScaleformValue(icon), VScaleformValue(frame),
                                                    VScaleformValue(FormatUIString(GachaRules::kPluralLabelText,
                                                                                   {DecimalText(m_pluralCount)})),
                                                    VScaleformValue(remaining)});
}

void GachaResultDialog_cl::ShowResult(int32_t index)
{
    if (m_results.empty() || index < 0 || static_cast<size_t>(index) >= m_results.size()) return;
    SetTicket();
    // With three results, indexes 0 and 1 have more to come and index 2 has not; a single result
    // is neither a batch nor followed by more.
    const bool batch = m_results.size() > 1;
    const bool more = batch && static_cast<size_t>(index) + 1 < m_results.size();
    const Result& prize = m_results[static_cast<size_t>(index)];
    GameTableManager* tables = GameTableManager::GetInstance();
    const tb_Item* item = tables ? tables->GetItem(static_cast<uint32_t>(prize.itemId)) : nullptr;
    // The classify record picks the movie call, and being non-null it also proves that item and
    // tables are valid in the branches below. A prize lacking one shows nothing, yet the skip
    // button and m_lastResultShown are still updated.
    const tb_Item_Classify* classify =
        item && tables->FindItemScript(item->Item_Script_ID) ? tables->FindItemClassify(item->Item_Classify) : nullptr;
    if (classify && classify->useKind == kGachaAkashicCategory)
    {
        if (const tb_Akashic_Records* card = tables->FindAkashicRecords(static_cast<uint32_t>(prize.itemId)))
        {
            const std::u16string name = GetUIString(card->nameTextId);
            // The sound plays only if the movie accepted the call, here and in both branches
            // below.
            if (InvokeRoot("SetAkashicResult",
                           VScaleformValueArg{
                               VScaleformValue(batch), VScaleformValue(card->CardImage() + u".png"),
                               VScaleformValue(name), VScaleformValue(card->IsCashCard()),
                               VScaleformValue(int32_t{card->Rank()}), VScaleformValue(int32_t{card->Rarity()}),
                               VScaleformValue(card->IsHidden()),
                               VScaleformValue(FormatUIString(kGachaAkashicResultText, {GachaMarkedName(name)}))}))
                PlayGachaPrizeSound("Gacha_System_Get_Akashic");
        }
    }
    else if (classify && classify->useKind == kGachaBroochCategory)
    {
        // The frame uses the item's own grade and only the number sent beside it is lowered: grade
        // 5 keeps the frame of 5 and shows 3.
        if (InvokeRoot(
                "SetBroochResult",
                VScaleformValueArg{VScaleformValue(batch), VScaleformValue(GachaRules::IconPath(*item)),
                                   VScaleformValue(GetSlotMaskIconPath(item->grade)),
                                   VScaleformValue(int32_t{item->grade} - kGachaBroochGradeOffset),
                                   VScaleformValue(FormatUIString(kGachaBroochResultText,
                                                                  {GachaMarkedName(GachaRules::ItemName(*item))}))}))
            PlayGachaPrizeSound("Gacha_System_Get_Broach");
    }
    else if (classify)
    {
        if (InvokeRoot("SetCommonResult",
                       VScaleformValueArg{VScaleformValue(batch), VScaleformValue(GachaRules::IconPath(*item)),
                                          VScaleformValue(GetSlotMaskIconPath(item->grade)),
                                          VScaleformValue(int32_t{item->grade}),
                                          VScaleformValue(FormatUIString(
                                              kGachaCommonResultText, {GachaMarkedName(GachaRules::ItemName(*item))})),
                                          VScaleformValue(classify->useKind == kGachaCategoryOne)}))
            PlayGachaPrizeSound("Gacha_System_Get_Normal");
    }
    InvokeRoot("SetVisibleSkipBtn", VScaleformValueArg{VScaleformValue(more)});
    // OnEscapeEvent reads this to tell a final prize from one with others waiting.
    m_lastResultShown = !more;
}

void GachaResultDialog_cl::SetPluralResult(int32_t kind)
{
    InGamePanel_cl* panel = GetInGamePanel();
    if (!panel || !GetMovieValue(kRootClip).IsDisplayObject()) return;
    SetTicket();
    VScaleformMovieInstance* movie = panel->GetMovieInstance();
    VScaleformValue list;
    if (movie && movie->CreateArray(list))
    {
        GameTableManager* tables = GameTableManager::GetInstance();
        // Advances only for prizes that are added, so a skipped one leaves no gap: if the second
        // of three has no item record, the third becomes element 1.
        uint32_t position = 0;
        for (const Result& prize : m_results)
        {
            const tb_Item* item = tables ? tables->GetItem(static_cast<uint32_t>(prize.itemId)) : nullptr;
            if (!item || !tables->FindItemScript(item->Item_Script_ID)) continue;
            VScaleformValue entry;
            // Here the gacha's kind picks the members for the whole list, while ShowResult goes by
            // each prize's own classify record. A kind outside these branches sends an empty list.
            if (kind == GachaRules::kKindAkashic)
            {
                const tb_Akashic_Records* card = tables->FindAkashicRecords(static_cast<uint32_t>(prize.itemId));
                if (!card || !movie->CreateObject(entry)) continue;
                entry.SetMember("IconPath", VScaleformValue(card->CardImage() + u".png"));
                entry.SetMember("ItemName", VScaleformValue(GetUIString(card->nameTextId)));
                entry.SetMember("bCashAkashic", VScaleformValue(card->IsCashCard()));
                entry.SetMember("ItemRank", VScaleformValue(int32_t{card->Rank()}));
                entry.SetMember("ItemRare", VScaleformValue(int32_t{card->Rarity()}));
                entry.SetMember("bHidden", VScaleformValue(card->IsHidden()));
            }
            else if (kind == GachaRules::kKindPlain || kind == GachaRules::kKindBrooch ||
                     kind == GachaRules::kKindNormal)
            {
                if (!movie->CreateObject(entry)) continue;
                const int32_t grade = item->grade - (kind == GachaRules::kKindBrooch ? kGachaBroochGradeOffset : 0);
                entry.SetMember("IconPath", VScaleformValue(GachaRules::IconPath(*item)));
                entry.SetMember("GradePath", VScaleformValue(GetSlotMaskIconPath(item->grade)));
                entry.SetMember("ItemGrade", VScaleformValue(grade));
            }
            else
                continue;
            list.SetElement(position++, entry);
        }
        InvokeRoot("SetPluralResult", VScaleformValueArg{VScaleformValue(kind), list});
    }
    m_lastResultShown = true;
}

void GachaResultDialog_cl::OnNextResult(const VOnExternalInterfaceCall&)
{
    if (m_results.empty()) return;
    // With three results the index goes 0, 1, 2 and then 3, which equals the size and brings up
    // the summary.
    ++m_currentResult;
    InvokeRoot("Clear");
    if (static_cast<size_t>(m_currentResult) < m_results.size())
        PlayAct(m_results[static_cast<size_t>(m_currentResult)].grade);
    else
        SetPluralResult(m_gachaKind);
}

void GachaResultDialog_cl::OnClickSkip(const VOnExternalInterfaceCall&)
{
    InvokeRoot("Clear");
    SetPluralResult(m_gachaKind);
}

void GachaResultDialog_cl::OnClickUsePlural(const VOnExternalInterfaceCall&)
{
    UseAgain(m_pluralCount);
}

void GachaResultDialog_cl::OnClickUse(const VOnExternalInterfaceCall&)
{
    UseAgain(1);
}

// The same gacha once more, straight from the result. The request is guarded: a second confirmation while the
// first waits for its reply sends nothing.
void GachaResultDialog_cl::UseAgain(int32_t count)
{
    // A plural count of 0 or less also stops the single use, before a popup opens.
    if (m_pluralCount <= 0) return;
    GameTableManager* tables = GameTableManager::GetInstance();
    const tb_Item* item = tables ? tables->GetItem(static_cast<uint32_t>(m_usedItemId)) : nullptr;
    const tb_Item_Classify* classify = item ? tables->FindItemClassify(item->Item_Classify) : nullptr;
    MessageBoxDialog_cl* box = GetMessageBox();
    if (!classify || !box) return;
    const auto closeOnConfirm = [](int32_t button)
    {
        // Confirming a refusal closes the result window; another button leaves it open.
        if (GachaResultDialog_cl* dialog = FindGachaResult(); dialog && button == GachaRules::kConfirmButton)
            dialog->CloseThroughPanel();
        return true;
    };
    if (!GachaRules::HasPrizeRoom(*classify, count))
    {
        box->OpenPopup(GachaRules::kNoRoomPopup, GachaRules::kNoRoomPopup, closeOnConfirm);
        return;
    }
    const tb_Random_Get_Group* group = GachaRules::FindGroup(*item);
    // An item without a group has no use period to run out.
    if (group && GachaRules::IsUsePeriodOver(*group))
    {
        box->OpenPopup(GachaRules::kPeriodOverPopup, GachaRules::kPeriodOverPopup, closeOnConfirm);
        return;
    }
    if (!tables->FindItemScript(item->Item_Script_ID)) return;
    const uint16_t popup = GachaRules::ConfirmPopupOf(m_gachaKind);
    // 0 means the kind has no confirmation popup, and nothing is sent.
    if (popup == 0) return;
    // Id and count are captured by value because the answer comes later, when Close may have
    // zeroed the member.
    const int32_t itemId = m_usedItemId;
    const std::u16string name = GachaRules::ItemName(*item);
    box->OpenPopup(
        popup, popup,
        [itemId, count](int32_t button)
        {
            GachaResultDialog_cl* dialog = FindGachaResult();
            if (button != GachaRules::kConfirmButton || !dialog) return true;
            // Checked before the count is narrowed to a byte, so a bad number is logged instead of
            // being sent as another value.
            if (count < 1 || count > GachaRules::kMaxPluralCount)
            {
                CDebugLog::GetInstance()->ShowLog(0, "GachaResultDialog_cl::UseAgain>> count(%d) item(%d)", count,
                                                  itemId);
                return true;
            }
            // With no effect running, OnEscapeEvent now takes the escape key while the reply is
            // awaited.
            dialog->m_lastResultShown = false;
            CPacketParser::ClientSocket().send_eSUB_CMD_SHOP_GACHA(itemId, static_cast<uint8_t>(count));
            return true;
        },
        name.c_str());
}

void GachaResultDialog_cl::OnClickCloseResult(const VOnExternalInterfaceCall&)
{
    if (GetInGamePanel()) CloseThroughPanel();
}

void GachaResultDialog_cl::OnSlotOver(const VOnExternalInterfaceCall& call)
{
    // The old tooltip goes first, so a drag, a bad argument or an unknown slot leaves none open.
    CloseToolTip();
    InGamePanel_cl* panel = GetInGamePanel();
    if ((panel && panel->Icons().IsDraggingIcon(false)) || !call.Arg(0).IsNumber()) return;
    const auto index = call.Arg(0).GetInt();
    int32_t itemId = 0;
    // kTicketSlot stands for the used item itself and is tested before the index range; an index
    // outside the list leaves the id at 0 and opens nothing.
    if (index == kTicketSlot)
        itemId = m_usedItemId;
    else if (index >= 0 && static_cast<size_t>(index) < m_results.size())
        itemId = m_results[static_cast<size_t>(index)].itemId;
    GameTableManager* tables = GameTableManager::GetInstance();
    const tb_Item* item = tables && itemId != 0 ? tables->GetItem(static_cast<uint32_t>(itemId)) : nullptr;
    if (!item) return;
    SetRuntimeFlags(GetRuntimeFlags() | kRuntimeSlotOver);
    const tb_Item copy = *item;
    OpenToolTip(copy, nullptr, nullptr, nullptr, nullptr, 0);
}

void GachaResultDialog_cl::OnSlotOut(const VOnExternalInterfaceCall&)
{
    SetRuntimeFlags(GetRuntimeFlags() & ~kRuntimeSlotOver);
    CloseToolTip();
}

// While the last prize or the summary is up, the escape key is taken only while the player still holds the gacha
// item; a running effect is cut short to what it leads to.
bool GachaResultDialog_cl::OnEscapeEvent()
{
    if (!IsOpen()) return false;
    if (m_lastResultShown) return m_pluralCount > 0;
    // A prize that still has others waiting takes the key and changes nothing.
    if (!m_effectPlaying) return true;
    // Cleared so that StepEffect does not hand over a second time. A batch of five then jumps to
    // the summary, while a single result shows its prize, which also sets m_lastResultShown.
    m_effectPlaying = false;
    SetVisibleEffectScene(false);
    StopActSound();
    InvokeRoot("Clear");
    if (m_results.size() > 1)
        SetPluralResult(m_gachaKind);
    else
        ShowResult(m_currentResult);
    return true;
}
