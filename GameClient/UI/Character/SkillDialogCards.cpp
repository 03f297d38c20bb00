// The skill window's record-card tab: the card inventory of the owned cards (the server gives each its place),
// the sorted list the tab shows with the marks of the cards on the hot-key bar, the bar's five card places, and
// the card right menu (register on the bar, take off the bar, break).
#include "GameClient/UI/Character/SkillDialog_cl.h"

#include "GameClient/Action/CMySkillList.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/AchievementToCharacterRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Character/QuickSlotDialog_cl.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"
#include "Platform/UIRuntime/VScaleformMovieInstance.h"

#include <algorithm>

namespace
{
// InitAkashicTab hands these over by position, so their order is part of the agreement with the
// movie.
constexpr uint16_t kCardTabTexts[] = {566, 7017, 7012, 6049};
// The position in this list is the sort number: the first entry is sort 0, place order, and the
// next four match cases 1 to 4 of CardSortKey. Entries and cases must be moved together.
constexpr uint16_t kCardSortTexts[] = {6050, 6051, 6052, 6053, 6054};
constexpr uint16_t kCardSaveText = 7012;
// Right-menu entries: register on the bar, take off the bar, break the card (pop-up 51).
constexpr int32_t kCardMenuRegister = 31136;
// The hot-key bar uses the same id for its own menu entry. It is also the number of the text,
// which is why the menu code can pass one value for both.
constexpr int32_t kCardMenuTakeOff = 31137;
constexpr int32_t kCardMenuBreak = 407;
constexpr uint16_t kCardBreakPopup = 51;
constexpr int32_t kCardMenuType = 1;
// A card element's container kind (-1) as the break request carries it, and the one card broken.
constexpr uint8_t kCardContainerKind = 255;
constexpr int32_t kCardBreakCount = 1;
// The name of the array inside the tab's clip that RefreshAkashicList fills. If it does not match
// the movie, that method returns before it sends a card.
constexpr const char* kCardListMember = "m_arrAkashicCardData";

// The sort keys of the card sorts 1 to 4; ties and any other sort keep place order.
int32_t CardSortKey(const VUserInterfaceCard& card, int32_t sort)
{
    // The row is used without a test. SortAkashicList admits only cards that have one, and the
    // same list feeds CardListObject.
    const tb_Akashic_Records& row = *card.GetRecordRow();
    switch (sort)
    {
    // The sort is ascending, so the minus sign puts high ranks first: rank 5 gives -5 and comes
    // before rank 1 with -1.
    case 1: return -row.Rank();
    case 2: return row.Rank();
    case 3: return row.Kind();
    // Cards on the hot-key bar get 0 and so come before the rest.
    case 4: return card.IsMounted() ? 0 : 1;
    default: return 0;
    }
}

VScaleformValue CardListObject(VScaleformMovieInstance& movie, const VUserInterfaceCard& card, int32_t listIndex)
{
    const tb_Akashic_Records& row = *card.GetRecordRow();
    const uint8_t kind = row.Kind();
    // Kinds 1 to 3 name a skill, the others a buff.
    const int32_t nameKind = kind >= 1 && kind <= 3 ? 0 : 1;
    VScaleformValue object;
    // The object has to be created by the movie whose array will hold it, so the caller passes the
    // movie of the tab's clip.
    movie.CreateObject(object);
    object.SetMember("_nSlotIndex", VScaleformValue(listIndex));
    object.SetMember("_strURL", VScaleformValue(std::string(card.GetIconPath().AsChar())));
    object.SetMember("_strName", VScaleformValue(card.GetCardName()));
    object.SetMember("_strATK", VScaleformValue(GetSkillOrBuffName(nameKind, row.skillId)));
    object.SetMember("_bCashAkashic", VScaleformValue(row.IsCashCard()));
    object.SetMember("_nRank", VScaleformValue(row.Rank()));
    object.SetMember("_nRare", VScaleformValue(row.Rarity()));
    object.SetMember("_nType", VScaleformValue(card.GetCardClass()));
    object.SetMember("_bHidden", VScaleformValue(row.IsHidden()));
    object.SetMember("_bMounted", VScaleformValue(card.IsMounted()));
    object.SetMember("_saveText", VScaleformValue(GetUIString(kCardSaveText)));
    return object;
}
} // namespace

