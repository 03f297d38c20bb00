/*
 * Runs the box a dead player gets: it counts down, offers one means of revival and sends the
 * matching request. Open starts the countdown and Update drives it; RefreshRevivalType picks the
 * means from the maze's rule, buffs, items, payment and allowance, and SetRevivalDlgInfo shows it
 * in the movie. Clicks and the time-out both end in DoRevival, which sends a request, uses an item
 * or leaves the maze. m_revivalType and m_revivalItemId link these steps: the choice writes them,
 * and the display and the action read them. Close resets the type, so the next opening chooses
 * afresh.
 */
#include "GameClient/UI/InGame/RevivalDialog_cl.h"

#include "GameClient/Camera/CLogicCamera_cl.h"
#include "GameClient/Camera/CameraModifierBase_cl.h"
#include "GameClient/Camera/GameDirector.h"
#include "GameClient/Core/CGeneral.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Manager/CBattleOperationManager.h"
#include "GameClient/Manager/CForceMgr.h"
#include "GameClient/Manager/CParty.h"
#include "GameClient/Manager/ForceMember.h"
#include "GameClient/Manager/SPartyInfo.h"
#include "GameClient/Manager/WorldResourceHandler.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/MakeToModeRecords.h"
#include "GameClient/Table/TableRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/Framework/UIManager.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/GamePlugin/VGamePlugInSceneManager.h"
#include "Platform/GamePlugin/VMazeEscapeBox.h"
#include "Platform/OS/TextConvert.h"
#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace
{
constexpr uint16_t kBoxSecondText = 512;
constexpr uint16_t kCountdownText = 511;
constexpr uint16_t kCountdownTextInPlace = 515;
constexpr uint16_t kTitleText = 510;
constexpr uint16_t kBuffText = 513;
constexpr uint16_t kItemText = 514;
constexpr uint16_t kSecondItemText = 517;
constexpr uint16_t kPartyOfferText = 516;
constexpr uint16_t kNoMeansText = 518;
constexpr uint16_t kBattleOperationWaitText = 60518;
constexpr uint16_t kNotAllowedText = 519;
constexpr uint16_t kRemainingRevivalsLine = 508;
constexpr uint16_t kLimitReachedText = 509;
constexpr uint16_t kAllowanceTitle = 18307;
constexpr uint16_t kAllowanceText = 18308;
constexpr uint16_t kPaidTitle = 18309;
constexpr uint16_t kPaidText = 18310;
// The item that stands for the paid revival (its price comes from its billing row) and the one whose icon
// shows the character's own allowance.
constexpr uint32_t kPaidRevivalItem = 640101022;
constexpr uint32_t kAllowanceIconItem = 640101011;
constexpr uint16_t kBillingFunction = 13;
// Revival items: held in the bag or the cash tab, of classify type 11 or 76 and use kind 2, and of function
// type 1 (used first) or 2.
constexpr int32_t kRevivalItemKinds[] = {2, 13};
constexpr uint8_t kRevivalClassifyTypes[] = {11, 76};
constexpr uint8_t kRevivalUseKind = 2;
constexpr uint16_t kFirstRevivalFunction = 1;
constexpr uint16_t kSecondRevivalFunction = 2;
constexpr uint8_t kRevivalItemUses = 1;
// The price of a billing row's first option: the first value of its fourth run of five.
constexpr size_t kBillingFirstPrice = 15;
// The escape district's name is held in a buffer of 80 wide characters.
constexpr size_t kDistrictNameChars = 79;
constexpr uint16_t kKillerLine = 669;
constexpr uint16_t kLeaveMazeLine = 672;
constexpr uint16_t kLeaveMazeQuestion = 29110;
constexpr int32_t kRevivalBuffEffect = 1;
// Maze kinds where the revival is asked for in place (mode 1).
constexpr uint8_t kArenaMazeKind = 5;
constexpr uint8_t kRaidMazeKind = 11;
// Revival request kinds.
constexpr uint8_t kReviveByBuff = 1;
constexpr uint8_t kReviveInPlace = 2;
constexpr uint8_t kReviveByAllowance = 3;
constexpr uint8_t kReviveByPayment = 4;
// Values of a maze row's revivalRule. With other values RevivalMeansInMaze chooses, and of those
// only 0 brings the maze's revival limit into play.
constexpr uint8_t kRuleNoRevival = 1;
constexpr uint8_t kRuleBattleOperation = 2;

// Sets the dialog's mode in Open and also bars the paid revival and the allowance in
// RevivalMeansInMaze. Without a maze row the answer is no.
bool IsInPlaceMaze()
{
    const tb_Maze_Info* maze = WorldResourceHandler::GetInstance().GetCurrentMazeRow();
    return maze && (maze->kind == kArenaMazeKind || maze->kind == kRaidMazeKind);
}

// The price of the paid revival; 0 when its item or billing row is missing or gives none.
uint32_t PaidRevivalPrice()
{
    GameTableManager* tables = GameTableManager::GetInstance();
    const tb_Item* item = tables ? tables->GetItem(kPaidRevivalItem) : nullptr;
    // linkedValue is a billing row's id only when linkedKind names the billing function, so the
    // kind is tested before the value is used for the lookup.
    if (!item || item->linkedKind != kBillingFunction || item->linkedValue == 0) return 0;
    const tb_CashBilling_Info* billing = tables->GetCashBillingInfo(static_cast<uint16_t>(item->linkedValue));
    return billing ? billing->optionRuns[kBillingFirstPrice] : 0;
}

// The item's icon file: its script row's icon name with ".png"; empty without the rows.
// The reviver's name from the party list; empty outside a party (the force's members are not kept yet).
// The member of the party, or else of the force, who offers the revival; empty outside both.
std::u16string PartyReviverName(int32_t reviverId)
{
    const auto id = static_cast<uint32_t>(reviverId);
    // Being in a party settles the search: a reviver the party does not list gives an empty name,
    // and the force is not asked.
    if (const CParty& party = CParty::GetInstance(); party.IsParty())
    {
        const SPartyInfo* member = party.FindPartyMember(id);
        return member ? member->name : std::u16string();
    }
    const CForceMgr& force = CForceMgr::GetInstance();
    const ForceMember* member = force.GetForceID() != 0 ? force.FindMember(id) : nullptr;
    return member ? member->name : std::u16string();
}

// The icon of the local player's revival buff.
std::u16string RevivalBuffIcon()
{
    const CMyPlayer* me = CObjectMng::FindMyPlayer();
    const int32_t slot = me ? me->FindBuffByEffectType(kRevivalBuffEffect) : -1;
    // Covers a missing player and a missing buff, which both give -1, and keeps the index inside
    // the slot array read below.
    if (slot < 0 || slot >= CMover::kBuffSlotCount) return {};
    GameTableManager* tables = GameTableManager::GetInstance();
    const tb_Buff* buff = tables ? tables->FindBuff(me->GetBuffSlots()[static_cast<size_t>(slot)].buffId) : nullptr;
    const tb_Buff_Script* script = buff ? tables->FindBuffScript(buff->scriptId) : nullptr;
    return script ? std::u16string(script->iconName) + u".png" : std::u16string();
}

// Each lookup needs the one before it, so a missing table manager, item row or script row gives an
// empty string rather than a bare ".png".
std::u16string ItemIcon(uint32_t itemId)
{
    GameTableManager* tables = GameTableManager::GetInstance();
    const tb_Item* item = tables ? tables->GetItem(itemId) : nullptr;
    const tb_item_script* script = item ? tables->FindItemScript(item->Item_Script_ID) : nullptr;
    return script ? script->iconName + u".png" : std::u16string();
}

// The name of the district the first escape box of the scene leads to; empty when there is none.
std::u16string EscapeDistrictName()
{
    const std::vector<VEventBox*> boxes =
        VGamePlugInSceneManager::GetInstance().GetSortedEventBoxes(VEventBox::kMazeEscape);
    // The cast gives null for a box of another class, which then ends in an empty name just as an
    // empty list does.
    const auto* escape = boxes.empty() ? nullptr : dynamic_cast<const VMazeEscapeBox*>(boxes.front());
    GameTableManager* tables = GameTableManager::GetInstance();
    const tb_district* district =
        escape && tables ? tables->GetDistrict(static_cast<int16_t>(escape->GetField())) : nullptr;
    std::u16string name = district ? GetUIString(district->nameTextId) : std::u16string();
    // A name of 100 characters is cut to 79; one of 79 or fewer stays whole.
    if (name.size() > kDistrictNameChars) name.resize(kDistrictNameChars);
    return name;
}

} // namespace

