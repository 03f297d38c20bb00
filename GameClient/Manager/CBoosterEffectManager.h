#pragma once
// The boosters the server grants the player's character: their remaining time, counted down here once per frame,
// one HUD icon with its time text each, and the summed value of one effect type over all of them.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "GameClient/Manager/BoosterInfo.h"

class IBoosterView;

class CBoosterEffectManager
{
public:
    // The effect type whose values are not summed: the first active one answers.
    static constexpr uint8_t kFirstOnlyEffect = 15;

    virtual ~CBoosterEffectManager() = default;

    static CBoosterEffectManager& GetInstance();

    // Start-up hands in the HUD; until then nothing is shown and nothing counts.
    void SetView(IBoosterView* view);

    // Start-up and shutdown: every booster goes, without touching the HUD.
    void Clear();
    // Adds the booster of the entry or refreshes the one with its id; `mode` is the message's mode byte, which
    // the booster's count rule compares. A null entry is ignored.
    void AddBooster(const BoosterInfo* entry, uint8_t mode);
    void RemoveBooster(uint16_t boosterId);
    void RemoveAllBoosters();
    BoosterInfo* FindBooster(uint16_t boosterId) const;
    bool IsGroupActive(uint16_t group) const;
    static bool HasEffect(uint16_t boosterId, uint8_t effectType);
    // Whether the booster's row lists an effect that changes the exchange (14, 15 or 16).
    static bool AffectsExchange(uint16_t boosterId);
    // False with 0 when no active booster has the effect; type 15 answers its first value, others the sum.
    bool GetEffectValue(uint8_t effectType, float& value) const;
    void CollectBoostersWithEffect(uint8_t effectType, std::vector<uint16_t>& ids) const;
    void RestoreBuffIcons();
    void Update();
    size_t GetBoosterCount() const { return m_boosters.size(); }

private:
    static void SetCountState(BoosterInfo& booster, uint8_t mode);
    IBoosterView& View() const;

    std::map<uint16_t, std::unique_ptr<BoosterInfo>> m_boosters;
    IBoosterView* m_view = nullptr;
};
