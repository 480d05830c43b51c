// The text files of the entry screens, in the order of the lines of sizes.scr and except.dat.
#pragma once

#include <array>
#include <string_view>

namespace qv::office {

inline constexpr std::array<std::string_view, 25> SCREEN_FILES = {
    "scrn1.scr",    "scrn2.scr",    "scrn3.scr",    "scrn4.scr",    "group.scr",
    "arscr1.scr",   "arscr2.scr",   "pnscrn.scr",   "pnfnc1.scr",   "pnfnc2.scr",
    "vetmain.scr",  "vetadtl.scr",  "nosology.scr", "burial.scr",   "survivor.scr",
    "cemetery.scr", "hospital.scr", "doctor.scr",   "director.scr", "clergy.scr",
    "arpage.scr",   "finance.scr",  "twclient.scr", "pnpage.scr",   "vendor.scr"};

}  // namespace qv::office
