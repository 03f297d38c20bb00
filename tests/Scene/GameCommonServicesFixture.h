#pragma once
// A game common scene over a temporary data root, with the object manager's local player, the real main
// script manager and the in-game panel: what the scene's per-activation services work on.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/VDamageVisualizer.h"
#include "GameClient/Manager/EventDirectionManager.h"
#include "GameClient/Scene/GameCommonScene.h"
#include "GameClient/System/GameScriptManager.h"
#include "GameClient/System/GameVideoSystem.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/Framework/PanelRegistry.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "Platform/Engine/InputTesting.h"
#include "Platform/Engine/IVScriptManager.h"
#include "Platform/Engine/VisInput.h"
#include "Platform/OS/Testing.h"
#include "tests/Scene/SceneTestFixture.h"
#include "tests/Support/ServerSlotCounts.h"

namespace Testing
{
class ServiceScene : public GameCommonScene
{
public:
    ServiceScene() : GameCommonScene("ServiceScene", 78) {}
};

// Writes what a script saw into the data root, so that the test reads the script's own effects back.
constexpr const char* kMainScript = R"(
local root
function InitScript(dataRoot)
    root = dataRoot
    local file = io.open(root .. "/init.txt", "w")
    file:write(dataRoot)
    file:close()
    return true
end
function OnPick(object)
    local file = io.open(root .. "/picked.txt", "a")
    file:write(type(object), "\n")
    file:close()
end
)";

// A line a developer hot key posted to the chat window.
struct ChatLine
{
    std::string text;
    int32_t channel;
    int32_t colour;
    bool operator==(const ChatLine&) const = default;
};

class GameCommonServicesFixture : public SceneTestFixture
{
protected:
    void SetUp() override
    {
        SceneTestFixture::SetUp();
        player = &LocalPlayer();
        root.Write(GameScriptManager::kMainScriptPath, kMainScript);
        Vision::Testing::ResetInput();
        VInputManagerPC::Update();
        OS::Testing::TakeShownMessages();
    }
    void TearDown() override
    {
        if (scene.GetHotkeyHandler()) scene.DeactivateScene();
        SetCurrentPanel(nullptr);
        if (panel) panel->Deinitialize();
        EventDirectionManager& direction = EventDirectionManager::GetInstance();
        for (int32_t kind = 1; kind <= EventDirectionManager::kMessageDirection; ++kind)
            direction.StopDirection(kind);
        GameVideoSystem::GetInstance().RemoveAllVideos();
        GameScriptManager::GetInstance().Deinit();
        // The activation made the host's state with the handlers there were then; the next test opens its own.
        Vision::GetScriptManager()->DeInit();
        VDamageVisualizer::GetInstance().DeInit();
        Vision::Testing::ResetInput();
        VInputManagerPC::Update();
        SceneTestFixture::TearDown();
    }
    // The in-game panel is the current panel.
    void ShowInGamePanel()
    {
        if (!panel)
        {
            panel = VSmartPtr<InGamePanel_cl>(new InGamePanel_cl("GameContainer.gfx"));
            panel->Initialize();
            // The bag's tabs (of this panel and of the registered one) as the server sizes them when a world has
            // loaded.
            for (InventoryDialog_cl* inventory : {panel->Find<InventoryDialog_cl>(), FindDialog<InventoryDialog_cl>()})
                if (inventory) Testing::ApplyServerBagSlotCounts(*inventory);
        }
        SetCurrentPanel(panel.GetPtr());
    }

    // The lines of the in-game panel's chat dialog since the last SkipChat.
    std::vector<ChatLine> ChatLines() const
    {
        std::vector<ChatLine> lines;
        const ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>();
        if (!chat) return lines;
        for (size_t i = m_chatSkipped; i < chat->GetLines().size(); ++i)
        {
            const ChatMessageLine& line = chat->GetLines()[i];
            lines.push_back({std::string(line.text.begin(), line.text.end()), line.channelType, line.category});
        }
        return lines;
    }
    void SkipChat()
    {
        const ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>();
        m_chatSkipped = chat ? chat->GetLines().size() : 0;
    }

    CMyPlayer* player = nullptr;
    VSmartPtr<InGamePanel_cl> panel;
    ServiceScene scene;
    size_t m_chatSkipped = 0;
};
} // namespace Testing
