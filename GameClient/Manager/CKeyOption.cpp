/*
 * Keeps the bindings in three arrays that share the action number as their index, fills them from
 * a table of defaults and answers lookups in both directions. The keyboard group questions end in
 * FindInGroup, which compares key and modifier; the overloads without a modifier argument first
 * fetch the one held now from the option manager. The pad questions combine a stored binding with
 * the live trigger states of the input map and, for presses, with the frame's flags. Setters store
 * what they are given, so a search for conflicts is a separate call.
 */
#include "GameClient/Manager/CKeyOption.h"

#include "GameClient/Manager/COptionManager.h"
#include "Platform/Engine/VisInputMap.h"

namespace
{
// A mark for the key column of the table, not a key code: SetDefaultKeys passes over a row that
// holds it, so the action keeps its current key.
constexpr int32_t kUnchanged = -2;

struct PadDefault
{
    // keep leaves the binding as it is; otherwise the binding below is set.
    bool keep = false;
    // Not read while keep is true.
    PadKeyBinding binding;
};

// The two differ on an object that already has bindings: kKeepPad leaves the current pad binding
// alone, kNoPad overwrites it with an empty one.
constexpr PadDefault kKeepPad{true, {}};
constexpr PadDefault kNoPad{false, {}};

// The direction is the sign the axis must read: Axis(85, -1) is held while control 85 reads below
// zero, Axis(85, 1) while it reads above. The -1 in the modifier's place means that none is
// needed.
constexpr PadDefault Axis(int32_t control, int32_t direction)
{
    return {false, {PadKeyBinding::kKindAxis, -1, control, direction}};
}

// Button(81) needs trigger 81 alone; Button(81, 96) counts only while trigger 96 is active as
// well.
constexpr PadDefault Button(int32_t control, int32_t modifier = -1)
{
    return {false, {PadKeyBinding::kKindButton, modifier, control, 0}};
}

// One row of the defaults. Nothing in a row names its action, only its position does, so a row
// added or moved must keep the table in step with the Action numbers and with the name table of
// the option files.
struct ActionDefault
{
    // Engine key + 127, so 214 is engine key 87; 127 itself leaves the action without a key.
    int32_t keyCode;
    PadDefault pad;
};

// The built-in bindings in action order.
constexpr ActionDefault kDefaults[CKeyOption::kActionCount] = {
    {214, Axis(85, -1)},   // 0 Up
    {210, Axis(85, 1)},    // 1 Down
    {192, Axis(84, -1)},   // 2 Left
    {195, Axis(84, 1)},    // 3 Right
    {159, Button(92)},     // 4 Jump
    {129, Button(99)},     // 5 Evade
    {211, Button(80)},     // 6 AutoRun
    {209, Button(81)},     // 7 TurnAround
    {100, Button(94)},     // 8 DefaultAttack
    {102, Button(95)},     // 9 SpecialAttack
    {101, Button(93)},     // 10 SubWeaponAttack
    {182, Button(81, 96)}, // 11 BreakSkill
    {217, Button(92, 96)}, // 12 NaviSkill
    {176, Button(82, 96)}, // 13 UseSkill1
    {177, Button(80, 96)}, // 14 UseSkill2
    {178, Button(83, 96)}, // 15 UseSkill3
    {179, Button(94, 96)}, // 16 UseSkill4
    {180, Button(95, 96)}, // 17 UseSkill5
    {181, Button(93, 96)}, // 18 UseSkill6
    {208, Button(82)},     // 19 UseItem1
    {196, Button(83)},     // 20 UseItem2
    {208, Button(82, 96)}, // 21 UseItem3
    {196, Button(83, 96)}, // 22 UseItem4
    {176, Button(82, 97)}, // 23 UseAkashic1
    {177, Button(80, 97)}, // 24 UseAkashic2
    {178, Button(83, 97)}, // 25 UseAkashic3
    {179, Button(94, 97)}, // 26 UseAkashic4
    {180, Button(95, 97)}, // 27 UseAkashic5
    {197, Button(91)},     // 28 PickupItem
    {131, Button(97)},     // 29 AkashicModeChange
    {217, kKeepPad},       // 30 ShowWeapon
    {136, Button(98)},     // 31 SetTarget
    {239, Button(97, 96)}, // 32 SupporterQuick
    {241, kKeepPad},       // 33 SupporterRelease
    {103, Button(86)},     // 34 ZoomIn
    {104, Button(89)},     // 35 ZoomOut
    {155, Axis(88, -1)},   // 36 RotationUp
    {156, Axis(88, 1)},    // 37 RotationDown
    {157, Axis(87, 1)},    // 38 RotationLeft
    {158, Axis(87, -1)},   // 39 RotationRight
    {133, Button(90)},     // 40 UIModeChange
    {186, kNoPad},         // 41 UIHide
    {207, kNoPad},         // 42 CharacterInfoUI
    {212, kNoPad},         // 43 EquipUI
    {200, kNoPad},         // 44 InventoryUI
    {202, kNoPad},         // 45 SkillUI
    {201, kNoPad},         // 46 QuestUI
    {206, kNoPad},         // 47 CommunityUI
    {203, kNoPad},         // 48 AchievementUI
    {198, kNoPad},         // 49 LeagueUI
    {199, kNoPad},         // 50 MyRoom
    {216, kNoPad},         // 51 Helper
    {205, kNoPad},         // 52 PartySearch
    {193, kNoPad},         // 53 Memorial
    {194, kNoPad},         // 54 Trade
    {204, kNoPad},         // 55 MapUI
    {154, kNoPad},         // 56 SystemMenuAndClose
    {199, kNoPad},         // 57 KeyHelp
    {160, kNoPad},         // 58 CashShop
    {243, kNoPad},         // 59 MacroChat1
    {244, kNoPad},         // 60 MacroChat2
    {245, kNoPad},         // 61 MacroChat3
    {246, kNoPad},         // 62 MacroChat4
    {247, kNoPad},         // 63 MacroChat5
    {248, kNoPad},         // 64 MacroChat6
    {127, kNoPad},         // 65 MacroChat7
    {127, kNoPad},         // 66 MacroChat8
    {127, kNoPad},         // 67 MacroChat9
    {127, kNoPad},         // 68 MacroChat10
    {237, kNoPad},         // 69 RadioChat1
    {238, kNoPad},         // 70 RadioChat2
    {239, kNoPad},         // 71 RadioChat3
    {240, kNoPad},         // 72 RadioChat4
    {241, kNoPad},         // 73 RadioChat5
    {242, kNoPad},         // 74 RadioChat6
    {127, kNoPad},         // 75 SetPrevTarget
    {127, kNoPad},         // 76 SetNextTarget
    {kUnchanged, kNoPad},  // 77 PrintScreen
};
} // namespace

