// The per-frame copies of the video and web surfaces: a 1920 x 1080 video picture decoded into the frame buffer
// and uploaded into its texture each time a new picture is due, and a 1016 x 659 web page (the cash shop's
// size) copied into its texture every frame.
#include "GameClient/System/GameWebView.h"
#include "GameClient/System/GameWebViewManager.h"
#include "Platform/Engine/VTextureObject.h"
#include "Platform/Engine/VisCallbackManager.h"
#include "Platform/Engine/VisFile.h"
#include "Platform/Media/VideoDecoder.h"
#include "Platform/OS/Testing.h"
#include "Platform/UIRuntime/VScaleformValue.h"
#include "tests/Support/TempDir.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace
{
constexpr int32_t kVideoWidth = 1920;
constexpr int32_t kVideoHeight = 1080;

void BM_VideoFrameCopyAndUpload(benchmark::State& state)
{
    Testing::TempDir root;
    root.Write("Movie/Full.avi", "duration 3600\nsize 1920 1080\n");
    Vision::File.AddDataDirectory(root.Path());
    OS::Testing::SetTickCount(1000);
    VideoDecoder decoder;
    decoder.Open("\\Movie\\Full.avi");
    decoder.Play();
    VSmartPtr<VTextureObject> texture(new VTextureObject("VideoTexture", kVideoWidth, kVideoHeight, 0));
    std::vector<uint8_t> frame(static_cast<size_t>(kVideoWidth) * kVideoHeight * 4);
    for (auto _ : state)
    {
        OS::Testing::AdvanceTickCount(1000 / VideoDecoder::kFramesPerSecond + 1);
        if (decoder.IsNewFrameReady() &&
            decoder.GetFrame(frame.data(), static_cast<uint32_t>(frame.size()), kVideoWidth * 4))
            texture->UpdateRect(frame.data(), kVideoWidth * 4);
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["uploads"] = texture->GetUploadCount();
    Vision::File.RemoveDataDirectory(root.Path());
    OS::Testing::UseSystemClocks();
}
BENCHMARK(BM_VideoFrameCopyAndUpload);

void BM_WebTextureCopyPerFrame(benchmark::State& state)
{
    GameWebViewManager manager;
    const int32_t id = manager.CreateScaleformWebView(VScaleformValue(), "webcashshop_preview", 0, 0, 1016, 659);
    manager.LoadURL(id, "https://shop.example/");
    IVisCallbackDataObject_cl frame(&Vision::Callbacks.OnUpdateSceneBegin);
    for (auto _ : state)
        Vision::Callbacks.OnUpdateSceneBegin.TriggerCallbacks(&frame);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_WebTextureCopyPerFrame);
} // namespace
