/*
 * Keeps the account's character records by slot, shows them in the panel's movie and turns movie
 * callbacks and keys into requests to the server. Records arrive through ClearCharacterInfos and
 * SetCharacterInfo, SelectCharacterById picks one, and RefreshCharacterList draws them while the
 * panel is enabled. The preview, start and delete paths work from m_iSelectIndex. Start and delete
 * store their kind in m_iPendingAction before calling RequestAction. OnActivate and OnDeactivate
 * bracket the input callbacks, and OnPanelUpdate lifts the lock that a selection's camera move
 * puts on the panel.
 */
#include "GameClient/UI/OutGame/CharacterSelectPanel_cl.h"
#include "GameClient/UI/OutGame/OutGameOption.h"

#include "GameClient/Camera/CLogicCamera_cl.h"
#include "GameClient/Camera/MaxCameraAnimationModifier.h"
#include "GameClient/Core/CGeneral.h"
#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/Manager/CTitleList.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/AchievementToCharacterRecords.h"
#include "GameClient/Table/Records/CutsceneToLoadingRecords.h"
#include "GameClient/Table/Records/StatusToWorldEventRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Character/SkillDialog_cl.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/PanelRegistry.h"
#include "GameClient/UI/Framework/UIEnvironment.h"
#include "GameClient/UI/Framework/UIManager.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/OutGame/CharacterCustormizingPanel_cl.h"
#include "GameClient/UI/OutGame/LoginSceneAccess.h"
#include "GameClient/UI/OutGame/OutGameCommon.h"
#include "GameClient/UI/OutGame/OutGameEnvironment.h"
#include "GameClient/UI/OutGame/OutGameText.h"
#include "GameClient/UI/OutGame/OutGameWebLink.h"
#include "Platform/Engine/VisInput.h"
#include "Platform/Engine/VisTimer.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/OS/WinFormat.h"
#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"

namespace
{
using SelectPanelRow = MovieCallback<CharacterSelectPanel_cl>;

// Level 54 still gets the picture from f5 and a tooltip; level 55 gets the one from iconName.
constexpr int32_t kEchelonFirstImageLevel = 55;
// Shortest time between the last onClickCharacterSelect call and an arrow key that may move the
// selection.
constexpr float kKeySelectInterval = 0.2f;
constexpr int32_t kEngineKeyEscape = 27;
constexpr int32_t kEngineKeyUp = 28;
constexpr int32_t kEngineKeyDown = 29;
constexpr uint16_t kDeletePopup = 10001;
constexpr uint16_t kRemoveNameMismatchPopup = 5317;
constexpr size_t kServerNameCapacity = 512;
constexpr size_t kCharacterNameLength = 21;
constexpr uint32_t kSkillDialogOpenFlag = 0x02;

// The seventeen texts of "SetText"; 0 marks the server name and 1 the password pop-up's title.
constexpr uint16_t kServerNameText = 0;
constexpr uint16_t kPasswordTitleText = 1;
constexpr uint16_t kSelectTextIds[] = {
    5307, kServerNameText, 5308, 5309, 5103, 61, 5102, 5310, kPasswordTitleText, 380, 2, 1, 5485, 5486, 5480, 5487,
    5309};

// Picks the pop-up's title by mode; creating a password falls under the default.
uint16_t PasswordTitleText(int32_t mode)
{
    switch (mode)
    {
    case CharacterSelectPanel_cl::kPasswordConfirm:
        return 49701;
    case CharacterSelectPanel_cl::kPasswordEnter:
        return 49702;
    default:
        return 49700;
    }
}

// True for 0 to 4. It also turns away -1, the value for no selection, so callers can pass
// m_iSelectIndex unchecked.
bool IsCharacterSlot(int32_t slot)
{
    return slot >= 0 && slot < CharacterSelectPanel_cl::MAX_CHARACTER_TOTAL_COUNT;
}
} // namespace

