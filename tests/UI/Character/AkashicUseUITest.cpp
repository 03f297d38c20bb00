// The record-card use overlay over the shipped "akashiceffect" movie: a card used while the movie has not arrived
// is kept and shown once its root clip is there, with the act sound; a shown card plays at once; no card shows
// nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/AchievementToCharacterRecords.h"
#include "GameClient/UI/Character/AkashicUseUI_cl.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/LogCapture.h"
#include "tests/UI/InGame/InGamePanelFixture.h"
#include "tests/UI/InGame/StatedSlotRows.h"
#include "tests/UI/ItemEnhance/ItemEnhanceTesting.h"

namespace
{
// HUD widget 7 of the in-game panel, over its one movie, loaded with the game container.
[[maybe_unused]] const bool kAkashicUseUISlot =
    Testing::StateSlotRow({104, "AkashicUseUI_cl", {u"akashiceffect"}, 0x0, 8});

constexpr uint32_t kUsedCard = 650101;

Testing::CharacterTableRows UsedCardRows()
{
    Testing::CharacterTableRows rows;
    tb_Akashic_Records card;
    card.id = kUsedCard;
    card.f6_10[0] = 1;
    card.f11_13 = {u"card_heron", u"", u""};
    rows.akashicRecords = {card};
    return rows;
}

class AkashicUseUITest : public Testing::InGamePanelFixture
{
protected:
    void SetUp() override
    {
        InGamePanelFixture::SetUp();
        movies.RegisterMovieScript("akashiceffect.gfx", Testing::SampleMovie("akashiceffect"));
        widget = panel->Find<AkashicUseUI_cl>();
        ASSERT_NE(widget, nullptr);
    }
    const tb_Akashic_Records* Card() const { return GameTableManager::GetInstance()->FindAkashicRecords(kUsedCard); }
    std::vector<std::vector<std::string>> Shown() const
    {
        return Calls(AkashicUseUI_cl::kRootClip, "SetAkashicEffectShow");
    }

    const Testing::CharacterTables tables{UsedCardRows()};
    Testing::UISoundLog sounds;
    AkashicUseUI_cl* widget = nullptr;
};

TEST_F(AkashicUseUITest, ACardUsedBeforeTheMovieArrivesIsShownOnceItHas)
{
    Activate();
    Testing::LogCapture& log = CaptureLog();
    ASSERT_FALSE(widget->HasFlashRoot());
    widget->ShowEffect(Card());
    EXPECT_EQ(widget->GetPendingRecordId(), kUsedCard);
    EXPECT_TRUE(sounds.Take().empty()) << "nothing is shown yet";
    PumpAndUpdate();
    PumpAndUpdate();
    ASSERT_TRUE(widget->HasFlashRoot());
    EXPECT_EQ(Shown(), (std::vector<std::vector<std::string>>{{"card_heron.png"}}));
    EXPECT_EQ(sounds.Take(), (Testing::UISoundLog::Sounds{{"Akashic_Records_Use", 4}}));
    EXPECT_TRUE(log.Contains("AkashicUseUI_cl::ProcessToggleReservation()"));
    EXPECT_EQ(widget->GetPendingRecordId(), 0u);
    PumpAndUpdate();
    EXPECT_EQ(Shown().size(), 1u) << "shown once";
}

TEST_F(AkashicUseUITest, ALoadedOverlayShowsACardAtOnceAndNoCardNothing)
{
    Activate();
    PumpAndUpdate();
    ASSERT_TRUE(widget->HasFlashRoot());
    widget->ShowEffect(nullptr);
    EXPECT_TRUE(Shown().empty());
    widget->ShowEffect(Card());
    EXPECT_EQ(Shown(), (std::vector<std::vector<std::string>>{{"card_heron.png"}}));
    EXPECT_EQ(sounds.Take(), (Testing::UISoundLog::Sounds{{"Akashic_Records_Use", 4}}));
}
} // namespace
