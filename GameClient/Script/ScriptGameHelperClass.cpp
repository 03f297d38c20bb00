// The script class VGameHelper: scripts schedule behaviours of placed world objects, spawn and despawn
// characters, show interaction boxes, move and shake the camera, mute the music, open a message box, write to
// the chat and leave the maze through the one helper, which the command GetHelper builds at its first use.
#include "GameClient/Script/ScriptTypes.h"

#include "GameClient/Manager/CQuestMgr.h"
#include "GameClient/Script/ScriptSceneClasses.h"
#include "GameClient/Script/VGameHelper.h"
#include "Platform/Engine/VisBaseEntity_cl.h"
#include "Platform/Engine/VisStaticMeshInstance_cl.h"
#include "Platform/Engine/hkvVec3.h"

#include <string>

using VScript::For;

namespace VScript
{
template <> Type& TypeOf<VGameHelper>()
{
    static Type type{"_p_VGameHelper", "VGameHelper *"};
    return type;
}
// Scripts only hold and pass these; the module's type table has their entries.
template <> Type& TypeOf<VisStaticMeshInstance_cl>()
{
    return Opaque<"_p_VisStaticMeshInstance_cl", "VisStaticMeshInstance_cl *">();
}
template <> Type& TypeOf<VisSurface_cl>()
{
    return Opaque<"_p_VisSurface_cl", "VisSurface_cl *">();
}
} // namespace VScript

namespace
{
void DoScreenFadeInOut(VGameHelper* helper, float time)
{
    helper->DoScreenFadeInOut(time);
}
void SetObjectBehaviorNow(VGameHelper* helper, int32_t type, const char* key, const char* parameter)
{
    helper->SetObjectBehavior(type, key, parameter, 0.0f);
}

void DespawnNPC(VGameHelper* helper, int32_t tableId, const char* animation)
{
    helper->DespawnNPC(tableId, animation);
}
void DespawnMonster(VGameHelper* helper, int32_t tableId, const char* animation)
{
    helper->DespawnMonster(tableId, animation);
}
CQuestMgr* GetQuestMgr(VGameHelper*)
{
    return &CQuestMgr::GetInstance();
}

// Scripts call it with a position and up to four optional texts (class, model, key, properties), any of which
// may be left out or given as another kind of value, which counts as not given; so it reads its arguments itself.
bool CreateEntity(const VScript::RawArgs& args, VScript::Result& result)
{
    constexpr int kPosition = 2;
    if (!args.IsProxyOrNil(kPosition))
    {
        result.text = "Expected hkvVec3* as parameter " + std::to_string(kPosition);
        return false;
    }
    const auto* position = static_cast<const hkvVec3*>(args.Object(kPosition, VScript::TypeOf<hkvVec3>()));
    if (!position)
    {
        result.text = "Unable to convert self to hkvVec3*";
        return false;
    }
    VisBaseEntity_cl* entity = VGameHelper::Instance().CreateEntity(
        *position, args.TextOrNull(3), args.TextOrNull(4), args.TextOrNull(5), args.TextOrNull(6));
    result.kind = entity ? VScript::Result::Kind::Object : VScript::Result::Kind::Nil;
    result.object = entity;
    result.type = &VScript::TypeOf<VisBaseEntity_cl>();
    return true;
}

using H = For<VGameHelper>;
const VScript::Row kGameHelperMethods[] = {
    H::Method<&VGameHelper::SetMuteBGSound>("SetMuteBGSound", "bool"),
    H::Method<&DoScreenFadeInOut>("DoScreenFadeInOut", "float"),
    H::Method<&VGameHelper::SetObjectBehavior>("SetObjectBehavior", "BehaviorType_e,char const *,char const *,float"),
    H::Method<&SetObjectBehaviorNow>("SetObjectBehavior", "BehaviorType_e,char const *,char const *"),
    H::Method<&VGameHelper::ExecuteSpawnBox>("ExecuteSpawnBox", "int"),
    H::Method<&VGameHelper::SetCameraDistance>("SetCameraDistance", "int"),
    H::Method<&VGameHelper::SetCameraHeightOffset>("SetCameraHeightOffset", "int"),
    H::Method<&VGameHelper::ShowInteractionBox>("ShowInteractionBox", "int,bool"),
    H::Method<&DespawnNPC>("DespawnNPC", "int,char const *"),
    H::Method<&DespawnMonster>("DespawnMonster", "int,char const *"),
    H::Method<&VGameHelper::MessageBox>("MessageBox", "char const *"),
    H::Method<&VGameHelper::MessageToChat>("MessageToChat", "char const *"),
    H::Method<&VGameHelper::SetSkillDect>("SetSkillDect", "int,int,char *"),
    H::Method<&VGameHelper::ExitMaze>("ExitMaze"),
    H::Method<&VGameHelper::SkipInTutorial02>("SkipInTutorial02"),
    H::Method<&GetQuestMgr>("GetQuestMgr"),
    H::Method<&VGameHelper::SetCollision_StaticMesh>("SetCollision_StaticMesh", "VisStaticMeshInstance_cl *,int,bool"),
    H::Method<&VGameHelper::GetSurfaceByStaticMesh>("GetSurfaceByStaticMesh", "VisStaticMeshInstance_cl *,int"),
    H::Method<&VGameHelper::GetStaticSubMeshCount>("GetStaticSubMeshCount", "VisStaticMeshInstance_cl *"),
    H::Method<&VGameHelper::SetCameraShaking>("SetCameraShaking", "float,float,float"),
    H::Method<&VGameHelper::EnterTutorial2>("EnterTutorial2"),
    H::Method<&VGameHelper::SetWaitResult>("SetWaitResult", "bool"),
    H::Method<&VGameHelper::SetIgnoreGravity>("SetIgnoreGravity", "VisBaseEntity_cl *,bool"),
    H::Raw<&CreateEntity>("CreateEntity"),
};
} // namespace

namespace ScriptClasses
{
VGameHelper* GetHelper()
{
    return &VGameHelper::Instance();
}

const VScript::Class kGameHelper{
    .name = "VGameHelper", .type = &VScript::TypeOf<VGameHelper>, .methods = kGameHelperMethods};
} // namespace ScriptClasses
