// The inventory's trade-password gate over the shipped "inventory" movie: the server's option and state decide
// whether a gated action goes at once, registers a password or asks for it; the pop-up's digits are refused when
// they are four equal ones or a confirmation differs, and sent otherwise, never logged and wiped once sent; the
// server's reply reaches the gate in the play scene as well and lets the pending action go on.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "GameClient/Manager/CServerOptionManager.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Network/Records/CommonRecords.h"
#include "GameClient/Scene/PlayScene.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "GameClient/UI/Mail/MailWriteDialog_cl.h"
#include "Platform/OS/Testing.h"
#include "tests/Scene/DeliverReceived.h"
#include "tests/Support/LogCapture.h"
#include "tests/Support/PeerSocket.h"
#include "tests/UI/InGame/DialogFixture.h"

namespace
{
// The kinds name the action that waits at the gate. A mail needs the password, whereas a discard
// passes without it.
constexpr int32_t kMailKind = 4;
constexpr int32_t kDiscardKind = 0;

// Each test starts with the inventory open, all server options on and a peer that records what is
// sent. The usual path is CheckTradePassword, then a message box or the pop-up, then Enter through
// the movie's callback, then a look at the sent messages. Tests of the server's answer deliver a
// 3/24 message while a PlayScene exists.
class TradePasswordGateTest : public Testing::DialogFixture<InventoryDialog_cl>
{
protected:
    void SetUp() override
    {
        DialogFixture::SetUp();
        // Box() can report these ids because their pop-up records exist. 55001 stands for a
        // refusal code that the server itself picks.
        for (const uint16_t id : {49734, 49728, 49730, 49724, 49732, 55001})
            popups[id].id = id;
        uiStrings[49790] = u"https://help.example.com/trade-password";
        uiText.Load();
        // Every switch on, the trade password's too, whatever switches an earlier test left.
        CServerOptionManager::GetInstance().Release();
        // The options are a singleton, so they are rebuilt here and released again in TearDown; no
        // test inherits another's switches.
        CServerOptionManager::GetInstance().Init();
        ASSERT_TRUE(ConnectPeer());
        inventory = Open();
        ASSERT_NE(inventory, nullptr);
    }
    void TearDown() override
    {
        CServerOptionManager::GetInstance().Release();
        DialogFixture::TearDown();
    }
    // All the other options stay at 1, so a changed result can come only from the password option.
    void SetPasswordOption(uint8_t value)
    {
        std::array<uint8_t, CServerOptionManager::kOptionCount> values{};
        values.fill(1);
        values[CServerOptionManager::kPasswordOption] = value;
        CServerOptionManager::GetInstance().ApplyServerOptions(values);
    }
    // The digits go in through the confirm button's callback, as doubles, the number type of the
    // movie. The assertion needs the callback to be handled, not the entry to be accepted: digits
    // that the gate refuses or ignores pass it too. A failure leaves only this helper, and the
    // calling test goes on.
    void Enter(std::array<double, 4> digits)
    {
        ASSERT_TRUE(Container()->CallExternal("onClickInventoryPasswordPopupConfirmButton",
                                              {digits[0], digits[1], digits[2], digits[3]}));
    }
    // The result is 0 when no box shows.
    int32_t Box() const { return GetMessageBox()->GetCurrentBoxId(); }
    // Removes the box without answering it, so no action tied to an answer runs;
    // AnswerCurrent(true) is the way to accept.
    void CloseBox() const { GetMessageBox()->RemoveCurrentMessageBox(); }
    // Each call takes what was sent since the previous one, so a second call right after the first
    // finds nothing.
    std::vector<Testing::PeerMessage> Sent() { return Testing::SentBeforeMarker(socket, Peer()); }
    // The trade-password requests sent, each as its kind and text.
    std::vector<std::pair<int32_t, std::string>> PasswordRequests()
    {
        std::vector<std::pair<int32_t, std::string>> requests;
        for (const Testing::PeerMessage& message : Sent())
        {
            // Messages of other types are dropped here, and they are already taken from the
            // socket. A test that also needs them, such as one that counts a mail, has to call
            // Sent() instead.
            if (message.Main() != 3 || message.Sub() != 24) continue;
            Testing::PeerReader reader = message.Reader();
            // The kind precedes the text in the message, so it must be read first. Kind 1 goes
            // with a new password and kind 2 with the entry of a registered one.
            const int32_t kind = reader.U8();
            requests.emplace_back(kind, reader.Str());
        }
        return requests;
    }