VUserInterfaceCard* SkillDialog_cl::AddCard(int32_t place, int32_t cardItemId)
{
    GameTableManager* tables = GameTableManager::GetInstance();
    // Both the place and the record row are checked before a card is made, so a failed call leaves
    // the inventory and the count unchanged.
    if (!m_cardInventory.IsPlace(place) || !tables || !tables->FindAkashicRecords(static_cast<uint32_t>(cardItemId)))
    {
        CDebugLog::GetInstance()->ShowLog(2, "SkillDialog_cl::AddCard: no card %d at place %d", cardItemId, place);
        return nullptr;
    }
    auto card = std::make_unique<VUserInterfaceCard>();
    // The card starts with its place as both slot index and position. RefreshAkashicList later
    // replaces the slot index with the list index, while GetExtraPosition goes on giving the
    // place.
    card->Init(kDialogType, place, place, static_cast<uint32_t>(cardItemId));
    // The unique id is the card item id. The bar's list is matched against unique ids, so
    // FindCardByUniqueID relies on this number.
    card->SetUniqueID(static_cast<uint32_t>(cardItemId));
    VUserInterfaceCard* added = card.get();
    // Put takes ownership and hands back the card that stood there before. A replacement keeps the
    // count as it was, and the old card is destroyed when this method ends.
    const std::unique_ptr<VUserInterfaceCard> replaced = m_cardInventory.Put(place, std::move(card));
    if (!replaced)
    {
        ++m_cardCount;
        // The number is sent at once only while the tab is in view; otherwise RefreshAkashicList
        // sends it when the list is next built.
        if (GetVisible() && m_tab == kTabRecordCards)
            InvokeMovie(kRecordCardClip, "SetCardNumber", VScaleformValueArg{m_cardCount});
    }
    return added;
}

std::unique_ptr<VUserInterfaceCard> SkillDialog_cl::RemoveCard(int32_t place, bool deleteCard)
{
    VUserInterfaceCard* card = m_cardInventory.Get(place);
    if (!card) return nullptr;
    // A card still on the bar must leave it first. Its entries in the quick list are emptied
    // before RefreshCardSlots, so that the redraw no longer finds the card.
    if (card->IsMounted())
    {
        const auto uniqueId = static_cast<int64_t>(card->GetUniqueID());
        for (CMySkillList::QuickCard& entry : CMySkillList::GetInstance().m_aQuickCard)
            if (entry.nCardId == uniqueId) entry = {};
        if (auto* bar = FindDialog<QuickSlotDialog_cl>()) bar->RefreshCardSlots();
        SetCardMounted(false, *card);
    }
    card->SetMounted(false);
    --m_cardCount;
    // The list may still point at the card until it is rebuilt.
    std::erase(m_cardList, card);
    // Taking the card out comes last, because every step above still uses it through the raw
    // pointer.
    std::unique_ptr<VUserInterfaceCard> taken = m_cardInventory.Take(place);
    // With deleteCard set, the card is destroyed here as taken goes out of scope. The caller then
    // gets null, the same answer as for an empty place, so null does not tell whether a card was
    // removed.
    return deleteCard ? nullptr : std::move(taken);
}

void SkillDialog_cl::ClearCardInventory()
{
    for (int32_t place = 0; place < m_cardInventory.GetSize(); ++place)
    {
        VUserInterfaceCard* card = m_cardInventory.Get(place);
        if (!card) continue;
        // The slot and its mount mark are reset while the card still exists. Take gives up
        // ownership below, and its ignored result destroys the card.
        card->UpdateSlotInfo(false, 0);
        if (card->IsMounted())
            InvokeMovie(kRecordCardClip, "SetMountVisible", VScaleformValueArg{card->GetSlotIndex(), 0, false});
        m_cardInventory.Take(place);
    }
    m_cardCount = 0;
    // The list holds plain pointers to cards destroyed in the loop, so it must be emptied together
    // with the inventory. The skill list's quick places are not changed here, unlike in
    // RemoveCard.
    m_cardList.clear();
}

VUserInterfaceCard* SkillDialog_cl::GetCard(int32_t place) const
{
    return m_cardInventory.Get(place);
}

VUserInterfaceCard* SkillDialog_cl::FindCardByUniqueID(int64_t uniqueId) const
{
    // Searches in place order and skips empty places. RefreshMountedCards uses this to turn an id
    // from the bar's list back into an owned card.
    for (int32_t place = 0; place < m_cardInventory.GetSize(); ++place)
    {
        VUserInterfaceCard* card = m_cardInventory.Get(place);
        if (card && static_cast<int64_t>(card->GetUniqueID()) == uniqueId) return card;
    }
    return nullptr;
}

