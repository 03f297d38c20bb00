/*
 * Ties the exchange window to its movie: it maps the movie's events to handlers, fills each clip
 * when it is registered, and runs opening, closing, the frame update and the Escape and Enter
 * keys. The root, search and entry clips register separately, and each brings its own texts and
 * starting values. Members such as the current tab, the search condition and the pop-up flags hold
 * the state, and the movie is redrawn from them. Opening resets the search, draws the current tab
 * and then asks for the first result page. A tab or pop-up wanted too early is kept and shown when
 * the toggle reservation is processed.
 */
#include "GameClient/UI/Exchange/ExchangeDialog_cl.h"

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/Manager/CItemExchangeManager.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Framework/IUISoundPlayer.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/Framework/UIManager.h"
#include "GameClient/UI/Framework/VUserInterfaceHandler.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Tooltip/ToolTip_cl.h"
#include "Platform/Engine/VisInput.h"
#include "Platform/OS/PathResolve.h"
#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"

#include <initializer_list>

namespace
{
using ExchangeRow = MovieCallback<ExchangeDialog_cl>;
constexpr int32_t kExchangeAnyArgs = ExchangeRow::kAnyArgs;
constexpr const char* kExchangeWindowSound = "Window_Normal";
constexpr int32_t kExchangeOpenSound = 2;
constexpr int32_t kExchangeCloseSound = 3;

// The movie receives the texts by position, so the order of the ids is the order of its labels.
VScaleformValueArg ExchangeTextArgs(std::initializer_list<uint16_t> ids)
{
    std::vector<VScaleformValue> texts;
    for (const uint16_t id : ids)
        texts.emplace_back(GetUIString(id));
    return VScaleformValueArg(std::move(texts));
}
} // namespace

