#pragma once
// What the sign-in hand-off needs of the rest of the client: the request senders of the client socket, the
// game connection's local address, the local player's input and the cash-shop wait box. Start-up installs
// them; an empty one is skipped (nothing is sent, the address counts as "0.0.0.0").
#include <cstdint>
#include <functional>
#include <string>

struct STXQLoginInfo;

struct SignInServices
{
    std::function<void(const STXQLoginInfo& request)> sendLogin;         // LOGIN_FOR_XQ (2,24)
    std::function<bool()> sendShopGetUrl;                                // SHOP_GET_URL (9,50)
    std::function<void(int32_t seconds)> sendShopCashClose;              // SHOP_CASH_CLOSE (9,51)
    std::function<std::string()> localAddress;                           // the game connection's local IPv4 text
    std::function<void(bool enabled)> setLocalPlayerInput;               // off also stops the player's movement
    std::function<void(std::function<void()> onClosed)> openShopWaitBox; // message box 49240
    std::function<void()> closeShopWaitBox;
};
