/*
 * Gives the reader and the writer one shared answer, at compile time, to how a C++ type is stored.
 * The enumerations carry the byte codes that go into the stream, and the concepts sort types into
 * numbers, texts, collections, maps, nullable holders and inline values. Both sides branch on
 * these concepts, so a type that changes category changes what is written and what is accepted.
 */
#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/bytes.h"
#include "platform/record.h"

// The numbers of the MS-NRBF format, and how C++ types map onto it.
namespace Vyrmane::Nrbf {

enum class RecordType : std::uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
};

enum class BinaryType : std::uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

enum class PrimitiveType : std::uint8_t {
    None = 0,
    Boolean = 1,
    Byte = 2,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
};

inline constexpr std::string_view kClassPrefix = "Vyrmane.";

template <class T>
concept Primitive = std::is_arithmetic_v<T>;

template <Primitive T>
constexpr PrimitiveType PrimitiveTypeOf() {
    using enum PrimitiveType;
    // The order matters: bool is also an unsigned type of one byte and would pass for Byte, and
    // is_signed is true for float. Sizes decide the rest, so long and long long both give Int64
    // where both have eight bytes.
    if constexpr (std::is_same_v<T, bool>)
        return Boolean;
    else if constexpr (std::is_floating_point_v<T>)
        return sizeof(T) == 4 ? Single : Double;
    else if constexpr (std::is_signed_v<T>)
        return sizeof(T) == 1 ? SByte : sizeof(T) == 2 ? Int16 : sizeof(T) == 4 ? Int32 : Int64;
    else
        return sizeof(T) == 1 ? Byte : sizeof(T) == 2 ? UInt16 : sizeof(T) == 4 ? UInt32 : UInt64;
}

template <class T>
concept String = std::convertible_to<const T&, std::string_view>;

/// A value that is stored as a text of its own choosing.
template <class T>
concept Named = requires(const T& value, std::string_view text) {
    { value.ToText() } -> String;
    { T::FromText(text) } -> std::same_as<T>;
};

template <class T>
concept StoredAsText = String<T> || Named<T>;

// Texts are ranges too, so they are excluded here.
template <class T>
concept Collection = std::ranges::sized_range<T> && !String<T> && !Record<T>;

template <class T>
concept Map = Collection<T> && requires { typename T::mapped_type; };

/// A pointer, `std::unique_ptr` or `std::optional`.
template <class T>
concept Nullable = !StoredAsText<T> && !Record<T> && requires(T holder) { *holder; };

// Stripping const makes a pointer to const give the record type itself.
template <Nullable T>
using Target = std::remove_cvref_t<decltype(*std::declval<T&>())>;

template <class T>
concept ValueType = Record<T> && T::kValueType;

// False without a StoredSubclass. The subclass inherits the alias, which there names itself, so
// recursion on this concept stops after one step.
template <class T>
concept HasSubclass = !std::is_same_v<T, typename T::StoredSubclass>;

/// The format stores an enumeration as a value type with this one member.
template <class Enum>
struct BoxedEnum {
    std::underlying_type_t<Enum> value;

    static constexpr bool kValueType = true;
    static constexpr std::string_view kTypeName = EnumTypeName(Enum{});

    // The .NET name of the single field inside an enumeration.
    static void VisitFields(auto& self, auto&& visitor) { visitor("value__", self.value); }
};

/// An address that stands for a type.
template <class T>
inline constexpr char kTypeTag = 0;

}  // namespace Vyrmane::Nrbf
