#include "platform/files/dos_error.h"

#include <cerrno>

namespace qv::platform {

dos_error dos_error_for(int host_error) {
    switch (host_error) {
        case 0: return DOS_OK;
        case ENOENT: return DOS_FILE_NOT_FOUND;
        case ENOTDIR:
        case ELOOP:
        case ENAMETOOLONG: return DOS_PATH_NOT_FOUND;
        case EMFILE:
        case ENFILE: return DOS_TOO_MANY_OPEN_FILES;
        case EACCES:
        case EPERM:
        case EISDIR:
        case EAGAIN:
        case ENOTEMPTY:
        case ETXTBSY: return DOS_ACCESS_DENIED;
        case EBADF: return DOS_INVALID_HANDLE;
        case ENOMEM: return DOS_OUT_OF_MEMORY;
        case ENOEXEC: return DOS_BAD_FORMAT;
        case EROFS: return DOS_WRITE_PROTECTED;
        case ENXIO:
        case ENODEV: return DOS_NOT_READY;
        case ENOSPC:
        case EDQUOT:
        case EFBIG: return DOS_DISK_FULL;
        case EEXIST: return DOS_FILE_EXISTS;
        default: return DOS_GENERAL_FAILURE;
    }
}

}  // namespace qv::platform