// Each row holds the name the movie calls, the expected number of arguments and the handler. The
// names must match the movie letter for letter, odd spellings included. Handlers read their
// arguments by index, so the number has to cover the highest one used: OnClickExchangeSearchBtn
// reads 0 to 6 and is listed with 7.
const MovieCallbackRows<ExchangeDialog_cl> ExchangeDialog_cl::kCallbacks = {
    {"onMouseDownExchangeArrowRightBtn", kExchangeAnyArgs, &ExchangeDialog_cl::OnMouseDownArrowRight},
    {"onMouseUPExchangeArrowRightBtn", kExchangeAnyArgs, &ExchangeDialog_cl::OnMouseUpArrowRight},
    {"onMouseDownExchangeArrowLeftBtn", kExchangeAnyArgs, &ExchangeDialog_cl::OnMouseDownArrowLeft},
    {"onMouseUPExchangeArrowLeftBtn", kExchangeAnyArgs, &ExchangeDialog_cl::OnMouseUpArrowLeft},
    {"onClickExchangeBookmarkBtn", kExchangeAnyArgs, &ExchangeDialog_cl::OnClickExchangeBookmarkBtn},
    {"onChangeExchangeTab", 1, &ExchangeDialog_cl::OnChangeExchangeTab},
    {"onClickExchangeBookmarkPopupConfirm", kExchangeAnyArgs, &ExchangeDialog_cl::OnClickExchangeBookmarkPopupConfirm},
    {"onClickExchangeBookmarkPopupCancle", kExchangeAnyArgs, &ExchangeDialog_cl::OnClickExchangeBookmarkPopupCancle},
    {"onClickExchangeBuyPopupConfirm", 1, &ExchangeDialog_cl::OnClickExchangeBuyPopupConfirm},
    {"onClickExchangeBuyPopupCancle", 0, &ExchangeDialog_cl::OnClickExchangeBuyPopupCancle},
    ExchangeRow::Load("onLoadExchangeSearch", ExchangeDialog_cl::kSearchClip),
    {"onDropdownMenuExchangeSearchClassChange", 1, &ExchangeDialog_cl::OnDropdownClassChange},
    {"onDropdownMenuExchangeSearchGradeChange", 1, &ExchangeDialog_cl::OnDropdownGradeChange},
    {"onDropdownMenuExchangeSearchStepChange", 1, &ExchangeDialog_cl::OnDropdownStepChange},
    {"onClickExchangeSearchBtn", 7, &ExchangeDialog_cl::OnClickExchangeSearchBtn},
    {"onClickExchangeBookmarkPopupMackBtn", 2, &ExchangeDialog_cl::OnClickExchangeBookmarkPopupMackBtn},
    {"onClickExchangeBookmarkPopupList", 1, &ExchangeDialog_cl::OnClickExchangeBookmarkPopupList},
    {"onOverExchangeBookmarkPopupList", 1, &ExchangeDialog_cl::OnOverExchangeBookmarkPopupList},
    {"onOutExchangeBookmarkPopupList", kExchangeAnyArgs, &ExchangeDialog_cl::OnOutTooltip},
    {"onClickExchangeSearchPageBtn", 1, &ExchangeDialog_cl::OnClickExchangeSearchPageBtn},
    {"onClickExchangeSearchContents", 1, &ExchangeDialog_cl::OnClickExchangeSearchContents},
    {"onClickExchangeSearchBookmack", 2, &ExchangeDialog_cl::OnClickExchangeSearchBookmack},
    {"onOverExchangeSearchIcon", 1, &ExchangeDialog_cl::OnOverExchangeSearchIcon},
    {"onOutExchangeSearchIcon", kExchangeAnyArgs, &ExchangeDialog_cl::OnOutTooltip},
    {"onClickExchangeSearchIcon", 1, &ExchangeDialog_cl::OnClickExchangeSearchIcon},
    {"onClickExchangeCategory", 1, &ExchangeDialog_cl::OnClickExchangeCategory},
    {"onChangeExchangeSearchInputText", 1, &ExchangeDialog_cl::OnChangeExchangeSearchInputText},
    {"onClickExchangeInputSearchList", 1, &ExchangeDialog_cl::OnClickExchangeInputSearchList},
    ExchangeRow::Load("onLoadExchangeEntry", ExchangeDialog_cl::kEntryClip),
    {"onClickExchangeEntryPageBtn", 1, &ExchangeDialog_cl::OnClickExchangeEntryPageBtn},
    {"onOverExchangeSellListIcon", 1, &ExchangeDialog_cl::OnOverExchangeSellListIcon},
    {"onOutExchangeSellListIcon", kExchangeAnyArgs, &ExchangeDialog_cl::OnOutTooltip},
    {"onOverExchangeEntryListIcon", 1, &ExchangeDialog_cl::OnOverExchangeEntryListIcon},
    {"onOutExchangeEntryListIcon", kExchangeAnyArgs, &ExchangeDialog_cl::OnOutTooltip},
    ExchangeRow::Ignored("onClickExchangeEntryList"),
    {"onClickExchangeEntryCancle", 1, &ExchangeDialog_cl::OnClickExchangeEntryCancle},
    {"onOverExchangeBuyPopupIcon", 0, &ExchangeDialog_cl::OnOverExchangeBuyPopupIcon},
    {"onOutExchangeBuyPopupIcon", kExchangeAnyArgs, &ExchangeDialog_cl::OnOutTooltip},
    {"onOverExchangeEntryPopupIcon", 0, &ExchangeDialog_cl::OnOverExchangeEntryPopupIcon},
    {"onOutExchangeEntryPopupIcon", kExchangeAnyArgs, &ExchangeDialog_cl::OnOutTooltip},
    {"onOverExchangeEntryPopupUserItem", 1, &ExchangeDialog_cl::OnOverExchangeEntryPopupUserItem},
    {"onOutExchangeEntryPopupUserItem", kExchangeAnyArgs, &ExchangeDialog_cl::OnOutTooltip},
    {"onClickExchangeEntryPopupConfirm", 5, &ExchangeDialog_cl::OnClickExchangeEntryPopupConfirm},
    {"onClickExchangeEntryPopupCancle", 0, &ExchangeDialog_cl::OnClickExchangeEntryPopupCancle},
    {"onOverExchangeStandbyPopupIcon", 0, &ExchangeDialog_cl::OnOverExchangeStandbyPopupIcon},
    {"onOutExchangeStandbyPopupIcon", kExchangeAnyArgs, &ExchangeDialog_cl::OnOutTooltip},
    ExchangeRow::Ignored("onClickExchangeStandbyPopupConfirm"),
    {"onClickExchangeStandbyPopupCancle", kExchangeAnyArgs, &ExchangeDialog_cl::OnClickExchangeStandbyPopupCancle},
    {"onChangeExchangeEntryFee", 1, &ExchangeDialog_cl::OnChangeExchangeEntryFee},
    {"onChangeExchangeEntryDuration", 1, &ExchangeDialog_cl::OnChangeExchangeEntryDuration},
    {"onChangeEntryPopupRecentTab", 1, &ExchangeDialog_cl::OnChangeEntryPopupRecentTab},
    {"onOverExchangePreviewArea", 1, &ExchangeDialog_cl::OnOverExchangePreviewArea},
};