// The arrays have no initialisers of their own, so they must be filled here. SetDefault does not
// write every field, and what it passes over keeps these values on a new object.
CKeyOption::CKeyOption()
{
    m_keyCode.fill(kNoKey);
    m_modifierCode.fill(kNoKey);
    m_padKey.fill(PadKeyBinding{});
}

void CKeyOption::SetDefault()
{
    SetDefaultKeys();
    SetDefaultPadKeys();
}

void CKeyOption::SetDefaultKeys()
{
    for (int32_t action = 0; action < kActionCount; ++action)
        if (kDefaults[action].keyCode != kUnchanged) m_keyCode[action] = kDefaults[action].keyCode;
}

void CKeyOption::SetDefaultPadKeys()
{
    for (int32_t action = 0; action < kActionCount; ++action)
        if (!kDefaults[action].pad.keep) m_padKey[action] = kDefaults[action].pad.binding;
}

// The range check also serves FindInGroup, which works out action numbers by addition. A result of
// 127 does not tell an unbound action from one out of range.
int32_t CKeyOption::GetKeyCode(int32_t action) const
{
    return IsAction(action) ? m_keyCode[action] : kNoKey;
}

int32_t CKeyOption::GetModifierCode(int32_t action) const
{
    return IsAction(action) ? m_modifierCode[action] : kNoKey;
}