const MovieCallbackRows<RevivalDialog_cl> RevivalDialog_cl::kCallbacks = {
    {"onRevivalBtnClick", MovieCallback<RevivalDialog_cl>::kAnyArgs, &RevivalDialog_cl::_OnRevivalBtnClick},
};

// The callback row accepts any number of arguments, so a call without one is read as button 0,
// which OnRevivalBtnClick handles like a time-out.
void RevivalDialog_cl::_OnRevivalBtnClick(const VOnExternalInterfaceCall& call)
{
    OnRevivalBtnClick(call.m_iArgCount > 0 ? call.Arg(0).GetInt() : 0);
}

// The cast drops the fraction: 9.7 seconds reads as 9. While the countdown is not negative this
// agrees with the floor test in Update, so the text is sent again just when its number changes.
std::u16string RevivalDialog_cl::CountdownText() const
{
    const auto seconds = static_cast<int32_t>(m_countdown);
    return FormatUIStringNumber(m_mode == 1 ? kCountdownTextInPlace : kCountdownText, seconds);
}

void RevivalDialog_cl::Open(VTypedObject* arg)
{
    QuillmarshDialogBase_cl::Open(arg);
    m_revivalState |= kStateOpenedOnce;
    m_mode = IsInPlaceMaze() ? 1 : 0;
    // Opening again while the box is up refreshes the mode but leaves the running countdown and
    // its time-out latch alone.
    if (IsBoxShown()) return;
    m_revivalState |= kStateBoxShown;
    m_countdown = kCountdownSeconds;
    m_timeoutActed = false;
    RefreshRevivalType();
    InvokeMovie(kRootClip, "OpenRevivalBox",
                VScaleformValueArg{VScaleformValue(m_countdown), VScaleformValue(GetUIString(kBoxSecondText)),
                                   VScaleformValue(CountdownText())});
    InGamePanel_cl* panel = GetInGamePanel();
    // The player is dead now, so open dialogs flagged for the living only are closed. This dialog
    // is skipped, or it would close itself.
    for (int32_t type = 0; panel && type < InGamePanel_cl::kDialogTypeCount; ++type)
    {
        QuillmarshDialogBase_cl* dialog = panel->DialogOfType(type);
        const uint32_t flags = dialog ? dialog->GetDialogFlags() : 0;
        if (!dialog || dialog == this || !(flags & InGamePanel_cl::DIALOGFLAG_ALIVE_ONLY) || !dialog->IsOpen()) continue;
        // The flag would refuse the toggle while the player is dead.
        dialog->SetDialogFlags(flags & ~InGamePanel_cl::DIALOGFLAG_ALIVE_ONLY);
        dialog->DialogToggle(nullptr);
        // The saved flags go back whole, so the alive-only bit holds again for the next attempt to
        // open that dialog.
        dialog->SetDialogFlags(flags);
    }
    CObjectMng* objects = CObjectMng::GetInstance();
    const CMyPlayer* me = CObjectMng::FindMyPlayer();
    const CMover* killer = objects && me ? objects->GetMoverObject(me->GetHitID()) : nullptr;
    ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>();
    // The killer's line needs a mover that can still be found by the hit id and has a name;
    // otherwise the chat gets no line at all.
    if (chat && killer && !killer->GetName().empty())
    {
        const std::u16string name = OS::Utf8ToUtf16(killer->GetName());
        chat->AddSystemMessageArgs(kKillerLine, 1, &name);
    }
    // Frees the mouse for the box's buttons. GiveMouseBackToCamera is the counterpart and has to
    // run when the box goes.
    CLogicCamera_cl::m_iMouseLook = 0;
    UIManager::GetInstance().ShowMouseCursor(true);
    CDebugLog::GetInstance()->ShowLog(1, "RevivalDialog>> open type(%d) mode(%d)", m_revivalType, m_mode);
}

