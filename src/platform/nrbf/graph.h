#pragma once

#include <vector>

#include "platform/nrbf/format.h"

namespace Vyrmane::Nrbf {

/// Thrown by the parser and the reader; `Decode` turns it into a result.
struct Malformed {
    std::string reason;
};

[[noreturn]] void Refuse(std::string_view reason);

/// How deep objects may nest, inline or by reference.
inline constexpr int kMaxDepth = 64;

/// A stream taken apart without knowing its classes. It points into the stream, and its size is bounded by
/// the stream's.
struct Graph {
    /// A member or an array item: a number, the id of a node, or null.
    struct Value {
        PrimitiveType primitive = PrimitiveType::None;
        bool null = true;
        std::uint64_t bits = 0;
    };

    struct Class {
        std::string_view name;
        std::vector<std::string_view> member_names;
        std::vector<PrimitiveType> member_primitives;  ///< None for members that are records.
        const void* matched_type = nullptr;            ///< For the reader.
    };

    struct Node {
        enum class Kind : std::uint8_t { Missing, Text, Object, Array };

        Kind kind = Kind::Missing;
        bool taken = false;  ///< For the reader, as are the last two.
        std::uint32_t class_index = 0;
        std::uint32_t first_value = 0;
        std::uint32_t value_count = 0;
        std::string_view text;
        void* shared = nullptr;
        const void* shared_owner = nullptr;
    };

    /// Throws `Malformed`.
    explicit Graph(ByteView stream);

    /// The node that a value refers to, which must be of that kind.
    Node& NodeOf(const Value& value, Node::Kind kind);

    Value root;
    std::vector<Class> classes;
    std::vector<Node> nodes;  ///< By id, without its sign.
    std::vector<Value> values;
};

}  // namespace Vyrmane::Nrbf
