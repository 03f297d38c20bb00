// The skill window's deck area: the six keys' entries in the open decks, the class's preset lines that fill a
// key across the decks, a hovered skill put in the first free entry by right click, and a bonus per extra deck.
// The skill list marks the keys changed; closing the window sends them.
#include "GameClient/UI/Character/SkillDialog_cl.h"

#include "GameClient/Action/CMySkillList.h"
#include "GameClient/Action/SkillTexts.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/Player/LocalPlayerView.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/AchievementToCharacterRecords.h"
#include "GameClient/Table/Records/CutsceneToLoadingRecords.h"
#include "GameClient/Table/Records/MonsterToRandomChangeRecords.h"
#include "GameClient/Table/Records/RandomGetToSpeechRecords.h"
#include "GameClient/Table/TableView.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Character/QuickSlotDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Widgets/DynamicGamepadPannel_withTab.h"
#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"
#include "Platform/UIRuntime/VScaleformMovieInstance.h"

#include <algorithm>

namespace
{
// The order matters: RefreshDeckBonus passes the first id as the first argument of
// SetBonusDropdownMenu and the second id as the second.
constexpr uint16_t kDeckBonusCaptions[] = {7003, 7002};
constexpr int32_t kDeckBonusTierCount = LocalPlayerDeckBonuses::kDeckBonusTierCount;
// The deck area's gamepad section.
constexpr int32_t kDeckDeckGamepadSection = 4;

// SetOpenDeckCount stores the count as it comes, so it is clamped here. Loops that use the result
// as a deck index then stay below kDeckCount, and a negative or missing count simply means no open
// deck.
int32_t DeckOpenDecks()
{
    return std::clamp<int32_t>(CMySkillList::GetInstance().m_nOpenDeckCount, 0, SkillDialog_cl::kDeckCount);
}

bool DeckIsDeckKey(int32_t key)
{
    return key >= 0 && key < SkillDialog_cl::kDeckKeyCount;
}

// An array of texts in the movie of the clip; undefined while the clip is not there.
VScaleformValue DeckTextArray(const VScaleformValue& clip, const std::vector<std::u16string>& texts)
{
    VScaleformValue array;
    VScaleformMovieInstance* movie = clip.GetMovie();
    // The array has to be made by the movie that will receive it, so without a clip there is
    // nothing to build on and the caller passes an undefined value on.
    if (!movie || !movie->CreateArray(array)) return VScaleformValue();
    for (const std::u16string& text : texts)
        array.PushBack(VScaleformValue(text));
    return array;
}

void DeckRedrawBarKey(int32_t key)
{
    if (QuickSlotDialog_cl* bar = FindDialog<QuickSlotDialog_cl>()) bar->RefreshSkillKey(key);
}
} // namespace

int32_t SkillDialog_cl::s_gamepadSection = 0;

// Draws the open decks anew from the quick rows. Icon places run key by key within a deck: with
// six keys, key 2 of deck 1 gets place 2 + 6 * 1 = 8. Places of closed decks are not touched; the
// movie is told how many decks are closed, counted from the end.
void SkillDialog_cl::RefreshDeckIcons()
{
    const CMySkillList& skills = CMySkillList::GetInstance();
    const int32_t open = DeckOpenDecks();
    for (int32_t deck = 0; deck < open; ++deck)
        for (int32_t key = 0; key < kDeckKeyCount; ++key)
            SetDeckIcon(key + kDeckKeyCount * deck, skills.QuickRow(key)[static_cast<size_t>(deck)]);
    InvokeMovie(kClassClip, "SetSkillEnabled", VScaleformValueArg{kDeckCount - open});
}

// The icons belong to the panel's shared icon manager, not to this window's movie, so type and
// index together name the place. An id below 1 stands for an empty entry and removes the icon,
// which is how a cleared key loses its picture.
void SkillDialog_cl::SetDeckIcon(int32_t hotKeyIndex, int32_t skillId)
{
    InGamePanel_cl* panel = GetInGamePanel();
    if (!panel) return;
    if (skillId < 1)
    {
        panel->InvokeMovie(InGamePanel_cl::kIconManagerClip, "DeleteIcon",
                           VScaleformValueArg{kHotKeyBarType, hotKeyIndex});
        return;
    }
    panel->InvokeMovie(InGamePanel_cl::kIconManagerClip, "InsertIcon",
                       VScaleformValueArg{VScaleformValue(kHotKeyBarType), VScaleformValue(hotKeyIndex),
                                          VScaleformValue(GetSkillIconFileW(static_cast<uint32_t>(skillId))),
                                          VScaleformValue(1)});
}