ExchangeDialog_cl::ExchangeDialog_cl()
{
    m_SearchCondition.Reset();
    m_LastSearchCondition.Reset();
    // Gives classes 1 to 6 a preview player id each, kPreviewPlayerIdBase + 1 up to + 6, so the
    // ids stay apart from one another.
    for (uint32_t characterClass = 1; characterClass <= 6; ++characterClass)
        m_mapPreviewPlayerId[static_cast<int32_t>(characterClass)] = kPreviewPlayerIdBase + characterClass;
}

// A window let go without its deinitialisation is still never called by the engine's mouse.
ExchangeDialog_cl::~ExchangeDialog_cl()
{
    // After an ordinary Deinitialize this is the second call with false, so ListenToMouse has to
    // bear being repeated.
    ListenToMouse(false);
}

void ExchangeDialog_cl::Initialize()
{
    // The base class is set up first; the mouse is listened to last, when the window's own state
    // is ready.
    UIObjectOf::Initialize();
    ClearRemainTimes(kBothTimes);
    m_PopupItemSlot.MarkEmpty();
    ListenToMouse(true);
}

void ExchangeDialog_cl::Deinitialize()
{
    ClearRemainTimes(kBothTimes);
    UIObjectOf::Deinitialize();
    m_PopupItemSlot = VUserInterfaceItem();
    ListenToMouse(false);
}

bool ExchangeDialog_cl::IsMovieLoaded() const
{
    // The root clip stands for the whole movie. SetReservedTab uses this to decide whether a tab
    // has to be kept for later.
    return HasMovieValue(kRootClip);
}

// For calls whose answer does not matter; the result is dropped. IsSearchTextFocus needs the
// returned value and so calls InvokeMovie itself.
void ExchangeDialog_cl::InvokeOn(const char* clip, const char* function, const VScaleformValueArg& args) const
{
    InvokeMovie(clip, function, args);
}

// Runs once for each clip name, and a clip can be filled only after its own registration, so each
// branch touches what belongs to that clip. Names are compared without regard to case.
void ExchangeDialog_cl::OnValueRegistered(const char* name)
{
    UIObjectOf::OnValueRegistered(name);
    if (!name) return;
    // Looked up at each registration, and left as it is while there is no panel.
    if (InGamePanel_cl* panel = GetInGamePanel()) SetToolTip(panel->Find<ToolTip_cl>());
    if (OS::EqualsIgnoreCase(name, kRootClip))
    {
        RegisterPreviewBitmap();
        SetStaticTexts();
    }
    else if (OS::EqualsIgnoreCase(name, kSearchClip))
    {
        m_strSearchText.clear();
        m_iSearchPageCount = 1;
        // A new search clip starts with an empty form, so the members behind it are reset before
        // InitSearchControls draws from them.
        m_SearchCondition.Reset();
        m_LastSearchCondition.Reset();
        InitSearchControls();
    }
    else if (OS::EqualsIgnoreCase(name, kEntryClip))
    {
        m_iEntryPage = 1;
        m_iEntryPageCount = 1;
        SetEntryTexts();
    }
}

