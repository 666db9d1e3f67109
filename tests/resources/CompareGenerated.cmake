# Runs the picture generator into OUT_DIR and fails when anything it draws differs from the
# checked-in file: a drawing was changed without drawing the files anew.
#     cmake -DGENERATOR=... -DSOURCE_DIR=... -DOUT_DIR=... -P CompareGenerated.cmake
file(REMOVE_RECURSE ${OUT_DIR})
file(MAKE_DIRECTORY ${OUT_DIR}/resources)
execute_process(COMMAND ${GENERATOR} ${OUT_DIR}/resources ${OUT_DIR}/icons RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "the generator failed")
endif()

file(GLOB_RECURSE drawn RELATIVE ${OUT_DIR} ${OUT_DIR}/*)
set(stale)
foreach(name IN LISTS drawn)
    string(REGEX REPLACE "^resources/" "src/resources/" checked_in ${name})
    string(REGEX REPLACE "^icons/" "packaging/icons/" checked_in ${checked_in})
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT_DIR}/${name} ${SOURCE_DIR}/${checked_in}
                    RESULT_VARIABLE differs)
    if(differs)
        list(APPEND stale ${checked_in})
    endif()
endforeach()
if(stale)
    list(JOIN stale "\n  " stale)
    message(FATAL_ERROR "not what the generator draws (build the target regenerate_resources):\n  ${stale}")
endif()
