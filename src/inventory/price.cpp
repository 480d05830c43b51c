/*
 * Works out prices from a cost and one entered value: the price, a multiple of the cost, a markup
 * on the cost or a margin on the price. price_formulas turns each of these into a whole-number
 * markup first and derives the other figures from it. price_calculator opens a window and runs a
 * calculator, which sends the active field through the formulas on Enter and keeps the latest six
 * tries, newest first. The caller gets a price from the newest or a chosen try, or nothing after
 * F3. show_markup does the same sums for a form, without the window.
 */
#include "inventory/price.h"

#include <array>
#include <cmath>
#include <limits>

#include "inventory/engine/pick_list.h"
#include "office/money.h"
#include "platform/base/code_page.h"

namespace qv::inventory {
namespace {

using namespace winlib;

constexpr double HUNDRED = 100.0F;
constexpr double ONE_PERCENT = 0.01;

// The margin of a whole-number markup; a markup of -100 (no price at all) has none.
std::int16_t margin_of(std::int16_t markup) {
    const double divisor = markup * ONE_PERCENT + 1;
    return divisor == 0 ? std::int16_t{0} : round_percent(markup / divisor);
}

float multiple_of(std::int16_t markup) {
    return static_cast<float>((markup + 100) * ONE_PERCENT);
}

float price_of(float cost, std::int16_t markup) {
    return static_cast<float>(cost * (markup * ONE_PERCENT + 1));
}

}  // namespace

std::int16_t round_percent(double value) {
    // Works on the size and puts the sign back, so halves go away from zero: 12.5 gives 13 and
    // -12.5 gives -13. Digits past the hundredths are cut first, so 12.499 counts as 12.49 and
    // gives 12.
    const double sign = value < 0 ? -1 : 1;
    // The limit of 1e9 keeps the conversion to an integer in range; the later one holds the result
    // to 32767 either way.
    const double hundredths = std::trunc(std::min(std::fabs(value) * HUNDRED, 1e9));
    const auto whole = static_cast<std::int64_t>(hundredths);
    std::int64_t rounded = whole / 100 + (whole % 100 >= 50 ? 1 : 0);
    rounded = std::min<std::int64_t>(rounded, std::numeric_limits<std::int16_t>::max());
    return static_cast<std::int16_t>(sign * static_cast<double>(rounded));
}

price_try price_formulas(float cost, price_input entered, const price_try& given) {
    // Without a cost the price branch would divide by zero, and without any entry there is nothing
    // to start from.
    if (cost == 0 ||
        (given.price == 0 && given.multiple == 0 && given.markup == 0 && given.margin == 0)) {
        return given;
    }
    price_try made = given;
    switch (entered) {
        case price_input::cost_and_price:
            // The price stays as it was given, though the rest comes from the rounded markup: cost
            // 300 and price 400 give markup 33, multiple 1.33 and margin 25.
            made.markup = round_percent((given.price - cost) / cost * HUNDRED);
            made.multiple = multiple_of(made.markup);
            break;
        case price_input::multiple:
            // Rounded, not cut: 1.15 is stored as 1.1499999 and is a markup of 15.
            made.markup = round_percent(std::lround(given.multiple * HUNDRED) - HUNDRED);
            made.price = price_of(cost, made.markup);
            break;
        case price_input::markup:
            made.multiple = multiple_of(made.markup);
            made.price = price_of(cost, made.markup);
            break;
        case price_input::margin: {
            const double divisor = 1 - given.margin * ONE_PERCENT;
            // A margin of 20 gives 20 / 0.8, a markup of 25. At 100 or more no price could reach
            // the margin, so the markup goes to its highest value.
            made.markup = divisor <= 0 ? std::numeric_limits<std::int16_t>::max()
                                       : round_percent(given.margin / divisor);
            made.multiple = multiple_of(made.markup);
            made.price = price_of(cost, made.markup);
            break;
        }
    }
    // An entered margin is kept as typed; for the other entries it follows from the markup.
    if (entered != price_input::margin) {
        made.margin = margin_of(made.markup);
    }
    return made;
}

void show_markup(desktop& ui, float price, float cost) {
    // Each percentage is 0 when its divisor is. Cost 100 and price 150 show markup 50, margin 33
    // and multiple 1.50; a price below the cost shows 0, 0 and 1.00.
    const std::int16_t markup = cost == 0 ? 0 : round_percent((price - cost) / cost * HUNDRED);
    const std::int16_t margin = price == 0 ? 0 : round_percent((price - cost) / price * HUNDRED);
    const int shown_markup = std::max<int>(markup, 0);
    // Each value ends at column 24, before the form's rule; a wide one reaches to the left.
    const auto show = [&](int row, const std::string& value) {
        ui.put_text(row, 17, format("%8s", value.c_str()), CYAN);
    };
    show(12, format("%3d%%", shown_markup));
    show(13, format("%3d%%", std::max<int>(margin, 0)));
    show(11, format("%4.2f", std::max(0.0, (shown_markup + 100) * ONE_PERCENT)));
}

namespace {

// Inside are the heading on row 5, tries on rows 7 to 12 and the entry line on 14, with rules
// between. The six rows for tries are HISTORY_SIZE, so the two must change together.
constexpr box WINDOW = {22, 5, 70, 14};
constexpr int HISTORY_SIZE = 6;
constexpr int NEWEST_ROW = 12;

// history_[0] is the newest try, and the first tries_ entries are in use, from 1 to 6. The entry
// fields are whole numbers, the multiple in hundredths, so that digits can be typed in from the
// right.
class calculator {
public:
    calculator(inventory& program, float cost, float price) : program_(program), cost_(cost) {
        price_try first;
        first.price = price;
        // The caller's price becomes the first try, so F1 has a price to return before anything is
        // calculated.
        history_[0] = price_formulas(cost, price_input::cost_and_price, first);
        tries_ = 1;
        take_values(history_[0]);
    }

