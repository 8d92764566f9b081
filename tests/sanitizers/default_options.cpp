// The sanitizers' options, built into every program of the sanitizer build, so that a test or
// fuzz target run by hand stops and reports exactly as under ctest. What the environment sets
// (ASAN_OPTIONS, LSAN_OPTIONS, UBSAN_OPTIONS) still wins.
//
// The suppression files hold only what lies in Qt and the system libraries, never our code.

extern "C" const char* __asan_default_options() {
    return "halt_on_error=1:detect_leaks=1:strict_string_checks=1:"
           "check_initialization_order=1:strict_init_order=1:"
           "suppressions=" VANTOR_SANITIZER_DIR "/asan.supp";
}

extern "C" const char* __lsan_default_options() {
    return "suppressions=" VANTOR_SANITIZER_DIR "/lsan.supp:print_suppressions=0";
}

extern "C" const char* __ubsan_default_options() {
    return "halt_on_error=1:print_stacktrace=1:suppressions=" VANTOR_SANITIZER_DIR "/ubsan.supp";
}
