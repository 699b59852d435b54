#include "core/content/content_node.h"

#include <climits>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/log.h"

namespace Vyrmane {

using nlohmann::json;

ContentNode::ContentNode(std::shared_ptr<const json> json, std::string place)
    : json_(std::move(json)), place_(std::move(place)) {}

std::optional<ContentNode> ContentNode::Parse(const std::string& file, std::string_view text) {
    try {
        return ContentNode(std::make_shared<const json>(json::parse(text)), file);
    } catch (const json::exception& error) {
        Log::Error("{}: malformed JSON: {}", file, error.what());
        return std::nullopt;
    }
}

bool ContentNode::Fail(std::string_view problem) const {
    Log::Error("{}: {}", place_, problem);
    return false;
}

bool ContentNode::IsObject() const {
    return json_->is_object();
}

bool ContentNode::IsArray() const {
    return json_->is_array();
}

bool ContentNode::IsText() const {
    return json_->is_string();
}

std::vector<ContentNode> ContentNode::Items() const {
    std::vector<ContentNode> items;
    for (size_t index = 0; IsArray() && index < json_->size(); ++index) {
        ContentNode item({json_, &(*json_)[index]}, place_);
        const std::string id = item.TextOf("id");
        item.place_ += "[" + (id.empty() ? std::to_string(index) : id) + "]";
        items.push_back(std::move(item));
    }
    return items;
}

std::vector<std::string> ContentNode::Keys() const {
    std::vector<std::string> keys;
    if (IsObject()) {
        for (const auto& member : json_->items()) {
            keys.push_back(member.key());
        }
    }
    return keys;
}

std::optional<ContentNode> ContentNode::Member(std::string_view name) const {
    const auto found = json_->find(name);
    if (found == json_->end()) {
        return std::nullopt;
    }
    return ContentNode({json_, &*found}, place_ + "." + std::string(name));
}

std::vector<ContentNode> ContentNode::ItemsOf(std::string_view name) const {
    const auto member = Member(name);
    return member ? member->Items() : std::vector<ContentNode>();
}

std::string ContentNode::TextOf(std::string_view name) const {
    const auto found = json_->find(name);
    return found != json_->end() && found->is_string() ? found->get<std::string>() : "";
}

bool ContentNode::Read(bool& value) const {
    if (!json_->is_boolean()) {
        return Fail("expected true or false");
    }
    json_->get_to(value);
    return true;
}

bool ContentNode::Read(int& value) const {
    if (!json_->is_number_integer() || json_->get<double>() < INT_MIN || json_->get<double>() > INT_MAX) {
        return Fail("expected a whole number");
    }
    json_->get_to(value);
    return true;
}

bool ContentNode::Read(float& value) const {
    if (!json_->is_number()) {
        return Fail("expected a number");
    }
    json_->get_to(value);
    return true;
}

bool ContentNode::Read(std::string& value) const {
    if (!IsText()) {
        return Fail("expected a text");
    }
    json_->get_to(value);
    return true;
}

}  // namespace Vyrmane
