#pragma once
// HUD widget 22 of the in-game panel, the target frame (movie "target"): up to three frames of the movers the
// player fights, each with level and name, HP, guard gauge, super-armour state, buffs and two part gauges. Slot 0
// shows monsters of grades 2 and 3, slot 1 grades 4 and 5, slot 2 everything else; slots 0 and 2 never show at
// once. HP of living targets is shown at most once per 0.2 s (an HP of 0 always); a frame is cleared 3 s after
// its mover left the world or 5 s after its last refresh.
#include "GameClient/UI/Framework/QuillmarshUIBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"
#include "Platform/Engine/VisCallback.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct tb_Buff;
class CMoverEx;

class TargetUI_cl : public UIObjectOf<TargetUI_cl, QuillmarshUIBase_cl>, public IVisCallbackHandler_cl
{
public:
    static constexpr const char* kRootClip = "Target";
    static constexpr const char* kLoadCallback = "onLoadTarget";
    static constexpr const char* kClassName = "TargetUI_cl";
    static constexpr int32_t kWidgetIndex = 22;
    static constexpr DialogSlot kSlot{{u"target"}, {}, 0, DialogSlot::kWithContainer};
    static constexpr int32_t kSlotCount = 3;
    static constexpr int32_t kEmpty = -1;
    static constexpr float kHpThrottleSeconds = 0.2f;
    static constexpr float kRemovedSeconds = 3.0f;
    static constexpr float kStaleSeconds = 5.0f;

    struct TargetSlot
    {
        int32_t targetId = kEmpty;
        CMoverEx* mover = nullptr;
        int32_t defenceType = 0;
        int32_t superArmorPercent = 0;
        std::array<bool, 2> partGaugeShown{};
        float lastRefresh = 0.0f;
        float removalTime = 0.0f;
    };
    struct TargetBuffEntry
    {
        int32_t targetId = kEmpty;
        int16_t slot = 0;
        uint16_t buffId = 0;
        std::string iconName;
        uint8_t stackCount = 1;
        float totalTime = 0.0f;
        float remainingTime = 0.0f;
    };

    ~TargetUI_cl() override;
    void Initialize() override;
    void Deinitialize() override;
    // The HP throttle runs out every 0.2 s.
    void Update(float timeDelta) override;
    // The engine's per-frame callback: clears frames whose mover left or was not refreshed.
    void OnHandleCallback(IVisCallbackDataObject_cl* data) override;

    void SetTargetMover(CMoverEx* mover, bool replace);
    void SetTargetById(int32_t objectId, bool replace);
    bool CanShowTarget(const CMoverEx* mover) const;
    bool IsTargetShown(int32_t objectId) const;
    void UpdateTargetHp(CMoverEx* mover);
    // The mover left the world: its frames go 3 s later.
    void RemoveTarget(int32_t objectId);
    void SetTargetVisible(int32_t objectId, bool visible);
    void HideAllTargets();
    void AddTargetBuff(int32_t objectId, const tb_Buff& row);
    void UpdateTargetBuff(int32_t objectId, const tb_Buff& row, uint8_t stackCount, float seconds);
    void RemoveTargetBuff(int32_t objectId, const tb_Buff& row);
    // The frame step: the defence displays, then the frames whose time is up are cleared.
    void ClearExpiredTargets();
    // The guard and super-armour display of every frame with a mover: its gauge and its type, sent on change.
    void UpdateDefenseDisplay();

    const TargetSlot& GetSlot(int32_t slot) const { return m_aSlots[slot]; }
    const std::vector<TargetBuffEntry>& GetBuffs(int32_t slot, int32_t kind) const
    {
        return kind == 1 ? m_aDebuffs[slot] : m_aBuffs[slot];
    }
    bool IsHpThrottled() const { return m_bHpThrottle; }

private:
    // Null when the mover gets no frame at all.
    bool IsRejected(const CMoverEx* mover) const;
    // The slot of a mover; -1 for a monster without a row or a grade.
    static int32_t ChooseSlot(const CMoverEx& mover);
    static bool ShowsHpText();
    void SendHp(int32_t slot, CMoverEx& mover);
    void SendPartGauges(int32_t slot, const CMoverEx& mover, bool onlyChanges);
    // The slot whose target's super-armour is written as numbers: the boss slot first.
    int32_t SuperArmorNumbersSlot() const;
    void DrawSuperArmorNumbers() const;
    void EmptySlot(int32_t slot);
    std::vector<TargetBuffEntry>& BuffsOf(int32_t slot, int32_t kind) { return kind == 1 ? m_aDebuffs[slot] : m_aBuffs[slot]; }
    void ShowBuff(const TargetBuffEntry& entry, int32_t kind) const;

    bool m_bHpThrottle = false;
    float m_fThrottleTime = 0.0f;
    std::array<TargetSlot, kSlotCount> m_aSlots{};
    std::array<std::vector<TargetBuffEntry>, kSlotCount> m_aBuffs;
    std::array<std::vector<TargetBuffEntry>, kSlotCount> m_aDebuffs;
};
