#include "Platform/GamePlugin/VGroupTalkObject.h"

#include "Platform/Engine/VisFile.h"

VGroupTalkObject::VGroupTalkObject(void*, void*) {}

bool VGroupTalkObject::Load(const std::string& fileName)
{
    if (!Vision::File.Exists(fileName)) return false;
    m_loadedFile = fileName;
    return true;
}

void VGroupTalkObject::Play(VTypedObject* player, int32_t talkId, int32_t classId, bool inMaze, bool random)
{
    m_plays.push_back({player, talkId, classId, inMaze, random});
}
