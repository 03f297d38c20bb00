// The script class VGameHelper: scripts schedule behaviours of placed world objects, open a message box, write
// to the chat and leave the maze through the one helper, which the command GetHelper builds at its first use.
#include "GameClient/Script/ScriptTypes.h"

#include "GameClient/Script/VGameHelper.h"

using VScript::For;
using VScript::Row;

namespace VScript
{
template <> Type& TypeOf<VGameHelper>()
{
    static Type type{"_p_VGameHelper", "VGameHelper *"};
    return type;
}
} // namespace VScript

namespace
{
void SetObjectBehaviorNow(VGameHelper* helper, int32_t type, const char* key, const char* parameter)
{
    helper->SetObjectBehavior(type, key, parameter, 0.0f);
}

using H = For<VGameHelper>;
const Row kGameHelperMethods[] = {
    H::Method<&VGameHelper::SetObjectBehavior>("SetObjectBehavior", "BehaviorType_e,char const *,char const *,float"),
    H::Method<&SetObjectBehaviorNow>("SetObjectBehavior", "BehaviorType_e,char const *,char const *"),
    H::Method<&VGameHelper::MessageBox>("MessageBox", "char const *"),
    H::Method<&VGameHelper::MessageToChat>("MessageToChat", "char const *"),
    H::Method<&VGameHelper::ExitMaze>("ExitMaze"),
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
