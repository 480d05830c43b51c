// What the stock, sale and order screens share.
#pragma once

#include <span>
#include <string>

#include "inventory/engine/form.h"
#include "inventory/inventory.h"
#include "office/inventory/stock_movements.h"

namespace qv::inventory {

// Runs the stock form; true when the entry was saved. `order` holds the item being edited, or
// the order being received.
bool stock_form(inventory& program, office::category_record& category, office::stock_mode mode,
                const office::sale_record& order);

// Field checks of the stock and sale forms: a location of the office, a plan or floor code.
bool check_location(inventory& program, form& entry, int field);
bool check_code(inventory& program, form& entry, int field, int index);
// Their keys: help, F2 for the look-ups, F10 for today's date.
int item_form_key(inventory& program, form& entry, key_code key, int screen,
                  std::span<const int> location_fields, int plan_field, int floor_field);

// What the user is told when a movement stops. `writing` is "Insert" or "Update".
std::string movement_message(const office::movement_result& result, std::string_view writing);
// Whether it was one of the checks, which the form shows for a moment.
bool is_check_refusal(office::movement_step step);

}  // namespace qv::inventory
