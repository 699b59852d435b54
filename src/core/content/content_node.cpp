/*
 * Wraps a parsed JSON document in nodes that carry their own address for error messages. Parse
 * makes the root; Items and Member hand out children that point at a value inside the tree while
 * sharing ownership of the whole document, so a child stays valid after its parent is gone. The
 * Read overloads test the type before converting, because the library's own conversions throw on a
 * mismatch, and report through Fail instead.
 */
#include "core/content/content_node.h"

#include <climits>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/log.h"

namespace Vyrmane {

using nlohmann::json;

ContentNode::ContentNode(std::shared_ptr<const json> tree, std::string place)
    : tree(std::move(tree)), place(std::move(place)) {}

std::optional<ContentNode> ContentNode::Parse(const std::string& file, std::string_view text) {
    try {
        return ContentNode(std::make_shared<const json>(json::parse(text)), file);
    } catch (const json::exception& error) {
        Log::Error("{}: malformed JSON: {}", file, error.what());
        return std::nullopt;
    }
}

bool ContentNode::Fail(std::string_view problem) const {
    Log::Error("{}: {}", place, problem);
    return false;
}

bool ContentNode::IsObject() const {
    return tree->is_object();
}

bool ContentNode::IsArray() const {
    return tree->is_array();
}

bool ContentNode::IsText() const {
    return tree->is_string();
}

std::vector<ContentNode> ContentNode::Items() const {
    std::vector<ContentNode> items;
    for (size_t index = 0; IsArray() && index < tree->size(); ++index) {
        // The aliasing pointer shares the document's ownership but points at this entry, so no
        // JSON is copied. The item starts with its parent's place because its label depends on its
        // own id.
        ContentNode item({tree, &(*tree)[index]}, place);
        const std::string id = item.TextOf("id");
        // Under "cards.json", an entry with the id "nezha" becomes "cards.json[nezha]"; a second
        // entry without an id becomes "cards.json[1]".
        item.place += "[" + (id.empty() ? std::to_string(index) : id) + "]";
        items.push_back(std::move(item));
    }
    return items;
}

std::vector<std::string> ContentNode::Keys() const {
    std::vector<std::string> keys;
    if (IsObject()) {
        for (const auto& member : tree->items()) {
            keys.push_back(member.key());
        }
    }
    return keys;
}

std::optional<ContentNode> ContentNode::Member(std::string_view name) const {
    // On a value that is not an object, find gives end(), so the lookup yields nothing rather than
    // throwing.
    const auto found = tree->find(name);
    if (found == tree->end()) {
        return std::nullopt;
    }
    return ContentNode({tree, &*found}, place + "." + std::string(name));
}

std::vector<ContentNode> ContentNode::ItemsOf(std::string_view name) const {
    const auto member = Member(name);
    return member ? member->Items() : std::vector<ContentNode>();
}

std::string ContentNode::TextOf(std::string_view name) const {
    const auto found = tree->find(name);
    return found != tree->end() && found->is_string() ? found->get<std::string>() : "";
}

bool ContentNode::Read(bool& value) const {
    if (!tree->is_boolean()) {
        return Fail("expected true or false");
    }
    tree->get_to(value);
    return true;
}

bool ContentNode::Read(int& value) const {
    // The range is tested as a double because get_to would silently narrow a wider integer:
    // 2147483648 is refused. So is 3.0, which the parser stores as floating point.
    if (!tree->is_number_integer() || tree->get<double>() < INT_MIN || tree->get<double>() > INT_MAX) {
        return Fail("expected a whole number");
    }
    tree->get_to(value);
    return true;
}

bool ContentNode::Read(float& value) const {
    if (!tree->is_number()) {
        return Fail("expected a number");
    }
    tree->get_to(value);
    return true;
}

bool ContentNode::Read(std::string& value) const {
    if (!IsText()) {
        return Fail("expected a text");
    }
    tree->get_to(value);
    return true;
}

}  // namespace Vyrmane