    InventoryDialog_cl* inventory = nullptr;
};

TEST_F(TradePasswordGateTest, WithTheServerOptionOffEveryKindPassesAndThePopUpNeverOpens)
{
    SetPasswordOption(0);
    // The stored state would ask for the password, which shows that the switched-off option
    // outweighs it.
    inventory->SetTradePasswordState(InventoryDialog_cl::kPasswordAsked);
    for (int32_t kind = 0; kind <= 6; ++kind)
        EXPECT_EQ(inventory->GetTradePasswordState(kind), InventoryDialog_cl::kPasswordPassed) << kind;
    EXPECT_TRUE(inventory->CheckTradePassword(kMailKind));
    EXPECT_EQ(CountCalls("SetPasswordPopupVisible"), 0u);
    EXPECT_FALSE(inventory->IsPasswordPopupShown());
}

TEST_F(TradePasswordGateTest, ADiscardNeverAsksAndTheStateBeforeTheServersWordIsClosed)
{
    EXPECT_EQ(inventory->GetStoredTradePasswordState(), InventoryDialog_cl::kPasswordNone);
    EXPECT_EQ(inventory->GetTradePasswordState(kDiscardKind), InventoryDialog_cl::kPasswordPassed);
    // The same stored state lets a discard through and holds a mail, so the answer depends on the
    // kind as well as on the state.
    EXPECT_NE(inventory->GetTradePasswordState(kMailKind), InventoryDialog_cl::kPasswordPassed);
    // The discard takes its target from this item: the message carries the container, then slot 5,
    // then the id 9001. The item has to be set before the check, because the check sends at once
    // when the gate passes.
    inventory->SetTradeGateItem({9001, 3, 5, InventoryDialog_cl::kBagContainer});
    EXPECT_TRUE(inventory->CheckTradePassword(kDiscardKind));
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    Testing::PeerReader reader = sent[0].Reader();
    EXPECT_EQ(sent[0].Main(), 8);
    EXPECT_EQ(sent[0].Sub(), 5);
    EXPECT_EQ(reader.U8(), InventoryDialog_cl::kBagContainer);
    EXPECT_EQ(static_cast<int16_t>(reader.U16()), 5);
    EXPECT_EQ(static_cast<int64_t>(reader.U64()), 9001);
}

TEST_F(TradePasswordGateTest, ANewPasswordIsRefusedWhenItsDigitsAreEqualOrItsConfirmationDiffersAndSentWhenItMatches)
{
    // Capturing starts before the first entry, so the refused digits are covered as well as the
    // sent ones.
    const Testing::LogCapture& log = CaptureLog();
    // False means that the action is held back. It stays pending while the player answers the box
    // and the pop-up.
    EXPECT_FALSE(inventory->CheckTradePassword(kMailKind));
    ASSERT_EQ(Box(), 49734) << "no password yet: the player is offered to register one";
    GetMessageBox()->AnswerCurrent(true);
    EXPECT_EQ(inventory->GetPasswordPopupMode(), InventoryDialog_cl::kPopupNewPassword);
    EXPECT_TRUE(inventory->IsPasswordPopupShown());

    Enter({7, 7, 7, 7});
    EXPECT_EQ(Box(), 49728);
    EXPECT_EQ(inventory->GetPasswordPopupMode(), InventoryDialog_cl::kPopupNewPassword);
    CloseBox();
    // A valid first entry sends nothing; it only moves the pop-up on to the confirmation.
    Enter({1, 2, 3, 4});
    EXPECT_EQ(inventory->GetPasswordPopupMode(), InventoryDialog_cl::kPopupConfirmPassword);
    // The same four digits in another order, so the comparison has to go position by position.
    Enter({1, 2, 4, 3});
    EXPECT_EQ(Box(), 49730) << "the confirmation differs";
    // A failed confirmation drops the first entry too, so the player must type both again.
    EXPECT_EQ(inventory->GetPasswordPopupMode(), InventoryDialog_cl::kPopupNewPassword);
    EXPECT_FALSE(inventory->HoldsPasswordDigits()) << "a refused entry keeps no digit";
    EXPECT_TRUE(PasswordRequests().empty());
    CloseBox();

    Enter({1, 2, 3, 4});
    // The two matching entries lead to one request, not two.
    Enter({1, 2, 3, 4});
    EXPECT_EQ(PasswordRequests(), (std::vector<std::pair<int32_t, std::string>>{{1, "1234"}}));
    EXPECT_FALSE(inventory->HoldsPasswordDigits()) << "the digits are wiped once sent";
    // The spaced and comma-separated forms catch digits logged one by one, which a search for
    // "1234" alone would miss.
    for (const std::string& line : log.Lines())
        for (const char* secret : {"1234", "1243", "7777", "1 2 3 4", "1, 2, 3, 4"})
            EXPECT_EQ(line.find(secret), std::string::npos) << line;
}

TEST_F(TradePasswordGateTest, TheRegisteredPasswordIsRefusedAsFourEqualDigitsAndSentOtherwise)
{
    // With a password already registered, the check opens the pop-up directly, without the offer
    // box, and one entry is enough.
    inventory->SetTradePasswordState(InventoryDialog_cl::kPasswordAsked);
    EXPECT_FALSE(inventory->CheckTradePassword(kMailKind));
    EXPECT_EQ(inventory->GetPasswordPopupMode(), InventoryDialog_cl::kPopupEnterPassword);
    EXPECT_TRUE(inventory->IsPasswordPopupShown());
    Enter({5, 5, 5, 5});
    EXPECT_EQ(Box(), 49724);
    EXPECT_TRUE(PasswordRequests().empty());
    CloseBox();
    // A repeated digit is allowed: 2024 holds two 2s and is sent, and only four equal digits are
    // refused.
    Enter({2, 0, 2, 4});
    EXPECT_EQ(PasswordRequests(), (std::vector<std::pair<int32_t, std::string>>{{2, "2024"}}));
    EXPECT_FALSE(inventory->HoldsPasswordDigits());
}

TEST_F(TradePasswordGateTest, AnEntryThatIsNotFourDigitsIsIgnored)
{
    inventory->SetTradePasswordState(InventoryDialog_cl::kPasswordAsked);
    inventory->CheckTradePassword(kMailKind);
    // Called directly because Enter takes exactly four numbers. The two entries after it have the
    // right count but hold a value outside 0 to 9, once above and once below.
    Container()->CallExternal("onClickInventoryPasswordPopupConfirmButton", {1, 2, 3});
    Enter({1, 2, 3, 12});
    Enter({1, 2, -1, 4});
    EXPECT_TRUE(PasswordRequests().empty());
    EXPECT_FALSE(inventory->HoldsPasswordDigits());
}

TEST_F(TradePasswordGateTest, ThePopUpIsShownOnceForTwoRequestsAndCancellingWipesTheDigits)
{
    inventory->SetTradePasswordState(InventoryDialog_cl::kPasswordNone);
    inventory->CheckTradePassword(kMailKind);
    GetMessageBox()->AnswerCurrent(true);
    // The pop-up already shows after the accepted offer, so this second request must not reach the
    // movie: one "true" is recorded, not two.
    inventory->SetPasswordPopupVisible(true);
    EXPECT_EQ(Calls("invenThis", "SetPasswordPopupVisible"), (std::vector<std::vector<std::string>>{{"true"}}));
    Enter({1, 2, 3, 4});
    EXPECT_TRUE(inventory->HoldsPasswordDigits()) << "the first entry waits for its confirmation";
    ASSERT_TRUE(Container()->CallExternal("onClickInventoryPasswordPopupCancleButton", {}));
    EXPECT_FALSE(inventory->IsPasswordPopupShown());
    EXPECT_FALSE(inventory->HoldsPasswordDigits());
    EXPECT_TRUE(Sent().empty()) << "cancelling a mail's gate sends nothing";
}

TEST_F(TradePasswordGateTest, ClosingTheInventoryHidesThePopUpAndWipesAFirstEntry)
{
    inventory->CheckTradePassword(kMailKind);
    GetMessageBox()->AnswerCurrent(true);
    Enter({3, 1, 4, 1});
    // Asserted first, since the check after Close would prove nothing if no digit had been held.
    ASSERT_TRUE(inventory->HoldsPasswordDigits());
    inventory->Close();
    EXPECT_FALSE(inventory->IsPasswordPopupShown());
    EXPECT_FALSE(inventory->HoldsPasswordDigits());
}

// The gamepad takes the password pop-up as a panel of its own while it shows, placed at the inventory.
TEST_F(TradePasswordGateTest, TheGamePadFindsThePasswordPopupAtTheInventoryWhileItShows)
{
    PlayScene scene;
    inventory->SetPosition(120, 80);
    int32_t x = 0;
    int32_t y = 0;
    // The origin is refused before the pop-up shows and again after it is hidden, so the panel
    // exists for the gamepad only in between.
    EXPECT_FALSE(scene.GetGamePadPanelOrigin("TradePasswordPopup", x, y));
    EXPECT_FALSE(inventory->CheckTradePassword(kMailKind));
    GetMessageBox()->AnswerCurrent(true);
    ASSERT_TRUE(inventory->IsPasswordPopupShown());
    EXPECT_TRUE(scene.GetGamePadPanelOrigin("TradePasswordPopup", x, y));
    EXPECT_EQ(x, 120);
    EXPECT_EQ(y, 80);
    inventory->SetPasswordPopupVisible(false);
    EXPECT_FALSE(scene.GetGamePadPanelOrigin("TradePasswordPopup", x, y));
}

TEST_F(TradePasswordGateTest, TheReplyInThePlaySceneReachesTheGateWhichSendsThePendingMail)
{
    PlayScene scene;
    auto* writer = panel->Find<MailWriteDialog_cl>();
    ASSERT_NE(writer, nullptr);
    // The mail carries 200 out of 5000, and it is this money that sends it through the gate.
    inventory->SetMoney(5000);
    writer->SetSendMoney(200);
    writer->OnSend(u"Ash", u"Hi", u"coins");
    ASSERT_EQ(Box(), 49734) << "the mail of value waits for the gate";
    GetMessageBox()->AnswerCurrent(true);
    Enter({1, 2, 3, 4});
    Enter({1, 2, 3, 4});
    // Reading the requests also empties the record, so the messages counted after the reply are
    // only those that the reply caused.
    ASSERT_EQ(PasswordRequests().size(), 1u);

    // The first field is a refusal code, 0 for none, and the second is the new state. The passed
    // state is stored, releases the pending mail and closes the pop-up.
    Testing::Payload(3, 24, STIntByteResult{0, InventoryDialog_cl::kPasswordPassed}).Deliver();
    EXPECT_EQ(inventory->GetStoredTradePasswordState(), InventoryDialog_cl::kPasswordPassed);
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u) << "the pending mail goes once the password has passed";
    EXPECT_EQ(sent[0].Main(), 32);
    EXPECT_EQ(sent[0].Sub(), 3);
    EXPECT_FALSE(inventory->IsPasswordPopupShown());
    EXPECT_FALSE(inventory->HoldsPasswordDigits());
}

