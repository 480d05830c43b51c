// The list of categories that four menu items open, each with its own title, fifth column and
// keys: searching by typing, sorting with F5 and the first and last pages are common to all.
#pragma once

#include <array>
#include <optional>

#include "inventory/engine/pick_list.h"
#include "inventory/inventory.h"
#include "office/records/inventory.h"

namespace qv::inventory {

enum class category_column { tracking, needs_order, on_order };

class category_browser {
public:
    category_browser(inventory& program, std::string title, std::string header,
                     category_column fifth);

    // Runs the list; `on_key` gets the keys that are not common to the four lists.
    void run(const std::function<int(key_code)>& on_key, const std::function<void()>& status);

    bool on_a_category() const { return record.id != 0; }

    inventory& program;
    office::record_file<office::category_record> file;
    office::category_record record;

private:
    std::optional<int> common_key(key_code key);
    void sort_window();

    std::array<list_column, 6> columns_;
    std::string search_;
    list_descriptor list_;
};

}  // namespace qv::inventory
