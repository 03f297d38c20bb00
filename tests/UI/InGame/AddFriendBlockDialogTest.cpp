// The add-friend and add-block dialogs over their shipped movies: Enter reaches the dialog's own button and not
// the chat input, an invitation or block that the community lists forbid is refused with its pop-up, the own
// name is ignored, and a friend entry that asks first is blocked only after the confirmation, which closes the
// dialog.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Manager/CCommunityManager.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Network/Records/CommunityRecords.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/Community/AddBlockDialog_cl.h"
#include "GameClient/UI/Community/AddFriendDialog_cl.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "tests/Support/LocalPlayer.h"
#include "tests/Support/PeerSocket.h"
#include "tests/UI/InGame/DialogFixture.h"

namespace
{
// Plays the movie's script callbacks through CallExternal and reads the effects back from three
// places: the calls recorded on the root clip, the messages that reached the peer socket, and the
// message box. One fixture template serves both dialogs, with the dialog type T as the difference
// between the suites. Friends, blocks and search results go into the community manager before the
// dialog opens, because the opening and the checks behind the callbacks read them from there.
// Messages are taken after the step that should cause them, so a request is matched to its own
// step.
CommunityFriendInfo SmallDialogEntry(uint32_t id, std::u16string name, uint8_t state)
{
    CommunityFriendInfo entry;
    entry.characterId = id;
    entry.name = std::move(name);
    entry.relationState = state;
    return entry;
}

// T makes the base class dependent, so inherited names need this-> or the full base name inside
// the template. The TEST_F bodies derive from a finished type and use the same names plainly.
template <class T> class CommunitySmallDialogTest : public Testing::DialogFixture<T>
{
protected:
    void SetUp() override
    {
        Testing::DialogFixture<T>::SetUp();
        // Both suites get the three pop-up rows, since the block dialog also raises the friend
        // dialog's kBlockedPopup.
        for (const uint16_t id : {AddFriendDialog_cl::kAlreadyFriendPopup, AddFriendDialog_cl::kBlockedPopup,
                                  AddBlockDialog_cl::kBlockFriendPopup})
        {
            this->popups[id].id = id;
            this->popups[id].buttonCount = 2;
        }
        // The level replaces {0}: level 17 is listed as "Lv 17". Strings take effect at Load, so a
        // test that adds more has to load again.
        this->uiStrings[2122] = u"Lv {0}";
        this->uiText.Load();
        // The block test types this name to check that the own name is ignored.
        Testing::MakeLocalPlayer(objects, 7, "Mara");
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test goes on with an
        // unconnected socket.
        ASSERT_TRUE(this->ConnectPeer());
    }
    void TearDown() override
    {
        // The manager is a singleton and outlives the fixture; entries left here would be seen by
        // the next test.
        community.Clear();
        objects.DeleteAll();
        objects.DestroyMyPlayer();
        // The base goes last, in reverse of SetUp, so the clean-up above still runs on what it
        // prepared.
        Testing::DialogFixture<T>::TearDown();
    }
    VScaleformValue Root() const { return this->Dialog()->GetMovieValue(T::kRootClip); }
    size_t CountOn(const std::string& function) const
    {
        size_t count = 0;
        // The comparison adds 0 or 1. The count runs over everything recorded so far, so a test
        // that reopens the dialog expects the sum of its openings.
        for (const auto& call : Root().GetMovie()->InvocationsOn(T::kRootClip))
            count += call.function == function;
        return count;
    }
    std::vector<std::vector<std::string>> On(const std::string& function) const
    {
        std::vector<std::vector<std::string>> calls;
        for (const auto& call : Root().GetMovie()->InvocationsOn(T::kRootClip))
            if (call.function == function) calls.push_back(this->ArgumentTexts(call.args));
        return calls;
    }
    // Tests assert this result before they look for effects; otherwise a check that nothing was
    // sent would also pass when the call itself had failed.
    bool Call(const char* method, std::vector<ScaleformScriptArg> args) const
    {
        return Root().GetMovie()->CallExternal(method, args);
    }
    std::vector<Testing::PeerMessage> Sent() { return Testing::SentBeforeMarker(this->socket, this->Peer()); }
    // Enter as the panel offers it: true when a window took it; the chat input must stay as it was.
    void ExpectEnterTakenBy(const char* function)
    {
        // The template keyword is required because panel comes from a dependent base; without it
        // the < would be read as a comparison.
        ChattingDialog_cl* chat = this->panel->template Find<ChattingDialog_cl>();
        // Taken before the key is handled, to compare with afterwards. A panel without a chat
        // dialog counts as not writing.
        const bool writing = chat && chat->IsWriteMode();
        EXPECT_TRUE(this->panel->HandleEnterKey());
        // The total must be exactly one, so this helper can be used once per test for a given
        // function.
        EXPECT_EQ(CountOn(function), 1u);
        if (chat)
        {
            EXPECT_EQ(chat->IsWriteMode(), writing) << "Enter did not reach the chat input";
        }
    }

    CCommunityManager& community = CCommunityManager::GetInstance();
    CObjectMng objects;
};

using AddFriendDialogTest = CommunitySmallDialogTest<AddFriendDialog_cl>;
using AddBlockDialogTest = CommunitySmallDialogTest<AddBlockDialog_cl>;

TEST_F(AddFriendDialogTest, EnterSearchesAsTheButtonDoesAndTheTypedNameGoesToTheServer)
{
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(Dialog()->IsOpen());
    ExpectEnterTakenBy("DispatchClickSearchEvent");
    ASSERT_TRUE(Call("onClickFriendSearchEvent", {std::string("Wren")}));
    const auto sent = Sent();
    // One message after both steps shows that Enter alone sends nothing: the request leaves with
    // the callback that brings the typed name.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Main(), 25);
    EXPECT_EQ(sent[0].Sub(), 51);
    EXPECT_EQ(sent[0].Reader().WStr(), u"Wren");
}

TEST_F(AddFriendDialogTest, AListedCharacterIsInvitedUnlessAFriendARequestOrBlocked)
{
    STFriendFindEntry pending{31, u"Ash"};
    STFriendFindEntry blocked{32, u"Cai"};
    STFriendFindEntry stranger{33, u"Wren"};
    stranger.level = 17;
    // The results arrive while the dialog is still closed; opening it lists them, which gives the
    // three AddFriendList calls below.
    community.ReceiveFindResult({pending, blocked, stranger});
    // Ash is a pending request and no accepted friend, yet gets the same already-friend refusal.
    community.AddFriend(SmallDialogEntry(31, u"Ash", CommunityFriendInfo::kPendingRequest));
    community.AddBlock(STBlockInfo{32, u"Cai", 1});
    ASSERT_NE(Open(), nullptr);
    const auto listed = On("AddFriendList");
    ASSERT_EQ(listed.size(), 3u);
    EXPECT_EQ(listed[2][0], "Wren");
    EXPECT_EQ(listed[2][1], "Lv 17") << "shown offline too";
    EXPECT_EQ(listed[2][3], "33");
    struct Case
    {
        int32_t id;
        int32_t popup;           // 0: none
        const char16_t* invited; // null: nothing sent
    };
    // Id 34 is in none of the lists, so it raises no pop-up and sends nothing. Id 33 is the found
    // stranger and the one case that sends.
    const Case cases[] = {{31, AddFriendDialog_cl::kAlreadyFriendPopup, nullptr},
                          {32, AddFriendDialog_cl::kBlockedPopup, nullptr},
                          {34, 0, nullptr},
                          {33, 0, u"Wren"}};
    MessageBoxDialog_cl* box = GetMessageBox();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id);
        // Removes the pop-up of the case before, which would otherwise still be the current one.
        box->RemoveCurrentMessageBox();
        ASSERT_TRUE(Call("onClickAddFriendList", {c.id}));
        // Without an expected pop-up the && stops before IsOpen and both sides are false; the box
        // is asked only in cases that name one.
        EXPECT_EQ(c.popup != 0 && box->IsOpen(c.popup), c.popup != 0);
        const auto sent = Sent();
        ASSERT_EQ(sent.size(), c.invited ? 1u : 0u);
        if (c.invited)
        {
            EXPECT_EQ(sent[0].Reader().WStr(), c.invited);
        }
    }
    EXPECT_TRUE(Dialog()->IsOpen()) << "the dialog stays open after an invitation";
    panel->Toggle(AddFriendDialog_cl::kDialogType, nullptr);
    EXPECT_TRUE(community.GetFindResults().empty()) << "closing forgets the search";
    panel->Toggle(AddFriendDialog_cl::kDialogType, nullptr);
    // The text field and the list are cleared once per opening, so two openings give two calls,
    // while the three list lines from the first opening stay three.
    EXPECT_EQ(On("SetAddFriendTextInput").size(), 2u);
    EXPECT_EQ(On("FriendListClear").size(), 2u);
    EXPECT_EQ(On("AddFriendList").size(), 3u) << "the reopened list is empty";
}

