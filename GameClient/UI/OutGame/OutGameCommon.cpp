#include "GameClient/UI/OutGame/OutGameCommon.h"

#include "GameClient/System/CUISoundManager.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/StatusToWorldEventRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "Platform/Engine/VisionApp.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"

namespace
{
constexpr uint16_t kExitPopup = 49003;
} // namespace

void QuitOutGame(const char* logLine)
{
    CDebugLog::GetInstance()->ShowLog(0, "%s", logLine);
    if (VisionApp_cl* application = Vision::GetApplication()) application->Quit();
}

void OpenExitConfirmation(const char* logLine)
{
    MessageBoxDialog_cl* box = GetMessageBox();
    if (!box) return;
    const std::string line = logLine;
    box->OpenPopup(kExitPopup, kExitPopup,
                   [line](int32_t button)
                   {
                       if (button == 0) QuitOutGame(line.c_str());
                       return true;
                   });
}

void PlayUISoundCall(const VOnExternalInterfaceCall& call)
{
    if (call.m_iArgCount != 2) return;
    CUISoundManager::GetInstance().PlayButtonSound(call.Arg(0).GetString(), call.Arg(1).GetInt());
}

std::u16string OkCaption(const char16_t* fallback)
{
    const tb_UI_String* row = GameTableManager::GetInstance()->FindUIString(kOkUIText);
    return row ? std::u16string(row->text) : std::u16string(fallback);
}