// Maps the names the movie calls to handlers, so the strings must match the movie's spelling
// exactly. The number is the argument count a row expects, and handlers that read Arg(0) or Arg(1)
// without a check of their own rely on it. OnClickCharacterSelect takes any count and looks at it
// itself.
const MovieCallbackRows<CharacterSelectPanel_cl> CharacterSelectPanel_cl::kCallbacks = {
    SelectPanelRow::Load("onLoadCharacterSelectScene"),
    SelectPanelRow::Load("onLoadUISound", "UISound"),
    {"onClickServerChangeBtn", SelectPanelRow::kAnyArgs, &CharacterSelectPanel_cl::OnClickServerChangeBtn},
    {"onClickOptionBtn", SelectPanelRow::kAnyArgs, &CharacterSelectPanel_cl::OnClickOptionBtn},
    {"onClickExitBtn", SelectPanelRow::kAnyArgs, &CharacterSelectPanel_cl::OnClickExitBtn},
    {"onClickCharacterSelectStartBtn", 1, &CharacterSelectPanel_cl::OnClickStartBtn},
    {"onClickCharacterSelectDeleteBtn", 1, &CharacterSelectPanel_cl::OnClickDeleteBtn},
    {"onClickNewCharacterBtn", 1, &CharacterSelectPanel_cl::OnClickNewCharacterBtn},
    {"onClickCharacterSelect", SelectPanelRow::kAnyArgs, &CharacterSelectPanel_cl::OnClickCharacterSelect},
    {"UISoundCall", 2, &CharacterSelectPanel_cl::OnUISoundCall},
    SelectPanelRow::Ignored("CharacterSelectScenePadPosition"),
    {"onClickPasswordPopupCancleButton", SelectPanelRow::kAnyArgs, &CharacterSelectPanel_cl::OnClickPasswordCancel},
    {"onClickPasswordPopupConfirmButton", kPasswordDigits, &CharacterSelectPanel_cl::OnClickPasswordConfirm},
    {"onClickCharacterSwap", 2, &CharacterSelectPanel_cl::OnClickCharacterSwap},
    SelectPanelRow::Ignored("onCloseNoticePopup"),
    {"onClickNoticeLink", 1, &CharacterSelectPanel_cl::OnClickNoticeLink},
    {"onClickCharacterRemoveConfirm", 1, &CharacterSelectPanel_cl::OnClickRemoveConfirm},
};

CharacterSelectPanel_cl::CharacterSelectPanel_cl(const std::string& movieFileName)
    : UIObjectOf(movieFileName)
{
    SetPanelType(kPanelType);
}

CharacterSelectPanel_cl::~CharacterSelectPanel_cl()
{
    // The callback lists hold a pointer to this panel, so it must leave them before it is gone.
    // Nothing happens if OnDeactivate has already done it.
    UnregisterInputCallbacks();
    WipePasswordDigits();
}

void CharacterSelectPanel_cl::Initialize()
{
    QuillmarshPanelBase_cl::Initialize();
    SetRootClipName(kRootClip);
    DropPreviewInput();
    m_iCurrentRenderingIndex = -1;
    m_iCurrentServer = -1;
    for (STCharInfo& character : m_aCharSelectInfos)
        character = STCharInfo{};
    // Zero makes the next CreatePreviewCharacter look up the lobby anchor again.
    m_vPreviewPosition = hkvVec3(0, 0, 0);
}

void CharacterSelectPanel_cl::Deinitialize()
{
    QuillmarshPanelBase_cl::Deinitialize();
    ReleasePreviewCharacter();
    m_iCurrentServer = -1;
    WipePasswordDigits();
}

void CharacterSelectPanel_cl::OnActivate()
{
    QuillmarshPanelBase_cl::OnActivate();
    GetOutGameEnvironment().appEngineFlag = true;
    RegisterInputCallbacks();
    // A request or a departure from the previous visit must not block the start button in this
    // one.
    m_bStartRequested = false;
    m_bLeaving = false;
    SendText();
    RefreshCharacterList();
    InvokeRoot("SetServerSelectBtnVisible", VScaleformValueArg{true});
}

void CharacterSelectPanel_cl::OnDeactivate()
{
    QuillmarshPanelBase_cl::OnDeactivate();
    UnregisterInputCallbacks();
    // Goes before the index reset below, because the release destroys the player by that index.
    ReleasePreviewCharacter();
    DropPreviewInput();
    // Without this reset, selecting the same slot on the next visit would be refused as already
    // rendered and no preview would appear.
    m_iCurrentRenderingIndex = -1;
    m_bStartRequested = false;
    m_bLeaving = false;
    WipePasswordDigits();
    UIManager::GetInstance().CloseOutGameOptionPanel();
}

