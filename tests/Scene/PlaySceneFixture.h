#pragma once
// The play scene in a loaded world: a local player in the object manager, the in-game panel, the client
// socket connected over loopback to the protocol peer (the requests the scene sends arrive there), and the
// scene environment's hooks recording what the scene asks of the managers.
#include <chrono>
#include <thread>

#include "GameClient/Action/CMySkillList.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Manager/CAttendanceCheckManager.h"
#include "GameClient/Manager/COptionManager.h"
#include "GameClient/Manager/CParty.h"
#include "GameClient/Manager/CWeeklyMissionManager.h"
#include "GameClient/Manager/IdleWeeklyMissionView.h"
#include "GameClient/Table/Records/StatusToWorldEventRecords.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Scene/PlayScene.h"
#include "GameClient/UI/Framework/PanelRegistry.h"
#include "GameClient/UI/Framework/UIManager.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "Platform/OS/Testing.h"
#include "Platform/Physics/vHavokPhysicsModule.h"
#include "GameClient/UI/Character/QuickSlotDialog_cl.h"
#include "Platform/UIRuntime/ScaleformMovieScript.h"
#include "Platform/UIRuntime/VScaleformManager.h"
#include "Platform/UIRuntime/VScaleformMovieInstance.h"
#include "tests/Scene/SceneTestFixture.h"
#include "tests/Support/PeerSocket.h"
#include "tests/Support/SocketPump.h"
#include "tests/Support/ServerSlotCounts.h"

namespace Testing
{
// The weekly mission dialog as the play scene opens it, each opening noted, with the server clock at the start of
// the fixture's week; nothing else is shown.
class WeeklyDialogOpenings final : public IdleWeeklyMissionView
{
public:
    static constexpr int64_t kWeekStart = 1'000'000;

