// The hot-key bar's slot map, its element look-ups and what each slot shows: the skill keys with their decks,
// the record-card places, the gesture places and the item places, all drawn afresh from the skill list's
// quick-slot lists.
#include "GameClient/UI/Character/QuickSlotDialog_cl.h"
#include "GameClient/UI/Character/QuickSlotLists.h"

#include "GameClient/Action/CMySkillList.h"
#include "GameClient/Core/BoundedIndex.h"
#include "GameClient/Manager/COptionManager.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/Records/ItemRecords.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/AchievementToCharacterRecords.h"
#include "GameClient/Table/Records/CutsceneToLoadingRecords.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/Table/Records/RandomGetToSpeechRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Character/AkashicRecordDialog_cl.h"
#include "GameClient/UI/Character/SkillDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "GameClient/UI/Tooltip/ToolTip_cl.h"
#include "GameClient/UI/Widgets/VUserInterfaceCard.h"
#include "GameClient/UI/Widgets/VUserInterfaceItem.h"
#include "GameClient/UI/Widgets/VUserInterfaceSkill.h"
#include "GameClient/UI/Widgets/VUserInterfaceSocial.h"
#include "Platform/OS/TextConvert.h"

using namespace QuickSlotLists;

namespace
{
constexpr int32_t kFirstSlotKeyAction = 13;
constexpr int32_t kLastSlotKeyAction = 27;
constexpr uint16_t kHotKeyLabelTexts[] = {7007, 7018};
// Redrawing item place 41 also resets the chain mark of its key (41 mod 6).
constexpr int32_t kItemChainKey = 5;
constexpr uint8_t kRecordFlagSet = 1;

int32_t SkillOfIndex(int32_t index)
{
    int32_t key = 0;
    int32_t deck = 0;
    if (!QuickSlotDialog_cl::SplitHotKeyIndex(index, key, deck)) return 0;
    return Skills().QuickRow(key)[static_cast<size_t>(deck)];
}

bool HasChain(int32_t key)
{
    return Skills().RowHasSeveralSkills(key);
}

std::u16string CardIcon(const VUserInterfaceCard& card)
{
    const std::string icon = card.GetIconPath().AsChar();
    return std::u16string(icon.begin(), icon.end());
}

bool IsCardIndex(int32_t index)
{
    return index >= QuickSlotDialog_cl::kFirstCardHotKey &&
           index < QuickSlotDialog_cl::kFirstCardHotKey + QuickSlotDialog_cl::kCardSlotCount;
}

bool IsGestureIndex(int32_t index)
{
    return index >= QuickSlotDialog_cl::kFirstGestureHotKey &&
           index < QuickSlotDialog_cl::kFirstGestureHotKey + QuickSlotDialog_cl::kGestureSlotCount;
}

bool IsItemIndex(int32_t index)
{
    return index >= QuickSlotDialog_cl::kFirstItemQuickSlot &&
           index < QuickSlotDialog_cl::kFirstItemQuickSlot + QuickSlotDialog_cl::kItemSlotCount;
}
} // namespace

const MovieCallbackRows<QuickSlotDialog_cl> QuickSlotDialog_cl::kCallbacks = {
    MovieCallback<QuickSlotDialog_cl>::Load("onLoadHotkey"),
    MovieCallback<QuickSlotDialog_cl>::Load("onLoadPassive", "OnPassive"),
    {"onClickBtnDec", MovieCallback<QuickSlotDialog_cl>::kAnyArgs, &QuickSlotDialog_cl::OnClickBtnDec},
};

QuickSlotDialog_cl::QuickSlotDialog_cl()
{
    m_cardDisabled.fill(kNoneSent);
    m_gestureDisabled.fill(kNoneSent);
}

QuickSlotDialog_cl::~QuickSlotDialog_cl() = default;

void QuickSlotDialog_cl::Deinitialize()
{
    UIObjectOf::Deinitialize();
    m_skillElement.reset();
    m_cardElement.reset();
    m_socialElement.reset();
    m_itemElement.reset();
}

bool QuickSlotDialog_cl::SplitHotKeyIndex(int32_t index, int32_t& key, int32_t& deck)
{
    if (index < 0 || index >= kSkillSlotCount) return false;
    key = index % kSkillKeyCount;
    deck = index / kSkillKeyCount;
    return true;
}

