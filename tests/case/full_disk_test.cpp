// Saving a case onto a disk that is full: the program says so, keeps what was there, and saves
// again once there is room. The disk is a small tmpfs under C:\QV.
#include <sched.h>
#include <sys/mount.h>

#include <cerrno>
#include <cstring>
#include <fstream>

#include "fixture.h"
#include "support/whole_files.h"

namespace qv::cases {
namespace {

namespace fs = std::filesystem;

// Mounting needs CAP_SYS_ADMIN, which a user namespace of our own gives where the host allows it.
bool may_mount() {
    if (geteuid() == 0) {
        return true;
    }
    const std::string uid_map = format("0 %d 1", geteuid());
    const std::string gid_map = format("0 %d 1", getegid());
    if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) {
        return false;
    }
    std::ofstream("/proc/self/setgroups") << "deny";
    std::ofstream("/proc/self/uid_map") << uid_map;
    std::ofstream("/proc/self/gid_map") << gid_map;
    return true;
}

// C:\QV moved onto a tmpfs with room for what it holds and `spare` bytes more.
class small_disk {
public:
    small_disk(const temporary_home& home, std::uintmax_t spare)
        : place_(home.files().host_path("")) {
        const fs::path aside = place_.native() + "-aside";
        std::uintmax_t used = 0;
        for (const auto& entry : fs::recursive_directory_iterator(place_)) {
            used += entry.is_regular_file() ? (entry.file_size() | 4095) + 1 : 4096;
        }
        const std::string options = format("size=%ju,mode=0700", used + spare);
        fs::rename(place_, aside);
        fs::create_directory(place_);
        if (!may_mount() || mount("tmpfs", place_.c_str(), "tmpfs", 0, options.c_str()) != 0) {
            refusal_ = std::strerror(errno);
        }
        fs::copy(aside, place_, fs::copy_options::recursive);
        fs::remove_all(aside);
    }
    small_disk(const small_disk&) = delete;
    ~small_disk() {
        if (refusal_.empty()) {
            umount2(place_.c_str(), MNT_DETACH);
        }
    }

    // Empty when the tmpfs is there.
    const std::string& refusal() const { return refusal_; }

    // Takes all the room that is left.
    void fill() const {
        std::ofstream filler(place_ / "filler", std::ios::binary);
        const std::string block(4096, 'x');
        while (filler.write(block.data(), block.size())) {
        }
    }
    void free() const { fs::remove(place_ / "filler"); }

private:
    fs::path place_;
    std::string refusal_;
};

class full_disk : public case_test {
protected:
    void SetUp() override {
        install_inventory();
        office.add_case("DOE, JANE", "26-001", [](case_record& head, case_detail_record&) {
            head.death_date = {26, 12, 2026};
        });
        if (!disk.refusal().empty()) {
            GTEST_SKIP() << "No small tmpfs could be mounted here (" << disk.refusal()
                         << "); a full disk is left untried.";
        }
    }

    small_disk disk{office, 256 * 1024};
};

constexpr std::string_view NEW_CASE =
    "26-002<Enter><Enter>ROE, RICHARD<Enter><Down*16>122626<Enter>";

TEST_F(full_disk, a_case_saved_onto_it_is_refused_with_a_message_and_saved_once_there_is_room) {
    disk.fill();
    run_case_program(
        NEW_CASE, "<F1>", "Y", shows("Error inserting record in"), shows(" - 18"), " ",
        [&] {
            expect_record_files_whole(office);
            EXPECT_EQ(office.records.all<case_record>().size(), 1U);
            EXPECT_EQ(office.records.all<case_detail_record>().size(), 1U);
            disk.free();
        },
        "<F1>", "Y", shows("Check SURVIVORS"), "N", "<F3>");
    expect_record_files_whole(office);
    EXPECT_EQ(office.records.all<case_record>().size(), 2U);
    EXPECT_EQ(office.records.all<case_detail_record>().size(), 2U);
    EXPECT_EQ(office.records.all<case_record>(0, key_of("ROE, RICHARD", "26-002")).size(), 1U);
}

}  // namespace
}  // namespace qv::cases