// Clears the box bit but keeps the opened-once bit. The type must fall back to kTypeNone: a party
// offer left in it would make RefreshRevivalType return at once in the next opening, and the old
// offer would stay.
void RevivalDialog_cl::Close()
{
    QuillmarshDialogBase_cl::Close();
    m_revivalState &= ~kStateBoxShown;
    InvokeMovie(kRootClip, "RemoveRevivalBox", VScaleformValueArg());
    m_revivalType = kTypeNone;
    m_partyReviverId = 0;
    m_partyItemId = 0;
    GiveMouseBackToCamera();
    CBattleOperationManager& operation = CBattleOperationManager::GetInstance();
    // Update writes the wait text for as long as the death time is above 0, so the time is cleared
    // together with the box.
    if (operation.HasMembers()) operation.ClearDeathTime();
}

void RevivalDialog_cl::GiveMouseBackToCamera()
{
    InGamePanel_cl* panel = GetInGamePanel();
    // In UI mode the panel is told to leave that mode and the camera and cursor are not touched
    // here. Otherwise both are set directly, undoing what Open did.
    if (panel && panel->IsUIMode())
    {
        panel->ToggleUIMode(false);
        return;
    }
    CLogicCamera_cl::m_iMouseLook = 1;
    UIManager::GetInstance().ShowMouseCursor(false);
}