    explicit WeeklyDialogOpenings(std::vector<std::string>& opened) : m_opened(opened) {}
    bool IsServerTimeKnown() const override { return true; }
    int64_t GetServerTime() const override { return kWeekStart; }
    bool HasInGamePanel() const override { return true; }
    bool HasDialog() const override { return true; }
    void ToggleDialog() override { m_opened.push_back("weekly"); }

private:
    std::vector<std::string>& m_opened;
};

class PlaySceneFixture : public SceneTestFixture
{
protected:
    void SetUp() override
    {
        SceneTestFixture::SetUp();
        vHavokPhysicsModule::GetInstance().Reset();
        player = &LocalPlayer();
        panel->Initialize();
        SizeBagAsTheServer();
        scene.AttachInGamePanel();
        SceneEnvironment& environment = GetSceneEnvironment();
        ClearPendingPopups(); // the managers are the process's: a test of another suite may have left one due
        CWeeklyMissionManager::GetInstance().SetView(&weeklyDialog);
        environment.showNoticePopups = [this](bool, bool) { opened.push_back("notices"); };
        environment.takeNoticePopups = [this] { return std::exchange(noticesDue, false); };
        ASSERT_TRUE(ConnectPeer());
        // The scene's auto words go out while the player has a party mate; the per-user file is the account's.
        general.m_iAccountKey = 1234;
        WriteChatOptions("AutoWordMSG_2=Entering\nAutoWordMSG_3=Portal open\n");
        SPartyInfo mate;
        mate.entry = 1;
        mate.memberId = kMateId;
        CParty::GetInstance().AddMember(mate);
    }
    void TearDown() override
    {
        CParty::GetInstance().DeleteParty();
        ClearPendingPopups();
        CWeeklyMissionManager::GetInstance().SetView(nullptr);
        WriteChatOptions("");
        SetCurrentPanel(nullptr);
        // The skill list was bound to this panel by the scene; the shutdown unbinds it so before the panel goes.
        CMySkillList::GetInstance().SetInGamePanel(nullptr);
        panel->Deinitialize();
        SceneTestFixture::TearDown();
    }
    // A first weekly opening or an attendance check the scene did not take would be due in the next test.
    static void ClearPendingPopups()
    {
        CWeeklyMissionManager::GetInstance().TakePendingPopup();
        CWeeklyMissionManager::GetInstance().ClearAll();
        CAttendanceCheckManager::GetInstance().Clear();
    }
    // The first list of a week group whose first day has opened: the weekly mission dialog's first opening is due.
    void MakeWeeklyMissionsDue()
    {
        constexpr uint8_t kGroup = 1;
        constexpr uint16_t kFirstDay = 101;
        tb_Week_Group group{};
        group.id = kGroup;
        group.dayCount = 7;
        characterTables->ReplaceTable("tb_Week_Group", std::vector<tb_Week_Group>{group});
        characterTables->ReplaceTable("tb_Week_Day", std::vector<tb_Week_Day>{{.id = kFirstDay, .groupId = kGroup}});
        CWeeklyMissionManager::WeekGroupState week;
        week.values = {kGroup, 0, 0};
        week.value4 = WeeklyDialogOpenings::kWeekStart;
        week.value5 = WeeklyDialogOpenings::kWeekStart + 7 * CWeeklyMissionManager::kSecondsPerDay;
        week.groups[kFirstDay].entries = {STWeeklyMissionEntry{1000, 0, 0, 0}};
        CWeeklyMissionManager::GetInstance().ReceiveWeeklyMissionList(week);
    }
    bool WeeklyMissionsDue() const
    {
        const CWeeklyMissionManager& weekly = CWeeklyMissionManager::GetInstance();
        return weekly.IsFirstList() && weekly.HasOpenDays();
    }
    bool Pump(const std::function<bool()>& condition) { return Testing::PumpSocket(socket, condition); }
    // The container loads again with a root clip that draws the message box, the panel is current and the box
    // exists: pop-ups the scene opens are open boxes a test can ask about. The test's TearDown calls
    // UIManager::Deinit.
    void ShowMessageBoxes() { ReloadContainer(false); }
    // As ShowMessageBoxes, and the chat window has its movie, as in play: the combat and acquisition lines, which
    // need it, are posted.
    void ShowChatLines() { ReloadContainer(true); }
    // As ShowMessageBoxes, and the hot-key bar draws on its clip ("QuickSlot"); the container movie is returned so
    // that a test reads what the bar was told.
    // The bag's tabs (of this panel and of the registered one the handlers reach) as the server sizes them when a
    // world has loaded.
    void SizeBagAsTheServer()
    {
        for (InventoryDialog_cl* inventory : {panel->Find<InventoryDialog_cl>(), FindDialog<InventoryDialog_cl>()})
            if (inventory) Testing::ApplyServerBagSlotCounts(*inventory);
    }
    // The registered bag window opened once on its shipped movie, loaded on its own and taken as the movie its
    // callbacks come from: the movie records what the window tells it and reports back the tab and page it is told
    // to show, as in the program.
    VScaleformMovieInstance* OpenInventoryOnItsMovie()
    {
        InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
        VScaleformManager& movies = VScaleformManager::GlobalManager();
        movies.RegisterMovieScript(GetMovieFolder() + "inventory.gfx", SampleMovie("inventory"));
        VScaleformMovieInstance* movie = movies.LoadMovie(GetMovieFolder() + "inventory.gfx");
        VScaleformValue root;
        if (!inventory || !movie || !movie->GetVariable(InventoryDialog_cl::kRootClip, root)) return nullptr;
        inventory->SetCallbackMovie(movie->GetFileName());
        inventory->RegisterCallbacks();
        inventory->StoreDictionaryValue(InventoryDialog_cl::kRootClip, root);
        inventory->Open(nullptr);
        return movie;
    }
    VScaleformMovieInstance* ShowQuickSlotBar()
    {
        ReloadContainer(false, true);
        return VScaleformManager::GlobalManager().GetMovieInstanceByFileName(panel->GetMovieFilePath());
    }
    void ReloadContainer(bool withChat, bool withBar = false)
    {
        VScaleformManager& movies = VScaleformManager::GlobalManager();
        movies.RegisterMovieScript(panel->GetMovieFilePath(), SampleMovie("GameContainer"));
        if (withChat) movies.RegisterMovieScript("chatting.gfx", SampleMovie("chatting"));
        if (withBar) movies.RegisterMovieScript("hotkey.gfx", SampleMovie("hotkey"));
        panel->Deinitialize();
        panel->Initialize();
        SizeBagAsTheServer();
        UIManager::GetInstance().CreateMessageBox();
        // The panel is not the registered one, so the box finds its clip by the panel's root clip name.
        panel->SetRootClipName(InGamePanel_cl::kRootClip);
        SetCurrentPanel(panel.GetPtr());
        VScaleformMovieInstance* movie = movies.GetMovieInstanceByFileName(panel->GetMovieFilePath());
        VScaleformValue root;
        movie->GetVariable(InGamePanel_cl::kRootClip, root);
        panel->StoreDictionaryValue(InGamePanel_cl::kRootClip, root);
        if (QuickSlotDialog_cl* bar = FindDialog<QuickSlotDialog_cl>(); withBar && bar)
        {
            // The bar's movie arrives in the container with the next advance.
            panel->UILoad(QuickSlotDialog_cl::kDialogType, root);
            movies.Advance(0.0f);
            VScaleformValue barClip;
            movie->GetVariable(QuickSlotDialog_cl::kRootClipName, barClip);
            bar->StoreDictionaryValue(QuickSlotDialog_cl::kRootClipName, barClip);
            bar->SetRootClipName(QuickSlotDialog_cl::kRootClipName);
        }
        ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>();
        if (!withChat || !chat) return;
        // The chat's movie arrives in the container with the next advance.
        panel->UILoad(ChattingDialog_cl::kDialogType, root);
        movies.Advance(0.0f);
        VScaleformValue clip;
        movie->GetVariable(ChattingDialog_cl::kRootClip, clip);
        chat->StoreDictionaryValue(ChattingDialog_cl::kRootClip, clip);
    }
    // Loads a district or a maze of the given kind through the world manager.
    void EnterDistrict(int16_t id)
    {
        AddDistrict(id, u"Town" + std::u16string(1, static_cast<char16_t>(u'A' + id % 26)));
        ASSERT_TRUE(GameWorldManager::GetInstance().ChangeWorld(id));
        WorldResourceHandler::GetInstance().Update();
    }
    // The maze row's episode number byte (the minimap's and the cinematic talk's episode) may be given.
    void EnterMaze(uint16_t id, uint8_t kind, uint8_t episodeNumber = 0)
    {
        const std::u16string name = u"Maze" + std::u16string(1, static_cast<char16_t>(u'A' + id % 26));
        mazes[id] = MazeRow(id, kind, name);
        mazes[id].f16_17[0] = episodeNumber;
        WriteWorldTables();
        const std::string narrow(name.begin(), name.end());
        root.Write("World/Scenes/" + narrow + ".vscene", "scene");
        ASSERT_TRUE(GameWorldManager::GetInstance().ChangeMaze(id));
        WorldResourceHandler::GetInstance().Update();
    }
    void WriteChatOptions(const std::string& keys)
    {
        root.Write("UserData/" + general.GetUserOptionFileName(general.m_iAccountKey),
                   "[Option Info]\nOPTFile Version=212\n[Chat Option]\n" + keys);
        // The file holds chat options only: the keys it would unbind stay as they were.
        const CKeyOption keptKeys = COptionManager::GetInstance().GetKeyOption();
        COptionManager::GetInstance().ReadUserOptionFile(general);
        COptionManager::GetInstance().GetKeyOption() = keptKeys;
    }
    // The texts of the normal chat lines sent so far: the scene's auto words.
    std::vector<std::u16string> AutoWords()
    {
        std::vector<std::u16string> texts;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        for (const auto& line : Peer().ReceivedOf(7, 1))
        {
            PeerReader reader = line.Reader();
            reader.U8();
            texts.push_back(reader.WStr());
        }
        return texts;
    }
    // Every request of (main, sub) that reached the server so far, after a short wait for stragglers.
    size_t CountRequests(uint8_t main, uint8_t sub)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        return Peer().ReceivedOf(main, sub).size();
    }

    CMyPlayer* player = nullptr;
    VSmartPtr<InGamePanel_cl> panel{new InGamePanel_cl("GameContainer.gfx")};
    PlayScene scene;
    static constexpr uint32_t kMateId = 4242;
    std::vector<std::string> opened;
    WeeklyDialogOpenings weeklyDialog{opened};
    bool noticesDue = false;
};
} // namespace Testing
