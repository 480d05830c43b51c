// The sale form, which the stock list opens in its sales mode.
#pragma once

#include "inventory/inventory.h"
#include "office/inventory/stock_movements.h"

namespace qv::inventory {

// Runs the sale form over `sale`, filled for its kind; true when it was saved.
bool sale_form(inventory& program, office::category_record& category, office::sale_kind kind,
               office::sale_record sale);

}  // namespace qv::inventory
