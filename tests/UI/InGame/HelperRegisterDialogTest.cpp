// The support-orb registration window over the shipped "registerhelper" movie: nothing registered, an attack orb
// that still runs (with its end date), an ended one, the register box that sends the orb kind, and an NPC that left
// the world before the window closed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/World/CNpc.h"
#include "GameClient/Manager/CHelperDatacontroller.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Network/Records/HelperRecords.h"
#include "GameClient/UI/Helper/HelperRegisterDialog_cl.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/LocalPlayer.h"
#include "tests/Support/PeerSocket.h"
#include "tests/UI/InGame/DialogFixture.h"

namespace
{
using RegisterTexts = std::vector<std::string>;
// Fixed server time in seconds. An end date of kRegisterNow + 3600 falls on 2030-3-17 18:46 UTC,
// the date text expected below.
constexpr int64_t kRegisterNow = 1900000000;
constexpr uint32_t kRegisterNpcRow = 54;

// Opens the dialog over a connected peer socket, with a fixed clock and one NPC row. Member order
// matters: tables is built before objects, and player is made by its initializer out of objects,
// so it has to come after both.
class HelperRegisterDialogTest : public Testing::DialogFixture<HelperRegisterDialog_cl>
{
protected:
    void SetUp() override
    {
        DialogFixture::SetUp();
        uiStrings[21547] = u"register";
        uiStrings[21549] = u"running";
        uiStrings[21524] = u"attack {0}";
        uiStrings[21526] = u"until ";
        uiStrings[21528] = u"ended";
        uiStrings[2219] = u"{0}-{1}-{2} {3}:{4}";
        uiStrings[HelperRegisterDialog_cl::kRegisterAttackBox] = u"register the attack orb?";
        // Load runs after the strings are written, so the entries have to be in uiStrings by this
        // point.
        uiText.Load();
        HelperRegisterDialog_cl::SetServerClock([] { return kRegisterNow; });
        // A failure here is fatal in SetUp, so gtest skips the test body but still runs TearDown.
        ASSERT_TRUE(ConnectPeer());
    }
    void TearDown() override
    {
        // The clock and the data controller outlive the fixture, so both are reset here; otherwise
        // the fixed time and a registration would leak into the next test. The base class is torn
        // down last because the steps above still use its members.
        socket.ClearAllPendingReplies();
        HelperRegisterDialog_cl::SetServerClock(nullptr);
        CHelperDatacontroller::GetInstance().Clear();
        objects.DeleteAll();
        objects.DestroyMyPlayer();
        DialogFixture::TearDown();
    }
    // Reading also consumes: a test calls this once to drop the earlier messages, and the next
    // call returns what was sent since.
    std::vector<Testing::PeerMessage> Sent() { return Testing::SentBeforeMarker(socket, Peer()); }
    RegisterTexts Last(const std::string& function) const
    {
        const auto calls = Calls(HelperRegisterDialog_cl::kRootClip, function);
        // The placeholder keeps "never called" apart from "called without arguments", which is an
        // empty list.
        return calls.empty() ? RegisterTexts{"(not called)"} : calls.back();
    }

    // Static because it runs in the initializer of tables, before the later members exist. The row
    // is what lets an NPC be created from kRegisterNpcRow.
    static Testing::CharacterTableRows RegisterRows()
    {
        Testing::CharacterTableRows rows;
        rows.npcs = {Testing::NpcRow(kRegisterNpcRow)};
        return rows;
    }
    const Testing::CharacterTables tables{RegisterRows()};
    CObjectMng objects;
    CMyPlayer& player = Testing::MakeLocalPlayer(objects, 7, "Rowan");
};

TEST_F(HelperRegisterDialogTest, NothingRegisteredShowsNoOrbAndOffersTheRegisterButtons)
{
    HelperRegisterDialog_cl* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    const auto asked = Sent();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].Sub(), 5) << "the opening asks for the registration";
    dialog->OnSupportInfo(STHelperSupportInfo{});
    EXPECT_EQ(Last("SetOrbInfo"), RegisterTexts{}) << "no arguments at all";
    EXPECT_EQ(Last("SetEnableRegisterOrbButton"), (RegisterTexts{"true"}));
    EXPECT_EQ(Last("SetEnableRewardButton"), (RegisterTexts{"false"}));
    EXPECT_EQ(Last("SetInfomationText"), (RegisterTexts{"register"}));
}

