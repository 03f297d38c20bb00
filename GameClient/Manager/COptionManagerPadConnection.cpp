// Telling the player when pad 0 comes or goes: a connected pad is set up again by the scene that takes pad
// input, and a pad lost while it drives the game hands the game back to keyboard and mouse.
#include "GameClient/Manager/COptionManager.h"

#include "GameClient/Scene/AbstractScene.h"
#include "GameClient/System/SceneManager.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "Platform/Engine/VisInput.h"

namespace
{
constexpr uint16_t kPadBoxTitle = 49610;
constexpr uint16_t kPadConnectedText = 49611;
constexpr uint16_t kPadDisconnectedText = 49612;
constexpr uint16_t kPadBoxButton = 1;

void ShowPadBox(MessageBoxDialog_cl& box, uint16_t textId, MessageBoxCallback callback)
{
    MessageBoxRequest request;
    // Box id 0 would read as "no box"; the title's text id names these boxes.
    request.boxId = kPadBoxTitle;
    request.title = GetUIString(kPadBoxTitle);
    request.text = GetUIString(textId);
    request.button1 = GetUIString(kPadBoxButton);
    request.callback = std::move(callback);
    box.OpenMessageBox(std::move(request));
}

// The login or play scene, when current and active, maps the pad onto its input again.
bool ConfigureCurrentScenePad(int32_t)
{
    SceneManager& scenes = SceneManager::GetInstance();
    if (!scenes.IsCurrentScene("LoginScene") && !scenes.IsPlaySceneCurrent()) return true;
    auto* scene = dynamic_cast<AbstractScene*>(scenes.GetCurrentScene());
    if (scene && scene->IsActive()) scene->ConfigureGamePad();
    return true;
}
} // namespace

void COptionManager::CheckGamePadConnection()
{
    const bool connected = VInputManagerPC::GetPad(0).IsActive();
    if (connected == m_bPadConnected) return;
    MessageBoxDialog_cl* box = GetMessageBox();
    if (connected && box) ShowPadBox(*box, kPadConnectedText, ConfigureCurrentScenePad);
    if (!connected && m_controlOption.m_iUseGamePad == 0 && box)
        ShowPadBox(*box, kPadDisconnectedText,
                   [this](int32_t)
                   {
                       SetUseGamePad(1);
                       return true;
                   });
    m_bPadConnected = connected;
}
