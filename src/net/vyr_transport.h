#pragma once

#include <cstdint>
#include <string>

#include "net/network_tool.h"

namespace Vyrmane {

/// Where the network listens or connects. A subclass can choose otherwise.
class VyrTransport {
public:
    static constexpr const char* listen_all = "0.0.0.0";

    virtual ~VyrTransport() = default;

    virtual void Init() { SetServer(0); }

    virtual void SetServer(std::uint16_t server_port) {
        address = listen_all;
        port = server_port;
    }

    /// A name that cannot be resolved leaves the address empty.
    virtual void SetClient(const std::string& host, std::uint16_t server_port) {
        address = NetworkTool::HostToIP(host);
        port = server_port;
    }

    virtual std::string GetAddress() const { return address; }
    virtual std::uint16_t GetPort() const { return port; }

private:
    std::string address;
    std::uint16_t port = 0;
};

}  // namespace Vyrmane
