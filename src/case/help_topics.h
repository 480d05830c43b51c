// The help topics of the case program's fields. Those from 200 to 299 list codes to pick from;
// the books are data/help/qvhelp.
#pragma once

namespace qv::cases {

inline constexpr int TOPIC_TEXT = 100;
inline constexpr int TOPIC_NUMBER = 102;
inline constexpr int TOPIC_DATE = 105;
inline constexpr int TOPIC_YES_NO = 108;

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
inline constexpr int TOPIC_DEATH_TIME_SUFFIX = 211;
inline constexpr int TOPIC_PRENEED_CODE = 223;

}  // namespace qv::cases
