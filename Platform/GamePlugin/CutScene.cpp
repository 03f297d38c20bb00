/*
 * Reads a line-based cut-scene text and plays its timed events back as plug-in callbacks. Load
 * fetches the text and Parse turns it into settings and a list of events sorted by time. OnEvent
 * sets the play state, and OnUpdate moves the clock while that state is play, raising the events
 * that have come due. The clock and the index of the next event belong together: both go back to
 * the start at the same time.
 */
#include "Platform/GamePlugin/CutScene.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "Platform/Engine/VisFile.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/GamePlugin/GamePlugInCallbacks.h"

namespace
{
// The fallback is for a missing word only; a word that does not start with a number reads as 0.
float Number(const std::vector<std::string>& words, size_t index, float fallback = 0.0f)
{
    return index < words.size() ? std::strtof(words[index].c_str(), nullptr) : fallback;
}

// The pointer leads into the event's own string, so it is valid only as long as that word list is
// unchanged.
const char* WordOrNull(const std::vector<std::string>& words, size_t index)
{
    return index < words.size() ? words[index].c_str() : nullptr;
}

// Clamped before the cast, because converting a float outside the byte's range is undefined: 300
// becomes 255 and -5 becomes 0. Fractions are cut off, so 0.7 is 0.
uint8_t Byte(const std::vector<std::string>& words, size_t index, float fallback = 0.0f)
{
    return static_cast<uint8_t>(std::clamp(Number(words, index, fallback), 0.0f, 255.0f));
}

VisCallback_cl& Callback(int32_t index)
{
    return VGamePlugInCallbackManager::GetInstance().GetCallback(index);
}
} // namespace

bool CutScene::Load(const char* fileName)
{
    m_fileName = fileName ? fileName : "";
    std::string text;
    if (m_fileName.empty() || !Vision::File.ReadText(m_fileName, text))
    {
        CDebugLog::GetInstance()->ShowLog(0, "CutScene::Load>> file not found (%s)", m_fileName.c_str());
        return false;
    }
    if (Parse(text)) return true;
    CDebugLog::GetInstance()->ShowLog(0, "CutScene::Load>> damaged file (%s)", m_fileName.c_str());
    // What was read before the damage is not kept: the cut is empty and lasts nothing.
    const std::string kept = m_fileName;
    *this = CutScene{};
    // The reset cleared the name as well, so it is put back for GetCutSceneFileName.
    m_fileName = kept;
    return false;
}

bool CutScene::XMLFileLoad(const char* fileName)
{
    return Load(fileName);
}

bool CutScene::Parse(const std::string& text)
{
    // The reset covers every member, including the player, the play event and the preload mark, so
    // these have to be set after loading. Only the file name is carried over.
    const std::string fileName = m_fileName;
    *this = CutScene{};
    m_fileName = fileName;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
    {
        // Everything from the first # on is dropped, so no word can contain that sign. Lines left
        // blank are skipped.
        if (const size_t comment = line.find('#'); comment != std::string::npos) line.resize(comment);
        std::istringstream words(line);
        std::string keyword;
        if (!(words >> keyword)) continue;
        std::vector<std::string> rest;
        for (std::string word; words >> word;)
            rest.push_back(word);
        // A known keyword with the wrong number of words falls through to the final else and fails
        // the whole file, just as an unknown keyword does.
        if (keyword == "duration" && rest.size() == 1)
            m_duration = Number(rest, 0);
        else if (keyword == "skip" && rest.size() == 1)
            m_skip = Number(rest, 0) != 0.0f;
        else if (keyword == "camera" && !rest.empty())
        {
            m_cameraType = static_cast<int32_t>(Number(rest, 0));
            // A dash stands for no path, so that a target can still follow: "camera 2 - Boss"
            // gives type 2, an empty path and the target Boss.
            m_cameraPath = rest.size() > 1 && rest[1] != "-" ? rest[1] : "";
            m_cameraTarget = rest.size() > 2 ? rest[2] : "";
        }
        else if (keyword == "clip" && rest.size() == 1)
            m_clipTypes.push_back(static_cast<int32_t>(Number(rest, 0)));
        else if (keyword == "at" && rest.size() >= 2)
            m_events.push_back({Number(rest, 0), rest[1], std::vector<std::string>(rest.begin() + 2, rest.end())});
        else
            return false;
    }
    // RaiseDueEvents stops at the first event that is not yet due, so the list must be in time
    // order. The stable sort keeps events of equal time in the order of the file.
    std::stable_sort(m_events.begin(), m_events.end(), [](const Event& a, const Event& b) { return a.time < b.time; });
    return true;
}

void CutScene::PreLoad(const char*)
{
    m_preloaded = true;
}