TEST_F(TradePasswordGateTest, AReplyWithStateThreeIsARefusalWhoseBoxOpensTheHelpPageWithoutAShell)
{
    PlayScene scene;
    inventory->SetTradePasswordState(InventoryDialog_cl::kPasswordAsked);
    inventory->CheckTradePassword(kMailKind);
    // Shell requests left from earlier are taken and dropped, so the single one counted below
    // comes from this box.
    OS::Testing::TakeShellRequests();
    // The code is 0 here, yet the reply is a refusal: the locked state alone decides it.
    Testing::Payload(3, 24, STIntByteResult{0, InventoryDialog_cl::kPasswordLocked}).Deliver();
    EXPECT_FALSE(inventory->IsPasswordPopupShown());
    ASSERT_EQ(Box(), 49732);
    EXPECT_TRUE(Sent().empty()) << "nothing of the pending mail goes";
    GetMessageBox()->AnswerCurrent(true);
    const auto opened = OS::Testing::TakeShellRequests();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].operation, "open");
    EXPECT_EQ(opened[0].file, "https://help.example.com/trade-password") << "the address alone, no browser program";
    EXPECT_EQ(opened[0].parameters, "");
}

TEST_F(TradePasswordGateTest, ARefusedRegistrationShowsTheServersBoxAndStartsTheEntryOver)
{
    PlayScene scene;
    inventory->CheckTradePassword(kMailKind);
    GetMessageBox()->AnswerCurrent(true);
    Enter({1, 2, 3, 4});
    Enter({1, 2, 3, 4});
    ASSERT_EQ(PasswordRequests().size(), 1u);
    // A code other than 0 names the box to show. The state stays at none, so accepting that box
    // leads back to the entry of a new password.
    Testing::Payload(3, 24, STIntByteResult{55001, InventoryDialog_cl::kPasswordNone}).Deliver();
    ASSERT_EQ(Box(), 55001);
    GetMessageBox()->AnswerCurrent(true);
    EXPECT_EQ(inventory->GetPasswordPopupMode(), InventoryDialog_cl::kPopupNewPassword);
    EXPECT_TRUE(Sent().empty()) << "the pending mail stays until a later entry passes";
}

