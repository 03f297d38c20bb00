#pragma once
// Test hooks of the storefront stand-ins. Only tests include this header.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Storefront::Testing
{
// What the storefront client on the machine answers.
struct StorefrontScript
{
    bool running = false; // SteamAPI_Init succeeds
    bool loggedOn = false;
    std::string personaName;
    std::string gameLanguage;
    uint64_t steamId = 0;
    std::vector<uint8_t> ticket;
    // A ticket request queues its successful response for the next callback pump; when false the test
    // delivers responses itself (QueueTicketResponse).
    bool answerTicketRequests = true;
};
// Resets the whole stand-in (callbacks, queue, call log, libraries) and installs the script.
void Reset(const StorefrontScript& script = {});
uint32_t LastTicketHandle();
void QueueTicketResponse(uint32_t ticketHandle, int32_t result);
// The player opens or closes the overlay himself; the activation callback follows at the next pump.
void PlayerOpensOverlay();
void PlayerClosesOverlay();

struct TextEntryScript
{
    int32_t status = 0;
    std::string text;
    bool faults = false;
};
struct PublisherLibraryScript
{
    bool trackGameLaunch = false; // exports "TrackGameLaunch"
    bool trackGameLaunchFaults = false;
    bool freeData = false;                              // exports "io_FreeData"
    std::map<std::string, TextEntryScript> textEntries; // "io_Begin", "io_Version", ...
};
void InstallPublisherLibrary(const std::string& absolutePath, const PublisherLibraryScript& script);
// Texts handed out by text entries and not yet freed.
int32_t OutstandingPublisherTexts();
// Number of publisher libraries currently loaded.
int32_t LoadedPublisherLibraries();

// Every call the client made, in order, e.g. "SteamAPI_Init", "TrackGameLaunch 42", "io_Begin".
std::vector<std::string> TakeCalls();
} // namespace Storefront::Testing
