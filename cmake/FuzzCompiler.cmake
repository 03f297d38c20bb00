# The fuzz build needs clang with libFuzzer (Debian: clang and libclang-rt-14-dev; `scripts/bootstrap.sh fuzz`
# installs them). Included before project(): clang becomes the compiler of a fresh build folder.
find_program(QM_FUZZ_CLANG NAMES clang clang-14)
find_program(QM_FUZZ_CLANGXX NAMES clang++ clang++-14)
if(NOT QM_FUZZ_CLANG OR NOT QM_FUZZ_CLANGXX)
    message(FATAL_ERROR "QM_FUZZ=ON needs clang, which is missing: install clang and libclang-rt-14-dev "
                        "(scripts/bootstrap.sh fuzz)")
endif()
if(NOT CMAKE_CXX_COMPILER)
    set(CMAKE_C_COMPILER ${QM_FUZZ_CLANG})
    set(CMAKE_CXX_COMPILER ${QM_FUZZ_CLANGXX})
endif()

# After project(): the compiler is clang and links libFuzzer.
function(qm_check_fuzz_compiler)
    if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        message(FATAL_ERROR "QM_FUZZ=ON needs clang, but this build folder uses ${CMAKE_CXX_COMPILER_ID} "
                            "(${CMAKE_CXX_COMPILER}): configure a fresh folder with -DQM_FUZZ=ON")
    endif()
    include(CheckCXXSourceCompiles)
    set(CMAKE_REQUIRED_LINK_OPTIONS -fsanitize=fuzzer)
    check_cxx_source_compiles([[
        #include <cstddef>
        #include <cstdint>
        extern "C" int LLVMFuzzerTestOneInput(const uint8_t*, size_t) { return 0; }
    ]] QM_HAVE_LIBFUZZER)
    if(NOT QM_HAVE_LIBFUZZER)
        message(FATAL_ERROR "QM_FUZZ=ON needs libFuzzer, which clang cannot find: install libclang-rt-14-dev "
                            "(scripts/bootstrap.sh fuzz)")
    endif()
endfunction()
