// Camera-animation files read back from the bytes the exporter's layouts give, and sampled at set times.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "GameClient/Camera/MaxCamera.h"
#include "GameClient/Camera/MaxCameraAnimation.h"
#include "Platform/Engine/VChunkFile.h"
#include "Platform/Engine/VisFile.h"
#include "tests/Support/TempDir.h"
#include "tests/Support/VectorExpect.h"
#include "tools/CameraData/CameraFileWriter.h"

namespace
{
using CameraData::CameraSource;
using CameraData::FileSource;
using CameraData::FrameSource;

class CameraAnimationFileTest : public testing::Test
{
protected:
    void SetUp() override { Vision::File.AddDataDirectory(root.Path()); }
    void TearDown() override { Vision::File.RemoveDataDirectory(root.Path()); }

    void Write(const std::string& name, const std::vector<uint8_t>& bytes)
    {
        root.Write(name, std::string(bytes.begin(), bytes.end()));
    }
    // The file loaded from the bytes; `loaded` tells whether Load succeeded.
    MaxCameraAnimation Load(const std::vector<uint8_t>& bytes, bool& loaded)
    {
        // The same name is written again on each call, so a test that loads several files always
        // reads the latest bytes.
        Write("a.CAM", bytes);
        MaxCameraAnimation animation(nullptr, 0, "a.CAM", "a.CAM");
        loaded = animation.Load();
        return animation;
    }
    MaxCameraAnimation LoadOk(const FileSource& source)
    {
        bool loaded = false;
        MaxCameraAnimation animation = Load(CameraData::WriteCameraFile(source), loaded);
        EXPECT_TRUE(loaded);
        return animation;
    }

    Testing::TempDir root;
};

using Testing::ExpectNear;

// The field of view is given in radians, as the files store it. The loaded animation holds
// degrees.
FrameSource Key(float time, const hkvVec3& eye, const hkvVec3& target = hkvVec3(), float fov = 1.57f)
{
    return FrameSource{time, fov, eye, target};
}

// One camera of two keys: eye from (0, 0, 0) at `from` to (100, 0, 0) at `to`.
FileSource TwoKeys(int32_t version, float from, float to, float length)
{
    FileSource source;
    source.version = version;
    // This is the length of the whole animation. A camera has a length of its own, which is not
    // set here.
    source.length = length;
    CameraSource camera;
    camera.frames = {Key(from, hkvVec3(0, 0, 0)), Key(to, hkvVec3(100, 0, 0))};
    source.cameras.push_back(camera);
    return source;
}

TEST_F(CameraAnimationFileTest, ATransformFrameLooksAlongMinusItsViewingAxisTwoHundredUnitsAhead)
{
    // Written by hand: the frame's four rows as the exporter stores them.
    VChunkFile file;
    file.BeginWriting();
    file.StartChunk(1);
    // The version and the number of cameras, followed by the animation's length.
    for (int32_t value : {MaxCamera::kVersionTransform, 1})
        file.WriteInt(value);
    file.WriteFloat(1.0f);
    file.WriteInt(0); // name length
    file.WriteDWord(0);
    file.WriteFloat(0.0f);
    file.WriteFloat(1.0f);
    file.WriteInt(7); // any camera kind in files of this version
    for (float value : {1.57f, 0.001f, 5000.0f})
        file.WriteFloat(value);
    file.WriteInt(1);
    // The key time and field of view come first, then four rows of three. The second row (0, 0, 1)
    // becomes the up direction, the third (0, -1, 0) is the viewing axis and the last is the eye.
    // The target is the eye minus 200 times the axis: (10, 20 + 200, 30).
    for (float value : {0.5f, 1.57f, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, -1.0f, 0.0f, 10.0f, 20.0f, 30.0f})
        file.WriteFloat(value);
    file.EndChunk();
    bool loaded = false;
    const MaxCameraAnimation animation = Load(file.GetBytes(), loaded);
    ASSERT_TRUE(loaded);
    ASSERT_EQ(animation.m_pCameras.size(), 1u);
    const MaxCamera& camera = animation.m_pCameras[0];
    ASSERT_EQ(camera.m_pFrames.size(), 1u);
    const MaxCameraAnimationFrame& frame = camera.m_pFrames[0];
    EXPECT_EQ(frame.m_vEyePos, hkvVec3(10, 20, 30));
    EXPECT_EQ(frame.m_vTargetPos, hkvVec3(10, 220, 30));
    EXPECT_EQ(frame.m_vUpDir, hkvVec3(0, 0, 1));
    // An exact conversion of 1.57 gives about 89.954 and would miss this tolerance, so the loader
    // has to map 1.57 to 90 itself.
    EXPECT_NEAR(frame.m_fFov, 90.0f, 1e-4f) << "1.57 radians are 90 degrees";
    EXPECT_NEAR(camera.m_fFov, 90.0f, 1e-4f);
    EXPECT_FLOAT_EQ(camera.m_fNearClip, 0.01f) << "raised to the smallest near clip";
    EXPECT_EQ(camera.m_bLegacyUp, 0);
    EXPECT_FLOAT_EQ(camera.m_fLength, 0.5f) << "the largest key time";
}

TEST_F(CameraAnimationFileTest, EachVersionReadsItsOwnFieldsAndLength)
{
    struct Case
    {
        const char* name;
        int32_t version;
        bool singleCamera;
        float expectedLength;
        int32_t legacyUp;
    };
    const Case kCases[] = {
        {"single-camera layout: the length field after the frame count", 0x20130507, true, 7.0f, 1},
        {"between the layouts: neither read nor computed", 0x20130603, true, 0.0f, 1},
        {"range fields: the largest key time", 0x20130604, false, 3.0f, 1},
        {"transform frames", 0x20150423, false, 3.0f, 0},
    };
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.name);
        // The three possible sources of a length get different numbers: 9 for the animation, 7 for
        // the camera's own field and 3 for the largest key time. The loaded value therefore tells
        // which one was used.
        FileSource source = TwoKeys(c.version, 1.0f, 3.0f, 9.0f);
        source.singleCamera = c.singleCamera;
        source.cameras[0].length = 7.0f;
        bool loaded = false;
        const MaxCameraAnimation animation = Load(CameraData::WriteCameraFile(source), loaded);
        ASSERT_TRUE(loaded);
        ASSERT_EQ(animation.m_pCameras.size(), 1u);
        EXPECT_FLOAT_EQ(animation.m_pCameras[0].m_fLength, c.expectedLength);
        EXPECT_EQ(animation.m_pCameras[0].m_bLegacyUp, c.legacyUp);
        // In the single-camera layout the animation's length equals its camera's. The other layout
        // carries its own 9, whatever the camera's length is.
        EXPECT_FLOAT_EQ(animation.m_fLength, c.singleCamera ? c.expectedLength : 9.0f);
    }
}

