// The program's script module: the checks and their texts, objects by id, numbers passed exactly, the
// overloads, the text forms, fields of a script's own, and ownership.
#include "tests/Script/ScriptTestFixture.h"

#include "GameClient/GameObject/World/CDefensiveWeaponObject.h"
#include "GameClient/GameObject/Monster/CMonster.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/World/CNpc.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/Script/QuillmarshModule.h"
#include "GameClient/Script/ScriptTypes.h"

#include "Platform/Engine/VScriptBinding.h"
#include "Platform/Engine/VisGame_cl.h"
#include "Platform/GamePlugin/AnimationTriggerDetectorComponent.h"
#include "Platform/OS/Testing.h"

#include <gtest/gtest.h>

#include <lua.hpp>

namespace
{
// Counts destructor calls in a static shared by all instances, which makes a deletion by Lua's
// garbage collector visible to a test. It is bound to scripts through a small module of its own,
// where one command lends out the program's object and the constructor makes objects that scripts
// own.
struct Counted
{
    static inline int deleted = 0;
    ~Counted() { ++deleted; }
};
// This object has static storage and was not made with new, so a script proxy for it must not
// delete it.
Counted g_programsCounted;
Counted* ProgramsCounted()
{
    return &g_programsCounted;
}
} // namespace

// An explicit specialization has to stand in a namespace enclosing its template, which is why the
// unnamed namespace is closed before it and opened again after it. It also has to come before the
// first use of TypeOf<Counted> in the tables below.
template <> VScript::Type& VScript::TypeOf<Counted>()
{
    // The function-local static gives one Type object for the whole program, so each caller gets
    // the same address. The second text is what swig_type returns to a script.
    static Type type{"_p_Counted", "Counted *"};
    return type;
}

namespace
{
using Testing::ScriptTestFixture;

// The tables from here to kCountedModule refer to each other by address, so they are built from
// the inside out and have static storage that outlives every Lua state using them.
const VScript::Row kCountedConstructor = VScript::For<Counted>::Constructor("Counted::Counted");
const VScript::Class kCountedClass{.name = "Counted",
                                   .type = &VScript::TypeOf<Counted>,
                                   .constructor = &kCountedConstructor,
                                   .destructor = VScript::For<Counted>::Destructor};
const VScript::TypeGetter kCountedTypes[] = {&VScript::TypeOf<Counted>};
const VScript::Class* const kCountedClasses[] = {&kCountedClass};
// The command returns a plain pointer, and the script's proxy for it does not become the owner. An
// object from the constructor does belong to the script.
const VScript::Row kCountedCommands[] = {VScript::Command<&ProgramsCounted>("ProgramsCounted")};
const VScript::Module kCountedModule{
    .name = "CountedModule", .types = kCountedTypes, .classes = kCountedClasses, .commands = kCountedCommands};

class QuillmarshModuleTest : public ScriptTestFixture
{
};

TEST_F(QuillmarshModuleTest, EveryCheckRaisesItsFixedText)
{
    struct Case
    {
        const char* name;
        const char* script;
        const char* error;
    };
    // With ':' the object itself is argument 1. GetMyPlayerID(1, 2) therefore counts as 3
    // arguments, and the first written argument is reported as arg 2. A constructor has no object,
    // so CGameObject(1) counts as 1. Cases that pass a wrong object use '.' so that argument 1 can
    // be chosen freely.
    const Case kCases[] = {
        {"argument count", "Quillmarsh.ObjectManager():GetMyPlayerID(1, 2)",
         "Error in GetMyPlayerID expected 1..1 args, got 3"},
        {"constructor count", "Quillmarsh.CGameObject(1)", "Error in CGameObject::CGameObject expected 0..0 args, got 1"},
        {"bool given a number", "Quillmarsh.CNpc():SetSwitchEnable(1)",
         "Error in SetSwitchEnable (arg 2), expected 'bool' got 'number'"},
        {"number given a table", "Quillmarsh.ObjectManager():DestroyNpc({})",
         "Error in DestroyNpc (arg 2), expected 'DWORD' got 'table'"},
        {"object of another class", "Quillmarsh.CGameObject().GetID(Quillmarsh.ObjectManager())",
         "Error in CGameObject_GetID (arg 1), expected 'CGameObject *' got 'CObjectMng *'"},
        {"method without its object", "Quillmarsh.CGameObject().GetID(nil)",
         "Error in GetID (arg 1), expected 'CGameObject *' got 'nil'"},
        {"object given a number", "Quillmarsh.CGameObject().GetID(5)",
         "Error in GetID (arg 1), expected 'CGameObject *' got 'number'"},
        {"negative unsigned", "Quillmarsh.ObjectManager():DestroyNpc(-1)", "number must not be negative"},
        {"no overload fits", "Quillmarsh.CPlayer():ChangeMotion({})",
         "Wrong arguments for overloaded function 'CPlayer_ChangeMotion'\n  Possible C/C++ prototypes are:\n"
         "    ChangeMotion(CPlayer *,SHORT)\n    ChangeMotion(CPlayer *,TCHAR const *)\n"},
        {"no overload of that count", "Quillmarsh.ObjectManager():GetMonster(1, 2, 3)",
         "Wrong arguments for overloaded function 'CObjectMng_GetMonster'\n  Possible C/C++ prototypes are:\n"
         "    GetMonster(CObjectMng *,DWORD)\n    GetMonster(CObjectMng *,DWORD,DWORD)\n"
         "    GetMonster(CObjectMng *,TCHAR *)\n"},
        {"player key code given a text", "Quillmarsh.CMyPlayer():InputProcess('a', 0)",
         "Error in InputProcess (arg 2), expected 'INT' got 'string'"},
        {"player key state given a text", "Quillmarsh.CMyPlayer():InputProcess(0, 'a')",
         "Error in InputProcess (arg 3), expected 'INT' got 'string'"},
        {"player attack key given a table", "Quillmarsh.CMyPlayer():ActionAttack({}, true)",
         "Error in ActionAttack (arg 2), expected 'INT' got 'table'"},
        {"player skill slot given a table", "Quillmarsh.CMyPlayer():ActionSkill({})",
         "Error in ActionSkill (arg 2), expected 'INT' got 'table'"},
        {"player skill to learn given a table", "Quillmarsh.CMyPlayer():LearnSkill({})",
         "Error in LearnSkill (arg 2), expected 'char const *' got 'table'"},
        {"player learnt skill given a table", "Quillmarsh.CMyPlayer():IsLearn({})",
         "Error in IsLearn (arg 2), expected 'char const *' got 'table'"},
        {"module variable", "Quillmarsh.V_RGBA_RED = 1", "This variable is immutable"},
        {"text form of no object", "return getmetatable(Quillmarsh.CGameObject()).__tostring(5)",
         "Test.lua:3: Expected CGameObject* as parameter -1"},
        {"text form of another class", "return getmetatable(Quillmarsh.CGameObject()).__tostring(Quillmarsh.ObjectManager())",
         "Test.lua:3: Unable to convert self to CGameObject*"},
    };
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.name);
        // Eval gives back the error text when the script raises, so errors are compared like
        // ordinary results, and the whole text must match.
        EXPECT_EQ(Eval(c.script), c.error);
    }
}