// Returns a copy: changing it has no effect on the options until it is handed to SetPadBinding.
PadKeyBinding CKeyOption::GetPadBinding(int32_t action) const
{
    return IsAction(action) ? m_padKey[action] : PadKeyBinding{};
}

// Key and modifier are replaced together. Another action may already hold the same pair;
// FindKeyBinding is the way to find out before calling this.
bool CKeyOption::SetKey(int32_t action, int32_t keyCode, int32_t modifierCode)
{
    if (!IsAction(action)) return false;
    m_keyCode[action] = keyCode;
    m_modifierCode[action] = modifierCode;
    return true;
}

bool CKeyOption::SetPadBinding(int32_t action, const PadKeyBinding& binding)
{
    if (!IsAction(action)) return false;
    m_padKey[action] = binding;
    return true;
}

bool CKeyOption::IsPressed(const PressedSet& pressed, int32_t trigger)
{
    // Trigger 80 has flag 0 and trigger 99 flag 19. A missing modifier (-1) gives -81 and so reads
    // as not pressed instead of indexing outside the array.
    const int32_t index = trigger - kFirstPadTrigger;
    return index >= 0 && index < kPadTriggerCount && pressed[index] != 0;
}

bool CKeyOption::IsPadActionHeld(const VInputMap* map, int32_t action) const
{
    if (!map || !IsAction(action)) return false;
    const PadKeyBinding& binding = m_padKey[action];
    if (binding.IsEmpty()) return false;
    if (binding.modifier != -1 && map->GetTriggerState(binding.modifier) == 0) return false;
    const int32_t state = map->GetTriggerState(binding.control);
    if (binding.kind == PadKeyBinding::kKindButton) return binding.control > 0 && state != 0;
    // An axis state is signed, so one control serves two actions: with the defaults, control 87
    // above zero is "RotationLeft" and below zero "RotationRight". A direction of 0 would read the
    // negative side.
    if (binding.kind == PadKeyBinding::kKindAxis) return binding.direction > 0 ? state > 0 : state < 0;
    return false;
}

bool CKeyOption::IsPadActionTriggered(const PressedSet& pressed, const VInputMap* map, int32_t action) const
{
    if (!IsAction(action)) return false;
    const PadKeyBinding& binding = m_padKey[action];
    if (binding.IsEmpty()) return false;
    // The map is needed here only for the modifier, so a plain button binding can be answered with
    // a null map. For Button(81, 96) the map must show 96 active, and then flag 1 (81 - 80)
    // decides.
    if (binding.modifier != -1 && (!map || map->GetTriggerState(binding.modifier) == 0)) return false;
    if (binding.kind == PadKeyBinding::kKindButton) return binding.control > 0 && IsPressed(pressed, binding.control);
    if (binding.kind == PadKeyBinding::kKindAxis)
        return map && map->GetTriggerState(binding.control) != 0 && IsPressed(pressed, binding.modifier);
    return false;
}

int32_t CKeyOption::FindPadBinding(int32_t, const PadKeyBinding& binding) const
{
    for (int32_t action = 0; action < kActionCount; ++action)
    {
        const PadKeyBinding& bound = m_padKey[action];
        // The order of the two controls does not matter: 81 with 96 matches 96 with 81. Two
        // bindings without a modifier match through the equal -1.
        const bool sameButtons = (bound.control == binding.control && bound.modifier == binding.modifier) ||
                                 (bound.control == binding.modifier && bound.modifier == binding.control);
        if (binding.kind == PadKeyBinding::kKindButton && sameButtons) return action;
        // The modifier takes no part in the comparison for an axis.
        if (binding.kind == PadKeyBinding::kKindAxis && bound.direction == binding.direction &&
            bound.control == binding.control)
            return action;
    }
    return -1;
}

// The modifier is not looked at, so an attack key still counts as one while a modifier is held.
bool CKeyOption::IsAttackKey(int32_t keyCode) const
{
    return IsKeyFor(kDefaultAttack, keyCode) || IsKeyFor(kSpecialAttack, keyCode) ||
           IsKeyFor(kSubWeaponAttack, keyCode);
}