void RevivalDialog_cl::CloseRevival()
{
    InGamePanel_cl* panel = GetInGamePanel();
    const uint32_t shown = kStateOpenedOnce | kStateBoxShown;
    // The panel's toggle is used only while both bits say that the box is up. The mouse goes back
    // to the camera in either case.
    if (panel && (m_revivalState & shown) == shown) panel->Toggle(kDialogType, nullptr);
    GiveMouseBackToCamera();
}

void RevivalDialog_cl::Update(float timeDelta)
{
    QuillmarshDialogBase_cl::Update(timeDelta);
    if (!IsBoxShown()) return;
    const float before = m_countdown;
    m_countdown -= timeDelta;
    // The test is strict, so a countdown of exactly 0 still shows as 0 seconds. Below zero the
    // movie gets no further times and the means of revival is no longer looked up.
    if (m_countdown < 0.0f)
    {
        // In place the box stays open until the revival arrives; one request per opening is enough.
        if (!m_timeoutActed) DoRevival(kTypeTimeOut);
        m_timeoutActed = true;
        return;
    }
    // Sends the time only when a whole second is crossed: from 10.02 to 9.99 it does, from 9.8 to
    // 9.7 it does not.
    if (std::floor(before) != std::floor(m_countdown))
        InvokeMovie(kRootClip, "SetRevivalTime",
                    VScaleformValueArg{VScaleformValue(m_countdown), VScaleformValue(CountdownText())});
    // Looked up every frame, since buffs, items and the allowance can change while the box is up.
    // It comes before the battle operation's text, so that the wait line is the last text the
    // movie gets in the frame.
    RefreshRevivalType();
    // A death in a battle operation tells the wait its revival still has.
    if (CBattleOperationManager::GetInstance().GetDeathTime() > 0) SetRevivalText(BattleOperationWaitText());
}

// The wait left is read at each call, so Update's repeated calls keep the number current.
std::u16string RevivalDialog_cl::BattleOperationWaitText()
{
    return FormatUIString(kBattleOperationWaitText,
                          {DecimalText(CBattleOperationManager::GetInstance().GetReviveWaitLeft())});
}

// Button 1 acts on the means now offered. Button 2 becomes kTypeBattleOperation while the
// operation has members and kTypeSecondButton otherwise; any other number counts as a time-out. UI
// mode is left afterwards, whichever button it was.
void RevivalDialog_cl::OnRevivalBtnClick(int32_t button)
{
    if (button == 1)
        DoRevival(m_revivalType);
    else
    {
        // While a battle operation runs, the second button leaves its maze.
        const bool operation = CBattleOperationManager::GetInstance().HasMembers();
        DoRevival(button != 2 ? kTypeTimeOut : operation ? kTypeBattleOperation : kTypeSecondButton);
    }
    InGamePanel_cl* panel = GetInGamePanel();
    if (panel && panel->IsUIMode()) panel->ToggleUIMode(false);
}