bool QuickSlotDialog_cl::IsSlotFilled(int32_t index) const
{
    const CMySkillList& skills = CMySkillList::GetInstance();
    if (index >= 0 && index < kSkillSlotCount) return SkillOfIndex(index) > 0;
    if (IsCardIndex(index)) return skills.m_aQuickCard[static_cast<size_t>(index - kFirstCardHotKey)].nCardId != 0;
    if (IsGestureIndex(index)) return skills.m_aGestureSlot[static_cast<size_t>(index - kFirstGestureHotKey)] != 0;
    if (IsItemIndex(index)) return skills.m_aQuickItem[static_cast<size_t>(index - kFirstItemQuickSlot)].nItemId != 0;
    return false;
}

// ---- element look-ups ----

VUserInterfaceSkill* QuickSlotDialog_cl::SearchSkillFromScaleformIndex(int32_t index)
{
    const int32_t skillId = SkillOfIndex(index);
    if (skillId <= 0) return nullptr;
    if (!m_skillElement) m_skillElement = std::make_unique<VUserInterfaceSkill>();
    m_skillElement->Init(kDialogType, index, static_cast<uint32_t>(skillId));
    return m_skillElement.get();
}

VUserInterfaceSlot* QuickSlotDialog_cl::SearchSkillSlot(int32_t index)
{
    return SearchSkillFromScaleformIndex(index);
}

VUserInterfaceCard* QuickSlotDialog_cl::SearchCardFromScaleformIndex(int32_t index)
{
    if (!IsCardIndex(index)) return nullptr;
    const int64_t uniqueId = Skills().m_aQuickCard[static_cast<size_t>(index - kFirstCardHotKey)].nCardId;
    if (uniqueId == 0) return nullptr;
    const SkillDialog_cl* window = FindDialog<SkillDialog_cl>();
    const VUserInterfaceCard* card = window ? window->FindCardByUniqueID(uniqueId) : nullptr;
    if (!card) return nullptr;
    if (!m_cardElement) m_cardElement = std::make_unique<VUserInterfaceCard>();
    m_cardElement->Init(kDialogType, index, index - kFirstCardHotKey, card->GetCardItemId());
    m_cardElement->SetUniqueID(card->GetUniqueID());
    return m_cardElement.get();
}

VUserInterfaceSlot* QuickSlotDialog_cl::GetRecordCardSlot(int32_t index)
{
    return SearchCardFromScaleformIndex(index);
}

VUserInterfaceSocial* QuickSlotDialog_cl::SearchSocialFromScaleformIndex(int32_t index)
{
    if (!IsGestureIndex(index)) return nullptr;
    const uint16_t gestureId = Skills().m_aGestureSlot[static_cast<size_t>(index - kFirstGestureHotKey)];
    if (gestureId == 0 || !FindDialog<SkillDialog_cl>()) return nullptr;
    if (!m_socialElement) m_socialElement = std::make_unique<VUserInterfaceSocial>();
    m_socialElement->Init(kDialogType, index, index - kFirstGestureHotKey, gestureId);
    return m_socialElement.get();
}

VUserInterfaceSlot* QuickSlotDialog_cl::GetSocialSkillSlot(int32_t index)
{
    return SearchSocialFromScaleformIndex(index);
}

VUserInterfaceItem* QuickSlotDialog_cl::SearchItemFromScaleformIndex(int32_t index)
{
    if (!IsItemIndex(index)) return nullptr;
    const int32_t itemId = Skills().m_aQuickItem[static_cast<size_t>(index - kFirstItemQuickSlot)].nItemId;
    const InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    const int32_t count = inventory ? inventory->GetItemCount(itemId) : 0;
    if (count <= 0) return nullptr;
    GameTableManager* tables = GameTableManager::GetInstance();
    const tb_Item* row = tables ? tables->GetItem(static_cast<uint32_t>(itemId)) : nullptr;
    const tb_Item_Classify* classify = row ? tables->FindItemClassify(row->Item_Classify) : nullptr;
    if (!classify) return nullptr;
    if (!m_itemElement) m_itemElement = std::make_unique<VUserInterfaceItem>();
    STItemInfo record;
    record.itemId = itemId;
    record.count = static_cast<int16_t>(std::min<int32_t>(count, INT16_MAX));
    m_itemElement->Init(kDialogType, index, index - kFirstItemQuickSlot, record, classify->inventoryKind, true);
    return m_itemElement.get();
}