void CharacterSelectPanel_cl::OnPanelUpdate()
{
    // Acts just when the panel is disabled and no camera animation runs. This ends the lock set by
    // ShowSelectedCharacter, so a disable made for another reason would also be lifted at the next
    // update.
    if (GetEnable() || IsCameraAnimationPlaying()) return;
    SetEnable(true);
    SetCharacterListEnabled(true);
}

// The preview may have been built before the scene change ended, so its battle pose is taken again
// here and the start button is matched to the selection.
void CharacterSelectPanel_cl::OnSceneChangeEnd()
{
    TakeBattlePoseWithWeapon();
    SetStartBtnEnabled(m_iSelectIndex >= 0);
}

// ---- the character list ----

bool CharacterSelectPanel_cl::IsValidForDisplay(const STCharInfo& character) const
{
    // A record can be shown when its class has a row and that row's name text exists.
    const tb_Character_Info* row = GameTableManager::GetInstance()->FindCharacterInfo(
        static_cast<uint16_t>(character.base.classId * tb_Character_Info::kClassRowStep));
    return row && HasUIString(static_cast<uint16_t>(row->nameTextId));
}

bool CharacterSelectPanel_cl::IsOccupied(int32_t slot) const
{
    return IsCharacterSlot(slot) && !m_aCharSelectInfos[slot].IsEmpty();
}

// Empties the slots, the preview and the selection ahead of a new list. SetCharacterInfo can skip
// a record, so without this step a slot could go on showing its former character.
void CharacterSelectPanel_cl::ClearCharacterInfos()
{
    for (STCharInfo& character : m_aCharSelectInfos)
        character = STCharInfo{};
    ReleasePreviewCharacter();
    m_iCurrentRenderingIndex = -1;
    m_iSelectIndex = -1;
}

void CharacterSelectPanel_cl::SetCharacterInfo(int32_t slot, const STCharInfo& character)
{
    if (!IsCharacterSlot(slot))
    {
        CDebugLog::GetInstance()->ShowLog(0, "SetCharacterInfo>> Wrong slot(%d)", slot);
        return;
    }
    // A record that cannot be displayed is dropped without a log line, and the slot keeps what it
    // held.
    if (IsValidForDisplay(character)) m_aCharSelectInfos[slot] = character;
}

int32_t CharacterSelectPanel_cl::GetFirstOccupiedSlot() const
{
    for (int32_t slot = 0; slot < MAX_CHARACTER_TOTAL_COUNT; ++slot)
        if (IsOccupied(slot)) return slot;
    return -1;
}

// Selects the slot whose character has this id. Without a match the present selection stays, and
// the first occupied slot is taken if there was none; that can still be -1 when no slot is
// occupied.
void CharacterSelectPanel_cl::SelectCharacterById(uint32_t characterId)
{
    for (int32_t slot = 0; slot < MAX_CHARACTER_TOTAL_COUNT; ++slot)
    {
        // Compares the low 29 bits of the stored id, so 0x20000005 matches 5. The argument is not
        // masked and must come without the upper three bits.
        if ((m_aCharSelectInfos[slot].charId & 0x1FFFFFFFu) == characterId)
        {
            m_iSelectIndex = slot;
            return;
        }
    }
    if (m_iSelectIndex < 0) m_iSelectIndex = GetFirstOccupiedSlot();
}

int32_t CharacterSelectPanel_cl::GetNextOccupiedSlot(int32_t direction) const
{
    if (!IsCharacterSlot(m_iSelectIndex)) return -1;
    int32_t slot = m_iSelectIndex;
    // Steps at least once and stops at the latest on the starting slot, so a lone character
    // returns its own slot. With slots 0 and 3 occupied and 3 selected, +1 passes the empty 4 and
    // gives 0.
    do
    {
        // Adding the slot count keeps the remainder from going negative: from slot 0 upwards, (0 -
        // 1 + 5) % 5 is 4.
        slot = (slot + direction + MAX_CHARACTER_TOTAL_COUNT) % MAX_CHARACTER_TOTAL_COUNT;
    } while (slot != m_iSelectIndex && !IsOccupied(slot));
    return slot;
}

