#pragma once
// The bonus chosen for each of the three extra skill decks, as the skill tree's messages tell them: a
// tb_Deck_Bonus id, 0 for none; and the bonus of the deck place the last accepted skill held, the active one.
#include <array>
#include <cstdint>

class LocalPlayerDeckBonuses
{
public:
    static constexpr int32_t kDeckBonusTierCount = 3;

    // The tier counts from 0.
    void SetDeckBonusId(int32_t tier, uint16_t bonusId);
    const std::array<uint16_t, kDeckBonusTierCount>& GetDeckBonusIds() const { return m_deckBonusIds; }
    void SetActiveBonusId(uint16_t bonusId) { m_activeBonusId = bonusId; }
    uint16_t GetActiveBonusId() const { return m_activeBonusId; }

private:
    std::array<uint16_t, kDeckBonusTierCount> m_deckBonusIds{};
    uint16_t m_activeBonusId = 0;
};