// ---- drawing ----

void QuickSlotDialog_cl::InitHotKey(int32_t index, const std::u16string& icon, bool chain, int32_t skillId)
{
    InvokeRoot("HotKeyInit", VScaleformValueArg{VScaleformValue(index), VScaleformValue(icon)});
    InvokeRoot("HotKeyIsChain", VScaleformValueArg{index % kSkillKeyCount, chain});
    if (index >= 0 && index < kSkillKeyCount) m_aKeySkill[static_cast<size_t>(index)] = skillId;
}

// A skill slot's face with its chain mark, stance mark and, on deck 0, its cool-down ring.
void QuickSlotDialog_cl::DrawSkillSlot(int32_t index, int32_t skillId)
{
    const int32_t shown = skillId > 0 ? skillId : 0;
    InitHotKey(index, SkillIcon(shown), HasChain(index % kSkillKeyCount), shown);
    UpdateAttitude(index, static_cast<uint32_t>(shown));
    if (index < kSkillKeyCount) ShowSkillCoolTime(index, shown);
}

void QuickSlotDialog_cl::DrawEmptyCardSlot(int32_t index)
{
    InitHotKey(index, std::u16string(), false, 0);
    InvokeRoot("SetCardContents", VScaleformValueArg{VScaleformValue(index), VScaleformValue(false), VScaleformValue(0),
                                                     VScaleformValue(0), VScaleformValue(0), VScaleformValue(0),
                                                     VScaleformValue(false)});
    InvokeRoot("SetHotKeyState", VScaleformValueArg{index, 0});
    m_cardDisabled[static_cast<size_t>(index - kFirstCardHotKey)] = 0;
}

void QuickSlotDialog_cl::DrawCardSlot(int32_t index, const VUserInterfaceCard& card)
{
    InitHotKey(index, CardIcon(card), false, 0);
    const int32_t cardClass = card.GetCardClass();
    if (cardClass == -1) return;
    const tb_Akashic_Records& row = *card.GetRecordRow();
    // The record's cash flag, rank, rarity and hidden flag.
    InvokeRoot("SetCardContents",
               VScaleformValueArg{VScaleformValue(index), VScaleformValue(true),
                                  VScaleformValue(row.f6_10[1] == kRecordFlagSet),
                                  VScaleformValue(static_cast<int32_t>(row.f6_10[2])),
                                  VScaleformValue(static_cast<int32_t>(row.f6_10[3])), VScaleformValue(cardClass),
                                  VScaleformValue(row.f6_10[4] == kRecordFlagSet)});
}

void QuickSlotDialog_cl::RefreshSkillSlots()
{
    SetRuntimeFlags(GetRuntimeFlags() | kTextsShownBit);
    for (int32_t key = 0; key < kSkillKeyCount; ++key)
    {
        ++m_aRefreshCount[static_cast<size_t>(key)];
        DrawSkillSlot(key, Skills().QuickRow(key)[0]);
    }
    const SkillDialog_cl* window = FindDialog<SkillDialog_cl>();
    for (int32_t place = 0; place < kCardSlotCount; ++place)
    {
        const int32_t index = kFirstCardHotKey + place;
        const VUserInterfaceCard* card =
            window ? window->FindCardByUniqueID(Skills().m_aQuickCard[static_cast<size_t>(place)].nCardId) : nullptr;
        if (card)
            DrawCardSlot(index, *card);
        else
            DrawEmptyCardSlot(index);
    }
    ShowBreakSkillOnRefresh();
    SetOpenDeckCount(Skills().m_nOpenDeckCount);
    UpdateBattleMode();
    CloseBreakUnlock();
    m_chain.fill(false);
    m_chainReady.fill(false);
    RefreshHotKeyNames();
    if (InGamePanel_cl* panel = GetInGamePanel()) SetToolTip(panel->Find<ToolTip_cl>());
    ShowPosturePanel();
}