// Adds one entry to the movie's list. The call carries no slot number, so entries have to be added
// in slot order, and an empty slot makes a call without arguments to hold its place.
void CharacterSelectPanel_cl::AddCharacterSelectList(int32_t slot)
{
    const STCharInfo& character = m_aCharSelectInfos[slot];
    if (character.IsEmpty())
    {
        InvokeRoot("AddCharacterSelectList");
        return;
    }
    if (!IsValidForDisplay(character)) return;
    // Cleared first, because a character that sets no tooltip below would otherwise show the one
    // of the slot's former character.
    m_aSlotTooltips[slot].clear();
    std::u16string echelonImage;
    if (character.echelonId != 0)
    {
        if (const tb_Echelon* echelon = GameTableManager::GetInstance()->FindEchelon(character.echelonId))
        {
            if (character.level >= kEchelonFirstImageLevel)
            {
                echelonImage = std::u16string(echelon->iconName) + u".png";
            }
            else
            {
                echelonImage = std::u16string(echelon->f5) + u".png";
                m_aSlotTooltips[slot] = GetUIString(echelon->f2_3[0]);
            }
        }
    }
    // Class and grade travel as one number: class 2 with grade 1 gives 2 + 6 * 1 = 8.
    InvokeRoot("AddCharacterSelectList",
               VScaleformValueArg{OS::FormatWide(u"Lv.%d", static_cast<int32_t>(character.level)), character.base.name,
                                  static_cast<int32_t>(character.base.classId + 6 * character.base.grade),
                                  echelonImage});
}

// Rebuilds the movie's list from the records. A disabled panel is left alone, so a change made
// during the camera move is not drawn by this call.
void CharacterSelectPanel_cl::RefreshCharacterList()
{
    if (!GetEnable()) return;
    InvokeRoot("ClearCharacterSelectList");
    for (int32_t slot = 0; slot < MAX_CHARACTER_TOTAL_COUNT; ++slot)
        AddCharacterSelectList(slot);
    InvokeRoot("SetCharacterListPageNum", VScaleformValueArg{false, false, false, false, false, false});
    InvokeRoot("SetSubNotice", VScaleformValueArg{std::u16string()});
    InvokeRoot("SetAdjustAccount", VScaleformValueArg{false});
    // Built after the entries, because AddCharacterSelectList fills m_aSlotTooltips.
    VScaleformValueArg tooltips(MAX_CHARACTER_TOTAL_COUNT);
    for (int32_t slot = 0; slot < MAX_CHARACTER_TOTAL_COUNT; ++slot)
        tooltips.Set(static_cast<uint32_t>(slot), m_aSlotTooltips[slot]);
    InvokeRoot("SetTooltip", tooltips);
    // The list was cleared above, so the selection is marked again once its entries exist; -1 is
    // passed on when nothing is selected.
    SelectCharacterList(m_iSelectIndex);
    SetStartBtnEnabled(m_iSelectIndex >= 0);
}

// Sends the texts in one call, in table order, since the movie gets no ids to tell them apart. The
// server name and the pop-up title are looked up at this moment, so a later change of server or
// mode needs another call.
void CharacterSelectPanel_cl::SendText()
{
    VScaleformValueArg texts(static_cast<uint32_t>(std::size(kSelectTextIds)));
    for (uint32_t i = 0; i < std::size(kSelectTextIds); ++i)
    {
        if (kSelectTextIds[i] == kServerNameText)
        {
            char16_t serverName[kServerNameCapacity] = {};
            GetIndexedUIText(static_cast<uint16_t>(m_iCurrentServer), serverName, kServerNameCapacity);
            texts.Set(i, std::u16string(serverName));
        }
        else
        {
            texts.Set(i, GetUIString(kSelectTextIds[i] == kPasswordTitleText ? PasswordTitleText(m_iPasswordPopupMode)
                                                                             : kSelectTextIds[i]));
        }
    }
    InvokeRoot("SetText", texts);
}