TEST_F(HelperRegisterDialogTest, ARunningAttackOrbShowsItsEndDateAndAnEndedOneMayBeRegisteredAgain)
{
    // The end date is local time: the zone is pinned for the test and given back after it.
    const char* oldZone = std::getenv("TZ");
    // Copied, because the setenv below may invalidate the text that getenv returned. Afterwards
    // oldZone serves just as a null check.
    const std::string keptZone = oldZone ? oldZone : "";
    setenv("TZ", "UTC", 1);
    tzset();
    HelperRegisterDialog_cl* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    STHelperSupportInfo running{.helperId = 5, .value1 = 0, .value2 = 12, .value3 = kRegisterNow + 3600};
    dialog->OnSupportInfo(running);
    const RegisterTexts orb = Last("SetOrbInfo");
    // Fatal on purpose: the lines below index up to orb[4], and the placeholder list of an
    // uncalled function has one entry.
    ASSERT_EQ(orb.size(), 5u);
    EXPECT_EQ(orb[2], "attack 12");
    EXPECT_EQ(orb[3], "until 2030-3-17 18:46") << "the end in local time";
    EXPECT_EQ(orb[4], "true");
    EXPECT_EQ(Last("SetEnableRegisterOrbButton"), (RegisterTexts{"false"}));
    EXPECT_EQ(Last("SetInfomationText"), (RegisterTexts{"running"}));

    // One second before the server clock is enough to count as ended. The date text gives way to
    // the ended text and registering is offered again.
    running.value3 = kRegisterNow - 1;
    dialog->OnSupportInfo(running);
    EXPECT_EQ(Last("SetOrbInfo")[3], "ended");
    EXPECT_EQ(Last("SetOrbInfo")[4], "false");
    EXPECT_EQ(Last("SetEnableRegisterOrbButton"), (RegisterTexts{"true"}));
    // A zone that was unset is unset again instead of being set to an empty string, which is a
    // different state for the time functions.
    if (oldZone)
        setenv("TZ", keptZone.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

TEST_F(HelperRegisterDialogTest, TheOrbsValueIsShownTruncatedTowardZero)
{
    HelperRegisterDialog_cl* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    // The values tell truncation from its neighbours: 12.9 would round to 13, and -0.5 would floor
    // to -1. The negative case must also come out as 0 without a minus sign.
    const struct
    {
        float value;
        const char* shown;
    } cases[] = {{12.9f, "attack 12"}, {-0.5f, "attack 0"}, {3.0f, "attack 3"}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.shown);
        dialog->OnSupportInfo(STHelperSupportInfo{.helperId = 5, .value1 = 0, .value2 = c.value, .value3 = kRegisterNow + 60});
        const RegisterTexts orb = Last("SetOrbInfo");
        ASSERT_EQ(orb.size(), 5u);
        EXPECT_EQ(orb[2], c.shown);
    }
}

TEST_F(HelperRegisterDialogTest, TheRegisterBoxSendsTheOrbKindOnItsFirstButton)
{
    HelperRegisterDialog_cl* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    // Drops the request made by the opening, so that the count of one below covers the register
    // message alone.
    Sent();
    Container()->CallExternal("onClickRegisterAttackOrb", {});
    ASSERT_EQ(GetMessageBox()->GetCurrentBoxId(), HelperRegisterDialog_cl::kRegisterAttackBox);
    // The click just opens the box; the message goes out with this answer. It has sub type 6 and a
    // single byte, 0, for the orb kind.
    GetMessageBox()->AnswerCurrent(true);
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Sub(), 6);
    EXPECT_EQ(sent[0].Fields(), Testing::PeerFields().U8(0).Data());
}

TEST_F(HelperRegisterDialogTest, AnNpcThatLeftTheWorldBeforeTheWindowClosedIsSkipped)
{
    CNpc* npc = objects.CreateNpc(hkvVec3(), 9301, kRegisterNpcRow, "Keeper");
    ASSERT_NE(npc, nullptr);
    panel->Toggle(HelperRegisterDialog_cl::kDialogType, npc);
    PumpAndUpdate();
    PumpAndUpdate();
    HelperRegisterDialog_cl* dialog = Dialog();
    ASSERT_TRUE(dialog->IsOpen());
    // Opening marks the NPC with the dialog's type, and the dialog keeps the object id 9301, by
    // which the NPC can be looked up later.
    EXPECT_EQ(npc->GetServiceType(), HelperRegisterDialog_cl::kDialogType);
    EXPECT_EQ(dialog->GetNpcObjectId(), 9301u);
    objects.DeleteAll(); // the NPC leaves the world while the window is open
    dialog->Close();
    EXPECT_FALSE(dialog->IsOpen());
    // npc dangles after DeleteAll, so the check asks the manager by id and does not touch the
    // pointer.
    EXPECT_EQ(objects.GetNpc(9301), nullptr);
}
} // namespace
