/*
 * Turns the bytes of an MS-NRBF stream into flat tables of classes, nodes and values. The parser
 * walks the records once: each object, text or array becomes a node under its id, and its members
 * or items take a consecutive run in the value table. References stay plain ids and are resolved
 * later through NodeOf, so they may point forward. Counts and ids are checked against the stream
 * size before memory is set aside, and a failed check throws Malformed.
 */
#include "platform/nrbf/graph.h"

#include <cstdlib>

namespace Vyrmane::Nrbf {
namespace {

using Kind = Graph::Node::Kind;
using Value = Graph::Value;

/// A null run claims many values in a few bytes, so a stream may hold this many more values than it has
/// bytes.
constexpr size_t kSpareValues = 65'536;

/// Ids are handed out one after another, and no record with an id is shorter than this.
constexpr size_t kMinBytesPerId = 6;
constexpr size_t kTypicalBytesPerNode = 12;
constexpr size_t kTypicalBytesPerValue = 6;

// Also the check that a type code is supported: None and codes not listed end in Refuse.
size_t SizeOf(PrimitiveType type) {
    using enum PrimitiveType;
    switch (type) {
        case Boolean:
        case Byte:
        case SByte:
            return 1;
        case Int16:
        case UInt16:
            return 2;
        case Int32:
        case UInt32:
        case Single:
            return 4;
        case Int64:
        case UInt64:
        case Double:
            return 8;
        case None:
            break;
    }
    Refuse("unsupported primitive type");
}

class Parser {
public:
    Parser(Graph& graph, ByteView stream) : graph(graph), in(stream), stream_size(stream.size()) {}

    void Parse() {
        if (Read<RecordType>() != RecordType::SerializedStreamHeader)
            Refuse("not an MS-NRBF stream");
        graph.root = Reference(ReadId());
        Read<std::int32_t>();
        // The left side of || is read first, so the major version comes before the minor one, as
        // in the stream.
        if (Read<std::int32_t>() != 1 || Read<std::int32_t>() != 0)
            Refuse("unknown MS-NRBF version");

        graph.nodes.reserve(stream_size / kTypicalBytesPerNode);
        graph.values.reserve(stream_size / kTypicalBytesPerValue);
        for (RecordType type{}; (type = ReadRecordType()) != RecordType::MessageEnd;)
            ReadNode(type, 0);
    }

private:
    template <Scalar T>
    T Read() {
        const T value = in.Read<T>();
        RequireUnbroken();
        return value;
    }

    void RequireUnbroken() const {
        if (!in.Ok())
            Refuse("the stream ends early");
    }

    static Value Reference(size_t id) { return {.null = false, .bits = id}; }

    size_t ReadId() {
        // Inline values carry negative ids, so the sign is dropped. Widening first keeps the
        // lowest 32-bit integer from overflowing in abs.
        const auto id = static_cast<size_t>(std::abs(std::int64_t{Read<std::int32_t>()}));
        // This bounds how far Define can grow the node table: a stream of 600 bytes allows ids up
        // to 100.
        if (id > stream_size / kMinBytesPerId)
            Refuse("an object id is out of range");
        return id;
    }

    size_t ReadCount(size_t limit) {
        const auto count = Read<std::int32_t>();
        if (count < 0 || static_cast<size_t>(count) > limit)
            Refuse("impossible count");
        return count;
    }

    std::string_view ReadText() {
        size_t length = 0;
        // Seven bits a byte, lowest first: 0xAC 0x02 gives 44 + (2 << 7) = 300. A fifth byte that
        // still announces another is refused.
        for (int shift = 0;; shift += 7) {
            const auto byte = Read<std::uint8_t>();
            length |= static_cast<size_t>(byte & 0x7f) << shift;
            if (byte < 0x80)
                break;
            if (shift == 28)
                Refuse("impossible text length");
        }
        const ByteView bytes = in.ReadBytes(length);
        RequireUnbroken();
        return AsText(bytes);
    }

    Value ReadPrimitive(PrimitiveType type) {
        // The bits are kept raw and zero-extended, so an Int16 of -1 is held as 0xFFFF; the reader
        // copies back only as many bytes as its type has.
        Value value{.primitive = type, .null = false};
        const size_t size = SizeOf(type);
        value.bits = size == 4   ? Read<std::uint32_t>()
                     : size == 1 ? Read<std::uint8_t>()
                     : size == 2 ? Read<std::uint16_t>()
                                 : Read<std::uint64_t>();
        return value;
    }

    /// A library record may stand before any other; its name does not matter here.
    RecordType ReadRecordType() {
        RecordType type{};
        while ((type = Read<RecordType>()) == RecordType::BinaryLibrary) {
            Read<std::int32_t>();
            ReadText();
        }
        return type;
    }

    PrimitiveType ReadMemberInfo(BinaryType type) {
        switch (type) {
            case BinaryType::Primitive: {
                const auto primitive = Read<PrimitiveType>();
                // Called only to refuse an unsupported type here, before a member of it is read.
                SizeOf(primitive);
                return primitive;
            }
            case BinaryType::PrimitiveArray:
                // The array's own record repeats its item type, so this one is dropped.
                Read<PrimitiveType>();
                return PrimitiveType::None;
            case BinaryType::Class:
                ReadText();
                Read<std::int32_t>();
                return PrimitiveType::None;
            case BinaryType::String:
            case BinaryType::Object:
            case BinaryType::ObjectArray:
            case BinaryType::StringArray:
                return PrimitiveType::None;
        }
        Refuse("unsupported member type");
    }

