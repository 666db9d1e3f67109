# Run at install time (included from install(CODE), see velkor_install_file): installs
# VELKOR_FILL_SOURCE as VELKOR_FILL_NAME into VELKOR_FILL_DESTINATION, with every @VARIABLE@
# filled in when VELKOR_FILL is set, and gzipped as Debian wants documentation when
# VELKOR_FILL_GZIP is set.
#
# The installed folders are known only now: `cmake --install --prefix` and cpack each choose
# their own prefix. What the files may name:
#   VELKOR_PROGRAM_DIR  the folder of the installed programs, absolute
#   VELKOR_MENU_EXEC    the menu entry's program, by its installed path, written for an Exec= key
#   VELKOR_DATA_DIR     the folder of the installed read-me document, absolute
#   VELKOR_VERSION      the project's version

function(velkor_installed_path out relative)
    cmake_path(ABSOLUTE_PATH relative BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}" NORMALIZE
               OUTPUT_VARIABLE path)
    string(REGEX REPLACE "(.)/$" "\\1" path "${path}")
    set(${out} "${path}" PARENT_SCOPE)
endfunction()

# The Exec= key of a desktop entry: a program path with a reserved character is
# quoted, with " ` $ \ escaped inside the quotes; % is doubled; then the value itself escapes \.
function(velkor_exec_key out path)
    set(value "${path}")
    if(value MATCHES "[] \t\"'\\\\><~|&;$*?#()`[]")
        string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" value "${value}")
        set(value "\"${value}\"")
    endif()
    string(REPLACE "%" "%%" value "${value}")
    string(REPLACE "\\" "\\\\" value "${value}")
    set(${out} "${value}" PARENT_SCOPE)
endfunction()

velkor_installed_path(VELKOR_PROGRAM_DIR "${VELKOR_BIN_DIR}")
velkor_installed_path(VELKOR_DATA_DIR "${VELKOR_DATA_DIR_RELATIVE}")
velkor_exec_key(VELKOR_MENU_EXEC "${VELKOR_PROGRAM_DIR}/${VELKOR_MENU_PROGRAM}")

# One folder per destination, so that installs to different places at once do not meet.
string(MD5 place "$ENV{DESTDIR}|${CMAKE_INSTALL_PREFIX}")
set(filled "${VELKOR_FILL_WORK_DIR}/${place}/${VELKOR_FILL_NAME}")
if(VELKOR_FILL)
    configure_file("${VELKOR_FILL_SOURCE}" "${filled}" @ONLY)
else()
    configure_file("${VELKOR_FILL_SOURCE}" "${filled}" COPYONLY)
endif()
if(VELKOR_FILL_GZIP)
    # -9: smallest; -n: no name or time stamp, so that the same text gives the same bytes.
    execute_process(COMMAND "${VELKOR_GZIP}" -9nf "${filled}" COMMAND_ERROR_IS_FATAL ANY)
    string(APPEND filled .gz)
endif()
velkor_installed_path(destination "${VELKOR_FILL_DESTINATION}")
file(INSTALL "${filled}" DESTINATION "${destination}"
     FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
