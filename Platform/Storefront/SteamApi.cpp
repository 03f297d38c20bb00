/*
 * Answers the Steam calls from a script and one shared state, and delivers callbacks only when the
 * client pumps them. SteamAPI_Init takes its result from the script; until it succeeds, the user,
 * friends and language calls answer empty or do nothing. Ticket answers and overlay changes go
 * into a queue, which SteamAPI_RunCallbacks takes over to run the callbacks registered for each
 * id. Testing::Reset puts the whole state back and sets a new script.
 */
#include "Platform/Storefront/SteamApi.h"

#include "Platform/Storefront/StorefrontCalls.h"
#include "Platform/Storefront/Testing.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <vector>

namespace Storefront
{
namespace
{
// Carries both payloads; callbackId tells which one counts, and Deliver picks it.
struct PendingCallback
{
    int32_t callbackId = 0;
    AuthSessionTicketResponse ticket;
    GameOverlayActivated overlay;
};

struct Registration
{
    CallbackBase* callback = nullptr;
    int32_t callbackId = 0;
};

struct State
{
    Testing::StorefrontScript script;
    bool initialised = false;
    bool overlayActive = false;
    // Counts up from the invalid value, so the first ticket gets kInvalidAuthTicket + 1.
    uint32_t lastTicketHandle = kInvalidAuthTicket;
    std::vector<Registration> registrations;
    std::deque<PendingCallback> pending;
};

State& GetState()
{
    // Never destroyed: the sign-in manager shuts the SDK down from its own destructor at process exit.
    static State& state = *new State;
    return state;
}

void Queue(const PendingCallback& callback)
{
    GetState().pending.push_back(callback);
}

void QueueOverlay(bool active)
{
    // The flag changes at once while callbacks hear of it at the next pump, so IsOverlayActive can
    // be ahead of them.
    GetState().overlayActive = active;
    PendingCallback callback;
    callback.callbackId = kCallbackGameOverlayActivated;
    callback.overlay.active = active ? 1 : 0;
    Queue(callback);
}

bool IsRegistered(const CallbackBase* callback, int32_t callbackId)
{
    const auto& list = GetState().registrations;
    // The pair is compared, so one callback object may be registered under several ids.
    return std::any_of(list.begin(), list.end(),
                       [&](const Registration& r) { return r.callback == callback && r.callbackId == callbackId; });
}

void Deliver(const PendingCallback& pending)
{
    // The pointer leads into `pending`, so a callback must copy what it wants to keep after Run.
    const void* data = pending.callbackId == kCallbackAuthSessionTicketResponse
                           ? static_cast<const void*>(&pending.ticket)
                           : static_cast<const void*>(&pending.overlay);
    // A callback may register or unregister others while it runs; each is called only while still registered.
    const std::vector<Registration> snapshot = GetState().registrations;
    for (const Registration& registration : snapshot)
        if (registration.callbackId == pending.callbackId && IsRegistered(registration.callback, pending.callbackId))
            registration.callback->Run(data);
}
} // namespace

bool SteamAPI_Init()
{
    Detail::RecordCall("SteamAPI_Init");
    State& state = GetState();
    state.initialised = state.script.running;
    return state.initialised;
}

void SteamAPI_Shutdown()
{
    Detail::RecordCall("SteamAPI_Shutdown");
    State& state = GetState();
    // Registrations and the ticket counter survive, so after a new SteamAPI_Init callbacks still
    // arrive and handles go on rising.
    state.initialised = false;
    state.overlayActive = false;
    state.pending.clear();
}

void SteamAPI_RunCallbacks()
{
    State& state = GetState();
    if (!state.initialised) return;
    // Callbacks queued while these run wait for the next pump.
    std::deque<PendingCallback> due;
    // With A and B queued and A's callback adding C, this pump delivers A and B, and C waits in
    // the emptied queue.
    due.swap(state.pending);
    for (const PendingCallback& pending : due)
        Deliver(pending);
}

void SteamAPI_RegisterCallback(CallbackBase* callback, int32_t callbackId)
{
    if (callback && !IsRegistered(callback, callbackId)) GetState().registrations.push_back({callback, callbackId});
}

void SteamAPI_UnregisterCallback(CallbackBase* callback)
{
    auto& list = GetState().registrations;
    // Removes the object under every id it was registered for.
    list.erase(std::remove_if(list.begin(), list.end(), [&](const Registration& r) { return r.callback == callback; }),
               list.end());
}

bool UserIsLoggedOn()
{
    const State& state = GetState();
    return state.initialised && state.script.loggedOn;
}

uint64_t UserGetSteamId()
{
    return UserIsLoggedOn() ? GetState().script.steamId : 0;
}

uint32_t UserGetAuthSessionTicket(uint8_t* buffer, uint32_t size, uint32_t& length)
{
    // Set before the checks, so each refusal leaves a length of 0.
    length = 0;
    State& state = GetState();
    if (!UserIsLoggedOn() || !buffer) return kInvalidAuthTicket;
    // A ticket that does not fit the buffer is not issued.
    if (state.script.ticket.size() > size) return kInvalidAuthTicket;
    length = static_cast<uint32_t>(state.script.ticket.size());
    std::memcpy(buffer, state.script.ticket.data(), length);
    state.lastTicketHandle += 1;
    Detail::RecordCall("GetAuthSessionTicket");
    // The answer is queued rather than delivered here, so the caller has the handle in hand before
    // a pump brings the response that names it.
    if (state.script.answerTicketRequests) Testing::QueueTicketResponse(state.lastTicketHandle, kResultOk);
    return state.lastTicketHandle;
}

std::string FriendsGetPersonaName()
{
    return UserIsLoggedOn() ? GetState().script.personaName : std::string();
}

void FriendsOpenOverlayWebPage(std::string_view address)
{
    if (!GetState().initialised) return;
    Detail::RecordCall("OpenOverlayWebPage " + std::string(address));
    QueueOverlay(true);
}

bool IsOverlayActive()
{
    return GetState().overlayActive;
}

std::string AppsGetCurrentGameLanguage()
{
    return GetState().initialised ? GetState().script.gameLanguage : std::string();
}

namespace Testing
{
void Reset(const StorefrontScript& script)
{
    State& state = GetState();
    // This drops the registrations and the initialised flag too: callbacks must be registered and
    // SteamAPI_Init called again afterwards.
    state = State{};
    state.script = script;
    Detail::ClearCalls();
    Detail::ResetPublisherLibraries();
}

uint32_t LastTicketHandle()
{
    return GetState().lastTicketHandle;
}

void QueueTicketResponse(uint32_t ticketHandle, int32_t result)
{
    PendingCallback callback;
    callback.callbackId = kCallbackAuthSessionTicketResponse;
    callback.ticket = {ticketHandle, result};
    Queue(callback);
}

void PlayerOpensOverlay()
{
    QueueOverlay(true);
}

void PlayerClosesOverlay()
{
    QueueOverlay(false);
}
} // namespace Testing
} // namespace Storefront
