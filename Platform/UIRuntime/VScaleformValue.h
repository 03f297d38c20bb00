#pragma once
// A value of the Flash runtime: undefined, null, bool, number (a double, as in the movie), UTF-8 or UTF-16
// string, or a reference to an object, array or display object (clip) of a movie. Copies of a reference share
// the runtime object. A reference into a movie that has been unloaded answers like a missing value: member
// reads and writes and calls fail.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/UIRuntime/Fwd.h"
#include "Platform/UIRuntime/ScaleformMatrix2x4.h"

// The display properties of a clip as the runtime hands them over in one go: only the properties that hold a
// value are written. Opacity runs from 0 to 100 (the clip's "alpha" member holds a hundredth of it).
struct VScaleformDisplayInfo
{
    std::optional<bool> visible;
    std::optional<double> alpha;
    std::optional<double> x;
    std::optional<double> y;
    std::optional<double> rotation;
};

class VScaleformValue
{
public:
    enum class Kind : uint8_t
    {
        Undefined,
        Null,
        Bool,
        Number,
        String,
        StringW,
        Object,
        Array,
        DisplayObject
    };

    VScaleformValue() = default;
    VScaleformValue(std::nullptr_t) : m_kind(Kind::Null) {}
    VScaleformValue(bool value) : m_kind(Kind::Bool), m_bool(value) {}
    VScaleformValue(double value) : m_kind(Kind::Number), m_number(value) {}
    VScaleformValue(float value) : VScaleformValue(static_cast<double>(value)) {}
    VScaleformValue(int32_t value) : VScaleformValue(static_cast<double>(value)) {}
    VScaleformValue(uint32_t value) : VScaleformValue(static_cast<double>(value)) {}
    VScaleformValue(int64_t value) : VScaleformValue(static_cast<double>(value)) {}
    VScaleformValue(const char* text);
    VScaleformValue(std::string text) : m_kind(Kind::String), m_text(std::move(text)) {}
    VScaleformValue(const char16_t* text);
    VScaleformValue(std::u16string text) : m_kind(Kind::StringW), m_wideText(std::move(text)) {}

    static VScaleformValue Reference(std::shared_ptr<ScaleformNode> node);

    Kind GetKind() const { return m_kind; }
    bool IsUndefined() const { return m_kind == Kind::Undefined; }
    bool IsNull() const { return m_kind == Kind::Null; }
    bool IsBool() const { return m_kind == Kind::Bool; }
    bool IsNumber() const { return m_kind == Kind::Number; }
    // A number without fraction, as the runtime reports ints.
    bool IsInt() const;
    bool IsString() const { return m_kind == Kind::String || m_kind == Kind::StringW; }
    // A wide text (the movie's own kind for texts the program passes as UTF-16).
    bool IsStringW() const { return m_kind == Kind::StringW; }
    bool IsObject() const { return IsReference(); }
    bool IsArray() const { return m_kind == Kind::Array; }
    // A clip of a movie that is still loaded.
    bool IsDisplayObject() const;

    bool GetBool() const;
    double GetNumber() const;
    // Numbers cut towards zero; out-of-range and non-numbers give 0.
    int32_t GetInt() const;
    uint32_t GetUInt() const;
    // Money, counts and ids beyond 32 bits; 2^63 and beyond give 0 as well.
    int64_t GetInt64() const;
    // Either string kind, converted when needed; other kinds give an empty text.
    std::string GetString() const;
    std::u16string GetStringW() const;

    // Dotted paths ("entryPopup.confirmBtn.enabled", "stage.stageWidth"). False when a part is missing or the
    // value is no live object.
    bool GetMember(std::string_view path, VScaleformValue& out) const;
    bool SetMember(std::string_view path, const VScaleformValue& value) const;
    bool HasMember(std::string_view path) const;

    // Calls a function of this object by name; false when the object or the function is missing. The call is
    // written to the movie's call record whether or not it succeeds.
    bool Apply(std::string_view function, const VScaleformValueArg& args, VScaleformValue* result = nullptr) const;
    bool Apply(std::string_view function, VScaleformValue* result = nullptr) const;

    // Arrays.
    uint32_t GetArraySize() const;
    bool GetElement(uint32_t index, VScaleformValue& out) const;
    bool SetElement(uint32_t index, const VScaleformValue& value) const;
    bool PushBack(const VScaleformValue& value) const;
    bool ClearElements() const;
    // Removes one element; the later ones move up. False outside the array.
    bool RemoveElement(uint32_t index) const;

    // Display properties of a clip (members "x", "y", "visible", "rotation", "alpha").
    bool SetDisplayPosition(double x, double y) const;
    bool GetDisplayPosition(double& x, double& y) const;
    bool SetDisplayVisible(bool visible) const;
    bool GetDisplayVisible() const;
    bool SetDisplayRotation(double degrees) const;
    bool SetDisplayAlpha(double alpha) const;
    // Writes the properties the info holds; every write counts once in the movie's display-change count.
    bool SetDisplayInfo(const VScaleformDisplayInfo& info) const;
    // Reads all five properties.
    bool GetDisplayInfo(VScaleformDisplayInfo& info) const;
    // The clip's 2D display matrix (member "matrix"; the identity until one is set).
    bool SetDisplayMatrix(const Scaleform::Render::Matrix2x4& matrix) const;
    bool GetDisplayMatrix(Scaleform::Render::Matrix2x4& matrix) const;
    // Attaches an instance of the library symbol under `instanceName`, at the next free depth (-1) or the depth
    // given; false when the symbol is not in the movie's library or this value is no live clip. The call is
    // written to the movie's call record as "attachMovie".
    bool AttachMovie(VScaleformValue& clip, std::string_view symbol, std::string_view instanceName,
                     int32_t depth = -1) const;

    // The movie the referenced object lives in, or null (primitive values, unloaded movies).
    VScaleformMovieInstance* GetMovie() const;
    // The clip path from the movie root ("CreditPanel.btnOk"); empty for values that are not referenced clips.
    std::string GetPath() const;
    const std::shared_ptr<ScaleformNode>& GetNode() const { return m_node; }

    // Primitives compare by kind and content, references by identity.
    bool operator==(const VScaleformValue& other) const;

private:
    bool IsReference() const
    {
        return m_kind == Kind::Object || m_kind == Kind::Array || m_kind == Kind::DisplayObject;
    }
    ScaleformNode* LiveNode() const;

    Kind m_kind = Kind::Undefined;
    bool m_bool = false;
    double m_number = 0.0;
    std::string m_text;
    std::u16string m_wideText;
    std::shared_ptr<ScaleformNode> m_node;
};

// Readable form for test messages: 42, true, "text", u"text", [clip CreditPanel.btnOk].
std::string DescribeValue(const VScaleformValue& value);
// With what objects and arrays hold, in member and element order (clips stay by path):
// {txt0: 1, txt2: u"Wren"}, [{label: u"Raid", id: 3}].
std::string DescribeContents(const VScaleformValue& value);
void PrintTo(const VScaleformValue& value, std::ostream* out);