// Returns the position inside the group, not the action number: a match on action 15 in the group
// starting at 13 gives 2. The modifier must be equal, so a binding with modifier 127 is found only
// when 127 is passed as the state. If two slots share a binding, the lower one wins.
int32_t CKeyOption::FindInGroup(int32_t first, int32_t count, int32_t keyCode, int32_t modifierState) const
{
    for (int32_t i = 0; i < count; ++i)
        if (GetKeyCode(first + i) == keyCode && GetModifierCode(first + i) == modifierState) return i;
    return -1;
}

// Results 0 to 5 stand for actions 13 to 18; GetUseSkillKey takes the same slot numbers.
int32_t CKeyOption::GetUseSkillIndex(int32_t keyCode, int32_t modifierState) const
{
    return FindInGroup(kFirstUseSkill, kUseSkillCount, keyCode, modifierState);
}

int32_t CKeyOption::GetUseItemIndex(int32_t keyCode, int32_t modifierState) const
{
    return FindInGroup(kFirstUseItem, kUseItemCount, keyCode, modifierState);
}

// Results 0 to 4 stand for actions 23 to 27.
int32_t CKeyOption::GetUseAkashicIndex(int32_t keyCode, int32_t modifierState) const
{
    return FindInGroup(kFirstAkashic, kUseAkashicCount, keyCode, modifierState);
}

bool CKeyOption::IsBreakSkillKey(int32_t keyCode, int32_t modifierState) const
{
    // A group of one: its only possible hit is position 0.
    return FindInGroup(kBreakSkill, 1, keyCode, modifierState) == 0;
}

int32_t CKeyOption::GetUseSkillKey(int32_t slot) const
{
    // The same code as the built-in key of "UseSkill1", so the two should be changed together.
    constexpr int32_t kFirstSkillKeyDefault = 176;
    return slot >= 0 && slot < kUseSkillCount ? GetKeyCode(kFirstUseSkill + slot) : kFirstSkillKeyDefault;
}

namespace
{
// Read anew at each call, so the same key can give another answer once the player presses or
// releases a modifier. Code that must judge an earlier moment should pass its own modifier state
// to the two-argument forms.
int32_t HeldModifierNow()
{
    return COptionManager::GetInstance().GetHeldModifier();
}
} // namespace

bool CKeyOption::IsSkillKey(int32_t keyCode) const
{
    // Compared with -1 because slot 0 is a valid hit.
    return GetSkillSlotByKey(keyCode) != -1;
}

bool CKeyOption::IsItemKey(int32_t keyCode) const
{
    return GetItemSlotByKey(keyCode) != -1;
}

bool CKeyOption::IsAkashicKey(int32_t keyCode) const
{
    return GetAkashicSlotByKey(keyCode) != -1;
}

bool CKeyOption::IsBreakSkillKey(int32_t keyCode) const
{
    return IsBreakSkillKey(keyCode, HeldModifierNow());
}

int32_t CKeyOption::GetSkillSlotByKey(int32_t keyCode) const
{
    return GetUseSkillIndex(keyCode, HeldModifierNow());
}

int32_t CKeyOption::GetItemSlotByKey(int32_t keyCode) const
{
    return GetUseItemIndex(keyCode, HeldModifierNow());
}

int32_t CKeyOption::GetAkashicSlotByKey(int32_t keyCode) const
{
    return GetUseAkashicIndex(keyCode, HeldModifierNow());
}

int32_t CKeyOption::FindKeyBinding(int32_t skippedAction, int32_t keyCode, int32_t modifierCode) const
{
    // Skipping the edited action keeps its own present binding from being reported as a conflict;
    // a number outside the actions, such as -1, skips none. Unbound actions hold 127 for both
    // codes, so asking for that pair finds the first of them.
    for (int32_t action = 0; action < kActionCount; ++action)
        if (action != skippedAction && m_keyCode[action] == keyCode && m_modifierCode[action] == modifierCode)
            return action;
    return -1;
}
