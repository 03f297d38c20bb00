// The head-up display's marker plates over the thing the pick-up key would use, the end of the interaction
// circle, the player's own alive and super-armour state and the names of gained buffs.
#include "GameClient/UI/InGame/HeadUpDisplay_cl.h"

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/World/CSocialItemObject.h"
#include "GameClient/Manager/COptionManager.h"
#include "GameClient/System/ProcessObjects.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/TableRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/InGame/IHudSoundHost.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "Platform/Engine/VisRenderContext.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/OS/TextConvert.h"

#include <cstdio>
#include <string>

namespace
{
// The caption of each plate kind; other kinds have none.
struct PlateCaption
{
    int32_t kind;
    uint16_t textId;
};
// Kinds 2 and 3 share one caption text, though SetDropTarget draws kind 3 with more details.
constexpr PlateCaption kPlateCaptions[] = {{0, 700}, {1, 581}, {2, 29061}, {3, 29061}, {4, 34009}, {5, 34037}};

std::u16string CaptionOf(int32_t kind)
{
    for (const PlateCaption& caption : kPlateCaptions)
        if (caption.kind == kind) return GetUIString(caption.textId);
    // An unknown kind still gets its plate, just without a caption.
    return {};
}

// The movie knows a plate by its key as decimal text.
std::string KeyText(int64_t key)
{
    return std::to_string(key);
}

// The game action whose key picks things up and uses them.
constexpr int32_t kPickUpAction = 28;
// Plates of this kind carry an object id in their key, which SetDropTarget uses to find the social
// item.
constexpr int32_t kSocialItemKind = 3;
constexpr uint16_t kSocialItemEndingText = 20401;
constexpr uint16_t kCoinText = 3113;

std::u16string NoticeNumberText(int32_t value)
{
    return OS::Utf8ToUtf16(std::to_string(value));
}

// The item's script icon with its extension; empty without the rows.
std::string ItemIconPath(const tb_Item* item)
{
    GameTableManager* tables = GameTableManager::GetInstance();
    // The null checks run along the chain, so a missing item, table manager or script row all end
    // in the empty path.
    const tb_item_script* script = item && tables ? tables->FindItemScript(item->Item_Script_ID) : nullptr;
    return script ? OS::Utf16ToUtf8(script->iconName.c_str()) + ".png" : std::string();
}
} // namespace

// Shows the time left as hours and minutes, or a fixed text in the last minute. 5400000 ms is 5400
// seconds and gives 01:30.
std::u16string HeadUpDisplay_cl::SocialItemTimeText(int64_t remainingMs)
{
    const int64_t seconds = remainingMs / 1000;
    const auto hours = static_cast<int32_t>(seconds / 3600);
    // Evaluated from left to right: 5400 % 3600 leaves 1800 seconds, and dividing by 60 gives 30
    // minutes.
    const auto minutes = static_cast<int32_t>(seconds % 3600 / 60);
    // Seconds are cut off, so 60000 ms still reads 00:01 while 59999 ms already takes the text. A
    // time that has run below zero lands here as well.
    if (hours <= 0 && minutes <= 0)
    {
        GameTableManager* tables = GameTableManager::GetInstance();
        const tb_UI_String* row = tables ? tables->FindUIString(kSocialItemEndingText) : nullptr;
        return row ? std::u16string(row->text.c_str()) : std::u16string();
    }
    // Large enough for any 32-bit hour count: ten digits, the colon, two minute digits and the
    // terminator take 14 characters.
    char text[16];
    std::snprintf(text, sizeof(text), "%02d:%02d", hours, minutes);
    return OS::Utf8ToUtf16(text);
}

// Ends the circle's sounds along with the picture. The quiet flag silences only the closing sound.
void HeadUpDisplay_cl::EndInteractionGauge(bool visible, bool quiet)
{
    InvokeMovie(kCrossHairClip, "SetProgressCircleVisible", VScaleformValueArg{VScaleformValue(visible)});
    IHudSoundHost* sounds = GetSoundHost();
    if (!sounds) return;
    // The start sound may still be running when the interaction ends early, so it is stopped even
    // in the quiet case.
    sounds->StopActSound(kGaugeStartSound);
    if (!quiet) sounds->PlayActSound("Interaction_Gage_End", kGaugeEndVariant);
}