bool CutScene::IsExistenceClipType(int32_t type) const
{
    return std::find(m_clipTypes.begin(), m_clipTypes.end(), type) != m_clipTypes.end();
}

void CutScene::OnEvent(int32_t event, void*)
{
    m_event = event;
    // Play after a pause goes on from where it stood; only a cut that has run out starts over.
    // With a duration of 5, play at time 3 continues at 3, while play at 5.1 begins at 0 with all
    // events due again.
    if (event == kPrepare || (event == kPlay && m_time >= m_duration)) m_time = 0.0f, m_nextEvent = 0;
}

bool CutScene::OnUpdate(float dt)
{
    switch (m_event)
    {
    case kPrepare:
        m_event = kReady;
        return true;
    case kPlay:
        m_time += dt;
        // Raised before the end is tested, so the last step still delivers its events: at 4.9 of 5
        // seconds a step of 0.2 raises an event set at 5.0 and then returns false.
        RaiseDueEvents();
        return m_time < m_duration;
    case kStop:
        return false;
    // Ready, pause and any other state keep the cut alive without moving the clock.
    default:
        return true;
    }
}

void CutScene::RaiseDueEvents()
{
    // One long step can raise several events. The index moves on before Raise runs, so a handler
    // that gets back here does not raise the same event twice.
    while (m_nextEvent < m_events.size() && m_events[m_nextEvent].time <= m_time)
        Raise(m_events[m_nextEvent++]);
}

// Parse accepts any kind of event; one not listed here raises nothing. The words are those after
// the kind: "at 2.5 fade 1 0.5 0 0 0" arrives as kind 1, duration 0.5 and colour 0, 0, 0, whose
// missing fourth component becomes 255.
void CutScene::Raise(const Event& event)
{
    const std::vector<std::string>& w = event.words;
    if (event.kind == "fade")
    {
        VScreenFadeSeqObject_cl data(&Callback(GamePlugInCallback::kScreenFade));
        data.m_iKind = static_cast<int32_t>(Number(w, 0));
        data.m_fDuration = Number(w, 1);
        data.m_Color = VColorRef(Byte(w, 2), Byte(w, 3), Byte(w, 4), Byte(w, 5, 255.0f));
        data.m_bFlag = Byte(w, 6);
        data.m_pSender->TriggerCallbacks(&data);
    }
    else if (event.kind == "script")
    {
        VScriptFunctionDataObject_cl data(&Callback(GamePlugInCallback::kScriptFunction));
        data.m_szFunction = WordOrNull(w, 0);
        // Word 0 is the function, so argument i is word i + 1; arguments not given are null.
        for (size_t i = 0; i < 4; ++i)
            data.m_szArgs[i] = WordOrNull(w, i + 1);
        data.m_pSender->TriggerCallbacks(&data);
    }
    else if (event.kind == "mute")
    {
        VMuteBgmDataObject_cl data(&Callback(GamePlugInCallback::kMuteBgm));
        data.m_bMute = Byte(w, 0);
        data.m_pSender->TriggerCallbacks(&data);
    }
    else if (event.kind == "double")
    {
        VPlayerDoubleDataObject_cl data(&Callback(GamePlugInCallback::kPlayerDouble));
        data.m_bShow = Byte(w, 0);
        data.m_sAnimation = WordOrNull(w, 1) ? w[1] : "";
        // A dash leaves the anchor key empty while the offset and yaw words keep their places.
        data.m_sAnchorKey = WordOrNull(w, 2) && w[2] != "-" ? w[2] : "";
        data.m_vOffset = hkvVec3(Number(w, 3), Number(w, 4), Number(w, 5));
        data.m_fYaw = Number(w, 6);
        data.m_pSender->TriggerCallbacks(&data);
    }
    else if (event.kind == "preload")
        Callback(GamePlugInCallback::kPreloadCut).TriggerCallbacks();
    else if (event.kind == "video")
    {
        VGamePlugInNameDataObject data(&Callback(GamePlugInCallback::kVideoPlay));
        data.m_szName = WordOrNull(w, 0);
        data.m_pSender->TriggerCallbacks(&data);
    }
    else if (event.kind == "videoend")
        Callback(GamePlugInCallback::kVideoEnd).TriggerCallbacks();
    else if (event.kind == "sound")
    {
        VGamePlugInSoundDataObject data(&Callback(GamePlugInCallback::kPlaySound));
        data.m_szProject = WordOrNull(w, 0);
        data.m_szEvent = WordOrNull(w, 1);
        data.m_vPosition = hkvVec3(Number(w, 2), Number(w, 3), Number(w, 4));
        data.m_bVoice = Byte(w, 5);
        data.m_pSender->TriggerCallbacks(&data);
    }
}
