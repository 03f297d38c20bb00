/*
 * Exposes described C++ classes, functions, variables and constants to Lua. OpenModule registers a
 * module's types and upcasts in one process-wide registry, then builds the module table and the
 * class metatables in the given state. A script call enters through a closure that carries its
 * row, and RunRow checks the arguments, turns proxies into native pointers, invokes the row and
 * pushes the result. PushObject wraps native objects as proxies and Convert unwraps them, both
 * relying on the same registered types. The registry and the closures hold raw pointers, so
 * modules, classes and rows must outlive them.
 */
#include "Platform/Engine/VScriptRuntime.h"

#include <lua.hpp>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace VScript
{
// What the runtime adds to a Type, hung on its data pointer by DataOf. The conversions name the
// source types accepted where this type is expected, so a derived class is entered in the list of
// its base, not in its own.
struct TypeData
{
    struct Conversion
    {
        Type* from;
        void* (*convert)(void*);
    };
    // Stays null for a type that no class describes; proxies of such a type get no metatable, so
    // they have no members.
    const Class* cls = nullptr;
    // Every type converts from itself; a conversion found moves to the head, so the pairs a program uses
    // most are found at once.
    std::vector<Conversion> conversions;
};

namespace
{
constexpr const char* kTypeTableKey = "swig_runtime_data_type_pointer4";
constexpr const char* kClassTableKey = "SWIG";
// The shared empty field table of proxies that have no fields of their own yet.
constexpr const char* kNoFieldsKey = "VScript.NoFields";
// Size of the error buffers in the Lua entry functions. The functions that take a `char* error`
// write up to this many bytes without being told the length, so a buffer passed to them must be
// this large.
constexpr size_t kErrorSize = 2048;

// A native object in Lua: its type entry, whether the proxy owns it, and its address; a game object that the
// program owns is kept by id instead and found again at every use.
struct Proxy
{
    // The struct is plain data because it lives in a userdata block, which Lua frees without
    // running a C++ destructor.
    Type* type;
    uint32_t own;
    // Still filled in when byId is set, but ObjectOf then ignores it, since the object may have
    // gone in the meantime.
    void* object;
    uint32_t id;
    uint32_t byId;
};

// Destroyed means that the type was accepted but no object came out of it, which gives the script
// a different message from a wrong type.
enum class Fit
{
    Ok,
    NoConversion,
    Destroyed
};

// One registry serves each Lua state that opens a module; what belongs to a single state lives in
// that state's registry table instead.
struct Runtime
{
    std::unordered_set<const Type*> types;
    // std::less<> lets these maps be searched with a string_view, without building a std::string
    // for the lookup.
    std::map<std::string, Type*, std::less<>> byReadable;
    std::map<std::string, const Module*, std::less<>> modules;
    std::unordered_set<const Module*> filled;
    // Declarations of one method name in one class: as declared (for the message) and by argument count.
    struct Overloads
    {
        std::vector<const Row*> declared;
        std::vector<const Row*> tried;
    };
    // Entries of a std::map keep their address while others are added, which OverloadFunction's
    // closures depend on: they hold a pointer straight to an Overloads.
    std::map<std::pair<const Class*, std::string>, Overloads> overloads;
};

Runtime& TheRuntime()
{
    static Runtime runtime;
    return runtime;
}

TypeData& DataOf(Type& type)
{
    // The first entry converts the type from itself; its null function tells Convert to use the
    // address unchanged.
    if (!type.data) type.data = new TypeData{nullptr, {{&type, nullptr}}};
    return *type.data;
}

// Can be called repeatedly for one type. When two types share a readable name, emplace keeps the
// first, so FindTypeByReadableName goes on returning that one.
void RegisterType(Type& type)
{
    Runtime& runtime = TheRuntime();
    DataOf(type);
    runtime.types.insert(&type);
    runtime.byReadable.emplace(type.readable, &type);
}

// Tells the runtime's own userdata from others. Kind and exact size are checked before the block
// is read as a Proxy, and the type pointer found there is then compared with the registered ones
// without being followed. Light userdata has another lua_type and is refused at once.
Proxy* AsProxy(lua_State* state, int index)
{
    if (lua_type(state, index) != LUA_TUSERDATA || lua_objlen(state, index) != sizeof(Proxy)) return nullptr;
    auto* proxy = static_cast<Proxy*>(lua_touserdata(state, index));
    return TheRuntime().types.count(proxy->type) ? proxy : nullptr;
}

// For a proxy kept by id the lookup runs at each use, and a null from it is how the callers learn
// that the object has gone.
void* ObjectOf(const Proxy& proxy)
{
    return proxy.byId ? proxy.type->findById(proxy.id) : proxy.object;
}

// Finds the proxy's exact type in the target's list; it doesn't chain conversions, so a class
// reaches a distant base only if that pair was entered itself. The type is tested before the
// object, so a wrong type is reported as such even when the object is gone.
Fit Convert(lua_State* state, int index, Type& target, void** out)
{
    const Proxy* proxy = AsProxy(state, index);
    if (!proxy) return Fit::NoConversion;
    std::vector<TypeData::Conversion>& conversions = DataOf(target).conversions;
    const auto found = std::find_if(conversions.begin(), conversions.end(),
                                    [proxy](const TypeData::Conversion& c) { return c.from == proxy->type; });
    if (found == conversions.end()) return Fit::NoConversion;
    void* object = ObjectOf(*proxy);
    if (!object) return Fit::Destroyed;
    // Copied before the rotation, after which `found` refers to another entry: with the third of
    // A, B, C found, the list becomes C, A, B and `found` points at B.
    const TypeData::Conversion conversion = *found;
    std::rotate(conversions.begin(), found, found + 1);
    *out = conversion.convert ? conversion.convert(object) : object;
    return *out ? Fit::Ok : Fit::Destroyed;
}

// A first check by Lua type alone; the class of an object is left to Convert. Numeric strings such
// as "12" pass as numbers and numbers pass as text, as Lua itself converts them, while a boolean
// must be a real one. The sign is not looked at: -1 fits Unsigned here and is refused later in
// RunRow.
bool KindFits(lua_State* state, int index, ParamKind kind)
{
    switch (kind)
    {
    case ParamKind::Int:
    case ParamKind::Unsigned:
    case ParamKind::Float:
        return lua_isnumber(state, index) != 0;
    case ParamKind::Bool:
        return lua_isboolean(state, index);
    case ParamKind::Text:
        return lua_isstring(state, index) || lua_isnil(state, index);
    case ParamKind::Object:
        return lua_isuserdata(state, index) || lua_isnil(state, index);
    case ParamKind::ObjectRef:
        return lua_isuserdata(state, index) != 0;
    }
    return false;
}

// A method is never called without its object.
bool IsNilObject(lua_State* state, const Row& row, int i)
{
    return row.method && i == 0 && lua_isnil(state, 1);
}

bool IsObjectKind(ParamKind kind)
{
    return kind == ParamKind::Object || kind == ParamKind::ObjectRef;
}

// The i-th (0-based) name of a comma-separated list.
std::string_view NthName(const char* list, int n)
{
    // For "x,y,z" and n = 1 the loop drops "x," and leaves "y,z", which is then cut at its comma
    // to "y". A list with too few names gives an empty view.
    std::string_view names = list ? list : "";
    for (; n > 0; --n)
    {
        const size_t comma = names.find(',');
        if (comma == std::string_view::npos) return {};
        names.remove_prefix(comma + 1);
    }
    return names.substr(0, names.find(','));
}

// The object of a method is argument 0 but is not listed in row.params, so names are shifted by
// one: for a method with params "x,y", i = 2 gives "y", while for a plain function i = 1 does.
std::string ParamName(const Row& row, int i)
{
    if (row.method && i == 0) return row.types[0]().readable;
    return std::string(NthName(row.params, row.method ? i - 1 : i));
}

// Where a call runs: the class whose row it is, and the accessor suffix of an attribute.
struct Context
{
    const Class* cls;
    const char* suffix;
};

// Class "Door" with attribute "angle" read through its getter gives "Door_angle_get"; a row
// without a class keeps its bare name.
std::string FullName(const Row& row, const Context& context)
{
    if (!context.cls) return row.name;
    return std::string(context.cls->name) + "_" + row.name + context.suffix;
}

const char* MessageName(const Row& row)
{
    return row.messageName ? row.messageName : row.name;
}

// Builds one line of the overload message, for example "Move(Door *,x,y)" for a method whose
// params are "x,y"; the comma after the object appears only when parameters follow.
std::string Prototype(const Row& row)
{
    std::string text = std::string(row.name) + "(";
    if (row.method) text += row.types[0]().readable;
    if (row.params && *row.params) text += std::string(row.method ? "," : "") + row.params;
    return text + ")";
}

// Cuts longer text to fit, leaving room for the terminating zero, so a long list of prototypes
// ends early.
void Copy(char* error, const std::string& text)
{
    std::snprintf(error, kErrorSize, "%s", text.c_str());
}

// Checks, converts and calls one declaration, then pushes its result; -1 with the message in `error` when a
// check fails, in which case nothing has been called.
int PushResult(lua_State* state, const Result& result);
int RunRawRow(lua_State* state, const Row& row, char* error);

// Works in passes: argument count, Lua kinds, object conversion, then plain values. The order
// decides which message a script sees when several arguments are wrong. The first two passes name
// the function by MessageName, the conversion pass by FullName.
int RunRow(lua_State* state, const Row& row, const Context& context, char* error)
{
    if (row.raw) return RunRawRow(state, row, error);
    const int count = lua_gettop(state);
    if (count != row.count)
    {
        std::snprintf(error, kErrorSize, "Error in %s expected %d..%d args, got %d", MessageName(row), row.count,
                      row.count, count);
        return -1;
    }
    for (int i = 0; i < count; ++i)
    {
        if (KindFits(state, i + 1, row.kinds[i]) && !IsNilObject(state, row, i)) continue;
        std::snprintf(error, kErrorSize, "Error in %s (arg %d), expected '%s' got '%s'", MessageName(row), i + 1,
                      ParamName(row, i).c_str(), TypeNameOf(state, i + 1).c_str());
        return -1;
    }
    // The count equals row.count by now, so a row must not declare more than kMaxParams arguments.
    Arg args[kMaxParams];
    for (int i = 0; i < count; ++i)
    {
        // A nil that gets this far belongs to an Object parameter, since ObjectRef and a method's
        // own object have already refused it; its Arg keeps the default value.
        if (!IsObjectKind(row.kinds[i]) || lua_isnil(state, i + 1)) continue;
        Type& expected = row.types[i]();
        const Fit fit = Convert(state, i + 1, expected, &args[i].object);
        if (fit == Fit::Ok) continue;
        if (fit == Fit::Destroyed)
            std::snprintf(error, kErrorSize, "Error in %s (arg %d), object destroyed", FullName(row, context).c_str(),
                          i + 1);
        else
            std::snprintf(error, kErrorSize, "Error in %s (arg %d), expected '%s' got '%s'",
                          FullName(row, context).c_str(), i + 1, expected.readable ? expected.readable : "void*",
                          TypeNameOf(state, i + 1).c_str());
        return -1;
    }
    for (int i = 0; i < count; ++i)
    {
        switch (row.kinds[i])
        {
        case ParamKind::Unsigned:
            args[i].number = lua_tonumber(state, i + 1);
            // Tested on the Lua number before any narrowing, so -0.5 is refused as well, while 0
            // passes.
            if (args[i].number < 0)
            {
                Copy(error, "number must not be negative");
                return -1;
            }
            break;
        case ParamKind::Int:
        case ParamKind::Float:
            args[i].number = lua_tonumber(state, i + 1);
            break;
        case ParamKind::Bool:
            args[i].boolean = lua_toboolean(state, i + 1) != 0;
            break;
        case ParamKind::Text:
            // The pointer is into Lua's own string and holds because the value stays on the stack
            // until the row has been invoked. A number is turned into a string in place on that
            // stack.
            args[i].text = lua_isnil(state, i + 1) ? nullptr : lua_tostring(state, i + 1);
            break;
        case ParamKind::Object:
        case ParamKind::ObjectRef:
            break;
        }
    }
    Result result;
    row.invoke(args, result);
    return PushResult(state, result);
}

// A row that checks its own arguments; the stack is emptied before its one result goes on it.
int RunRawRow(lua_State* state, const Row& row, char* error)
{
    Result result;
    if (!row.raw(RawArgs(state), result))
    {
        Copy(error, result.text);
        return -1;
    }
    // The arguments are dropped after the row has run, because RawArgs reads them directly from
    // this stack.
    lua_settop(state, 0);
    return PushResult(state, result);
}

// Returns how many values Lua should take from the top of the stack, so arguments still lying
// below the result do no harm. None yields no value at all, which differs from an explicit nil.
int PushResult(lua_State* state, const Result& result)
{
    switch (result.kind)
    {
    case Result::Kind::None:
        return 0;
    case Result::Kind::Nil:
        lua_pushnil(state);
        break;
    case Result::Kind::Number:
        lua_pushnumber(state, result.number);
        break;
    case Result::Kind::Boolean:
        lua_pushboolean(state, result.boolean ? 1 : 0);
        break;
    case Result::Kind::Text:
        lua_pushlstring(state, result.text.data(), result.text.size());
        break;
    case Result::Kind::Object:
        PushObject(state, result.object, *result.type, result.owned);
        break;
    }
    return 1;
}

// Makes the same count, kind and conversion checks as RunRow but without a message, so that the
// overloads can be tried in turn. A destroyed object does not fit, so such a call ends in the
// overload message unless another declaration accepts it.
bool Fits(lua_State* state, const Row& row)
{
    if (lua_gettop(state) != row.count) return false;
    for (int i = 0; i < row.count; ++i)
    {
        if (!KindFits(state, i + 1, row.kinds[i]) || IsNilObject(state, row, i)) return false;
        void* object = nullptr;
        if (IsObjectKind(row.kinds[i]) && !lua_isnil(state, i + 1) &&
            Convert(state, i + 1, row.types[i](), &object) != Fit::Ok)
            return false;
    }
    return true;
}

int RunOverloads(lua_State* state, const Runtime::Overloads& overloads, const Context& context, char* error)
{
    // The first declaration that fits wins. RunRow then checks it again and may still fail, as
    // with a negative number for an unsigned parameter; the later declarations are not tried after
    // that.
    for (const Row* row : overloads.tried)
        if (Fits(state, *row)) return RunRow(state, *row, context, error);
    std::string text = "Wrong arguments for overloaded function '" + FullName(*overloads.declared.front(), context) +
                       "'\n  Possible C/C++ prototypes are:\n";
    for (const Row* row : overloads.declared)
        text += "    " + Prototype(*row) + "\n";
    Copy(error, text);
    return -1;
}

// The Lua side of a row. Nothing with a destructor lives in these frames when the error is raised, because
// Lua leaves them by a long jump.
int RowFunction(lua_State* state)
{
    char error[kErrorSize];
    // The upvalues are those set by PushRow: row, class or null, and accessor suffix. The suffix
    // string belongs to the closure, so its pointer holds during the call.
    const auto* row = static_cast<const Row*>(lua_touserdata(state, lua_upvalueindex(1)));
    const Context context{static_cast<const Class*>(lua_touserdata(state, lua_upvalueindex(2))),
                          lua_tostring(state, lua_upvalueindex(3))};
    // The std::string and std::vector work is done inside RunRow, whose frame is gone before
    // lua_error jumps; the message survives in the plain buffer.
    const int results = RunRow(state, *row, context, error);
    if (results >= 0) return results;
    lua_pushstring(state, error);
    return lua_error(state);
}

int OverloadFunction(lua_State* state)
{
    char error[kErrorSize];
    const auto* overloads = static_cast<const Runtime::Overloads*>(lua_touserdata(state, lua_upvalueindex(1)));
    const Context context{static_cast<const Class*>(lua_touserdata(state, lua_upvalueindex(2))), ""};
    const int results = RunOverloads(state, *overloads, context, error);
    if (results >= 0) return results;
    lua_pushstring(state, error);
    return lua_error(state);
}

// The row and class go in as bare addresses, which Lua neither copies nor keeps alive. A null
// class marks a module command, variable or constructor, and FullName then uses the bare row name.
void PushRow(lua_State* state, const Row& row, const Class* cls, const char* suffix = "")
{
    lua_pushlightuserdata(state, const_cast<Row*>(&row));
    lua_pushlightuserdata(state, const_cast<Class*>(cls));
    lua_pushstring(state, suffix);
    lua_pushcclosure(state, &RowFunction, 3);
}

// Text for the operand of a concatenation that is not the described object. The length is taken
// along, so strings with embedded zeros survive. A second proxy contributes its type name, not its
// own text.
std::string OperandText(lua_State* state, int index)
{
    if (lua_type(state, index) == LUA_TSTRING || lua_type(state, index) == LUA_TNUMBER)
    {
        size_t length = 0;
        const char* text = lua_tolstring(state, index, &length);
        return std::string(text, length);
    }
    if (lua_isboolean(state, index)) return lua_toboolean(state, index) ? "true" : "false";
    return TypeNameOf(state, index);
}

// The text of the object operand at `index`, or false with the message of a bad operand.
bool ObjectText(lua_State* state, int index, int relative, const Class& cls, bool concat, std::string* text,
                char* error)
{
    // A value that is neither a proxy nor nil gets the message about the expected class; nil, an
    // unrelated class and a destroyed object get the one about self below.
    if (!AsProxy(state, index) && !lua_isnil(state, index))
    {
        std::snprintf(error, kErrorSize, "Expected %s* as parameter %d", cls.name, relative);
        return false;
    }
    void* object = nullptr;
    if (lua_isnil(state, index) || Convert(state, index, cls.type(), &object) != Fit::Ok)
    {
        std::snprintf(error, kErrorSize, "Unable to convert self to %s*", cls.name);
        return false;
    }
    *text = concat ? cls.concatText(object) : cls.text(object);
    return true;
}

// "__tostring" and "__concat": the joined text is as long as both parts, whatever their length.
bool RunText(lua_State* state, const Class& cls, Row::Special special, char* error)
{
    std::string text;
    if (special == Row::Special::ToString)
    {
        if (!ObjectText(state, 1, -1, cls, false, &text, error)) return false;
        lua_pushlstring(state, text.data(), text.size());
        return true;
    }
    // Lua calls __concat when either operand has it, so the object may be on either side. For
    // "door: " .. object the left side is no proxy, so the object is taken from index 2, reported
    // as parameter -1, and the other text goes in front. If both are proxies, the left one counts
    // as the object.
    const bool objectLeft = AsProxy(state, 1) != nullptr;
    const int objectIndex = objectLeft ? 1 : 2;
    if (!ObjectText(state, objectIndex, objectLeft ? -2 : -1, cls, true, &text, error)) return false;
    const std::string other = OperandText(state, objectLeft ? 2 : 1);
    const std::string joined = objectLeft ? text + other : other + text;
    lua_pushlstring(state, joined.data(), joined.size());
    return true;
}

int TextFunction(lua_State* state)
{
    char error[kErrorSize];
    const auto* cls = static_cast<const Class*>(lua_touserdata(state, lua_upvalueindex(1)));
    const auto special = static_cast<Row::Special>(lua_tointeger(state, lua_upvalueindex(2)));
    // As in RowFunction, the strings are confined to the called function, so none is alive when
    // the error is raised below.
    if (RunText(state, *cls, special, error)) return 1;
    // These two are raised with the script's position in front.
    luaL_where(state, 1);
    lua_pushstring(state, error);
    lua_concat(state, 2);
    return lua_error(state);
}

int ImmutableFunction(lua_State* state)
{
    lua_pushstring(state, "This variable is immutable");
    return lua_error(state);
}

// ---- proxies: member access, fields of their own, collection ----
int ProxyIndex(lua_State* state)
{
    // Looks a name up in a fixed order: attribute getter, method, the class's __getitem, then the
    // proxy's own fields. An attribute or method thus hides a field of the same name. Inherited
    // members need no walk here, because AddClassDetails has copied them into this metatable.
    if (!lua_getmetatable(state, 1)) return 0;
    lua_getfield(state, -1, ".get");
    lua_pushvalue(state, 2);
    lua_rawget(state, -2);
    if (lua_isfunction(state, -1))
    {
        lua_pushvalue(state, 1);
        lua_call(state, 1, 1);
        return 1;
    }
    // Drops the failed lookup and the ".get" table, so that the metatable is on top again for the
    // next step.
    lua_pop(state, 2);
    lua_getfield(state, -1, ".fn");
    lua_pushvalue(state, 2);
    lua_rawget(state, -2);
    if (!lua_isnil(state, -1)) return 1;
    lua_pop(state, 2);
    lua_getfield(state, -1, "__getitem");
    // A class with __getitem answers the remaining names itself, whatever it returns, so the
    // fields table below is not consulted for it.
    if (lua_isfunction(state, -1))
    {
        lua_pushvalue(state, 1);
        lua_pushvalue(state, 2);
        lua_call(state, 2, 1);
        return 1;
    }
    lua_getfenv(state, 1);
    lua_pushvalue(state, 2);
    lua_rawget(state, -2);
    return 1;
}

int ProxyNewIndex(lua_State* state)
{
    // Mirrors ProxyIndex: attribute setter, then __setitem, then a field on the proxy itself.
    if (!lua_getmetatable(state, 1)) return 0;
    lua_getfield(state, -1, ".set");
    lua_pushvalue(state, 2);
    lua_rawget(state, -2);
    if (lua_isfunction(state, -1))
    {
        lua_pushvalue(state, 1);
        lua_pushvalue(state, 3);
        lua_call(state, 2, 0);
        return 0;
    }
    lua_pop(state, 2);
    lua_getfield(state, -1, "__setitem");
    if (lua_isfunction(state, -1))
    {
        lua_pushvalue(state, 1);
        lua_pushvalue(state, 2);
        lua_pushvalue(state, 3);
        lua_call(state, 3, 0);
        return 0;
    }
    // A field of the script's own lives with this proxy and is collected with it.
    lua_getfenv(state, 1);
    // Proxies start out sharing one empty table. Writing into it would make the field appear on
    // the others, so the first write gives this proxy a table of its own; later writes find that
    // table and reuse it.
    lua_getfield(state, LUA_REGISTRYINDEX, kNoFieldsKey);
    if (lua_rawequal(state, -1, -2))
    {
        lua_pop(state, 2);
        lua_newtable(state);
        lua_pushvalue(state, -1);
        lua_setfenv(state, 1);
    }
    else
        lua_pop(state, 1);
    lua_pushvalue(state, 2);
    lua_pushvalue(state, 3);
    lua_rawset(state, -3);
    return 0;
}

int ProxyCollect(lua_State* state)
{
    // Runs as __gc. A proxy that does not own its object leaves it alone, which covers those kept
    // by id, since PushObject uses ids for unowned objects alone.
    Proxy* proxy = AsProxy(state, 1);
    if (!proxy || !proxy->own) return 0;
    // Cleared before the destructor runs, so another call for the same proxy stops at the check
    // above instead of destroying the object twice.
    proxy->own = 0;
    const TypeData* data = proxy->type->data;
    if (data && data->cls && data->cls->destructor) data->cls->destructor(proxy->object);
    return 0;
}

// ---- the module table ----
int ModuleIndex(lua_State* state)
{
    // Reached for names absent from the module table itself, so commands and constants are read
    // without it. A variable is computed by its getter at each read; an unknown name gives nil.
    lua_getmetatable(state, 1);
    lua_getfield(state, -1, ".get");
    lua_pushvalue(state, 2);
    lua_rawget(state, -2);
    if (!lua_isfunction(state, -1)) return 0;
    lua_call(state, 0, 1);
    return 1;
}

int ModuleNewIndex(lua_State* state)
{
    lua_getmetatable(state, 1);
    lua_getfield(state, -1, ".set");
    lua_pushvalue(state, 2);
    lua_rawget(state, -2);
    if (lua_isfunction(state, -1))
    {
        lua_pushvalue(state, 3);
        lua_call(state, 1, 0);
        return 0;
    }
    // Cuts the stack back to table, key and value. The raw set stores the new name directly; an
    // ordinary set would call this function again.
    lua_settop(state, 3);
    lua_rawset(state, 1);
    return 0;
}

int SwigType(lua_State* state)
{
    const std::string name = TypeNameOf(state, 1);
    lua_pushlstring(state, name.data(), name.size());
    return 1;
}

int SwigEquals(lua_State* state)
{
    // With anything but two userdata the function returns no value; with a userdata that is not a
    // proxy it returns false. Objects are compared by current address, so two separate proxies of
    // one object are equal.
    if (!lua_isuserdata(state, 1) || !lua_isuserdata(state, 2)) return 0;
    const Proxy* a = AsProxy(state, 1);
    const Proxy* b = AsProxy(state, 2);
    lua_pushboolean(state, a && b && ObjectOf(*a) == ObjectOf(*b));
    return 1;
}

// ---- opening ----
void FillTypeTable(const Module& module)
{
    // Runs once per module for the whole process, however many Lua states open it, because types
    // and conversions are not tied to a state.
    Runtime& runtime = TheRuntime();
    if (!runtime.filled.insert(&module).second) return;
    for (TypeGetter getter : module.types)
        RegisterType(getter());
    for (const Class* cls : module.classes)
    {
        Type& type = cls->type();
        RegisterType(type);
        DataOf(type).cls = cls;
        for (const Upcast& upcast : cls->upcasts)
        {
            Type& base = upcast.base();
            RegisterType(base);
            // The entry goes into the base's list: if Door upcasts to Entity, Entity's list gains
            // "from Door", and a function expecting an Entity then accepts a Door proxy. The
            // comparison by readable name avoids adding the same pair again.
            std::vector<TypeData::Conversion>& conversions = DataOf(base).conversions;
            const bool known = std::any_of(conversions.begin(), conversions.end(),
                                           [&type](const TypeData::Conversion& c)
                                           { return std::strcmp(c.from->readable, type.readable) == 0; });
            if (!known) conversions.push_back({&type, upcast.convert});
        }
    }
}

// Collects the declarations of one name when first asked and reuses them afterwards, also for
// other Lua states. Callers pass the name of an existing row, so the list is not empty.
const Runtime::Overloads& OverloadsOf(const Class& cls, const char* name)
{
    Runtime::Overloads& overloads = TheRuntime().overloads[{&cls, name}];
    if (!overloads.declared.empty()) return overloads;
    for (const Row& row : cls.methods)
        if (std::strcmp(row.name, name) == 0) overloads.declared.push_back(&row);
    overloads.tried = overloads.declared;
    // A stable sort keeps declaration order among equal counts: rows with 3, 2 and 3 arguments are
    // tried as the second, first, third. The declared list stays as it was for the message.
    std::stable_sort(overloads.tried.begin(), overloads.tried.end(),
                     [](const Row* a, const Row* b) { return a->count < b->count; });
    return overloads;
}

// Leaves one closure on the stack: the text function for a special row, a direct call for a name
// declared once, or the overload resolver. Rows sharing a name get equivalent resolvers, so
// storing them over one another changes nothing.
void PushMethod(lua_State* state, const Class& cls, const Row& row)
{
    if (row.special != Row::Special::None)
    {
        lua_pushlightuserdata(state, const_cast<Class*>(&cls));
        lua_pushinteger(state, static_cast<lua_Integer>(row.special));
        lua_pushcclosure(state, &TextFunction, 2);
        return;
    }
    const Runtime::Overloads& overloads = OverloadsOf(cls, row.name);
    if (overloads.declared.size() == 1)
    {
        PushRow(state, row, &cls);
        return;
    }
    lua_pushlightuserdata(state, const_cast<Runtime::Overloads*>(&overloads));
    lua_pushlightuserdata(state, const_cast<Class*>(&cls));
    lua_pushcclosure(state, &OverloadFunction, 2);
}

// Bases first, so that the class's own entries of the same name win; the metatable is at `table`.
void AddClassDetails(lua_State* state, int table, const Class& cls)
{
    for (const char* base : cls.bases)
    {
        // Bases are found through the registry, so they must be registered before this class is
        // built; an unknown base is skipped and its members are then absent.
        const Type* type = FindTypeByReadableName(base);
        if (type && type->data && type->data->cls) AddClassDetails(state, table, *type->data->cls);
    }
    for (const Attribute& attribute : cls.attributes)
    {
        lua_getfield(state, table, ".get");
        // The class passed is the one that declares the member, so an error in an inherited
        // attribute names the base class.
        PushRow(state, attribute.getter, &cls, "_get");
        lua_setfield(state, -2, attribute.name);
        lua_pop(state, 1);
        if (!attribute.setter.invoke) continue;
        lua_getfield(state, table, ".set");
        PushRow(state, attribute.setter, &cls, "_set");
        lua_setfield(state, -2, attribute.name);
        lua_pop(state, 1);
    }
    for (const Row& row : cls.methods)
    {
        lua_getfield(state, table, ".fn");
        PushMethod(state, cls, row);
        lua_setfield(state, -2, row.name);
        lua_pop(state, 1);
        // Names such as "__tostring" or "__getitem" must also lie directly in the metatable, where
        // Lua looks for its events and ProxyIndex for the item accessors.
        if (std::strncmp(row.name, "__", 2) != 0) continue;
        PushMethod(state, cls, row);
        lua_setfield(state, table, row.name);
    }
}

// Stores the metatable under the class name in the state's registry, where PushObject fetches it.
// The stack is left as it was found.
void BuildClassMetatable(lua_State* state, const Class& cls)
{
    lua_getfield(state, LUA_REGISTRYINDEX, kClassTableKey);
    if (lua_isnil(state, -1))
    {
        lua_pop(state, 1);
        lua_newtable(state);
        lua_pushvalue(state, -1);
        lua_setfield(state, LUA_REGISTRYINDEX, kClassTableKey);
    }
    lua_newtable(state);
    const int table = lua_gettop(state);
    lua_pushstring(state, cls.name);
    lua_setfield(state, table, ".type");
    for (const char* name : {".get", ".set", ".fn"})
    {
        lua_newtable(state);
        lua_setfield(state, table, name);
    }
    lua_pushcfunction(state, &ProxyIndex);
    lua_setfield(state, table, "__index");
    lua_pushcfunction(state, &ProxyNewIndex);
    lua_setfield(state, table, "__newindex");
    lua_pushcfunction(state, &ProxyCollect);
    lua_setfield(state, table, "__gc");
    // Comes after the three handlers are set and the ".get", ".set" and ".fn" tables exist, since
    // it fills those tables.
    AddClassDetails(state, table, cls);
    lua_setfield(state, -2, cls.name);
    lua_pop(state, 1);
}

// Leaves the module table on the stack with its metatable attached, for OpenModule to fill.
void PushModuleTable(lua_State* state, const Module& module)
{
    lua_newtable(state);
    lua_newtable(state);
    for (const char* name : {".get", ".set"})
    {
        lua_newtable(state);
        lua_setfield(state, -2, name);
    }
    lua_pushcfunction(state, &ModuleIndex);
    lua_setfield(state, -2, "__index");
    lua_pushcfunction(state, &ModuleNewIndex);
    lua_setfield(state, -2, "__newindex");
    lua_setmetatable(state, -2);
}

// The variables come after the commands: each getter into the module metatable's ".get", each setter into ".set".
void AddModuleVariables(lua_State* state, const Module& module)
{
    lua_getmetatable(state, -1);
    for (const Variable& variable : module.variables)
    {
        lua_getfield(state, -1, ".get");
        PushRow(state, variable.getter, nullptr);
        lua_setfield(state, -2, variable.name);
        lua_pop(state, 1);
        // A variable has no setter to call, so assigning to it reaches ImmutableFunction and
        // raises an error rather than adding a plain field that would hide the getter.
        lua_getfield(state, -1, ".set");
        lua_pushcfunction(state, &ImmutableFunction);
        lua_setfield(state, -2, variable.name);
        lua_pop(state, 1);
    }
    lua_pop(state, 1);
}
} // namespace

int OpenModule(lua_State* state, const Module& module)
{
    const int top = lua_gettop(state);
    lua_pushvalue(state, LUA_GLOBALSINDEX);
    FillTypeTable(module);
    TheRuntime().modules[module.name] = &module;
    // The key marks a state that has been opened before. Later modules in the same state skip this
    // step, so the shared empty table that existing proxies refer to is not replaced.
    lua_getfield(state, LUA_REGISTRYINDEX, kTypeTableKey);
    if (lua_isnil(state, -1))
    {
        lua_pushlightuserdata(state, &TheRuntime());
        lua_setfield(state, LUA_REGISTRYINDEX, kTypeTableKey);
        lua_newtable(state);
        lua_setfield(state, LUA_REGISTRYINDEX, kNoFieldsKey);
    }
    lua_pop(state, 1);
    lua_pushcfunction(state, &SwigType);
    lua_setglobal(state, "swig_type");
    lua_pushcfunction(state, &SwigEquals);
    lua_setglobal(state, "swig_equals");

    PushModuleTable(state, module);
    lua_pushvalue(state, -1);
    lua_setglobal(state, module.name);
    // lua_setfield honours __newindex, so each new name passes through ModuleNewIndex. The
    // variables have no setters there yet, so the command is stored raw.
    for (const Row& command : module.commands)
    {
        PushRow(state, command, nullptr);
        lua_setfield(state, -2, command.name);
    }
    AddModuleVariables(state, module);
    // Needs FillTypeTable to have linked the types to their classes. A class without a constructor
    // still gets its metatable, so its objects can be used but not created by name.
    for (TypeGetter getter : module.types)
    {
        const TypeData* data = getter().data;
        if (!data || !data->cls) continue;
        if (data->cls->constructor)
        {
            PushRow(state, *data->cls->constructor, nullptr);
            lua_setfield(state, -2, data->cls->name);
        }
        BuildClassMetatable(state, *data->cls);
    }
    // By now the variables' setters are in place, so a constant or class must not share a
    // variable's name: the write would run into ImmutableFunction.
    for (const Constant& constant : module.constants)
    {
        lua_pushnumber(state, constant.value);
        lua_setfield(state, -2, constant.name);
    }
    lua_settop(state, top);
    return 1;
}

const Module* FindModule(const char* name)
{
    const Runtime& runtime = TheRuntime();
    const auto found = runtime.modules.find(std::string_view(name ? name : ""));
    return found == runtime.modules.end() ? nullptr : found->second;
}

// Matches the pointer spelling: "Door" is looked for as "Door *", within this module's types
// alone.
Type* FindClassType(const Module& module, const char* className)
{
    const std::string readable = std::string(className ? className : "") + " *";
    for (TypeGetter getter : module.types)
    {
        Type& type = getter();
        if (readable == type.readable) return &type;
    }
    return nullptr;
}

Type* FindTypeByReadableName(const char* readable)
{
    const Runtime& runtime = TheRuntime();
    const auto found = runtime.byReadable.find(std::string_view(readable ? readable : ""));
    return found == runtime.byReadable.end() ? nullptr : found->second;
}

// Pushes exactly one value, nil for a null object. Ownership passes to the proxy when `owned` is
// set, and the class destructor then runs on collection.
void PushObject(lua_State* state, void* object, Type& type, bool owned)
{
    if (!object)
    {
        lua_pushnil(state);
        return;
    }
    // AsProxy refuses proxies of unregistered types, so a type that has no data yet is registered
    // first.
    if (!type.data) RegisterType(type);
    auto* proxy = static_cast<Proxy*>(lua_newuserdata(state, sizeof(Proxy)));
    *proxy = Proxy{&type, owned ? 1u : 0u, object, 0u, 0u};
    // The id is used only if looking it up leads back to this very object; otherwise the address
    // is kept. An owned object keeps its address, which ProxyCollect needs.
    if (!owned && type.idOf && type.findById)
    {
        const uint32_t id = type.idOf(object);
        if (type.findById(id) == object)
        {
            proxy->id = id;
            proxy->byId = 1;
        }
    }
    // A new userdata starts with the environment of the running function. Without this
    // replacement, script fields would be read from and written to that shared table.
    lua_getfield(state, LUA_REGISTRYINDEX, kNoFieldsKey);
    if (lua_isnil(state, -1))
    {
        lua_pop(state, 1);
        lua_newtable(state);
        lua_pushvalue(state, -1);
        lua_setfield(state, LUA_REGISTRYINDEX, kNoFieldsKey);
    }
    lua_setfenv(state, -2);
    const TypeData* data = type.data;
    if (!data || !data->cls) return;
    lua_getfield(state, LUA_REGISTRYINDEX, kClassTableKey);
    if (lua_istable(state, -1))
    {
        lua_getfield(state, -1, data->cls->name);
        lua_remove(state, -2);
        if (lua_istable(state, -1))
        {
            lua_setmetatable(state, -2);
            return;
        }
    }
    lua_pop(state, 1);
}

// Null covers both a wrong type and a destroyed object; callers that must tell them apart use
// Convert.
void* ToObject(lua_State* state, int index, Type& type)
{
    void* object = nullptr;
    return Convert(state, index, type, &object) == Fit::Ok ? object : nullptr;
}

// Gives the "got" part of the messages: the readable type for a proxy, Lua's own type name for
// plain values, and "no value" for an index past the top.
std::string TypeNameOf(lua_State* state, int index)
{
    if (const Proxy* proxy = AsProxy(state, index)) return proxy->type->readable;
    if (lua_type(state, index) == LUA_TUSERDATA) return "userdata (unknown type)";
    return lua_typename(state, lua_type(state, index));
}

int RawArgs::Count() const
{
    return lua_gettop(m_state);
}

const char* RawArgs::TextOrNull(int index) const
{
    // Indices count from 1, as in Lua, and one past the last argument reads as absent. Booleans
    // and objects give null as well.
    if (index > Count()) return nullptr;
    const int type = lua_type(m_state, index);
    return type == LUA_TSTRING || type == LUA_TNUMBER ? lua_tostring(m_state, index) : nullptr;
}

bool RawArgs::IsProxyOrNil(int index) const
{
    return index > Count() || lua_isnil(m_state, index) || AsProxy(m_state, index) != nullptr;
}

void* RawArgs::Object(int index, Type& type) const
{
    // An absent argument, nil, a wrong type and a destroyed object all come back as null, so a raw
    // row that must tell nil from a foreign value asks IsProxyOrNil first.
    return index > Count() || lua_isnil(m_state, index) ? nullptr : ToObject(m_state, index, type);
}
} // namespace VScript
