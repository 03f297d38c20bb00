// The handlers whose bodies are still to come: each only notes that it was reached and reads nothing, so the
// message is dropped as one without a row would be. The handlers of messages the client does nothing with name
// the message in the log and drop it.
#include "GameClient/Network/XPacket.h"
#include "GameClient/Scene/PlayScene.h"
#include "Platform/GamePlugin/CDebugLog.h"

#define QM_PLAY_DEFINE_WAITING(name)                                                                                   \
    void PlayScene::name(XPacket&)                                                                                     \
    {                                                                                                                  \
        NoteWaitingHandler(#name);                                                                                     \
    }
#define QM_PLAY_DEFINE_UNHANDLED(name)                                                                                 \
    void PlayScene::name(XPacket&)                                                                                     \
    {                                                                                                                  \
        CDebugLog::GetInstance()->ShowLog(1, #name ": the client has nothing to do with this message, dropped");     \
    }
#define QM_PLAY_DEFINE_BUILT(name)
#define QM_PLAY_HANDLER(name, state) QM_PLAY_DEFINE_##state(name)
#include "GameClient/Network/Handlers/PlaySceneHandlerList.inc"
