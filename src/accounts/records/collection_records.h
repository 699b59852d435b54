#pragma once

#include <string>

#include "platform/record.h"

namespace Vyrmane {

/// Buys or sells copies of a card.
struct BuyCardRequest {
    std::string card = {};
    std::string variant = {};
    int quantity = 0;
    VYR_RECORD(BuyCardRequest, card, variant, quantity)
};

struct SellDuplicateRequest {
    int keep = 0;  ///< Copies of each card that are not sold.
    VYR_RECORD(SellDuplicateRequest, keep)
};

struct BuyPackRequest {
    std::string pack = {};
    int quantity = 0;
    VYR_RECORD(BuyPackRequest, pack, quantity)
};

struct OpenPackRequest {
    std::string pack = {};
    VYR_RECORD(OpenPackRequest, pack)
};

struct RewardGainRequest {
    std::string reward = {};
    VYR_RECORD(RewardGainRequest, reward)
};

struct MarketResponse {
    std::string seller;
    std::string card;
    int price = 0;
    int quantity = 0;
    VYR_RECORD(MarketResponse, seller, card, price, quantity)
};

}  // namespace Vyrmane