VUserInterfaceCard* SkillDialog_cl::FindCardByRecordID(int32_t recordId) const
{
    for (int32_t place = 0; place < m_cardInventory.GetSize(); ++place)
    {
        // The record is compared, not the unique id. If several cards had the same record, the one
        // at the lowest place would be returned.
        VUserInterfaceCard* card = m_cardInventory.Get(place);
        if (card && card->GetRecordRow() && card->GetRecordRow()->id == static_cast<uint32_t>(recordId)) return card;
    }
    return nullptr;
}

VUserInterfaceCard* SkillDialog_cl::CardOfListIndex(int32_t listIndex) const
{
    // The index comes from the movie and may be out of date after the list has shrunk, so it is
    // checked on both sides.
    if (listIndex < 0 || listIndex >= static_cast<int32_t>(m_cardList.size())) return nullptr;
    return m_cardList[static_cast<size_t>(listIndex)];
}

int32_t SkillDialog_cl::GetCardSlotOfListIndex(int32_t listIndex) const
{
    // A list index and an inventory place are different numbers: after sorting, the first card in
    // the list may stand at place 7, and the result is then 7. Inventory calls need the place.
    const VUserInterfaceCard* card = CardOfListIndex(listIndex);
    return card && card->GetRecordRow() ? card->GetExtraPosition() : 0;
}

void SkillDialog_cl::SetCardMountedByUniqueID(bool mounted, int64_t uniqueId)
{
    VUserInterfaceCard* card = FindCardByUniqueID(uniqueId);
    if (!card) return;
    // Positions count from 1, as OnCardRightMenuSelect shows: position 1 is kFirstCardHotKey. The
    // value -1 stands for a card that is not on the bar.
    const int32_t position = card->GetQuickSlotPosition();
    // A card without a bar position keeps its mounted flag as it is. SetCardMounted differs here:
    // it stores the flag in every case and skips only the call to the movie.
    if (position == -1) return;
    card->SetMounted(mounted);
    InvokeMovie(kRecordCardClip, "SetMountVisible", VScaleformValueArg{card->GetSlotIndex(), position, mounted});
}

void SkillDialog_cl::SetCardMounted(bool mounted, VUserInterfaceCard& card)
{
    card.SetMounted(mounted);
    const int32_t position = card.GetQuickSlotPosition();
    if (position != -1)
        InvokeMovie(kRecordCardClip, "SetMountVisible", VScaleformValueArg{card.GetSlotIndex(), position, mounted});
}

void SkillDialog_cl::SetCardSlotsDisabled(bool disabled) const
{
    // The movie addresses the bar's card places by hot-key index and not by 0, 1, 2, so the first
    // hot key is added.
    for (int32_t place = 0; place < CMySkillList::kQuickCardCount; ++place)
        InvokeMovie(kRecordCardClip, "SetCardDisabled",
                    VScaleformValueArg{QuickSlotDialog_cl::kFirstCardHotKey + place, disabled});
}

void SkillDialog_cl::InitAkashicTab()
{
    VScaleformValueArg texts(static_cast<uint32_t>(std::size(kCardTabTexts)));
    for (uint32_t i = 0; i < std::size(kCardTabTexts); ++i)
        texts.Set(i, VScaleformValue(GetUIString(kCardTabTexts[i])));
    InvokeMovie(kRecordCardClip, "SetText", texts);
    VScaleformMovieInstance* movie = GetMovieValue(kRecordCardClip).GetMovie();
    VScaleformValue sorts;
    // Only the sort menu depends on a movie that can create the array. If that fails, the tab is
    // still set up and the list built without it.
    if (movie && movie->CreateArray(sorts))
    {
        for (const uint16_t text : kCardSortTexts)
            sorts.PushBack(VScaleformValue(GetUIString(text)));
        InvokeMovie(kRecordCardClip, "SetSortDropdownMenu", VScaleformValueArg{sorts});
    }
    // The sort goes back to place order before the refresh, which matches the first entry of the
    // menu that was just filled.
    m_cardSort = 0;
    SetCardSlotsDisabled(true);
    RefreshAkashicList(false);
}

void SkillDialog_cl::OnSortDropdownMenuChange(const VOnExternalInterfaceCall& call)
{
    // The number is stored unchecked, because SortAkashicList treats everything outside 1 to 4 as
    // place order.
    m_cardSort = static_cast<int32_t>(call.Arg(0).GetInt());
    RefreshAkashicList(false);
}

