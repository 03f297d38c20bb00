#pragma once
// The script wrapper runtime that the engine's own binding and the program's module share on one Lua state:
// the process-wide table of native pointer types with their conversions, the class records with their rows,
// the proxies that carry native objects into scripts, and the one trampoline that checks every call's
// arguments and raises the fixed messages. Bindings are declared as rows (VScriptBinding.h); only the
// runtime's source touches Lua.
#include <cstdint>
#include <span>
#include <string>

struct lua_State;

namespace VScript
{
struct Class;
struct Type;
struct TypeData;
using TypeGetter = Type& (*)();

// What a parameter accepts from a script, decided by its native type.
enum class ParamKind : uint8_t
{
    Int,       // a number or numeric text, truncated to the width
    Unsigned,  // the same, and not below zero
    Float,     // a number
    Bool,      // a boolean only
    Text,      // a string, a number or nil
    Object,    // a proxy or nil
    ObjectRef, // a proxy only
};

// One entry of the type table: a native pointer type.
struct Type
{
    const char* mangled;  // "_p_CMover"
    const char* readable; // "CMover *", the name the messages use
    // Objects that an owner finds by id (game objects): a proxy that the program hands out keeps the id and
    // looks the object up again at every use, so that a script never reaches an object that is gone.
    uint32_t (*idOf)(const void* object) = nullptr;
    void* (*findById)(uint32_t id) = nullptr;
    // The runtime's own record of the entry: its class and the conversions into it.
    TypeData* data = nullptr;
};

// An up-cast from a class to one of its bases, which moves the address where the base part does not lie at
// the start of the object.
struct Upcast
{
    TypeGetter base = {};
    void* (*convert)(void*);
};

// A value that the trampoline converted, in the kind of its parameter.
struct Arg
{
    double number = 0.0;
    const char* text = nullptr;
    void* object = nullptr;
    bool boolean = false;
};

// What a wrapped operation hands back, pushed after it has returned.
struct Result
{
    enum class Kind : uint8_t
    {
        None,
        Nil,
        Number,
        Boolean,
        Text,
        Object
    };
    Kind kind = Kind::None;
    double number = 0.0;
    bool boolean = false;
    std::string text;
    void* object = nullptr;
    Type* type = nullptr;
    bool owned = false;
};

constexpr int kMaxParams = 12;

// What a row that checks its own arguments sees of a call: the values as the script passed them, counted
// from 1 (the object of a method is 1). An index past the last reads as nil.
class RawArgs
{
public:
    explicit RawArgs(lua_State* state) : m_state(state) {}
    int Count() const;
    // A string, or a number as its text; null for any other value. Valid while the call runs.
    const char* TextOrNull(int index) const;
    bool IsProxyOrNil(int index) const;
    // The proxy's object converted to the type; null for nil, no proxy, no conversion or an object that is gone.
    void* Object(int index, Type& type) const;

private:
    lua_State* m_state;
};

// One declaration of a method, command, constructor, attribute accessor or variable getter.
struct Row
{
    enum class Special : uint8_t
    {
        None,
        ToString, // "__tostring" by the class's text
        Concat,   // "__concat" by the class's concatenation text
    };
    const char* name = nullptr;   // the short name of the messages
    const char* params = nullptr; // parameter types as the checks name them, after the object, comma-separated
    int count = 0;                // every argument, the object included
    bool method = false;          // argument 1 is the object of the row's class
    ParamKind kinds[kMaxParams] = {};
    TypeGetter types[kMaxParams] = {}; // the expected type of each object parameter
    void (*invoke)(const Arg* args, Result& result) = nullptr;
    // Set for a row that checks its own arguments instead of the trampoline's checks: false raises the text of
    // the result as the error.
    bool (*raw)(const RawArgs& args, Result& result) = nullptr;
    Special special = Special::None;
    // The name the count and argument messages give instead, for a row that stands in for another method.
    const char* messageName = nullptr;
};

// The row with the name its count and argument messages give.
constexpr Row WithMessageName(Row row, const char* messageName)
{
    row.messageName = messageName;
    return row;
}

struct Attribute
{
    const char* name = {};
    Row getter = {};
    Row setter = {}; // no invoke: read-only
};

struct Class
{
    const char* name = {};
    TypeGetter type = {};
    const Row* constructor = nullptr;
    void (*destructor)(void*) = nullptr;
    std::span<const Row> methods = {};
    std::span<const Attribute> attributes = {};
    std::span<const char* const> bases = {}; // readable type names, "CMover *"
    std::span<const Upcast> upcasts = {};    // to every direct and indirect base
    // The text forms of "__tostring" and "__concat".
    std::string (*text)(void* object) = nullptr;
    std::string (*concatText)(void* object) = nullptr;
};

struct Variable
{
    const char* name = {};
    Row getter = {}; // every module variable is immutable
};

struct Constant
{
    const char* name = {};
    double value = {};
};

// A module: one Lua table of commands, class constructors, variables and constants.
struct Module
{
    const char* name = {};
    std::span<const TypeGetter> types = {}; // the type table's entries, in order
    std::span<const Class* const> classes = {};
    std::span<const Row> commands = {};
    std::span<const Variable> variables = {};
    std::span<const Constant> constants = {};
};

// Registers everything of the module on the state, leaves the stack as it found it and returns 1. The type
// entries and their conversions are process-wide and filled at the first opening in the process.
int OpenModule(lua_State* state, const Module& module);
// The opened module of that name; null when none has been opened.
const Module* FindModule(const char* name);
// The type of the class of that name ("CParty" for "CParty *") among the module's types; null when none.
Type* FindClassType(const Module& module, const char* className);
Type* FindTypeByReadableName(const char* readable);

// Pushes a proxy of the object as the type (nil for null); an owned proxy deletes the object when collected.
void PushObject(lua_State* state, void* object, Type& type, bool owned);
// The proxy's object converted to the type, or null (nil, no proxy, no conversion, or an object that is gone).
void* ToObject(lua_State* state, int index, Type& type);
// The `swig_type` text of a value: a proxy's readable type, "userdata (unknown type)", or the Lua type name.
std::string TypeNameOf(lua_State* state, int index);
} // namespace VScript
