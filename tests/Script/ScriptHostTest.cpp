// The engine's script host: instances with environments of their own on one state, calls by format string,
// script errors reported with the script's file and line, and scripts read as text only.
#include "tests/Script/ScriptTestFixture.h"
#include "tests/Support/CompiledChunk.h"
#include "tests/Support/LogCapture.h"
#include "tests/Support/TempDir.h"

#include "Platform/Engine/VisBaseEntity_cl.h"
#include "Platform/Engine/VisTypedEngineObject_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"

#include <gtest/gtest.h>

namespace
{
using Testing::LogCapture;

class ScriptHostTest : public Testing::ScriptTestFixture
{
protected:
    // Gives a null pointer when the text does not load, which the load-failure tests check like a
    // bool. The name stands in for the script's file name in the log lines compared below.
    VSmartPtr<VScriptInstance> Make(const char* name, const std::string& text)
    {
        return Vision::GetScriptManager()->CreateScriptInstanceFromText(name, text);
    }

    // The return value of the call is not looked at: a call that writes no result leaves the
    // starting text, and the caller's comparison then shows "(not called)".
    std::string CallText(VScriptInstance& instance, const char* function)
    {
        std::string text = "(not called)";
        instance.ExecuteFunctionArg(function, ">s", {&text});
        return text;
    }
};

TEST_F(ScriptHostTest, TwoInstancesDefiningTheSameFunctionDoNotSeeEachOther)
{
    VSmartPtr<VScriptInstance> first =
        Make("Scripts/AI/First.lua", "function Initial_Normal() return 'first' end\n"
                                     "function ReadMark() return tostring(mark) end\n");
    // mark is assigned while this text loads, after the first script has loaded. In a shared
    // environment the first script's ReadMark would find "second" and its Initial_Normal would be
    // replaced by this one.
    VSmartPtr<VScriptInstance> second =
        Make("Scripts/AI/Second.lua", "mark = 'second'\nfunction Initial_Normal() return 'second' end\n");
    ASSERT_TRUE(first && second);
    EXPECT_EQ(CallText(*first, "Initial_Normal"), "first");
    EXPECT_EQ(CallText(*second, "Initial_Normal"), "second");
    EXPECT_EQ(CallText(*first, "ReadMark"), "nil");
    EXPECT_FALSE(first->HasFunction("Missing"));
    EXPECT_NE(first->GetUniqueID(), second->GetUniqueID());
    EXPECT_EQ(Eval("return tostring(mark) .. ',' .. type(print)"), "nil,function") << "globals stay clean";
}

TEST_F(ScriptHostTest, ArgumentsAndResultsPassByTheirFormatLetters)
{
    VSmartPtr<VScriptInstance> script = Make("Scripts/Format.lua",
                                             "function Join(i, b, s, t) return i .. ',' .. tostring(b) .. ',' .. s "
                                             ".. ',' .. tostring(t) end\n"
                                             "function Answer(flag) return flag end\n");
    ASSERT_TRUE(script);
    std::string joined;
    // Four values go in before the '>' and one text comes back after it. The cast gives the null
    // pointer the type of a C string, and it reaches Lua as an empty string: as nil, tostring
    // would have ended the joined text with "nil" instead of the bare comma.
    EXPECT_TRUE(script->ExecuteFunctionArg("Join", "ibs*s>s",
                                           {int32_t{-7}, true, "text", static_cast<const char*>(nullptr), &joined}));
    EXPECT_EQ(joined, "-7,true,text,");
    bool answer = false;
    EXPECT_TRUE(script->ExecuteFunctionArg("Answer", "b>b", {true, &answer}));
    EXPECT_TRUE(answer);

    LogCapture log;
    // A text where the format promises an integer fails the call, just as a missing function does;
    // the caller gets false, not an exception.
    EXPECT_FALSE(script->ExecuteFunctionArg("Answer", "i>b", {"not a number", &answer}));
    EXPECT_FALSE(script->ExecuteFunctionArg("Missing", "", {}));
    EXPECT_TRUE(log.Contains("Lua Error : function 'Missing' does not exist (Scripts/Format.lua)"));
}

TEST_F(ScriptHostTest, AScriptErrorIsLoggedWithItsFileAndLineAndTheCallAnswersFalse)
{
    LogCapture log;
    // The failing statement is the third line of this text, counting from 1, hence ":3:" in the
    // log line expected.
    VSmartPtr<VScriptInstance> script = Make("Scripts/Broken.lua", "function Fail()\n  local x = nil\n  x.field = 1\nend\n");
    ASSERT_TRUE(script);
    EXPECT_FALSE(script->ExecuteFunctionArg("Fail", "", {}));
    EXPECT_TRUE(log.Contains("Lua Error : Scripts/Broken.lua:3: attempt to index local 'x' (a nil value)"));

    VSmartPtr<VScriptInstance> binding =
        Make("Scripts/Binding.lua", "function Call()\n  Quillmarsh.ObjectManager():GetNpc(-1)\nend\n");
    ASSERT_TRUE(binding);
    EXPECT_FALSE(binding->ExecuteFunctionArg("Call", "", {}));
    EXPECT_TRUE(log.Contains("Lua Error : Scripts/Binding.lua:2: number must not be negative"))
        << "the module's fixed texts get the position of the failing call";

    EXPECT_FALSE(Make("Scripts/Syntax.lua", "function (\n"));
    EXPECT_TRUE(log.Contains("Lua Error : Scripts/Syntax.lua:1: '<name>' expected near '('"));
    EXPECT_FALSE(Make("Scripts/Raises.lua", "\nerror('at load')\n"));
    EXPECT_TRUE(log.Contains("Lua Error : Scripts/Raises.lua:2: at load"));
}

TEST_F(ScriptHostTest, AnEngineObjectReachesAScriptInTheEnginesTyping)
{
    VSmartPtr<VisBaseEntity_cl> entity = new VisBaseEntity_cl();
    VSmartPtr<VScriptInstance> script = Make("Scripts/Type.lua", "function TypeOf(o) return swig_type(o) end\n");
    ASSERT_TRUE(script);
    std::string type;
    // The object travels as a VTypedObject pointer, yet the script must see the class it was
    // created as; a base class name here would hide the entity's own methods from scripts.
    EXPECT_TRUE(script->ExecuteFunctionArg("TypeOf", "o>s", {static_cast<VTypedObject*>(entity.GetPtr()), &type}));
    EXPECT_EQ(type, "VisBaseEntity_cl *");
    EXPECT_TRUE(script->ExecuteFunctionArg("TypeOf", "o>s", {static_cast<VTypedObject*>(nullptr), &type}));
    EXPECT_EQ(type, "nil");
}

TEST_F(ScriptHostTest, AnEngineObjectOfTheUniqueIdMapIsLookedUpAtEachUseAndGoneOnceDestroyed)
{
    VisTypedEngineObject_cl::SetUseUniqueIDMap(true);
    VSmartPtr<VisBaseEntity_cl> entity = new VisBaseEntity_cl();
    // Use catches its own error with pcall and returns the text, so the call from C++ succeeds
    // both before and after the entity is gone, and the two outcomes differ in the returned text
    // alone.
    VSmartPtr<VScriptInstance> script =
        Make("Scripts/Keep.lua", "function Keep(o) kept = o end\n"
                                 "function Use() local ok, e = pcall(function() return kept:GetTypeName() end) "
                                 "return tostring(e) end\n");
    ASSERT_TRUE(script);
    ASSERT_TRUE(script->ExecuteFunctionArg("Keep", "o", {static_cast<VTypedObject*>(entity.GetPtr())}));
    std::string used;
    ASSERT_TRUE(script->ExecuteFunctionArg("Use", ">s", {&used}));
    EXPECT_EQ(used, "VisBaseEntity_cl");
    // The script still holds its value in kept, but that must not keep the entity alive: dropping
    // this reference destroys it.
    entity = nullptr;
    ASSERT_TRUE(script->ExecuteFunctionArg("Use", ">s", {&used}));
    EXPECT_NE(used.find("(arg 1), object destroyed"), std::string::npos) << used;
}

TEST_F(ScriptHostTest, ANewStateKillsTheInstancesOfTheOldOne)
{
    VSmartPtr<VScriptInstance> script = Make("Scripts/Old.lua", "function Alive() return 'yes' end\n");
    ASSERT_TRUE(script);
    // The smart pointer keeps the C++ instance beyond its state, so its methods can still be
    // called; they have to answer false without touching the closed state.
    Vision::GetScriptManager()->DeInit();
    EXPECT_TRUE(script->IsDead());
    EXPECT_FALSE(script->HasFunction("Alive"));
    EXPECT_FALSE(script->ExecuteFunctionArg("Alive", "", {}));
    EXPECT_EQ(Eval("return type(Quillmarsh.ObjectManager)"), "function") << "the module is opened on the new state";
}

TEST_F(ScriptHostTest, ACompiledChunkIsRefusedWithALineNamingTheScript)
{
    const std::string source = "function Answer() return 'compiled' end\n";
    const std::string chunk = Testing::CompiledChunk(source);
    ASSERT_FALSE(chunk.empty());
    LogCapture log;
    EXPECT_FALSE(Make("Scripts/Compiled.lua", chunk));
    EXPECT_TRUE(log.Contains("Lua Error : Scripts/Compiled.lua is a compiled chunk; scripts are read as text only"));
    // The signature at the start is enough for the refusal: the rest is no valid chunk, and still
    // the log names a compiled chunk and not a damaged one.
    EXPECT_FALSE(Make("Scripts/Signature.lua", "\x1bLua damaged"));
    EXPECT_TRUE(log.Contains("Lua Error : Scripts/Signature.lua is a compiled chunk; scripts are read as text only"));
    EXPECT_TRUE(Make("Scripts/Text.lua", source)) << "the same script as text loads";
}

// Every way a script turns text into code follows the rule of script files: a compiled chunk is refused with
// nil and the reason, while the same script as text runs.
TEST_F(ScriptHostTest, EveryWayOfMakingCodeFromTextRefusesACompiledChunk)
{
    const std::string source = "return 'ran'\n";
    const std::string chunk = Testing::CompiledChunk(source);
    ASSERT_FALSE(chunk.empty());
    Testing::TempDir root;
    const std::string compiled = root.Write("Compiled.lua", chunk);
    const std::string text = root.Write("Text.lua", source);
    // Lua's file loader skips a first line that begins with '#', so the check for a compiled chunk
    // has to look at what follows that line.
    const std::string shebang = root.Write("Shebang.lua", "#!/usr/bin/lua\n" + chunk);
    root.Write("modules/compiledmodule.lua", chunk);
    root.Write("modules/textmodule.lua", source);
    struct Case
    {
        // An empty expected text marks the case whose message is searched for a part, because
        // require wraps the loader's reason in words of its own.
        std::string body;
        std::string expected;
    };
    const std::string refused = " is a compiled chunk; scripts are read as text only";
    const std::string dumped = "string.dump(function() return 'ran' end)";
    // load takes its text from a reader function: the first call hands over the whole chunk and
    // the second returns nil, which ends the input.
    const std::string pieces = "local piece = " + dumped + " local f, why = load(function() local p = piece piece = nil "
                               "return p end, 'pieces') return tostring(f) .. ' ' .. why";
    const std::string path = "package.path = '" + root.Path() + "/modules/?.lua' ";
    // The loaders return nil and a reason, so their expected texts begin with "nil " and the
    // chunk's name. dofile raises instead, so its case expects the reason alone.
    const Case cases[] = {
        {"local f, why = loadstring(" + dumped + ", 'dumped') return tostring(f) .. ' ' .. why", "nil dumped" + refused},
        {"return loadstring('return 1 + 1')()", "2"},
        {pieces, "nil pieces" + refused},
        {"local f, why = loadfile('" + compiled + "') return tostring(f) .. ' ' .. why", "nil " + compiled + refused},
        {"local f, why = loadfile('" + shebang + "') return tostring(f) .. ' ' .. why", "nil " + shebang + refused},
        {"return loadfile('" + text + "')()", "ran"},
        {"return dofile('" + compiled + "')", compiled + refused},
        {"return dofile('" + text + "')", "ran"},
        {path + "return require('compiledmodule')", ""},
        {path + "return require('textmodule')", "ran"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.body);
        const std::string result = Eval(c.body);
        if (c.expected.empty())
            EXPECT_NE(result.find("compiledmodule.lua" + refused), std::string::npos) << result;
        else
            EXPECT_EQ(result, c.expected);
    }
}
} // namespace
