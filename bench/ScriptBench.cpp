// The script module's calls: a monster's hit points read a million times through its proxy (by the monster's
// own row and by the mover's, which converts the proxy), a method of six overloads called with all eight
// arguments, and the opening of the module on a new state (its types, classes, commands and 251 constants).
#include "GameClient/GameObject/World/CDefensiveWeaponObject.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Script/QuillmarshModule.h"
#include "GameClient/System/GameScriptManager.h"

#include "Platform/Engine/IVScriptManager.h"
#include "Platform/Engine/VScriptEngineModule.h"
#include "Platform/Engine/VScriptInstance.h"
#include "Platform/Engine/VisGame_cl.h"
#include "Platform/Engine/hkvVec3.h"

#include <benchmark/benchmark.h>

#include <lua.hpp>

#include <memory>

namespace
{
constexpr int32_t kCalls = 1000000;
constexpr int32_t kMonsterId = 77;

// A class whose one method has the six declarations of the mover's link effect, from three to eight arguments.
struct LinkTarget
{
    // The sum takes in the flag, the mode, both floats and offset.x, so the result depends on
    // them. With attach 1, mode 7, a and b 0.5 and offset.x 0 it is 1 + 1 + 7 + 0.5 + 0.5 = 10.
    // The total must not be negative, since it is cast from float to unsigned.
    uint32_t Create(const char* effect, const char*, int32_t attach, int32_t mode, float a, float b,
                    const hkvVec3& offset)
    {
        return static_cast<uint32_t>((effect ? 1 : 0) + attach + mode + a + b + offset.x);
    }
};
// Each CreateN counts the target among its N parameters and fills in what the caller left out:
// attach 1, mode 7, both floats 0 and a default offset.
uint32_t Create3(LinkTarget* t, const char* e, const char* b) { return t->Create(e, b, 1, 7, 0, 0, hkvVec3()); }
uint32_t Create4(LinkTarget* t, const char* e, const char* b, int32_t a) { return t->Create(e, b, a, 7, 0, 0, hkvVec3()); }
uint32_t Create5(LinkTarget* t, const char* e, const char* b, int32_t a, int32_t m)
{
    return t->Create(e, b, a, m, 0, 0, hkvVec3());
}
uint32_t Create6(LinkTarget* t, const char* e, const char* b, int32_t a, int32_t m, float x)
{
    return t->Create(e, b, a, m, x, 0, hkvVec3());
}
uint32_t Create7(LinkTarget* t, const char* e, const char* b, int32_t a, int32_t m, float x, float y)
{
    return t->Create(e, b, a, m, x, y, hkvVec3());
}
uint32_t Create8(LinkTarget* t, const char* e, const char* b, int32_t a, int32_t m, float x, float y, hkvVec3 o)
{
    return t->Create(e, b, a, m, x, y, o);
}
LinkTarget g_target;
LinkTarget* Target()
{
    return &g_target;
}
} // namespace

// The specialization stands outside the unnamed namespace because C++ wants it in a namespace that
// encloses VScript, and before the tables below that take its address. The local static gives
// every caller the same Type object.
template <> VScript::Type& VScript::TypeOf<LinkTarget>()
{
    static Type type{"_p_LinkTarget", "LinkTarget *"};
    return type;
}

