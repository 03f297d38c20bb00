#pragma once
// Dialog type 11 of the in-game panel (movie "cinamatalk"): the program's side of the cinematic talks. It loads
// and starts the plug-in's group-talk objects (the talk a script loads, and the common talk of the mazes) and
// asks them to play; the conversation itself is the plug-in's.
#include <cstdint>
#include <memory>
#include <string>

#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"
#include "Platform/Engine/VisCallback.h"

class VGroupTalkObject;
class VScaleformCall_cl;
class VScaleformValue;

class CinemaTalkDialog_cl : public UIObjectOf<CinemaTalkDialog_cl, QuillmarshDialogBase_cl>,
                            public IVisCallbackHandler_cl
{
public:
    static constexpr int32_t kDialogType = 11;
    static constexpr DialogSlot kSlot{{u"cinamatalk"}, {"onLoadCinemaTalk"}, 0, DialogSlot::kWithContainer};
    // The movie hands over its clip through its load callback of the same name.
    static constexpr const char* kRootClip = "onLoadCinemaTalk";
    static constexpr const char* kLoadCallback = "onLoadCinemaTalk";

    CinemaTalkDialog_cl();
    ~CinemaTalkDialog_cl() override;
    static constexpr const char* kClassName = "CinemaTalkDialog_cl";
    // Listens for the plug-in's request to stop the talks (a cut-scene starts) and for the end of each talk while
    // the dialog lives in the panel.
    void Initialize() override;
    void Deinitialize() override;
    void OnHandleCallback(IVisCallbackDataObject_cl* data) override;
    void OnValueRegistered(const char* name) override;

    // Replaces the scripted talk with the named file, for the local player's class where the class's own file
    // exists, and starts it.
    void LoadCinemaTalk(const std::string& fileName);
    // Plays that talk (or a random talk of that group) of the scripted talk; nothing while none is loaded.
    void Play(int32_t talkId);
    void RamdomPlay(int32_t groupId);
    // The common talk of the mazes, loaded once, and a random talk of it.
    void LoadCommonTalk(const std::string& fileName);
    void PlayCommonTalk(int32_t talkId);
    void StopTalks();
    void SetTalkVolume(float volume);
    void SetCharacterClass(int32_t classId) { m_characterClass = classId; }

    // Hands a talk to the common talk (the director's 10000 while the local player lies dead): a random talk of it.
    void NotifyGroupTalk(int32_t value) { PlayCommonTalk(value); }

    // A movie call's argument as the movie receives it (its kind: a number, text, boolean or integer).
    static VScaleformValue MovieArgument(int32_t kind, const std::string& text, const std::u16string& wideText);

    VGroupTalkObject* GetTalkObject() const { return m_talk.get(); }
    VGroupTalkObject* GetCommonTalkObject() const { return m_commonTalk.get(); }
    const std::string& GetTalkFile() const { return m_talkFile; }
    bool IsTalkStarted() const { return m_talkStarted; }
    int32_t GetCharacterClass() const { return m_characterClass; }

private:
    void PlayTalk(VGroupTalkObject& talk, int32_t id, bool random);
    // A cut-scene starts: a talk of a server operation ends for the server and the main script; the talk
    // objects stop but stay loaded.
    void StopForCutScene();
    // The plug-in's movie call on the variable it names; a call with arguments opens the dialog first.
    void RunMovieCall(const VScaleformCall_cl& call);

    std::unique_ptr<VGroupTalkObject> m_talk;
    std::unique_ptr<VGroupTalkObject> m_commonTalk;
    std::string m_talkFile;
    bool m_talkStarted = false;
    int32_t m_characterClass = 1;
};
