// The gacha result's effect scene: the render target of the movie's effect picture, the mover preview that draws
// the effect object of a prize's grade into it, and the frame step that hands over to the prize once the
// object's display has ended.
#include "GameClient/UI/Gacha/GachaResultDialog_cl.h"

#include <array>
#include <string>

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/World/CGachaEffectObject.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Framework/IUISoundPlayer.h"
#include "GameClient/UI/Gacha/GachaRules.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Widgets/MoverPreviewComponent.h"
#include "Platform/Engine/VisRenderContext.h"
#include "Platform/UIRuntime/VScaleformValueArg.h"

namespace
{
struct GachaGradeEffect
{
    const char* actSound;
    const char* prefab;
};
constexpr std::array<GachaGradeEffect, GachaResultDialog_cl::kEffectGrades> kGachaGradeEffects = {{
    {"Gacha_System_Act_Silver", "Item\\Gacha\\Gacha_Silver\\Gacha_Silver"},
    {"Gacha_System_Act_Gold", "Item\\Gacha\\Gacha_Gold\\Gacha_Gold"},
    {"Gacha_System_Act_Bronze", "Item\\Gacha\\Gacha_Bronze\\Gacha_Bronze"},
}};
constexpr float kGachaEffectYaw = 45.0f;
constexpr int32_t kGachaFramedCamera = 1;
constexpr float kGachaPreviewDistance = -1.0f;
constexpr size_t kGachaObjectNameCapacity = 64;

bool IsGachaEffectGrade(int32_t grade)
{
    return grade >= 0 && grade < GachaResultDialog_cl::kEffectGrades;
}
} // namespace

void GachaResultDialog_cl::RegisterPreviewBitmap() const
{
    InGamePanel_cl* panel = GetInGamePanel();
    if (!panel || !panel->GetMovieValue(panel->GetRootClipName()).IsDisplayObject()) return;
    panel->InvokeRoot("RegisterBitmapResToDialog",
                      VScaleformValueArg{kDialogType, kPreviewTexture, kPreviewWidth, kPreviewHeight});
}

void GachaResultDialog_cl::CreatePreviewScene()
{
    InGamePanel_cl* panel = GetInGamePanel();
    if (!panel || m_preview) return;
    m_preview = std::make_unique<MoverPreviewComponent>(0, 0);
    const VisRenderContext_cl* context = VisRenderContext_cl::GetMainRenderContext();
    const float fovX = context ? context->GetFOVX() : 0.0f;
    const float fovY = context ? context->GetFOVY() : 0.0f;
    m_preview->Initialize(panel->GetMovieInstance(), kPreviewTexture, kPreviewWidth, kPreviewHeight, fovX, fovY, true);
}

void GachaResultDialog_cl::DestroyPreviewScene()
{
    m_effectObjectId = 0;
    if (!m_preview) return;
    m_preview->EndRender();
    m_preview->SetMover(nullptr, 0, kGachaPreviewDistance);
    m_preview.reset();
}

CGachaEffectObject* GachaResultDialog_cl::EffectObject() const
{
    const CObjectMng* objects = CObjectMng::GetInstance();
    return objects && m_effectObjectId != 0 ? objects->GetGachaEffectObject(m_effectObjectId) : nullptr;
}

void GachaResultDialog_cl::SetVisibleEffectScene(bool show) const
{
    InvokeRoot("SetVisibleEffectScene", VScaleformValueArg{VScaleformValue(show)});
}

// The effect of one prize. The object shown before is reset and hidden; a plain gacha shows no object, and the
// next frame goes straight to the summary.
void GachaResultDialog_cl::PlayAct(int32_t grade)
{
    if (m_preview)
    {
        if (CGachaEffectObject* previous = EffectObject())
        {
            previous->ClearDisplay();
            previous->SetVisiblePlayer(0);
        }
        m_effectObjectId = 0;
        m_preview->SetMover(nullptr, 0, kGachaPreviewDistance);
    }
    else
        CreatePreviewScene();
    if (m_gachaKind == GachaRules::kKindPlain)
    {
        m_effectPlaying = true;
        SetVisibleEffectScene(true);
        return;
    }
    if (CGachaEffectObject* effect = CreateEffectObject(grade))
    {
        m_effectObjectId = effect->GetID();
        effect->SetVisiblePlayer(1);
        if (m_preview)
        {
            m_preview->SetMover(effect, kGachaFramedCamera, kGachaPreviewDistance);
            m_preview->BeginRender();
        }
    }
    m_effectPlaying = true;
    SetVisibleEffectScene(true);
    if (!IsGachaEffectGrade(grade)) return;
    m_actSound = kGachaGradeEffects[static_cast<size_t>(grade)].actSound;
    if (IUISoundPlayer* sounds = IUISoundPlayer::Get()) sounds->PlayActSound(m_actSound, GachaRules::kActSoundMode);
}

// The object manager keeps one object per grade and hands the existing one back.
CGachaEffectObject* GachaResultDialog_cl::CreateEffectObject(int32_t grade) const
{
    CObjectMng* objects = CObjectMng::GetInstance();
    if (!IsGachaEffectGrade(grade) || !objects) return nullptr;
    const uint32_t objectId = kEffectObjectBaseId + static_cast<uint32_t>(grade);
    const std::string name = std::to_string(objectId) + "_GachaEffect";
    const std::u16string wideName(name.begin(), name.end());
    std::array<char, kGachaObjectNameCapacity> nameBuffer{};
    WideToMultiByte(nameBuffer.data(), nameBuffer.size(), wideName.c_str());
    CGachaEffectObject* effect =
        objects->CreateGachaEffectObject(hkvVec3(0.0f, 0.0f, 0.0f), objectId, 0,
                                         kGachaGradeEffects[static_cast<size_t>(grade)].prefab, nameBuffer.data());
    if (!effect) return nullptr;
    effect->Identity().SetLocalControl(0);
    effect->SetNameW(wideName.c_str());
    effect->SetYaw(kGachaEffectYaw);
    effect->SetGrade(grade);
    effect->LoadGradeEffects();
    effect->StartDisplay(CGachaEffectObject::kPhaseEnd);
    return effect;
}

// While an effect plays: the preview advances, and once the object's display has ended the prize is shown.
// Without a preview or an object the presentation goes straight to the summary.
void GachaResultDialog_cl::StepEffect(float timeDelta)
{
    if (!m_effectPlaying) return;
    CGachaEffectObject* effect = EffectObject();
    if (m_preview && effect)
    {
        m_preview->Update(timeDelta);
        if (!effect->IsFinished()) return;
        m_effectPlaying = false;
        SetVisibleEffectScene(false);
        ShowResult(m_currentResult);
        return;
    }
    m_effectPlaying = false;
    SetVisibleEffectScene(false);
    InvokeRoot("Clear");
    SetPluralResult(m_gachaKind);
}
