/*
 * Drives the Steam wrapper against a scripted client: a user, a ticket and an overlay. Calls such
 * as asking for a ticket or opening the overlay take effect at once, but their notifications wait
 * until SteamAPI_RunCallbacks hands them to the registered callbacks. Nothing answers before
 * SteamAPI_Init, so nearly every test starts with it.
 */
#include "Platform/Storefront/SteamApi.h"

#include "Platform/Storefront/Testing.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
using Storefront::Testing::StorefrontScript;

// Keeps each response in order of arrival, so a test can tell both whether and how often a
// callback ran.
struct SteamCallbackRecorder
{
    std::vector<Storefront::AuthSessionTicketResponse> tickets;
    std::vector<int> overlays;
    void OnTicket(const Storefront::AuthSessionTicketResponse& response) { tickets.push_back(response); }
    void OnOverlay(const Storefront::GameOverlayActivated& activated) { overlays.push_back(activated.active); }
};

class SteamApiTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        StorefrontScript script;
        script.running = true;
        script.loggedOn = true;
        script.personaName = "Ria";
        script.gameLanguage = "german";
        script.steamId = 76561197960287930ull;
        script.ticket = {0xDE, 0xAD, 0xBE, 0xEF};
        Storefront::Testing::Reset(script);
        // Registration comes before SteamAPI_Init, which each test calls itself; callbacks
        // registered this early still have to work afterwards.
        Storefront::SteamAPI_RegisterCallback(&m_ticket, Storefront::kCallbackAuthSessionTicketResponse);
        Storefront::SteamAPI_RegisterCallback(&m_overlay, Storefront::kCallbackGameOverlayActivated);
    }
    void TearDown() override
    {
        // The callbacks were registered by address, so they are taken out before the fixture's
        // members are destroyed.
        Storefront::SteamAPI_UnregisterCallback(&m_ticket);
        Storefront::SteamAPI_UnregisterCallback(&m_overlay);
        Storefront::Testing::Reset();
    }

    // Declared ahead of the two callbacks that point to it, so it is built before them and
    // destroyed after them.
    SteamCallbackRecorder m_recorder;
    Storefront::MemberCallback<SteamCallbackRecorder, Storefront::AuthSessionTicketResponse> m_ticket{
        &m_recorder, &SteamCallbackRecorder::OnTicket};
    Storefront::MemberCallback<SteamCallbackRecorder, Storefront::GameOverlayActivated> m_overlay{
        &m_recorder, &SteamCallbackRecorder::OnOverlay};
};

TEST_F(SteamApiTest, UserFactsAnswerOnlyAfterInitialisation)
{
    // The script already has the user logged on, so this false comes from the missing
    // initialisation alone.
    EXPECT_FALSE(Storefront::UserIsLoggedOn());
    EXPECT_EQ(Storefront::FriendsGetPersonaName(), "");
    ASSERT_TRUE(Storefront::SteamAPI_Init());
    EXPECT_TRUE(Storefront::UserIsLoggedOn());
    EXPECT_EQ(Storefront::UserGetSteamId(), 76561197960287930ull);
    EXPECT_EQ(Storefront::FriendsGetPersonaName(), "Ria");
    EXPECT_EQ(Storefront::AppsGetCurrentGameLanguage(), "german");
}

TEST_F(SteamApiTest, TicketResponseArrivesOnlyInsideTheCallbackPump)
{
    ASSERT_TRUE(Storefront::SteamAPI_Init());
    uint8_t buffer[1024];
    uint32_t length = 0;
    const uint32_t handle = Storefront::UserGetAuthSessionTicket(buffer, sizeof(buffer), length);
    ASSERT_NE(handle, Storefront::kInvalidAuthTicket);
    // The length is that of the scripted ticket, DE AD BE EF, not the size of the buffer.
    EXPECT_EQ(length, 4u);
    EXPECT_EQ(buffer[0], 0xDE);
    // The handle is already valid, yet the response has not been delivered.
    EXPECT_TRUE(m_recorder.tickets.empty());
    Storefront::SteamAPI_RunCallbacks();
    ASSERT_EQ(m_recorder.tickets.size(), 1u);
    EXPECT_EQ(m_recorder.tickets[0].ticketHandle, handle);
    EXPECT_EQ(m_recorder.tickets[0].result, Storefront::kResultOk);
    // A second pump must not deliver the same response again.
    Storefront::SteamAPI_RunCallbacks();
    EXPECT_EQ(m_recorder.tickets.size(), 1u);
}

TEST_F(SteamApiTest, TicketThatDoesNotFitTheBufferIsNotIssued)
{
    ASSERT_TRUE(Storefront::SteamAPI_Init());
    uint8_t buffer[3];
    // Starts at a value other than zero, so the check below proves that the failing call wrote it.
    // The buffer is one byte short of the four-byte ticket.
    uint32_t length = 7;
    EXPECT_EQ(Storefront::UserGetAuthSessionTicket(buffer, sizeof(buffer), length), Storefront::kInvalidAuthTicket);
    EXPECT_EQ(length, 0u);
}

TEST_F(SteamApiTest, OverlayStateFollowsTheClientAndThePlayer)
{
    ASSERT_TRUE(Storefront::SteamAPI_Init());
    Storefront::FriendsOpenOverlayWebPage("https://shop.example/item");
    // The state changes at once, ahead of any pump.
    EXPECT_TRUE(Storefront::IsOverlayActive());
    Storefront::Testing::PlayerClosesOverlay();
    EXPECT_FALSE(Storefront::IsOverlayActive());
    Storefront::SteamAPI_RunCallbacks();
    // Both changes were queued and arrive in order from one pump: opened, then closed.
    EXPECT_EQ(m_recorder.overlays, (std::vector<int>{1, 0}));
    // The player's closing is not a call by the program, so it is not in the record.
    EXPECT_EQ(Storefront::Testing::TakeCalls(),
              (std::vector<std::string>{"SteamAPI_Init", "OpenOverlayWebPage https://shop.example/item"}));
}

TEST_F(SteamApiTest, UnregisteredAndUninitialisedGetNothing)
{
    // Queued before initialisation, so the first pump has something it could wrongly deliver.
    Storefront::Testing::QueueTicketResponse(9, Storefront::kResultOk);
    Storefront::SteamAPI_RunCallbacks();
    EXPECT_TRUE(m_recorder.tickets.empty());
    ASSERT_TRUE(Storefront::SteamAPI_Init());
    // TearDown unregisters the same callback again, so a second removal has to be harmless.
    Storefront::SteamAPI_UnregisterCallback(&m_ticket);
    Storefront::SteamAPI_RunCallbacks();
    EXPECT_TRUE(m_recorder.tickets.empty());
}
} // namespace
