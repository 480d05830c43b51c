// The merchandise inventory's six record files. Every id is given by the record manager; other
// records refer to a category by its id, never by its number. Locations count from 1.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "office/records/blocks.h"
#include "office/records/packed_date.h"

namespace qv::office {

// A flag that is set holds a check mark, so that a list can show it as it is; a clear one is 0.
inline constexpr char FLAG_SET = '\xFB';

inline constexpr char TRACKING_SERIALIZED = 'S';  // a stock record for each item
inline constexpr char TRACKING_QUANTITY = 'Q';    // a stock record for each group of items

inline constexpr char VALUATION_FIFO = 'F';
inline constexpr char VALUATION_LIFO = 'L';
inline constexpr char VALUATION_WEIGHTED = 'W';
inline constexpr char VALUATION_OFF = 'A';

// The attribute indexes below ATTRIBUTE_COUNT belong to a GL code. The two others are filed
// under NO_GL_CODE.
inline constexpr int ATTRIBUTE_COUNT = 6;
inline constexpr int ATTRIBUTE_PLAN = 101;
inline constexpr int ATTRIBUTE_FLOOR_LOCATION = 102;
inline constexpr text<4> NO_GL_CODE{"NONE"};

inline constexpr text<15> QUANTITY_GROUP_SERIAL{"QTYBASED"};

// File IDFMCH: one kind of casket, vault, urn and so on.
struct category_record {
    text<4> number;
    text<4> stock_number;  // as the bookkeeping program knows it
    text<4> gl_code;
    text<3> manufacturer_code;
    text<15> model_number;
    char guaranteed{};  // in price and availability
    char special_order{};
    char tracking{};
    char valuation{};
    char needs_order_flag{};
    char on_order_flag{};
    reserved<4> unused_1{};
    std::array<text<3>, ATTRIBUTE_COUNT> attribute_codes;
    std::array<text<15>, ATTRIBUTE_COUNT> attribute_descriptions;  // copies, for showing
    text<26> short_name;
    std::array<text<61>, 2> description;
    le<std::uint16_t> id;
    reserved<4> unused_2{};
    le<std::int32_t> minimum;  // 0: not kept in stock
    le<std::int32_t> maximum;
    le<std::int32_t> on_order;
    le<std::int32_t> on_hand;
    le<float> cost;  // of one item
    le<float> price;
};
static_assert(stored_layout<category_record> && sizeof(category_record) == 326);
static_assert(offsetof(category_record, attribute_codes) == 40 &&
              offsetof(category_record, short_name) == 148 && offsetof(category_record, id) == 296);

// File IDFSTK: one serialized item or one quantity group.
struct stock_record {
    text<15> serial_number;
    text<3> floor_location_code;
    text<3> plan_code;
    std::array<text<41>, 2> notes;
    le<std::uint16_t> category_id;
    le<std::uint16_t> id;
    le<std::int16_t> location;
    le<std::int32_t> quantity;
    packed_date received_date;
    packed_date ordered_date;
    le<float> cost;  // of one item
    le<float> price;
};
static_assert(stored_layout<stock_record> && sizeof(stock_record) == 129);
static_assert(offsetof(stock_record, category_id) == 103 &&
              offsetof(stock_record, received_date) == 113);

// File IDFSAL: a sale, a reservation, or, with neither date, an order for stock.
struct sale_record {
    stock_record item;  // still needed while it has neither a received nor an ordered date
    text<2> service_type;
    char preneed{};
    reserved<7> unused{};
    text<9> buyer_account;  // of a case: its funeral number
    text<30> buyer_name;    // of a case: its name
    le<std::uint16_t> id;
    le<std::int16_t> location;
    packed_date reserved_date;
    packed_date sold_date;
    le<float> true_cost;
    le<float> actual_price;
};
static_assert(stored_layout<sale_record> && sizeof(sale_record) == 198);
static_assert(offsetof(sale_record, buyer_account) == 139 &&
              offsetof(sale_record, sold_date) == 186);

// File IDFMFG: a manufacturer or supplier.
struct manufacturer_record {
    text<3> code;
    text<30> company_name;
    text<30> service_center;
    text<30> contact_name;
    address_block address;
    text<15> account_number;  // the funeral home's, with this supplier
    std::array<text<14>, 4> phones;
    std::array<text<49>, 2> notes;
    le<std::uint16_t> id;
};
static_assert(stored_layout<manufacturer_record> && sizeof(manufacturer_record) == 354 &&
              offsetof(manufacturer_record, phones) == 198);

// File IDFGLC: a merchandise code and the attributes that its categories have.
struct gl_code_record {
    text<4> code;
    text<30> description;
    std::array<text<8>, ATTRIBUTE_COUNT> attribute_captions;       // blank: no such attribute
    std::array<text<60>, ATTRIBUTE_COUNT> attribute_descriptions;  // the form edits 30 characters
    le<std::uint16_t> id;
};
static_assert(stored_layout<gl_code_record> && sizeof(gl_code_record) == 444 &&
              offsetof(gl_code_record, attribute_descriptions) == 82);

// File IDFATR: one choice for an attribute, a plan or a floor location.
struct attribute_record {
    le<std::uint16_t> attribute_index;
    text<4> gl_code;
    text<3> code;
    text<15> description;
    std::array<text<25>, 3> notes;
    le<std::uint16_t> id;
};
static_assert(stored_layout<attribute_record> && sizeof(attribute_record) == 101 &&
              offsetof(attribute_record, notes) == 24);

}  // namespace qv::office