// Collects the preset rows of the class's group in table order and draws their four skills each.
// Icon places run line by line: the third skill of the second line gets 1 * 4 + 2 = 6. Without a
// player or a character row it returns before clearing, so the earlier lines stay as they were.
void SkillDialog_cl::RefreshPresetLines()
{
    GameTableManager* tables = GameTableManager::GetInstance();
    const tb_Character_Info* info = tables && LocalPlayerView::Exists()
                                        ? tables->FindCharacterInfo(static_cast<uint16_t>(
                                              LocalPlayerView::ClassId() * tb_Character_Info::kClassRowStep))
                                        : nullptr;
    if (!info) return;
    m_presetLines.clear();
    for (const tb_PreSet& row : tables->GetTable<tb_PreSet>())
    {
        if (row.classGroup != info->presetGroup) continue;
        const int32_t line = static_cast<int32_t>(m_presetLines.size());
        m_presetLines.push_back(row.id);
        for (int32_t k = 0; k < 4; ++k)
            InvokeMovie(kClassClip, "SetFreeSetIcon",
                        VScaleformValueArg{VScaleformValue(line * 4 + k),
                                           VScaleformValue(GetSkillIconFileW(row.skillIds[static_cast<size_t>(k)]))});
    }
}

void SkillDialog_cl::OnSkillDecLineClick(const VOnExternalInterfaceCall& call)
{
    const int32_t line = static_cast<int32_t>(call.Arg(0).GetInt());
    const int32_t key = static_cast<int32_t>(call.Arg(1).GetInt());
    if (!DeckIsDeckKey(key)) return;
    if (line == 0)
        ClearDeckKey(key);
    else if (line > 0)
        ApplyPresetLine(line, key);
}

// Empties the key in all four decks, closed ones included. A key that held nothing is not marked,
// so a click on it causes no redraw and leaves nothing to send.
void SkillDialog_cl::ClearDeckKey(int32_t key)
{
    std::array<int32_t, 4>& entries = CMySkillList::GetInstance().QuickRow(key);
    bool changed = false;
    for (int32_t& entry : entries)
        if (entry > 0)
        {
            entry = 0;
            changed = true;
        }
    if (changed) MarkKeyChanged(key);
}

// Each learned skill of the line takes the next deck of the key, as its entry's current level; entries after
// the last one taken keep what they held.
void SkillDialog_cl::ApplyPresetLine(int32_t line, int32_t key)
{
    GameTableManager* tables = GameTableManager::GetInstance();
    if (!tables) return;
    CMySkillList& skills = CMySkillList::GetInstance();
    const int32_t open = DeckOpenDecks();
    for (uint16_t presetId : m_presetLines)
    {
        const tb_PreSet* row = tables->Find<tb_PreSet>(presetId);
        // Rows are matched by their own line number, not by their position in m_presetLines.
        if (!row || row->line != line - 1) continue;
        int32_t place = 0;
        // The open deck count also limits how many skills of the line are looked at. With three
        // open decks and a line whose first skill is not learned, the second and third go to decks
        // 0 and 1, deck 2 keeps its entry, and the fourth skill is not considered.
        for (int32_t k = 0; k < open; ++k)
        {
            const int32_t entry = skills.GetSkillSlotIndex(static_cast<int32_t>(row->skillIds[static_cast<size_t>(k)]));
            const SkillTreeSlot* slot = entry >= 0 && entry < kSkillSlotCount ? skills.GetTreeSlot(entry) : nullptr;
            if (!slot || slot->m_nLevel == 0 || place >= open) continue;
            skills.QuickRow(key)[static_cast<size_t>(place)] = slot->m_nSkillId;
            ++place;
        }
        if (place > 0) MarkKeyChanged(key);
    }
}

// Common end of each change made through a preset line. It flags the key for sending and redraws
// both views of it, the deck area and the hot-key bar. The key must already be in range.
void SkillDialog_cl::MarkKeyChanged(int32_t key)
{
    CMySkillList::GetInstance().GetPendingSkillSlots()[static_cast<size_t>(key)].changed = true;
    RefreshDeckIcons();
    DeckRedrawBarKey(key);
}

// Right click on the skills tab. The skill comes from m_hoveredSkill, which ShowSlotToolTip sets,
// while the index serves to check that the tree entry is learned. Skills of another slot kind,
// alternate-row skills and unlearned ones are refused with false.
bool SkillDialog_cl::PutHoveredSkillInDeck(int32_t index)
{
    CMySkillList& skills = CMySkillList::GetInstance();
    const tb_Skill* row = CMySkillList::FindSkillRow(m_hoveredSkill);
    if (!row || !(GetRuntimeFlags() & kTooltipShownBit) || index < 0 || index >= kSkillSlotCount) return false;
    if (row->slotKind != CMySkillList::kSlotKindTree || row->altRowSkill == 1) return false;
    if (skills.m_aSkillTreeSlot[static_cast<size_t>(index)].m_nLevel == 0) return false;
    const int32_t open = DeckOpenDecks();
    // Decks form the outer loop, so the first deck is filled across its keys before the second is
    // begun: with deck 0 full, the next skill lands on key 0 of deck 1.
    for (int32_t deck = 0; deck < open; ++deck)
        for (int32_t key = 0; key < kDeckKeyCount; ++key)
        {
            int32_t& entry = skills.QuickRow(key)[static_cast<size_t>(deck)];
            if (entry != 0) continue;
            entry = m_hoveredSkill;
            skills.GetPendingSkillSlots()[static_cast<size_t>(key)].changed = true;
            DeckRedrawBarKey(key);
            RefreshDeckIcons();
            return true;
        }
    return false;
}

