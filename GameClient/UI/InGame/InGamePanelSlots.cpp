#include "GameClient/UI/InGame/InGamePanelSlots.h"

#include <initializer_list>

#include "GameClient/UI/CashShop/CashShopUI_cl.h"
#include "GameClient/UI/CashShop/WebCashShopDialog_cl.h"
#include "GameClient/UI/Character/AchievementDialog_cl.h"
#include "GameClient/UI/Character/AkashicRecordDialog_cl.h"
#include "GameClient/UI/Character/AnotherInfoDialog_cl.h"
#include "GameClient/UI/Character/QuickSlotDialog_cl.h"
#include "GameClient/UI/Character/SkillDialog_cl.h"
#include "GameClient/UI/Character/SkillResetDialog_cl.h"
#include "GameClient/UI/Character/StatusDialog_cl.h"
#include "GameClient/UI/Character/TitleDialog_cl.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/Chat/ServerRadioDialog_cl.h"
#include "GameClient/UI/Cinema/CinemaTalkDialog_cl.h"
#include "GameClient/UI/Community/AddBlockDialog_cl.h"
#include "GameClient/UI/Community/AddFriendDialog_cl.h"
#include "GameClient/UI/Community/CommunityDialog_cl.h"
#include "GameClient/UI/Community/SocialItemUseDialog_cl.h"
#include "GameClient/UI/Dungeon/BattleArenaAutoMatchingDialog_cl.h"
#include "GameClient/UI/Dungeon/BattleArenaDialog_cl.h"
#include "GameClient/UI/Dungeon/BattleArenaKillAlarm_cl.h"
#include "GameClient/UI/Dungeon/BattleArenaResultDialog_cl.h"
#include "GameClient/UI/Dungeon/BattleArenaScoreBoard_cl.h"
#include "GameClient/UI/Dungeon/CasualRaidEnterUI_cl.h"
#include "GameClient/UI/Dungeon/CasualRaidTimerUI_cl.h"
#include "GameClient/UI/Dungeon/InfiniteTowerDialog_cl.h"
#include "GameClient/UI/Dungeon/InfiniteTowerEnterUI_cl.h"
#include "GameClient/UI/Dungeon/MazeEnterUI_cl.h"
#include "GameClient/UI/Dungeon/MazeResultDialog_cl.h"
#include "GameClient/UI/Dungeon/RaidRankingResultDialog_cl.h"
#include "GameClient/UI/Dungeon/RankingListDialog_cl.h"
#include "GameClient/UI/Exchange/ExchangeDialog_cl.h"
#include "GameClient/UI/Gacha/GachaResultDialog_cl.h"
#include "GameClient/UI/Gacha/GachaUseDialog_cl.h"
#include "GameClient/UI/Help/HelpDialog_cl.h"
#include "GameClient/UI/Help/HelpPopupDialog_cl.h"
#include "GameClient/UI/Help/KeyInfoDialog_cl.h"
#include "GameClient/UI/Help/LargeHelpPopupDialog_cl.h"
#include "GameClient/UI/Help/TutorialDialog_cl.h"
#include "GameClient/UI/Helper/HelperInfoDialog_cl.h"
#include "GameClient/UI/Helper/HelperRegisterDialog_cl.h"
#include "GameClient/UI/InGame/AkashicUseUI_cl.h"
#include "GameClient/UI/InGame/BossStringUI_cl.h"
#include "GameClient/UI/InGame/ComboUI_cl.h"
#include "GameClient/UI/InGame/DefensiveWeaponUI_cl.h"
#include "GameClient/UI/InGame/GamePadHelperUI_cl.h"
#include "GameClient/UI/InGame/GeneralMessageAlarmUI_cl.h"
#include "GameClient/UI/InGame/HeadUpDisplay_cl.h"
#include "GameClient/UI/InGame/RevivalDialog_cl.h"
#include "GameClient/UI/InGame/SkillGageUI_cl.h"
#include "GameClient/UI/InGame/SkillNaviUI_cl.h"
#include "GameClient/UI/InGame/TargetUI_cl.h"
#include "GameClient/UI/Inventory/BankDialog_cl.h"
#include "GameClient/UI/Inventory/EquipmentDialog_cl.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "GameClient/UI/Inventory/ItemInfoDialog_cl.h"
#include "GameClient/UI/Inventory/PackageRandomBoxDialog_cl.h"
#include "GameClient/UI/ItemEnhance/BroachComposeDialog_cl.h"
#include "GameClient/UI/ItemEnhance/BroachDialog_cl.h"
#include "GameClient/UI/ItemEnhance/DisAssembleRewardDlg_cl.h"
#include "GameClient/UI/ItemEnhance/ItemFixingDialog_cl.h"
#include "GameClient/UI/ItemEnhance/ItemSealingDialog_cl.h"
#include "GameClient/UI/ItemEnhance/ProductionDialog_cl.h"
#include "GameClient/UI/ItemEnhance/RandomOptionChangeDlg_cl.h"
#include "GameClient/UI/ItemEnhance/SocketDialog_cl.h"
#include "GameClient/UI/ItemEnhance/SoulStoneManagementDialog_cl.h"
#include "GameClient/UI/ItemEnhance/UpgradeDialog_cl.h"
#include "GameClient/UI/ItemEnhance/UpgradeResultUI_cl.h"
#include "GameClient/UI/League/AnotherLeagueInfoDialog_cl.h"
#include "GameClient/UI/League/LeagueApplicantDialog_cl.h"
#include "GameClient/UI/League/LeagueEntrustDialog_cl.h"
#include "GameClient/UI/League/LeagueInfoDialogEx_cl.h"
#include "GameClient/UI/League/LeagueInventoryDialog_cl.h"
#include "GameClient/UI/League/LeagueListDialog_cl.h"
#include "GameClient/UI/League/LeagueManagerDialog_cl.h"
#include "GameClient/UI/Mail/MailMainDialog_cl.h"
#include "GameClient/UI/Mail/MailReadDialog_cl.h"
#include "GameClient/UI/Mail/MailWriteDialog_cl.h"
#include "GameClient/UI/Map/MiniMapControl_cl.h"
#include "GameClient/UI/Map/RegionalMovementDialog_cl.h"
#include "GameClient/UI/Map/TeleportDialog_cl.h"
#include "GameClient/UI/Map/WorldMapDialog_cl.h"
#include "GameClient/UI/MyRoom/CubeInventoryDialog_cl.h"
#include "GameClient/UI/MyRoom/CultivationDialog_cl.h"
#include "GameClient/UI/MyRoom/MyRoomNoticeDialog_cl.h"
#include "GameClient/UI/Option/OptionDialog_cl.h"
#include "GameClient/UI/Party/ForceAutoMatchingDialog_cl.h"
#include "GameClient/UI/Party/ForceDialog_cl.h"
#include "GameClient/UI/Party/PartyAutoSearchDialog_cl.h"
#include "GameClient/UI/Party/PartyDialog_cl.h"
#include "GameClient/UI/Party/PartySearchDialog_cl.h"
#include "GameClient/UI/Party/PartySupporterDialog_cl.h"
#include "GameClient/UI/PersonalTrade/PersonalTradeDialog_cl.h"
#include "GameClient/UI/Quest/NPCTalkDialog_cl.h"
#include "GameClient/UI/Quest/QuestAlramDialog_cl.h"
#include "GameClient/UI/Quest/QuestDialog_cl.h"
#include "GameClient/UI/Quest/SoulMetryDialog_cl.h"
#include "GameClient/UI/Quest/WeeklyMissionDialog_cl.h"
#include "GameClient/UI/Quest/WorldEventDialog_cl.h"
#include "GameClient/UI/Shop/ShopDialog_cl.h"
#include "GameClient/UI/System/AttendanceCheckDialog_cl.h"
#include "GameClient/UI/System/CouponInputDialog_cl.h"
#include "GameClient/UI/System/NameChangeDialog_cl.h"
#include "GameClient/UI/System/PrologueStringUI_cl.h"
#include "GameClient/UI/System/QuickMenuDialog_cl.h"
#include "GameClient/UI/System/RewardPopupDialog_cl.h"
#include "GameClient/UI/System/SystemMenuDialog_cl.h"
#include "GameClient/UI/System/WebNoticeDialog_cl.h"
#include "GameClient/UI/Tooltip/ToolTip_cl.h"
#include "GameClient/UI/Widgets/QuillmarshContextMenu_cl.h"