TEST_F(TradePasswordGateTest, TheServersWordWithNothingPendingKeepsItsStateAndSendsOrOpensNothing)
{
    PlayScene scene;
    // The window is closed first, so that a reply which opened it again would be noticed.
    inventory->Close();
    // The locked state is left out because it opens a box of its own even without a refusal code.
    for (const uint8_t state : {InventoryDialog_cl::kPasswordNone, InventoryDialog_cl::kPasswordAsked,
                                InventoryDialog_cl::kPasswordPassed})
    {
        SCOPED_TRACE(static_cast<int>(state));
        Testing::Payload(3, 24, STIntByteResult{0, state}).Deliver();
        EXPECT_EQ(inventory->GetStoredTradePasswordState(), state);
        // Kind 0 is a discard, which passes without a password, so a missing action mistaken for
        // kind 0 would send a message here.
        EXPECT_TRUE(Sent().empty()) << "no discard of an empty slot";
        EXPECT_EQ(Box(), 0) << "no registration offer";
        EXPECT_FALSE(inventory->IsPasswordPopupShown());
        EXPECT_FALSE(inventory->IsOpen());
    }
}

TEST_F(TradePasswordGateTest, AMailThatWentIsNotSentAgainByALaterWordOfTheServer)
{
    PlayScene scene;
    auto* writer = panel->Find<MailWriteDialog_cl>();
    ASSERT_NE(writer, nullptr);
    inventory->SetMoney(5000);
    writer->SetSendMoney(200);
    writer->OnSend(u"Ash", u"Hi", u"coins");
    // The mail was held with no password registered. Changing the state and checking again opens
    // the entry pop-up for the same pending mail, so one entry of four digits is enough.
    inventory->SetTradePasswordState(InventoryDialog_cl::kPasswordAsked);
    ASSERT_FALSE(inventory->CheckTradePassword(kMailKind));
    Enter({2, 0, 2, 4});
    Testing::Payload(3, 24, STIntByteResult{0, InventoryDialog_cl::kPasswordPassed}).Deliver();
    ASSERT_EQ(Sent().size(), 2u) << "the password, then the mail";
    EXPECT_EQ(inventory->GetPendingTradeKind(), InventoryDialog_cl::kNoTradeAction);
    // An identical reply a second time: the pending kind was cleared when the mail went, so
    // nothing is repeated.
    Testing::Payload(3, 24, STIntByteResult{0, InventoryDialog_cl::kPasswordPassed}).Deliver();
    EXPECT_TRUE(Sent().empty()) << "the next word finds nothing to send";
    // Asking the mail window directly goes past the gate and shows that the window holds no copy
    // of its own either.
    writer->SendPendingMail();
    EXPECT_TRUE(Sent().empty()) << "the mail window forgot the mail it sent";
}

