/*
 * Settles the processor name at compile time from the compiler's target macros; the constructor
 * stores it as the starting value.
 */
#include "platform/app.h"

namespace plat {

App::App() : cpu_(builtArchitecture()) {}

const char* App::builtArchitecture() {
#if defined(__aarch64__) || defined(__arm__) || defined(_M_ARM) || defined(_M_ARM64)
    return "ARM";
#elif defined(__x86_64__) || defined(__i386__) || defined(_M_X64) || defined(_M_IX86)
    return "x86";
#else
    return "other";
#endif
}

}  // namespace plat