void ExchangeDialog_cl::RegisterPreviewBitmap() const
{
    InGamePanel_cl* panel = GetInGamePanel();
    if (!panel) return;
    // Goes to the panel's root, not to this window's own, and names the dialog type so that the
    // preview texture can be matched with this window.
    panel->InvokeRoot("RegisterBitmapResToDialog",
                      VScaleformValueArg{kDialogType, kPreviewTexture, kPreviewWidth, kPreviewHeight});
}

void ExchangeDialog_cl::SetStaticTexts() const
{
    // In these lists the position decides where a text goes. A repeated id, such as 16819 in the
    // second one, fills two places and must not be merged.
    InvokeRoot("SetText", ExchangeTextArgs({16806, 16807, 16808, 16809, 16810, 16811, 6017}));
    InvokeRoot("SetExchangeSearchText", ExchangeTextArgs({16812, 16813, 16814, 16815, 16816, 16817, 16818, 16819, 16820,
                                                  16819, 16821, 62, 16815, 16817, 18037, 16825}));
    InvokeRoot("SetBuyPopupText", ExchangeTextArgs({16826, 16822, 16824, 16823, 16827, 16828, 16829}));
    // Built by hand because it mixes plain texts, formatted texts and a number. It comes to 21
    // values: 8 texts, 2 formatted ones, 1 text, the number 9 and 9 more texts. Inserting one
    // anywhere but at the end moves all that follow.
    std::vector<VScaleformValue> entry;
    for (const uint16_t id : {16830, 16822, 16831, 16824, 16823, 16827, 16832, 16829})
        entry.emplace_back(GetUIString(id));
    entry.emplace_back(FormatUIString(18021, {u"9"}));
    entry.emplace_back(FormatUIString(18044, {u"1"}));
    entry.emplace_back(GetUIString(18049));
    entry.emplace_back(9);
    for (const uint16_t id : {16862, 16863, 16817, 18048, 18037, 16834, 16864, 18020, 16865})
        entry.emplace_back(GetUIString(id));
    InvokeRoot("SetEntryPopupText", VScaleformValueArg(std::move(entry)));
    InvokeRoot("SetStandbyPopupText", ExchangeTextArgs({16833, 16822, 16827, 16832, 16829}));
}

void ExchangeDialog_cl::SetEntryTexts() const
{
    InvokeOn(kEntryClip, "SetEntryText", ExchangeTextArgs({16866, 16821, 62, 16815, 16817, 18037, 16835, 16837, 16830}));
}

int64_t ExchangeDialog_cl::LocalMoney()
{
    const CMyPlayer* me = CObjectMng::FindMyPlayer();
    // Without a player object, for instance before entering the world, the amount is 0.
    return me ? static_cast<int64_t>(me->ScriptValues().GetGold()) : 0;
}

// Keeps the amount in the member as well as in the movie, so both change together.
void ExchangeDialog_cl::SetMoney(int64_t money)
{
    m_money = money;
    InvokeRoot("SetMoney", VScaleformValueArg{VScaleformValue(money)});
}

void ExchangeDialog_cl::SetSelectedTab(int32_t tab) const
{
    InvokeRoot("SetSelectedTab", VScaleformValueArg{tab});
}