void CharacterSelectPanel_cl::SelectCharacterList(int32_t slot)
{
    InvokeRoot("SelectCharacterList", VScaleformValueArg{slot});
    CDebugLog::GetInstance()->ShowLog(2, "CL_SelectCharacterIndex : %d", slot);
}

// The feature switch has the last word: with it off the button stays disabled even when a
// character is selected.
void CharacterSelectPanel_cl::SetStartBtnEnabled(bool enabled)
{
    InvokeRoot("SetStartBtnEnabled",
               VScaleformValueArg{enabled && CGeneral::GetInstance()->GetFeatureSwitch(CGeneral::kStartFeatureSwitch)});
}

void CharacterSelectPanel_cl::SetCharacterListEnabled(bool enabled)
{
    for (int32_t slot = 0; slot < MAX_CHARACTER_TOTAL_COUNT; ++slot)
        InvokeRoot("SetCharacterListEnabled", VScaleformValueArg{slot, enabled});
}

bool CharacterSelectPanel_cl::IsCharacterSelectStep() const
{
    return IsLoginSceneStep(VPanelStep_CharacterSelect);
}

// Changes the movie alone, with a click and a disabled button. The request to the server is made
// by EnterGame.
void CharacterSelectPanel_cl::PressStart()
{
    InvokeRoot("SelectClick");
    InvokeRoot("SetStartBtnEnabled", VScaleformValueArg{false});
}

void CharacterSelectPanel_cl::EnterGame()
{
    // Also covers -1, so the array is not read without a selection.
    if (!IsOccupied(m_iSelectIndex))
    {
        CDebugLog::GetInstance()->ShowLog(0, "EnterGame>> No character in slot(%d)", m_iSelectIndex);
        return;
    }
    // The skill window starts closed in the new game.
    if (SkillDialog_cl* skills = FindDialog<SkillDialog_cl>())
        skills->SetRuntimeFlags(skills->GetRuntimeFlags() & ~kSkillDialogOpenFlag);
    // The creation screens leave the camera paused; the world needs it moving.
    if (CLogicCamera_cl* camera = CLogicCamera_cl::GetMainCamera()) camera->m_bSuspended = 0;
    // Makes OnClickStartBtn ignore further presses until ClearStartRequested is called or the
    // panel is activated or deactivated.
    m_bStartRequested = true;
    // The chosen character's titles come with its entry; the last one's go now.
    CTitleList::GetInstance().Clear();
    CPacketParser::ClientSocket().send_eSUB_CMD_SELECT_CHARACTER_REQ(m_aCharSelectInfos[m_iSelectIndex]);
}

// Takes the preview out of the lobby before the class selection step is requested.
void CharacterSelectPanel_cl::LeaveToCharacterCreation()
{
    ReleasePreviewCharacter();
    RequestLoginPanelStep(VPanelStep_ClassSelect, true);
}

void CharacterSelectPanel_cl::DeleteSelectedCharacter()
{
    if (!IsOccupied(m_iSelectIndex)) return;
    // Sends the whole id, including the upper bits that SelectCharacterById leaves out of its
    // comparison.
    CPacketParser::ClientSocket().send_eSUB_CMD_DELETE_CHARACTER_REQ(
        static_cast<int32_t>(m_aCharSelectInfos[m_iSelectIndex].charId));
}

// ---- movie callbacks ----

void CharacterSelectPanel_cl::OnClickServerChangeBtn(const VOnExternalInterfaceCall&)
{
    if (IsCharacterSelectStep()) CPacketParser::ClientSocket().send_eSUB_CMD_CHARATER_CHANGE_SERVER(0, 0, 0);
}

void CharacterSelectPanel_cl::OnClickOptionBtn(const VOnExternalInterfaceCall&)
{
    UIManager::GetInstance().OpenOutGameOption();
}

void CharacterSelectPanel_cl::OnClickExitBtn(const VOnExternalInterfaceCall&)
{
    if (IsCharacterSelectStep()) OpenExitConfirmation("CharacterSelectPanel_cl::onClickExitBtn() -> g_spApp->Quit()");
}