namespace
{
using L = VScript::For<LinkTarget>;
// Six rows share one script name and differ in their type lists, which leave out the target: the
// eight-parameter row lists seven types. A list has to match the parameters of the function bound
// beside it.
const VScript::Row kLinkMethods[] = {
    L::Method<&Create8>("CreateLinkEffect", "TCHAR *,TCHAR *,BOOL,int,FLOAT,FLOAT,hkvVec3"),
    L::Method<&Create7>("CreateLinkEffect", "TCHAR *,TCHAR *,BOOL,int,FLOAT,FLOAT"),
    L::Method<&Create6>("CreateLinkEffect", "TCHAR *,TCHAR *,BOOL,int,FLOAT"),
    L::Method<&Create5>("CreateLinkEffect", "TCHAR *,TCHAR *,BOOL,int"),
    L::Method<&Create4>("CreateLinkEffect", "TCHAR *,TCHAR *,BOOL"),
    L::Method<&Create3>("CreateLinkEffect", "TCHAR *,TCHAR *"),
};
const VScript::Class kLinkClass{.name = "LinkTarget", .type = &VScript::TypeOf<LinkTarget>, .methods = kLinkMethods};
const VScript::TypeGetter kLinkTypes[] = {&VScript::TypeOf<LinkTarget>};
const VScript::Class* const kLinkClasses[] = {&kLinkClass};
const VScript::Row kLinkCommands[] = {VScript::Command<&Target>("Target")};
const VScript::Module kLinkModule{
    .name = "LinkBench", .types = kLinkTypes, .classes = kLinkClasses, .commands = kLinkCommands};

// The host's state with the program's module, an object manager and one monster of 250 hit points.
class ScriptWorld
{
public:
    // The monster's id is the 77 that the script texts pass to GetMonster, so the two must change
    // together.
    ScriptWorld()
    {
        GameScriptManager::GetInstance().RegisterCallbacks();
        m_objects = std::make_unique<CObjectMng>();
        m_objects->CreateDefensiveWeapon(hkvVec3(), kMonsterId, 1)->SetHP(250);
        VScript::OpenModule(Vision::GetScriptManager()->GetMasterState(), kLinkModule);
    }
    // The script side is shut down while the monster still exists, and the entities are removed
    // once their manager is gone. The script manager and the entity list are global, so the next
    // benchmark would otherwise start with what this one left.
    ~ScriptWorld()
    {
        GameScriptManager::GetInstance().Deinit();
        Vision::GetScriptManager()->DeInit();
        m_objects.reset();
        Vision::Game.RemoveAllEntities();
    }

    VSmartPtr<VScriptInstance> Load(const char* text)
    {
        return Vision::GetScriptManager()->CreateScriptInstanceFromText("Bench.lua", text);
    }

private:
    // Held by pointer so that the destructor can end it between two of its steps.
    std::unique_ptr<CObjectMng> m_objects;
};

// The text must define a global function Run(n) that makes n calls. The loop runs inside Lua, so
// the cost of entering the script is spread over a million calls, and the item rate reported is
// calls per second.
void RunLoop(benchmark::State& state, const char* text)
{
    ScriptWorld world;
    // Declared after the world, so the script reference is released before the world is torn down.
    VSmartPtr<VScriptInstance> script = world.Load(text);
    if (!script)
    {
        state.SkipWithError("the benchmark script does not load");
        return;
    }
    for (auto _ : state)
        if (!script->ExecuteFunctionArg("Run", "i", {kCalls})) state.SkipWithError("the benchmark script failed");
    state.SetItemsProcessed(state.iterations() * kCalls);
}

// The monster is looked up once, before the loop; each turn then pays for finding GetHP by name
// and for the call.
void BM_MonsterGetHP(benchmark::State& state)
{
    RunLoop(state, "function Run(n) local m = Quillmarsh.ObjectManager():GetMonster(77) "
                   "for i = 1, n do m:GetHP() end end");
}
BENCHMARK(BM_MonsterGetHP)->Unit(benchmark::kMillisecond);

// GetHP is taken once from CMover's own function table and kept in a local, so a turn has no
// method lookup, unlike the benchmark above. The monster's proxy is passed by hand as the object.
void BM_MoverGetHPThroughAMonsterProxy(benchmark::State& state)
{
    RunLoop(state, "local getHP = debug.getregistry().SWIG.CMover['.fn'].GetHP\n"
                   "function Run(n) local m = Quillmarsh.ObjectManager():GetMonster(77) "
                   "for i = 1, n do getHP(m) end end");
}
BENCHMARK(BM_MoverGetHPThroughAMonsterProxy)->Unit(benchmark::kMillisecond);

// The target and six plain values and the offset make eight arguments, which only Create8 accepts.
// The offset is built once, outside the loop.
void BM_EightArgumentOverload(benchmark::State& state)
{
    RunLoop(state, "function Run(n) local t = LinkBench.Target() local offset = Quillmarsh.hkvVec3() "
                   "for i = 1, n do t:CreateLinkEffect('fx', 'bone', 1, 7, 0.5, 0.5, offset) end end");
}
BENCHMARK(BM_EightArgumentOverload)->Unit(benchmark::kMillisecond);

// Creating and closing the state are inside the timed loop, as is opening the engine's module,
// which goes in ahead of the program's own.
void BM_OpenModuleOnANewState(benchmark::State& state)
{
    for (auto _ : state)
    {
        lua_State* lua = luaL_newstate();
        VScript::OpenModule(lua, VScript::EngineModule());
        luaopen_Quillmarsh(lua);
        lua_close(lua);
    }
}
BENCHMARK(BM_OpenModuleOnANewState)->Unit(benchmark::kMicrosecond);
} // namespace
