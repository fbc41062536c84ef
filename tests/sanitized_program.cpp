// Linked into every sanitized program, so that the sanitizers' settings, and GL's, are the same however it is started:
// by ./test, by a plain ctest in the build folder, or by hand.

#include <cstdlib>

// GL's shader cache is off, unless the environment says otherwise: it writes from a thread of its own, which the leak
// checker's tracer could meet still running as the process ends. The driver reads it once GL starts, long after this.
namespace {
[[gnu::constructor]] void turnShaderCacheOff() { setenv("MESA_SHADER_CACHE_DISABLE", "true", 0); }
}  // namespace

// What a graphics driver keeps would look leaked once the driver was unloaded.
extern "C" int dlclose(void* /*library*/) { return 0; }

// The runtime's defaults, before any that the environment gives.
//
// intercept_tls_get_addr=0: the runtime of GCC 12 watches each thread's dynamic TLS blocks through __tls_get_addr, and
// when a block starts 16 bytes past a page boundary it takes the two words before it for the block's start and size.
// They are stray words of the heap, so the leak checker's tracer then faults while scanning that range ("Tracer caught
// signal 11"), and the test's process ends with no leak check. The blocks are heap blocks of their own all the same, so
// what they point to is still found through them.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }

// What the system keeps for the life of the process, and never frees.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\nleak:libdbus-1\n"; }