void ExchangeDialog_cl::SetReservedTab(int32_t tab)
{
    m_iCurrentTab = tab;
    // The current tab is set in either case. Only a movie that is not loaded yet needs the second
    // copy, which ProcessToggleReservation puts back after a kept pop-up has been shown.
    if (!IsMovieLoaded()) m_iReservedTab = tab;
}

void ExchangeDialog_cl::Open(VTypedObject* arg)
{
    UIObjectOf::Open(arg);
    CloseAllPopups();
    ClearRemainTimes(kBothTimes);
    // 0 means that no tab has been chosen so far. A tab set earlier, for example by
    // SetReservedTab, is kept.
    if (m_iCurrentTab == 0) m_iCurrentTab = kSearchTab;
    SetSelectedTab(m_iCurrentTab);
    // Must come before the form is drawn, since SetInputText, ShowGradeList and SelectDropdownMenu
    // all read this condition.
    m_SearchCondition.Reset();
    m_LastSearchCondition.Reset();
    if (m_iCurrentTab == kSearchTab)
    {
        m_strSearchText.clear();
        SetInputText();
        InvokeOn(kSearchClip, "ReduceExchangeCategory", VScaleformValueArg());
        ShowGradeList(GetGradeSet(m_SearchCondition.mainCategory, m_SearchCondition.subCategory));
        SelectDropdownMenu();
        // Results of the last visit are dropped before ShowSearchResults, so the list starts empty
        // with page 1 of 1 until the new answer arrives.
        CItemExchangeManager::GetInstance().ClearSearchResults();
        SetSearchPage(1, 1);
        ShowSearchResults();
    }
    else if (m_iCurrentTab == kMyListTab)
        ShowMyList();
    SetMoney(LocalMoney());
    ShowPreview();
    if (IUISoundPlayer* sound = IUISoundPlayer::Get()) sound->PlayButtonSound(kExchangeWindowSound, kExchangeOpenSound);
    // Sent on either tab. Changing to the search tab later only shows the stored results and asks
    // for none, so this request is what gives it something to show.
    RequestSearch(m_SearchCondition, 1);
}

void ExchangeDialog_cl::Close()
{
    UIObjectOf::Close();
    CloseAllPopups();
    ClearRemainTimes(kBothTimes);
    MessageBoxDialog_cl* box = GetMessageBox();
    // The message box is shared with other windows, so it is removed only while it shows this
    // window's own question.
    if (box && box->GetCurrentBoxId() == kPopupOwnItem) box->RemoveMessageBox(kPopupOwnItem);
    CloseToolTip();
    ClosePreview();
    if (IUISoundPlayer* sound = IUISoundPlayer::Get()) sound->PlayButtonSound(kExchangeWindowSound, kExchangeCloseSound);
}

// The preview is moved on every update, open or not, with the current mouse position. The
// remaining times are refreshed only while the window is open, against the server's clock and not
// the local one.
void ExchangeDialog_cl::Update(float timeDelta)
{
    UIObjectOf::Update(timeDelta);
    const VMousePC& mouse = VInputManagerPC::GetMouse();
    m_Preview.Step(timeDelta, static_cast<float>(mouse.GetX()), static_cast<float>(mouse.GetY()));
    if (IsOpen()) UpdateRemainTimes(CItemExchangeManager::GetInstance().ServerTime());
}

bool ExchangeDialog_cl::OnEscapeEvent()
{
    // One key press does one thing: if a pop-up was open it is closed and the window stays. Only
    // the next Escape closes the window.
    if (CloseAllPopups()) return true;
    InGamePanel_cl* panel = GetInGamePanel();
    if (!IsOpen() || !panel) return false;
    // Closed through the panel, which opens and closes its dialogs by type, and not by calling
    // Close directly.
    panel->Toggle(kDialogType, nullptr);
    return true;
}

