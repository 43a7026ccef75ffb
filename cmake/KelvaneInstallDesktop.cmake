# Runs at install time (install(SCRIPT)): the link bin/Kelvane to the program and the two
# desktop entries, which name the program by its installed path.
set(destination "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
set(final_bin "${CMAKE_INSTALL_PREFIX}/${KELVANE_INSTALL_BINDIR}")
set(final_program "${CMAKE_INSTALL_PREFIX}/${KELVANE_INSTALL_APPDIR}/Kelvane")

# bin/Kelvane -> ../lib/kelvane/Kelvane (relative, so the tree can be moved whole).
set(link "${destination}/${KELVANE_INSTALL_BINDIR}/Kelvane")
file(RELATIVE_PATH link_target "${final_bin}" "${final_program}")
file(MAKE_DIRECTORY "${destination}/${KELVANE_INSTALL_BINDIR}")
file(REMOVE "${link}")
message(STATUS "Installing: ${link} -> ${link_target}")
file(CREATE_LINK "${link_target}" "${link}" SYMBOLIC)
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${link}")

# Exec takes a quoted path: inside the quotes ", `, $ and \ are escaped with a backslash,
# and the desktop file's own string escaping doubles every backslash once more.
set(program "${final_bin}/Kelvane")
string(REPLACE "\\" "\\\\\\\\" quoted "${program}")
string(REPLACE "\"" "\\\\\"" quoted "${quoted}")
string(REPLACE "`" "\\\\`" quoted "${quoted}")
string(REPLACE "$" "\\\\$" quoted "${quoted}")
set(KELVANE_EXEC "\"${quoted}\"")
string(REPLACE "\\" "\\\\" KELVANE_TRY_EXEC "${program}")

set(applications "${destination}/${KELVANE_INSTALL_DATADIR}/applications")
file(MAKE_DIRECTORY "${applications}")
foreach(entry kelvane kelvane-loadmatrix)
    set(file "${applications}/${entry}.desktop")
    message(STATUS "Installing: ${file}")
    configure_file("${KELVANE_DESKTOP_SOURCE_DIR}/${entry}.desktop.in" "${file}" @ONLY)
    list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${file}")
endforeach()

# Into a live prefix (no DESTDIR staging) the file types and handlers work at once;
# packages leave this to their triggers.
if(KELVANE_INSTALL_UPDATE_CACHES AND "$ENV{DESTDIR}" STREQUAL "")
    find_program(update_mime update-mime-database)
    if(update_mime)
        execute_process(COMMAND "${update_mime}" "${destination}/${KELVANE_INSTALL_DATADIR}/mime"
                        RESULT_VARIABLE rc)
        if(NOT rc EQUAL 0)
            message(WARNING "update-mime-database failed for ${destination}/${KELVANE_INSTALL_DATADIR}/mime")
        endif()
    endif()
    find_program(update_desktop update-desktop-database)
    if(update_desktop)
        execute_process(COMMAND "${update_desktop}" "${applications}" RESULT_VARIABLE rc)
        if(NOT rc EQUAL 0)
            message(WARNING "update-desktop-database failed for ${applications}")
        endif()
    endif()
endif()
