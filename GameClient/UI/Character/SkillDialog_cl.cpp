/*
 * Runs the skill window from opening to closing and routes the movie's callbacks, hovers and right
 * clicks to the tab held in m_tab. The first Open builds the skills tab and sets kTextsSetBit;
 * later ones just refresh it, and tab changes fill nothing before that bit is set. Hovering a slot
 * records flags and the hovered skill, which a right click then relies on, so the hover has to
 * come first. Deck changes and bonus choices gather while the window is open, and Close sends
 * them. The hot-key bar is hidden in between.
 */
#include "GameClient/UI/Character/SkillDialog_cl.h"

#include "GameClient/Action/CMySkillList.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/GameObject/Player/LocalPlayerView.h"
#include "GameClient/Manager/COptionManager.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/AchievementToCharacterRecords.h"
#include "GameClient/Table/Records/CutsceneToLoadingRecords.h"
#include "GameClient/Table/Records/RandomGetToSpeechRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Character/QuickSlotDialog_cl.h"
#include "GameClient/UI/Framework/IUISoundPlayer.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/IconDrag.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/System/QuickMenuDialog_cl.h"
#include "GameClient/UI/SystemHelp/CHelpDataManager.h"
#include "GameClient/UI/Tooltip/ToolTip_cl.h"
#include "GameClient/UI/Widgets/VUserInterfaceSkill.h"
#include "GameClient/UI/Widgets/VUserInterfaceSocial.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"

#include <algorithm>
#include <string>

namespace
{
// The skill keys the class and social tabs name, and the record-card keys.
constexpr int32_t kSkillWindowFirstSkillKeyAction = 13;
constexpr int32_t kSkillWindowSkillKeyCount = 6;
constexpr int32_t kSkillWindowFirstCardKeyAction = 23;
constexpr int32_t kSkillWindowCardKeyCount = 5;
// The record-card import window, closed with the skill window.
constexpr int32_t kSkillWindowAkashicImportDialog = 26;
// The help alarms the opened window completes.
constexpr int32_t kSkillWindowHelps[] = {3, 4};
constexpr const char* kSkillWindowWindowSound = "Window_Normal";
constexpr int32_t kSkillWindowOpenSoundVariant = 2;
constexpr int32_t kSkillWindowCloseSoundVariant = 3;

// One text per key action, from the first on.
VScaleformValueArg SkillWindowKeyTexts(int32_t firstAction, int32_t count)
{
    // Relies on the key actions being numbered in a row: first action 13 with count 6 reads 13 to
    // 18.
    const COptionManager& options = COptionManager::GetInstance();
    VScaleformValueArg texts(static_cast<uint32_t>(count));
    for (int32_t i = 0; i < count; ++i)
        texts.Set(static_cast<uint32_t>(i), VScaleformValue(options.GetKeyText(firstAction + i)));
    return texts;
}

void SkillWindowPlayWindowSound(int32_t variant)
{
    if (IUISoundPlayer* sound = IUISoundPlayer::Get()) sound->PlayButtonSound(kSkillWindowWindowSound, variant);
}

int32_t SkillWindowIntArg(const VOnExternalInterfaceCall& call, uint32_t index)
{
    return static_cast<int32_t>(call.Arg(index).GetInt());
}
} // namespace

