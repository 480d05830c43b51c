// The help topics of the case program's fields. Those from 200 to 299 list codes to pick from;
// the books are data/help/qvhelp.
#pragma once

namespace qv::cases {

inline constexpr int TOPIC_FROM_CASE = 61;  // shown on the page, changed on another
inline constexpr int TOPIC_TEXT = 100;
inline constexpr int TOPIC_NUMBER = 102;
inline constexpr int TOPIC_CODE = 103;
inline constexpr int TOPIC_DATE = 105;
inline constexpr int TOPIC_YES_NO = 108;
inline constexpr int TOPIC_CITY_LINE = 113;
inline constexpr int TOPIC_PERSON = 117;
inline constexpr int TOPIC_FROM_LIST = 130;  // a code that a list of cards offers
inline constexpr int TOPIC_GUARANTEED = 138;

inline constexpr int TOPIC_STATUS = 201;
inline constexpr int TOPIC_CASE_TYPE = 202;
inline constexpr int TOPIC_MARITAL_STATUS = 203;
inline constexpr int TOPIC_RELATIONSHIP = 204;
inline constexpr int TOPIC_TITLE = 205;
inline constexpr int TOPIC_SUFFIX = 206;
inline constexpr int TOPIC_VETERAN_CODE = 207;
inline constexpr int TOPIC_CHARGE_CODE = 208;
inline constexpr int TOPIC_SEX = 209;
inline constexpr int TOPIC_PLACE_KIND = 210;
inline constexpr int TOPIC_PRENEED_CODE = 223;

}  // namespace qv::cases
