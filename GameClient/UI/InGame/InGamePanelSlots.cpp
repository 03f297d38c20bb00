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
#include "GameClient/UI/InGame/InGamePanel_cl.h"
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
#include "GameClient/UI/PersonalTrade/PersonalShopDialog_cl.h"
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
    return {&Make<T>, Fill<const char16_t*, 2>(movies), Fill<const char*, 3>(clips), true, flags, loadType,
            InGameSlots::SlotOf<T>()};
}

template <class T> constexpr InGamePanelSlot Widget(Names movies, Clips clips, uint32_t loadType)
{
    return {&Make<T>, Fill<const char16_t*, 2>(movies), Fill<const char*, 3>(clips), false, 0, loadType,
            InGameSlots::SlotOf<T>()};
}

// The dialog flags by name, and the two sets most dialogs share: the windows the player works in with the
// cursor, and the ones that stay on screen during play and come back after any hiding.
constexpr uint32_t kCursor = InGamePanel_cl::DIALOGFLAG_CURSOR;
constexpr uint32_t kEscape = InGamePanel_cl::DIALOGFLAG_ESCAPE;
constexpr uint32_t kAliveOnly = InGamePanel_cl::DIALOGFLAG_ALIVE_ONLY;
constexpr uint32_t kHoldCursor = InGamePanel_cl::DIALOGFLAG_HOLD_CURSOR;
constexpr uint32_t kKeepOpen = InGamePanel_cl::DIALOGFLAG_KEEP_OPEN;
constexpr uint32_t kHideNpcTalk = InGamePanel_cl::DIALOGFLAG_HIDE_NPCTALK;
constexpr uint32_t kReopenUI = InGamePanel_cl::DIALOGFLAG_REOPEN_UI;
constexpr uint32_t kHideCutScene = InGamePanel_cl::DIALOGFLAG_HIDE_CUTSCENE;
constexpr uint32_t kReopen = InGamePanel_cl::DIALOGFLAG_REOPEN;
constexpr uint32_t kDialogModalFlags = kCursor | kEscape | kAliveOnly | kHideNpcTalk | kHideCutScene;
constexpr uint32_t kDialogOnScreenFlags = kKeepOpen | kHideNpcTalk | kReopenUI | kHideCutScene | kReopen;

constexpr uint32_t kOnDemand = InGamePanel_cl::kLoadOnDemand;
constexpr uint32_t kWithContainer = InGamePanel_cl::kLoadWithContainer;