TEST_F(AddBlockDialogTest, EnterBlocksAsTheButtonDoes)
{
    ASSERT_NE(Open(), nullptr);
    ExpectEnterTakenBy("DispatchClickBlockEvent");
}

TEST_F(AddBlockDialogTest, ANameTheRequestCannotCarryIsNotSentAndTheDialogStaysOpenForAnother)
{
    struct Case
    {
        const char* what;
        std::string name;
        bool sent;
    };
    // The name that is sent comes last, because sending closes the dialog and the loop does not
    // open it again. 21 characters still fit, 22 do not.
    const Case cases[] = {{"empty", "", false},
                          {"longer than the request's 21 characters", std::string(22, 'q'), false},
                          {"21 characters", std::string(21, 'q'), true}};
    ASSERT_NE(Open(), nullptr);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(Call("onClickBlackFriendEvent", {c.name}));
        EXPECT_EQ(Sent().size(), c.sent ? 1u : 0u);
        EXPECT_EQ(Dialog()->IsOpen(), !c.sent) << "only a sent request closes the dialog";
    }
}

TEST_F(AddBlockDialogTest, TheFixedTextsComeOnceWithTheNameFieldsLabelAndWithoutALocalPlayerNothingIsBlocked)
{
    uiStrings[2119] = u"Block";
    uiStrings[2120] = u"Name";
    uiStrings[2121] = u"Unblock";
    // SetUp has already loaded the texts, so the three strings added here need a second Load
    // before the dialog opens.
    uiText.Load();
    ASSERT_NE(Open(), nullptr);
    // The first call closes the dialog and the second opens it again: the fixed texts stay at one
    // call while the name field is emptied twice.
    panel->Toggle(AddBlockDialog_cl::kDialogType, nullptr);
    panel->Toggle(AddBlockDialog_cl::kDialogType, nullptr);
    EXPECT_EQ(On("SetBlockFriendText"),
              (std::vector<std::vector<std::string>>{{"Block", "Character Name", "Name", "Unblock"}}));
    EXPECT_EQ(On("SetBlockFriendTextInput").size(), 2u) << "every opening empties the name field";
    // TearDown destroys the player once more, so DestroyMyPlayer has to accept that none is left.
    objects.DestroyMyPlayer();
    ASSERT_TRUE(Call("onClickBlackFriendEvent", {std::string("Sol")}));
    EXPECT_TRUE(Sent().empty());
    EXPECT_TRUE(Dialog()->IsOpen());
}