void RevivalDialog_cl::RequestRevival(uint8_t kind)
{
    // Outside the test client the player is not revived here: the request only goes to the server.
    // The test client revives the player at once, and the kind appears just in its log.
    if (!CGeneral::IsTestClient())
    {
        CPacketParser::ClientSocket().send_eSUB_CMD_CHARACTER_REVIVAL(kind);
        return;
    }
    CDebugLog::GetInstance()->ShowLog(1, "RevivalDialog>> revived here (kind %d)", kind);
    if (CMyPlayer* me = CObjectMng::FindMyPlayer()) me->Revive();
}

void RevivalDialog_cl::DoRevival(int32_t type)
{
    CDebugLog::GetInstance()->ShowLog(1, "RevivalDialog>> DoRevival(%d) mode(%d)", type, m_mode);
    switch (type)
    {
    case kTypeBuff:
        RequestRevival(kReviveByBuff);
        return;
    case kTypeItem:
    // Both item types share one path, because FindRevivalItem has already put the chosen item's id
    // into m_revivalItemId.
    case kTypeSecondItem:
        UseRevivalItem();
        return;
    case kTypePartyOffer:
        // The party's offer has its own message, which takes no kind. The test client has no such
        // message to send and falls back on the revival in place.
        if (CGeneral::IsTestClient())
            RequestRevival(kReviveInPlace);
        else
            CPacketParser::ClientSocket().send_eSUB_CMD_CHARACTER_REVIVAL_73();
        return;
    case kTypePaid:
        RequestRevival(kReviveByPayment);
        return;
    case kTypeBattleOperation:
        if (MessageBoxDialog_cl* box = GetMessageBox())
            box->OpenPopup(kLeaveMazeQuestion, kLeaveMazeQuestion, [](int32_t answer) {
                // The dialog is looked up again: the panel may have let it go while the question was up.
                auto* revival = FindDialog<RevivalDialog_cl>();
                // Answer 0 leaves the maze. With any other answer nothing is sent, and the revival
                // box stays as it was.
                if (answer == 0 && revival) revival->ExitMaze();
                return true;
            });
        return;
    case kTypeAllowance:
        RequestRevival(kReviveByAllowance);
        return;
    default:
        // The time-out and the second button end here, and the mode decides: in mode 1 the player
        // asks to get up in place, in mode 0 the maze is left.
        if (m_mode == 1)
            RequestRevival(kReviveInPlace);
        else
            ExitMaze();
        return;
    }
}

void RevivalDialog_cl::ExitMaze()
{
    if (ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>())
    {
        const bool hasEscape =
            !VGamePlugInSceneManager::GetInstance().GetSortedEventBoxes(VEventBox::kMazeEscape).empty();
        const std::u16string district = EscapeDistrictName();
        // The argument count and the pointer change together: without an escape box the line goes
        // out with 0 arguments and no name.
        chat->AddSystemMessageArgs(kLeaveMazeLine, hasEscape ? 1 : 0, hasEscape ? &district : nullptr);
    }
    // The maze's camera animation and directing end with it.
    if (CLogicCamera_cl* camera = CLogicCamera_cl::GetMainCamera())
        if (CameraModifierBase_cl* animation = camera->GetModifier(CAMERA_MODIFIER_ANIMATION))
            animation->SetActive(false);
    if (GameDirector* director = GameDirector::GetListening()) director->StopAllDirecting();
    // The box is closed before the request goes out, so its state is already reset when the
    // revival or the exit follows.
    CloseRevival();
    if (CGeneral::IsTestClient())
    {
        // No server sends the player out of the test world: it gets up where it fell.
        RequestRevival(kReviveInPlace);
        return;
    }
    CPacketParser::ClientSocket().send_eSUB_CMD_EXIT_MAZE_REQ(0, 0, 0, 1);
}

