#pragma once
// A record's members in file order, cut into the groups the loader reads: a run of fixed-width members that lie in
// the record as they lie in the file (each begins where the one before it ends, no padding between them), or one
// text member. A run is copied from the file in one go and summed from the copy. The groups are found when the
// program is built: a record is made at compile time and each member's address compared with the end of the one
// before it, so that a member added, moved or widened regroups itself.
#include "GameClient/Table/TableFields.h"

#include <array>
#include <cstddef>
#include <type_traits>

namespace TableFields
{
template <class Field> struct ElementOf
{
    using Type = Field;
};
template <class T, size_t N> struct ElementOf<std::array<T, N>>
{
    using Type = T;
};

// A text member: a wide text or an array of them.
template <class Field>
constexpr bool kIsTextMember =
    KindOf<typename ElementOf<std::remove_cvref_t<Field>>::Type>::value == FieldKind::WideText;

// A group of members: `count` members from the `first`, a run of fixed-width ones or a single text member.
struct MemberGroup
{
    size_t first;
    size_t count;
    bool text;
};

template <class Record> constexpr size_t MemberCount()
{
    const Record record{};
    size_t count = 0;
    auto io = [&count](const auto&... members) { count = sizeof...(members); };
    Record::Fields(record, io);
    return count;
}

struct MemberShape
{
    bool text;
    bool joinsPrevious; // fixed-width, and it begins where a fixed-width member before it ends
};

template <class Record> constexpr std::array<MemberShape, MemberCount<Record>()> ShapesOf()
{
    std::array<MemberShape, MemberCount<Record>()> shapes{};
    const Record record{};
    auto io = [&shapes](const auto&... members)
    {
        size_t place = 0;
        const void* end = nullptr;
        auto shape = [&](const auto& member)
        {
            constexpr bool text = kIsTextMember<decltype(member)>;
            shapes[place++] = MemberShape{text, !text && static_cast<const void*>(&member) == end};
            end = text ? nullptr : static_cast<const void*>(&member + 1);
        };
        (shape(members), ...);
    };
    Record::Fields(record, io);
    return shapes;
}

// Whether the record's members are the listed ones alone, each listed once: the first lies at the record's
// start, each other right after the member before it where a record of the listed members would place it there
// (its alignment allows) and elsewhere where it would not, and the record is the size that such a record would
// be. The loader writes every listed member of a record and nothing else (TableFileReader::ReadFields). A member
// left out of the list is found unless it lies where padding would be. Addresses are only compared for equality:
// which of two members comes first is no constant that every compiler evaluates, so a list out of order is found
// only where the spacing or the size shows it (it is harmless: every member is still written).
template <class Record> constexpr bool ListsEveryMember()
{
    const Record record{};
    bool asListed = true;
    size_t listedEnd = 0;
    size_t alignment = 1;
    auto io = [&](const auto&... members)
    {
        // A member listed twice could stand in for one left out: after padding nothing else says where a member
        // lies, so there it must be none listed before it (one that lies right after the member before it is
        // past every member listed so far).
        std::array<const void*, sizeof...(members)> seen{};
        size_t count = 0;
        const void* end = nullptr;
        auto place = [&](const auto& member)
        {
            using Member = std::remove_cvref_t<decltype(member)>;
            const size_t listed = (listedEnd + alignof(Member) - 1) / alignof(Member) * alignof(Member);
            const void* address = static_cast<const void*>(&member);
            if (count == 0)
                asListed = asListed && address == static_cast<const void*>(&record);
            else
                asListed = asListed && (address == end) == (listed == listedEnd);
            if (count > 0 && listed != listedEnd)
                for (size_t i = 0; i < count; ++i)
                    asListed = asListed && seen[i] != address;
            seen[count++] = address;
            end = static_cast<const void*>(&member + 1);
            listedEnd = listed + sizeof(Member);
            alignment = alignof(Member) > alignment ? alignof(Member) : alignment;
        };
        (place(members), ...);
    };
    Record::Fields(record, io);
    return asListed && (listedEnd + alignment - 1) / alignment * alignment == sizeof(Record);
}

template <class Record> constexpr size_t GroupCount()
{
    size_t count = 0;
    for (const MemberShape& shape : ShapesOf<Record>()) count += shape.joinsPrevious ? 0 : 1;
    return count;
}

template <class Record> constexpr std::array<MemberGroup, GroupCount<Record>()> GroupsOf()
{
    std::array<MemberGroup, GroupCount<Record>()> groups{};
    const auto shapes = ShapesOf<Record>();
    size_t group = 0;
    for (size_t member = 0; member < shapes.size(); ++member)
    {
        if (shapes[member].joinsPrevious)
            ++groups[group - 1].count;
        else
            groups[group++] = MemberGroup{member, 1, shapes[member].text};
    }
    return groups;
}

template <class Record> inline constexpr auto kGroupsOf = GroupsOf<Record>();
} // namespace TableFields
