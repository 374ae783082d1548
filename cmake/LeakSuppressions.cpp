// Linked into every program of the sanitizer build: leaks of other people's libraries that we cannot mend.

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\n";
}

/// The list of suppressions used would be taken for part of a program's output.
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