// Pairs each bonus id of the tier with its position inside the tier. The count restarts whenever
// the tier changes, so rows of one tier must lie together in the table. Tiers 0, 0, 1, 1, 1 give
// tier 1 the positions 0, 1 and 2.
std::vector<std::pair<uint16_t, int32_t>> SkillDialog_cl::BonusRowsOfTier(int32_t tier)
{
    std::vector<std::pair<uint16_t, int32_t>> rows;
    const GameTableManager* tables = GameTableManager::GetInstance();
    if (!tables) return rows;
    int32_t position = 0;
    int32_t previousTier = -1;
    for (const tb_Deck_Bonus& row : tables->GetTable<tb_Deck_Bonus>())
    {
        if (row.tier != previousTier) position = 0;
        previousTier = row.tier;
        if (row.tier == tier) rows.emplace_back(row.id, position);
        ++position;
    }
    return rows;
}

void SkillDialog_cl::RefreshDeckBonus()
{
    GameTableManager* tables = GameTableManager::GetInstance();
    const CMyPlayer* me = CObjectMng::FindMyPlayer();
    if (!tables) return;
    const int32_t level = LocalPlayerView::Level();
    for (int32_t tier = 0; tier < kDeckBonusTierCount; ++tier)
    {
        const uint16_t chosen = me ? me->DeckBonuses().GetDeckBonusIds()[static_cast<size_t>(tier)] : 0;
        std::vector<std::u16string> options;
        // Stays at the first option when there is no player or the chosen id is not among the
        // tier's rows.
        int32_t selected = 0;
        for (const auto& [id, position] : BonusRowsOfTier(tier))
        {
            const tb_Deck_Bonus* row = tables->FindDeckBonus(id);
            if (id == chosen) selected = position;
            // Rows above the player's level are left out of the list while positions still count
            // them, so list index and position agree as long as a tier's rows are ordered by
            // minLevel. The value is a fraction shown as a whole percentage: 0.125 becomes 12.
            if (row->minLevel <= level)
                options.push_back(FormatUIStringNumber(row->textId, static_cast<int32_t>(row->value * 100.0f)));
        }
        const VScaleformValue list = DeckTextArray(GetMovieValue(kClassClip), options);
        InvokeMovie(kClassClip, "SetBonusDropdownMenu",
                    VScaleformValueArg{VScaleformValue(GetUIString(kDeckBonusCaptions[0])),
                                       VScaleformValue(GetUIString(kDeckBonusCaptions[1])), VScaleformValue(tier),
                                       list});
        InvokeMovie(kClassClip, "SelectedBonusDropdownMenu", VScaleformValueArg{tier, selected});
        // Each bonus needs one more open deck than the last: with two decks open only tier 0 can
        // be changed, with one deck none. A tier without an option for this level stays disabled
        // too.
        InvokeMovie(kClassClip, "SetBonusDropdownEnabled",
                    VScaleformValueArg{tier, tier + 1 < DeckOpenDecks() && !options.empty()});
    }
}

// Turns the list position back into a row id, using the same numbering as RefreshDeckBonus. The
// choice is only stored on the player here; Close sends it. A position without a row changes
// nothing.
void SkillDialog_cl::OnBonusDropdownMenuChange(const VOnExternalInterfaceCall& call)
{
    const int32_t tier = static_cast<int32_t>(call.Arg(0).GetInt());
    const int32_t position = static_cast<int32_t>(call.Arg(1).GetInt());
    CMyPlayer* me = CObjectMng::FindMyPlayer();
    if (!me || tier < 0 || tier >= kDeckBonusTierCount) return;
    for (const auto& [id, rowPosition] : BonusRowsOfTier(tier))
        if (rowPosition == position)
        {
            me->DeckBonuses().SetDeckBonusId(tier, id);
            return;
        }
}

void SkillDialog_cl::SetOpenDeckCount(uint16_t count)
{
    InvokeMovie(kClassClip, "SetCashSkillSlotOpenEffect", VScaleformValueArg());
    CMySkillList::GetInstance().m_nOpenDeckCount = count;
    InvokeMovie(kClassClip, "SetSkillEnabled", VScaleformValueArg{kDeckCount - int32_t{count}});
}

void SkillDialog_cl::OnSkillFreeSetClick(const VOnExternalInterfaceCall&)
{
    // The range test relies on the skills tab having the lowest tab number and the social tab the
    // highest.
    if (m_tab < kTabSkills || m_tab > kTabSocial) return;
    DynamicGamepadPannel_withTab(*this, kDeckDeckGamepadSection).StartFocus();
    s_gamepadSection = kDeckDeckGamepadSection;
}
