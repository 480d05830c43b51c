// A terminal whose user follows a script on a virtual clock.
#pragma once

#include <set>

#include "platform/terminal/terminal.h"
#include "support/script.h"
#include "support/virtual_clock.h"

namespace qv::testing {

class scripted_terminal final : public platform::terminal {
public:
    explicit scripted_terminal(virtual_clock& clock) : clock_(clock) {}

    void begin(script steps);
    std::size_t steps_left() const { return script_.steps.size(); }

    const platform::screen_image& shown() const { return shown_; }
    bool ever_showed(std::string_view wanted) const;
    // Every row that the screen showed at any time since begin().
    const std::set<std::string>& rows_shown() const { return rows_shown_; }
    // The user walks away: the rest of the script is dropped, and the terminal is lost at the
    // next wait for a key. A check may call this.
    void hang_up() { script_.steps.clear(); }

    bool has_colour() const override { return colour; }
    void show(const platform::screen_image& image) override;
    void ring_bell() override { ++bells; }
    std::optional<key_code> await_key(std::optional<platform::milliseconds> limit) override;
    std::optional<key_code> typed_ahead(platform::milliseconds patience) override;
    void sleep(platform::milliseconds duration) override;
    bool is_lost() override { return lost_; }

    bool colour = true;
    int bells = 0;

private:
    template <class Step>
    Step* next() {
        return script_.steps.empty() ? nullptr : std::get_if<Step>(&script_.steps.front());
    }
    key_code type_next_key();

    virtual_clock& clock_;
    script script_;
    platform::screen_image shown_;
    std::set<std::string> rows_shown_;
    platform::milliseconds last_key_{};
    bool lost_ = false;
};

}  // namespace qv::testing
