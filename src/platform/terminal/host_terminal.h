// The real terminal on standard input and output.
#pragma once

#include "platform/environment.h"
#include "platform/terminal/host_signals.h"
#include "platform/terminal/key_decoder.h"
#include "platform/terminal/screen_painter.h"
#include "platform/terminal/terminal.h"
#include "platform/terminal/terminal_mode.h"

namespace qv::platform {

// Whether the terminal takes UTF-8, going by the locale's name; it need not be installed here.
bool speaks_utf8(const environment& variables);

class host_terminal final : public terminal {
public:
    // `inherited`: the parent is one of the suite and has the terminal in full-screen mode.
    host_terminal(const terminfo& entry, bool utf8, bool inherited, host_signals& signals);

    bool has_colour() const override { return painter_.has_colour(); }
    void show(const screen_image& image) override;
    void ring_bell() override;
    std::optional<key_code> await_key(std::optional<milliseconds> limit) override;
    std::optional<key_code> typed_ahead(milliseconds patience) override;
    void sleep(milliseconds duration) override;
    bool is_lost() override { return gone_ || signals_.ending(); }

    // Gives an outside program the terminal as the user had it.
    void lend() { mode_.leave(); }
    // After any child: the next show() trusts nothing about the terminal.
    void take_back();

private:
    void send(std::string_view bytes);
    void wipe();
    void repaint();
    void fit_to_size();
    // Waits for input (when it is wanted) until the deadline, following changes of size.
    bool wait_until(std::optional<milliseconds> deadline, bool for_input);
    std::optional<key_code> read_keystroke();

    terminfo entry_;
    host_signals& signals_;
    host_clock clock_;
    terminal_mode mode_;
    screen_painter painter_;
    key_decoder decoder_;
    screen_image image_;
    bool too_small_ = false;
    bool gone_ = false;
};

}  // namespace qv::platform
