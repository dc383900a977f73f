// Sanitizer defaults for every program that hosts the JVM (the runner, the JVM tests): compiled into
// each program itself, not into a library, so the sanitizer runtime finds them. The JVM uses SIGSEGV, SIGBUS and SIGFPE on purpose (safepoint polls,
// implicit null and division checks), so AddressSanitizer leaves those signals to it; and the JVM
// keeps its own allocations for the life of the process, so leak reports are kept to ours. Options
// given in ASAN_OPTIONS and LSAN_OPTIONS still apply on top of these.
// GCC says so with __SANITIZE_ADDRESS__, clang through __has_feature.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TESSO_ADDRESS_SANITIZER 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(TESSO_ADDRESS_SANITIZER)

extern "C" const char* __asan_default_options() {
    return "handle_segv=0:handle_sigbus=0:handle_sigfpe=0:allow_user_segv_handler=1:detect_leaks=1";
}

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libjvm.so\n"
           "leak:libjava.so\n"
           "leak:libjli.so\n"
           "leak:libzip.so\n"
           "leak:libnio.so\n"
           "leak:libnet.so\n"
           "leak:libverify.so\n"
           "leak:libjimage.so\n";
}

#endif
