# Shared build helpers of the suite.

set(ADSL_WARNINGS -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion)

if(ADSL_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer
                        -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
endif()
if(ADSL_SANITIZE_THREAD)
    if(ADSL_SANITIZE)
        message(FATAL_ERROR "ThreadSanitizer and AddressSanitizer exclude each other")
    endif()
    add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
    add_link_options(-fsanitize=thread)
endif()
if(ADSL_BUILD_FUZZERS)
    if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        message(FATAL_ERROR "ADSL_BUILD_FUZZERS needs clang (libFuzzer)")
    endif()
    # Coverage for everything the fuzz targets reach; the runtime is linked
    # into the fuzz targets only.
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

# Environment every test runs with: no display needed, sanitizer reports fail the test.
set(ADSL_TEST_ENVIRONMENT
    "QT_QPA_PLATFORM=offscreen"
    "ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:strict_string_checks=1"
    "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1"
    "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tools/lsan.supp:print_suppressions=0")

function(adsl_warnings target)
    target_compile_options(${target} PRIVATE ${ADSL_WARNINGS})
endfunction()

# adsl_add_gtest(NAME SOURCES ... LIBS ... [ENVIRONMENT ...] [LABELS ...])
# A GoogleTest executable; each test case becomes a CTest test. The label
# "threads" marks the tests the ThreadSanitizer build runs.
function(adsl_add_gtest name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;ENVIRONMENT;LABELS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
    adsl_warnings(${name})
    gtest_discover_tests(${name}
        DISCOVERY_MODE PRE_TEST
        PROPERTIES LABELS "${ARG_LABELS}"
                   ENVIRONMENT "${ADSL_TEST_ENVIRONMENT};${ARG_ENVIRONMENT}")
endfunction()

# adsl_add_benchmark(NAME SOURCES ... LIBS ...)
function(adsl_add_benchmark name)
    if(NOT ADSL_BUILD_BENCHMARKS)
        return()
    endif()
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark benchmark::benchmark_main)
    adsl_register_benchmark(${name})
endfunction()

# adsl_register_benchmark(NAME)
# Lists a Google Benchmark executable (one with a main of its own too) so the
# `benchmarks` target builds it and tools/run-benchmarks.sh runs it.
function(adsl_register_benchmark name)
    file(APPEND ${CMAKE_BINARY_DIR}/benchmarks.txt "${name}\n")
    add_dependencies(benchmarks ${name})
endfunction()

# The benchmark list is written anew at each configure.
file(WRITE ${CMAKE_BINARY_DIR}/benchmarks.txt "")
if(ADSL_BUILD_BENCHMARKS)
    add_custom_target(benchmarks)
endif()

# adsl_add_fuzzer(NAME SOURCES ... LIBS ... CORPUS dir)
# The corpus folder is recorded so tools/run-fuzzers.sh can find it.
function(adsl_add_fuzzer name)
    if(NOT ADSL_BUILD_FUZZERS)
        return()
    endif()
    cmake_parse_arguments(ARG "" "CORPUS" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS})
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    file(APPEND ${CMAKE_BINARY_DIR}/fuzzers.txt "${name} ${ARG_CORPUS}\n")
endfunction()

# The fuzzer list is written anew at each configure.
file(WRITE ${CMAKE_BINARY_DIR}/fuzzers.txt "")

# adsl_install_desktop_entry(FILE DESTINATION)
# Installs a .desktop file whose Exec names a program of the suite by its
# installed path (see InstallDesktopEntry.cmake).
function(adsl_install_desktop_entry file destination)
    get_filename_component(source "${file}" ABSOLUTE)
    set(staging "${CMAKE_CURRENT_BINARY_DIR}/desktop-entries")
    file(MAKE_DIRECTORY "${staging}")
    install(CODE "
        set(ADSL_ENTRY_SOURCE \"${source}\")
        set(ADSL_ENTRY_DESTINATION \"${destination}\")
        set(ADSL_ENTRY_STAGING \"${staging}\")
        include(\"${PROJECT_SOURCE_DIR}/cmake/InstallDesktopEntry.cmake\")")
endfunction()
