#pragma once

#include "platform/nrbf/reader.h"
#include "platform/nrbf/writer.h"

/// Object graphs as streams of the published MS-NRBF format, from the field lists of `VYR_RECORD`.
///
/// A field may be:
///  - a bool, a number, or an enumeration with a `VYR_ENUM_NAME`;
///  - a `std::string` (null reads as empty), or a value with `ToText` and `FromText`;
///  - a record, directly or in a `std::optional` or `std::unique_ptr`; one with `kValueType` is written
///  inline;
///  - a list or set (anything with `push_back` or `insert`), written as an array;
///  - a map (anything with a `mapped_type`), written as an array of alternating keys and values;
///  - a plain pointer to a record that is shared: it is written once, and read back as one object.
///
/// A record may have these members:
///  - `using StoredObject = Shared;` with `template <class T> T* MakeStored()`: it owns the shared objects
///  read
///    below it, and allocates them (`T` is `Shared` or its subclass);
///  - `using StoredSubclass = Derived;` lets a pointer to it hold that subclass;
///  - `Result<> AfterLoad()` runs once its fields are read, and may refuse the stream.
///
/// Reading builds only the classes that the root's fields name, and only when their members match exactly.
namespace Vyrmane::Nrbf {

template <Record T>
Bytes Encode(const T& root) {
    return Writer().WriteRoot(root);
}

/// Fills a newly made `root`, which must be thrown away on failure.
template <Record T>
Result<> Decode(ByteView stream, T& root) {
    try {
        Reader(stream).ReadRoot(root);
        return {};
    } catch (const Malformed& malformed) {
        return Failure{malformed.reason};
    }
}

}  // namespace Vyrmane::Nrbf
