/*
 * Declares the records of the coin shop: the products, the orders placed for them, and the calls
 * that create an order and follow its payment. An order points to its product by `product_tid` and
 * also carries its own coins, price and currency, so it can be shown without the product at hand.
 */
#pragma once

#include <optional>
#include <string>

#include "platform/record.h"

namespace Vyrmane {

/// A bundle of coins on sale.
struct ProductData {
    std::string tid;
    std::string name;
    std::string description;
    int coins = 0;
    // A float holds most decimal prices only nearly: 4.99 becomes about 4.9899998. Round for
    // display and do not compare for equality.
    float price = 0;
    std::string currency;
    bool active = false;
    int order = 0;  ///< Its place in the list.
    std::string steam_item_id;
    VYR_RECORD(ProductData, tid, name, description, coins, price, currency, active, order, steam_item_id)
};

/// An order of a product.
struct TransactionData {
    std::string tid;
    std::string user_id;
    std::string username;
    std::string product_tid;
    int coins = 0;
    float price = 0;
    std::string currency;
    std::string status;  ///< "completed" once paid.
    std::string payment_method;
    std::string steam_order_id;
    std::string steam_transaction_id;
    std::string error_message;
    std::string created_at;
    std::string completed_at;
    VYR_RECORD(TransactionData, tid, user_id, username, product_tid, coins, price, currency, status,
               payment_method, steam_order_id, steam_transaction_id, error_message, created_at, completed_at)
};

// Coins, price and currency have the same types as in ProductData, so they can be copied across as
// they are.
struct CreateTransactionRequest {
    std::string product_tid = {};
    int coins = 0;
    float price = 0;
    std::string currency = {};
    std::string steam_order_id = {};
    std::string steam_id = {};
    std::string client_language = {};
    VYR_RECORD(CreateTransactionRequest, product_tid, coins, price, currency, steam_order_id, steam_id,
               client_language)
};

struct CreateTransactionResponse {
    // Check that it holds a value before reading it; an absent order differs from one whose fields
    // are all defaults.
    std::optional<TransactionData> transaction;
    std::string steam_url;
    // An empty mode, which is the default, therefore means the browser.
    std::string payment_mode;  ///< "client" to pay inside the desktop store, anything else in a browser.
    std::string error;
    VYR_RECORD(CreateTransactionResponse, transaction, steam_url, payment_mode, error)
};

struct GetPaymentUrlRequest {
    std::string transaction_tid = {};
    VYR_RECORD(GetPaymentUrlRequest, transaction_tid)
};

struct GetPaymentUrlResponse {
    std::string url;
    std::string order_id;
    std::string error;
    VYR_RECORD(GetPaymentUrlResponse, url, order_id, error)
};

// Two separate states, both plain text and empty until filled in.
struct GetPaymentStatusResponse {
    std::string status;
    std::string steam_status;
    std::string error;
    VYR_RECORD(GetPaymentStatusResponse, status, steam_status, error)
};

}  // namespace Vyrmane