void SkillDialog_cl::RefreshMountedCards()
{
    InGamePanel_cl* panel = GetInGamePanel();
    const auto& places = CMySkillList::GetInstance().m_aQuickCard;
    for (int32_t i = 0; i < CMySkillList::kQuickCardCount; ++i)
    {
        const int32_t hotKey = QuickSlotDialog_cl::kFirstCardHotKey + i;
        // The lookup goes from the bar's places to the cards and not the other way round, so a
        // place whose card is no longer owned is cleared below.
        const VUserInterfaceCard* card = FindCardByUniqueID(places[static_cast<size_t>(i)].nCardId);
        if (card && card->GetRecordRow())
        {
            const int32_t cardClass = card->GetCardClass();
            // A card without a known class is passed over: its place is neither drawn nor cleared
            // and keeps what it showed.
            if (cardClass == -1) continue;
            const tb_Akashic_Records& row = *card->GetRecordRow();
            const std::string icon = card->GetIconPath().AsChar();
            InvokeMovie(kRecordCardClip, "SetCardContents",
                        VScaleformValueArg{VScaleformValue(hotKey), VScaleformValue(true), VScaleformValue(icon),
                                           VScaleformValue(row.IsCashCard()), VScaleformValue(row.Rank()),
                                           VScaleformValue(row.Rarity()), VScaleformValue(cardClass),
                                           VScaleformValue(row.IsHidden())});
            // The bar's own icon is drawn through the panel's icon manager. Without a panel the
            // skill window's places are still filled.
            if (panel)
                panel->InvokeMovie(InGamePanel_cl::kIconManagerClip, "InsertIcon",
                                   VScaleformValueArg{VScaleformValue(kHotKeyBarType), VScaleformValue(hotKey),
                                                      VScaleformValue(icon), VScaleformValue(1)});
            continue;
        }
        // The same call with false and blank values empties the place, and the icon on the bar is
        // removed with it.
        InvokeMovie(kRecordCardClip, "SetCardContents",
                    VScaleformValueArg{VScaleformValue(hotKey), VScaleformValue(false), VScaleformValue(std::string()),
                                       VScaleformValue(false), VScaleformValue(0), VScaleformValue(0),
                                       VScaleformValue(0), VScaleformValue(false)});
        if (panel) panel->InvokeMovie(InGamePanel_cl::kIconManagerClip, "DeleteIcon", VScaleformValueArg{kHotKeyBarType, hotKey});
    }
}

void SkillDialog_cl::SortAkashicList()
{
    m_cardList.clear();
    for (int32_t place = 0; place < m_cardInventory.GetSize(); ++place)
    {
        VUserInterfaceCard* card = m_cardInventory.Get(place);
        // The test for a row is what lets CardSortKey and CardListObject use the row without
        // checking it.
        if (card && card->GetRecordRow()) m_cardList.push_back(card);
    }
    if (m_cardSort < 1 || m_cardSort > 4) return;
    const int32_t sort = m_cardSort;
    // Cards were collected in place order and a stable sort keeps that order for equal keys. Ranks
    // 3, 5, 3 at places 0, 1, 2 come out under sort 1 as places 1, 0, 2.
    std::stable_sort(m_cardList.begin(), m_cardList.end(),
                     [sort](const VUserInterfaceCard* a, const VUserInterfaceCard* b)
                     { return CardSortKey(*a, sort) < CardSortKey(*b, sort); });
}

void SkillDialog_cl::RefreshAkashicList(bool resetOnly)
{
    RefreshMountedCards();
    // With resetOnly the bar's places are refreshed, while the card list, its order and the cards'
    // list indices stay as they were.
    if (resetOnly) return;
    InvokeMovie(kRecordCardClip, "SetCardNumber", VScaleformValueArg{m_cardCount});
    SortAkashicList();
    // The tab's clip lives in the movie that made it (the container, once the window's movie merged in).
    const VScaleformValue clip = GetMovieValue(kRecordCardClip);
    VScaleformMovieInstance* movie = clip.GetMovie();
    VScaleformValue list;
    // The array is fetched from the clip and changed in place. Without the movie or the array the
    // method stops before a slot index is changed.
    if (!movie || !clip.GetMember(kCardListMember, list)) return;
    // The elements are appended below, so the old ones must go first or each refresh would add the
    // cards again.
    list.ClearElements();
    for (size_t i = 0; i < m_cardList.size(); ++i)
    {
        VUserInterfaceCard& card = *m_cardList[i];
        // The list position is the card's movie index while it is shown; its place stays its position.
        card.SetSlotIndex(static_cast<int32_t>(i));
        list.PushBack(CardListObject(*movie, card, static_cast<int32_t>(i)));
    }
    // The movie is told to build its view only now, when the array is complete.
    InvokeMovie(kRecordCardClip, "AkashicListInit", VScaleformValueArg());
}