void RevivalDialog_cl::RefreshRevivalType()
{
    const CMyPlayer* me = CObjectMng::FindMyPlayer();
    // A party's offer holds until Close: the refresh that runs every frame must not replace it
    // with the player's own means.
    if (!me || !GetInGamePanel() || m_revivalType == kTypePartyOffer) return;
    int32_t type = m_revivalType;
    // The maze's rule comes before anything the player owns: two of its values fix the type
    // outright. Without a maze row the type stays as it is.
    if (const tb_Maze_Info* maze = WorldResourceHandler::GetInstance().GetCurrentMazeRow())
    {
        const uint8_t rule = maze->revivalRule;
        if (rule == kRuleNoRevival)
            type = kTypeNotAllowed;
        else if (rule == kRuleBattleOperation)
            type = kTypeBattleOperation;
        else
            type = RevivalMeansInMaze(*me);
    }
    // An unchanged type sends nothing to the movie. kTypeNone is the exception and is shown again
    // at each refresh, which also covers the first one after opening, when the type has not
    // changed from its reset value.
    if (type == m_revivalType && type != kTypeNone) return;
    // Stored before the display call, because SetRevivalDlgInfo may replace it when the chosen
    // item is gone.
    m_revivalType = type;
    SetRevivalDlgInfo(type);
}

// The buff comes before an item and an item before payment, but the allowance is tested last and
// overrides them all. With a total of 3 and 1 used, 2 are left and the type is kTypeAllowance even
// with a buff running; with 3 used, the earlier choice stands. In-place mazes leave only the buff
// and the items.
int32_t RevivalDialog_cl::RevivalMeansInMaze(const CMyPlayer& me)
{
    const bool inPlace = IsInPlaceMaze();
    int32_t type = kTypeNone;
    if (me.FindBuffByEffectType(kRevivalBuffEffect) != -1)
        type = kTypeBuff;
    else if (const int32_t item = FindRevivalItem(); item != kTypeNone)
        type = item;
    else if (!inPlace && PaidRevivalPrice() != 0)
        type = kTypePaid;
    const LocalPlayerDeath& death = me.LocalDeath();
    if (!inPlace && death.GetRevivalAllowanceTotal() - death.GetRevivalAllowanceUsed() > 0) type = kTypeAllowance;
    return type;
}

// Searches the item kinds in their listed order and leaves the result in m_revivalItemId, with 0
// for none. An item of the first function ends the search at once; one of the second is only
// remembered. If the first tab holds items 500 and 600 of the second function and the next tab
// holds 700 of the first, the result is 700; without 700 it is 500.
int32_t RevivalDialog_cl::FindRevivalItem()
{
    m_revivalItemId = 0;
    const auto* inventory = FindDialog<InventoryDialog_cl>();
    const GameTableManager* tables = GameTableManager::GetInstance();
    if (!inventory || !tables) return kTypeNone;
    for (const int32_t kind : kRevivalItemKinds)
    {
        const ItemSlotArray* slots = inventory->GetSlotArray(kind);
        for (int32_t slot = 0; slots && slot < slots->GetSize(); ++slot)
        {
            const VUserInterfaceItem* cell = slots->Filled(slot);
            const int32_t itemId = cell ? cell->GetItem().itemId : -1;
            const tb_Item* item = cell ? tables->GetItem(static_cast<uint32_t>(itemId)) : nullptr;
            const tb_Item_Classify* classify = item ? tables->FindItemClassify(item->Item_Classify) : nullptr;
            // Both the use kind and the classify type must match. Empty cells and items without a
            // classify row also drop out here, as their lookups gave null.
            if (!classify || classify->useKind != kRevivalUseKind ||
                std::find(std::begin(kRevivalClassifyTypes), std::end(kRevivalClassifyTypes), classify->itemType) ==
                    std::end(kRevivalClassifyTypes))
                continue;
            if (item->linkedKind == kFirstRevivalFunction)
            {
                m_revivalItemId = itemId;
                return kTypeItem;
            }
            // The test for 0 keeps the first such item found; later ones do not replace it.
            if (item->linkedKind == kSecondRevivalFunction && m_revivalItemId == 0) m_revivalItemId = itemId;
        }
    }
    return m_revivalItemId != 0 ? kTypeSecondItem : kTypeNone;
}

