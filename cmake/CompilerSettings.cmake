# Every target compiles its sources in batches of 16 to a unit: the headers they share are read once a batch,
# which takes about two thirds off the compile time. File-local names must therefore be unique within a target;
# scripts/check-unit-names.py checks every target as one unit, so that a repeated name fails at once.
option(QM_UNITY_BUILD "Compile each target's sources in batches" ON)
set(CMAKE_UNITY_BUILD ${QM_UNITY_BUILD})
set(CMAKE_UNITY_BUILD_BATCH_SIZE 16)

find_program(QM_CCACHE ccache)
if(QM_CCACHE)
    set(CMAKE_C_COMPILER_LAUNCHER "${QM_CCACHE}")
    set(CMAKE_CXX_COMPILER_LAUNCHER "${QM_CCACHE}")
endif()

if(QM_SANITIZE_ADDRESS AND QM_SANITIZE_THREAD)
    message(FATAL_ERROR "AddressSanitizer and ThreadSanitizer cannot be combined")
endif()
if(QM_FUZZ)
    qm_check_fuzz_compiler()
    if(QM_SANITIZE_THREAD)
        message(FATAL_ERROR "QM_FUZZ builds with AddressSanitizer; ThreadSanitizer cannot be combined with it")
    endif()
    set(QM_SANITIZE_ADDRESS ON)
    set(QM_BUILD_BENCHMARKS OFF) # they replace the global allocator and measure time
    if(NOT QM_BUILD_TESTS)
        message(FATAL_ERROR "QM_FUZZ needs QM_BUILD_TESTS: the targets use the test support")
    endif()
endif()

add_library(qm_build_settings INTERFACE)
# Records are filled with designated initializers that leave the other fields at their defaults on purpose;
# g++ 12 would warn for each one.
target_compile_options(qm_build_settings INTERFACE -Wall -Wextra -Wno-unused-parameter -Wno-missing-field-initializers)
# Forty-odd programs of about 100 MB each link from the same two libraries: lld links one in a fifth of the time
# of the default linker, which a two-core machine feels on every build.
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=lld QM_LINKER_LLD)
if(QM_LINKER_LLD)
    target_link_options(qm_build_settings INTERFACE -fuse-ld=lld)
endif()
# The sanitizer builds optimise less and keep line tables only: they compile in about half the time and their
# reports still name the file and line of every frame.
if(QM_SANITIZE_ADDRESS OR QM_SANITIZE_THREAD)
    target_compile_options(qm_build_settings INTERFACE -O1 -g1)
endif()
# CI builds so: nobody reads variables in its programs, and the links of the test programs and the client read a
# sixth of the debug information; crash and sanitizer reports still name the file and line of every frame.
if(QM_LINE_TABLES_ONLY)
    target_compile_options(qm_build_settings INTERFACE -g1)
endif()
if(QM_FUZZ AND QM_FUZZ_COVERAGE)
    # Everything the targets reach reports its coverage to libFuzzer; only the targets link its main. Without it
    # (CI, which only runs the corpora) the libraries compile in a fifth less time.
    target_compile_options(qm_build_settings INTERFACE -fsanitize=fuzzer-no-link)
endif()
if(QM_SANITIZE_ADDRESS)
    target_compile_options(qm_build_settings INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer)
    target_link_options(qm_build_settings INTERFACE -fsanitize=address,undefined)
endif()
if(QM_SANITIZE_THREAD)
    target_compile_options(qm_build_settings INTERFACE -fsanitize=thread)
    target_link_options(qm_build_settings INTERFACE -fsanitize=thread)
endif()

# Applies the precompiled-header option to one of the two libraries.
function(qm_library_build_options target)
    if(QM_PRECOMPILED_HEADERS)
        target_precompile_headers(${target} PRIVATE
            <algorithm> <array> <cstdint> <cstring> <map> <memory> <string> <string_view> <unordered_map> <vector>)
    endif()
endfunction()

# Test code is compiled for a quick build rather than a quick run: GoogleTest's expansions and their debug
# information are most of a test unit's compile, and a test body's own work is small beside the libraries it
# calls, which keep the build type's flags (a Debug build keeps its own for the tests too). The test programs and
# the fuzz targets are not optimised at all: a test unit compiles in about half the time it takes at -O1. The test
# support keeps -O1 and line tables only, as do the benchmarks, whose own loops (the raw reads and the loopback
# reader that the figures are measured against) must not run unoptimised.
add_library(qm_test_build_settings INTERFACE)
target_compile_options(qm_test_build_settings INTERFACE "$<$<CONFIG:RelWithDebInfo,Release,MinSizeRel>:-O1;-g1>")
add_library(qm_test_program_settings INTERFACE)
target_compile_options(qm_test_program_settings INTERFACE "$<$<CONFIG:RelWithDebInfo,Release,MinSizeRel>:-O0;-g1>")
