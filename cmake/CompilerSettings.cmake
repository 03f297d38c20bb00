find_program(QM_CCACHE ccache)
if(QM_CCACHE)
    set(CMAKE_C_COMPILER_LAUNCHER "${QM_CCACHE}")
    set(CMAKE_CXX_COMPILER_LAUNCHER "${QM_CCACHE}")
endif()

if(QM_SANITIZE_ADDRESS AND QM_SANITIZE_THREAD)
    message(FATAL_ERROR "AddressSanitizer and ThreadSanitizer cannot be combined")
endif()

add_library(qm_build_settings INTERFACE)
target_compile_options(qm_build_settings INTERFACE -Wall -Wextra -Wno-unused-parameter)
if(QM_SANITIZE_ADDRESS)
    target_compile_options(qm_build_settings INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer)
    target_link_options(qm_build_settings INTERFACE -fsanitize=address,undefined)
endif()
if(QM_SANITIZE_THREAD)
    target_compile_options(qm_build_settings INTERFACE -fsanitize=thread)
    target_link_options(qm_build_settings INTERFACE -fsanitize=thread)
endif()

# Applies the precompiled-header option to one of the two libraries. (Unity builds are not offered: file-local
# names are free to repeat across the sources.)
function(qm_library_build_options target)
    if(QM_PRECOMPILED_HEADERS)
        target_precompile_headers(${target} PRIVATE
            <algorithm> <array> <cstdint> <cstring> <map> <memory> <string> <string_view> <unordered_map> <vector>)
    endif()
endfunction()
