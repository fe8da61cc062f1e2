// Loaded ahead of a test copy (LD_PRELOAD): every listen() waits a while first, so that the time
// between a socket's bind and its listen, a few microseconds in a real start, is long enough for a
// second start to fall into it every time.
#include <dlfcn.h>
#include <time.h>

extern "C" int listen(int fd, int backlog)
{
    using Listen = int (*)(int, int);
    static const auto real = reinterpret_cast<Listen>(dlsym(RTLD_NEXT, "listen"));
    const timespec delay{0, 60'000'000};
    nanosleep(&delay, nullptr);
    return real(fd, backlog);
}
