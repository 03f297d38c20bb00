/*
 * Reads the local player's record from the character and from its name plate, customization, shop
 * stall and permission parts, and logs it as one line. It only reads, and returns true with or
 * without a player.
 */
#include "GameClient/Console/MyCharacterAction.h"

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/Player/CPlayer.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/OS/TextConvert.h"

bool MyCharacterAction::Do(const VArgList&)
{
    const CObjectMng* objects = CObjectMng::GetInstance();
    // The manager itself may be absent, so it is tested before the player is asked for.
    const CPlayer* me = objects ? objects->GetMyPlayer() : nullptr;
    CDebugLog& log = *CDebugLog::GetInstance();
    if (!me)
    {
        log.ShowLog(0, "MyCharacter>> none");
        return true;
    }
    const PlayerNamePlate& plate = me->NamePlate();
    const PlayerCustomize& look = me->Customize();
    // The arguments must keep the order and types of the format string. League name and shop title
    // are held as UTF-16 and converted to UTF-8 for %s; the converted strings are temporaries that
    // last until the call has ended. For hair, just the first appearance entry is printed.
    log.ShowLog(
        0,
        "MyCharacter>> id(%u) name(%s) level(%d) promotion(%d) hp(%.0f/%.0f) title(%d, %d) league(%d, %s) "
        "echelon(%d, %d) shop(%d, %s) authority(%d) hair(%d) hair colour(%d) skin(%d) eyes(%d) built(%d) speed(%.0f)",
        me->GetID(), me->GetName().c_str(), me->GetLevel(), me->GetPromotionLevel(), me->GetHP(), me->GetMaxHP(),
        plate.GetTitleId(), plate.GetSecondTitle(), plate.GetLeagueId(), OS::Utf16ToUtf8(plate.GetLeagueName()).c_str(),
        plate.GetEchelon(), plate.GetEchelonValue(), me->ShopStall().GetState(),
        OS::Utf16ToUtf8(me->ShopStall().GetTitle()).c_str(), me->Permission().GetLevel(), look.GetAppearance()[0],
        look.GetHairColour(), look.GetBodyColour(), look.GetEyeTextureId(), me->IsAppearanceApplied() ? 1 : 0,
        me->GetMoveSpeed());
    return true;
}
