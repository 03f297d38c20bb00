#pragma once
// The character's wallet as the server last told it: the cash balance (the cash shop compares prices with it),
// the soul points, the ether, the shop currency and the friend points the helpers' support earns. The money is
// the character's gold and is kept elsewhere. The fate points pay a production's fate cost.
#include <cstdint>

class LocalPlayerWallet
{
public:
    void SetCash(uint32_t cash);
    uint32_t GetCash() const { return m_cash; }
    void SetSoulPoint(int64_t points);
    int64_t GetSoulPoint() const { return m_soulPoint; }
    void SetEther(int64_t ether);
    int64_t GetEther() const { return m_ether; }
    void SetShopCurrency(int64_t amount);
    int64_t GetShopCurrency() const { return m_shopCurrency; }
    void SetFriendPoint(int64_t points);
    int64_t GetFriendPoint() const { return m_friendPoint; }
    void SetFatePoint(int64_t points) { m_fatePoint = points; }
    int64_t GetFatePoint() const { return m_fatePoint; }

private:
    uint32_t m_cash = 0;
    int64_t m_soulPoint = 0;
    int64_t m_ether = 0;
    int64_t m_shopCurrency = 0;
    int64_t m_friendPoint = 0;
    int64_t m_fatePoint = 0;
};
