/*
 * Rebuilds typed records from the parsed graph by recursion on the field types. Read picks a
 * branch by the compile-time category of the field; records, collections and shared pointers go
 * through their own methods, which come back to Read for each member or item. Take marks objects
 * and arrays as used, so among these only shared objects may be met twice. The depth and the text
 * budget span the whole read.
 */
#pragma once

#include <span>
#include <utility>

#include "platform/nrbf/graph.h"
#include "platform/result.h"

namespace Vyrmane::Nrbf {

/// Builds records from a parsed stream; throws `Malformed`. Each node is built at most once, so a small
/// stream cannot unfold into a large graph. `Owner` is the nearest enclosing record with a `StoredObject`.
class Reader {
public:
    explicit Reader(ByteView stream);

    template <Record T>
    void ReadRoot(T& root) {
        Read(graph.root, root, *this);
    }

private:
    using Kind = Graph::Node::Kind;
    using Value = Graph::Value;

    template <class T, class Owner>
    void Read(const Value& value, T& out, Owner& owner) {
        if constexpr (Primitive<T>) {
            // No conversion is made: a stored Int32 is refused for an eight-byte field. A null has
            // type None, so it fails here as well.
            if (value.primitive != PrimitiveTypeOf<T>())
                Refuse("a number is missing or of the wrong type");
            if constexpr (std::is_same_v<T, bool>)
                out = value.bits != 0;
            else
                std::memcpy(&out, &value.bits, sizeof out);
        } else if constexpr (String<T>) {
            out = ReadText(value);
        } else if constexpr (Named<T>) {
            out = T::FromText(ReadText(value));
        } else if constexpr (std::is_enum_v<T>) {
            BoxedEnum<T> boxed{};
            // Goes through ReadRecord, so the enumeration's type name and its one member are
            // checked.
            Read(value, boxed, owner);
            out = static_cast<T>(boxed.value);
        } else if constexpr (Record<T>) {
            ReadRecord(graph.NodeOf(value, Kind::Object), out, owner);
        } else if constexpr (Collection<T>) {
            ReadCollection(value, out, owner);
        } else if (value.null) {
            out = {};
        } else if constexpr (std::is_pointer_v<T>) {
            out = ReadShared<Target<T>>(graph.NodeOf(value, Kind::Object), owner);
        } else if constexpr (requires { out.emplace(); }) {
            Read(value, out.emplace(), owner);
        } else {
            out = std::make_unique<Target<T>>();
            Read(value, *out, owner);
        }
    }

    template <Record T, class Owner>
    void ReadRecord(Graph::Node& node, T& out, Owner& owner) {
        // The check is done for the first object of a class and remembered, so later objects skip
        // it.
        if (Graph::Class& info = graph.classes[node.class_index]; info.matched_type != &kTypeTag<T>) {
            std::vector<std::string_view> names;
            ForEachField(out, [&](std::string_view name, auto&) { names.push_back(name); });
            RequireClass(info, T::kTypeName, names);
            info.matched_type = &kTypeTag<T>;
        }
        if (++depth > kMaxDepth)
            Refuse("objects nest too deeply");
        // A bare pointer is enough: the names matched the fields one for one, and a node has one
        // value for each name.
        const Value* value = Take(node).data();
        ForEachField(out, [&](std::string_view, auto& field) {
            // A record with a StoredObject becomes the owner for its own fields; others pass
            // theirs on.
            if constexpr (requires { typename T::StoredObject; })
                Read(*value++, field, out);
            else
                Read(*value++, field, owner);
        });
        --depth;
        // Runs after the nested records have run theirs, and before this object is offered for
        // sharing.
        if constexpr (requires { out.AfterLoad(); }) {
            if (const Result<> sound = out.AfterLoad(); !sound)
                Refuse(sound.error);
        }
    }

    template <Collection T, class Owner>
    void ReadCollection(const Value& value, T& out, Owner& owner) {
        out.clear();
        if (value.null)
            return;
        const std::span<const Value> items = Take(graph.NodeOf(value, Kind::Array));
        if constexpr (Map<T>) {
            if (items.size() % 2 != 0)
                Refuse("a map key has no value");
            for (size_t i = 0; i < items.size(); i += 2) {
                typename T::key_type key{};
                Read(items[i], key, owner);
                // A repeated key reaches the entry already there, and its later value is read over
                // the first.
                Read(items[i + 1], out[std::move(key)], owner);
            }
        } else {
            for (const Value& stored : items) {
                // Builds the item in place where emplace_back gives a true reference. A
                // std::vector<bool> returns a proxy and a set has no such method, so these read
                // into a local first.
                if constexpr (requires { *&out.emplace_back(); }) {
                    Read(stored, out.emplace_back(), owner);
                } else {
                    std::ranges::range_value_t<T> item{};
                    Read(stored, item, owner);
                    if constexpr (requires { out.push_back(std::move(item)); })
                        out.push_back(std::move(item));
                    else
                        out.insert(std::move(item));
                }
            }
        }
    }

    template <Record T, class Owner>
    T* ReadShared(Graph::Node& node, Owner& owner) {
        const Graph::Class& info = graph.classes[node.class_index];
        if constexpr (HasSubclass<T>) {
            if (IsClass(info, T::StoredSubclass::kTypeName))
                return ReadShared<typename T::StoredSubclass>(node, owner);
        }
        if (node.shared) {
            // The pointer was erased to void, so it may be cast back only to the type it was made
            // as. The owner must match too, or the object would be referred to from outside the
            // record that owns it.
            if (info.matched_type != &kTypeTag<T> || node.shared_owner != &owner)
                Refuse("an object is shared where it cannot be");
            return static_cast<T*>(node.shared);
        }
        // The node counts as shared only once it is whole, so a cycle finds it taken and is refused.
        T* object = owner.template MakeStored<T>();
        ReadRecord(node, *object, owner);
        node.shared = object;
        node.shared_owner = &owner;
        return object;
    }

    std::span<const Value> Take(Graph::Node& node);
    std::string_view ReadText(const Value& value);
    static bool IsClass(const Graph::Class& info, std::string_view name);
    static void RequireClass(const Graph::Class& info, std::string_view name,
                             const std::vector<std::string_view>& member_names);

    Graph graph;
    size_t text_budget;
    // Counts records open at once, including those reached by id, which the parser's own depth
    // cannot see.
    int depth = 0;
};

}  // namespace Vyrmane::Nrbf
