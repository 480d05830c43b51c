// The user's terminal as the rest of the platform sees it. Tests put a scripted one in its place.
#pragma once

#include <optional>

#include "platform/base/keys.h"
#include "platform/clock.h"
#include "platform/screen/screen.h"

namespace qv::platform {

class terminal {
public:
    virtual ~terminal() = default;

    virtual bool has_colour() const = 0;
    virtual void show(const screen_image& image) = 0;
    virtual void ring_bell() = 0;

    // The program needs a key to go on. Nothing comes back once the limit has passed.
    virtual std::optional<key_code> await_key(std::optional<milliseconds> limit) = 0;
    // The program goes on by itself, but would be interrupted by a key within that time.
    virtual std::optional<key_code> typed_ahead(milliseconds patience) = 0;
    virtual void sleep(milliseconds duration) = 0;

    // Whether the user is gone, or the program has been asked to end. Nothing waits from then on.
    virtual bool is_lost() = 0;
};

}  // namespace qv::platform
