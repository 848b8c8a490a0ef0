# Runs at install time: installs the desktop entry ADSL_ENTRY_SOURCE into
# ADSL_ENTRY_DESTINATION (relative to the prefix, or absolute) with each Exec
# and TryExec naming the program by its installed path, so the menu entries
# and log-on entries start the suite's programs under any prefix, on the PATH
# or not.
file(READ "${ADSL_ENTRY_SOURCE}" entry)
string(REGEX REPLACE "(^|\n)((Try)?Exec=)([A-Za-z0-9_.-]+)" "\\1\\2${CMAKE_INSTALL_PREFIX}/bin/\\4"
       entry "${entry}")
get_filename_component(name "${ADSL_ENTRY_SOURCE}" NAME)
set(staged "${ADSL_ENTRY_STAGING}/${name}")
file(WRITE "${staged}" "${entry}")
if(IS_ABSOLUTE "${ADSL_ENTRY_DESTINATION}")
    set(destination "${ADSL_ENTRY_DESTINATION}")
else()
    set(destination "${CMAKE_INSTALL_PREFIX}/${ADSL_ENTRY_DESTINATION}")
endif()
file(INSTALL DESTINATION "${destination}" TYPE FILE FILES "${staged}")