namespace
{
template <class T> QuillmarshUIBase_cl* Make()
{
    return new T();
}

using Names = std::initializer_list<const char16_t*>;
using Clips = std::initializer_list<const char*>;

template <class T, size_t N, class Item> constexpr std::array<T, N> Fill(std::initializer_list<Item> items)
{
    std::array<T, N> filled{};
    size_t i = 0;
    for (Item item : items)
        filled[i++] = item;
    return filled;
}

template <class T> constexpr InGamePanelSlot Dialog(Names movies, Clips clips, uint32_t flags, uint32_t loadType)
{
    return {&Make<T>, Fill<const char16_t*, 2>(movies), Fill<const char*, 3>(clips), true, flags, loadType};
}

template <class T> constexpr InGamePanelSlot Widget(Names movies, Clips clips, uint32_t loadType)
{
    return {&Make<T>, Fill<const char16_t*, 2>(movies), Fill<const char*, 3>(clips), false, 0, loadType};
}

constexpr std::array<InGamePanelSlot, kInGamePanelSlotCount> kSlots = {{
    Dialog<InventoryDialog_cl>({u"inventory"}, {}, 0xa7, 8), // 0
    Dialog<EquipmentDialog_cl>({u"equip"}, {}, 0xa7, 8), // 1
    Dialog<BankDialog_cl>({u"bank"}, {}, 0xa7, 8), // 2
    Dialog<SkillDialog_cl>({u"skill"}, {"SkillClass", "SkillAkashic", "SkillSocial"}, 0xa7, 8), // 3
    Dialog<QuickSlotDialog_cl>({u"hotkey"}, {"OnPassive"}, 0x4, 8), // 4
    Dialog<ShopDialog_cl>({u"shop"}, {}, 0xa7, 8), // 5
    {}, // 6
    Dialog<UpgradeDialog_cl>({u"upgrade"}, {}, 0xa7, 4), // 7
    Dialog<QuestDialog_cl>({u"quest"}, {}, 0xa7, 8), // 8
    Dialog<ChattingDialog_cl>({u"chatting"}, {}, 0x1f0, 8), // 9
    Dialog<PartyDialog_cl>({u"party"}, {}, 0x1f0, 8), // 10
    Dialog<CinemaTalkDialog_cl>({u"cinamatalk"}, {"onLoadCinemaTalk"}, 0x0, 8), // 11
    Dialog<MazeResultDialog_cl>({u"result"}, {}, 0x11, 8), // 12
    Dialog<NPCTalkDialog_cl>({u"NPC_conv"}, {}, 0x87, 8), // 13
    Dialog<TutorialDialog_cl>({u"tutorialsmallpopup"}, {}, 0x1e4, 4), // 14
    {}, // 15
    Dialog<StatusDialog_cl>({u"status"}, {}, 0xa7, 8), // 16
    Dialog<RevivalDialog_cl>({u"revival"}, {}, 0x10, 4), // 17
    {}, // 18
    Dialog<QuestAlramDialog_cl>({u"questalarm"}, {}, 0x1f0, 8), // 19
    Dialog<WorldMapDialog_cl>({u"totalmap"}, {"WorldMap"}, 0x23, 4), // 20
    Dialog<ProductionDialog_cl>({u"production"}, {}, 0xa7, 4), // 21
    Dialog<TitleDialog_cl>({u"title"}, {}, 0xa7, 4), // 22
    Dialog<CommunityDialog_cl>({u"community"}, {}, 0xa7, 8), // 23
    Dialog<AddFriendDialog_cl>({u"addfriend"}, {}, 0x1, 4), // 24
    Dialog<AddBlockDialog_cl>({u"blockfriend"}, {}, 0x1, 4), // 25
    {}, // 26
    Dialog<SocketDialog_cl>({u"socket"}, {}, 0xa7, 4), // 27
    Dialog<MailMainDialog_cl>({u"mail"}, {}, 0xa7, 8), // 28
    Dialog<MailWriteDialog_cl>({u"mailwrite"}, {}, 0x1, 4), // 29
    Dialog<MailReadDialog_cl>({u"mailRead"}, {}, 0x1, 8), // 30
    Dialog<PersonalTradeDialog_cl>({u"personaltrade"}, {}, 0x10, 4), // 31
    Dialog<QuickMenuDialog_cl>({u"quickmenu"}, {}, 0x1f0, 8), // 32
    {}, // 33
    Dialog<SoulMetryDialog_cl>({u"soulmetry"}, {}, 0xa7, 4), // 34
    {}, // 35
    Dialog<SystemMenuDialog_cl>({u"systemmenu"}, {}, 0x1, 8), // 36
    Dialog<LeagueManagerDialog_cl>({u"leaguemanagement"}, {}, 0xa7, 4), // 37
    Dialog<AchievementDialog_cl>({u"gameProgressWindow"}, {"AchievementList", "ShareList"}, 0xa7, 8), // 38
    Dialog<ItemInfoDialog_cl>({u"informationitem"}, {}, 0xa7, 4), // 39
    Dialog<HelpDialog_cl>({u"help"}, {}, 0xa7, 4), // 40
    Dialog<OptionDialog_cl>({u"optionSetting"}, {}, 0xa7, 4), // 41
    Dialog<AnotherInfoDialog_cl>({u"characterinfo"}, {}, 0xa7, 4), // 42
    Dialog<RewardPopupDialog_cl>({u"rewardwindow"}, {}, 0x7, 4), // 43
    Dialog<PackageRandomBoxDialog_cl>({u"packagebox"}, {}, 0xa7, 4), // 44
    Dialog<PartySearchDialog_cl>({u"partysearch"}, {"PartystandList", "PartysearchList"}, 0xa7, 4), // 45
    Dialog<PartySupporterDialog_cl>({u"partyfind"}, {}, 0xa7, 4), // 46
    Dialog<PartyAutoSearchDialog_cl>({u"partyautomatching"}, {}, 0x8, 4), // 47
    Dialog<LargeHelpPopupDialog_cl>({u"tutorialbigpopup"}, {}, 0x11, 4), // 48
    Dialog<RegionalMovementDialog_cl>({u"regionalmovement"}, {"RegionalMovement"}, 0x9, 4), // 49
    Dialog<AkashicRecordDialog_cl>({u"akashicrecordmake"}, {"AkashicTradePage"}, 0xa7, 4), // 50
    Dialog<WebNoticeDialog_cl>({u"WebNotify"}, {}, 0xa7, 4), // 51
    Dialog<CubeInventoryDialog_cl>({u"myroominven"}, {}, 0xb5, 8), // 52
    Dialog<HelperInfoDialog_cl>({u"helper"}, {}, 0xa7, 4), // 53
    Dialog<HelperRegisterDialog_cl>({u"registerhelper"}, {}, 0xa7, 4), // 54
    Dialog<LeagueInfoDialogEx_cl>({u"leaguewindow"}, {"LeagueMasterPopup"}, 0xa7, 4), // 55
    Dialog<LeagueListDialog_cl>({u"leagueranking"}, {"LeagueList"}, 0xa7, 4), // 56
    Dialog<AnotherLeagueInfoDialog_cl>({u"leagueinformation"}, {}, 0xa7, 4), // 57
    Dialog<LeagueApplicantDialog_cl>({u"leaguesupport"}, {}, 0xa7, 4), // 58
    Dialog<AttendanceCheckDialog_cl>({u"attendancecheck"}, {}, 0xa7, 8), // 59
    Dialog<HelpPopupDialog_cl>({u"helppopup"}, {}, 0x1e6, 4), // 60
    Dialog<ServerRadioDialog_cl>({u"cashradiopopup"}, {}, 0xa7, 4), // 61
    Dialog<NameChangeDialog_cl>({u"cashnamechangepopup"}, {}, 0xa7, 4), // 62
    Dialog<SkillResetDialog_cl>({u"cashskillinitializepopup"}, {}, 0xa7, 4), // 63
    Dialog<ExchangeDialog_cl>({u"exchange"}, {"ExchangeSearch", "ExchangeEntry"}, 0xa7, 4), // 64
    Dialog<ItemSealingDialog_cl>({u"sealing"}, {}, 0xa7, 4), // 65
    Dialog<BroachDialog_cl>({u"brooch"}, {}, 0xa7, 4), // 66
    Dialog<ItemFixingDialog_cl>({u"Fixing"}, {}, 0xa7, 4), // 67
    Dialog<BroachComposeDialog_cl>({u"broochcompose"}, {}, 0xa7, 4), // 68
    Dialog<KeyInfoDialog_cl>({u"operatingguide"}, {}, 0xa7, 4), // 69
    Dialog<DisAssembleRewardDlg_cl>({u"division"}, {}, 0x7, 4), // 70
    Dialog<GachaUseDialog_cl>({u"gachapopup"}, {}, 0xa7, 4), // 71
    Dialog<GachaResultDialog_cl>({u"gacharesult"}, {}, 0xaf, 4), // 72
    Dialog<RankingListDialog_cl>({u"ranking"}, {}, 0xa7, 4), // 73
    Dialog<SocialItemUseDialog_cl>({u"socialitem"}, {}, 0xb5, 4), // 74
    Dialog<CultivationDialog_cl>({u"cultivation"}, {}, 0xa7, 4), // 75
    Dialog<LeagueInventoryDialog_cl>({u"leagueinven"}, {}, 0xa7, 8), // 76
    Dialog<LeagueEntrustDialog_cl>({u"leagueentrust"}, {}, 0xa7, 4), // 77
    Dialog<ForceDialog_cl>({u"force"}, {}, 0x1f0, 8), // 78
    Dialog<ForceAutoMatchingDialog_cl>({u"forceautomatching"}, {}, 0x10, 4), // 79
    {}, // 80
    Dialog<MyRoomNoticeDialog_cl>({u"myroomboard"}, {}, 0xa7, 4), // 81
    {}, // 82
    {}, // 83
    Dialog<RandomOptionChangeDlg_cl>({u"itemOptionChange"}, {}, 0xa7, 4), // 84
    {}, // 85
    Dialog<WeeklyMissionDialog_cl>({u"weeklymission"}, {}, 0xa7, 4), // 86
    Dialog<CouponInputDialog_cl>({u"couponinput"}, {}, 0xa7, 4), // 87
    Dialog<RaidRankingResultDialog_cl>({u"district6ranking"}, {}, 0xa7, 4), // 88
    Dialog<SoulStoneManagementDialog_cl>({u"soulstone"}, {}, 0xa7, 4), // 89
    Dialog<BattleArenaDialog_cl>({u"battlearena"}, {}, 0xa7, 4), // 90
    Dialog<BattleArenaAutoMatchingDialog_cl>({u"battleautomatching"}, {}, 0xb0, 4), // 91
    Dialog<BattleArenaResultDialog_cl>({u"battlearenaresult"}, {}, 0xa3, 4), // 92
    Dialog<WebCashShopDialog_cl>({u"webcashshop"}, {}, 0xa7, 4), // 93
    Dialog<WorldEventDialog_cl>({u"event"}, {}, 0xa7, 4), // 94
    {}, // 95
    Dialog<TeleportDialog_cl>({u"transport"}, {}, 0xa7, 4), // 96
    Widget<HeadUpDisplay_cl>({u"crosshair", u"HpState"}, {"CrossHair", "HpState"}, 8), // 97
    Widget<MiniMapControl_cl>({u"minimap"}, {"MinimapPanel", "HelpAlarm"}, 8), // 98
    Widget<ToolTip_cl>({}, {}, 4), // 99
    Widget<SkillNaviUI_cl>({u"skillnavi"}, {}, 8), // 100
    Widget<SkillGageUI_cl>({u"skillgage"}, {}, 8), // 101
    Widget<QuillmarshContextMenu_cl>({}, {}, 4), // 102
    Widget<ComboUI_cl>({u"combo"}, {}, 8), // 103
    Widget<AkashicUseUI_cl>({u"akashiceffect"}, {}, 8), // 104
    Widget<CasualRaidTimerUI_cl>({u"casualraidtimer"}, {}, 4), // 105
    {}, // 106
    Widget<DefensiveWeaponUI_cl>({u"mechhud"}, {}, 4), // 107
    {}, // 108
    Widget<MazeEnterUI_cl>({u"maze"}, {}, 8), // 109
    Widget<UpgradeResultUI_cl>({u"upgraderesult"}, {}, 4), // 110
    Widget<GamePadHelperUI_cl>({u"gamepad"}, {}, 4), // 111
    Widget<GeneralMessageAlarmUI_cl>({u"totalmessegedevice"}, {}, 8), // 112
    Widget<CashShopUI_cl>({u"cashshop"}, {}, 4), // 113
    Widget<InfiniteTowerDialog_cl>({u"infinitemaze"}, {}, 4), // 114
    Widget<BossStringUI_cl>({u"bossstring"}, {}, 8), // 115
    Widget<PrologueStringUI_cl>({u"prologuestring"}, {}, 4), // 116
    Widget<CasualRaidEnterUI_cl>({u"specialmazeenterance"}, {}, 4), // 117
    Widget<InfiniteTowerEnterUI_cl>({u"steelgraveenterance"}, {}, 4), // 118
    Widget<TargetUI_cl>({u"target"}, {}, 8), // 119
    Widget<BattleArenaScoreBoard_cl>({u"battlescoreboard"}, {}, 4), // 120
    Widget<BattleArenaKillAlarm_cl>({u"battlekillalarm"}, {}, 4), // 121
}};

constexpr std::array<uint8_t, 86> kDialogBuildOrder = {
    0,  1,  2,  3,  4,  5,  7,  8,  9,  10, 11, 12, 13, 14, 16, 17, 20, 19, 21, 22, 23, 24,
    25, 27, 28, 29, 30, 31, 32, 34, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49,
    50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71,
    76, 77, 78, 79, 72, 73, 74, 75, 81, 84, 86, 87, 88, 89, 90, 91, 92, 93, 94, 96};
} // namespace

QuillmarshUIBase_cl* InGamePanelSlot::Build() const
{
    if (!create) return nullptr;
    QuillmarshUIBase_cl* object = create();
    for (const char16_t* movie : movieNames)
        if (movie) object->GetMovieNames().emplace_back(movie);
    for (const char* clip : extraClipNames)
        if (clip) object->GetExtraClipNames().emplace_back(clip);
    object->SetOptionFlags(loadType);
    if (isDialog) static_cast<QuillmarshDialogBase_cl*>(object)->SetDialogFlags(dialogFlags);
    return object;
}

const std::array<InGamePanelSlot, kInGamePanelSlotCount>& GetInGamePanelSlots()
{
    return kSlots;
}

const std::array<uint8_t, 86>& GetInGamePanelDialogBuildOrder()
{
    return kDialogBuildOrder;
}
