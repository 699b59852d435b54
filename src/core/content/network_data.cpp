/*
 * Loads the network settings from JSON on top of the struct's defaults, so a file that is missing
 * or does not parse leaves those defaults in force.
 */
#include "core/content/network_data.h"

#include "core/content/content_reader.h"
#include "platform/app.h"
#include "platform/files.h"

namespace Vyrmane {
namespace {

struct AuthoredNetworkData {
    AuthoredNetworkData() {
        const auto text = Files::Read(AssetPath("content/network.json"));
        if (const auto node = text ? ContentNode::Parse("network.json", *text) : std::nullopt) {
            ContentReader::Read(*node, data);
        }
    }

    NetworkData data;
};

}  // namespace

NetworkData& NetworkData::Get() {
    return Service<AuthoredNetworkData>().data;
}

}  // namespace Vyrmane
