#pragma once
// The speech bubble over a character who chatted: the speaker's last three lines, shown for 5 s after the last
// one within 4000 units of the camera while the chat-bubble rule allows the key.
#include <string>

#include "GameClient/UI/InGame/HeadUpDisplay3D_base.h"

class SpeechBubbleHeadUpDisplay : public HeadUpDisplay3D_base
{
public:
    static constexpr float kLifetimeSeconds = 5.0f;
    // A character's bubble floats this much above its overhead point.
    static constexpr float kAboveCharacter = 20.0f;

    using HeadUpDisplay3D_base::HeadUpDisplay3D_base;

    virtual bool Create();
    bool Update() override;

    // The line joins the bubble (the oldest of three goes) and the bubble shows for 5 s.
    void AddSpeechLine(int32_t chatKind, int32_t speakerId, const std::u16string& text);
    void ClearSpeech();
    float GetLifetime() const { return m_fLifetime; }

private:
    int32_t m_iChatKind = 0;
    float m_fLifetime = 0.0f;
};
