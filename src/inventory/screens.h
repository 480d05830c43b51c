// The screens that the menus open, and the look-ups that one screen offers another.
#pragma once

#include <optional>
#include <string_view>

#include "inventory/inventory.h"
#include "office/records/inventory.h"

namespace qv::inventory {

// Main menu item 1: the categories, and through them their stock.
void category_maintenance(inventory& program);
// The stock of a category, for its upkeep or, with `for_sale`, to sell from.
void stock_items(inventory& program, office::category_record& category, bool for_sale);
// Main menu items 2 and 3.
void order_receive(inventory& program, bool ordering);
// Main menu items 4 and 5.
void sell_reserve(inventory& program, bool undoing);
// The Utilities menu's two.
void manufacturer_maintenance(inventory& program);
void gl_code_maintenance(inventory& program);
// The Reports menu's: a report program of the office, when it is installed.
void start_report(inventory& program, std::string_view name, std::string_view argument);

// Look-ups. Each offers the codes from the one typed, and gives the one chosen.
std::optional<office::gl_code_record> choose_gl_code(inventory& program, const text<4>& from);
std::optional<office::manufacturer_record> choose_manufacturer(inventory& program,
                                                               const text<3>& from);
std::optional<office::attribute_record> choose_attribute(inventory& program, const text<4>& gl_code,
                                                         int index, std::string_view title,
                                                         const text<3>& from);
// A location of the office, counted from 1.
std::optional<int> choose_location(inventory& program);

// A whole number typed on one line, digits coming in from the right. Returns the key that ended
// the entry; `value` holds the number then.
key_code edit_long(inventory& program, int row, int column, int width, std::int32_t& value,
                   winlib::colour colour, bool display_only = false);

}  // namespace qv::inventory
