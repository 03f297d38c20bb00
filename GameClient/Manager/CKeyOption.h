#pragma once
// The key options: for each of the 78 key actions of the game its keyboard key, the modifier held with it and
// its pad binding, and the questions input processing asks about them. Key codes are engine key + 127 (127 is
// no key); mouse buttons are 100 to 107.
#include <array>
#include <cstdint>
#include <string>

#include "GameClient/Manager/COptionBase.h"
#include "GameClient/Manager/PadKeyBinding.h"

class VInputMap;

class CKeyOption : public COptionBase
{
public:
    static constexpr int32_t kActionCount = 78;
    static constexpr int32_t kNoKey = 127;
    static constexpr int32_t kFirstPadTrigger = 80;
    static constexpr int32_t kPadTriggerCount = 20;
    // One flag per pad trigger 80 to 99: whether it reads pressed this frame.
    using PressedSet = std::array<uint8_t, kPadTriggerCount>;

    // Actions the game refers to by number.
    enum Action : int32_t
    {
        kUp = 0,
        kDown = 1,
        kLeft = 2,
        kRight = 3,
        kJump = 4,
        kEvade = 5,
        kAutoRun = 6,
        kTurnAround = 7,
        kDefaultAttack = 8,
        kSpecialAttack = 9,
        kSubWeaponAttack = 10,
        kBreakSkill = 11,
        kNaviSkill = 12,
        kFirstUseSkill = 13,
        kFirstUseItem = 19,
        kFirstAkashic = 23,
        kLastAkashic = 27,
        kPickupItem = 28,
        kShowWeapon = 30,
        kSetTarget = 31,
        kSupporterQuick = 32,
        kSupporterRelease = 33,
        kZoomIn = 34,
        kZoomOut = 35,
        kRotationUp = 36,
        kRotationDown = 37,
        kRotationLeft = 38,
        kRotationRight = 39,
        kUIModeChange = 40,
        kSystemMenuAndClose = 56,
        kPrintScreen = 77,
    };

    // Every key and modifier 127, every pad binding empty.
    CKeyOption();

    // The built-in bindings: the keys of actions 0 to 76 and the pad bindings of the bound actions; the key of
    // the print-screen action, every modifier and the pad bindings of "ShowWeapon" and "SupporterRelease" stay.
    void SetDefault() override;
    void SetDefaultKeys();
    void SetDefaultPadKeys();
    // "Key Option" and "GamePad Key Option" of a file; a missing key leaves its action unbound.
    void Load(int32_t version, const std::string& file) override;
    void LoadKeys(int32_t version, const std::string& file);
    void LoadPadKeys(int32_t version, const std::string& file);
    // Into the per-user file of the configuration's account; "PrintScreen Key" has no keyboard key there.
    void Save() override;
    void SaveKeys() const;
    void SavePadKeys() const;
    bool IsChanged(const COptionBase* other) const override;
    // The language's default key file, or the built-in keys when there is none.
    void LoadDefault();
    // One action again from the default key file; nothing without the file or for an action outside 0 to 77.
    void LoadDefaultKey(const char* keyName, const char* defaultText, int32_t action);
    void LoadDefaultPadKey(const char* keyName, const char* defaultText, int32_t action);
    // The name of an action in the option files ("Up Key" ...); empty outside 0 to 77.
    static const char* GetActionKeyName(int32_t action);
    // The action's display name (a UI text); the text stays as it was for actions without one.
    void GetActionName(int32_t action, std::u16string& name) const;

    static bool IsAction(int32_t action) { return action >= 0 && action < kActionCount; }
    // 127 for an action outside 0 to 77.
    int32_t GetKeyCode(int32_t action) const;
    int32_t GetModifierCode(int32_t action) const;
    // An empty binding for an action outside 0 to 77.
    PadKeyBinding GetPadBinding(int32_t action) const;
    // False (nothing stored) for an action outside 0 to 77.
    bool SetKey(int32_t action, int32_t keyCode, int32_t modifierCode);
    bool SetPadBinding(int32_t action, const PadKeyBinding& binding);

    // Whether the action's pad binding reads held in the map: its modifier trigger (when it has one) is
    // active, and a button's trigger is active or an axis reads non-zero with the bound sign.
    bool IsPadActionHeld(const VInputMap* map, int32_t action) const;
    // Whether the action's pad binding is among the buttons pressed this frame: a button binding by its own
    // trigger's flag; a stick binding whose axis is active by its modifier's flag, so a stick binding without
    // a modifier never counts. The modifier must read active in the map as for IsPadActionHeld.
    bool IsPadActionTriggered(const PressedSet& pressed, const VInputMap* map, int32_t action) const;
    // The first action, in action order, bound as asked: for a button binding the same two controls in either
    // order, for an axis the same axis and direction; -1 when none. The edited action is not skipped.
    int32_t FindPadBinding(int32_t editedAction, const PadKeyBinding& binding) const;

    // ---- the questions the local player's keys ask ----
    static constexpr int32_t kModifierKey = 131;
    static constexpr int32_t kUseSkillCount = 6;
    static constexpr int32_t kUseItemCount = 4;
    static constexpr int32_t kUseAkashicCount = 5;
    // Whether the key is the action's binding, by key code alone.
    bool IsKeyFor(int32_t action, int32_t keyCode) const { return IsAction(action) && GetKeyCode(action) == keyCode; }
    // "DefaultAttack", "SpecialAttack" or "SubWeaponAttack".
    bool IsAttackKey(int32_t keyCode) const;
    // The index of the matching binding of a group whose bindings also need the modifier state; -1 for none.
    int32_t GetUseSkillIndex(int32_t keyCode, int32_t modifierState) const;
    int32_t GetUseItemIndex(int32_t keyCode, int32_t modifierState) const;
    int32_t GetUseAkashicIndex(int32_t keyCode, int32_t modifierState) const;
    bool IsBreakSkillKey(int32_t keyCode, int32_t modifierState) const;
    // The "UseSkill" key of a slot; 176 for a slot outside 0 to 5.
    int32_t GetUseSkillKey(int32_t slot) const;
    // The same questions with the modifier held now (the option manager's held modifier).
    bool IsSkillKey(int32_t keyCode) const;
    bool IsItemKey(int32_t keyCode) const;
    bool IsAkashicKey(int32_t keyCode) const;
    bool IsBreakSkillKey(int32_t keyCode) const;
    int32_t GetSkillSlotByKey(int32_t keyCode) const;
    int32_t GetItemSlotByKey(int32_t keyCode) const;
    int32_t GetAkashicSlotByKey(int32_t keyCode) const;
    int32_t GetSkillKey(int32_t slot) const { return GetUseSkillKey(slot); }
    // The first action but `skippedAction` bound to this key and modifier; -1 when none.
    int32_t FindKeyBinding(int32_t skippedAction, int32_t keyCode, int32_t modifierCode) const;

    bool operator==(const CKeyOption&) const = default;

private:
    int32_t FindInGroup(int32_t first, int32_t count, int32_t keyCode, int32_t modifierState) const;
    static bool IsPressed(const PressedSet& pressed, int32_t trigger);

    std::array<int32_t, kActionCount> m_keyCode;
    std::array<int32_t, kActionCount> m_modifierCode;
    std::array<PadKeyBinding, kActionCount> m_padKey;
};