// Draws or redraws one plate under its key. Ordinary kinds send five values; social items send the
// same five followed by the item's own details.
void HeadUpDisplay_cl::SetDropTarget(int32_t kind, float screenX, float screenY, int64_t key) const
{
    InGamePanel_cl* panel = GetInGamePanel();
    if (!panel) return;
    const StagePoint at = InGamePanel_cl::ScreenToStage(screenX, screenY);
    const std::u16string keyName = COptionManager::GetInstance().GetKeyText(kPickUpAction);
    const std::u16string caption = CaptionOf(kind);
    // The text is kept in a local because c_str() is handed to the movie call and must stay valid
    // until it returns.
    const std::string keyText = KeyText(key);
    if (kind != kSocialItemKind)
    {
        panel->InvokeRoot("SetDropTarget", VScaleformValueArg{VScaleformValue(keyName), VScaleformValue(caption),
                                                              VScaleformValue(at.x), VScaleformValue(at.y),
                                                              VScaleformValue(keyText.c_str())});
        // The object look-up below is for social items alone, as other kinds' keys are not read as
        // object ids.
        return;
    }
    const CObjectMng* objects = CObjectMng::GetInstance();
    // The object id is the low 32 bits of the key: 0x100000005 looks up object 5. The movie still
    // gets the full key, so the move and remove calls name the same plate.
    const CSocialItemObject* item =
        objects ? objects->GetSocialItemObject(static_cast<uint32_t>(key & 0xFFFFFFFF)) : nullptr;
    // An object that is gone or no longer active gets no plate, but one already drawn is not
    // removed by this call.
    if (!item || !item->IsActive()) return;
    GameTableManager* tables = GameTableManager::GetInstance();
    const tb_Item* row = tables ? tables->GetItem(item->GetSocialItemId()) : nullptr;
    // A missing item row leaves the mask and the icon path empty, and the plate is still shown
    // with its time and users.
    const std::u16string mask = row ? GetSlotMaskIconPath(row->grade) : std::u16string();
    const std::string icon = ItemIconPath(row);
    // The movie reads these by position. After the common five come the icon, the grade mask, the
    // time left, whether the owner is using the item, the number of other users cut to one byte,
    // and the user limit.
    panel->InvokeRoot(
        "SetDropTarget",
        VScaleformValueArg{VScaleformValue(keyName), VScaleformValue(caption), VScaleformValue(at.x),
                           VScaleformValue(at.y), VScaleformValue(keyText.c_str()), VScaleformValue(icon.c_str()),
                           VScaleformValue(mask), VScaleformValue(SocialItemTimeText(item->GetRemainingTime())),
                           VScaleformValue(item->IsUser(item->m_uOwnerID)),
                           VScaleformValue(item->GetOtherUserCount() & 0xFF),
                           VScaleformValue(int32_t{item->GetMaxUsers()})});
}

// Takes no key, unlike the drop target plates, so a coin notice cannot be moved or removed through
// this class's key methods.
void HeadUpDisplay_cl::SetDropCoin(int32_t amount, float screenX, float screenY) const
{
    InGamePanel_cl* panel = GetInGamePanel();
    if (!panel) return;
    const StagePoint at = InGamePanel_cl::ScreenToStage(screenX, screenY);
    const std::u16string text = u"+" + NoticeNumberText(amount);
    panel->InvokeRoot("SetDropCoin", VScaleformValueArg{VScaleformValue(text), VScaleformValue(GetUIString(kCoinText)),
                                                        VScaleformValue(at.x), VScaleformValue(at.y)});
}

// The common end of all the gain notices: ShowGainNotice picks the icon, the text and the place,
// and this method turns the screen point into stage units and sends them.
void HeadUpDisplay_cl::SetDropItemInfo(const std::string& iconPath, const std::u16string& text, float screenX,
                                       float screenY, int32_t count, int32_t value, bool flag) const
{
    InGamePanel_cl* panel = GetInGamePanel();
    if (!panel) return;
    const StagePoint at = InGamePanel_cl::ScreenToStage(screenX, screenY);
    panel->InvokeRoot("SetDropItemInfo",
                      VScaleformValueArg{VScaleformValue(iconPath.c_str()), VScaleformValue(text), VScaleformValue(at.x),
                                         VScaleformValue(at.y), VScaleformValue(count), VScaleformValue(value),
                                         VScaleformValue(flag)});
}