TEST_F(CameraAnimationFileTest, BadFilesDoNotLoad)
{
    // Each source below starts from a plain two-key file and is spoiled in one respect, so a
    // refusal has one cause.
    FileSource wrongKind = TwoKeys(0x20130604, 0.0f, 1.0f, 1.0f);
    wrongKind.cameras[0].kind = 2;
    FileSource noCameras = TwoKeys(0x20150423, 0.0f, 1.0f, 1.0f);
    noCameras.cameras.clear();
    std::vector<uint8_t> cut = CameraData::WriteCameraFile(TwoKeys(0x20150423, 0.0f, 1.0f, 1.0f));
    cut.resize(cut.size() - 20);
    // A frame count far beyond what the chunk holds is not believed (nothing is allocated for it).
    std::vector<uint8_t> hugeCount = CameraData::WriteCameraFile(TwoKeys(0x20150423, 0.0f, 1.0f, 1.0f));
    // Steps over the chunk header, the version, camera count and length, the name's length and its
    // six bytes, the flags and range, the kind, and the view and clip values: 58 bytes in all. A
    // change to the layout or to the default name moves this offset. The four bytes set there make
    // a count of 0x7F7F7F7F.
    const size_t countAt = 8 + 12 + 4 + 6 + 12 + 4 + 12;
    for (size_t i = 0; i < 4; ++i)
        hugeCount[countAt + i] = 0x7f;
    const struct
    {
        const char* name;
        std::vector<uint8_t> bytes;
    } kCases[] = {
        {"a camera kind other than 1 in an old file", CameraData::WriteCameraFile(wrongKind)},
        {"no cameras", CameraData::WriteCameraFile(noCameras)},
        {"a multi-camera file older than the range fields",
         CameraData::WriteCameraFile(TwoKeys(0x20130603, 0.0f, 1.0f, 1.0f))},
        {"cut short", cut},
        {"a damaged frame count", hugeCount},
        {"no chunk", {1, 2, 3}},
    };
    for (const auto& c : kCases)
    {
        SCOPED_TRACE(c.name);
        bool loaded = true;
        Load(c.bytes, loaded);
        EXPECT_FALSE(loaded);
    }
    MaxCameraAnimation missing(nullptr, 0, "none.CAM", "none.CAM");
    EXPECT_FALSE(missing.Load());
}

