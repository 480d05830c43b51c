// A seeded stream of random keys: every key that the programs know, with more Enters, letters and
// digits than ways out, so that the stream gets deep into the screens.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/keys.h"

namespace qv::stress {

// The same seed gives the same keys on every host.
std::vector<key_code> random_keys(std::uint32_t seed, std::size_t count);

// The keys as a test's script writes them, "DOE<Enter><F1>", to replay a stream.
std::string as_script(const std::vector<key_code>& keys);

}  // namespace qv::stress
