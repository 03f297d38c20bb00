#pragma once
// Dialog type 93 of the in-game panel (movie "webcashshop"): the cash shop as a web page. Opening the window
// locks the player's input and asks the server for the shop's address; when it comes, the page opens in a web
// view drawn into the movie's image "webcashshop_preview" and takes the input focus. Closing the window lets the
// page go, gives the input back and tells the server how many seconds the page was open.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "GameClient/UI/Framework/MovieCallback.h"
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"

class WebCashShopDialog_cl : public UIObjectOf<WebCashShopDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kClassName = "WebCashShopDialog_cl";
    static constexpr const char* kRootClip = "WebCashShopDialog";
    static constexpr const char* kLoadCallback = "onLoadWebCashShop";
    static constexpr int32_t kDialogType = 93;
    static constexpr DialogSlot kSlot{{u"webcashshop"}, {}, DialogSlot::kDialogModalFlags, DialogSlot::kOnDemand};
    // The longest address the server sends, with its terminating zero.
    static constexpr size_t kAddressCapacity = 1024;
    // The page's image in the movie, its place in the window and its size.
    static constexpr const char* kPageImage = "webcashshop_preview";
    static constexpr int32_t kPageX = 16;
    static constexpr int32_t kPageY = 60;
    static constexpr int32_t kPageWidth = 1016;
    static constexpr int32_t kPageHeight = 659;

    static const MovieCallbackRows<WebCashShopDialog_cl> kCallbacks;

    void Open(VTypedObject* arg) override;
    void Close() override;
    void UnregisterCallbacks() override;

    bool IsWaitingForAddress() const { return m_waitingForAddress; }
    void SetWaitingForAddress(bool waiting) { m_waitingForAddress = waiting; }
    // Keeps the address, cut to the capacity; false when it had to be cut.
    bool StoreAddress(std::string_view address);
    const char* GetAddress() const { return m_address.data(); }
    // Shows the stored address in the window's page and gives the page the input focus; an empty address shows
    // nothing.
    void ShowWebCashShop();
    const std::string& GetShownAddress() const { return m_shownAddress; }
    // The page's view id; -1 while the window shows no page.
    int32_t GetPageId() const { return m_pageId; }
    // The server time the page loaded at; 0 while none is open.
    int64_t GetOpenTime() const { return m_tOpenTime; }

private:
    void _OnMouseOver(const VOnExternalInterfaceCall& call);
    void _OnMouseOut(const VOnExternalInterfaceCall& call);
    // The page in the window's movie, made on first use, loading the address; false when no page could be
    // made.
    bool OpenWebPage(const std::string& address);
    void ReleasePage();


    bool m_waitingForAddress = false;
    bool m_titleSet = false;
    std::array<char, kAddressCapacity> m_address{};
    std::string m_shownAddress;
    int32_t m_pageId = -1;
    // The server time (seconds) at which the page loaded; 0 while no page is open or the client had no server
    // time then.
    int64_t m_tOpenTime = 0;
};
