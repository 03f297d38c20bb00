// Camera-animation sampling: a file of 10 cameras taking turns on one time line, 2000 keys each, sampled frame
// by frame across the whole line (each sample scans the cameras and their keys in order); and the play of a
// file that the animation modifier has read once and serves from its cache afterwards.
#include "GameClient/Camera/CLogicCamera_cl.h"
#include "GameClient/Camera/MaxCamera.h"
#include "GameClient/Camera/MaxCameraAnimation.h"
#include "GameClient/Camera/MaxCameraAnimationModifier.h"
#include "Platform/Engine/VisFile.h"
#include "tests/Support/TempDir.h"
#include "tools/CameraData/CameraFileWriter.h"

#include <benchmark/benchmark.h>

#include <string>

namespace
{
constexpr int kCameras = 10;
constexpr int kKeys = 2000;
constexpr float kKeyStep = 0.01f;
constexpr float kCameraSpan = kKeys * kKeyStep;

// The file in a data root of its own, removed when the benchmark ends.
struct CameraFile
{
    CameraFile()
    {
        CameraData::FileSource source;
        source.length = kCameras * kCameraSpan;
        for (int c = 0; c < kCameras; ++c)
        {
            CameraData::CameraSource camera;
            camera.flags = MaxCamera::MAXCAMERA_CLIP_RANGE;
            camera.rangeStart = c * kCameraSpan;
            camera.rangeEnd = (c + 1) * kCameraSpan;
            for (int k = 0; k < kKeys; ++k)
            {
                const float time = camera.rangeStart + k * kKeyStep;
                camera.frames.push_back({time, 1.2f, hkvVec3(time, -300.0f, 200.0f), hkvVec3(time, 0.0f, 100.0f)});
            }
            source.cameras.push_back(camera);
        }
        const std::vector<uint8_t> bytes = CameraData::WriteCameraFile(source);
        root.Write("Camera/Long.CAM", std::string(bytes.begin(), bytes.end()));
        Vision::File.AddDataDirectory(root.Path());
    }
    ~CameraFile() { Vision::File.RemoveDataDirectory(root.Path()); }
    Testing::TempDir root;
};

void CameraAnimationSampling(benchmark::State& state)
{
    CameraFile file;
    MaxCameraAnimation animation(nullptr, 0, "Long.CAM", "Camera/Long.CAM");
    if (!animation.Load())
    {
        state.SkipWithError("the file did not load");
        return;
    }
    animation.Rewind(0.0f, false);
    // Frames of a 30 Hz camera, over the whole line and round again.
    constexpr float kFrame = 1.0f / 30.0f;
    for (auto _ : state)
    {
        if (!animation.Advance(kFrame)) animation.Rewind(0.0f, false);
        benchmark::DoNotOptimize(animation.GetPose().eye);
    }
}
BENCHMARK(CameraAnimationSampling);

void CachedCameraAnimationPlay(benchmark::State& state)
{
    CameraFile file;
    CLogicCamera_cl* camera = CLogicCamera_cl::CreateMainCamera();
    auto* modifier = camera->GetModifierAs<MaxCameraAnimationModifier>(CAMERA_MODIFIER_ANIMATION);
    for (auto _ : state)
        benchmark::DoNotOptimize(camera->PlayCameraAnimation("Long.CAM", hkvVec3(), 0.0f, 1.0f, 0.0f, nullptr, 0));
    if (modifier->GetCacheSize() != 1) state.SkipWithError("the file was read more than once");
    CLogicCamera_cl::RemoveMainCamera();
}
BENCHMARK(CachedCameraAnimationPlay);
} // namespace