// The revival item is used as from the inventory; gone meanwhile, the box looks again.
void RevivalDialog_cl::UseRevivalItem()
{
    auto* inventory = FindDialog<InventoryDialog_cl>();
    const VUserInterfaceItem* cell = inventory ? inventory->FindSlotByItemId(m_revivalItemId) : nullptr;
    if (!cell)
    {
        RefreshRevivalType();
        return;
    }
    // The server is told the cell's container, slot and server id rather than the item id, so the
    // cell has to be looked up right before the request.
    STItemUseInfo use;
    use.containerKind = static_cast<uint8_t>(cell->GetContainerKind());
    use.slot = static_cast<int16_t>(cell->GetContainerSlot());
    use.serverId = cell->GetItem().serverId;
    use.useFlag = kRevivalItemUses;
    CPacketParser::GetInstance().GetSocket().send_eSUB_CMD_ITEM_USE(use);
}

// Returns true once the limit is used up, which makes the caller disable the button: with a limit
// of 3, 2 used gives false and 3 used gives true. Where the maze sets no limit or has another
// rule, it sends nothing and returns false.
bool RevivalDialog_cl::ShowRemainingRevivals()
{
    const tb_Maze_Info* maze = WorldResourceHandler::GetInstance().GetCurrentMazeRow();
    const uint8_t limit = maze ? maze->revivalLimit : 0;
    if (!maze || maze->revivalRule != 0 || limit == 0) return false;
    InvokeMovie(kRootClip, "SetRemainReviveNum",
                VScaleformValueArg{VScaleformValue(FormatUIString(kRemainingRevivalsLine,
                                                                  {DecimalText(m_usedRevivals), DecimalText(limit)})),
                                   VScaleformValue(m_usedRevivals), VScaleformValue(static_cast<int32_t>(limit))});
    return m_usedRevivals >= limit;
}

void RevivalDialog_cl::ClearRemainingRevivals()
{
    const tb_Maze_Info* maze = WorldResourceHandler::GetInstance().GetCurrentMazeRow();
    // The same conditions as in ShowRemainingRevivals, so the count is emptied only in mazes where
    // it could have been shown.
    if (!maze || maze->revivalRule != 0 || maze->revivalLimit == 0) return;
    InvokeMovie(kRootClip, "SetRemainReviveNum",
                VScaleformValueArg{VScaleformValue(u""), VScaleformValue(0), VScaleformValue(0)});
}

