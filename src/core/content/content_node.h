#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace Vyrmane {

/// A value in a content file that knows where it stands, so that each mistake is logged with file, id and
/// field.
class ContentNode {
public:
    /// Logs and gives nothing when the text is not JSON.
    static std::optional<ContentNode> Parse(const std::string& file, std::string_view text);

    /// Logs the problem. Returns false, so that a reader can end with it.
    bool Fail(std::string_view problem) const;
    /// The file and the path to this value: "cards.json[nezha].abilities[0]".
    const std::string& Place() const { return place; }

    bool IsObject() const;
    bool IsArray() const;
    bool IsText() const;

    /// The entries of an array; none for any other value.
    std::vector<ContentNode> Items() const;
    /// The member names of an object; none for any other value.
    std::vector<std::string> Keys() const;
    std::optional<ContentNode> Member(std::string_view name) const;
    /// The entries of an array member; none when it is missing.
    std::vector<ContentNode> ItemsOf(std::string_view name) const;
    /// The text of a member; empty when it is missing or not a text.
    std::string TextOf(std::string_view name) const;

    // Each logs and leaves `value` alone when the node is of another type.
    bool Read(bool& value) const;
    bool Read(int& value) const;
    bool Read(float& value) const;
    bool Read(std::string& value) const;

private:
    ContentNode(std::shared_ptr<const nlohmann::json> tree, std::string place);

    std::shared_ptr<const nlohmann::json> tree;  ///< Keeps the whole document alive.
    std::string place;
};

}  // namespace Vyrmane
