#include "GameClient/Console/CinemaTalkAction.h"

#include <string>

#include "GameClient/UI/Cinema/CinemaTalkDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/GamePlugin/VGroupTalkObject.h"

bool CinemaTalkAction::Do(const VArgList&)
{
    CDebugLog* log = CDebugLog::GetInstance();
    const CinemaTalkDialog_cl* dialog = FindDialog<CinemaTalkDialog_cl>();
    const VGroupTalkObject* talk = dialog ? dialog->GetTalkObject() : nullptr;
    if (!talk)
    {
        log->ShowLog(0, "CinemaTalk>> none");
        return true;
    }
    std::string plays;
    for (const VGroupTalkObject::PlayRequest& play : talk->GetPlayRequests())
        plays += (plays.empty() ? "" : " ") + std::to_string(play.talkId) + (play.random ? "r" : "");
    log->ShowLog(0, "CinemaTalk>> file(%s) loaded(%d) started(%d) class(%d) plays(%s)", dialog->GetTalkFile().c_str(),
                 talk->GetLoadedFile().empty() ? 0 : 1, talk->IsStarted() ? 1 : 0, talk->GetClass(), plays.c_str());
    return true;
}
