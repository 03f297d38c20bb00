// The play scene's channel messages: the channel list of the minimap's menu, and the move to another channel of
// the same world, which keeps the scene and the local player and replaces only what belongs to the old channel.
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Manager/WorldResourceHandler.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Network/Records/WorldRecords.h"
#include "GameClient/Network/ServerPeerCheck.h"
#include "GameClient/Network/XPacket.h"
#include "GameClient/Scene/PlayScene.h"
#include "GameClient/Scene/ScreenFadeRequest.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/Community/SocialItemUseDialog_cl.h"
#include "GameClient/UI/Framework/PanelRegistry.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Map/CMapDataManager.h"
#include "GameClient/UI/Map/MapIconLists.h"
#include "GameClient/UI/Map/MiniMapControl_cl.h"
#include "GameClient/UI/SystemHelp/InGameNotices.h"
#include "Platform/Engine/VColorRef.h"
#include "Platform/GamePlugin/CDebugLog.h"



namespace
{
constexpr uint16_t kChannelChangedText = 861;
constexpr int32_t kSystemChatKind = 7;
constexpr int32_t kSystemChatColour = 4;
constexpr int32_t kSocialItemUseDialog = 74;
constexpr float kChannelFadeTime = 1.0f;
// The game server is entered again after the channel move.
constexpr int32_t kChannelReentryPurpose = 7;

// The layers whose icons belong to the old channel's objects; portals, league members, quest links, arrows and
// enemy players stay.
constexpr int32_t kChannelIconLayers[] = {
    MapIconLayer_Npc,        MapIconLayer_Party,       MapIconLayer_QuestMain, MapIconLayer_QuestSub,
    MapIconLayer_QuestHelper, MapIconLayer_QuestRepeat, MapIconLayer_QuestObject, MapIconLayer_Spawn,
    MapIconLayer_Monster,    MapIconLayer_NpcProtect,  MapIconLayer_Social,
};

// The channel is byte 3 of the world key; bits 32 to 47 are the world.
int32_t ChannelOfWorldKey(int64_t worldKey)
{
    return static_cast<int32_t>((static_cast<uint64_t>(worldKey) >> 24) & 0xFF);
}

int32_t WorldOfWorldKey(int64_t worldKey)
{
    return static_cast<int16_t>(static_cast<uint64_t>(worldKey) >> 32);
}

void ClearChannelIcons()
{
    CMapDataManager& icons = CMapDataManager::GetInstance();
    for (const int32_t layer : kChannelIconLayers) icons.ClearMapIcons(layer);
}

void CloseSocialItemDialog(InGamePanel_cl* panel)
{
    SocialItemUseDialog_cl* dialog = FindDialog<SocialItemUseDialog_cl>();
    if (panel && dialog && IsOpenDialog(dialog)) panel->Toggle(kSocialItemUseDialog, nullptr);
}

// A district answers with the end of its loading, a maze with its completion; no other kind of zone answers.
void ReportWorldReady(CQMSocket& socket)
{
    switch (WorldResourceHandler::GetInstance().m_zoneKind)
    {
    case 0:
        socket.SendWorldLoadingComplete();
        break;
    case 1:
        socket.send_eSUB_CMD_COMPLETE_MAZE_REQ();
        break;
    default:
        break;
    }
}
} // namespace

void PlayScene::receive_eSUB_CMD_CHANNEL_INFO(XPacket& packet)
{
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_CHANNEL_INFO");
    STChannelListInfo list;
    if (!ReadRecord(packet, list)) return;
    MiniMapControl_cl* minimap = FindDialog<MiniMapControl_cl>();
    if (!minimap) return;
    std::vector<uint16_t> channels;
    channels.reserve(list.channels.size());
    for (const STChannelEntry& entry : list.channels) channels.push_back(static_cast<uint16_t>(entry.channel));
    CQMSocket& socket = CPacketParser::ClientSocket();
    socket.SetChannelList(std::move(channels));
    minimap->SetChanelMenu(list);
    minimap->SetChanelSelect(socket.GetChannel());
}

void PlayScene::receive_eSUB_CMD_CHANNEL_CHANGE(XPacket& packet)
{
    STWorldEnterInfo enter;
    // A message cut short moves nowhere: the player stays on its channel with every object it sees.
    if (!ReadRecord(packet, enter))
    {
        CDebugLog::GetInstance()->ShowLog(1, "receive_eSUB_CMD_CHANNEL_CHANGE : message cut short, ignored");
        return;
    }
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_CHANNEL_CHANGE : Result(%d)", enter.result);
    if (enter.result != 0) return;
    const STServerEnterInfo& server = enter.head;
    const int32_t channel = ChannelOfWorldKey(server.worldKey);
    CQMSocket& socket = CPacketParser::ClientSocket();
    socket.SetChannel(channel);
    socket.ClearAllPendingReplies();
    if (MiniMapControl_cl* minimap = FindDialog<MiniMapControl_cl>()) minimap->SetChanelSelect(channel);
    if (CMyPlayer* me = MyPlayer())
    {
        me->StopMoving();
        me->ClearActionModes();
        me->ClassStance().ResetStance(*me);
    }
    if (CObjectMng* objects = CObjectMng::GetInstance()) objects->DeleteAllForChannelChange();
    ClearChannelIcons();
    CloseSocialItemDialog(m_inGamePanel);
    socket.SetWorldKeys(server.enterValues[3], WorldOfWorldKey(server.worldKey), server.worldKey);
    if (enter.reconnect == 1)
    {
        // The game server comes from the message: only a configured one is connected to.
        if (ServerPeerCheck::GetInstance().Accepts(server.serverAddress, server.serverPort,
                                                   "receive_eSUB_CMD_CHANNEL_CHANGE"))
            socket.ConnectGame(server.serverAddress.c_str(), server.serverPort, channel,
                               kChannelReentryPurpose, false);
    }
    else
    {
        ReportWorldReady(socket);
    }
    ScreenFadeRequest fade;
    static const VColorRef kWhite(255, 255, 255, 255);
    fade.kind = ScreenFadeRequest::kHalfFade;
    fade.time = kChannelFadeTime;
    fade.color = &kWhite;
    fade.onDone = [this, channel] { AnnounceChannel(channel); };
    DoScreenFadeInOut(fade);
}

// After the fade: the chat window and the notice banner name the new channel, while the world's panel shows.
void PlayScene::AnnounceChannel(int32_t channel)
{
    if (!m_inGamePanel || GetCurrentPanel() != m_inGamePanel) return;
    const std::u16string text = FormatUIString(kChannelChangedText, {DecimalText(channel)});
    if (ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>())
        chat->AddMessage(text, 0, nullptr, kSystemChatKind, kSystemChatColour, nullptr);
    InGameNotices::SetNotics(*m_inGamePanel, u"", {text});
}