// The id packs the kind into the top three bits and the number below them: 7 << 29 is 3758096384,
// and with 5 it is 3758096389. As int32_t this is negative, yet the script must read the unsigned
// value, and GetMonster(7, 5) must find the same object from the two parts.
TEST_F(QuillmarshModuleTest, AGameObjectIsKeptByIdAndRaisesOnceItIsGone)
{
    // The monster of kind 7 and number 5.
    constexpr int32_t kMonsterId = static_cast<int32_t>((7u << 29) | 5u);
    CDefensiveWeaponObject* weapon = objects->CreateDefensiveWeapon(hkvVec3(1.0f, 2.0f, 3.0f), kMonsterId, 12);
    ASSERT_NE(weapon, nullptr);
    weapon->SetHP(250);
    // Find() leaves its proxy in the global "monster", so Use() works later with the same proxy
    // and not with a fresh lookup. The pcall turns the error into a text that can be returned.
    VSmartPtr<VScriptInstance> script = Vision::GetScriptManager()->CreateScriptInstanceFromText(
        "Scripts/Keep.lua", "function Find() monster = Quillmarsh.ObjectManager():GetMonster(7, 5) "
                            "return monster:GetObjectID() .. ',' .. monster:GetHP() .. ',' .. swig_type(monster) end\n"
                            "function Use() local ok, e = pcall(function() return monster:GetHP() end) "
                            "return tostring(e) end\n");
    ASSERT_TRUE(script);
    std::string found;
    ASSERT_TRUE(script->ExecuteFunctionArg("Find", ">s", {&found}));
    EXPECT_EQ(found, "3758096389,250,CMonster *");
    // The proxy outlives the object. Its next use must raise "object destroyed" instead of
    // reaching through an old pointer.
    objects->DestroyObject(kMonsterId);
    std::string used;
    ASSERT_TRUE(script->ExecuteFunctionArg("Use", ">s", {&used}));
    EXPECT_EQ(used, "Error in CMonster_GetHP (arg 1), object destroyed");
}