// Ties the names the movie calls to their handlers. The number is the argument count, so it must
// cover what the handler reads: OnSkillDecLineClick and OnBonusDropdownMenuChange use Arg(0) and
// Arg(1) and are entered with 2. Names under Ignored are known but have no handler.
const MovieCallbackRows<SkillDialog_cl> SkillDialog_cl::kCallbacks = {
    {"onClickPointButton", 1, &SkillDialog_cl::OnClickPointButton},
    MovieCallback<SkillDialog_cl>::Load("onLoadClassSkill", kClassClip),
    MovieCallback<SkillDialog_cl>::Load("onLoadAkashicSkill", kRecordCardClip),
    MovieCallback<SkillDialog_cl>::Load("onLoadSocialSkill", kSocialClip),
    {"onSkillChangeTab", 1, &SkillDialog_cl::OnSkillChangeTab},
    {"onInfoBtnClick", 1, &SkillDialog_cl::OnInfoBtnClick},
    {"onSubBtnClick", 2, &SkillDialog_cl::OnSubBtnClick},
    {"onSubBtnMouseOut", MovieCallback<SkillDialog_cl>::kAnyArgs, &SkillDialog_cl::OnSubBtnMouseOut},
    {"onSubBtnMouseOver", 2, &SkillDialog_cl::OnSubBtnMouseOver},
    {"onBonusDropdownMenuChange", 2, &SkillDialog_cl::OnBonusDropdownMenuChange},
    {"onSkillDecLineClick", 2, &SkillDialog_cl::OnSkillDecLineClick},
    {"onSortDropdownMenuChange", 1, &SkillDialog_cl::OnSortDropdownMenuChange},
    MovieCallback<SkillDialog_cl>::Ignored("onSkillFreeSetIconOver"),
    MovieCallback<SkillDialog_cl>::Ignored("onSkillFreeSetIconOut"),
    MovieCallback<SkillDialog_cl>::Ignored("ClassSkillPadPosition"),
    {"onSkillFreeSetClick", MovieCallback<SkillDialog_cl>::kAnyArgs, &SkillDialog_cl::OnSkillFreeSetClick},
    MovieCallback<SkillDialog_cl>::Ignored("onCashSkillSlotOpenEffectComplete"),
};

SkillDialog_cl::SkillDialog_cl()
{
    m_cardInventory.Reset(kRecordCardSlotCount);
}

SkillDialog_cl::~SkillDialog_cl() = default;

// Puts the card side back to an empty inventory of kRecordCardSlotCount slots with no cards
// listed.
void SkillDialog_cl::Initialize()
{
    UIObjectOf::Initialize();
    m_cardInventory.Reset(kRecordCardSlotCount);
    m_cardCount = 0;
    m_cardList.clear();
}

void SkillDialog_cl::Deinitialize()
{
    QuillmarshDialogBase_cl::Deinitialize();
    ClearCardInventory();
}

void SkillDialog_cl::Open(VTypedObject* arg)
{
    QuillmarshDialogBase_cl::Open(arg);
    // Without the root clip nothing below runs: the bar stays visible, no sound plays and no help
    // alarm is completed.
    if (!HasMovieValue(kRootClip)) return;
    InvokeRoot("Open");
    InvokeRoot("SetBackGroundFrame", VScaleformValueArg{m_tab});
    InGamePanel_cl* panel = GetInGamePanel();
    // The bit tells the first opening from later ones. On the first, the skills tab is built in
    // full and the tooltip is fetched from the panel; afterwards a refresh is enough.
    if (GetRuntimeFlags() & kTextsSetBit)
        RefreshClassSkillTab();
    else
    {
        SetRuntimeFlags(GetRuntimeFlags() | kTextsSetBit);
        InitClassSkillTab();
        if (panel) SetToolTip(panel->Find<ToolTip_cl>());
    }
    // The badge on the quick menu is cleared while the window is open; Close counts again and sets
    // it.
    if (auto* menu = FindDialog<QuickMenuDialog_cl>()) menu->ClearNotifyCount(kDialogType);
    if (auto* bar = FindDialog<QuickSlotDialog_cl>()) bar->SetVisible(false);
    // Close leaves m_tab alone, so the window comes back on the tab last used, and that tab's
    // content is filled again here.
    if (m_tab == kTabRecordCards) RefreshAkashicList(false);
    InvokeMovie(kRecordCardClip, "InitScroll", VScaleformValueArg());
    if (m_tab == kTabSocial) InitSocialTab();
    RefreshExSkill();
    SkillWindowPlayWindowSound(kSkillWindowOpenSoundVariant);
    for (int32_t help : kSkillWindowHelps)
        CHelpDataManager::GetInstance().CompleteHelpAlarm(help);
    // Read at each opening, so keys bound differently since then show up the next time the window
    // opens.
    SetKeyTexts();
}

