#pragma once
// The bonus chosen for each of the three extra skill decks, as the skill tree's messages tell them: a
// tb_Deck_Bonus id, 0 for none.
#include <array>
#include <cstdint>

class LocalPlayerDeckBonuses
{
public:
    static constexpr int32_t kDeckBonusTierCount = 3;

    // The tier counts from 0.
    void SetDeckBonusId(int32_t tier, uint16_t bonusId);
    const std::array<uint16_t, kDeckBonusTierCount>& GetDeckBonusIds() const { return m_deckBonusIds; }

private:
    std::array<uint16_t, kDeckBonusTierCount> m_deckBonusIds{};
};