TEST_F(QuillmarshModuleTest, TheScriptMonsterIdsAreExactAndConsecutive)
{
    // InitNextMonsterID adds its argument to a base: 5 gives 4210000005, and each request then
    // moves on by one. The values lie above the signed 32-bit range, so a signed conversion would
    // show as a negative number.
    EXPECT_EQ(Eval("local om = Quillmarsh.ObjectManager() om:InitNextMonsterID(5) "
                   "return om:GetNextMonsterID() .. ',' .. om:GetNextMonsterID()"),
              "4210000005,4210000006");
    // The program continues the same counter after the script's two requests.
    EXPECT_EQ(objects->GetNextMonsterID(), 4210000007u);
    // The sum wraps at 32 bits: 4210000000 + 100000000 is 4310000000, and less 4294967296 this
    // leaves 15032704.
    EXPECT_EQ(Eval("local om = Quillmarsh.ObjectManager() om:InitNextMonsterID(100000000) return om:GetNextMonsterID()"),
              "15032704");
    // Without a local player the id is the largest 32-bit value, and the object is nil.
    EXPECT_EQ(Eval("return Quillmarsh.ObjectManager():GetMyPlayerID()"), "4294967295");
    EXPECT_EQ(Eval("return tostring(Quillmarsh.ObjectManager():GetMyPlayer())"), "nil");
}

TEST_F(QuillmarshModuleTest, ReloadingTheActionTriggerFilesReachesEveryCharactersTriggerDetector)
{
    // The entities are created by class name, and the dynamic_cast gives null if the name yields
    // another class; the assertion below stops the test before such a pointer is used.
    CMonster* monster = dynamic_cast<CMonster*>(Vision::Game.CreateEntity("CMonster", hkvVec3()));
    CNpc* npc = dynamic_cast<CNpc*>(Vision::Game.CreateEntity("CNpc", hkvVec3()));
    ASSERT_TRUE(monster && npc);
    monster->AddComponent(new AnimationTriggerDetectorComponent("Character\\ActionData\\Wolf"));
    npc->AddComponent(new AnimationTriggerDetectorComponent("Character\\ActionData\\Guide"));
    // Only characters known to the object manager can be reached by its reload, so both are
    // entered under ids of their own.
    objects->AppendEntity(70, monster);
    objects->AppendEntity(71, npc);
    // The returned 'done' shows that the script got past the call, as an error would have come
    // back as its text.
    EXPECT_EQ(Eval("Quillmarsh.ObjectManager():ReloadAllActionTriggerFiles() return 'done'"), "done");
    EXPECT_EQ(monster->GetComponentOfType<AnimationTriggerDetectorComponent>()->GetVariable("OnReload"), "True");
    EXPECT_EQ(npc->GetComponentOfType<AnimationTriggerDetectorComponent>()->GetVariable("OnReload"), "True");
    // Each character is removed through the call for its own kind.
    objects->DestroyMonster(70);
    objects->DestroyNpc(71);
}

TEST_F(QuillmarshModuleTest, IsTableIDComparesWithTheNumberOfTheLeadingDigits)
{
    const struct
    {
        const char* text;
        const char* result;
    } kCases[] = {{"'12abc'", "1"}, {"'12'", "1"}, {"12", "1"}, {"' 12'", "1"}, {"'13'", "0"}, {"'abc'", "0"},
                  {"nil", "0"}};
    for (const auto& c : kCases)
    {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Eval(std::string("local npc = Quillmarsh.CNpc() npc:InitialObjectInfo(1, 12, 'x') "
                                   "return npc:IsTableID(") +
                       c.text + ")"),
                  c.result);
    }
    // The same rule seen from the other side: a text without digits counts as 0, so it matches an
    // object whose table id is 0.
    EXPECT_EQ(Eval("local npc = Quillmarsh.CNpc() npc:InitialObjectInfo(1, 0, 'x') return npc:IsTableID('abc')"), "1");
}

