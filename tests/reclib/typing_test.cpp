/*
 * Types keys into a screen of one field and checks three things: what the field shows, where the
 * cursor stands and which bytes the member holds afterwards. Most tests walk a table of cases
 * through type, which runs the screen over the member and returns the key that ended it. Checks
 * placed before the closing Enter see the field while it is still being edited; the member is
 * compared after the screen has ended.
 */
#include "fixture.h"
#include "reclib/entry/run_screen.h"

namespace qv::reclib {
namespace {

constexpr int ROW = 5;
constexpr int COLUMN = 10;

class typing_test : public reclib_test {
protected:
    // Types into a screen of this one field, and returns the key that ended it.
    template <class... Steps>
    key_code type(field_data data, std::string_view mask, const Steps&... steps) {
        key_code ending = NO_KEY;
        run(
            [&](record_program& app) {
                ending = run_screen(
                    app, {{ROW, COLUMN, data, no_check, 0, from_utf8(mask).value(), label}});
            },
            steps...);
        return ending;
    }

    // The length is counted in screen characters, not in UTF-8 bytes, because the filler dot takes
    // more than one byte. The cursor is given relative to the field's first column.
    static screen_check field_reads(const std::string& shown, int cursor) {
        return [=](const screen_text& screen) {
            EXPECT_EQ(screen.at({ROW, COLUMN}, from_utf8(shown)->size()), shown);
            EXPECT_EQ(screen.cursor(), (platform::position{ROW, COLUMN + cursor}));
        };
    }

