// Preloaded into a program under test, it counts the program's syncs and can kill it just
// before one of them, as a power cut at that moment would leave the disk.
//
//   QV_SYNC_COUNT    a file that holds how many syncs the program has asked for so far
//   QV_SYNC_CUT      a file that holds the number of the sync before which it dies; empty for none
//   QV_SYNC_PROGRAM  the program whose syncs count, which may be a child of the one started;
//                    the syncs of every other process pass through
#include <dlfcn.h>
#include <fcntl.h>
#include <strings.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

int syncs_so_far = 0;
bool counted = false;

__attribute__((constructor)) void choose_whether_to_count() {
    const char* program = std::getenv("QV_SYNC_PROGRAM");
    counted = program == nullptr || strcasecmp(program, program_invocation_short_name) == 0;
}

long number_in(const char* variable) {
    const char* path = std::getenv(variable);
    FILE* file = path != nullptr ? std::fopen(path, "r") : nullptr;
    long number = 0;
    if (file != nullptr) {
        if (std::fscanf(file, "%ld", &number) != 1) {
            number = 0;
        }
        std::fclose(file);
    }
    return number;
}

void count_one() {
    if (!counted) {
        return;
    }
    ++syncs_so_far;
    if (number_in("QV_SYNC_CUT") == syncs_so_far) {
        kill(getpid(), SIGKILL);
    }
    if (const char* path = std::getenv("QV_SYNC_COUNT")) {
        const std::string text = std::to_string(syncs_so_far) + "\n";
        const int file = open(path, O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (file >= 0) {
            static_cast<void>(write(file, text.data(), text.size()));
            close(file);
        }
    }
}

template <class Function>
Function* real(const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" int fsync(int descriptor) {
    static auto* const next = real<int(int)>("fsync");
    count_one();
    return next(descriptor);
}

extern "C" int fdatasync(int descriptor) {
    static auto* const next = real<int(int)>("fdatasync");
    count_one();
    return next(descriptor);
}
