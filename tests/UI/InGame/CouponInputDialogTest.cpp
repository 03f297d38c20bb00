// The coupon window over its shipped movie and the real panel, its requests as the server receives them over
// loopback: every click of register sends the typed code, cut to 21 characters; the server's answers tell their
// title and text in a message box, a success closes the window and a refusal leaves it open.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/UI/System/CouponInputDialog_cl.h"
#include "tests/Support/PeerSocket.h"
#include "tests/UI/InGame/DialogFixture.h"

namespace CouponInputDialogTests
{
// Each test starts from an open coupon window that already has its texts and a connected peer. A
// test plays the movie's part with CallExternal, or hands the window an answer through
// ReceiveCouponResult. It then reads the effect from the calls recorded on the root clip, from the
// messages at the peer or from the arguments of the message box.
class CouponInputDialogTest : public Testing::DialogFixture<CouponInputDialog_cl>
{
protected:
    void SetUp() override
    {
        DialogFixture::SetUp();
        const std::pair<uint16_t, const char16_t*> texts[] = {
            {18800, u"Coupon"},         {18650, u"Registered"},  {18651, u"Refused"},       {18652, u"You got {0}"},
            {18653, u"Unknown code"},   {18654, u"Already used"}, {18655, u"Expired"},      {18656, u"Not yours"},
            {1, u"Confirm"},            {4321, u"a lantern"}};
        // The rows must be in before Load, and Load must run before Open, because the window sets
        // its title and button text when its movie arrives.
        for (const auto& [id, text] : texts) uiStrings[id] = text;
        uiText.Load();
        ASSERT_TRUE(ConnectPeer());
        coupon = Open();
        // A fatal failure here keeps gtest from running the test body, so the tests use the
        // pointer unchecked.
        ASSERT_NE(coupon, nullptr);
        ASSERT_TRUE(coupon->IsOpen());
    }
    VScaleformMovieInstance* CouponMovie() const { return coupon->GetMovieValue(coupon->GetRootClipName()).GetMovie(); }
    std::vector<Testing::PeerMessage> Sent() { return Testing::SentBeforeMarker(socket, Peer()); }

    CouponInputDialog_cl* coupon = nullptr;
};

TEST_F(CouponInputDialogTest, TheWindowsTextsAreSetWhenItsMovieArrives)
{
    // The placeholder makes a missing SetText call fail with a readable difference. Only the last
    // call counts, so earlier ones may carry other texts.
    std::vector<std::string> last{"(not called)"};
    for (const auto& call : CouponMovie()->InvocationsOn(CouponInputDialog_cl::kRootClip))
        if (call.function == "SetText") last = ArgumentTexts(call.args);
    EXPECT_EQ(last, (std::vector<std::string>{"Coupon", "Confirm", ""}));
}

TEST_F(CouponInputDialogTest, EveryClickSendsTheTypedCodeCutToTwentyOneCharacters)
{
    ASSERT_TRUE(CouponMovie()->CallExternal("onClickRegisterCoupon", {VScaleformValue("SPRING-2026")}));
    ASSERT_TRUE(CouponMovie()->CallExternal("onClickRegisterCoupon", {VScaleformValue("SPRING-2026")}));
    ASSERT_TRUE(CouponMovie()->CallExternal("onClickRegisterCoupon", {VScaleformValue("ABCDEFGHIJKLMNOPQRSTUVWXYZ")}));
    const auto sent = Sent();
    // This has to be fatal, since the loop below indexes the three expected codes by message. The
    // third input has 26 letters, and the cut after 21 leaves U as the last one.
    ASSERT_EQ(sent.size(), 3u) << "no reply guard: each click sends";
    const std::string codes[] = {"SPRING-2026", "SPRING-2026", "ABCDEFGHIJKLMNOPQRSTU"};
    for (size_t i = 0; i < sent.size(); ++i)
    {
        EXPECT_EQ(sent[i].Main(), 42);
        EXPECT_EQ(sent[i].Sub(), 33);
        Testing::PeerReader code = sent[i].Reader();
        EXPECT_EQ(code.Str(), codes[i]) << i;
    }
    EXPECT_TRUE(coupon->IsOpen());
}

TEST_F(CouponInputDialogTest, EachAnswerTellsItsTitleAndTextAndOnlyASuccessClosesTheWindow)
{
    const struct
    {
        int32_t result;
        int32_t value;
        std::string title;
        std::string text;
        // Refusals 1, 2, 3 and 4 use texts 18653, 18656, 18654 and 18655, so the result is no
        // plain offset into the texts. Unlisted results such as 9 and -1 repeat the title. On
        // success the low 16 bits of the value name the text: 0x10000 + 4321 gives 4321, "a
        // lantern", while 7 has no row and shows as "String : 7".
        bool staysOpen;
    } cases[] = {{1, 0, "Refused", "Unknown code", true},     {2, 0, "Refused", "Not yours", true},
                 {3, 0, "Refused", "Already used", true},     {4, 0, "Refused", "Expired", true},
                 {9, 0, "Refused", "Refused", true},          {-1, 0, "Refused", "Refused", true},
                 {0, 0x10000 + 4321, "Registered", "You got a lantern", false},
                 {0, 7, "Registered", "String : 7", false}};
    for (const auto& c : cases)
    {
        // The first success closes the window, so the next case opens it again. Open must return
        // the same object, or the pointer kept by the fixture would no longer be the window under
        // test.
        if (!coupon->IsOpen())
        {
            ASSERT_EQ(Open(), coupon);
        }
        coupon->ReceiveCouponResult(c.result, c.value);
        PumpAndUpdate();
        const auto box = LastCall("OpenMessageBox");
        ASSERT_GE(box.size(), 2u) << c.result;
        EXPECT_EQ(box[0], c.title) << c.result;
        EXPECT_EQ(box[1], c.text) << c.result;
        EXPECT_NE(std::find(box.begin(), box.end(), "OK"), box.end()) << "one button OK, " << c.result;
        EXPECT_EQ(coupon->IsOpen(), c.staysOpen) << c.result;
    }
}

TEST_F(CouponInputDialogTest, EnterMovesTheTypingToTheCodeField)
{
    EXPECT_TRUE(coupon->OnEnterEvent());
    size_t entered = 0;
    for (const auto& call : CouponMovie()->InvocationsOn(CouponInputDialog_cl::kRootClip))
        entered += call.function == "EnterCouponInput";
    EXPECT_EQ(entered, 1u);
    // Enter is reported as handled, while Escape is left to the caller.
    EXPECT_FALSE(coupon->OnEscapeEvent());
}
} // namespace CouponInputDialogTests
