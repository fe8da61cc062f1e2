/*
 * Turns a fatal libjpeg error into a jump, with the message formatted before the stack is left.
 */
#include "JpegErrors.h"

namespace shell {

namespace {

[[noreturn]] void leaveOnError(j_common_ptr info)
{
    // This cast holds only while base stays the first member, because info->err points at base.
    auto *errors = reinterpret_cast<JpegErrorManager *>(info->err);
    (*info->err->format_message)(info, errors->message);
    std::longjmp(errors->jump, 1);
}

void printNothing(j_common_ptr) {}

} // namespace

jpeg_error_mgr *installJpegErrors(JpegErrorManager &errors)
{
    errors.message[0] = '\0';
    jpeg_error_mgr *manager = jpeg_std_error(&errors.base);
    manager->error_exit = leaveOnError;
    manager->output_message = printNothing;
    return manager;
}

} // namespace shell