TEST_F(AddBlockDialogTest, TheBlockStepRefusesAsksOrSendsAndClosesAfterASentRequest)
{
    community.AddFriend(SmallDialogEntry(31, u"Ash", CommunityFriendInfo::kPendingRequest));
    community.AddFriend(SmallDialogEntry(35, u"Bo", CommunityFriendInfo::kFriend));
    community.AddBlock(STBlockInfo{32, u"Cai", 1});
    ASSERT_NE(Open(), nullptr);
    MessageBoxDialog_cl* box = GetMessageBox();
    struct Case
    {
        const char* name;
        int32_t popup; // 0: none
        bool sentAtOnce;
    };
    // Ash must stay last: the question raised for that name is left open and answered after the
    // loop. A pending request is asked about just as a friend entry is.
    const Case cases[] = {{"Mara", 0, false},
                          {"Cai", AddFriendDialog_cl::kBlockedPopup, false},
                          {"Ash", AddBlockDialog_cl::kBlockFriendPopup, false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        box->RemoveCurrentMessageBox();
        ASSERT_TRUE(Call("onClickBlackFriendEvent", {std::string(c.name)}));
        EXPECT_EQ(c.popup != 0 && box->IsOpen(c.popup), c.popup != 0);
        EXPECT_TRUE(Sent().empty());
        EXPECT_TRUE(Dialog()->IsOpen());
    }
    box->AnswerCurrent(true);
    auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Sub(), 33);
    EXPECT_EQ(sent[0].Reader().WStr(), u"Ash");
    EXPECT_FALSE(Dialog()->IsOpen()) << "the confirmed request closes the dialog";

    // The confirmed request closed the dialog, so this call opens it for the next name.
    panel->Toggle(AddBlockDialog_cl::kDialogType, nullptr);
    ASSERT_TRUE(Call("onClickBlackFriendEvent", {std::string("bo")}));
    sent = Sent();
    ASSERT_EQ(sent.size(), 1u) << "another letter case is no friend's name: sent at once";
    EXPECT_EQ(sent[0].Reader().WStr(), u"bo");
    EXPECT_FALSE(Dialog()->IsOpen());
}
} // namespace
