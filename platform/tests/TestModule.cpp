// A tiny loadable module for the library loading tests.
extern "C" int platformTestAnswer() {
    return 42;
}
