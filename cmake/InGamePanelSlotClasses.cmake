# Writes the in-game panel's slot classes: every class under the UI folder that states its slot (a kSlot member,
# GameClient/UI/InGame/DialogSlot.h), with the header that declares it. The panel's slot table places each class at
# the slot the class names and checks at compile time that no two share one. The file is written only when its
# text changes, so that the slot table is compiled again only then.
#   cmake -DUI_FOLDER=<GameClient/UI> -DSOURCE_ROOT=<repository> -DOUTPUT=<file> [-DHEADER_LIST=<digest>]
#         -P InGamePanelSlotClasses.cmake
# (the digest of the header list only makes the build run the script again when the list changes).
file(GLOB_RECURSE headers RELATIVE ${SOURCE_ROOT} ${UI_FOLDER}/*.h)
list(SORT headers)
set(includes "")
set(classes "")
foreach(header IN LISTS headers)
    file(READ ${SOURCE_ROOT}/${header} text)
    string(REGEX MATCH "\n[ ]+static constexpr DialogSlot kSlot[ {]" slot "${text}")
    if(NOT slot)
        continue()
    endif()
    string(FIND "${text}" "${slot}" at)
    string(SUBSTRING "${text}" 0 ${at} before)
    string(REGEX MATCHALL "\nclass [A-Za-z_0-9]+" declared "${before}")
    list(POP_BACK declared class)
    if(NOT class)
        message(FATAL_ERROR "${header} states a slot outside a class")
    endif()
    string(REGEX REPLACE "\nclass " "" class "${class}")
    string(APPEND includes "#include \"${header}\"\n")
    list(APPEND classes ${class})
endforeach()
list(JOIN classes ",\n    " class_list)
set(content "// Written by the build (cmake/InGamePanelSlotClasses.cmake) from the classes that state their slot.\n#pragma once\n${includes}\nusing InGamePanelSlotClasses = SlotClassList<\n    ${class_list}>;\n")
if(EXISTS ${OUTPUT})
    file(READ ${OUTPUT} old)
endif()
if(NOT old STREQUAL content)
    file(WRITE ${OUTPUT} "${content}")
endif()