// Each row stands at the slot its class names (kDialogType, or 97 plus kWidgetIndex); the empty rows hold the
// places no class takes.
constexpr std::array<InGamePanelSlot, kInGamePanelSlotCount> kSlots = {{
    Dialog<InventoryDialog_cl>({u"inventory"}, {}, kDialogModalFlags, kWithContainer),
    Dialog<EquipmentDialog_cl>({u"equip"}, {}, kDialogModalFlags, kWithContainer),
    Dialog<BankDialog_cl>({u"bank"}, {}, kDialogModalFlags, kWithContainer),
    Dialog<SkillDialog_cl>({u"skill"}, {"SkillClass", "SkillAkashic", "SkillSocial"},
        kDialogModalFlags, kWithContainer),
    Dialog<QuickSlotDialog_cl>({u"hotkey"}, {"OnPassive"}, kAliveOnly, kWithContainer),
    Dialog<ShopDialog_cl>({u"shop"}, {}, kDialogModalFlags, kWithContainer),
    {}, // 6
    Dialog<UpgradeDialog_cl>({u"upgrade"}, {}, kDialogModalFlags, kOnDemand),
    Dialog<QuestDialog_cl>({u"quest"}, {}, kDialogModalFlags, kWithContainer),
    Dialog<ChattingDialog_cl>({u"chatting"}, {}, kDialogOnScreenFlags, kWithContainer),
    Dialog<PartyDialog_cl>({u"party"}, {}, kDialogOnScreenFlags, kWithContainer),
    Dialog<CinemaTalkDialog_cl>({u"cinamatalk"}, {"onLoadCinemaTalk"}, 0, kWithContainer),
    Dialog<MazeResultDialog_cl>({u"result"}, {}, kCursor | kKeepOpen, kWithContainer),
    Dialog<NPCTalkDialog_cl>({u"NPC_conv"}, {}, kDialogModalFlags & ~kHideNpcTalk, kWithContainer),
    Dialog<TutorialDialog_cl>({u"tutorialsmallpopup"}, {}, (kDialogOnScreenFlags & ~kKeepOpen) | kAliveOnly, kOnDemand),
    {}, // 15
    Dialog<StatusDialog_cl>({u"status"}, {}, kDialogModalFlags, kWithContainer),
    Dialog<RevivalDialog_cl>({u"revival"}, {}, kKeepOpen, kOnDemand),
    {}, // 18
    Dialog<QuestAlramDialog_cl>({u"questalarm"}, {}, kDialogOnScreenFlags, kWithContainer),
    Dialog<WorldMapDialog_cl>({u"totalmap"}, {"WorldMap"}, kCursor | kEscape | kHideNpcTalk, kOnDemand),
    Dialog<ProductionDialog_cl>({u"production"}, {}, kDialogModalFlags, kOnDemand),
    Dialog<TitleDialog_cl>({u"title"}, {}, kDialogModalFlags, kOnDemand),
    Dialog<CommunityDialog_cl>({u"community"}, {}, kDialogModalFlags, kWithContainer),
    Dialog<AddFriendDialog_cl>({u"addfriend"}, {}, kCursor, kOnDemand),
    Dialog<AddBlockDialog_cl>({u"blockfriend"}, {}, kCursor, kOnDemand),
    {}, // 26
    Dialog<SocketDialog_cl>({u"socket"}, {}, kDialogModalFlags, kOnDemand),
    Dialog<MailMainDialog_cl>({u"mail"}, {}, kDialogModalFlags, kWithContainer),
    Dialog<MailWriteDialog_cl>({u"mailwrite"}, {}, kCursor, kOnDemand),
    Dialog<MailReadDialog_cl>({u"mailRead"}, {}, kCursor, kWithContainer),
    Dialog<PersonalTradeDialog_cl>({u"personaltrade"}, {}, kKeepOpen, kOnDemand),
    Dialog<QuickMenuDialog_cl>({u"quickmenu"}, {}, kDialogOnScreenFlags, kWithContainer),
    {}, // 33
    Dialog<SoulMetryDialog_cl>({u"soulmetry"}, {}, kDialogModalFlags, kOnDemand),
    Dialog<PersonalShopDialog_cl>({u"personalshop"}, {}, kDialogModalFlags, kOnDemand),
    Dialog<SystemMenuDialog_cl>({u"systemmenu"}, {}, kCursor, kWithContainer),
    Dialog<LeagueManagerDialog_cl>({u"leaguemanagement"}, {}, kDialogModalFlags, kOnDemand),
    Dialog<AchievementDialog_cl>({u"gameProgressWindow"}, {"AchievementList", "ShareList"},
        kDialogModalFlags, kWithContainer),
    Dialog<ItemInfoDialog_cl>({u"informationitem"}, {}, kDialogModalFlags, kOnDemand),
    Dialog<HelpDialog_cl>({u"help"}, {}, kDialogModalFlags, kOnDemand),
    Dialog<OptionDialog_cl>({u"optionSetting"}, {}, kDialogModalFlags, kOnDemand),
    Dialog<AnotherInfoDialog_cl>({u"characterinfo"}, {}, kDialogModalFlags, kOnDemand),
    Dialog<RewardPopupDialog_cl>({u"rewardwindow"}, {}, kCursor | kEscape | kAliveOnly, kOnDemand),
    Dialog<PackageRandomBoxDialog_cl>({u"packagebox"}, {}, kDialogModalFlags, kOnDemand),
    Dialog<PartySearchDialog_cl>({u"partysearch"}, {"PartystandList", "PartysearchList"}, kDialogModalFlags, kOnDemand),
    Dialog<PartySupporterDialog_cl>({u"partyfind"}, {}, kDialogModalFlags, kOnDemand),
    Dialog<PartyAutoSearchDialog_cl>({u"partyautomatching"}, {}, kHoldCursor, kOnDemand),
    Dialog<LargeHelpPopupDialog_cl>({u"tutorialbigpopup"}, {}, kCursor | kKeepOpen, kOnDemand),
    Dialog<RegionalMovementDialog_cl>({u"regionalmovement"}, {"RegionalMovement"}, kCursor | kHoldCursor, kOnDemand),
    Dialog<AkashicRecordDialog_cl>({u"akashicrecordmake"}, {"AkashicTradePage"}, kDialogModalFlags, kOnDemand),
    Dialog<WebNoticeDialog_cl>({u"WebNotify"}, {}, kDialogModalFlags, kOnDemand),
    Dialog<CubeInventoryDialog_cl>({u"myroominven"}, {}, (kDialogModalFlags & ~kEscape) | kKeepOpen, kWithContainer),
    Dialog<HelperInfoDialog_cl>({u"helper"}, {}, kDialogModalFlags, kOnDemand),
    Dialog<HelperRegisterDialog_cl>({u"registerhelper"}, {}, kDialogModalFlags, kOnDemand),
    Dialog<LeagueInfoDialogEx_cl>({u"leaguewindow"}, {"LeagueMasterPopup"}, kDialogModalFlags, kOnDemand),
    Dialog<LeagueListDialog_cl>({u"leagueranking"}, {"LeagueList"}, kDialogModalFlags, kOnDemand),
    Dialog<AnotherLeagueInfoDialog_cl>({u"leagueinformation"}, {}, kDialogModalFlags, kOnDemand),
    Dialog<LeagueApplicantDialog_cl>({u"leaguesupport"}, {}, kDialogModalFlags, kOnDemand),
    Dialog<AttendanceCheckDialog_cl>({u"attendancecheck"}, {}, kDialogModalFlags, kWithContainer),
    Dialog<HelpPopupDialog_cl>({u"helppopup"}, {},
        (kDialogOnScreenFlags & ~kKeepOpen) | kEscape | kAliveOnly, kOnDemand),
    Dialog<ServerRadioDialog_cl>({u"cashradiopopup"}, {}, kDialogModalFlags, kOnDemand),
    Dialog<NameChangeDialog_cl>({u"cashnamechangepopup"}, {}, kDialogModalFlags, kOnDemand),
    Dialog<SkillResetDialog_cl>({u"cashskillinitializepopup"}, {}, kDialogModalFlags, kOnDemand),
    Dialog<ExchangeDialog_cl>({u"exchange"}, {"ExchangeSearch", "ExchangeEntry"}, kDialogModalFlags, kOnDemand),
    Dialog<ItemSealingDialog_cl>({u"sealing"}, {}, kDialogModalFlags, kOnDemand),
    Dialog<BroachDialog_cl>({u"brooch"}, {}, kDialogModalFlags, kOnDemand),
    Dialog<ItemFixingDialog_cl>({u"Fixing"}, {}, kDialogModalFlags, kOnDemand),
    Dialog<BroachComposeDialog_cl>({u"broochcompose"}, {}, kDialogModalFlags, kOnDemand),
    Dialog<KeyInfoDialog_cl>({u"operatingguide"}, {}, kDialogModalFlags, kOnDemand),
    Dialog<DisAssembleRewardDlg_cl>({u"division"}, {}, kCursor | kEscape | kAliveOnly, kOnDemand),
    Dialog<GachaUseDialog_cl>({u"gachapopup"}, {}, kDialogModalFlags, kOnDemand),
    Dialog<GachaResultDialog_cl>({u"gacharesult"}, {}, kDialogModalFlags | kHoldCursor, kOnDemand),
    Dialog<RankingListDialog_cl>({u"ranking"}, {}, kDialogModalFlags, kOnDemand),
    Dialog<SocialItemUseDialog_cl>({u"socialitem"}, {}, (kDialogModalFlags & ~kEscape) | kKeepOpen, kOnDemand),
    Dialog<CultivationDialog_cl>({u"cultivation"}, {}, kDialogModalFlags, kOnDemand),
    Dialog<LeagueInventoryDialog_cl>({u"leagueinven"}, {}, kDialogModalFlags, kWithContainer),
    Dialog<LeagueEntrustDialog_cl>({u"leagueentrust"}, {}, kDialogModalFlags, kOnDemand),
    Dialog<ForceDialog_cl>({u"force"}, {}, kDialogOnScreenFlags, kWithContainer),
    Dialog<ForceAutoMatchingDialog_cl>({u"forceautomatching"}, {}, kKeepOpen, kOnDemand),
    {}, // 80
    Dialog<MyRoomNoticeDialog_cl>({u"myroomboard"}, {}, kDialogModalFlags, kOnDemand),
    {}, // 82
    {}, // 83
    Dialog<RandomOptionChangeDlg_cl>({u"itemOptionChange"}, {}, kDialogModalFlags, kOnDemand),
    {}, // 85
    Dialog<WeeklyMissionDialog_cl>({u"weeklymission"}, {}, kDialogModalFlags, kOnDemand),
    Dialog<CouponInputDialog_cl>({u"couponinput"}, {}, kDialogModalFlags, kOnDemand),
    Dialog<RaidRankingResultDialog_cl>({u"district6ranking"}, {}, kDialogModalFlags, kOnDemand),
    Dialog<SoulStoneManagementDialog_cl>({u"soulstone"}, {}, kDialogModalFlags, kOnDemand),
    Dialog<BattleArenaDialog_cl>({u"battlearena"}, {}, kDialogModalFlags, kOnDemand),
    Dialog<BattleArenaAutoMatchingDialog_cl>({u"battleautomatching"}, {},
        kKeepOpen | kHideNpcTalk | kHideCutScene, kOnDemand),
    Dialog<BattleArenaResultDialog_cl>({u"battlearenaresult"}, {}, kDialogModalFlags & ~kAliveOnly, kOnDemand),
    Dialog<WebCashShopDialog_cl>({u"webcashshop"}, {}, kDialogModalFlags, kOnDemand),
    Dialog<WorldEventDialog_cl>({u"event"}, {}, kDialogModalFlags, kOnDemand),
    {}, // 95
    Dialog<TeleportDialog_cl>({u"transport"}, {}, kDialogModalFlags, kOnDemand),
    Widget<HeadUpDisplay_cl>({u"crosshair", u"HpState"}, {"CrossHair", "HpState"}, kWithContainer),
    Widget<MiniMapControl_cl>({u"minimap"}, {"MinimapPanel", "HelpAlarm"}, kWithContainer),
    Widget<ToolTip_cl>({}, {}, kOnDemand),
    Widget<SkillNaviUI_cl>({u"skillnavi"}, {}, kWithContainer),
    Widget<SkillGageUI_cl>({u"skillgage"}, {}, kWithContainer),
    Widget<QuillmarshContextMenu_cl>({}, {}, kOnDemand),
    Widget<ComboUI_cl>({u"combo"}, {}, kWithContainer),
    Widget<AkashicUseUI_cl>({u"akashiceffect"}, {}, kWithContainer),
    Widget<CasualRaidTimerUI_cl>({u"casualraidtimer"}, {}, kOnDemand),
    {}, // 106
    Widget<DefensiveWeaponUI_cl>({u"mechhud"}, {}, kOnDemand),
    {}, // 108
    Widget<MazeEnterUI_cl>({u"maze"}, {}, kWithContainer),
    Widget<UpgradeResultUI_cl>({u"upgraderesult"}, {}, kOnDemand),
    Widget<GamePadHelperUI_cl>({u"gamepad"}, {}, kOnDemand),
    Widget<GeneralMessageAlarmUI_cl>({u"totalmessegedevice"}, {}, kWithContainer),
    Widget<CashShopUI_cl>({u"cashshop"}, {}, kOnDemand),
    Widget<InfiniteTowerDialog_cl>({u"infinitemaze"}, {}, kOnDemand),
    Widget<BossStringUI_cl>({u"bossstring"}, {}, kWithContainer),
    Widget<PrologueStringUI_cl>({u"prologuestring"}, {}, kOnDemand),
    Widget<CasualRaidEnterUI_cl>({u"specialmazeenterance"}, {}, kOnDemand),
    Widget<InfiniteTowerEnterUI_cl>({u"steelgraveenterance"}, {}, kOnDemand),
    Widget<TargetUI_cl>({u"target"}, {}, kWithContainer),
    Widget<BattleArenaScoreBoard_cl>({u"battlescoreboard"}, {}, kOnDemand),
    Widget<BattleArenaKillAlarm_cl>({u"battlekillalarm"}, {}, kOnDemand),
}};

// A row of a class carries the class's slot, an empty row -1. (The check reads the slot, not the factory: the
// undefined-behaviour sanitizer makes a comparison of function addresses no constant expression.)
constexpr bool EveryRowStandsAtItsClassSlot()
{
    for (size_t i = 0; i < kSlots.size(); ++i)
        if (kSlots[i].slot != -1 && kSlots[i].slot != static_cast<int32_t>(i)) return false;
    return true;
}
static_assert(EveryRowStandsAtItsClassSlot(), "a slot row stands at another place than its class's type names");

constexpr std::array<uint8_t, 87> kDialogBuildOrder = {
    0,  1,  2,  3,  4,  5,  7,  8,  9,  10, 11, 12, 13, 14, 16, 17, 20, 19, 21, 22, 23, 24,
    25, 27, 28, 29, 30, 31, 32, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49,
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

const std::array<uint8_t, 87>& GetInGamePanelDialogBuildOrder()
{
    return kDialogBuildOrder;
}