bool SkillDialog_cl::OpenCardRightMenu(int32_t listIndex)
{
    // The clicked list index is turned into an inventory place first, since the two differ as soon
    // as the list is sorted.
    const VUserInterfaceCard* card = m_cardInventory.Get(GetCardSlotOfListIndex(listIndex));
    if (!card) return false;
    // The maze test comes before the context menu is marked as shown, so a refused menu leaves no
    // trace in the panel.
    if (CPacketParser::GetInstance().IsInMaze()) return false;
    struct Entry
    {
        int32_t id;
        bool enabled;
    };
    // A card on the bar can always be taken off. Registering is offered in every case but is
    // disabled when the bar has no free card place.
    const Entry entry = card->IsMounted() ? Entry{kCardMenuTakeOff, true}
                                          : Entry{kCardMenuRegister, CMySkillList::GetInstance().FindFreeCardSlot() != -1};
    InGamePanel_cl* panel = GetInGamePanel();
    if (!panel || !panel->HasMovieValue(InGamePanel_cl::kIconManagerClip)) return false;
    panel->ContextMenu().SetShown(true);
    panel->InvokeMovie(InGamePanel_cl::kIconManagerClip, "RightMenuType", VScaleformValueArg{kCardMenuType});
    VScaleformValue answer;
    const bool opened = panel->InvokeMovie(
        InGamePanel_cl::kIconManagerClip, "RightMenuOpen",
        VScaleformValueArg{VScaleformValue(GetUIString(static_cast<uint16_t>(entry.id))), VScaleformValue(entry.id),
                           VScaleformValue(entry.enabled)},
        &answer);
    // A movie function that returns nothing leaves the answer undefined, and this counts as
    // opened. Only a failed call or an answer of false reports failure.
    return opened && (answer.IsUndefined() || answer.GetBool());
}

void SkillDialog_cl::OnRightMenuSelect(int32_t index, int32_t entry)
{
    // Entries chosen while another tab is open are ignored, because the index would not refer to
    // the card list.
    if (m_tab == kTabRecordCards) OnCardRightMenuSelect(index, entry);
}

void SkillDialog_cl::OnCardRightMenuSelect(int32_t listIndex, int32_t entry)
{
    // The card is looked up again from the index, as the list may have changed while the menu was
    // open. A card or bar that is gone ends the selection here.
    VUserInterfaceCard* card = m_cardInventory.Get(GetCardSlotOfListIndex(listIndex));
    auto* bar = FindDialog<QuickSlotDialog_cl>();
    if (!card || !bar) return;
    if (entry == kCardMenuBreak)
        ConfirmCardBreak(*card);
    else if (entry == kCardMenuRegister)
    {
        // The free place is searched again for the same reason: it may have been filled since the
        // entry was enabled. DropCard then handles cards that share a cool-down.
        const int32_t place = CMySkillList::GetInstance().FindFreeCardSlot();
        if (place >= 0 && place < CMySkillList::kQuickCardCount)
            bar->DropCard(card, QuickSlotDialog_cl::kFirstCardHotKey + place);
    }
    else if (entry == kCardMenuTakeOff)
        bar->DeleteSlotIcon(QuickSlotDialog_cl::kFirstCardHotKey - 1 + card->GetQuickSlotPosition(), false);
}

// The request names the card by its place and its unique id, as the card element's own container kind.
void SkillDialog_cl::ConfirmCardBreak(const VUserInterfaceCard& card)
{
    MessageBoxDialog_cl* box = GetMessageBox();
    if (!box) return;
    // The place and id are copied out so that the callback holds no reference to the card, which
    // may have been removed by the time a button is pressed.
    const int32_t place = card.GetExtraPosition();
    const auto uniqueId = static_cast<int64_t>(card.GetUniqueID());
    box->OpenPopup(
        kCardBreakPopup, kCardBreakPopup,
        [place, uniqueId](int32_t button)
        {
            // Only button 0 sends the request; another button closes the matter without a change.
            // The card itself is not removed from the inventory here.
            if (button == 0)
                CPacketParser::ClientSocket().send_eSUB_CMD_ITEM_BREAK(kCardContainerKind, static_cast<int16_t>(place),
                                                                       uniqueId, kCardBreakCount);
            return true;
        },
        card.GetCardName().c_str());
}