// Lets the pop-up press its own confirm button, so Enter takes the same way as a click and comes
// back through the callback table. True means that the pop-up was found, not that its confirmation
// succeeded.
bool ExchangeDialog_cl::DispatchConfirm(const char* member) const
{
    VScaleformValue popup;
    if (!GetMovieValue(kRootClip).GetMember(member, popup) || !popup.IsObject()) return false;
    popup.Apply("DispatchConfirmEvent");
    return true;
}

// Enter confirms the registration only while its confirm button is enabled.
bool ExchangeDialog_cl::DispatchEntryConfirm() const
{
    VScaleformValue popup;
    VScaleformValue enabled;
    const VScaleformValue root = GetMovieValue(kRootClip);
    if (!root.GetMember("entryPopup", popup) || !popup.GetMember("confirmBtn.enabled", enabled)) return false;
    // A value that is not a boolean counts as disabled. Enter is then reported as not handled.
    if (!enabled.IsBool() || !enabled.GetBool()) return false;
    popup.Apply("DispatchConfirmEvent");
    return true;
}

// Sends Enter to the first place that wants it: the search field, the completion list, then the
// buy, registration, standby and bookmark pop-ups. The order decides when several are active, and
// at most one of them acts.
bool ExchangeDialog_cl::OnEnterEvent()
{
    if (!IsOpen() || !GetMovieValue(kRootClip).IsDisplayObject()) return false;
    // While an input method is composing text, Enter belongs to the composition and must not start
    // a search.
    if (UIManager::GetInstance().GetInputHandler().GetImeState() == VUserInterfaceHandler::kImeNone &&
        IsSearchTextFocus())
    {
        OnEnterSearchInputText();
        return true;
    }
    // With suggestions on screen Enter is taken but does nothing, so it cannot confirm a pop-up by
    // accident.
    if (m_bSearchListVisible) return true;
    if (m_bBuyPopupOpen) return DispatchConfirm("buyPopup");
    if (m_bEntryPopupOpen) return DispatchEntryConfirm();
    // The member is written in small letters here, unlike the other pop-ups; the name has to match
    // the movie's.
    if (m_bStandbyPopupOpen) return DispatchConfirm("standbypopup");
    if (m_bBookmarkPopupOpen) return DispatchConfirm("bookmarkPopup");
    return false;
}

// Opening closes all pop-ups, so the kept registration pop-up is shown only after the base class
// has done its part.
void ExchangeDialog_cl::ProcessToggleReservation()
{
    UIObjectOf::ProcessToggleReservation();
    if (!m_bReservedEntryPopup) return;
    // The kept slot is handed back to the pop-up, which keeps its own copy.
    const std::optional<VUserInterfaceItem> slot = m_EntrySlot;
    // Emptied before the call, so the pointer passed below refers to the local copy and not to the
    // member the pop-up may write to.
    m_EntrySlot.reset();
    ShowEntryPopup(m_bReservedEntryPopup, slot ? &*slot : nullptr);
    // Cleared once the flag has been handed over; otherwise the pop-up would come back at the next
    // reservation.
    m_bReservedEntryPopup = false;
    // Set last, so that the kept tab is the one selected once the pop-up has been shown.
    m_iCurrentTab = m_iReservedTab;
    SetSelectedTab(m_iCurrentTab);
}

void ExchangeDialog_cl::OnChangeExchangeTab(const VOnExternalInterfaceCall& call)
{
    // The movie has already changed its tab, so the value is only stored and not sent back through
    // SetSelectedTab.
    m_iCurrentTab = call.Arg(0).GetInt();
    if (m_iCurrentTab == kSearchTab)
        ShowSearchResults();
    else if (m_iCurrentTab == kMyListTab)
    {
        // The suggestions belong to the search field. Left open, their flag would go on swallowing
        // Enter on the registrations tab.
        if (m_bSearchListVisible) HideCompletionList();
        ShowMyList();
    }
    // Read again on each change, since the amount may have moved while the other tab was shown.
    SetMoney(LocalMoney());
}
