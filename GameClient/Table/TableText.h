#pragma once
// The text of a wide text field of a table record, one pointer wide. A loaded table keeps all its texts in one
// block of its own, each as its length, its units and a terminator, and a field points at its place there: reading a
// table allocates no string per text, and a record is a quarter of the size it would be with strings. A text
// assigned in code (tests, tools, the id marks of the lookups) holds a block of its own, which it frees. A copy
// always holds its own block, so that a copied record never points into a table that may be loaded anew; a text
// read from a loaded record is valid as long as its table is.
#include <algorithm>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

class TableText;

// A text other than a table text that views as one: a string, a view, a literal.
template <class Text>
concept OtherText = std::is_convertible_v<const Text&, std::u16string_view> && !std::is_base_of_v<TableText, Text>;

class TableText
{
public:
    static constexpr size_t npos = std::u16string_view::npos;
    // A text's length is held in one unit before it; the reader's texts are far shorter.
    static constexpr size_t kLongest = 0xFFFF;

    TableText() = default;
    TableText(std::u16string_view text) { m_bits = Own(text); }
    TableText(const char16_t* text) : TableText(std::u16string_view(text)) {}
    TableText(const std::u16string& text) : TableText(std::u16string_view(text)) {}
    TableText(const TableText& other) : TableText(other.View()) {}
    TableText(TableText&& other) noexcept : m_bits(std::exchange(other.m_bits, 0)) {}
    // Constant-evaluable, so that the loader can lay a record out when the program is built (TableFieldRuns.h).
    constexpr ~TableText() { Release(); }

    TableText& operator=(const TableText& other)
    {
        if (this != &other) Assign(other.View());
        return *this;
    }
    TableText& operator=(TableText&& other) noexcept
    {
        std::swap(m_bits, other.m_bits);
        return *this;
    }
    TableText& operator=(std::u16string_view text)
    {
        Assign(text);
        return *this;
    }
    TableText& operator=(const char16_t* text) { return *this = std::u16string_view(text); }
    TableText& operator=(const std::u16string& text) { return *this = std::u16string_view(text); }
    TableText& assign(std::u16string_view text)
    {
        Assign(text);
        return *this;
    }

    std::u16string_view View() const
    {
        const char16_t* units = Units();
        return units ? std::u16string_view(units + 1, units[0]) : std::u16string_view();
    }
    operator std::u16string_view() const { return View(); }
    operator std::u16string() const { return std::u16string(View()); }
    std::u16string str() const { return std::u16string(View()); }

    bool empty() const { return size() == 0; }
    size_t size() const { return m_bits == 0 ? 0 : Units()[0]; }
    size_t length() const { return size(); }
    // Always terminated, empty or not.
    const char16_t* c_str() const { return m_bits == 0 ? u"" : Units() + 1; }
    const char16_t* data() const { return c_str(); }
    const char16_t* begin() const { return c_str(); }
    const char16_t* end() const { return c_str() + size(); }
    char16_t operator[](size_t place) const { return View()[place]; }
    char16_t front() const { return View().front(); }
    char16_t back() const { return View().back(); }
    std::u16string substr(size_t place = 0, size_t count = npos) const
    {
        return std::u16string(View().substr(place, count));
    }
    template <class... Args> size_t find(Args&&... args) const { return View().find(std::forward<Args>(args)...); }
    template <class... Args> size_t rfind(Args&&... args) const { return View().rfind(std::forward<Args>(args)...); }
    template <class... Args> bool starts_with(Args&&... args) const
    {
        return View().starts_with(std::forward<Args>(args)...);
    }
    template <class... Args> bool ends_with(Args&&... args) const
    {
        return View().ends_with(std::forward<Args>(args)...);
    }
    template <class... Args> int compare(Args&&... args) const { return View().compare(std::forward<Args>(args)...); }

    friend bool operator==(const TableText& left, const TableText& right) { return left.View() == right.View(); }
    friend auto operator<=>(const TableText& left, const TableText& right) { return left.View() <=> right.View(); }
    template <OtherText Text> friend bool operator==(const TableText& left, const Text& right)
    {
        return left.View() == std::u16string_view(right);
    }
    template <OtherText Text> friend auto operator<=>(const TableText& left, const Text& right)
    {
        return left.View() <=> std::u16string_view(right);
    }
    template <OtherText Text> friend std::u16string operator+(const TableText& left, const Text& right)
    {
        return std::u16string(left.View()).append(std::u16string_view(right));
    }
    template <OtherText Text> friend std::u16string operator+(const Text& left, const TableText& right)
    {
        return std::u16string(std::u16string_view(left)).append(right.View());
    }
    friend std::u16string operator+(const TableText& left, const TableText& right)
    {
        return std::u16string(left.View()).append(right.View());
    }
    friend std::u16string operator+(const TableText& left, char16_t right) { return left.str() + right; }
    friend std::u16string operator+(char16_t left, const TableText& right) { return left + right.str(); }

    // The loader's side. A table's block is made at its largest before its texts are read and never grows, so a
    // text points at its units there as soon as they are read; should the block move when it is cut to its size,
    // Move shifts each text by the block's move. StartAt makes the text in a record being read, storage that holds
    // no text yet, on its units in the block (null for an empty text).
    static void StartAt(TableText* place, const char16_t* units)
    {
        std::construct_at(place)->m_bits = reinterpret_cast<uintptr_t>(units);
    }
    void Move(std::ptrdiff_t bytes)
    {
        if (m_bits != 0) m_bits += static_cast<uintptr_t>(bytes);
    }

private:
    // Bit 0 marks a block of the text's own: units are two bytes wide, so an address in a table's block has it
    // clear.
    static constexpr uintptr_t kOwned = 1;

    const char16_t* Units() const { return reinterpret_cast<const char16_t*>(m_bits & ~kOwned); }

    static uintptr_t Own(std::u16string_view text)
    {
        if (text.empty()) return 0;
        const size_t length = std::min(text.size(), kLongest);
        auto* units = new char16_t[length + 2];
        units[0] = static_cast<char16_t>(length);
        std::memcpy(units + 1, text.data(), length * sizeof(char16_t));
        units[length + 1] = u'\0';
        return reinterpret_cast<uintptr_t>(units) | kOwned;
    }
    void Assign(std::u16string_view text)
    {
        const uintptr_t owned = Own(text);
        Release();
        m_bits = owned;
    }
    // Inlined where it is called, as most texts (every one a table holds) have no block of their own to free: the
    // call would cost more than the test.
    [[gnu::always_inline]] constexpr void Release()
    {
        if (m_bits & kOwned) [[unlikely]]
            Free();
        m_bits = 0;
    }
    void Free() { delete[] reinterpret_cast<char16_t*>(m_bits & ~kOwned); }

    uintptr_t m_bits = 0;
};
