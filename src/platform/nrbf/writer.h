/*
 * Flattens a graph of records into a stream without recursion into referenced objects. WriteRoot
 * emits the header and the root; on the way WriteValue hands out ids and Defer queues the objects
 * behind them, and Finish writes the queue, which may grow as it goes. The first object of a type
 * describes its class and later ones refer back to it. Only addresses are queued, so the graph
 * must stay alive and unchanged until WriteRoot returns.
 */
#pragma once

#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/nrbf/format.h"

namespace Vyrmane::Nrbf {

/// Writes one stream. A member refers to its object or array by id; those follow at the top level in the
/// order in which they were met, so nothing nests but value types.
class Writer {
public:
    template <Record T>
    Bytes WriteRoot(const T& root) && {
        WriteHeader();
        WriteObject(kRootId, root);
        return std::move(*this).Finish();
    }

private:
    static constexpr std::int32_t kRootId = 1;
    static constexpr std::int32_t kLibraryId = 2;
    static constexpr size_t kInitialBytes = 32 * 1024;

    // The primitive is set for numbers and arrays of numbers, the class name only for records and
    // enumerations.
    struct Member {
        std::string_view name;
        BinaryType type;
        PrimitiveType primitive = PrimitiveType::None;
        std::string_view class_name = {};
    };

    // The function remembers the type that the bare pointer has lost.
    struct Deferred {
        std::int32_t id;
        const void* object;
        void (*write)(Writer&, std::int32_t, const void*);
    };

    // The holder of a record is described as the record itself, and an enumeration as its box. An
    // optional number becomes Object, since a bare number has no way to be null.
    template <class T>
    static constexpr Member Describe(std::string_view name) {
        if constexpr (Primitive<T>)
            return {name, BinaryType::Primitive, PrimitiveTypeOf<T>()};
        else if constexpr (StoredAsText<T>)
            return {name, BinaryType::String};
        else if constexpr (std::is_enum_v<T>)
            return Describe<BoxedEnum<T>>(name);
        else if constexpr (Record<T>)
            return {name, BinaryType::Class, PrimitiveType::None, T::kTypeName};
        else if constexpr (Nullable<T>)
            return Primitive<Target<T>> ? Member{name, BinaryType::Object} : Describe<Target<T>>(name);
        else if constexpr (Primitive<std::ranges::range_value_t<T>>)
            return {name, BinaryType::PrimitiveArray, PrimitiveTypeOf<std::ranges::range_value_t<T>>()};
        else
            return {name, StoredAsText<std::ranges::range_value_t<T>> ? BinaryType::StringArray
                                                                      : BinaryType::ObjectArray};
    }

    template <Record T>
    void WriteObject(std::int32_t id, const T& object) {
        if (!WriteKnownClass(id, &kTypeTag<T>)) {
            std::vector<Member> members;
            ForEachField(object, [&]<class Field>(std::string_view name, const Field&) {
                members.push_back(Describe<Field>(name));
            });
            WriteNewClass(id, &kTypeTag<T>, T::kTypeName, members);
        }
        // Bare numbers rely on the class description for their type, so this order must match the
        // one in which members were described.
        ForEachField(object, [&]<class Field>(std::string_view, const Field& field) {
            if constexpr (Primitive<Field>)
                out.Write(field);
            else
                WriteValue(field);
        });
    }

    template <Collection T>
    void WriteObject(std::int32_t id, const T& items) {
        using Item = std::ranges::range_value_t<T>;
        out.Write(Primitive<Item>      ? RecordType::ArraySinglePrimitive
                  : StoredAsText<Item> ? RecordType::ArraySingleString
                                       : RecordType::ArraySingleObject);
        out.Write(id);
        // A map of 3 entries is announced as 6 items; nulls count as items as well.
        out.Write(static_cast<std::int32_t>(std::ranges::size(items) * (Map<T> ? 2 : 1)));
        if constexpr (Primitive<Item>)
            out.Write(PrimitiveTypeOf<Item>());

        // Nulls are held back and written as one run: a, null, null, b becomes a, a run of 2, b.
        std::int32_t nulls = 0;
        for (const auto& item : items) {
            if constexpr (Primitive<Item>) {
                out.Write<Item>(item);
            } else if constexpr (Map<T>) {
                const auto& [key, value] = item;
                WriteValue(key);
                WriteValue(value);
            } else if (IsNull(item)) {
                ++nulls;
            } else {
                WriteNulls(std::exchange(nulls, 0));
                WriteValue(item);
            }
        }
        WriteNulls(nulls);
    }

    template <class T>
    void WriteValue(const T& value) {
        if constexpr (Primitive<T>) {
            // Here nothing else gives the type, as for a map key or a filled optional, so it goes
            // along with the number.
            out.Write(RecordType::MemberPrimitiveTyped);
            out.Write(PrimitiveTypeOf<T>());
            out.Write(value);
        } else if constexpr (String<T>) {
            out.Write(RecordType::BinaryObjectString);
            // Each text gets a fresh id, and equal texts are written again.
            out.Write(next_id++);
            WriteText(value);
        } else if constexpr (Named<T>) {
            WriteValue(value.ToText());
        } else if constexpr (std::is_enum_v<T>) {
            // The box is a temporary, which works because a value type is written at once and not
            // deferred.
            WriteValue(BoxedEnum<T>{static_cast<std::underlying_type_t<T>>(value)});
        } else if constexpr (ValueType<T>) {
            // Nothing can refer to an inline value, which a negative id says.
            WriteObject(-next_id++, value);
        } else if constexpr (!Nullable<T>) {
            WriteReference(Defer(value));
        } else if (!value) {
            WriteNulls(1);
        } else if constexpr (std::is_pointer_v<T>) {
            // An unseen pointer gets 0 here, which no object can have because ids start at 1.
            // Defer leaves this map alone, so the reference stays valid.
            std::int32_t& id = shared_ids[value];
            if (id == 0)
                id = Defer(*value);
            WriteReference(id);
        } else {
            WriteValue(*value);
        }
    }

    template <class T>
    std::int32_t Defer(const T& object) {
        if constexpr (HasSubclass<T>) {
            // The dynamic type decides. Inside the call the concept no longer holds, so it goes
            // one level down and the object is queued as its subclass.
            if (typeid(object) == typeid(typename T::StoredSubclass))
                return Defer(static_cast<const typename T::StoredSubclass&>(object));
        }
        deferred.push_back({next_id, &object, [](Writer& writer, std::int32_t id, const void* erased) {
                                writer.WriteObject(id, *static_cast<const T*>(erased));
                            }});
        return next_id++;
    }

    template <class T>
    static bool IsNull(const T& value) {
        if constexpr (Nullable<T>)
            return !value;
        else
            return false;
    }

    void WriteReference(std::int32_t id) {
        out.Write(RecordType::MemberReference);
        out.Write(id);
    }

    void WriteHeader();
    Bytes Finish() &&;
    bool WriteKnownClass(std::int32_t id, const void* tag);
    void WriteNewClass(std::int32_t id, const void* tag, std::string_view name,
                       const std::vector<Member>& members);
    void WriteNulls(std::int32_t count);
    void WriteText(std::string_view text);

    ByteWriter out{kInitialBytes};
    // Ids 1 and 2 are taken by the root and the library.
    std::int32_t next_id = kLibraryId + 1;
    std::vector<Deferred> deferred;
    std::unordered_map<const void*, std::int32_t> shared_ids;
    std::vector<std::pair<const void*, std::int32_t>> class_ids;  ///< The object that described each class.
};

}  // namespace Vyrmane::Nrbf
