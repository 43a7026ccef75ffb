# Help collections built from pages at build time (tools/help/build_help.py).
find_program(KELVANE_QHELPGENERATOR qhelpgenerator
    PATHS /usr/lib/qt6/libexec /usr/lib/qt6/bin /usr/lib/x86_64-linux-gnu/qt6/libexec
    NO_DEFAULT_PATH)
find_program(KELVANE_QHELPGENERATOR qhelpgenerator)
if(NOT KELVANE_QHELPGENERATOR)
    message(FATAL_ERROR "qhelpgenerator not found (package qt6-documentation-tools)")
endif()

# kelvane_add_help_collection(OUTPUT_VAR PAGES dir LANG de NAME KVNExt1 NAMESPACE ns
#                             OUT dir [COMMON dir] [REQUIRE_IDS id...])
# Adds the command that builds OUT/NAME.qhc and OUT/NAME.qch from PAGES/LANG and the shared
# files of COMMON (default PAGES/common); OUTPUT_VAR receives both file paths for a custom
# target to depend on.
function(kelvane_add_help_collection output_var)
    cmake_parse_arguments(H "" "PAGES;LANG;NAME;NAMESPACE;OUT;COMMON" "REQUIRE_IDS" ${ARGN})
    if(NOT H_COMMON)
        set(H_COMMON ${H_PAGES}/common)
    endif()
    file(GLOB_RECURSE page_files CONFIGURE_DEPENDS ${H_PAGES}/${H_LANG}/* ${H_COMMON}/*)
    set(outputs ${H_OUT}/${H_NAME}.qhc ${H_OUT}/${H_NAME}.qch)
    string(REPLACE ";" "," required "${H_REQUIRE_IDS}")
    add_custom_command(
        OUTPUT ${outputs}
        COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/help/build_help.py
                --pages ${H_PAGES} --lang ${H_LANG} --name ${H_NAME} --namespace ${H_NAMESPACE}
                --out ${H_OUT} --common ${H_COMMON} --qhelpgenerator ${KELVANE_QHELPGENERATOR} --require-ids "${required}"
        DEPENDS ${page_files} ${CMAKE_SOURCE_DIR}/tools/help/build_help.py
        COMMENT "Building help collection ${H_NAME} (${H_LANG})"
        VERBATIM)
    set(${output_var} ${outputs} PARENT_SCOPE)
endfunction()