// A request still waiting when the window closes is given up: the window may send again once it reopens.
void SkillDialog_cl::Close()
{
    QuillmarshDialogBase_cl::Close();
    m_requestPending = 0;
    if (auto* bar = FindDialog<QuickSlotDialog_cl>()) bar->SetVisible(true);
    InGamePanel_cl* panel = GetInGamePanel();
    // Toggle would open the import window if it were closed, hence the test that it is open.
    if (panel && IsOpenDialog(panel->DialogOfType(kSkillWindowAkashicImportDialog)))
        panel->Toggle(kSkillWindowAkashicImportDialog, nullptr);
    CQMSocket& socket = CPacketParser::ClientSocket();
    socket.SendSkillDeckChanges();
    CMySkillList::GetInstance().BuildQuickAltRows();
    // Counted anew because skills may have been learned while the window was open.
    // ShowLearnableCount shows the stored number, so the count has to come first.
    m_learnableCount = CountLearnable();
    ShowLearnableCount();
    // Starts as zeros, so without a player a selection of zeros is sent. The selection goes out on
    // each close, whether or not it was changed.
    std::array<uint16_t, LocalPlayerDeckBonuses::kDeckBonusTierCount> chosen{};
    if (const CMyPlayer* me = CObjectMng::FindMyPlayer()) chosen = me->DeckBonuses().GetDeckBonusIds();
    socket.SendDeckBonusSelection(chosen);
    SkillWindowPlayWindowSound(kSkillWindowCloseSoundVariant);
}

void SkillDialog_cl::OnSkillChangeTab(const VOnExternalInterfaceCall& call)
{
    m_tab = SkillWindowIntArg(call, 0);
    // Before the first opening the tab number is just remembered; Open then uses it.
    if (!(GetRuntimeFlags() & kTextsSetBit)) return;
    if (m_tab == kTabSkills)
        InitClassSkillTab();
    else if (m_tab == kTabRecordCards)
        InitAkashicTab();
    else if (m_tab == kTabSocial)
        InitSocialTab();
}

// The skills and social tabs share the texts of the same six actions, 13 to 18, and the record
// cards use 23 to 27.
void SkillDialog_cl::SetKeyTexts() const
{
    InvokeMovie(kClassClip, "SetSkillKeyText",
                SkillWindowKeyTexts(kSkillWindowFirstSkillKeyAction, kSkillWindowSkillKeyCount));
    InvokeMovie(kRecordCardClip, "SetAkashicKeyText",
                SkillWindowKeyTexts(kSkillWindowFirstCardKeyAction, kSkillWindowCardKeyCount));
    InvokeMovie(kSocialClip, "SetSocialKeyText",
                SkillWindowKeyTexts(kSkillWindowFirstSkillKeyAction, kSkillWindowSkillKeyCount));
}

// Records the hover before anything can fail, so the mouse-over flag and last slot are set even
// when false is returned. The result tells whether the hover was accepted, which on the social tab
// is true without a tooltip.
bool SkillDialog_cl::ShowSlotToolTip(int32_t slotIndex)
{
    SetRuntimeFlags(GetRuntimeFlags() | kMouseOverBit);
    SetLastHoveredSlot(slotIndex);
    ToolTip_cl* toolTip = GetToolTip();
    if (!toolTip) return false;
    if (m_tab == kTabSkills)
    {
        const SkillTreeSlot* slot = CMySkillList::GetInstance().GetTreeSlot(slotIndex);
        if (!slot || slot->m_nSkillId == 0) return false;
        toolTip->ShowSkillTooltip({slot->m_nLevel, static_cast<uint32_t>(slot->m_nSkillId)});
        // PutHoveredSkillInDeck later puts this id in a deck, so it must be the id held by the
        // tree entry, which belongs to its current level.
        m_hoveredSkill = slot->m_nSkillId;
    }
    else if (m_tab == kTabRecordCards)
    {
        const InGamePanel_cl* panel = GetInGamePanel();
        // A dragged icon keeps card tooltips from opening.
        if (panel && panel->Icons().IsDraggingIcon()) return false;
        // The movie's index counts the listed cards, so it is turned into an inventory slot before
        // the card is looked up.
        const VUserInterfaceCard* card = GetCard(GetCardSlotOfListIndex(slotIndex));
        if (!card) return false;
        CloseToolTip();
        toolTip->ShowRecordCardTooltip(*card);
    }
    else
    {
        CloseToolTip();
        return true;
    }
    SetRuntimeFlags(GetRuntimeFlags() | kTooltipShownBit);
    return true;
}