void RevivalDialog_cl::SetRevivalDlgInfo(int32_t type)
{
    auto* inventory = FindDialog<InventoryDialog_cl>();
    // Item counts and cash come from the inventory, so without it the movie keeps what it shows.
    if (!inventory) return;
    std::u16string icon;
    std::u16string title = GetUIString(kTitleText);
    std::u16string description;
    bool enabled = true;
    bool limitReached = false;
    int32_t itemCount = 0;
    if (type == kTypeItem || type == kTypeSecondItem)
    {
        const VUserInterfaceItem* cell = inventory->FindSlotByItemId(m_revivalItemId);
        if (!cell)
        {
            CDebugLog::GetInstance()->ShowLog(2, "SetRevivalDlgInfo invalid item");
            // The chosen item has left the inventory since the last look. The new search may give
            // the other item type or kTypeNone, and the changed type then steers the rest of this
            // method.
            type = FindRevivalItem();
            m_revivalType = type;
            cell = type != kTypeNone ? inventory->FindSlotByItemId(m_revivalItemId) : nullptr;
        }
        itemCount = inventory->GetItemCount(m_revivalItemId);
        if (cell) icon = ItemIcon(static_cast<uint32_t>(m_revivalItemId));
        enabled = itemCount >= 1;
    }
    // Only these four means are held to the maze's limit. The buff and the party's offer empty the
    // count instead and stay enabled.
    if (type == kTypeItem || type == kTypeSecondItem || type == kTypePaid || type == kTypeAllowance)
    {
        limitReached = ShowRemainingRevivals();
        enabled = enabled && !limitReached;
    }
    // Once the limit is reached, its text takes the place of the description of whichever means is
    // offered.
    const auto orLimit = [&](uint16_t text) { return GetUIString(limitReached ? kLimitReachedText : text); };
    switch (type)
    {
    case kTypeBuff:
        ClearRemainingRevivals();
        icon = RevivalBuffIcon();
        description = GetUIString(kBuffText);
        break;
    case kTypeItem:
        description = orLimit(kItemText);
        break;
    case kTypeSecondItem:
        description = orLimit(kSecondItemText);
        break;
    case kTypePartyOffer:
        ClearRemainingRevivals();
        icon = ItemIcon(static_cast<uint32_t>(m_partyItemId));
        description = FormatUIStringText(kPartyOfferText, PartyReviverName(m_partyReviverId).c_str());
        break;
    case kTypePaid:
    {
        const uint32_t price = PaidRevivalPrice();
        icon = ItemIcon(kPaidRevivalItem);
        // Compared in 64 bits, which hold any uint32_t price. With a price of 150, cash of 100
        // disables the button and 150 enables it; a price of 0 disables it too.
        enabled = enabled && price != 0 && static_cast<int64_t>(inventory->GetCash()) >= price;
        title = FormatUIString(kPaidTitle, {DecimalText(price)});
        description = orLimit(kPaidText);
        break;
    }
    case kTypeAllowance:
    {
        const CMyPlayer* me = CObjectMng::FindMyPlayer();
        const int32_t total = me ? me->LocalDeath().GetRevivalAllowanceTotal() : 0;
        const int32_t remaining = me ? total - me->LocalDeath().GetRevivalAllowanceUsed() : 0;
        icon = ItemIcon(kAllowanceIconItem);
        // Remaining before total: a total of 3 with 1 used reads "2/3".
        title = FormatUIString(kAllowanceTitle, {DecimalText(remaining) + u"/" + DecimalText(total)});
        description = orLimit(kAllowanceText);
        break;
    }
    case kTypeNotAllowed:
        enabled = false;
        description = GetUIString(kNotAllowedText);
        break;
    case kTypeNone:
        enabled = false;
        description = GetUIString(kNoMeansText);
        break;
    case kTypeBattleOperation:
        // Button 1 is disabled while the wait is shown; leaving the maze goes through button 2 and
        // its question.
        enabled = false;
        description = BattleOperationWaitText();
        break;
    // Other types, such as the time-out, describe no means of revival, so the movie is left
    // unchanged.
    default:
        return;
    }
    InvokeMovie(kRootClip, "SetReviveItem",
                VScaleformValueArg{VScaleformValue(icon), VScaleformValue(itemCount), VScaleformValue(title),
                                   VScaleformValue(description), VScaleformValue(enabled)});
}

// The offer replaces the means shown so far and restarts the countdown with its own length.
// Reviver and item are stored first because SetRevivalDlgInfo reads them for the name and the
// icon.
void RevivalDialog_cl::RecvRevivalParty(int32_t reviverId, int32_t itemId)
{
    m_partyReviverId = reviverId;
    m_partyItemId = itemId;
    m_revivalType = kTypePartyOffer;
    m_countdown = kPartyOfferSeconds;
    VScaleformValue clip = GetMovieValue(kRootClip);
    // Without the clip there is nothing to show, but the offer is already stored, so DoRevival can
    // still accept it.
    if (!clip.IsObject()) return;
    // The movie's maxTime has to follow the new countdown length. A failure is only logged, and
    // the offer is shown all the same.
    if (!clip.SetMember("maxTime", VScaleformValue(kPartyOfferSeconds)))
        CDebugLog::GetInstance()->ShowLog(2, "RecvRevivalParty invalid maxTime member");
    SetRevivalDlgInfo(kTypePartyOffer);
}

void RevivalDialog_cl::SetRevivalText(const std::u16string& text) const
{
    InvokeMovie(kRootClip, "SetRevivalText", VScaleformValueArg{VScaleformValue(text)});
}