void CharacterSelectPanel_cl::OnClickStartBtn(const VOnExternalInterfaceCall&)
{
    const CGeneral* general = CGeneral::GetInstance();
    // Starting needs a network mode other than 0 and is refused for a test client.
    if (general->m_iNetworkMode == 0 || general->m_iTestClient != 0) return;
    // Checked here as well as in SetStartBtnEnabled, because that call changes just the look of
    // the movie's button.
    if (!general->GetFeatureSwitch(CGeneral::kStartFeatureSwitch) || m_bStartRequested || m_bLeaving) return;
    if (!IsCharacterSelectStep()) return;
    // RequestAction takes no argument, so the action must be stored before the call.
    m_iPendingAction = kActionStart;
    RequestAction();
}

void CharacterSelectPanel_cl::OnClickDeleteBtn(const VOnExternalInterfaceCall& call)
{
    if (!IsCharacterSelectStep()) return;
    const int32_t slot = call.Arg(0).GetInt();
    if (!IsOccupied(slot))
    {
        CDebugLog::GetInstance()->ShowLog(0, "onClickCharacterSelectDeleteBtn>> Wrong slot(%d)", slot);
        return;
    }
    // The slot becomes the selection because DeleteSelectedCharacter works from m_iSelectIndex,
    // not from the clicked slot.
    m_iSelectIndex = slot;
    // The handler runs when the player answers, and button 0 confirms. The action is stored there
    // and not earlier, so a cancelled pop-up leaves m_iPendingAction as it was. The handler
    // captures this, so the panel has to outlive the pop-up.
    OpenOutGamePopup(kDeletePopup,
                     [this](int32_t button)
                     {
                         if (button != 0) return true;
                         m_iPendingAction = kActionDelete;
                         RequestAction();
                         return true;
                     });
}

void CharacterSelectPanel_cl::OnClickNewCharacterBtn(const VOnExternalInterfaceCall& call)
{
    if (!IsCharacterSelectStep()) return;
    auto* customizing = FindPanel<CharacterCustormizingPanel_cl>();
    const int32_t slot = call.Arg(0).GetInt();
    if (!customizing || !IsCharacterSlot(slot)) return;
    // The creation screen must know the slot before the step changes.
    customizing->SetTargetSlot(slot);
    // Set after the checks have passed, because from here on start and selection clicks are
    // ignored until the panel is activated or deactivated.
    m_bLeaving = true;
    LeaveToCharacterCreation();
}

void CharacterSelectPanel_cl::OnClickCharacterSelect(const VOnExternalInterfaceCall& call)
{
    // One argument means a slot was chosen; with another count just the time below is updated.
    if (call.m_iArgCount == 1)
    {
        if (!IsCharacterSelectStep() || m_bLeaving) return;
        const int32_t slot = call.Arg(0).GetInt();
        // -1 clears the selection; anything else must name one of the five slots.
        if (slot != -1 && !IsCharacterSlot(slot))
        {
            CDebugLog::GetInstance()->ShowLog(0, "onClickCharacterSelect>> Wrong slot(%d)", slot);
            return;
        }
        m_iSelectIndex = slot;
        CDebugLog::GetInstance()->ShowLog(2, "onClickCharacterSelect : %d", slot);
        // With -1 this releases the preview and returns before any camera move.
        ShowSelectedCharacter();
    }
    // HandleKeyDown measures its interval from here. Calls refused above return earlier and leave
    // the time unchanged.
    m_fLastSelectTime = Vision::GetTimer()->GetTime();
}

void CharacterSelectPanel_cl::OnClickCharacterSwap(const VOnExternalInterfaceCall& call)
{
    // Swaps wait while the panel is locked for a camera move.
    if (!GetEnable() || IsCameraAnimationPlaying()) return;
    // A movie value of -1 becomes 255 in the cast and is refused by the range test below.
    const auto source = static_cast<uint8_t>(call.Arg(0).GetInt());
    const auto target = static_cast<uint8_t>(call.Arg(1).GetInt());
    if (source >= MAX_CHARACTER_TOTAL_COUNT)
        CDebugLog::GetInstance()->ShowLog(2, "Character Change Slot Error : Src Slot[%d]", source);
    else if (target >= MAX_CHARACTER_TOTAL_COUNT)
        CDebugLog::GetInstance()->ShowLog(2, "Character Change Slot Error : Dst Slot[%d]", target);
    else
        CPacketParser::ClientSocket().send_eSUB_CMD_CHARACTER_CHANGE_SLOT(static_cast<uint8_t>(source + 1),
                                                                          static_cast<uint8_t>(target + 1));
}