TEST_F(QuillmarshModuleTest, ChangeMotionOfANumericTextTakesTheNumberForm)
{
    VSmartPtr<CPlayer> player = new CPlayer();
    // Motion 12 is registered so that the number form has an entry to find.
    player->RegisterAnimInfo(12, 0, "N_Death", 0);
    VSmartPtr<VScriptInstance> script = Vision::GetScriptManager()->CreateScriptInstanceFromText(
        "Scripts/Motion.lua", "function Play(player, motion) player:ChangeMotion(motion) end\n");
    ASSERT_TRUE(script);
    const void* address = player.GetPtr();
    // "TQuillmarsh:CPlayer;" passes a raw address as the named class of the named module, and the
    // 's' after it passes a text. The motion thus arrives as the Lua string "12", which Lua can
    // convert to a number, and the number form is taken ahead of the text form.
    ASSERT_TRUE(script->ExecuteFunctionArg("Play", "TQuillmarsh:CPlayer;s", {address, "12"}));
    EXPECT_EQ(player->GetMotionType(), 12);
    // An empty list shows that "12" was not also played as an animation name.
    EXPECT_TRUE(player->MotionState().GetPlayedAnimations().empty());
    ASSERT_TRUE(script->ExecuteFunctionArg("Play", "TQuillmarsh:CPlayer;s", {address, "Idle"}));
    // The text form plays "Idle" by name and leaves the motion type at the 12 set before.
    EXPECT_EQ(player->GetMotionType(), 12);
    EXPECT_EQ(player->MotionState().GetPlayedAnimations(), std::vector<std::string>{"Idle"});
}

TEST_F(QuillmarshModuleTest, TextFormsAndConcatenationJoinBothTextsWhateverTheirLength)
{
    // tostring puts the class name in front, while '..' joins only the bracketed part.
    EXPECT_EQ(Eval("local o = Quillmarsh.CGameObject() o:SetName('Ria') o:SetID(42) return tostring(o) .. '|' .. (o .. '!')"),
              "CGameObject: [Ria:42]|[Ria:42]!");
    // The object stands once on the left and once on the right of '..', because Lua calls the same
    // metamethod for both orders and it has to find out which operand is the object. Coordinates
    // are written with two decimals.
    EXPECT_EQ(Eval("local n = Quillmarsh.CNpc() n:SetPosition(1, 2.5, -3) return tostring(n) .. '|' .. (n .. '!') .. "
                   "'|' .. ('<' .. n)"),
              "CMover: '' [1.00,2.50,-3.00]|[1.00,2.50,-3.00]!|<[1.00,2.50,-3.00]");
    // "[0.00,0.00,0.00]" is 16 characters, so with 1000 more the length must be 1016; a fixed
    // buffer would cut it short.
    EXPECT_EQ(Eval("local n = Quillmarsh.CNpc() return #(n .. string.rep('x', 1000))"), "1016");
    EXPECT_EQ(Eval("local p = Quillmarsh.CPlayer() return tostring(p)"), "CPlayer: '' [0.00,0.00,0.00]");
}

TEST_F(QuillmarshModuleTest, FieldsOfAScriptsOwnLiveWithTheirProxyNotInTheGlobals)
{
    // Both proxies stand for the same manager, but the field set through one is not seen through
    // the other, and a field that was not set reads as nil without an error. The loop counts
    // global names containing 'node', to show that setting the field leaves no such entry there.
    EXPECT_EQ(Eval("local a = Quillmarsh.ObjectManager() a.mine = 3 local b = Quillmarsh.ObjectManager() "
                   "local keys = 0 for k in pairs(_G) do if tostring(k):find('node') then keys = keys + 1 end end "
                   "return tostring(a.mine) .. ',' .. tostring(b.mine) .. ',' .. tostring(a.never) .. ',' .. keys"),
              "3,nil,nil,0");
    // New names can be added to the module table, unlike its variables, which refuse assignment.
    EXPECT_EQ(Eval("Quillmarsh.SOMETHING = 7 return Quillmarsh.SOMETHING"), "7");
}