    // Handed to the field by every call of type, so a test sets it beforehand; it is empty
    // otherwise.
    std::string label;
};

template <class Value>
struct typing_case {
    std::string_view mask;
    Value before;
    std::string_view keys;
    std::string shown;
    int cursor;
    Value stored;
};

// Typing goes on after the last character that is not blank, so c makes "a b" into "a bc".
// Backspace and Del both take the character to the left, but Backspace at the first place empties
// the whole field, as Home does. Characters that do not suit the mask are dropped, and so are
// those beyond its end. Fixed characters of the mask are filled in and stored: 5551 becomes 555-1.
// A blank member left untouched stays blank, although the screen shows the dash.
TEST_F(typing_test, texts) {
    using namespace std::string_view_literals;
    // clang-format off
    const typing_case<std::string_view> cases[] = {
        {"%s|·[&X",        "",         "",                          "········", 0, "        "},
        {"%s|·[&X",        "",         "a b",                       "a b·····", 3, "a b     "},
        {"%s|·[&X",        "a b     ", "c",                         "a·bc····", 4, "a bc    "},
        {"%s|·[&X",        "        ", "x",                         "x·······", 1, "x       "},
        {"%s|·[&X",        "",         "123456789",                 "12345678", 8, "12345678"},
        {"%s|·[&X",        "abc",      "<Backspace><Del>",          "a·······", 1, "a       "},
        {"%s|·[&X",        "abc",      "<Left*2>X<End><Ins>",       "aXc·····", 2, "aXc     "},
        {"%s|·[&X",        "abc",      "<Left*3><Backspace>",       "········", 0, "        "},
        {"%s|·[&X",        "abc",      "<Home>z<Ctrl-C>",           "z·······", 1, "z       "},
        {"%s|·[&!",        "",         "peña-1",                    "PEÑA-1··", 6, "PE\xA5" "A-1  "},
        {"%s|·[&A",        "",         "a1b",                       "AB······", 2, "AB      "},
        {"%s|·[&9",        "",         "1a-.<F5>",                  "1-.⌂····", 4, "1-.\x7F    "},
        {"%s|·[999-9999",  "        ", "5551",                      "555-1···", 5, "555-1   "},
        {"%s|·[999-9999",  "",         "555<Backspace>",            "55·-····", 2, "55 -    "},
        {"%s|·[999-9999",  "        ", "",                          "···-····", 0, "        "},
        {"%s|·[(99) 999",  "",         "123",                       "(12) 3··", 6, "(12) 3  "},
        {"%s|·[>&X",       "ab",       "cd<Backspace>",             "·····abc", 8, "     abc"},
        {"%s|·[XXX",       "",         "abcd",                      "abc  ",    3, "abc\0\0\0\0\0"sv},
        {"%s|·[XXX",       "abcdefgh", "",                          "abc  ",    3, "abcdefgh"},
        {"%s|·[XXX&X",     "",         "0123456789",                "01234567 ", 8, "01234567"},
        {"%g|·[&X",        "",         "12",                        "12······", 2, "12      "},
    };
    // clang-format on
    for (const auto& one : cases) {
        SCOPED_TRACE(std::string(one.mask) + " " + std::string(one.keys));
        text<8> member(one.before);
        // The mask's & stretches the next place over the member's eight characters. Without it XXX
        // gives three places: typing abcd stores abc and leaves the other bytes zero, and an
        // untouched abcdefgh keeps all eight.
        type(member, one.mask, one.keys, field_reads(one.shown, one.cursor), "<Enter>");
        EXPECT_EQ(member.raw(), one.stored);
    }
}

// Whole digits collect before the point until a point is typed: 42.5 gives 42.50, and a third
// decimal is dropped. With $ in the mask the digits enter from the right as cents, so 1234 gives
// 12.34, and a 5 typed after 12.34 gives 123.45. The letter m multiplies by a thousand. A first
// minus turns the sign and keeps the number: -5 with "-2m" becomes 5, then 52, then 52000.
TEST_F(typing_test, amounts) {
    // clang-format off
    const typing_case<double> cases[] = {
        {"%g|·[99999.99",  0,         "",                            "····0.00", 5, 0},
        {"%g|·[99999.99",  0,         "4x2",                         "···42.00", 5, 42},
        {"%g|·[99999.99",  0,         "42.5",                        "···42.50", 7, 42.5},
        {"%g|·[99999.99",  0,         ".5.67",                       "····0.56", 8, 0.56},
        {"%g|·[99999.99",  0,         "1234567-",                    "12345.00", 5, 12345},
        {"%g|·[99999.99",  0,         "-05",                         "···-5.00", 5, -5},
        {"%g|·[99999.99",  0,         "-",                           "···-0.00", 5, 0},
        {"%g|·[99999.99",  -5,        "-2m",                         "52000.00", 5, 52000},
        {"%g|·[99999.99",  123.45,    "<Backspace><Left><Right>",    "···12.45", 5, 12.45},
        {"%g|·[99999.99",  0,         "1.25<Backspace>",             "····1.2·", 7, 1.2},
        {"%g|·[99999.99",  0,         "1.2<Backspace*2>3",           "···13.·0", 5, 13},
        {"%g|·[99999.99",  123.45,    ".<Home>7",                    "····7.00", 5, 7},
        {"%g|·[99999.99",  123456.78, "",                            "********", 5, 123456.78},
        {"%g|·[99999.99",  123456.78, "9",                           "····9.00", 5, 9},
        {"%g|·[99999.99",  0.125,     "",                            "····0.12", 5, 0.125},
        {"%g|·[$99999.99", 0,         "1234",                        "···12.34", 8, 12.34},
        {"%g|·[$99999.99", 0,         "1234m",                       "12340.00", 8, 12340},
        {"%g|·[$99999.99", 0,         "12.3",                        "···12.30", 7, 12.3},
        {"%g|·[$99999.99", 0,         "12.345",                      "··123.45", 8, 123.45},
        {"%g|·[$99999.99", 12.34,     "<Backspace*3>",               "····0.01", 8, 0.01},
    };
    // clang-format on
    for (const auto& one : cases) {
        SCOPED_TRACE(std::string(one.mask) + " " + std::string(one.keys));
        le<double> member = one.before;
        type({member, 8}, one.mask, one.keys, field_reads(one.shown, one.cursor), "<Enter>");
        // Comparing bytes tells 0 from -0, which compare equal as numbers, so a lone minus must
        // store plain zero. It also shows that untouched values keep what the screen cannot show,
        // such as 0.125 shown as 0.12 or 123456.78 shown as stars.
        EXPECT_TRUE(same_bytes(member, le<double>(one.stored))) << member.value();
    }
}

// From 131072 on, neighbouring floats lie 1/64 apart. 131072.01 would be held as 131072.015625 and
// read back as .02, so it is refused, while 131072.02 lands on the same float and is kept. In the
// last case the minus takes one of the nine places, so the eighth 9 is dropped.
TEST_F(typing_test, an_amount_is_stored_only_when_the_float_keeps_every_cent_of_it) {
    const struct {
        std::string_view keys;
        std::string shown;
        bool kept;
    } cases[] = {
        {"1234", "12.34", true},          {"13107199", "131071.99", true},
        {"13107201", "131072.01", false}, {"13107202", "131072.02", true},
        {"52500001", "525000.01", false}, {"99999994", "999999.94", true},
        {"99999999", "999999.99", false}, {"-99999999", "-99999.99", true},
    };
    for (const auto& [keys, shown, kept] : cases) {
        SCOPED_TRACE(std::string(keys));
        le<float> amount;
        if (kept) {
            type({amount, 9}, "%f|·[$999999.99", keys, row_shows(ROW, shown), "<Enter>");
            EXPECT_EQ(format("%.2f", double{amount.value()}), shown);
        } else {
            // F1 tries to leave and brings up the message, the blank dismisses it and F3 gives up
            // the screen. The member must still hold its first value.
            type({amount, 9}, "%f|·[$999999.99", keys, row_shows(ROW, shown), "<F1>",
                 shows("Number too large to be stored exactly"), " <F3>");
            EXPECT_EQ(amount.value(), 0.0F);
        }
    }
}

// Zero shows as an empty field in four places but as 0 in five. The point in -1.2 is skipped,
// giving -12, and the leading zeros of 007 disappear. A mask of three places shows 12345 as 123
// without changing the member.
TEST_F(typing_test, whole_numbers) {
    // clang-format off
    const typing_case<std::int16_t> cases[] = {
        {"%i|·[9999",   0,     "",              "····",  0, 0},
        {"%i|·[99999",  0,     "",              "0····", 0, 0},
        {"%i|·[99999",  0,     "-1.2",          "-12··", 3, -12},
        {"%i|·[>99999", 0,     "007",           "····7", 5, 7},
        {"%i|·[>999",   12,    "34",            "123",   3, 123},
        {"%i|·[999",    12345, "",              "123",   3, 12345},
        {"%k|·[99/99",  1225,  "<Backspace>4",  "12/24", 5, 1224},
    };
    // clang-format on
    for (const auto& one : cases) {
        SCOPED_TRACE(std::string(one.mask) + " " + std::string(one.keys));
        le<std::int16_t> member = one.before;
        // The width comes from the parsed mask, so each row of the table needs to state only the
        // mask.
        const int width = parse_mask(from_utf8(one.mask).value(), 0).size();
        type({member, width}, one.mask, one.keys, field_reads(one.shown, one.cursor), "<Enter>");
        EXPECT_EQ(member, one.stored);
    }
}

TEST_F(typing_test, each_format_shows_the_stored_value_and_leaves_it_as_it_was) {
    std::uint8_t none = 0;
    std::uint8_t seven = 7;
    le<std::int32_t> zero;
    le<std::int32_t> minus = -42;
    le<std::uint16_t> unsigned_zero;
    le<float> rate = 2.5F;
    const std::tuple<field_data, std::string_view, std::string> cases[] = {
        {{none, 3}, "%c|·&9", "···"},
        {{seven, 3}, "%c|·&9", "7  "},
        {{zero, 6}, "%d|·&9", "······"},
        {{minus, 6}, "%d|·@&9", "-42   "},
        {{unsigned_zero, 5}, "%u|·&9", "0····"},
        {{rate, 5}, "%f|·99.99", " 2.50"},
    };
    for (const auto& [data, mask, shown] : cases) {
        SCOPED_TRACE(std::string(mask) + " " + shown);
        // The field data refers to the member itself, so its bytes must be copied before the
        // screen runs; otherwise the comparison would be of the member with itself.
        const std::vector<std::byte> before(data.bytes().begin(), data.bytes().end());
        type(data, mask, row_shows(ROW, shown), "<Enter>");
        EXPECT_TRUE(std::ranges::equal(data.bytes(), before));
    }
}

TEST_F(typing_test, each_stored_type_takes_its_largest_number_and_refuses_the_next) {
    // The number one too large is typed first and refused, then Home clears the field and the
    // largest is accepted. The sum is made in long, which must hold 2147483648 for the last call.
    const auto check = [&](field_data data, std::string_view mask, long largest) {
        type(data, mask, std::to_string(largest + 1) + "<Enter>", shows("Number out of range"),
             " <Home>" + std::to_string(largest) + "<Enter>");
    };
    std::uint8_t byte = 0;
    le<std::int16_t> word;
    le<std::uint16_t> unsigned_word;
    le<std::int32_t> wide;
    check({byte, 3}, "%c&9", 255);
    check({word, 5}, "%i&9", 32767);
    check({unsigned_word, 5}, "%u&9", 65535);
    check({wide, 10}, "%d&9", 2147483647);
    EXPECT_EQ(byte, 255);
    EXPECT_EQ(word, 32767);
    EXPECT_EQ(unsigned_word, 65535);
    EXPECT_EQ(wide, 2147483647);
}

// Left and Right step a filled date by one day, across months and leap years: 1 March 1996 goes
// back to 29 February. In an empty date they only move the cursor, skipping the slash. F10 puts in
// today's date, and must change 1926 to 2026 even though both show as 26. A date left untouched
// keeps its century, so 1925 stays 1925.
TEST_F(typing_test, dates) {
    // clang-format off
    const typing_case<packed_date> cases[] = {
        {"%j|·[99/99/99", {},             "122595",        "12/25/95", 8, {25, 12, 1995}},
        {"%j|·[99/99/99", {},             "<Right*2>",     "··/··/··", 3, {}},
        {"%j|·[99/99/99", {},             "<F10>",         "12/26/26", 8, {26, 12, 2026}},
        {"%j|·[99/99/99", {26, 12, 1926}, "<F10>",         "12/26/26", 8, {26, 12, 2026}},
        {"%j|·[99/99/99", {1, 3, 1996},   "<Left>",        "02/29/96", 8, {29, 2, 1996}},
        {"%j|·[99/99/99", {31, 12, 1995}, "<Right>",       "01/01/96", 8, {1, 1, 1996}},
        {"%j|·[99/99/99", {4, 7, 1925},   "",              "07/04/25", 8, {4, 7, 1925}},
        {"%j|·[99/99/99", {4, 7, 1925},   "<Right*2>",     "07/06/25", 8, {6, 7, 1925}},
        {"%j|·[99/99/99", {4, 7, 1925},   "<Home>",        "··/··/··", 0, {}},
    };
    // clang-format on
    for (const auto& one : cases) {
        SCOPED_TRACE(std::string(one.keys));
        packed_date member = one.before;
        type(member, one.mask, one.keys, field_reads(one.shown, one.cursor), "<Enter>");
        EXPECT_EQ(member, one.stored);
    }

    packed_date born;
    // 30 February is refused as soon as its last digit fills the field, and again when F1 tries to
    // leave. In a field for past dates 27 means 1927, since 2027 lies ahead of the station's
    // clock.
    EXPECT_EQ(type(field_data::past_date(born), "%j^99/99/99", "023027",
                   row_shows(22, "Bad date detected, try again"), " <F1>", shows("Bad date"),
                   " <Home>010127"),
              '7');
    EXPECT_EQ(born, (packed_date{1, 1, 1927}));
}

// With ^ in the mask a full field ends the screen, and the key that did so is returned. The
// refused 1 in the first case neither ends it nor rings.
TEST_F(typing_test, a_full_field_beeps_and_moves_on_as_its_mask_says) {
    char letter = 'Y';
    EXPECT_EQ(type(letter, "%s^A", "1n"), 'n');
    EXPECT_EQ(letter, 'N');
    le<float> amount;
    EXPECT_EQ(type({amount, 4}, "%f999.", "12."), '.');
    EXPECT_EQ(amount, 12);
    // A point typed first keeps the whole part, so the 12 from the case before becomes 12.5. The 7
    // finds no place left and moves on without being stored.
    EXPECT_EQ(type({amount, 4}, "%f^99.9", ".57"), '7');
    EXPECT_EQ(amount, 12.5);
    EXPECT_EQ(station.terminal.bells, 0);

    text<2> code;
    // The mask's * turns the bell on: x has no digit place and 2 fills the field, two bells in
    // all.
    type(code, "%s*99", "x<Wait 2>1<Wait 2>2<Enter>");
    EXPECT_EQ(station.terminal.bells, 2);
}

TEST_F(typing_test, an_in_place_prompt_gives_way_to_the_value_and_comes_back) {
    label = "Name";
    text<8> name;
    // The prompt stands inside the empty field with the cursor behind it. It is on the screen only
    // and must never reach the member.
    type(name, "%s<|·[&X", field_reads("Name····", 4), "Al", field_reads("Al······", 2), "<Home>",
         field_reads("Name····", 4), "Bo<Enter>");
    EXPECT_EQ(name.raw(), "Bo      ");
}

}  // namespace
}  // namespace qv::reclib
