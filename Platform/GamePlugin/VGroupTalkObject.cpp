/*
 * Records talk requests and turns spoken lines and talk ends into callbacks. Play only appends a
 * request, so the playing operation id changes only through SetPlayingOperationId and EndTalk, and
 * SpeakLine leaves it alone.
 */
#include "Platform/GamePlugin/VGroupTalkObject.h"

#include "Platform/Engine/VisFile.h"
#include "Platform/GamePlugin/GamePlugInCallbacks.h"

VGroupTalkObject::VGroupTalkObject(void*, void*) {}

bool VGroupTalkObject::Load(const std::string& fileName)
{
    // A missing file leaves the name of the last one found in place.
    if (!Vision::File.Exists(fileName)) return false;
    m_loadedFile = fileName;
    return true;
}

void VGroupTalkObject::Play(VTypedObject* player, int32_t talkId, int32_t classId, bool inMaze, bool random)
{
    m_plays.push_back({player, talkId, classId, inMaze, random});
}

void VGroupTalkObject::SpeakLine(uint16_t stringId, int32_t speakerKind, int32_t speakerId, bool subtitle,
                                 float seconds) const
{
    VisCallback_cl& callback = VGamePlugInCallbackManager::GetInstance().GetCallback(GamePlugInCallback::kCinemaTalkLine);
    // The data object lives on the stack, so a handler must copy what it wants to keep.
    VCinemaTalkLineDataObject_cl line(&callback);
    line.m_iStringId = stringId;
    line.m_iSpeakerKind = speakerKind;
    line.m_iSpeakerId = speakerId;
    line.m_bSubtitle = subtitle;
    line.m_fDuration = seconds;
    callback.TriggerCallbacks(&line);
}

void VGroupTalkObject::EndTalk(int32_t groupId, bool groupEnd)
{
    VisCallback_cl& callback = VGamePlugInCallbackManager::GetInstance().GetCallback(GamePlugInCallback::kCinemaTalkEnd);
    VCinemaTalkEndDataObject_cl end(&callback);
    end.m_iGroupId = groupId;
    end.m_iOperationId = m_playingOperationId;
    end.m_bGroupEnd = groupEnd ? 1 : 0;
    // Cleared after the id is copied into the data but before the handlers run: they already see
    // no talk playing, and an id that a handler sets for a following talk is not overwritten.
    m_playingOperationId = -1;
    callback.TriggerCallbacks(&end);
}
