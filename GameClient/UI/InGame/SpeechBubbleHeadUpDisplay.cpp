/*
 * Holds the latest speech lines of one entity and shows them over it for a limited time.
 * AddSpeechLine stores the text, restarts the lifetime and requests the drawing from the shared
 * manager; Update then counts the time down and places or hides the bubble. ClearSpeech only
 * resets the state, leaving the hiding to a later Update.
 */
#include "GameClient/UI/InGame/SpeechBubbleHeadUpDisplay.h"

#include "GameClient/GameObject/Character/CMoverEx.h"
#include "GameClient/Manager/COptionManager.h"
#include "GameClient/UI/InGame/EntityHeadUpDisplayMgr.h"
#include "Platform/Engine/VisTimer.h"

namespace
{
SpeechBubbleHeadUpDisplay::SizeRecord g_speechPlateSize = {200.0f, 200.0f, 1000.0f, 5000.0f};
} // namespace

bool SpeechBubbleHeadUpDisplay::Create()
{
    return CreateRenderResources(g_speechPlateSize);
}

void SpeechBubbleHeadUpDisplay::AddSpeechLine(int32_t chatKind, int32_t speakerId, const std::u16string& text)
{
    m_Speech.chatKind = chatKind;
    m_Speech.speakerId = speakerId;
    if (m_Speech.lineCount < HeadUpSpeechRecord::kMaxLines)
    {
        m_Speech.lines[static_cast<size_t>(m_Speech.lineCount++)] = text;
    }
    else
    {
        // A full record drops its oldest line: A, B, C followed by D becomes B, C, D, and the
        // count stays as it is.
        m_Speech.lines[0] = m_Speech.lines[1];
        m_Speech.lines[1] = m_Speech.lines[2];
        m_Speech.lines[2] = text;
    }
    m_fLifetime = kLifetimeSeconds;
    m_bVisible = true;
    EntityHeadUpDisplayMgr::GetInstance().RequestSpeechDraw(static_cast<uint32_t>(m_iKey), m_byKind, &m_Speech);
    m_iChatKind = chatKind;
}

void SpeechBubbleHeadUpDisplay::ClearSpeech()
{
    m_Speech.lineCount = 0;
    m_fLifetime = 0.0f;
    m_bVisible = false;
}

bool SpeechBubbleHeadUpDisplay::Update()
{
    // Without a mesh or a camera position the lifetime does not run down either.
    if (!m_spMeshObject) return true;
    hkvVec3 eye;
    if (!CameraPosition(eye)) return true;
    if (m_fLifetime > 0.0f)
    {
        m_fLifetime -= Vision::GetTimer()->GetTimeDifference();
        if (m_fLifetime < 0.0f)
        {
            m_fLifetime = 0.0f;
            // With the count back at 0, the next speech starts at the first line instead of
            // following expired ones.
            m_Speech.lineCount = 0;
            m_bVisible = false;
        }
    }
    else
    {
        m_bVisible = false;
    }
    if (!m_bVisible || !m_pEntity)
    {
        Hide();
        return true;
    }
    // A character's bubble stands 20 units over its overhead position, wherever that is now; anything else's at the
    // bubble's own height.
    const CMoverEx* character = EntityAsCharacter();
    const hkvVec3 at = character ? character->GetOverheadPosition() + hkvVec3(0.0f, 0.0f, kAboveCharacter)
                                 : m_pEntity->GetPosition() + hkvVec3(0.0f, 0.0f, m_fHeight);
    // Hiding for distance or by option leaves m_bVisible set, so the bubble returns if the
    // condition passes within its lifetime.
    if ((at - eye).getLengthSquared() > kShowDistanceSquared ||
        !COptionManager::GetInstance().IsChatBubbleVisible(static_cast<uint32_t>(m_iKey)))
        Hide();
    else
        Show(at);
    return true;
}
