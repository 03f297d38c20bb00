// A player running a personal shop is shown as a stall: a vending machine stands in its place with the shop's
// title on its plate while the player fades out; closing the shop fades the player back in and keeps the stall
// for the next opening.
#include "GameClient/GameObject/Player/CPlayer.h"

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/World/CPersonalShopObject.h"
#include "GameClient/GameObject/Character/MotionType.h"
#include "GameClient/GameObject/ObjectIdentity.h"
#include "GameClient/Manager/CParty.h"
#include "GameClient/Table/Records/AchievementToCharacterRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/InGame/HeadUpDisplay_cl.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "Platform/OS/TextConvert.h"

namespace
{
constexpr const char* kStallModel = "World\\Models\\Rorevuvir\\F001\\HF_CokeMACHINE";
constexpr uint16_t kStallNameText = 3051;
constexpr uint16_t kPreparingText = 3072;
constexpr float kCrossFadeSeconds = 0.1f;
constexpr int32_t kFadeStall = 5;
constexpr float kPlateRaise = 60.0f;
constexpr int32_t kRelationOwn = 0;
constexpr int32_t kRelationOther = 1;
constexpr int32_t kRelationParty = 2;
} // namespace

CMoverEx* CPlayer::GetShopStall() const
{
    const CObjectMng* objects = CObjectMng::GetInstance();
    return m_shopStall.HasStall() && objects ? objects->GetPersonalShopObject(GetID()) : nullptr;
}

// The received shop block; a stall that starts selling (state 2) shows at once, one that sells already stays as
// it stands (a new title, the state told again).
void CPlayer::SetPersonalShopInfo(uint8_t state, const std::u16string& title)
{
    const bool wasSelling = m_shopStall.IsPersonalShopSelling();
    m_shopStall.SetInfo(state, title);
    if (state == PlayerShopStall::kSelling && !wasSelling) ShowAsShopStall(1);
}

// Mode 1 shows the stall in the player's place (made once, kept when the shop closes); any other mode the
// player again. Both cross-fade over 0.1 s.
void CPlayer::ShowAsShopStall(int32_t mode)
{
    StopMoving();
    ChangeMotion(eMotion_Stand, 1, 1);
    if (!GetShopStall())
        CreateShopStallObject(GetPosition(), kStallModel, FormatUIString(kStallNameText, {GetNameW()}));
    CMoverEx* stall = GetShopStall();
    const bool showStall = mode == 1;
    if (stall)
        stall->Fade().SetAlphaFade(showStall ? 0.0f : 1.0f, showStall ? 1.0f : 0.0f, kCrossFadeSeconds, kFadeStall);
    Fade().SetAlphaFade(showStall ? 1.0f : 0.0f, showStall ? 0.0f : 1.0f, kCrossFadeSeconds, kFadeStall);
    if (stall)
    {
        stall->SetPosition(GetPosition());
        stall->Identity().SetLocalControl(0);
        stall->SetCollisionEnable(1);
        stall->SetNation(GetNation());
        stall->SetYaw(Turn().GetDestYaw());
    }
    if (showStall)
    {
        UpdateShopStallPlate();
        return;
    }
    SetTitle(m_namePlate.GetTitleId(), m_namePlate.GetSecondTitle());
    UpdateNameTag();
}

void CPlayer::CreateShopStallObject(const hkvVec3& position, const char* model, const std::u16string& name)
{
    CObjectMng* objects = CObjectMng::GetInstance();
    if (GetShopStall() || !objects) return;
    CPersonalShopObject* stall =
        objects->CreatePersonalShopObject(position, GetID(), 0, model, OS::Utf16ToUtf8(name).c_str());
    if (!stall) return;
    stall->Identity().SetLocalControl(0);
    stall->SetCollisionEnable(1);
    stall->SetNation(GetNation());
    stall->SetYaw(Turn().GetDestYaw());
    if (GetInGamePanel())
        if (HeadUpDisplay_cl* hud = FindDialog<HeadUpDisplay_cl>())
        {
            // The stall's title fills the plate later.
            const float height =
                static_cast<float>(m_pCharacterInfo ? m_pCharacterInfo->overheadHeight : 0) + kPlateRaise;
            if (hud->CreateCharacterHeadUpDisplay(GetID(), stall, height))
                hud->SetCharacterStatInfo(GetID(), u"", u"", u"", u"", u"", u"", kRelationOwn, u"");
        }
    m_shopStall.MarkStallMade();
}

// The stall's plate: the shop title while selling, UI text 3072 while preparing; otherwise the title goes.
void CPlayer::UpdateShopStallPlate()
{
    HeadUpDisplay_cl* hud = FindDialog<HeadUpDisplay_cl>();
    if (!hud || !hud->FindCharacterHeadUpDisplay(GetID())) return;
    if (!m_shopStall.ShowsPlate())
    {
        m_shopStall.ForgetTitle();
        return;
    }
    const std::u16string preparing = GetUIString(kPreparingText);
    if (m_shopStall.GetState() == PlayerShopStall::kPreparing && preparing.empty()) return;
    const CMoverEx* stall = GetShopStall();
    const int32_t relation = IsLocalPlayer()                                             ? kRelationOwn
                             : CParty::GetInstance().IsPartyMember(GetID(), kNoObjectID) ? kRelationParty
                                                                                         : kRelationOther;
    hud->SetCharacterStatInfo(GetID(), u"", u"", u"", u"",
                              m_shopStall.IsPersonalShopSelling() ? m_shopStall.GetTitle() : preparing,
                              stall ? OS::Utf8ToUtf16(stall->GetName()) : std::u16string(), relation, u"");
}
