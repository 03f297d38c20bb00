#pragma once
// The storefront SDK as the client calls it: start-up and shutdown, the signed-in user, the session ticket,
// the overlay and the game language. Answers come from the stand-in's state (scripted by
// Platform/Storefront/Testing.h); asynchronous answers are queued and delivered to the registered callback
// objects only inside SteamAPI_RunCallbacks, on the calling thread, as the SDK does.
#include <cstdint>
#include <string>
#include <string_view>

namespace Storefront
{
constexpr int32_t kCallbackAuthSessionTicketResponse = 163;
constexpr int32_t kCallbackGameOverlayActivated = 331;
constexpr int32_t kResultOk = 1;
constexpr uint32_t kInvalidAuthTicket = 0;

struct AuthSessionTicketResponse
{
    uint32_t ticketHandle = 0;
    int32_t result = 0;
};

struct GameOverlayActivated
{
    uint8_t active = 0;
};

// An object that receives one kind of callback. Register it with SteamAPI_RegisterCallback.
class CallbackBase
{
public:
    virtual ~CallbackBase() = default;
    virtual void Run(const void* data) = 0;
};

// Forwards one callback kind to a member function of its owner.
template <typename Owner, typename Data> class MemberCallback final : public CallbackBase
{
public:
    using Handler = void (Owner::*)(const Data& data);
    MemberCallback(Owner* owner, Handler handler) : m_owner(owner), m_handler(handler) {}
    void Run(const void* data) override { (m_owner->*m_handler)(*static_cast<const Data*>(data)); }

private:
    Owner* m_owner;
    Handler m_handler;
};

// False when no storefront client runs.
bool SteamAPI_Init();
void SteamAPI_Shutdown();
// Delivers the queued callbacks, oldest first, to the objects registered for their kind.
void SteamAPI_RunCallbacks();
void SteamAPI_RegisterCallback(CallbackBase* callback, int32_t callbackId);
void SteamAPI_UnregisterCallback(CallbackBase* callback);

// The user interface. Before a successful SteamAPI_Init these answer "nobody" (false, 0, empty).
bool UserIsLoggedOn();
uint64_t UserGetSteamId();
// Writes the ticket bytes and their length; returns the ticket handle, or kInvalidAuthTicket when nobody is
// logged on or the ticket does not fit the buffer. The response callback follows later.
uint32_t UserGetAuthSessionTicket(uint8_t* buffer, uint32_t size, uint32_t& length);

// The friends and apps interfaces.
std::string FriendsGetPersonaName();
void FriendsOpenOverlayWebPage(std::string_view address);
bool IsOverlayActive();
std::string AppsGetCurrentGameLanguage();
} // namespace Storefront