TEST_F(TradePasswordGateTest, FourEqualDigitsAfterANewPasswordWentAreAFirstEntryAndRefused)
{
    inventory->CheckTradePassword(kMailKind);
    GetMessageBox()->AnswerCurrent(true);
    Enter({1, 2, 3, 4});
    Enter({1, 2, 3, 4});
    ASSERT_EQ(PasswordRequests().size(), 1u);
    EXPECT_NE(inventory->GetPasswordPopupMode(), InventoryDialog_cl::kPopupConfirmPassword);
    Enter({0, 0, 0, 0});
    // Box 49728 belongs to a first entry, whereas a differing confirmation would show 49730. The
    // id therefore tells which step handled the digits.
    EXPECT_EQ(Box(), 49728) << "four equal digits are no new password";
    EXPECT_TRUE(PasswordRequests().empty());
}

TEST_F(TradePasswordGateTest, ARefusalCodeBeyondThePopUpIdsOpensNoBox)
{
    PlayScene scene;
    inventory->CheckTradePassword(kMailKind);
    GetMessageBox()->AnswerCurrent(true);
    const Testing::LogCapture& log = CaptureLog();
    // The sum is 120537. Cut to 16 bits it would become 55001, which has a pop-up record, so a
    // narrowed code would open that box. The refusal has to be seen in the log instead.
    Testing::Payload(3, 24, STIntByteResult{65536 + 55001, InventoryDialog_cl::kPasswordNone}).Deliver();
    EXPECT_EQ(Box(), 0) << "not box 55001";
    size_t logged = 0;
    // Each line adds 1 when it holds the text and 0 otherwise, so the check below demands exactly
    // one such line.
    for (const std::string& line : log.Lines())
        logged += line.find("OnTradePasswordFailed") != std::string::npos;
    EXPECT_EQ(logged, 1u);
}
} // namespace