    size_t ReadClass() {
        Graph::Class info;
        info.name = ReadText();
        // Each member needs at least a byte for the length of its name and one for its type.
        const size_t count = ReadCount(in.Remaining() / 2);
        for (size_t i = 0; i < count; ++i)
            info.member_names.push_back(ReadText());
        // The types stand together after all the names, and the extra details follow in a third
        // run, which ReadMemberInfo consumes one by one.
        const ByteView types = in.ReadBytes(count);
        for (const std::uint8_t type : types)
            info.member_primitives.push_back(ReadMemberInfo(static_cast<BinaryType>(type)));
        Read<std::int32_t>();  // the library
        graph.classes.push_back(std::move(info));
        return graph.classes.size() - 1;
    }

    /// Reserves the values of a node; they start as nulls.
    Graph::Node& Define(size_t id, Kind kind, size_t value_count) {
        // Ids may arrive in any order; skipped ones stay Missing until defined.
        if (id >= graph.nodes.size())
            graph.nodes.resize(id + 1);
        Graph::Node& node = graph.nodes[id];
        if (node.kind != Kind::Missing)
            Refuse("an object id is used twice");
        // The total is bounded, not just each count: a stream of 1,000 bytes may hold 66,536
        // values over all nodes.
        if (graph.values.size() + value_count > stream_size + kSpareValues)
            Refuse("impossible count");
        node.kind = kind;
        node.first_value = graph.values.size();
        node.value_count = value_count;
        graph.values.resize(graph.values.size() + value_count);
        return node;
    }

    void ReadObject(size_t id, size_t class_index, int depth) {
        const size_t count = graph.classes[class_index].member_names.size();
        Graph::Node& node = Define(id, Kind::Object, count);
        node.class_index = class_index;
        // Reading a member may move nodes and classes, so neither is held across it.
        for (size_t first = node.first_value, i = 0; i < count;) {
            // A primitive member is stored bare, because the class already gives its type; any
            // other member is a record of its own.
            const PrimitiveType primitive = graph.classes[class_index].member_primitives[i];
            if (primitive != PrimitiveType::None)
                graph.values[first + i++] = ReadPrimitive(primitive);
            else
                i += ReadValues(first + i, 1, depth);
        }
    }

    void ReadArray(size_t id, RecordType type, int depth) {
        const size_t count = ReadCount(in.Remaining() + kSpareValues);
        const size_t first = Define(id, Kind::Array, count).first_value;
        if (type == RecordType::ArraySinglePrimitive) {
            const auto primitive = Read<PrimitiveType>();
            for (size_t i = 0; i < count; ++i)
                graph.values[first + i] = ReadPrimitive(primitive);
        } else {
            for (size_t i = 0; i < count;)
                i += ReadValues(first + i, count - i, depth);
        }
    }

    /// Reads one record into the values from `index` on, and says how many of the `room` it filled.
    size_t ReadValues(size_t index, size_t room, int depth) {
        Value value;
        switch (const RecordType type = ReadRecordType()) {
            case RecordType::ObjectNull:
                break;
            case RecordType::ObjectNullMultiple256:
            case RecordType::ObjectNullMultiple: {
                const size_t run =
                    type == RecordType::ObjectNullMultiple ? ReadCount(room) : Read<std::uint8_t>();
                // A run of zero would fill nothing, and the callers' loops would not advance.
                if (run == 0 || run > room)
                    Refuse("impossible count");
                return run;
            }
            case RecordType::MemberPrimitiveTyped:
                value = ReadPrimitive(Read<PrimitiveType>());
                break;
            case RecordType::MemberReference:
                value = Reference(ReadId());
                break;
            default:
                value = ReadNode(type, depth + 1);
        }
        // Stored only now, since a nested node may have grown the value table and moved it.
        graph.values[index] = value;
        return 1;
    }

    Value ReadNode(RecordType type, int depth) {
        // Top-level records have depth 0, so 64 further levels are accepted and the next is
        // refused.
        if (depth > kMaxDepth)
            Refuse("objects nest too deeply");
        const size_t id = ReadId();
        switch (type) {
            case RecordType::BinaryObjectString:
                Define(id, Kind::Text, 0).text = ReadText();
                break;
            case RecordType::ClassWithMembersAndTypes:
                ReadObject(id, ReadClass(), depth);
                break;
            case RecordType::ClassWithId:
                // The second id names an object already met, whose class is reused. ReadObject
                // sets the class before it reads members, so a nested object may name the one
                // around it.
                ReadObject(id, graph.NodeOf(Reference(ReadId()), Kind::Object).class_index, depth);
                break;
            case RecordType::ArraySinglePrimitive:
            case RecordType::ArraySingleObject:
            case RecordType::ArraySingleString:
                ReadArray(id, type, depth);
                break;
            default:
                Refuse("unsupported record type");
        }
        return Reference(id);
    }

    Graph& graph;
    ByteReader in;
    size_t stream_size;
};

}  // namespace

void Refuse(std::string_view reason) {
    throw Malformed{std::string(reason)};
}

Graph::Graph(ByteView stream) {
    Parser(*this, stream).Parse();
}

Graph::Node& Graph::NodeOf(const Value& value, Node::Kind kind) {
    // The bits are an id only when the value is neither null nor a number, so those tests come
    // first. An id that was never defined is past the end or still Missing, and fails here too.
    if (value.null || value.primitive != PrimitiveType::None || value.bits >= nodes.size() ||
        nodes[value.bits].kind != kind)
        Refuse("a member is missing or of the wrong kind");
    return nodes[value.bits];
}

}  // namespace Vyrmane::Nrbf