// Shows what a character has gained, beside that character. For kinds 0 to 3 the value is an
// amount; for an item, a companion or a title it is the id of a table row.
void HeadUpDisplay_cl::ShowGainNotice(const CMover* character, int32_t kind, int32_t value) const
{
    if (!character) return;
    const VisRenderContext_cl* context = VisRenderContext_cl::GetMainRenderContext();
    // The point is raised by the capsule's height, so tall and short characters each get the
    // notice at a height that suits them.
    const hkvVec3 point = character->GetPosition() + hkvVec3(0.0f, 0.0f, character->GetHavokCapsuleHeight());
    float x = 0.0f;
    float y = 0.0f;
    float depth = 0.0f;
    // A point that cannot be projected to the screen drops the notice; it is not kept for later.
    if (!context || !context->Project2D(point, x, y, depth)) return;
    // The goods kinds: their icon and the text that carries the amount.
    struct Goods
    {
        const char* icon;
        uint16_t textId;
    };
    // The kind is the index into this table, so the order of the rows must not change, and a new
    // row would take over kind 4, which is the item kind.
    constexpr Goods kGoods[] = {{"Icon/Item/Goods/Goods_Gold.png", 726},
                                {"Icon/Item/Goods/Goods_Exp.png", 727},
                                {"Icon/Item/Goods/Goods_BP.png", 394},
                                {"Icon/Item/Goods/Goods_Ether.png", 392}};
    constexpr int32_t kItemKind = 4;
    constexpr int32_t kCompanionKind = 5;
    constexpr int32_t kTitleKind = 6;
    constexpr int32_t kNoticeCount = 100;
    // The lower bound matters as much as the upper one, since a negative kind would index before
    // the table.
    if (kind >= 0 && kind < static_cast<int32_t>(std::size(kGoods)))
    {
        const Goods& goods = kGoods[kind];
        SetDropItemInfo(goods.icon, FormatUIString(goods.textId, {NoticeNumberText(value)}), x, y, kNoticeCount, 1, true);
        return;
    }
    GameTableManager* tables = GameTableManager::GetInstance();
    if (kind == kCompanionKind)
    {
        // A support companion shares its id with its monster, whose name it shows.
        const tb_Helper* companion = tables ? tables->GetHelper(static_cast<uint32_t>(value)) : nullptr;
        const tb_Monster* monster = companion ? tables->FindMonster(companion->id) : nullptr;
        const tb_Monster_script* name = monster ? tables->FindMonsterScript(monster->nameScriptId) : nullptr;
        // Any missing link from companion to monster to name leaves this null, and no notice is
        // shown.
        if (name)
            SetDropItemInfo(OS::Utf16ToUtf8(std::u16string(companion->listIcon)) + ".png", name->name.c_str(), x, y,
                            kNoticeCount, 1, true);
        return;
    }
    if (kind == kTitleKind)
    {
        const tb_Title_Info* title = tables ? tables->FindTitleInfo(static_cast<uint32_t>(value)) : nullptr;
        const tb_Title_String* text = title ? tables->FindTitleString(title->titleStringId) : nullptr;
        if (text)
            SetDropItemInfo("Icon/Item/Goods/Goods_Title.png", text->texts[0].c_str(), x, y, kNoticeCount, 1, true);
        return;
    }
    // Tested last, so any kind not handled by now ends without a notice.
    if (kind != kItemKind) return;
    const tb_Item* row = tables ? tables->GetItem(static_cast<uint32_t>(value)) : nullptr;
    const tb_item_script* script = row ? tables->FindItemScript(row->Item_Script_ID) : nullptr;
    if (!script) return;
    // Items pass their grade where the other kinds pass a fixed 1.
    SetDropItemInfo(ItemIconPath(row), script->itemName.c_str(), x, y, kNoticeCount, row->grade, true);
}

// The plot id is the plate's key: RemoveCultivationTarget takes the plate away by the same number.
void HeadUpDisplay_cl::SetCultivationTarget(int32_t plotId, float screenX, float screenY, int32_t value, bool flagA,
                                            bool flagB) const
{
    InGamePanel_cl* panel = GetInGamePanel();
    if (!panel) return;
    const StagePoint at = InGamePanel_cl::ScreenToStage(screenX, screenY);
    // The two flags and the value go through unread, so their order is all that tells them apart
    // in the movie.
    panel->InvokeRoot("SetCultivationTarget",
                      VScaleformValueArg{VScaleformValue(plotId), VScaleformValue(at.x), VScaleformValue(at.y),
                                         VScaleformValue(value), VScaleformValue(flagA), VScaleformValue(flagB)});
}

