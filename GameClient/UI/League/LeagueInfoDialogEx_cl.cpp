#include "GameClient/UI/League/LeagueInfoDialogEx_cl.h"

#include "GameClient/Manager/CLeagueManager.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/League/LeagueInventoryDialog_cl.h"

namespace
{
constexpr uint16_t kLevelReachedText = 28123;
constexpr uint16_t kLevelBenefitsText = 28229;
constexpr int32_t kLevelUpChatChannel = 4;
constexpr int32_t kLevelUpChatColour = 2;
} // namespace

void LeagueInfoDialogEx_cl::OnLeagueLevelUp()
{
    const CLeagueManager& leagues = CLeagueManager::GetInstance();
    const uint8_t level = leagues.GetMyLeague().Level();
    AddChatLine(FormatUIStringNumber(kLevelReachedText, level), kLevelUpChatChannel, kLevelUpChatColour);
    AddChatLine(GetUIString(kLevelBenefitsText), kLevelUpChatChannel, kLevelUpChatColour);
    if (LeagueInventoryDialog_cl* inventory = FindDialog<LeagueInventoryDialog_cl>())
        inventory->SetSlotCount(CLeagueManager::FindInventorySlotCount(level));
    AddRefreshBits(kRefreshMainPage | kRefreshLevel);
    if (IsOpen()) RefreshLeagueHeader();
}