    std::optional<float> run();

private:
    void take_values(const price_try& from) {
        // Rounded because 1.15 is a little less as a float and a cut would give 114.
        cents_ = static_cast<int>(std::lround(from.multiple * HUNDRED));
        markup_ = from.markup;
        margin_ = from.margin;
    }
    void draw_history(int bar);
    void draw_entry();
    void compute();
    std::optional<float> browse_history();

    inventory& program_;
    float cost_;
    std::array<price_try, HISTORY_SIZE> history_{};
    int tries_ = 0;
    int active_ = 0;  // multiple, markup, margin
    int cents_ = 0;
    int markup_ = 0;
    int margin_ = 0;
    bool fresh_ = true;  // the first digit typed replaces the value shown
};

void calculator::draw_history(int bar) {
    // Older tries stand higher: index 0 on row 12, index 5 on row 7. A bar of -1 marks none.
    for (int index = 0; index < tries_; ++index) {
        const price_try& line = history_[index];
        // A large try widens its line up to the window's edge; a cost or price too wide for its
        // cell shows as stars.
        program_.ui.put_text(
            NEWEST_ROW - index, 23,
            fit(office::amount_cell(cost_, 9, 3) + "  " + office::amount_cell(line.price, 9, 3) +
                    format("    %5.2f    %4d%%    %3d%%", line.multiple, line.markup, line.margin),
                WINDOW.right - 22),
            index == bar ? LIST_BAR : CYAN);
    }
}

void calculator::draw_entry() {
    desktop& ui = program_.ui;
    ui.put_text(14, 22, repeated(WINDOW.width(), ' '), CYAN);
    ui.put_text(14, 24, "Multiple:         Markup:    %    Margin:   %", CYAN);
    ui.put_text(14, 34, format("%5.2f", cents_ / HUNDRED), CYAN);
    // A percentage wider than its place pushes its sign to the right, into the gap that follows.
    ui.put_text(14, 50, format("%3d%%", markup_), CYAN);
    ui.put_text(14, 66, fit(format("%2d%%", margin_), WINDOW.right - 65), CYAN);
    constexpr std::array<std::array<int, 2>, 3> SPANS = {{{23, 39}, {41, 54}, {57, 69}}};
    // Comes last, as text written afterwards would take the bar's colour away again.
    ui.recolor_cells(14, SPANS[active_][0], SPANS[active_][1] - SPANS[active_][0] + 1, LIST_BAR);
}

void calculator::compute() {
    if (active_ == 0 && cents_ <= 1) {
        program_.warn("Multiple must be greater than 0.01 to calculate.");
        return;
    }
    price_try entered;
    entered.multiple = static_cast<float>(cents_ / HUNDRED);
    entered.markup = static_cast<std::int16_t>(markup_);
    entered.margin = static_cast<std::int16_t>(margin_);
    // In the order of active_. The two other fields go along but are worked out anew from the
    // active one.
    constexpr std::array<price_input, 3> INPUTS = {price_input::multiple, price_input::markup,
                                                   price_input::margin};
    const price_try made = price_formulas(cost_, INPUTS[active_], entered);
    // The sixth try falls out at the end, and the rows on the screen move up in step.
    std::shift_right(history_.begin(), history_.end(), 1);
    history_[0] = made;
    tries_ = std::min(tries_ + 1, HISTORY_SIZE);
    program_.ui.scroll_area(scroll_direction::up, {WINDOW.left, 7, WINDOW.right, NEWEST_ROW}, CYAN);
    take_values(made);
}

std::optional<float> calculator::browse_history() {
    int bar = 0;
    for (;;) {
        draw_history(bar);
        const key_code key = program_.wait_key();
        if (key == KEY_UP && bar + 1 < tries_) {
            ++bar;
        } else if (key == KEY_DOWN) {
            if (bar == 0) {
                draw_history(-1);
                return std::nullopt;
            }
            --bar;
        } else if (key == KEY_ENTER || key == KEY_F1) {
            // Three results: a price is taken, an empty one goes back to the entry line, and -1
            // stands for F3, which run turns into no price at all.
            return history_[bar].price;
        } else if (key == KEY_F3) {
            return -1.0F;
        }
    }
}

std::optional<float> calculator::run() {
    desktop& ui = program_.ui;
    ui.put_text(5, 22, "   Cost      Price      Multiple  Markup  Margin ", LIST_BAR);
    ui.put_text(6, 22, repeated(49, U'─'_cp), BLUE);
    ui.put_text(13, 22, repeated(49, U'─'_cp), BLUE);
    for (;;) {
        draw_history(-1);
        draw_entry();
        const key_code key = program_.wait_key();
        int& value = active_ == 0 ? cents_ : active_ == 1 ? markup_ : margin_;
        const int limit = active_ == 0 ? 9999 : active_ == 1 ? 999 : 99;
        if (key == KEY_LEFT || key == KEY_RIGHT) {
            // Adding 2 in a ring of 3 is one step to the left without a negative number.
            active_ = (active_ + (key == KEY_RIGHT ? 1 : 2)) % 3;
            fresh_ = true;
            continue;
        }
        if (is_digit(key)) {
            // Typing 1, 1, 5 gives 1, 11, 115, a multiple of 1.15. A digit that would pass the
            // limit is ignored.
            const int grown = (fresh_ ? 0 : value) * 10 + (key - '0');
            value = grown <= limit ? grown : value;
        } else if (key == KEY_BACKSPACE) {
            value /= 10;
        } else if (key == ' ' || key == KEY_CTRL_BACKSPACE) {
            value = 0;
        } else if (key == KEY_ESC) {
            program_.call_help();
        } else if (key == KEY_ENTER) {
            compute();
            fresh_ = true;
            continue;
        } else if (key == KEY_UP) {
            if (const std::optional<float> taken = browse_history()) {
                return *taken < 0 ? std::nullopt : taken;
            }
        } else if (key == KEY_F1) {
            // Takes the latest calculated price; digits typed since then count only after Enter.
            return history_[0].price;
        } else if (key == KEY_F3) {
            return std::nullopt;
        }
        // Reached by the keys that may go on with the value. The branches that end in continue
        // skip it, so that the next digit starts a new number.
        fresh_ = false;
    }
}

}  // namespace

std::optional<float> price_calculator(inventory& program, float cost, float price) {
    if (cost == 0) {
        program.tell("Error: Cost must be set before calculating.");
        return std::nullopt;
    }
    program.set_help(HELP_CALCULATOR);
    const platform::saved_screen behind = program.ui.save_screen();
    program.ui.open_window(WINDOW, frame_style::double_top_and_bottom, CYAN);
    // The calculator finishes before `behind` goes out of scope, so the saved screen lasts for the
    // whole run.
    return calculator(program, cost, price).run();
}

}  // namespace qv::inventory