void CharacterSelectPanel_cl::OnClickNoticeLink(const VOnExternalInterfaceCall& call)
{
    const std::u16string link = call.Arg(0).GetStringW();
    if (!link.empty()) OpenWebLink(link);
}

// Deletes the selected character once its name has been typed exactly. A wrong or overlong name
// gets a message instead, and both outcomes close the movie's pop-up.
void CharacterSelectPanel_cl::OnClickRemoveConfirm(const VOnExternalInterfaceCall& call)
{
    std::u16string typed;
    const bool fits = ReadMovieName(call.Arg(0), kCharacterNameLength, typed);
    // Returns before the close call at the end, so confirming an empty field leaves the pop-up
    // open.
    if (fits && typed.empty()) return;
    if (fits && IsOccupied(m_iSelectIndex) && typed == m_aCharSelectInfos[m_iSelectIndex].base.name)
        DeleteSelectedCharacter();
    else
        OpenOutGamePopup(kRemoveNameMismatchPopup, [](int32_t) { return true; });
    InvokeRoot("CloseCharacterRemovePopup");
}

// ---- keys and mouse buttons ----

void CharacterSelectPanel_cl::RegisterInputCallbacks()
{
    // The flag keeps a repeated activation from adding this panel to the callback lists twice.
    if (m_bInputCallbacksRegistered) return;
    VInputCallbacks::OnMouseButtonUp += this;
    VInputCallbacks::OnMouseButtonDown += this;
    VInputCallbacks::OnKeyDown += this;
    VInputCallbacks::OnKeyUp += this;
    m_bInputCallbacksRegistered = true;
}

void CharacterSelectPanel_cl::UnregisterInputCallbacks()
{
    // Called by both OnDeactivate and the destructor; the flag makes the second call harmless.
    if (!m_bInputCallbacksRegistered) return;
    VInputCallbacks::OnMouseButtonUp -= this;
    VInputCallbacks::OnMouseButtonDown -= this;
    VInputCallbacks::OnKeyDown -= this;
    VInputCallbacks::OnKeyUp -= this;
    m_bInputCallbacksRegistered = false;
}

void CharacterSelectPanel_cl::OnHandleCallback(IVisCallbackDataObject_cl* data)
{
    // Input is ignored while another panel is the current one.
    if (!data || !IsCharacterSelectPanelCurrent()) return;
    // The sender tells which data type arrived, so it has to be compared before the cast.
    if (data->m_pSender == &VInputCallbacks::OnKeyDown)
    {
        HandleKeyDown(static_cast<VInputKeyDataObject*>(data)->m_iKey);
    }
    else if (data->m_pSender == &VInputCallbacks::OnMouseButtonDown ||
             data->m_pSender == &VInputCallbacks::OnMouseButtonUp)
    {
        HandleMouseButton(static_cast<VInputMouseButtonDataObject*>(data)->m_iButton,
                          data->m_pSender == &VInputCallbacks::OnMouseButtonDown);
    }
}

void CharacterSelectPanel_cl::HandleKeyDown(int32_t key)
{
    if (key == kEngineKeyEscape)
    {
        OutGameOption* option = FindPanel<OutGameOption>();
        // Escape hides the option panel when it is open and does nothing else here.
        if (option && option->GetVisible()) option->ShowPanel(false);
        return;
    }
    if (key != kEngineKeyUp && key != kEngineKeyDown) return;
    // Keeps a held arrow key from racing through the slots, and from changing the selection under
    // a running camera move.
    if (Vision::GetTimer()->GetTime() - m_fLastSelectTime < kKeySelectInterval || IsCameraAnimationPlaying()) return;
    const int32_t next = GetNextOccupiedSlot(key == kEngineKeyUp ? -1 : 1);
    // No selection gives -1 and a lone character gives its own slot; neither is a move.
    if (next < 0 || next == m_iSelectIndex) return;
    m_iSelectIndex = next;
    // Marks the slot in the movie. The preview is not built here but in OnClickCharacterSelect.
    SelectCharacterList(next);
}
