# Run at install time, after everything else is installed (see the end of CMakeLists.txt): a
# stripped install, as cpack makes it, also drops from every installed binary the sections that
# Debian's dh_strip drops, .comment and .note, which only name the tools that built it.
if(NOT CMAKE_INSTALL_DO_STRIP)
    return()
endif()
foreach(file IN LISTS CMAKE_INSTALL_MANIFEST_FILES)
    set(installed "$ENV{DESTDIR}${file}")
    if(IS_SYMLINK "${installed}" OR NOT EXISTS "${installed}")
        continue()
    endif()
    file(READ "${installed}" magic LIMIT 4 HEX)
    if(magic STREQUAL "7f454c46")  # "\177ELF"
        execute_process(COMMAND "${VELKOR_STRIP}" --remove-section=.comment --remove-section=.note
                                "${installed}"
                        COMMAND_ERROR_IS_FATAL ANY)
    endif()
endforeach()
