/*
 * Drives the cinema talk dialog and its talk object by verb. "load" needs just the dialog, while
 * the state query, "play", "line" and "end" also need the talk object that the dialog hands out.
 * Do therefore settles "load" first, then fetches the talk, then picks among the rest.
 */
#include "GameClient/Console/CinemaTalkAction.h"

#include <string>

#include "GameClient/UI/Cinema/CinemaTalkDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "Platform/Engine/VArgList.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/GamePlugin/VGroupTalkObject.h"

namespace
{
void LogTalk(const CinemaTalkDialog_cl& dialog, const VGroupTalkObject& talk)
{
    // Requests 12 and 15, the second random, are written as "12 15r".
    std::string plays;
    for (const VGroupTalkObject::PlayRequest& play : talk.GetPlayRequests())
        plays += (plays.empty() ? "" : " ") + std::to_string(play.talkId) + (play.random ? "r" : "");
    CDebugLog::GetInstance()->ShowLog(0, "CinemaTalk>> file(%s) loaded(%d) started(%d) class(%d) plays(%s) episode(%d)",
                                      dialog.GetTalkFile().c_str(), talk.GetLoadedFile().empty() ? 0 : 1,
                                      talk.IsStarted() ? 1 : 0, talk.GetClass(), plays.c_str(), talk.GetEpisode());
}

// The mazes' common talk, when the dialog holds one.
void LogCommonTalk(const CinemaTalkDialog_cl& dialog)
{
    const VGroupTalkObject* common = dialog.GetCommonTalkObject();
    // Having no common talk is normal, so nothing is logged for it.
    if (!common) return;
    CDebugLog::GetInstance()->ShowLog(0, "CinemaTalk>> common file(%s) started(%d) class(%d) episode(%d)",
                                      common->GetLoadedFile().c_str(), common->IsStarted() ? 1 : 0,
                                      common->GetClass(), common->GetEpisode());
}
} // namespace

bool CinemaTalkAction::Do(const VArgList& args)
{
    CDebugLog* log = CDebugLog::GetInstance();
    CinemaTalkDialog_cl* dialog = FindDialog<CinemaTalkDialog_cl>();
    const std::string verb = args.GetText(0);
    // Has to stay ahead of the talk lookup: behind it, "load" would be turned away whenever there
    // is no talk object yet.
    if (dialog && verb == "load")
    {
        dialog->LoadCinemaTalk(args.GetText(1));
        return true;
    }
    VGroupTalkObject* talk = dialog ? dialog->GetTalkObject() : nullptr;
    if (!talk)
    {
        log->ShowLog(0, "CinemaTalk>> none");
        // For the bare query "none" is a valid answer, so it succeeds; a verb that needed the talk
        // fails. A missing dialog ends here too, "load" included.
        return verb.empty();
    }
    if (verb.empty())
    {
        LogTalk(*dialog, *talk);
        LogCommonTalk(*dialog);
    }
    else if (verb == "play")
    {
        // The dialog starts the talk, then the operation id is put on the talk object: "play 12
        // -1" plays talk 12 with operation -1.
        dialog->Play(args.AsInt(1));
        talk->SetPlayingOperationId(args.AsInt(2));
    }
    else if (verb == "line")
        talk->SpeakLine(static_cast<uint16_t>(args.AsInt(1)), args.AsInt(2), args.AsInt(3), args.AsInt(4) != 0,
                        static_cast<float>(args.AsInt(5)));
    else if (verb == "end")
        talk->EndTalk(args.AsInt(1), args.AsInt(2) != 0);
    else
        return false;
    return true;
}
