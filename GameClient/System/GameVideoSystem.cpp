/*
 * Plays clips through a decoder library that is loaded on demand and unloaded when a world ends. A
 * create request first looks for the same clip in the same rectangle, then gets a decoder from
 * CreateVideoClip, opens it in a new GameVideo and hands that to AddVideo, which owns it from then
 * on. The render hook callback later advances the listed clips. Decoders come from the loaded
 * library, so the list has to be emptied before the library goes, and both the library handle and
 * the factory pointer are set and cleared together.
 */
#include "GameClient/System/GameVideoSystem.h"

#include "GameClient/Core/TypedCast.h"
#include "GameClient/System/GameVideo.h"
#include "GameClient/System/VideoFileReader.h"
#include "GameClient/System/VideoReceiverManager.h"
#include "Platform/Engine/VisCallbackManager.h"
#include "Platform/Engine/VisRenderHookDataObject_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/Media/VideoDecoder.h"

#include <algorithm>

GameVideoSystem::GameVideoSystem()
{
    Vision::Callbacks.OnRenderHook.RegisterCallback(this);
    Vision::Callbacks.OnWorldDeInit.RegisterCallback(this);
}

GameVideoSystem::~GameVideoSystem()
{
    m_receivers.reset();
    Vision::Callbacks.OnRenderHook.DeregisterCallback(this);
    Vision::Callbacks.OnWorldDeInit.DeregisterCallback(this);
}

void GameVideoSystem::OnHandleCallback(IVisCallbackDataObject_cl* data)
{
    if (!data) return;
    // Both callbacks arrive here, so the sender decides: a world's end unloads the library, while
    // a render hook goes on to the clips.
    if (data->m_pSender == &Vision::Callbacks.OnWorldDeInit)
    {
        DeInit();
        return;
    }
    const auto* hook = TypedCast<const VisRenderHookDataObject_cl>(data);
    if (!hook || data->m_pSender != &Vision::Callbacks.OnRenderHook) return;
    // The hook is called with one entry constant at a time, and a clip advances only when its draw
    // order equals that constant.
    for (const std::unique_ptr<GameVideo>& video : m_videos)
        if (static_cast<uint32_t>(video->GetDrawOrder()) == hook->m_iEntryConst) video->Update();
}

GameVideoSystem& GameVideoSystem::GetInstance()
{
    static GameVideoSystem instance;
    return instance;
}

bool GameVideoSystem::Init(const char* libraryFileName)
{
    // A second call keeps the library already loaded, even when it names a different file.
    if (m_library) return true;
    m_library = Media::LoadVideoDecoderLibrary(libraryFileName ? libraryFileName : "");
    if (!m_library)
    {
        CDebugLog::GetInstance()->ShowLog(0, "GameVideoSystem Init m_BandiModuleDLL NULL");
        return false;
    }
    m_createDecoder = Media::FindVideoDecoderFactory(m_library, Media::kVideoDecoderFactoryEntry);
    if (!m_createDecoder)
    {
        CDebugLog::GetInstance()->ShowLog(0, "GameVideoSystem Init m_pCreateBandiVideoFunc NULL");
        // A library without its factory is given back at once, so a non-null m_library always
        // comes with a usable factory and the next request can try again.
        Media::FreeVideoDecoderLibrary(m_library);
        m_library = nullptr;
        return false;
    }
    return true;
}

void GameVideoSystem::DeInit()
{
    // The clips go first because their decoders were made by the library that is freed below.
    RemoveAllVideos();
    if (m_receivers) m_receivers->RemoveReceiverEntityAll();
    m_createDecoder = nullptr;
    Media::FreeVideoDecoderLibrary(m_library);
    m_library = nullptr;
}

std::unique_ptr<VideoDecoder> GameVideoSystem::CreateVideoClip()
{
    // A world's end unloads the library, so it may have to be loaded again here; if that fails,
    // m_createDecoder is still null and the next line gives up before any playing clip is removed.
    if (!m_library) Init(Media::kVideoDecoderLibraryFile);
    if (!m_createDecoder) return nullptr;
    RemoveAllVideos();
    // The library takes the reader's first reference and lets it go with the decoder.
    auto* reader = new VideoFileReader;
    // This second reference keeps the reader valid for the length of the factory call and is
    // dropped right after it, whether the call succeeded or not.
    reader->AddRef();
    VideoDecoder* decoder = nullptr;
    const int32_t result = m_createDecoder(Media::kVideoDecoderVersion, &decoder, reader, 0);
    reader->Release();
    if (result != 0 || !decoder)
    {
        CDebugLog::GetInstance()->ShowLog(0, " GameVideoSystem CreateBandiVideoClip m_pCreateBandiVideoFunc NULL");
        return nullptr;
    }
    return std::unique_ptr<VideoDecoder>(decoder);
}

void GameVideoSystem::GetVideoSize(const std::string& path, int32_t& width, int32_t& height)
{
    std::unique_ptr<VideoDecoder> decoder = CreateVideoClip();
    // Opening is enough to read the size; the decoder is never listed and is destroyed on return.
    if (!decoder || decoder->Open(path) != 0) return;
    width = decoder->GetWidth();
    height = decoder->GetHeight();
}

void GameVideoSystem::CreateReceiverManager()
{
    if (!m_receivers) m_receivers = std::make_unique<VideoReceiverManager>();
}

void GameVideoSystem::DestroyReceiverManager()
{
    m_receivers.reset();
}

GameVideo* GameVideoSystem::AddVideo(std::unique_ptr<GameVideo> video)
{
    // RemoveVideo finds a clip by this id, so it has to be set before the clip is listed.
    video->m_id = static_cast<int32_t>(video->GetSerial());
    m_videos.push_back(std::move(video));
    return m_videos.back().get();
}

GameVideo* GameVideoSystem::CreateScreenVideo(const std::string& path, const OS::Rect& rect, bool loop)
{
    if (!m_library) Init(Media::kVideoDecoderLibraryFile);
    // Asking twice works as a switch: the first request for a path and rectangle starts the clip,
    // the second removes it and returns null, the third starts it again.
    if (GameVideo* playing = FindVideo(path, rect))
    {
        RemoveVideo(playing);
        return nullptr;
    }
    auto video = std::make_unique<GameVideo>();
    // CreateVideoClip empties the list before this clip is opened, so a clip that then fails to
    // open still leaves the earlier ones removed.
    if (!video->OpenToScreen(CreateVideoClip(), path, rect, loop)) return nullptr;
    return AddVideo(std::move(video));
}

GameVideo* GameVideoSystem::CreateTextureVideo(const std::string& path, const OS::Rect& rect, bool loop)
{
    if (GameVideo* playing = FindVideo(path, rect))
    {
        RemoveVideo(playing);
        return nullptr;
    }
    auto video = std::make_unique<GameVideo>();
    if (!video->OpenToTexture(CreateVideoClip(), path, rect, loop)) return nullptr;
    return AddVideo(std::move(video));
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

bool GameVideoSystem::IsVideoEnded(uint32_t serial) const
{
    if (serial == 0) return false;
    const GameVideo* video = FindVideoBySerial(serial);
    return !video || video->IsEnded();
}

void GameVideoSystem::RemoveVideo(const GameVideo* video)
{
    if (!video) return;
    const auto found = std::find_if(m_videos.begin(), m_videos.end(),
                                    [video](const auto& listed) { return listed->m_id == video->m_id; });
    // Erasing destroys the clip, so the caller's pointer must not be used afterwards.
    if (found != m_videos.end()) m_videos.erase(found);
}

void GameVideoSystem::RemoveAllVideos()
{
    m_videos.clear();
}