void QuickSlotDialog_cl::ClearSkillSlots()
{
    for (int32_t index = 0; index < kSkillSlotCount; ++index)
    {
        InitHotKey(index, std::u16string(), HasChain(index % kSkillKeyCount), 0);
        UpdateAttitude(index, 0);
        if (index < kSkillKeyCount) InvokeRoot("HotKeyCoolReset", VScaleformValueArg{index});
    }
}

void QuickSlotDialog_cl::RefreshSkillKey(int32_t key)
{
    if (key < 0 || key >= kSkillKeyCount) return;
    ++m_aRefreshCount[static_cast<size_t>(key)];
    for (int32_t deck = 0; deck < kDeckCount; ++deck)
        DrawSkillSlot(MakeHotKeyIndex(key, deck), Skills().QuickRow(key)[static_cast<size_t>(deck)]);
    UpdateChainCoolTimes();
    UpdateChainFlags();
    UpdateChainReadiness();
}

int32_t QuickSlotDialog_cl::GetRefreshCount(int32_t key) const
{
    return key >= 0 && key < kSkillKeyCount ? m_aRefreshCount[static_cast<size_t>(key)] : 0;
}

void QuickSlotDialog_cl::ReplaceSkill(int32_t oldSkillId, int32_t newSkillId)
{
    const tb_Skill* row = CMySkillList::FindSkillRow(newSkillId);
    if (row && (row->slotKind == CMySkillList::kSlotKindSpecialA || row->slotKind == CMySkillList::kSlotKindSpecialB))
    {
        InvokeRoot("SetBreakSkillIcon", VScaleformValueArg{VScaleformValue(SkillIcon(newSkillId))});
        InvokeRoot("BreakSkillEnabled", VScaleformValueArg{true});
    }
    if (oldSkillId == 0) return;
    for (int32_t index = 0; index < kSkillSlotCount; ++index)
    {
        int32_t key = 0;
        int32_t deck = 0;
        SplitHotKeyIndex(index, key, deck);
        int32_t& entry = Skills().QuickRow(key)[static_cast<size_t>(deck)];
        if (entry != oldSkillId) continue;
        entry = newSkillId;
        DrawSkillSlot(index, newSkillId);
    }
}

void QuickSlotDialog_cl::RefreshCardSlots()
{
    ++m_cardRefreshCount;
    SkillDialog_cl* window = FindDialog<SkillDialog_cl>();
    if (!window) return;
    for (int32_t place = 0; place < kCardSlotCount; ++place)
    {
        const int32_t index = kFirstCardHotKey + place;
        const int64_t uniqueId = Skills().m_aQuickCard[static_cast<size_t>(place)].nCardId;
        const VUserInterfaceCard* card = uniqueId > 0 ? window->FindCardByUniqueID(uniqueId) : nullptr;
        if (card)
        {
            DrawCardSlot(index, *card);
            if (card->GetCardClass() == -1) continue;
            ShowCardCoolTime(index, static_cast<int32_t>(card->GetCardItemId()));
            window->SetCardMountedByUniqueID(true, uniqueId);
            continue;
        }
        window->SetCardMountedByUniqueID(false, uniqueId);
        DrawEmptyCardSlot(index);
        InvokeRoot("HotKeyCoolReset", VScaleformValueArg{index});
    }
    window->RefreshAkashicList(true);
    if (auto* cards = FindDialog<AkashicRecordDialog_cl>(); cards && cards->IsOpen()) cards->RefreshReleaseList();
}

void QuickSlotDialog_cl::RefreshGestureSlots()
{
    ++m_gestureRefreshCount;
    SkillDialog_cl* window = FindDialog<SkillDialog_cl>();
    if (!window) return;
    GameTableManager* tables = GameTableManager::GetInstance();
    for (int32_t place = 0; place < kGestureSlotCount; ++place)
    {
        const int32_t index = kFirstGestureHotKey + place;
        const uint16_t gestureId = Skills().m_aGestureSlot[static_cast<size_t>(place)];
        const tb_Gesture* row = tables && gestureId != 0 ? tables->FindGesture(gestureId) : nullptr;
        if (row)
        {
            InitHotKey(index, std::u16string(row->iconName), false, 0);
            ShowGestureCoolTime(index, gestureId);
            continue;
        }
        InitHotKey(index, std::u16string(), false, 0);
        InvokeRoot("HotKeyCoolReset", VScaleformValueArg{index});
    }
    const CPacketParser& parser = CPacketParser::GetInstance();
    if (!parser.IsInMaze()) SetPostureVisible(false);
    window->DrawGestureIcons();
}