TEST_F(CameraAnimationFileTest, SegmentsStartAtTheirKeyAndEndBeforeTheRangeEnd)
{
    FileSource source = TwoKeys(0x20150423, 0.0f, 4.0f, 4.0f);
    source.cameras[0].flags = MaxCamera::MAXCAMERA_CLIP_RANGE;
    source.cameras[0].rangeStart = 1.0f;
    source.cameras[0].rangeEnd = 3.0f;
    // Inserted between the other two, because segments are formed from neighbouring keys and the
    // times have to stay in order. The keys are now at 0, 2 and 4.
    source.cameras[0].frames.insert(source.cameras[0].frames.begin() + 1, Key(2.0f, hkvVec3(50, 0, 0)));
    MaxCameraAnimation animation = LoadOk(source);
    MaxCamera& camera = animation.m_pCameras.at(0);
    const struct
    {
        float time;
        bool found;
        int32_t key;
    } kForward[] = {{0.5f, false, 0}, {1.0f, true, 0}, {2.0f, true, 1}, {2.9f, true, 1}, {3.0f, false, 0}};
    // 0.5 lies between keys 0 and 1 but before the range's start of 1, so it is not found. At 2.0
    // the later segment answers, and 3.0 is already outside because the range's end is exclusive.
    for (const auto& c : kForward)
    {
        SCOPED_TRACE(c.time);
        int32_t key = -1;
        EXPECT_EQ(camera.FindSegment(c.time, key), c.found);
        // On failure the output must keep its old value, here the -1 set before the call.
        EXPECT_EQ(key, c.found ? c.key : -1);
    }
    // Backwards the time counts from the camera's end and the segment is named by its later key.
    camera.SetReverse(true);
    int32_t key = -1;
    ASSERT_TRUE(camera.FindSegment(1.5f, key)); // 4 - 1.5 = 2.5
    EXPECT_EQ(key, 2);
}

TEST_F(CameraAnimationFileTest, SamplingInterpolatesExtrapolatesAndEndsOnTheLastTrack)
{
    // Two cameras: the first answers [0, 2), the second [2, 4) and ends last.
    FileSource source;
    source.length = 4.0f;
    CameraSource first;
    first.flags = MaxCamera::MAXCAMERA_CLIP_RANGE;
    first.rangeEnd = 2.0f;
    first.frames = {Key(0.5f, hkvVec3(0, 0, 0)), Key(1.5f, hkvVec3(100, 0, 0), hkvVec3(0, 0, 10))};
    // Copies the clip flag along with the rest, so the second camera is limited to its range as
    // well.
    CameraSource second = first;
    second.rangeStart = 2.0f;
    second.rangeEnd = 4.0f;
    second.nearClip = 3.0f;
    second.frames = {Key(2.0f, hkvVec3(0, 500, 0)), Key(4.0f, hkvVec3(0, 700, 0))};
    source.cameras = {first, second};
    MaxCameraAnimation animation = LoadOk(source);
    animation.Rewind(0.0f, false);

    // At 1 s, halfway between the keys at 0.5 and 1.5, both the eye and the target are halfway
    // too.
    ASSERT_TRUE(animation.Advance(1.0f));
    ExpectNear(animation.GetPose().eye, hkvVec3(50, 0, 0));
    ExpectNear(animation.GetPose().target, hkvVec3(0, 0, 5));
    // Advance takes a step, not a time: 1 + 2 = 3 s, halfway from 500 to 700.
    ASSERT_TRUE(animation.Advance(2.0f)); // 3 s: the second camera
    ExpectNear(animation.GetPose().eye, hkvVec3(0, 600, 0));
    EXPECT_FLOAT_EQ(animation.GetPose().nearClip, 3.0f);

    // Before the first key nothing answers: the first camera's first two keys are extrapolated.
    animation.Rewind(0.0f, false);
    // Time 0 is half a key distance before the first key, (0 - 0.5) / (1.5 - 0.5) = -0.5, which
    // puts the eye at -50.
    ASSERT_TRUE(animation.Advance(0.0f));
    ExpectNear(animation.GetPose().eye, hkvVec3(-50, 0, 0));
    ExpectNear(animation.GetPose().up, hkvVec3(0, 0, 1));

    // Reaching the length ends with the last pose of the camera that ends last.
    EXPECT_FALSE(animation.Advance(10.0f));
    ExpectNear(animation.GetPose().eye, hkvVec3(0, 700, 0));
}

TEST_F(CameraAnimationFileTest, TwoKeysAtOneTimeHoldTheFirstInsteadOfDividingByZero)
{
    // Both keys lie at 1 s and the sample at 0.5 s comes before them, so extrapolation would
    // divide by 1 - 1 = 0. The first key's pose is expected, and a field of view that is still a
    // number.
    MaxCameraAnimation animation = LoadOk(TwoKeys(0x20150423, 1.0f, 1.0f, 2.0f));
    animation.Rewind(0.0f, false);
    ASSERT_TRUE(animation.Advance(0.5f));
    EXPECT_EQ(animation.GetPose().eye, hkvVec3(0, 0, 0));
    EXPECT_FALSE(std::isnan(animation.GetPose().fov));
}
} // namespace
