// The wallet's amounts, each replaced by the server's next word on it.
#include "GameClient/GameObject/Player/LocalPlayerWallet.h"

void LocalPlayerWallet::SetCash(uint32_t cash)
{
    m_cash = cash;
}

void LocalPlayerWallet::SetSoulPoint(int64_t points)
{
    m_soulPoint = points;
}

void LocalPlayerWallet::SetEther(int64_t ether)
{
    m_ether = ether;
}

void LocalPlayerWallet::SetShopCurrency(int64_t amount)
{
    m_shopCurrency = amount;
}

void LocalPlayerWallet::SetFriendPoint(int64_t points)
{
    m_friendPoint = points;
}