TEST_F(QuillmarshModuleTest, TheModuleTableHoldsTheConstantsVariablesAndConstructors)
{
    // The count covers only number values, so functions and variables are left out. Adding or
    // removing a numeric constant in the module changes it.
    EXPECT_EQ(Eval("local n = 0 for k, v in pairs(Quillmarsh) do if type(v) == 'number' then n = n + 1 end end "
                   "return n"),
              "251");
    EXPECT_EQ(Eval("return Quillmarsh.FSMSTATES_MAX .. ',' .. Quillmarsh.TYPE_OBJ_NONE .. ',' .. "
                   "Quillmarsh.eInGamePanelDialogType_Count .. ',' .. Quillmarsh.COLLISION_LAYER_CUSTOM5"),
              "41,-1,97,25");
    // CMover has no entry in the table under its own name, so a script cannot construct one, while
    // the other two classes have constructor functions.
    EXPECT_EQ(Eval("return tostring(Quillmarsh.CMover) .. ',' .. type(Quillmarsh.CGameObject) .. ',' .. "
                   "type(Quillmarsh.hkvVec3)"),
              "nil,function,function");
    // Each read of the variable makes a new proxy for the same colour: swig_equals compares what
    // they point to and gives true, rawequal compares the proxies and gives false. The digits are
    // 255, 0, 0 and 255 joined together.
    EXPECT_EQ(Eval("local a, b = Quillmarsh.V_RGBA_RED, Quillmarsh.V_RGBA_RED "
                   "return swig_type(a) .. ',' .. tostring(swig_equals(a, b)) .. ',' .. tostring(rawequal(a, b)) .. "
                   "',' .. a.r .. a.g .. a.b .. a.a"),
              "VColorRef *,true,false,25500255");
    // Userdata from another library has to be named as unknown rather than read as a proxy. With
    // plain numbers swig_equals returns no value at all, not even nil, which select('#') shows as
    // 0.
    EXPECT_EQ(Eval("return swig_type(io.stdout) .. ',' .. swig_type('x') .. ',' .. select('#', swig_equals(1, 2))"),
              "userdata (unknown type),string,0");
}

TEST_F(QuillmarshModuleTest, CastsTestTheRunTimeTypeAndWarnWhenItIsNotTheClass)
{
    CDefensiveWeaponObject* weapon = objects->CreateDefensiveWeapon(hkvVec3(), 9, 1);
    ASSERT_NE(weapon, nullptr);
    VSmartPtr<VScriptInstance> script = Vision::GetScriptManager()->CreateScriptInstanceFromText(
        "Scripts/Cast.lua", "function Cast(o) return tostring(Quillmarsh.CPlayer_Cast(o)) .. ',' .. "
                            "swig_type(Quillmarsh.CMonster_Cast(o)) .. ',' .. tostring(Quillmarsh.CGameObject_Cast(nil)) end\n");
    ASSERT_TRUE(script);
    // Earlier messages are dropped so that the count below covers the casts alone.
    OS::Testing::TakeShownMessages();
    std::string result;
    ASSERT_TRUE(script->ExecuteFunctionArg("Cast", "o>s", {static_cast<VTypedObject*>(weapon), &result}));
    EXPECT_EQ(result, "nil,CMonster *,nil");
    const auto shown = OS::Testing::TakeShownMessages();
    // Three casts give exactly one message: the weapon is not a CPlayer, it is accepted as a
    // CMonster, and casting nil gives nil without a warning.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown.front().text, "[Lua] Cannot cast to CPlayer!");
}

TEST_F(QuillmarshModuleTest, APanelProxyIsNotAcceptedWhereAUIBaseIsExpected)
{
    lua_State* state = Vision::GetScriptManager()->GetMasterState();
    VScript::Type* panel = VScript::FindTypeByReadableName("InGamePanel_cl *");
    VScript::Type* uiBase = VScript::FindTypeByReadableName("QuillmarshUIBase_cl *");
    ASSERT_TRUE(panel && uiBase);
    // No real panel is needed, because only the pointer value is compared. The final false in
    // PushObject leaves ownership outside the script, so collection does not try to delete this
    // local variable.
    int address = 0;
    VScript::PushObject(state, &address, *panel, false);
    // A refused conversion gives null and does not raise. The second check shows that the proxy
    // itself is sound and only the expected type made the difference.
    EXPECT_EQ(VScript::ToObject(state, -1, *uiBase), nullptr);
    EXPECT_EQ(VScript::ToObject(state, -1, *panel), &address);
    // The pushed proxy is removed so the shared master state keeps its stack height.
    lua_pop(state, 1);
}

TEST_F(QuillmarshModuleTest, CollectionDeletesTheObjectsThatScriptsOwnOnly)
{
    lua_State* state = Vision::GetScriptManager()->GetMasterState();
    VScript::OpenModule(state, kCountedModule);
    Counted::deleted = 0;
    // Both proxies are locals, so nothing refers to them once the chunk has ended, and the full
    // collection that follows can take both.
    Eval("local made = CountedModule.Counted() local lent = CountedModule.ProgramsCounted()");
    lua_gc(state, LUA_GCCOLLECT, 0);
    // One deletion is the constructed object. A count of 2 would mean that the program's own
    // object had been destroyed as well.
    EXPECT_EQ(Counted::deleted, 1);
    EXPECT_EQ(Eval("return swig_type(CountedModule.ProgramsCounted())"), "Counted *");
}
} // namespace
