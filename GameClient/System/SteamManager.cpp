/*
 * Wraps the storefront SDK for signing in and for the cash-shop overlay. Initialize has to succeed
 * before user data or a ticket is asked for. RequestAuthTicket fills the ticket buffer; the SDK's
 * answer comes later, through RunCallbacks, and OnGetAuthSessionTicketResponse then turns the
 * bytes into text. OpenOverlayWebPage marks the overlay as opened by the client, and
 * OnGameOverlayActivated relies on that mark to lock the player's input and to report how long the
 * overlay was open.
 */
#include "GameClient/System/SteamManager.h"

#include "GameClient/Core/CGeneral.h"
#include "GameClient/GameObject/Player/LocalPlayerView.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/System/CGameServerTimeManager.h"
#include "Platform/OS/MessageBox.h"
#include "Platform/OS/TextConvert.h"

namespace
{
constexpr const char* kErrorCaption = "Error";
constexpr const char* kWrongTicketText = "Steam  Wrong SessionTicket Info Error!";

void ShowError(const char* text)
{
    OS::MessageBox(text, kErrorCaption, OS::kMbOk);
}

// While the overlay shows, the local player takes no input and stands still.
void SetLocalPlayerInput(bool enabled)
{
    LocalPlayerView::SetInputEnabled(enabled);
    if (!enabled) LocalPlayerView::StopMoving();
}
} // namespace

SteamManager::SteamManager()
    : m_ticketCallback(this, &SteamManager::OnGetAuthSessionTicketResponse),
      m_overlayCallback(this, &SteamManager::OnGameOverlayActivated)
{
    Storefront::SteamAPI_RegisterCallback(&m_ticketCallback, Storefront::kCallbackAuthSessionTicketResponse);
    Storefront::SteamAPI_RegisterCallback(&m_overlayCallback, Storefront::kCallbackGameOverlayActivated);
}

// The SDK was given the addresses of both callback members, so they are withdrawn before the
// members are destroyed.
SteamManager::~SteamManager()
{
    Storefront::SteamAPI_UnregisterCallback(&m_ticketCallback);
    Storefront::SteamAPI_UnregisterCallback(&m_overlayCallback);
}

bool SteamManager::Initialize()
{
    if (!Storefront::SteamAPI_Init())
    {
        ShowError("Steam API Initialize Error!");
        return false;
    }
    if (!Storefront::UserIsLoggedOn())
    {
        ShowError("Steam Login Please!");
        return false;
    }
    return true;
}

void SteamManager::GetPersonaName(std::string& name) const
{
    name = Storefront::FriendsGetPersonaName();
}

void SteamManager::GetGameLanguage(CGeneral& general, std::string& language) const
{
    language = Storefront::AppsGetCurrentGameLanguage();
    // The configuration keeps its own language in this case.
    if (language.empty()) return;
    if (!CGeneral::IsSupportedLanguage(language.c_str())) language = "English";
    // The configuration takes the name before it is put in lower case: for an unsupported language
    // it gets "English", while the caller gets "english".
    general.SetLanguage(language.c_str());
    language = OS::LowerCase(std::move(language));
}

uint64_t SteamManager::GetSteamID() const
{
    return Storefront::UserGetSteamId();
}

bool SteamManager::RequestAuthTicket()
{
    // The handle is kept to recognise the response that belongs to this request. The buffer and
    // its length are read only when that response arrives, so they must stay unchanged until then.
    m_uiTicketHandle = Storefront::UserGetAuthSessionTicket(m_abyTicket.data(), kTicketBufferSize, m_uiTicketLength);
    if (m_uiTicketHandle != Storefront::kInvalidAuthTicket) return true;
    // Without a ticket the client could never sign in; say so instead of waiting for a response.
    ShowError(kWrongTicketText);
    return false;
}

void SteamManager::RunCallbacks()
{
    Storefront::SteamAPI_RunCallbacks();
}

void SteamManager::OpenOverlayWebPage(const char* address)
{
    if (!address || !*address) return;
    Storefront::FriendsOpenOverlayWebPage(address);
    m_iOverlayOpenedByClient = 1;
}

void SteamManager::Shutdown()
{
    Storefront::SteamAPI_Shutdown();
}

bool SteamManager::HexEncode(const uint8_t* bytes, size_t count, char* out, size_t size)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    if (!out || size == 0) return false;
    size_t written = 0;
    size_t encoded = 0;
    // Two digits and the terminator need 3 free characters. An output of 5 takes 2 bytes, with the
    // terminator at index 4; one of 1024 takes 511 bytes.
    while (size - written > 2 && encoded < count)
    {
        out[written++] = kDigits[bytes[encoded] >> 4];
        out[written++] = kDigits[bytes[encoded] & 0x0F];
        ++encoded;
    }
    out[written] = '\0';
    return encoded == count;
}

void SteamManager::OnGetAuthSessionTicketResponse(const Storefront::AuthSessionTicketResponse& response)
{
    // Set before the checks, so a refused ticket counts as a response too. HasTicketResponse alone
    // does not mean that there is a ticket text.
    m_bTicketResponseReceived = true;
    if (response.ticketHandle != m_uiTicketHandle || response.result != Storefront::kResultOk)
    {
        ShowError(kWrongTicketText);
        return;
    }
    char text[kTicketBufferSize];
    // A ticket too long for the text is refused whole: a cut ticket would only fail at the server.
    if (!HexEncode(m_abyTicket.data(), m_uiTicketLength, text, sizeof(text)))
    {
        ShowError(kWrongTicketText);
        return;
    }
    m_strTicketText = text;
}

void SteamManager::OnGameOverlayActivated(const Storefront::GameOverlayActivated& activated)
{
    // An overlay that the client did not open leaves the input alone and sends nothing.
    if (m_iOverlayOpenedByClient != 1) return;
    if (activated.active)
    {
        m_iOverlayOpenTime = CGameServerTimeManager::GetInstance().GetServerTime();
        SetLocalPlayerInput(false);
        return;
    }
    m_iOverlayOpenedByClient = 0;
    SetLocalPlayerInput(true);
    // Opened at server time 1000 and closed at 1045, the overlay is reported with 45.
    const int64_t seconds = CGameServerTimeManager::GetInstance().GetServerTime() - m_iOverlayOpenTime;
    CPacketParser::ClientSocket().send_eSUB_CMD_SHOP_CASH_CLOSE(static_cast<int32_t>(seconds));
    m_iOverlayOpenTime = 0;
}