// The mouse-over flag is dropped first, even without a tooltip, so PutGestureOnBar refuses from
// then on. The hovered skill is forgotten together with the tooltip that belonged to it.
bool SkillDialog_cl::HideSlotToolTip(int32_t)
{
    SetRuntimeFlags(GetRuntimeFlags() & ~kMouseOverBit);
    if (!GetToolTip()) return false;
    if (GetRuntimeFlags() & kTooltipShownBit)
    {
        m_hoveredSkill = 0;
        CloseToolTip();
    }
    return true;
}

void SkillDialog_cl::OnSubBtnMouseOut(const VOnExternalInterfaceCall&)
{
    SetRuntimeFlags(GetRuntimeFlags() & ~kMouseOverBit);
    if (GetToolTip()) CloseToolTip();
}

VUserInterfaceSlot* SkillDialog_cl::GetSkillSlot(int32_t index)
{
    return SearchSkillFromScaleformIndex(index);
}

VUserInterfaceSlot* SkillDialog_cl::GetSocialSkillSlot(int32_t index)
{
    return SearchSocialFromScaleformIndex(index);
}

// Gives nullptr for entries that are not tree skills, are alternate-row skills or are not learned.
// The element is created once, owned by the window and filled again by each call, so a pointer
// from an earlier call then describes the new skill.
VUserInterfaceSkill* SkillDialog_cl::SearchSkillFromScaleformIndex(int32_t index)
{
    const SkillTreeSlot* slot = CMySkillList::GetInstance().GetTreeSlot(index);
    const tb_Skill* row = slot ? CMySkillList::FindSkillRow(slot->m_nSkillId) : nullptr;
    // A row is found only when the slot exists, so reading the level at the end of this test needs
    // no check of its own.
    if (!row || row->slotKind != CMySkillList::kSlotKindTree || row->altRowSkill == 1 || slot->m_nLevel == 0)
        return nullptr;
    if (!m_skillElement) m_skillElement = std::make_unique<VUserInterfaceSkill>();
    m_skillElement->Init(kDialogType, index, static_cast<uint32_t>(slot->m_nSkillId));
    return m_skillElement.get();
}

// Reuses one element like the skill search. Index 3 is given hot key kFirstGestureHotKey + 3, and
// an unused entry still yields an element, with gesture id 0.
VUserInterfaceSocial* SkillDialog_cl::SearchSocialFromScaleformIndex(int32_t index)
{
    if (index < 0 || index >= kSocialEntryCount) return nullptr;
    if (!m_socialElement) m_socialElement = std::make_unique<VUserInterfaceSocial>();
    m_socialElement->Init(kDialogType, index, index + kFirstGestureHotKey, GetSocialGestureId(index));
    return m_socialElement.get();
}

// Hands the right click to the current tab. A flying player is refused on all tabs; without a
// player the tab's own checks decide.
bool SkillDialog_cl::OpenRightMenu(int32_t index)
{
    const CPlayer* player = LocalPlayerView::Player();
    if (player && player->IsFlying()) return false;
    if (m_tab == kTabSkills) return PutHoveredSkillInDeck(index);
    if (m_tab == kTabRecordCards) return OpenCardRightMenu(index);
    if (m_tab == kTabSocial) return PutGestureOnBar(index);
    return false;
}

// Goes through the whole tree and adds one for each entry CheckLearnSkill reports as learnable;
// nothing is stored, so the caller keeps the result in m_learnableCount.
int32_t SkillDialog_cl::CountLearnable() const
{
    const CMySkillList& skills = CMySkillList::GetInstance();
    int32_t count = 0;
    for (int32_t entry = 0; entry < kSkillSlotCount; ++entry)
        count += skills.CheckLearnSkill(entry) == CMySkillList::eLEARN_LEARNABLE ? 1 : 0;
    return count;
}

void SkillDialog_cl::ShowLearnableCount() const
{
    if (auto* menu = FindDialog<QuickMenuDialog_cl>()) menu->SetNotifyCount(kDialogType, m_learnableCount);
}