void QuickSlotDialog_cl::ClearItemSlot(int32_t index)
{
    InitHotKey(index, std::u16string(), false, 0);
    InvokeRoot("HotKeySetCount", VScaleformValueArg{index, 0});
    InvokeRoot("HotKeyCoolReset", VScaleformValueArg{index});
    m_lastItemIds[static_cast<size_t>(index - kFirstItemQuickSlot)] = 0;
}

void QuickSlotDialog_cl::RefreshItemSlots()
{
    ++m_itemRefreshCount;
    GameTableManager* tables = GameTableManager::GetInstance();
    InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    for (int32_t place = 0; place < kItemSlotCount; ++place)
    {
        const int32_t index = kFirstItemQuickSlot + place;
        CMySkillList::QuickItem& entry = Skills().m_aQuickItem[static_cast<size_t>(place)];
        const tb_Item* row = tables && entry.nItemId != 0 ? tables->GetItem(static_cast<uint32_t>(entry.nItemId)) : nullptr;
        if (!row)
        {
            ClearItemSlot(index);
            continue;
        }
        if (!inventory) continue;
        int32_t& last = m_lastItemIds[static_cast<size_t>(place)];
        if (entry.nItemId != last)
        {
            last = entry.nItemId;
            const tb_item_script* script = tables->FindItemScript(row->Item_Script_ID);
            if (!script) continue;
            InitHotKey(index, std::u16string(script->iconName) + u".png", false, 0);
            const VUserInterfaceItem* held = inventory->FindByServerId(entry.nSerial);
            const float left = held ? held->GetRemainingCoolTime() : 0.0f;
            if (left > 0.0f)
                StartItemCoolTime(index, static_cast<int32_t>(left));
            else
                InvokeRoot("HotKeyCoolReset", VScaleformValueArg{index});
        }
        const int32_t count = inventory->GetItemCount(entry.nItemId);
        if (count > 0)
        {
            InvokeRoot("HotKeySetCount", VScaleformValueArg{index, count});
            continue;
        }
        entry = {};
        ClearItemSlot(index);
    }
}

void QuickSlotDialog_cl::RefreshHotKeyNames() const
{
    const COptionManager& options = COptionManager::GetInstance();
    constexpr auto kLabelCount =
        static_cast<uint32_t>(kLastSlotKeyAction - kFirstSlotKeyAction + 1 + std::ssize(kHotKeyLabelTexts) + 1);
    VScaleformValueArg labels(kLabelCount);
    uint32_t index = 0;
    for (int32_t action = kFirstSlotKeyAction; action <= kLastSlotKeyAction; ++action)
        labels.Set(index++, VScaleformValue(options.GetKeyText(action)));
    for (const uint16_t text : kHotKeyLabelTexts)
        labels.Set(index++, VScaleformValue(GetUIString(text)));
    labels.Set(index, VScaleformValue(options.GetKeyText(kBreakSkillKeyAction)));
    InvokeRoot("SetHotKeyName", labels);
}

void QuickSlotDialog_cl::PlayCardSlotEffect(int32_t place)
{
    if (place < 0 || place >= kCardSlotCount) return;
    InvokeRoot("SlotEffectStart", VScaleformValueArg{kFirstCardHotKey + place});
}

bool QuickSlotDialog_cl::SetSkill(int32_t index, uint32_t skillId)
{
    if (!IsIndexInRange("QuickSlotDialog_cl::SetSkill", index, kSkillSlotCount)) return false;
    int32_t key = 0;
    int32_t deck = 0;
    SplitHotKeyIndex(index, key, deck);
    Skills().QuickRow(key)[static_cast<size_t>(deck)] = static_cast<int32_t>(skillId);
    DrawSkillSlot(index, static_cast<int32_t>(skillId));
    return true;
}

uint32_t QuickSlotDialog_cl::GetSkillId(int32_t index) const
{
    const int32_t skillId = SkillOfIndex(index);
    return skillId > 0 ? static_cast<uint32_t>(skillId) : 0;
}
