#include "GameClient/System/GameVideoSystem.h"

#include "GameClient/System/GameVideo.h"
#include "Platform/Engine/VisCallbackManager.h"
#include "Platform/Engine/VisRenderHookDataObject_cl.h"
#include "Platform/Media/VideoDecoder.h"

#include <algorithm>

GameVideoSystem::GameVideoSystem()
{
    Vision::Callbacks.OnRenderHook.RegisterCallback(this);
    Vision::Callbacks.OnWorldDeInit.RegisterCallback(this);
}

GameVideoSystem::~GameVideoSystem()
{
    Vision::Callbacks.OnRenderHook.DeregisterCallback(this);
    Vision::Callbacks.OnWorldDeInit.DeregisterCallback(this);
}

void GameVideoSystem::OnHandleCallback(IVisCallbackDataObject_cl* data)
{
    if (!data) return;
    if (data->m_pSender == &Vision::Callbacks.OnWorldDeInit)
    {
        RemoveAllVideos();
        return;
    }
    const auto* hook = dynamic_cast<const VisRenderHookDataObject_cl*>(data);
    if (!hook || data->m_pSender != &Vision::Callbacks.OnRenderHook) return;
    for (const std::unique_ptr<GameVideo>& video : m_videos)
        if (static_cast<uint32_t>(video->GetDrawOrder()) == hook->m_iEntryConst) video->Update();
}

GameVideoSystem& GameVideoSystem::GetInstance()
{
    static GameVideoSystem instance;
    return instance;
}

void GameVideoSystem::Release()
{
    RemoveAllVideos();
}

GameVideo* GameVideoSystem::CreateScreenVideo(const std::string& path, const OS::Rect& rect, bool loop)
{
    if (GameVideo* playing = FindVideo(path, rect))
    {
        RemoveVideo(playing);
        return nullptr;
    }
    RemoveAllVideos();
    auto video = std::make_unique<GameVideo>();
    if (!video->OpenToScreen(std::make_unique<VideoDecoder>(), path, rect, loop)) return nullptr;
    video->m_id = static_cast<int32_t>(m_videos.size());
    m_videos.push_back(std::move(video));
    return m_videos.back().get();
}

GameVideo* GameVideoSystem::CreateTextureVideo(const std::string& path, const OS::Rect& rect, bool loop)
{
    if (GameVideo* playing = FindVideo(path, rect))
    {
        RemoveVideo(playing);
        return nullptr;
    }
    RemoveAllVideos();
    auto video = std::make_unique<GameVideo>();
    if (!video->OpenToTexture(std::make_unique<VideoDecoder>(), path, rect, loop)) return nullptr;
    video->m_id = static_cast<int32_t>(m_videos.size());
    m_videos.push_back(std::move(video));
    return m_videos.back().get();
}

GameVideo* GameVideoSystem::FindVideo(const std::string& path, const OS::Rect& rect) const
{
    const auto found =
        std::find_if(m_videos.begin(), m_videos.end(),
                     [&](const auto& video) { return video->GetName() == path && video->GetRect() == rect; });
    return found == m_videos.end() ? nullptr : found->get();
}

GameVideo* GameVideoSystem::FindVideoBySerial(uint32_t serial) const
{
    const auto found = std::find_if(m_videos.begin(), m_videos.end(),
                                    [serial](const auto& video) { return video->GetSerial() == serial; });
    return found == m_videos.end() ? nullptr : found->get();
}

void GameVideoSystem::RemoveVideo(const GameVideo* video)
{
    if (!video) return;
    const auto found = std::find_if(m_videos.begin(), m_videos.end(),
                                    [video](const auto& listed) { return listed->m_id == video->m_id; });
    if (found != m_videos.end()) m_videos.erase(found);
}

void GameVideoSystem::RemoveAllVideos()
{
    m_videos.clear();
}
