#pragma once
// Dialog type 93 of the in-game panel (movie "webcashshop"): the cash shop as a web page. The window asks the
// server for the shop's address and waits for it; the page opens in the window's web view, which records what
// it was asked to show. The window itself grows with its feature; the panel creates it and gives it its movie.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"

class WebCashShopDialog_cl : public UIObjectOf<WebCashShopDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kClassName = "WebCashShopDialog_cl";
    static constexpr int32_t kDialogType = 93;
    // The longest address the server sends, with its terminating zero.
    static constexpr size_t kAddressCapacity = 1024;

    bool IsWaitingForAddress() const { return m_waitingForAddress; }
    void SetWaitingForAddress(bool waiting) { m_waitingForAddress = waiting; }
    // Keeps the address, cut to the capacity; false when it had to be cut.
    bool StoreAddress(std::string_view address);
    const char* GetAddress() const { return m_address.data(); }
    // Shows the stored address in the web view; an empty address shows nothing.
    void OpenUrl();
    const std::string& GetShownAddress() const { return m_shownAddress; }

private:
    bool m_waitingForAddress = false;
    std::array<char, kAddressCapacity> m_address{};
    std::string m_shownAddress;
};
