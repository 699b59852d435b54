#include "platform/nrbf/reader.h"

#include <fmt/core.h>

namespace Vyrmane::Nrbf {
namespace {

/// A text may be referred to many times and is copied for each; all copies together may be this many times
/// the size of the stream.
constexpr size_t kMaxTextGrowth = 8;

}  // namespace

Reader::Reader(ByteView stream) : graph(stream), text_budget(stream.size() * kMaxTextGrowth) {}

std::span<const Graph::Value> Reader::Take(Graph::Node& node) {
    if (std::exchange(node.taken, true))
        Refuse("an object contains itself or is shared where it cannot be");
    return std::span(graph.values).subspan(node.first_value, node.value_count);
}

std::string_view Reader::ReadText(const Value& value) {
    if (value.null)
        return {};
    const std::string_view text = graph.NodeOf(value, Kind::Text).text;
    if (text.size() > text_budget)
        Refuse("texts repeat too often");
    text_budget -= text.size();
    return text;
}

bool Reader::IsClass(const Graph::Class& info, std::string_view name) {
    return info.name.starts_with(kClassPrefix) && info.name.substr(kClassPrefix.size()) == name;
}

void Reader::RequireClass(const Graph::Class& info, std::string_view name,
                          const std::vector<std::string_view>& member_names) {
    if (!IsClass(info, name))
        Refuse(fmt::format("expected an object of class {}{}", kClassPrefix, name));
    if (info.member_names != member_names)
        Refuse(fmt::format("the members of {}{} are not the expected ones", kClassPrefix, name));
}

}  // namespace Vyrmane::Nrbf
