/*
 * Emits the parts of the stream that do not depend on a C++ type: the header, class descriptions,
 * runs of nulls, texts and the end mark. The order is fixed: header first, then the root, then
 * Finish, which works through the queue of deferred objects before it closes the stream.
 */
#include "platform/nrbf/writer.h"

namespace Vyrmane::Nrbf {
namespace {

constexpr std::string_view kLibraryName = "Vyrmane, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

std::string FullName(std::string_view name) {
    return std::string(kClassPrefix).append(name);
}

}  // namespace

void Writer::WriteHeader() {
    out.Write(RecordType::SerializedStreamHeader);
    out.Write(kRootId);
    out.Write<std::int32_t>(-1);  // no header array
    out.Write<std::int32_t>(1);   // major version
    out.Write<std::int32_t>(0);   // minor version

    out.Write(RecordType::BinaryLibrary);
    out.Write(kLibraryId);
    WriteText(kLibraryName);
}

Bytes Writer::Finish() && {
    // By index: writing one object defers others.
    for (size_t i = 0; i < deferred.size(); ++i) {
        // A copy, because the write may append to the queue and move its storage.
        const Deferred next = deferred[i];
        next.write(*this, next.id, next.object);
    }
    out.Write(RecordType::MessageEnd);
    return std::move(out).Take();
}

bool Writer::WriteKnownClass(std::int32_t id, const void* tag) {
    // The class is named by the id of the object that first described it, not by a number of its
    // own.
    for (const auto& [known, metadata_id] : class_ids) {
        if (known == tag) {
            out.Write(RecordType::ClassWithId);
            out.Write(id);
            out.Write(metadata_id);
            return true;
        }
    }
    return false;
}

void Writer::WriteNewClass(std::int32_t id, const void* tag, std::string_view name,
                           const std::vector<Member>& members) {
    class_ids.emplace_back(tag, id);
    out.Write(RecordType::ClassWithMembersAndTypes);
    out.Write(id);
    WriteText(FullName(name));
    out.Write(static_cast<std::int32_t>(members.size()));
    for (const Member& member : members)
        WriteText(member.name);
    for (const Member& member : members)
        out.Write(member.type);
    for (const Member& member : members) {
        // Arrays of primitives carry an item type too, so this tests the primitive rather than the
        // member type.
        if (member.primitive != PrimitiveType::None) {
            out.Write(member.primitive);
        } else if (member.type == BinaryType::Class) {
            WriteText(FullName(member.class_name));
            out.Write(kLibraryId);
        }
    }
    out.Write(kLibraryId);
}

void Writer::WriteNulls(std::int32_t count) {
    // Zero writes nothing, 1 has its own record, 2 to 255 fit the short form, and 256 needs the
    // long one.
    if (count == 1) {
        out.Write(RecordType::ObjectNull);
    } else if (count > UINT8_MAX) {
        out.Write(RecordType::ObjectNullMultiple);
        out.Write(count);
    } else if (count > 1) {
        out.Write(RecordType::ObjectNullMultiple256);
        out.Write(static_cast<std::uint8_t>(count));
    }
}

void Writer::WriteText(std::string_view text) {
    // The length goes first, seven bits to a byte; the top bit says that more follow.
    size_t length = text.size();
    // 300 goes out as 0xAC 0x02: the cast cuts 0x1AC to 0xAC, and the shift leaves 2.
    for (; length >= 0x80; length >>= 7)
        out.Write(static_cast<std::uint8_t>(length | 0x80));
    out.Write(static_cast<std::uint8_t>(length));
    out.WriteBytes(AsBytes(text));
}

}  // namespace Vyrmane::Nrbf
