#pragma once

#include <csetjmp>
#include <cstdio> // jpeglib.h needs FILE

#include <jpeglib.h>

namespace shell {

// libjpeg reports an error by calling error_exit, which by default prints and ends the process.
// This manager jumps back to the caller's setjmp(jump) with the library's message instead, and
// prints nothing (no window shows stderr). A longjmp skips destructors: between the setjmp and the
// last libjpeg call only trivially destructible objects may live.
struct JpegErrorManager
{
    jpeg_error_mgr base;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

// Fills the manager and returns what a compress or decompress struct takes as its `err`.
jpeg_error_mgr *installJpegErrors(JpegErrorManager &errors);

} // namespace shell
