#pragma once
// The storefront wrapper that the sign-in manager owns in Steam mode: initialisation, the signed-in user's
// persona name, game language and id, the session ticket as upper-case hexadecimal text for the login
// request, the per-frame callback pump, and the overlay that the client opens for the cash shop.
#include "Platform/Storefront/SteamApi.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

class CGeneral;

class SteamManager
{
public:
    static constexpr size_t kTicketBufferSize = 1024;

    // Registers the two callbacks. The services are the sign-in manager's and outlive this object.
    SteamManager();
    virtual ~SteamManager();
    SteamManager(const SteamManager&) = delete;
    SteamManager& operator=(const SteamManager&) = delete;

    // False, after its message box, when the SDK does not start or nobody is logged on.
    bool Initialize();
    void GetPersonaName(std::string& name) const;
    // Applies the storefront's game language to the configuration (English when it is not offered) and
    // gives it in lower case; empty when the storefront names none.
    void GetGameLanguage(CGeneral& general, std::string& language) const;
    uint64_t GetSteamID() const;
    // False, after the wrong-ticket message, when the SDK issues no ticket.
    bool RequestAuthTicket();
    void RunCallbacks();
    void OpenOverlayWebPage(const char* address);
    void Shutdown();

    bool HasTicketResponse() const { return m_bTicketResponseReceived; }
    const std::string& GetTicketText() const { return m_strTicketText; }
    bool IsOverlayOpenedByClient() const { return m_iOverlayOpenedByClient != 0; }

    // Writes two upper-case digits per byte while more than 2 bytes of the output remain, then the
    // terminator; true when every byte was encoded.
    static bool HexEncode(const uint8_t* bytes, size_t count, char* out, size_t size);

    void OnGetAuthSessionTicketResponse(const Storefront::AuthSessionTicketResponse& response);
    void OnGameOverlayActivated(const Storefront::GameOverlayActivated& activated);

private:
    Storefront::MemberCallback<SteamManager, Storefront::AuthSessionTicketResponse> m_ticketCallback;
    Storefront::MemberCallback<SteamManager, Storefront::GameOverlayActivated> m_overlayCallback;
    bool m_bTicketResponseReceived = false;
    uint32_t m_uiTicketHandle = Storefront::kInvalidAuthTicket;
    std::array<uint8_t, kTicketBufferSize> m_abyTicket{};
    uint32_t m_uiTicketLength = 0;
    std::string m_strTicketText;
    int32_t m_iOverlayOpenedByClient = 0;
    int64_t m_iOverlayOpenTime = 0;
};