void HeadUpDisplay_cl::RemoveCultivationTarget(int32_t plotId) const
{
    if (InGamePanel_cl* panel = GetInGamePanel())
        panel->InvokeRoot("RemoveCultivationTarget", VScaleformValueArg{VScaleformValue(plotId)});
}

// ResetForPlay uses this to clear plates whose plot ids it does not know.
void HeadUpDisplay_cl::RemoveAllCultivationTarget() const
{
    if (InGamePanel_cl* panel = GetInGamePanel()) panel->InvokeRoot("RemoveAllCultivationTarget");
}

void HeadUpDisplay_cl::SetCrossHairTarget(int32_t kind)
{
    CDebugLog::GetInstance()->ShowLog(0, "SetCrossHairTarget>>%d", kind);
    InvokeMovie(kCrossHairClip, "SetCrossTarget", VScaleformValueArg{VScaleformValue(kind)});
}

// Moves a plate already drawn by SetDropTarget without sending its caption and details again,
// which suits frequent updates as the view changes.
void HeadUpDisplay_cl::SetDropTargetPosition(int64_t key, float screenX, float screenY) const
{
    InGamePanel_cl* panel = GetInGamePanel();
    if (!panel) return;
    const StagePoint at = InGamePanel_cl::ScreenToStage(screenX, screenY);
    const std::string keyText = KeyText(key);
    panel->InvokeRoot("SetDropTargetPosition", VScaleformValueArg{VScaleformValue(keyText.c_str()),
                                                                  VScaleformValue(at.x), VScaleformValue(at.y)});
}

void HeadUpDisplay_cl::RemoveDropTarget(int64_t key) const
{
    InGamePanel_cl* panel = GetInGamePanel();
    if (!panel) return;
    // The key has to go through KeyText as it did when the plate was set, because the movie
    // compares the text.
    const std::string keyText = KeyText(key);
    panel->InvokeRoot("RemoveDropTarget", VScaleformValueArg{VScaleformValue(keyText.c_str())});
}

void HeadUpDisplay_cl::RemoveAllDropTarget() const
{
    if (InGamePanel_cl* panel = GetInGamePanel()) panel->InvokeRoot("RemoveAllDropTarget");
}

void HeadUpDisplay_cl::SetCharacterIsLife(bool alive)
{
    // The state goes out as the number 1 or 0, not as a boolean, like the class glow in
    // SetClassGaugeActive.
    InvokeHpStateInOrder("SetCharacterIsLife", VScaleformValueArg{VScaleformValue(alive ? 1 : 0)});
}

// The movie has a separate function for each state, so the flag chooses the call and is not sent
// itself.
void HeadUpDisplay_cl::SetSuperArmorGaugeState(bool broken)
{
    if (broken)
        SetSuperArmorGaugeBreak();
    else
        SetSuperArmorGaugeOn();
}

// Changes the amount only; the broken or working look is set through SetSuperArmorGaugeState.
void HeadUpDisplay_cl::SetSuperArmorGaugeAmount(float amount)
{
    InvokeMovie(kHpStateClip, "SetSuperArmorGaugeAmount", VScaleformValueArg{VScaleformValue(amount)});
}

void HeadUpDisplay_cl::SetSuperArmorGaugeBreak()
{
    InvokeMovie(kHpStateClip, "SetSuperArmorGaugeBreak", VScaleformValueArg());
}

void HeadUpDisplay_cl::SetSuperArmorGaugeOn()
{
    InvokeMovie(kHpStateClip, "SetSuperArmorGaugeOn", VScaleformValueArg());
}

void HeadUpDisplay_cl::SetBuffGetInfo(const std::u16string& text, float screenX, float screenY, uint32_t colour) const
{
    // Names gained during a cut scene are dropped, not queued, so they do not appear once it ends.
    if (g_Process.IsCutScenePlaying()) return;
    InGamePanel_cl* panel = GetInGamePanel();
    if (!panel) return;
    const StagePoint at = InGamePanel_cl::ScreenToStage(screenX, screenY);
    // A double holds every 32-bit value exactly, so a colour such as 0xFFFFFFFF arrives whole and
    // positive, which a signed 32-bit number could not do.
    panel->InvokeRoot("SetBuffGetInfo", VScaleformValueArg{VScaleformValue(text.c_str()), VScaleformValue(at.x),
                                                           VScaleformValue(at.y),
                                                           VScaleformValue(static_cast<double>(colour))});
}
